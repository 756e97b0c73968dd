#!/usr/bin/env python3
"""Generates the routine part of the game's base content under content/ from the tables below.

The enumeration lists are read from src/Data/Enum/*.h, the one place they are written. Run it after
changing a table here; the generated JSON is committed, the game never needs this tool.
    tools/gen-content.py [repo root]
"""
import json, math, os, re, shutil, struct, sys, zlib

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")

def read_enum(name):
    text = open(os.path.join(ROOT, "src/Data/Enum", name + ".h"), encoding="utf-8").read()
    return [(m, int(v)) for m, v in re.findall(r"X\(([^,\s]+), (-?\d+)\)", text)]

E = {n: read_enum(n) for n in ["EM_Role", "EM_Item", "EM_Skill", "EM_Job", "EM_JobTag", "EM_ItemType", "EM_Bonus",
                               "EM_Affix", "EM_Tile", "EM_MoveType", "EM_RobotActionType", "EM_Faction"]}
NAME = {k: {v: n for n, v in lst} for k, lst in E.items()}
VALUE = {k: {n: v for n, v in lst} for k, lst in E.items()}

GENERATED = ["data/config", "data/bonuses", "data/items",
             "data/affixes", "data/itemtypes", "data/jobs", "data/roles", "data/skills", "data/tiles", "data/tileinfo",
             "data/robotactions", "data/steal", "maps", "levels"]

def write(rel, obj):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")

def labels(folder, *ls):
    write(folder + "/_labels.json", list(ls))

SPRITES = []  # every sprite address referenced, for content/data/SPRITES.md
def sprite(name):
    if name not in SPRITES:
        SPRITES.append(name)
    return name

def attrs(hp=0, ap=0, st=0, ma=0, sk=0, ag=0, de=0, re_=0, lu=0):
    return {"生命值上限": hp, "行动点": ap, "力量": st, "魔力": ma, "技巧": sk, "敏捷": ag, "物理抗性": de, "魔法抗性": re_, "幸运": lu}

# ---------------------------------------------------------------- audio
# The sounds (content/sound) and their audio database entries (content/data/audio) are made by the
# sound tool, build/tools/make-sound, not here.

# ---------------------------------------------------------------- config
def gen_config():
    write("data/config/GameConfig.json", {
        "APP_VERSION": "0.1.0", "JSON_SAVE_MODE": False, "FORCE_MOVE_CAMERA_SPEED": 30.0, "SWAP_DISTANCE": 1,
        "SAVE_PAGE_MAX": 4, "MAX_ACCESS_LEVEL": 3, "MIN_CALIBRATION_VALUE": 1, "MAX_CALIBRATION_COUNT": 20,
        "敏捷闪避权重": 2.0, "敏捷必闪权重": 0.5, "重量敏捷权重": 0.5, "技巧命中权重": 2.0, "技巧必杀权重": 0.5,
        "技巧技能权重": 0.5, "幸运闪避权重": 0.5, "幸运必闪权重": 1.0, "幸运命中权重": 0.5, "幸运必杀权重": 0.25,
        "幸运技能权重": 0.5, "HP_ANIME_PLAY_TIME": 0.4, "NO_SELECTED_ORDER": 10, "SELECTED_ORDER": 20,
        "EXP_HEAL_MAX": 30, "EXP_MODIFIER_KILL": 30, "EXP_BASIC_KILL": 20, "EXP_MODIFIER_DAMAGE": 10,
        "EXP_BASIC_DAMAGE": 5, "EXP_MODIFIER_NONE": 0, "EXP_BASIC_NONE": 1, "REVIVE_PRICE_BASE": 1000,
        "REVIVE_PRICE_LEVEL": 100, "MAX_LEVEL": 40, "JOB_CHANGE_LEVEL": 20, "CONTINUOUS_BATTLE_COUNT_DEX": 5,
        "soundDuel": "SE_Duel", "soundHeal": "SE_Heal", "soundUse": "SE_Use", "soundClickRole": "SE_ClickRole",
        "soundMessageWindow": "SE_MessageWindow", "soundTipWindow": "SE_TipWindow", "soundSkillActive": "SE_SkillActive",
        "musicPrepare": "BGM_Prepare",
        "masks": [sprite("mask_item_other") if i % 2 == 0 else sprite("mask_item_weapon") for i in range(14)],
    })

# ---------------------------------------------------------------- item kinds, affixes, bonuses, skills
def gen_itemtypes():
    labels("data/itemtypes", "SO_Item_Type")
    weapon = {"剑", "枪", "斧", "弓", "魔法书"}
    for n, v in E["EM_ItemType"]:
        write(f"data/itemtypes/ItemType_{v:02d}.json", {
            "id": n, "类型图标": sprite("icon_itemtype_" + n), "可进行战斗": n in weapon, "可进行治疗": n == "治疗法杖",
            "可在战场使用": n in {"药剂", "种子"}, "可在整备使用": n in {"药剂", "种子", "技能书", "经验宝石"},
            "可修复": n in weapon or n == "治疗法杖"})

AFFIX = {  # name: (power, area, icon shown, effect text)
    "无": (0, False, False, "无特殊效果。"),
    "追击": (1, False, True, "决斗中额外获得 {p} 次战斗。"),
    "极速": (2, False, True, "作为攻击方时, 每次战斗的攻击次数变为 {p} 倍。"),
    "瞬斩": (2, False, True, "作为攻击方时, 每次战斗的攻击次数变为 {p} 倍。"),
    "爆发": (15, False, True, "决斗中技能发动率 +{p}。"),
    "坚固": (5, True, True, "持有者获得坚固效果, 物理防御 +{p}。"),
    "屏障": (5, True, True, "持有者获得屏障效果, 魔法防御 +{p}。"),
    "力量压制": (8, False, True, "对轻装甲单位攻击力 +{p}。"),
    "装甲克制": (10, False, True, "对重装甲单位攻击力 +{p}。"),
    "天马克制": (10, False, True, "对天马单位攻击力 +{p}。"),
    "骑士克制": (10, False, True, "对骑士单位攻击力 +{p}。"),
    "魔法克制": (8, False, True, "对魔法单位攻击力 +{p}。"),
    "觉醒": (0, False, False, "觉醒的艾莉可将觉醒之力传给同伴。"),
}

def gen_affixes():
    labels("data/affixes", "SO_Affix")
    for n, v in E["EM_Affix"]:
        p, area, show, text = AFFIX[n]
        write(f"data/affixes/Affix_{v:02d}.json", {
            "ID": n, "displayName": n, "isAreaAffix": area, "power": p, "effectDescription": text.format(p=p),
            "specialDescription": "", "icon": sprite("icon_affix_" + n) if n != "无" else "", "isIconDisplay": show})

BONUS_TEXT = {"无": "无", "眩晕": "下一次战斗无法行动。", "连续加成": "连续命中时伤害逐次提升。", "愤怒": "储存的怒气在下次攻击时爆发。",
              "圣洁庇护": "受到圣洁之力庇护, 防御提升。", "诅咒": "被命运捉弄, 命中与闪避下降。", "统帅": "受到统帅鼓舞, 各项能力提升。",
              "贯通": "冲锋的势头转化为攻击力。", "幻影追击": "幻影追随攻击, 追加战斗。", "圣者之风": "回合开始时恢复生命。",
              "坚固": "武器的坚固之力, 物理防御提升。", "屏障": "武器的屏障之力, 魔法防御提升。"}

def gen_bonuses():
    labels("data/bonuses", "SO_Bonus")
    for n, v in E["EM_Bonus"]:
        base = n.replace("_觉醒", "")
        awakened = n.endswith("_觉醒")
        write(f"data/bonuses/Bonus_{v:04d}.json", {
            "ID": n, "modifierName": base + ("(觉醒)" if awakened else ""), "isAwakened": awakened,
            "description": BONUS_TEXT[base] + (" 觉醒后效果加倍。" if awakened else ""),
            "icon": sprite("icon_bonus_" + base) if base != "无" else "",
            "border": sprite("border_bonus_awakened" if awakened else "border_bonus"),
            "numberColor": {"r": 1.0, "g": 0.85 if awakened else 1.0, "b": 0.3 if awakened else 1.0, "a": 1.0}})

# name: (colour, trigger time, probability, modifiers, description, situations)
ALL = dict(attacker=True, counter=True, critical=True, hit=True, miss=True, meleeAttack=True, rangedAttack=True,
           physicalAttack=True, magicAttack=True)
# Attack-side skills act for the attacker only (a defender's call would add attacks to its opponent's
# battle, lower its own defence or stun itself); the damage-taking ones for the defender only. The
# attack-count skills act whatever the previous attack's hit state was.
ATTACKING = dict(ALL, counter=False)
DEFENDING = dict(ALL, attacker=False)
SKILL = {
    "无": (0, 0, 0, [], "无", {}),
    "二连击": (1, 0, 10, [(100, 1)], "攻击时有一定几率追加一次攻击。", ATTACKING),
    "连舞": (2, 0, 5, [(1, 1), (3, 4), (60, 1)], "攻击时有一定几率追加多次攻击。", ATTACKING),
    "行云流水": (2, 0, 15, [], "战斗开始时有一定几率抢先连续行动。", ALL),
    "破甲": (1, 0, 15, [(30, 2)], "攻击时有一定几率无视对手部分防御。", ATTACKING),
    "铁壁": (1, 0, 20, [(2, 1), (8, 1), (30, 2)], "受到攻击时有一定几率减少伤害。", DEFENDING),
    "格挡": (2, 0, 10, [], "受到攻击时有一定几率完全格挡伤害。", DEFENDING),
    "眩晕攻击": (2, 0, 8, [], "命中时有一定几率使对手眩晕。", dict(ATTACKING, miss=False)),
    "必杀": (1, 2, 0, [(15, 2), (50, 2)], "决斗中必杀率与必杀伤害提升。", ALL),
    "亢奋": (1, 2, 0, [(30, 2)], "行动点提升, 更容易获得额外战斗。", ALL),
    "一击脱离": (2, 0, 0, [(2, 1)], "主动决斗后可用剩余移动力再次移动。", {}),
    "圣者之风": (3, 2, 0, [(5, 2)], "回合开始时恢复周围同伴的生命。", {}),
    "统帅": (3, 2, 0, [(3, 2), (3, 2), (5, 2), (5, 2)], "提升附近决斗中同伴的能力。", {}),
    "先制攻击": (1, 2, 0, [(5, 1)], "决斗中总是先发动攻击。", {}),
    "暴走": (2, 3, 0, [(10, 2), (10, 2), (20, 2)], "生命低下时命中与必杀提升。", {}),
    "韧性": (2, 3, 0, [(30, 2), (80, 1), (2, 1), (5, 1)], "失去的生命越多, 防御力越高。", {}),
    "夹击": (1, 2, 0, [(3, 2), (10, 2), (5, 2), (15, 2), (10, 2)], "与同伴夹击或包围对手时能力提升。", {}),
    "加倍奉还": (2, 0, 0, [(1, 2), (30, 1)], "受到伤害时储存怒气, 下次攻击加倍奉还。", DEFENDING),
    "贯通": (2, 0, 0, [(2, 2)], "移动距离越远, 冲锋攻击越强。", dict(ALL, rangedAttack=False)),
    "集中攻击": (1, 2, 0, [], "集中精神, 战斗次数提升。", {}),
    "连续加成": (1, 0, 0, [(10, 2)], "连续命中时伤害逐次提升。", ALL),
    "女士杀手": (1, 2, 0, [(5, 2), (10, 2)], "对女性攻击力与命中提升。", {}),
    "黑寡妇": (1, 2, 0, [(5, 2), (10, 2)], "对男性攻击力与命中提升。", {}),
    "造化弄人": (3, 2, 0, [], "诅咒附近决斗中的单位。", {}),
    "圣洁庇护": (3, 2, 0, [(5, 2)], "庇护附近决斗中的同伴。", {}),
    "幻影追击": (3, 2, 0, [(2, 1)], "每获得一定次数的连续战斗, 追加一次战斗。", {}),
    "连击封印": (2, 2, 0, [(5, 1)], "封印对手的连击, 自己总是先攻。", {}),
    "财宝猎手": (1, 0, 0, [], "主动决斗后可窃取对手的财物。", {}),
}
SKILL_COLOR = ["灰色", "蓝色", "紫色", "金色"]
TRIGGER = ["实时", "决斗前_跟随文本", "决斗前_持续生效", "决斗前_条件生效"]

def gen_skills():
    labels("data/skills", "SO_Skill")
    for n, v in E["EM_Skill"]:
        color, trig, prob, mods, text, situ = SKILL[n]
        obj = {"ID": n, "displayName": n, "effectTriggerTime": TRIGGER[trig], "triggerDescription": n + "发动!" if n != "无" else "",
               "normalDescription": text, "awakenedDescription": text + " 觉醒后效果加倍。" if n != "无" else "无",
               "specialDescription": "", "iconSmall": sprite("icon_skill_" + n) if n != "无" else "",
               "iconBig": sprite("icon_skill_" + n) if n != "无" else "", "skillColor": SKILL_COLOR[color],
               "border": sprite("border_skill_" + SKILL_COLOR[color]), "probability": prob}
        for k in range(5):
            x, y = mods[k] if k < len(mods) else (0, 1)
            obj[f"modifier{k + 1}"] = {"x": x, "y": y}
        obj["isIconDisplay"] = n != "无"
        obj["isTextDisplay"] = n != "无"
        for f in ["attacker", "counter", "critical", "hit", "miss", "meleeAttack", "rangedAttack", "physicalAttack", "magicAttack"]:
            obj[f] = situ.get(f, False)
        write(f"data/skills/Skill_{v:02d}.json", obj)

# ---------------------------------------------------------------- items
# weapons: kind -> (might range, hit, crit, weight, cost, durability, price per tier, range)
WEAPON_BASE = {"剑": (5, 90, 0, 5, 4, 40, (1, 1)), "枪": (7, 80, 0, 8, 5, 40, (1, 1)), "斧": (9, 70, 0, 11, 6, 40, (1, 1)),
               "弓": (6, 85, 0, 6, 5, 40, (2, 2)), "魔法书": (6, 85, 0, 4, 5, 35, (1, 2))}
WEAPON_SPECIAL = {  # name: (tier 0..6, affixes, overrides)
    "铁剑": (0, [], {}), "长剑": (1, [], {}), "西洋剑": (1, [], {"命中率": 100, "重量": 3}), "大剑": (2, [], {"重量": 9}),
    "骑士剑": (2, [], {}), "暗杀剑": (2, [], {"必杀率": 30}), "破法之剑": (3, ["魔法克制"], {}), "穿甲刀": (3, ["装甲克制"], {}),
    "斩马刀": (3, ["骑士克制"], {}), "高原巨剑": (4, [], {"重量": 12}), "秘银剑": (4, [], {}), "水晶剑": (5, [], {}),
    "妖刀": (5, ["爆发"], {"必杀率": 20}), "隼剑": (5, ["极速"], {}), "破坏剑": (5, [], {"重量": 14}),
    "斩风剑": (5, ["天马克制"], {}), "神剑克何林": (6, ["追击", "坚固"], {}), "魔剑雷瓦丁": (6, ["瞬斩"], {}),
    "风之剑": (4, [], {"最大范围": 2}),
    "铁枪": (0, [], {}), "钢枪": (1, [], {}), "细长枪": (1, [], {"重量": 5, "命中率": 90}), "战戟": (2, [], {}), "骑士矛": (2, [], {}),
    "标枪": (1, [], {"最大范围": 2}), "穿甲枪": (3, ["装甲克制"], {}), "骑枪": (3, ["骑士克制"], {}), "重装魔枪": (4, ["魔法克制"], {}),
    "断空枪": (4, ["天马克制"], {}), "秘银枪": (4, [], {}), "水晶枪": (5, [], {}), "屠杀之枪": (5, [], {"必杀率": 30}),
    "奥丁之枪": (5, ["追击"], {}), "魔枪盖伯格": (6, ["爆发"], {}), "神枪塔雷弥尔": (6, ["追击", "屏障"], {}),
    "天空之枪": (5, ["天马克制"], {"最大范围": 2}),
    "铁斧": (0, [], {}), "山寨斧": (1, [], {}), "利刃战斧": (2, [], {}), "狂战士之斧": (3, [], {"必杀率": 20}), "骑士斧": (2, [], {}),
    "投斧": (1, [], {"最大范围": 2}), "骑兵杀手": (3, ["骑士克制"], {}), "恶霸之斧": (3, [], {}), "会心之斧": (4, [], {"必杀率": 30}),
    "秘银斧": (4, [], {}), "嗜血之斧": (5, ["爆发"], {}), "水晶斧": (5, [], {}), "暴君之斧": (5, ["力量压制"], {}),
    "征服者": (6, ["追击"], {}), "蚩尤战斧": (6, ["屏障"], {}), "勇者之斧": (6, ["极速"], {}),
    "木弓": (0, [], {}), "铁弓": (0, [], {}), "十字弓": (1, [], {}), "长弓": (2, [], {"最大范围": 3}), "骑士弓": (2, [], {}),
    "狙击之弓": (3, [], {"必杀率": 25}), "长弩": (3, [], {"最大范围": 3}), "秘银弓": (4, [], {}), "水晶弓": (5, [], {}),
    "暗杀弓": (4, [], {"必杀率": 30}), "连射之弓": (5, ["极速"], {}), "恶魔连弩": (5, ["瞬斩"], {}),
    "神之弩沃尔提鲁": (6, ["追击", "天马克制"], {}), "重装弩": (4, ["装甲克制"], {}), "魔之弩菲尼克斯": (6, ["爆发"], {}),
    "魔女之弓": (5, ["魔法克制"], {}),
    "烈焰之术": (0, [], {}), "冰霜之术": (0, [], {}), "风刃之术": (1, [], {}), "雷击之术": (1, [], {}), "魔力反噬": (2, [], {}),
    "燎原之火": (3, [], {}), "绝对零度": (3, [], {}), "杀戮之风": (4, [], {"必杀率": 20}), "连锁闪电": (4, ["追击"], {}),
    "地狱业火": (5, ["爆发"], {}), "镇魂曲": (6, ["屏障"], {}), "暗邪封印": (6, ["魔法克制"], {}),
}
SWORDS, LANCES, AXES, BOWS, BOOKS = range(1, 20), range(20, 37), range(37, 53), range(53, 69), range(69, 81)
SEED_ATTR = ["力量", "魔力", "技巧", "敏捷", "幸运", "物理抗性", "魔法抗性", "生命值上限", "行动点"]

def kind_of(v):
    for kind, r in [("剑", SWORDS), ("枪", LANCES), ("斧", AXES), ("弓", BOWS), ("魔法书", BOOKS)]:
        if v in r:
            return kind
    if 81 <= v <= 86: return "治疗法杖"
    if 87 <= v <= 90: return "药剂"
    if 91 <= v <= 99: return "种子"
    if v == 107: return "记忆之书"
    if v == 119: return "经验宝石"
    if v >= 201: return "技能书"
    return {108: "剑", 109: "枪", 110: "斧", 111: "弓", 112: "魔法书", 113: "药剂", 114: "治疗法杖"}.get(v, "转职纹章" if v else "无")

def item_obj(n, v):
    kind = kind_of(v)
    o = {"id": n, "名称": n if v else "无", "icon": sprite("icon_itemtype_" + kind) if v else "", "购买价格": 0, "类型": kind,
         "耐久值": 0, "攻击力": 0, "命中率": 0, "行动力消耗": 0, "重量": 0, "必杀率": 0, "最小范围": 0, "最大范围": 0,
         "要求属性": attrs(), "特殊效果": [], "道具描述": "", "使用描述": "", "非武器描述": ""}
    if n in WEAPON_SPECIAL or 108 <= v <= 112:
        tier, affixes, over = WEAPON_SPECIAL.get(n, (6, ["坚固"], {}))
        might, hit, crit, weight, cost, dur, rng = WEAPON_BASE[kind]
        o.update({"攻击力": might + 2 * tier, "命中率": hit - 2 * tier if tier < 6 else hit, "必杀率": crit + (5 if tier >= 5 else 0),
                  "重量": weight + tier // 2, "行动力消耗": cost, "耐久值": dur - 3 * tier if tier < 6 else 30,
                  "购买价格": 0 if tier == 6 else (400 + 600 * tier) // 10 * 10, "最小范围": rng[0], "最大范围": rng[1],
                  "特殊效果": affixes})
        o.update(over)
        req = attrs(st=2 * tier if kind != "魔法书" else 0, ma=2 * tier if kind == "魔法书" else 0, sk=tier)
        o["要求属性"] = req
        fx = "、".join(affixes)
        o["道具描述"] = f"{kind}类武器。" + (f"特效: {fx}。" if fx else "") + ("传说中的武器, 无法购买。" if tier == 6 else "")
    elif kind == "治疗法杖":
        heal = {81: 10, 82: 20, 83: 40, 84: 999, 85: 10, 86: 20, 114: 0}[v]
        far = v in (85, 86)
        o.update({"攻击力": heal, "耐久值": 30 if v != 114 else 3, "命中率": 100, "最小范围": 1, "最大范围": 5 if far else 1,
                  "行动力消耗": 1, "购买价格": {81: 600, 82: 1200, 83: 2000, 84: 3000, 85: 1500, 86: 2500, 114: 0}[v]})
        o["道具描述"] = "可唤醒同伴的潜在之力。" if v == 114 else f"为同伴恢复 {heal if heal < 999 else '全部'} 点生命。"
        o["使用描述"] = "觉醒之力涌现!" if v == 114 else "生命恢复了。"
        if v == 114:
            o["要求属性"] = attrs(ma=5)
    elif kind == "药剂":
        heal = {87: 10, 88: 20, 89: 30, 90: 999, 113: 999}[v]
        o.update({"攻击力": heal, "耐久值": 3 if v < 90 else 1, "最小范围": 0, "最大范围": 0,
                  "购买价格": {87: 200, 88: 400, 89: 800, 90: 2000, 113: 0}[v]})
        o["非武器描述"] = f"恢复 {heal if heal < 999 else '全部'} 点生命。"
        o["使用描述"] = "生命恢复了。"
    elif kind == "种子":
        attr = SEED_ATTR[v - 91]
        o.update({"攻击力": 5 if attr == "生命值上限" else 1, "耐久值": 1, "购买价格": 5000})
        o["非武器描述"] = f"使用后{attr}永久提升 {o['攻击力']} 点。"
        o["使用描述"] = f"{attr}提升了!"
    elif kind == "转职纹章":
        o.update({"耐久值": 1, "购买价格": 10000 if v <= 106 else 0})
        o["非武器描述"] = "在神殿中转职所需的纹章。"
    elif kind == "记忆之书":
        o.update({"耐久值": 1, "购买价格": 3000})
        o["非武器描述"] = "可在战场上记录一次进度。"
    elif kind == "经验宝石":
        o.update({"耐久值": 50, "购买价格": 5000})
        o["非武器描述"] = "蕴含经验的宝石, 耐久即可获得的经验值。"
        o["使用描述"] = "获得了经验值!"
    elif kind == "技能书":
        skill = n[len("技能书_"):]
        o.update({"耐久值": 1, "购买价格": 8000})
        o["非武器描述"] = f"阅读后习得技能「{skill}」。"
        o["使用描述"] = f"习得了技能「{skill}」!"
    else:
        o["非武器描述"] = "无"
    return o

def gen_items():
    labels("data/items", "SO_Item")
    for n, v in E["EM_Item"]:
        write(f"data/items/Item_{v:03d}.json", item_obj(n, v))

# ---------------------------------------------------------------- jobs
# name: (move type, move, weapons, tags, emblem, skills, modifier (hp ap st ma sk ag de re lu), step sound, melee)
J = {
    "无": ("轻装甲", 5, ["剑"], [], "无", [], (0,) * 9, "SE_Step_Foot"),
    "游侠": ("游侠", 6, ["剑", "弓"], ["游侠", "轻装甲", "高敏捷"], "无", [], (2, 0, 1, 0, 2, 2, 0, 0, 1), "SE_Step_Foot"),
    "英雄": ("游侠", 7, ["剑", "弓", "斧"], ["游侠", "轻装甲"], "英雄之泪", ["亢奋"], (6, 1, 3, 0, 3, 3, 2, 1, 2), "SE_Step_Foot"),
    "剑士": ("轻装甲", 5, ["剑"], ["剑士", "轻装甲", "高敏捷"], "无", [], (1, 0, 1, 0, 3, 3, 0, 0, 1), "SE_Step_Foot"),
    "剑圣": ("轻装甲", 6, ["剑"], ["剑士", "轻装甲", "高敏捷"], "剑术的证明", ["必杀"], (4, 1, 3, 0, 5, 5, 1, 1, 2), "SE_Step_Foot"),
    "勇者": ("轻装甲", 6, ["剑", "斧"], ["剑士", "轻装甲", "高力量"], "剑术的证明", ["二连击"], (6, 1, 4, 0, 3, 3, 2, 1, 1), "SE_Step_Foot"),
    "战士": ("轻装甲", 5, ["斧", "弓"], ["战士", "轻装甲", "高力量", "低敏捷"], "无", [], (4, 0, 3, 0, 1, 0, 1, 0, 0), "SE_Step_Foot"),
    "战将": ("轻装甲", 6, ["斧", "弓"], ["战士", "轻装甲", "高力量"], "战士的勇气", ["夹击"], (8, 1, 5, 0, 2, 1, 2, 1, 1), "SE_Step_Foot"),
    "盗贼": ("游侠", 6, ["剑"], ["盗贼", "轻装甲", "高敏捷", "低力量"], "无", ["财宝猎手"], (0, 0, 0, 0, 2, 4, 0, 0, 2), "SE_Step_Foot"),
    "刺客": ("游侠", 7, ["剑"], ["盗贼", "轻装甲", "高敏捷"], "刺客的迅捷", ["财宝猎手"], (3, 1, 2, 0, 4, 6, 1, 1, 3), "SE_Step_Foot"),
    "海贼": ("海贼", 5, ["斧"], ["海贼", "轻装甲", "高力量", "低魔抗"], "无", [], (4, 0, 3, 0, 1, 1, 1, 0, 0), "SE_Step_Foot"),
    "狂战士": ("海贼", 6, ["斧"], ["海贼", "轻装甲", "高力量"], "战士的勇气", ["暴走"], (8, 1, 6, 0, 2, 2, 1, 0, 0), "SE_Step_Foot"),
    "重装战士": ("重装甲", 4, ["枪"], ["重装甲", "高物防", "低敏捷", "低魔抗"], "无", [], (4, 0, 2, 0, 0, 0, 4, 0, 0), "SE_Step_Armor"),
    "皇家守卫": ("重装甲", 5, ["枪", "剑"], ["重装甲", "高物防", "低敏捷"], "骑士的荣耀", ["铁壁"], (8, 1, 4, 0, 1, 0, 7, 2, 0), "SE_Step_Armor"),
    "骑士": ("骑士", 7, ["枪", "剑"], ["骑士"], "无", [], (2, 0, 2, 0, 1, 1, 2, 0, 0), "SE_Step_Horse"),
    "圣骑士": ("骑士", 8, ["枪", "剑", "治疗法杖"], ["骑士", "高魔抗"], "骑士的荣耀", ["统帅"], (5, 1, 3, 2, 2, 2, 3, 3, 1), "SE_Step_Horse"),
    "重装骑士": ("骑士", 6, ["枪", "斧"], ["骑士", "重装甲", "高物防"], "骑士的荣耀", ["格挡"], (7, 1, 4, 0, 1, 0, 6, 1, 0), "SE_Step_Horse"),
    "天马": ("天马", 7, ["枪"], ["天马", "高敏捷", "低物防"], "无", [], (0, 0, 1, 1, 2, 3, 0, 2, 1), "SE_Step_Wing"),
    "龙骑士": ("天马", 7, ["枪", "斧"], ["天马", "高力量"], "巨龙的咆哮", ["破甲"], (6, 1, 4, 0, 2, 1, 4, 0, 0), "SE_Step_Wing"),
    "天空骑士": ("天马", 8, ["枪", "剑"], ["天马", "高敏捷"], "天空的加持", ["行云流水"], (3, 1, 2, 1, 3, 5, 1, 3, 2), "SE_Step_Wing"),
    "射手": ("轻装甲", 5, ["弓"], ["射手", "轻装甲"], "无", [], (1, 0, 1, 0, 3, 1, 0, 0, 0), "SE_Step_Foot"),
    "狙击手": ("轻装甲", 6, ["弓"], ["射手", "轻装甲"], "弓手的精准", ["集中攻击"], (4, 1, 3, 0, 6, 2, 1, 1, 1), "SE_Step_Foot"),
    "魔法师": ("魔法师", 5, ["魔法书"], ["魔法师", "魔法", "高魔抗", "低物防"], "无", [], (0, 0, 0, 3, 1, 1, 0, 2, 0), "SE_Step_Foot"),
    "魔导师": ("魔法师", 6, ["魔法书", "治疗法杖"], ["魔法师", "魔法", "高魔抗"], "法师的睿智", ["连续加成"], (3, 1, 0, 5, 2, 2, 1, 4, 1), "SE_Step_Foot"),
    "僧侣": ("魔法师", 5, ["治疗法杖"], ["僧侣", "魔法", "高魔抗", "低物防"], "无", [], (0, 0, 0, 2, 1, 1, 0, 3, 2), "SE_Step_Foot"),
    "圣者": ("魔法师", 6, ["治疗法杖", "魔法书"], ["僧侣", "魔法", "高魔抗"], "圣洁的信仰", ["圣者之风"], (3, 1, 0, 4, 2, 2, 1, 5, 3), "SE_Step_Foot"),
    "先知": ("魔法师", 6, ["魔法书", "治疗法杖"], ["魔法师", "魔法", "高魔抗"], "法师的睿智", ["先制攻击"], (3, 1, 0, 5, 3, 1, 1, 4, 1), "SE_Step_Foot"),
    "法皇": ("魔法师", 5, ["魔法书", "治疗法杖"], ["法皇", "魔法", "高魔抗"], "无", ["造化弄人"], (6, 1, 0, 7, 3, 1, 2, 6, 1), "SE_Step_Foot"),
    "邪神": ("魔法师", 6, ["魔法书"], ["法皇", "魔法", "高魔抗", "高物防"], "无", ["韧性"], (20, 2, 4, 9, 4, 2, 6, 8, 2), "SE_Step_Foot"),
    "圣女": ("魔法师", 6, ["治疗法杖", "魔法书"], ["僧侣", "魔法", "高魔抗"], "圣洁的信仰", ["圣洁庇护"], (3, 1, 0, 4, 2, 3, 1, 6, 4), "SE_Step_Foot"),
}
FACTIONS = ["玩家", "友方", "敌人", "中立"]
# Unit sprites are drawn in the player palette (jobs tagged 法皇 in the enemy one): the four shades
# make-art draws with. The job palettes are made from the drawn sprites by tools/make-palettes.
PALETTE_BASE = {"玩家": [(0x1f, 0x3a, 0x93), (0x3a, 0x6e, 0xd8), (0x7f, 0xa8, 0xf0), (0xc8, 0xdc, 0xff)],
                "敌人": [(0x93, 0x1f, 0x1f), (0xd8, 0x3a, 0x3a), (0xf0, 0x7f, 0x7f), (0xff, 0xc8, 0xc8)]}

def hexc(c):
    return "#%02X%02X%02XFF" % c

def battle_animes(jn, weapons):
    # One set per weapon kind the job fights with, side and range; the clips are drawn by make-art,
    # named by job, kind and range (the skill pose by job and side only).
    out = []
    audio = {"soundHitStart": "SE_HitStart", "soundHit": "SE_Hit", "soundMissStart": "SE_MissStart", "soundMiss": "SE_Miss",
             "soundCriticalStart": "SE_CriticalStart", "soundCritical": "SE_Critical", "soundMagicStart": "SE_MagicStart",
             "soundMagicAttack": "SE_MagicAttack", "soundMagicHit": "SE_MagicHit", "soundMagicCritical": "SE_MagicCritical",
             "soundMagicMiss": "SE_MagicMiss"}
    kinds = [w for w in dict.fromkeys(weapons) if w not in ("无", "治疗法杖")] or ["无"]
    for kind in kinds:
        for left in (True, False):
            for melee in (True, False):
                side = "L" if left else "R"
                dist = "Melee" if melee else "Ranged"
                clip = lambda what: f"Anime_{jn}_{kind}_{dist}_{what}_{side}"
                out.append({"animeOverTime": 0.85, "isLeft": left, "isMelee": melee, "itemID": "无", "itemTypeID": kind,
                            "animeSkillActive": f"Anime_{jn}_SkillActive_{side}", "animeRun": clip("Run"),
                            "animeHit": clip("Hit"), "animeCritical": clip("Critical"), "animeMiss": clip("Miss"),
                            "animeAttackOver": clip("AttackOver"), "animeBattleOver": clip("BattleOver"),
                            "battleAnimeAudio": audio})
    return out

def gen_jobs():
    labels("data/jobs", "SO_Job")
    for jn, jv in E["EM_Job"]:
        mt, move, weapons, tags, emblem, skills, mod, step = J[jn]
        w4 = (weapons + ["无"] * 4)[:max(4, len(weapons))]
        o = {"id": jn, "jobName": jn, "isIgnoreTerrainAttribute": jn in ("邪神",), "moveStep": move, "moveSpeed": 32,
             "moveSpeedFast": 40, "soundMove": step, "moveType": mt, "jobChangeRequire": emblem,
             "idleSprite": sprite("job_idle_" + jn), "jobAOC": "AOC_Map_" + jn, "readyAnimeFacingRight": True,
             "battleReadyAOC": "AOC_Duel_" + jn}
        for fi, f in enumerate(FACTIONS, 1):
            o["颜色映射表" + f] = f"Palette_{jv:02d}_{fi}"
        for fi, f in enumerate(FACTIONS, 1):
            o["颜色映射表" + f + "待机"] = f"Palette_{jv:02d}_{fi}_Idle"
        o["battleAnimeList"] = battle_animes(jn, weapons)
        o["jobTypeList"] = tags
        o["weaponList"] = w4
        o["skillList"] = skills
        o["roleAttributeModifier"] = attrs(*mod)
        write(f"data/jobs/Job_{jv:02d}.json", o)

# ---------------------------------------------------------------- roles
SOLDIER_JOB = {"装甲兵": "重装战士"}
# base attributes per job family at level 0 (hp ap st ma sk ag de re lu) and growth
JOB_BASE = {
    "游侠": (20, 6, 5, 0, 6, 7, 4, 1, 5), "剑士": (19, 6, 5, 0, 8, 9, 3, 1, 4), "战士": (26, 5, 8, 0, 4, 4, 4, 0, 2),
    "盗贼": (17, 6, 3, 0, 6, 10, 2, 1, 7), "海贼": (25, 5, 8, 0, 3, 5, 4, 0, 2), "重装甲": (24, 4, 7, 0, 3, 1, 10, 0, 1),
    "骑士": (22, 6, 6, 0, 5, 5, 6, 1, 3), "天马": (18, 6, 5, 2, 6, 8, 3, 5, 5), "射手": (19, 6, 5, 0, 7, 5, 3, 1, 3),
    "魔法师": (16, 6, 0, 7, 5, 5, 2, 6, 3), "僧侣": (16, 6, 0, 5, 4, 5, 1, 7, 6), "法皇": (30, 6, 0, 10, 6, 5, 5, 10, 4),
}
def family(jn):
    tags = J[jn][3]
    for t in ["法皇", "僧侣", "魔法师", "射手", "天马", "骑士", "重装甲", "海贼", "盗贼", "战士", "剑士", "游侠"]:
        if t in tags:
            return t
    return "剑士"
GROW = {"游侠": (.75, .45, .05, .5, .55, .3, .2, .45), "剑士": (.7, .4, .05, .6, .65, .25, .2, .4),
        "战士": (.85, .6, 0, .35, .35, .35, .1, .3), "盗贼": (.65, .3, .05, .5, .7, .2, .25, .6),
        "海贼": (.85, .55, 0, .3, .4, .3, .1, .3), "重装甲": (.8, .5, 0, .3, .2, .6, .2, .25),
        "骑士": (.75, .45, .05, .4, .4, .4, .2, .35), "天马": (.6, .4, .2, .5, .6, .2, .45, .5),
        "射手": (.7, .45, .05, .55, .45, .25, .2, .35), "魔法师": (.55, .05, .6, .45, .45, .15, .5, .35),
        "僧侣": (.55, .05, .45, .4, .45, .15, .6, .55), "法皇": (.8, .1, .65, .5, .35, .35, .6, .35)}

STORY = {  # name: (gender, job before, job after, skills, description)
    "齐格菲": ("男性", "剑士", "剑圣", ["一击脱离"], "边境小国的王子, 为夺回故土而踏上征途。"),
    "克蕾儿": ("女性", "天马", "天空骑士", [], "骑着天马的少女骑士, 开朗而勇敢。"),
    "艾莉": ("女性", "僧侣", "圣女", ["圣者之风"], "神殿的见习修女, 拥有唤醒他人潜力的奇特力量。"),
    "霍克": ("男性", "骑士", "圣骑士", ["统帅"], "王子的近卫骑士长, 沉稳可靠。"),
    "蒂娃": ("女性", "魔法师", "魔导师", [], "好奇心旺盛的年轻魔法师。"),
    "莘": ("男性", "盗贼", "刺客", ["财宝猎手"], "出身贫民窟的盗贼, 嘴硬心软。"),
    "里奥": ("男性", "战士", "战将", ["亢奋"], "村庄出身的斧手, 力大无穷。"),
    "塞提": ("男性", "射手", "狙击手", ["集中攻击"], "沉默寡言的猎人, 百步穿杨。"),
    "亚度尼斯": ("男性", "重装战士", "皇家守卫", ["铁壁"], "身披重甲的老兵, 守护同伴是他的信条。"),
    "贾斯汀": ("男性", "游侠", "英雄", ["二连击"], "四处漂泊的游侠, 剑与弓皆精。"),
    "夏绿蒂": ("女性", "剑士", "勇者", ["黑寡妇"], "美丽而危险的女剑士。"),
    "伊瓦杰": ("男性", "海贼", "狂战士", ["暴走"], "纵横海上的海贼头领, 豪爽粗犷。"),
    "奥狄斯": ("男性", "骑士", "重装骑士", ["格挡"], "忠厚的骑士, 总站在队伍最前面。"),
    "丽蒂亚": ("女性", "天马", "龙骑士", ["破甲"], "梦想驾驭巨龙的天马骑士。"),
    "席丹": ("男性", "魔法师", "先知", ["先制攻击"], "博学的魔法学者, 能洞察先机。"),
    "贝丝": ("女性", "射手", "狙击手", ["连续加成"], "活泼的女弓手, 连射技巧出众。"),
    "西瓦": ("男性", "剑士", "剑圣", ["必杀"], "寻求剑道极致的流浪剑客。"),
    "榭尔帕": ("女性", "僧侣", "圣者", ["圣洁庇护"], "温柔的修女, 以祈祷庇护同伴。"),
    "德芙娜": ("女性", "游侠", "英雄", ["行云流水"], "身手敏捷的女游侠。"),
    "赛弗": ("男性", "战士", "战将", ["夹击"], "佣兵团出身的斧战士, 擅长配合作战。"),
    "克何林": ("男性", "勇者", "勇者", ["连舞"], "传说之剑的继承者, 剑技如舞。"),
    "谜之魔剑士": ("男性", "剑圣", "剑圣", ["幻影追击"], "戴着面具的神秘剑士, 身份成谜。"),
    "凯特": ("女性", "盗贼", "刺客", ["一击脱离"], "来去如风的女盗贼。"),
    "古斯塔夫": ("男性", "重装骑士", "重装骑士", ["铁壁", "格挡"], "帝国的重装骑士团长, 坚不可摧。"),
    "夏侬": ("女性", "天空骑士", "天空骑士", ["行云流水"], "克蕾儿的姐姐, 帝国的天空骑士。"),
    "洛斯比裘夫": ("男性", "刺客", "刺客", ["连击封印"], "帝国的暗杀者, 冷酷无情。"),
    "哈萨": ("男性", "狂战士", "狂战士", ["加倍奉还", "女士杀手"], "嗜战如命的狂战士。"),
    "德柏尼亚": ("男性", "皇家守卫", "皇家守卫", ["韧性"], "守护帝都的皇家守卫长。"),
    "马塞特": ("男性", "龙骑士", "龙骑士", ["贯通"], "驾驭黑龙的帝国将军。"),
    "亚拉提洛克": ("男性", "魔导师", "魔导师", ["连续加成"], "帝国宫廷魔导师。"),
    "希尔达": ("女性", "圣骑士", "圣骑士", ["统帅"], "率领骑士团的女将军。"),
    "莎夏": ("女性", "狙击手", "狙击手", ["集中攻击"], "帝国弓兵队的神射手。"),
    "吉榭尔": ("男性", "战将", "战将", ["夹击", "眩晕攻击"], "身经百战的帝国老将。"),
    "米凯尔": ("男性", "英雄", "英雄", ["二连击"], "被誉为英雄的帝国王子。"),
    "莉莉斯": ("女性", "魔导师", "魔导师", ["造化弄人"], "操纵命运的魔女。"),
    "耶克撒_法师": ("男性", "先知", "先知", ["先制攻击"], "隐藏真面目的宫廷法师。"),
    "耶克撒_法皇": ("男性", "法皇", "法皇", ["造化弄人", "韧性"], "暗之教团的法皇, 一切阴谋的幕后黑手。"),
    "邪神": ("无", "邪神", "邪神", ["加倍奉还", "韧性"], "被封印千年的邪神。"),
    "雷瓦丁": ("男性", "剑圣", "剑圣", ["必杀", "连舞"], "魔剑之名的持有者。"),
    "齐格菲_黑化": ("男性", "剑圣", "剑圣", ["一击脱离", "暴走"], "被黑暗侵蚀的齐格菲。"),
    "齐格菲_魔化": ("男性", "勇者", "勇者", ["暴走", "幻影追击"], "被魔剑吞噬的齐格菲。"),
    "洛斯比裘夫_刺客": ("男性", "刺客", "刺客", ["连击封印", "一击脱离"], "褪去伪装的洛斯比裘夫。"),
    "卡尔德里克": ("男性", "圣骑士", "圣骑士", ["统帅"], "边境的老骑士, 齐格菲的师父。"),
    "莱希尔": ("女性", "圣者", "圣女", ["圣者之风"], "守护古神殿封印的大祭司。"),
    "维洛": ("男性", "狂战士", "狂战士", ["暴走"], "山贼的首领。"),
    "雷文": ("男性", "龙骑士", "龙骑士", ["破甲"], "失去祖国的龙骑士。"),
    "NPC_年轻人": ("男性", "无", "无", [], "村里的年轻人。"),
    "NPC_老人": ("男性", "无", "无", [], "村里的长老, 见多识广。"),
    "作者": ("男性", "无", "无", [], "这个游戏的作者。"),
}

def h(s, k):
    return zlib.crc32((s + str(k)).encode()) % 3 - 1  # -1, 0 or 1, fixed per name

def role_obj(n, v):
    if n == "无":
        gender, jb, ja, skills, desc = "无", "无", "无", [], "无"
    elif n.startswith("Elite_") or n.startswith("Soldier_"):
        j = n.split("_", 1)[1]
        j = SOLDIER_JOB.get(j, j)
        gender, jb, ja, skills, desc = "男性", j, j, [], ("精锐的" if n.startswith("Elite_") else "普通的") + j + "士兵。"
    else:
        gender, jb, ja, skills, desc = STORY[n]
    fam = family(ja if jb == "无" else jb)
    base = list(JOB_BASE[fam])
    grow = list(GROW[fam])
    story = not (n.startswith("Elite_") or n.startswith("Soldier_"))
    if n.startswith("Elite_"):
        base = [b + (3 if i == 0 else 1 if i != 1 else 0) for i, b in enumerate(base)]
    if story and v:
        base = [max(0, b + h(n, i)) if i != 1 else b for i, b in enumerate(base)]
        grow = [round(g + 0.05 * h(n, 10 + i), 2) for i, g in enumerate(grow)]
    if v >= 30 and v <= 41 or v == 38:  # the empire's generals and the final foes start strong
        base = [b + (8 if i == 0 else 0 if i == 1 else 3) for i, b in enumerate(base)]
    if v in (901, 902, 999, 0):
        base = [10, 5, 1, 1, 1, 1, 1, 1, 1]
    # The dialogue picks the male or the female portrait by the line's gender: a character's own
    # face for its gender and the same face as the other gender; a soldier the job's man or woman.
    if story and v and v < 500:
        icon, own = sprite("icon_role_" + n), sprite("portrait_role_" + n)
        if gender == "男性":
            portrait, portrait_f = own, sprite("portrait_role_" + n + "_女")
        elif gender == "女性":
            portrait, portrait_f = sprite("portrait_role_" + n + "_男"), own
        else:
            portrait = portrait_f = own
    else:
        jn = jb if jb != "无" else "无"
        icon, portrait = sprite("icon_job_" + jn), sprite("portrait_job_" + jn)
        portrait_f = sprite("portrait_job_" + jn + "_女")
    if n.startswith("Elite_"):
        name = "精英" + n.split("_", 1)[1]
    elif n.startswith("Soldier_"):
        name = n.split("_", 1)[1]
    else:
        name = n
    return {"id": n, "prefab": "Role", "roleName": name, "maleIcon": icon, "malePortrait": portrait, "femaleIcon": icon,
            "femalePortrait": portrait_f, "gender": gender, "description": desc,
            "growType": {"血量成长率": grow[0], "力量成长率": grow[1], "魔力成长率": grow[2], "技巧成长率": grow[3],
                         "敏捷成长率": grow[4], "物理防御成长率": grow[5], "魔法抗性成长率": grow[6], "幸运成长率": grow[7],
                         "行动点成长率": 0.05},
            "jobBefore": jb, "jobAfter": ja, "skillList": skills, "originAttributes": attrs(*base)}

def gen_roles():
    labels("data/roles", "SO_Role")
    for n, v in E["EM_Role"]:
        write(f"data/roles/Role_{v:03d}.json", role_obj(n, v))

# The campaign's named foes carry something worth a thief's visit (item, threshold out of 1000).
STEAL_SPECIAL = {  # thresholds ascending: the first entry whose threshold reaches the roll is taken
    "维洛": [("战士的勇气", 150), ("伤药", 400)],
    "雷文": [("骑士的荣耀", 150), ("伤药", 400)],
    "夏绿蒂": [("技巧种子", 200), ("治疗剂", 400)],
    "谜之魔剑士": [("技能书_幻影追击", 100), ("灵药", 350)],
    "洛斯比裘夫": [("暗杀剑", 200), ("敏捷种子", 400)],
    "马塞特": [("技能书_贯通", 100), ("治疗剂", 400)],
}

def gen_steal():
    labels("data/steal", "SO_StealData")
    for n, v in E["EM_Role"]:
        if v == 0:
            continue
        elite = n.startswith("Elite_")
        soldier = n.startswith("Soldier_")
        items = [{"itemID": "药草", "range": 300}] if soldier else [{"itemID": "伤药", "range": 250}, {"itemID": "力量种子" if elite else "幸运种子", "range": 300}]
        if n in STEAL_SPECIAL:
            items = [{"itemID": i, "range": r} for i, r in STEAL_SPECIAL[n]]
        write(f"data/steal/Steal_{v:03d}.json", {"roleID": n, "maxStealCount": 1 if soldier else 2,
              "stealMoney": {"x": 50, "y": 200} if soldier else {"x": 200, "y": 800}, "stealItemList": items})

# ---------------------------------------------------------------- terrain
I = 999999
TERRAIN = {  # name: (text, recovery, ap, hit, evade, power, defend, costs la ha mg rg kn pi pg)
    "无": ("无", 0, 0, 0, 0, 0, 0, (I,) * 7),
    "平地": ("平地", 0, 0, 0, 0, 0, 0, (1, 1, 1, 1, 1, 1, 1)),
    "山脉": ("山脉", 0, 0, 0, 25, 0, 1, (3, I, 3, 2, I, 3, 1)),
    "森林": ("森林", 0, 0, 0, 20, 0, 1, (2, 3, 2, 1, 3, 2, 1)),
    "村庄": ("村庄", 5, 0, 0, 10, 0, 0, (1, 1, 1, 1, 1, 1, 1)),
    "沙漠": ("沙漠", 0, 0, -5, 5, 0, 0, (2, 3, 1, 2, 4, 2, 1)),
    "河流": ("河流", 0, 0, 0, 0, 0, 0, (I, I, I, I, I, 2, 1)),
    "沼泽": ("沼泽", 0, -1, 0, -10, 0, 0, (3, 4, 3, 2, 5, 2, 1)),
    "据点": ("据点", 10, 0, 0, 20, 0, 2, (1, 1, 1, 1, 1, 1, 1)),
    "堡垒": ("堡垒", 20, 0, 10, 30, 0, 3, (1, 1, 1, 1, 1, 1, 1)),
    "石柱": ("石柱", 0, 0, 0, 20, 0, 1, (2, 3, 2, 2, 3, 2, 1)),
    "高山": ("高山", 0, 0, 0, 40, 0, 2, (I, I, I, I, I, I, 1)),
    "断层": ("断层", 0, 0, 0, 0, 0, 0, (I, I, I, I, I, I, 1)),
    "城墙": ("城墙", 0, 0, 0, 0, 0, 0, (I, I, I, I, I, I, I)),
    "桥梁": ("桥梁", 0, 0, 0, 0, 0, 0, (1, 1, 1, 1, 1, 1, 1)),
    "门": ("城门", 0, 0, 0, 10, 0, 3, (1, 1, 1, 1, 1, 1, 1)),
    "装饰": ("平地", 0, 0, 0, 0, 0, 0, (1, 1, 1, 1, 1, 1, 1)),
}
LAYER = {"平地": "background", "沙漠": "background", "河流": "background", "沼泽": "background", "桥梁": "background",
         "断层": "background", "山脉": "foreground", "森林": "foreground", "村庄": "foreground", "石柱": "foreground",
         "高山": "foreground", "装饰": "foreground", "据点": "castle", "堡垒": "castle", "城墙": "castle", "门": "castle"}
LAYER_LABEL = {"background": "TerrainBackground", "foreground": "TerrainForeground", "castle": "TerrainCastle"}

def gen_terrain():
    labels("data/tileinfo", "SO_Tile_Info")
    for n, v in E["EM_Tile"]:
        text, rec, ap, hit, ev, pw, df, c = TERRAIN[n]
        write(f"data/tileinfo/TileInfo_{v:03d}.json", {
            "id": n, "tileName": text, "recoveryPoint": rec, "actionPoint": ap, "hitRate": hit, "evasionRate": ev,
            "power": pw, "defend": df, "cost": dict(zip(["lightArmor", "heavyArmor", "magic", "range", "knight", "pirate", "pegasus"], c))})
    for layer, label in LAYER_LABEL.items():
        labels("data/tiles/" + layer, label)
    for n, v in E["EM_Tile"]:
        if n == "无":
            continue
        write(f"data/tiles/{LAYER[n]}/Tile_{n}.json", {"sprite": sprite("tile_" + n), "defaultTerrainType": n})
    for address in ["moveRange_Player", "moveRange_Enemy", "moveRange_Neutral", "moveRange_Friend", "ActionRange_Awake",
                    "ActionRange_Attack", "ActionRange_Heal", "ActionRange_Swap", "HighLightRange", "movePath_C",
                    "movePath_DL", "movePath_DR", "movePath_LR", "movePath_UD", "movePath_UL", "movePath_UR",
                    "moveArrow_Up", "moveArrow_Down", "moveArrow_Left", "moveArrow_Right"]:
        write(f"data/tiles/overlay/{address}.json", {"sprite": sprite("overlay_" + address), "defaultTerrainType": "无"})
    write("data/tiles/overlay/cursorTile.json", {"sprite": sprite("overlay_cursorTile_0"), "defaultTerrainType": "无",
          "animatedSprites": [sprite("overlay_cursorTile_0"), sprite("overlay_cursorTile_1")], "animationSpeed": 2.0})

def gen_robotactions():
    labels("data/robotactions", "SO_RobotAction_Type")
    text = {"无": "无行动模式。", "先知": "预判玩家的行动, 伺机出击。", "行军": "向目标地点行军, 途中遇敌则交战。",
            "固守": "坚守原地, 只攻击进入攻击范围的敌人。", "警戒": "敌人进入移动范围后开始进攻。",
            "冲锋": "主动向最近的敌人发起进攻。", "补给": "优先为受伤的同伴治疗。"}
    for n, v in E["EM_RobotActionType"]:
        write(f"data/robotactions/RobotAction_{v}.json", {"id": n, "类型图标": sprite("icon_robot_" + n) if n != "无" else "", "类型描述": text[n]})

# ---------------------------------------------------------------- maps and levels
# Level 1 map, 25 x 20, one character per cell, top row is y = 19. Every terrain kind appears.
MAP1 = [
    "^^^AAAA^^...FFF..######..",
    "^^AA^^^^...FFFF..#K##H#..",
    "^^^^^F.......FF..#=..=#..",
    "^^^F...........:.#....#..",
    "^^FF.......V.....##DG##..",
    "^FF....ss.........::.....",
    "FF....sss....:...........",
    "F.....ss.......FF....F...",
    "......s.......FFF...FFF..",
    ".......~~~~~~~.FF....F...",
    "...FF.~~~%%~~~~..........",
    "...F..~~~%%%~~.......V...",
    "......~~~~B~~~...........",
    "..V.......B.......ss.....",
    "..........B......sssss...",
    "..FF..^^..........sss....",
    ".FFF.^^^^...||...........",
    "..F...^^...FF||..F.......",
    ".......*...FFF||.FF...^^^",
    "..........FFFF||.....^^^^",
]
# Level 2 map, 20 x 15: the river crossing. The first twelve rows' first sixteen columns are the
# first version's whole map (grown by three rows at the top and four columns on the right), so that
# its cells keep their coordinates.
MAP2 = [
    "..FF......^^^^..FF..",
    ".FFF...........FFF..",
    "....V.............F.",
    "..................F.",
    "..FFF.....^^^....FF.",
    ".FFFF....^^^^.......",
    "..FF......^^......^^",
    "......V.............",
    "~~~~~B~~~~~~~~~~~~~~",
    "....................",
    "...FF......FF.......",
    "..FFF......FFF....F.",
    "....##DG##..........",
    "....#K..H#..........",
    "....................",
]
# Level 3 map, 30 x 20: the old temple. The sanctum in its middle (walls all round) holds the sealed
# god; the party starts in the courtyard before the 据点 and the 堡垒; gates on the east and south.
MAP3 = [
    "AAAA^^^FFF..........FF^^^^AAAA",
    "AA^^^^FF.....ss......F...^^^AA",
    "^^^FF.......sss............^^^",
    "^FF....................FF....^",
    "F.....###########.....FFF....F",
    "F.....#=.......=#......F......",
    "......#..#####..#.............",
    "......#..#...#..#.....V.......",
    "..V...#..#...#..D.............",
    "......#..#####..G.......ss....",
    "......#.........#......sss....",
    "......#=..K.H..=#.......s.....",
    "......#####DG####.............",
    "...FF.....:..:.........FF.....",
    "..FFF..............%%..FFF....",
    "...F..............%%%.........",
    "~~~~~~~~~~~~B~~~~~~~~~~~B~~~~~",
    "..........................FF..",
    ".FF....V.........^^.......FF..",
    "FFF.............^^^...........",
]
GLYPH = {".": "平地", "^": "山脉", "F": "森林", "V": "村庄", "s": "沙漠", "~": "河流", "%": "沼泽", "K": "据点", "H": "堡垒",
         "=": "石柱", "A": "高山", "|": "断层", "#": "城墙", "B": "桥梁", "D": "门", "G": "门", ":": "装饰", "*": "装饰"}

def gen_map(mid, rows):
    h_, w = len(rows), len(rows[0])
    assert all(len(r) == w for r in rows), mid
    bg, fg, castle, algo = [], [], [], []
    for row_i, row in enumerate(rows):
        y = h_ - 1 - row_i
        for x, ch in enumerate(row):
            t = GLYPH[ch]
            layer = LAYER[t]
            base = t if layer == "background" else "平地"
            bg.append({"positionX": x, "positionY": y, "tileName": "Tile_" + base})
            if layer == "foreground":
                fg.append({"positionX": x, "positionY": y, "tileName": "Tile_" + t})
            if layer == "castle":
                castle.append({"positionX": x, "positionY": y, "tileName": "Tile_" + t})
            algo.append({"positionX": x, "positionY": y, "tileName": "Tile_" + t})
    write(f"maps/Map_{mid:03d}.json", {
        "id": mid, "size": {"x": w, "y": h_}, "highlightPositionList": [], "foregroundTiles": fg,
        "backgroundTiles": bg, "castleTiles": castle, "algorithmTiles": algo})
    return {(x, h_ - 1 - r): GLYPH[ch] for r, row in enumerate(rows) for x, ch in enumerate(row)}

def cells(*xy):
    return [{"x": x, "y": y} for x, y in xy]

def placement(role, faction, level, pos, items, **kw):
    o = {"id": role, "faction": faction, "age": kw.pop("age", 20), "level": level, "hadChanged": False,
         "positions": cells(*pos), "items": items, "dropItems": kw.pop("drops", []), "isSoldier": role.startswith(("Soldier_", "Elite_")),
         "soldierSign": "", "soldierName": "", "soldierGender": "男性" if role.startswith(("Soldier_", "Elite_")) else "无",
         "tempRole": False, "isBoss": False, "mainRobotActionType": "无", "subRobotActionType": "无", "lockTarget": "无",
         "autoChangeMode": False, "healerDistance": 0, "onlyMoveAutoDuel": False}
    if o["isSoldier"]:
        j = role.split("_", 1)[1]
        o["soldierName"] = ("精英" if role.startswith("Elite_") else "帝国") + j
        o["soldierSign"] = kw.pop("sign", "level1_" + j)
    o.update(kw)
    # Only a unit that marches has a march target, and it must have one (the validator refuses a
    # 行军 unit without one or with one off the map).
    marches = "行军" in (o["mainRobotActionType"], o["subRobotActionType"])
    assert marches == ("onlyMoveTarget" in o), (role, "onlyMoveTarget is for 行军 units, and they need one")
    return o

MUSIC = {"地图背景乐_玩家": ["BGM_Map_Player"], "地图背景乐_友方": ["BGM_Map_Friend"], "地图背景乐_敌人": ["BGM_Map_Enemy"],
         "地图背景乐_中立": ["BGM_Map_Neutral"], "战斗背景乐_玩家": ["BGM_Battle_Player"], "战斗背景乐_敌人": ["BGM_Battle_Enemy"],
         "战斗背景乐_头目": ["BGM_Battle_Boss"]}

def gen_levels():
    labels("maps", "SO_Map")
    labels("levels", "SO_Level")
    t1 = gen_map(1, MAP1)
    enemy = lambda role, lv, pos, items, mode="冲锋", **kw: placement(role, "敌人", lv, pos, items, mainRobotActionType=mode,
                                                                      subRobotActionType="冲锋", **kw)
    level1 = {"id": 1, "openStore": True, "title": "第一章 边境的烽火", "distribute":
              "帝国军突然越过边境, 袭击了王子齐格菲所在的村庄。\n击败占据北方堡垒的敌将维洛, 夺回边境要塞!",
              "markText": "村庄可以恢复生命, 森林和山脉能提高闪避。", "winDistribute": "击败敌将维洛", "loseDistribute": "齐格菲阵亡",
              **MUSIC, "positions": cells((2, 1), (3, 2), (1, 3), (4, 1), (3, 4), (5, 3)), "aliveRoles": [],
              "mandatoryRoles": ["齐格菲"], "cantGoMapRoles": [],
              "newRoles": [
                  placement("齐格菲", "玩家", 1, [(2, 2)], ["铁剑", "伤药"], age=18),
                  placement("克蕾儿", "玩家", 1, [(4, 3)], ["铁枪", "药草"], age=17),
                  placement("艾莉", "玩家", 1, [(1, 1)], ["治疗之杖", "圣杖"], age=16),
                  placement("霍克", "玩家", 2, [(3, 1)], ["铁枪", "铁剑"], age=32),
                  placement("里奥", "玩家", 1, [(5, 2)], ["铁斧", "投斧"], age=20),
                  placement("卡尔德里克", "友方", 5, [(8, 4)], ["钢枪", "治疗之杖"], age=58,
                            mainRobotActionType="警戒", subRobotActionType="冲锋"),
                  placement("NPC_老人", "中立", 1, [(2, 6)], [], age=70, mainRobotActionType="固守", subRobotActionType="固守"),
                  enemy("Soldier_剑士", 1, [(9, 6), (12, 5)], ["铁剑"], drops=[{"item": "药草", "count": 1}]),
                  enemy("Soldier_战士", 2, [(14, 7), (10, 9)], ["铁斧"], mode="警戒"),
                  enemy("Soldier_射手", 1, [(15, 5)], ["木弓"], mode="警戒"),
                  enemy("Soldier_骑士", 2, [(17, 10)], ["铁枪"], mode="行军", onlyMoveTarget={"x": 3, "y": 6}),
                  enemy("Soldier_魔法师", 2, [(19, 14)], ["烈焰之术"], mode="固守"),
                  enemy("Soldier_海贼", 2, [(11, 10)], ["铁斧"], mode="警戒"),
                  enemy("Soldier_僧侣", 2, [(20, 17)], ["治疗之杖"], mode="补给", healerDistance=3),
                  enemy("Elite_装甲兵", 3, [(19, 16), (20, 16)], ["铁枪"], mode="固守"),
                  enemy("Soldier_盗贼", 1, [(22, 2)], ["铁剑"], mode="先知", drops=[{"item": "力量种子", "count": 1}]),
                  placement("维洛", "敌人", 5, [(21, 18)], ["铁斧", "伤药"], age=35, isBoss=True,
                            mainRobotActionType="固守", subRobotActionType="冲锋", drops=[{"item": "战士的勇气", "count": 1}]),
              ],
              "newItems": ["铁剑", "铁枪", "铁斧", "木弓", "烈焰之术", "治疗之杖", "药草", "伤药", "记忆之书"]}
    used = {t for t in t1.values()}
    missing = [n for n, v in E["EM_Tile"] if v and n not in used]
    assert not missing, missing
    # (Level 1's 海贼 stands in the river, which check_cells refuses.) Its march targets on the map;
    # "击败占据北方堡垒的敌将维洛": 维洛 stands on the 堡垒 he holds.
    for o in level1["newRoles"]:
        if "onlyMoveTarget" in o:
            assert (o["onlyMoveTarget"]["x"], o["onlyMoveTarget"]["y"]) in t1, (o["id"], o["onlyMoveTarget"])
    vero = next(o for o in level1["newRoles"] if o["id"] == "维洛")
    assert t1[(vero["positions"][0]["x"], vero["positions"][0]["y"])] == "堡垒", vero["positions"]
    write("levels/Level_001.json", level1)
    t2 = gen_map(2, MAP2)
    level2 = {"id": 2, "openStore": True, "title": "第二章 渡河之战", "distribute": "越过河流, 追击撤退的帝国军。",
              "markText": "", "winDistribute": "压制南方据点",
              "loseDistribute": "齐格菲阵亡", **MUSIC,
              "positions": cells((1, 10), (2, 10), (3, 10), (1, 9), (2, 9), (3, 9), (4, 10)), "aliveRoles": ["齐格菲"],
              "mandatoryRoles": ["齐格菲"], "cantGoMapRoles": [],
              "newRoles": [enemy("Soldier_剑士", 3, [(6, 2), (9, 3)], ["铁剑"]),
                           enemy("Soldier_射手", 3, [(8, 1)], ["铁弓"], mode="警戒"),
                           placement("雷文", "敌人", 6, [(6, 1)], ["钢枪"], isBoss=True, mainRobotActionType="固守",
                                     subRobotActionType="冲锋", drops=[{"item": "天空的加持", "count": 1}]),
                           enemy("Soldier_游侠", 2, [(17, 13)], ["铁剑"], mode="行军", sign="level2_游侠",
                                 onlyMoveTarget={"x": 4, "y": 11}, drops=[{"item": "药草", "count": 1}]),
                           enemy("Soldier_天空骑士", 3, [(19, 12)], ["铁枪"], mode="警戒", sign="level2_天空骑士"),
                           enemy("Soldier_狙击手", 2, [(16, 8)], ["木弓"], mode="固守", sign="level2_狙击手"),
                           enemy("Soldier_圣者", 2, [(7, 1)], ["治疗之杖"], mode="补给", sign="level2_圣者", healerDistance=3),
                           placement("夏绿蒂", "中立", 3, [(0, 0)], ["铁剑", "药草"], age=24, mainRobotActionType="固守",
                                     subRobotActionType="固守", drops=[{"item": "西洋剑", "count": 1}])],
              "newItems": ["长剑", "钢枪", "山寨斧", "铁弓", "冰霜之术", "治疗剂"]}
    check_cells(level2, t2)
    write("levels/Level_002.json", level2)
    t3 = gen_map(3, MAP3)
    level3 = {"id": 3, "openStore": True, "title": "第三章 古神殿的封印", "distribute":
              "帝国的谜之魔剑士率兵包围了古神殿, 企图解开封印邪神的结界。\n守护大祭司莱希尔, 直到封印的仪式完成!",
              "markText": "神殿中央的圣域被城墙封闭, 谁也无法进入。据点和堡垒可以恢复生命。",
              "winDistribute": "坚守至第 6 回合, 或击败谜之魔剑士", "loseDistribute": "齐格菲或莱希尔阵亡", **MUSIC,
              "positions": cells((9, 9), (10, 9), (11, 9), (12, 9), (13, 9), (8, 9), (14, 9)), "aliveRoles": ["齐格菲"],
              "mandatoryRoles": ["齐格菲"], "cantGoMapRoles": [],
              "newRoles": [
                  placement("莱希尔", "友方", 8, [(12, 8)], ["治疗之杖", "风刃之术"], age=26, hadChanged=True,
                            mainRobotActionType="补给", subRobotActionType="固守", healerDistance=4),
                  placement("邪神", "中立", 1, [(11, 12)], [], age=999, mainRobotActionType="固守", subRobotActionType="固守"),
                  placement("谜之魔剑士", "敌人", 6, [(27, 10)], ["长剑", "伤药"], age=30, isBoss=True,
                            mainRobotActionType="固守", subRobotActionType="冲锋", drops=[{"item": "秘银剑", "count": 1}]),
                  placement("洛斯比裘夫", "敌人", 3, [(25, 17)], ["暗杀剑"], age=33, mainRobotActionType="先知",
                            subRobotActionType="冲锋", drops=[{"item": "刺客的迅捷", "count": 1}]),
                  enemy("Soldier_英雄", 2, [(21, 11), (22, 8)], ["铁剑"], mode="警戒", sign="level3_英雄", drops=[{"item": "伤药", "count": 1}]),
                  enemy("Soldier_重装骑士", 3, [(20, 13)], ["铁枪"], mode="警戒", sign="level3_重装骑士"),
                  enemy("Elite_皇家守卫", 3, [(18, 10)], ["铁枪"], mode="固守", sign="level3_皇家守卫",
                        drops=[{"item": "骑士的荣耀", "count": 1}]),
                  enemy("Soldier_魔导师", 3, [(26, 8)], ["烈焰之术"], mode="固守", sign="level3_魔导师"),
                  enemy("Soldier_先知", 2, [(19, 17)], ["冰霜之术"], mode="先知", sign="level3_先知"),
                  enemy("Soldier_法皇", 2, [(28, 11)], ["烈焰之术"], mode="固守", sign="level3_法皇"),
                  enemy("Soldier_僧侣", 2, [(28, 9)], ["治疗之杖"], mode="补给", sign="level3_僧侣", healerDistance=3),
                  enemy("Soldier_剑圣", 3, [(12, 1)], ["铁剑"], mode="行军", sign="level3_剑圣",
                        onlyMoveTarget={"x": 12, "y": 6}, drops=[{"item": "剑术的证明", "count": 1}]),
              ],
              "newItems": ["骑士剑", "细长枪", "骑士斧", "十字弓", "风刃之术", "恢复之杖", "灵药"]}
    check_cells(level3, t3)
    write("levels/Level_003.json", level3)

def check_cells(level, terrain):
    """Every placement and start cell on the map, on ground the unit can stand on, none shared; every
    march target on the map, on such ground."""
    seen = set()
    for o in [{"positions": level["positions"], "id": "start"}] + level["newRoles"]:
        for c in o["positions"]:
            cell = (c["x"], c["y"])
            assert cell in terrain, (level["id"], o["id"], cell)
            assert terrain[cell] not in ("城墙", "河流", "高山", "断层"), (level["id"], o["id"], cell, terrain[cell])
            assert cell not in seen, (level["id"], o["id"], cell)
            seen.add(cell)
        if "onlyMoveTarget" in o:
            target = (o["onlyMoveTarget"]["x"], o["onlyMoveTarget"]["y"])
            assert target in terrain, (level["id"], o["id"], "march target", target)
            assert terrain[target] not in ("城墙", "河流", "高山", "断层"), (level["id"], o["id"], target)

# ---------------------------------------------------------------- names of art
def write_names():
    path = os.path.join(CONTENT, "data", "SPRITES.md")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    groups = {}
    for s in SPRITES:
        groups.setdefault(s.split("_")[0], []).append(s)
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Sprite addresses the data assets reference\n\n"
                "Written by tools/gen-content.py (do not edit by hand): every sprite address that an asset under\n"
                "content/data names. Each must exist as a picture under content/art/ once art is present\n"
                "(the content validator checks them then).\n\n"
                "Unit sprites are drawn in the player palette, four shades from dark to light:\n"
                + "".join(f"`{hexc(c)}` " for c in PALETTE_BASE["玩家"]) +
                "\n(the enemy palette " + "".join(f"`{hexc(c)}` " for c in PALETTE_BASE["敌人"]) +
                "for jobs tagged 法皇: 法皇, 邪神).\n\n")
        for g in sorted(groups):
            f.write(f"## {g}\n\n")
            for s in groups[g]:
                f.write(f"- {s}\n")
            f.write("\n")

def main():
    for g in GENERATED:
        shutil.rmtree(os.path.join(CONTENT, g), ignore_errors=True)
    gen_config(); gen_itemtypes(); gen_affixes(); gen_bonuses(); gen_skills(); gen_items()
    gen_jobs(); gen_roles(); gen_steal(); gen_terrain(); gen_robotactions(); gen_levels()
    write_names()
    print(f"content written under {CONTENT}: {len(SPRITES)} sprite names")

main()
