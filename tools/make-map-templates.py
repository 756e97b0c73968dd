#!/usr/bin/env python3
"""Writes the templates of the map screens (content/templates/ui): the map HUD, the map menu, the
move-after-duel window, the awaken, heal, use-item and swap pages and the unit status page. Run from
the repository root; the output is committed."""
import copy
import json
import os

OUT = "content/templates/ui"
TEXT = [0.957, 0.933, 0.863, 1]      # #F4EEDC
GOLD = [0.784, 0.635, 0.353, 1]      # #C8A25A
YELLOW = [0.984, 0.886, 0.318, 1]    # #FBE251
DIM = [0, 0, 0, 0.5]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "stretch": True}


def node(name, comps, children=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    return n


def text(name, pos, size, s="", fs=26, align="left", color=TEXT, anchor=(0.5, 0.5), pivot=None, valign="middle"):
    return node(name, [rect(pos, size, anchor, pivot),
                       {"type": "Text", "text": s, "fontSize": fs, "alignH": align, "alignV": valign,
                        "color": color, "lineSpacing": 0.3}])


def image(name, pos, size, sprite=None, anchor=(0.5, 0.5), pivot=None, color=None, raycast=False, children=None):
    img = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    if color:
        img["color"] = color
    return node(name, [rect(pos, size, anchor, pivot), img], children)


def frame(comps_rect, children=None, name="框"):
    return node(name, [comps_rect, {"type": "Image", "sprite": "ui_window", "imageType": "Sliced",
                                    "border": [8, 8, 8, 8], "raycastTarget": True}], children)


def button(name, pos, size, label, anchor=(0.5, 0.5), pivot=None, label_name="文字", fs=26, extra=None):
    comps = [rect(pos, size, anchor, pivot) if pos is not None else {"type": "RectTransform"},
             {"type": "Image", "sprite": "ui_button", "imageType": "Sliced", "border": [8, 8, 8, 8]},
             {"type": "Button", "pressedSprite": "ui_button_pressed", "disabledSprite": "ui_button_disabled"}]
    return node(name, comps + (extra or []),
                [node(label_name, [stretch(), {"type": "Text", "text": label, "fontSize": fs, "alignH": "center",
                                               "alignV": "middle", "color": TEXT, "lineSpacing": 0.3}])])


def group(name, comps_rect, children, look="shown"):
    cg = {"type": "CanvasGroup"}
    if look == "hidden":
        cg.update({"alpha": 0, "interactable": False, "blocksRaycasts": False})
    return node(name, [comps_rect, cg], children)


def dim(name="遮罩"):
    return node(name, [stretch(), {"type": "Graphic", "color": DIM}])


def root(name, view, children):
    return node(name, [stretch(), {"type": "CanvasGroup"}, view], children)


def item_entry(component="UI_RoleStatus_Item_View", width=560, count=True):
    kids = [node("物品按钮图标", [stretch(), {"type": "Image", "sprite": "ui_button", "imageType": "Sliced",
                                               "border": [8, 8, 8, 8], "raycastTarget": False}]),
            node("物品按钮", [stretch(), {"type": "Graphic", "color": [0, 0, 0, 0]}, {"type": "Button"}]),
            image("物品图标", (-width / 2 + 40, 0), (48, 48)),
            text("物品名称", (24, 0), (width - 112, 56), fs=26)]
    if count:
        kids.append(text("物品数量", (width / 2 - 80, 0), (120, 56), align="right", color=YELLOW))
    entry = node("物品预制体", [rect((0, 0), (width, 64)), {"type": component, "默认": "ui_button",
                                                          "高亮": "ui_button_pressed"}], kids)
    entry["active"] = False
    return entry


def vlist(name, pos, size, anchor=(0.5, 0.5), spacing=8):
    return node(name, [rect(pos, size, anchor),
                       {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}])


def pool():
    p = node("对象池", [rect((0, 0), (10, 10))])
    p["active"] = False
    return p


def details(name="itemDetails"):
    d = copy.deepcopy(json.load(open(os.path.join(OUT, "Details_UI.prefab.json"), encoding="utf-8")))
    d["name"] = name
    return d


def write(tree):
    with open(os.path.join(OUT, tree["name"] + ".prefab.json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- the map HUD -------------------------------------------------------------------------------

def side_anchors(name, size, top):
    """The two anchors of a side panel, 32 px from the edges; top: measured from the top edge."""
    y = -top if top is not None else 32
    ay = 1 if top is not None else 0
    return [node(name + "左", [rect((32, y), size, (0, ay))]),
            node(name + "右", [rect((-32, y), size, (1, ay))])]


def labelled(label, name, y, value_w=140):
    return [text("标签" + name, (24, y), (160, 40), label, fs=22, anchor=(0, 1), pivot=(0, 1)),
            text(name, (-24, y), (value_w, 40), "0", fs=22, align="right", color=YELLOW, anchor=(1, 1), pivot=(1, 1))]


def hud():
    terrain_rows = []
    for i, (label, name) in enumerate([("生命恢复", "生命恢复"), ("行动点", "行动点"), ("命中率", "命中率"),
                                       ("回避率", "回避率"), ("攻击力", "攻击力"), ("防御力", "防御力")]):
        terrain_rows += labelled(label, name, -80 - 36 * i)
    terrain = frame(stretch(), [node("地形", [stretch(), {"type": "UI_TerrainTileInfo_View"}],
                                     [text("地形名称", (0, -20), (300, 48), "平原", fs=32, align="center",
                                           anchor=(0.5, 1), pivot=(0.5, 1))] + terrain_rows)],
                    name="地形属性面板")
    def b(name, x, y, label, label_name="文字", anchor=(0, 1)):
        return button(name, (x, y), (164, 56), label, anchor=anchor, pivot=anchor, label_name=label_name)

    info = frame(rect((0, 0), (352, 232), (0.5, 1)), [
        image("头像", (20, -20), (96, 96), anchor=(0, 1), pivot=(0, 1)),
        text("角色名称", (132, -16), (200, 40), "", fs=26, anchor=(0, 1), pivot=(0, 1)),
        image("机器人逻辑类型图标", (-16, -12), (56, 56), anchor=(1, 1), pivot=(1, 1), raycast=True),
        text("标签等级", (132, -60), (60, 32), "Lv", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("等级", (192, -60), (48, 32), "1", fs=22, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("标签经验值", (252, -60), (52, 32), "Exp", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("经验值", (-16, -60), (48, 32), "0", fs=22, align="right", color=YELLOW, anchor=(1, 1), pivot=(1, 1)),
        text("标签生命值", (132, -100), (60, 36), "HP", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("当前生命值", (184, -100), (60, 36), "0", fs=26, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("斜线", (248, -100), (24, 36), "/", fs=22, align="center", anchor=(0, 1), pivot=(0, 1)),
        text("最大生命值", (272, -100), (64, 36), "0", fs=26, align="left", anchor=(0, 1), pivot=(0, 1)),
        b("上一个角色", 8, 16, "上一个", anchor=(0, 0)), b("下一个角色", -8, 16, "下一个", anchor=(1, 0)),
    ], name="角色信息")
    # The robot type icon also takes clicks (its tip).
    info["children"][2]["components"].append({"type": "Button"})
    status_btn = node("状态按钮", [rect((0, -240), (172, 56), (0, 1))], [button("状态", None, None, "状态")])
    action_btn = node("行动按钮", [rect((0, -240), (172, 56), (1, 1))], [button("行动", None, None, "行动")])
    for n in (status_btn, action_btn):
        n["children"][0]["components"][0] = stretch()
    action_menu = node("行动菜单", [rect((0, -304), (352, 4 * 56 + 3 * 8 + 32), (0.5, 1)),
                                    {"type": "Image", "sprite": "ui_window", "imageType": "Sliced",
                                     "border": [8, 8, 8, 8], "raycastTarget": True},
                                    {"type": "GridLayoutGroup", "cellSize": [156, 56], "spacing": [8, 8],
                                     "constraint": "FixedColumnCount", "constraintCount": 2,
                                     "padding": [16, 16, 16, 16]},
                                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                       [button(n, None, None, n) for n in ["觉醒", "攻击", "治疗", "交换", "道具", "待机", "取消"]])
    for n in action_menu["children"]:
        n["components"][0] = {"type": "RectTransform", "sizeDelta": [156, 56]}
    info_panel = node("角色简易信息面板", [stretch()], [info, status_btn, action_btn, action_menu])
    terrain["components"][1]["raycastTarget"] = False
    quick = frame(stretch(), [b("Button_1", 8, -16, "菜单"),
                              b("Button_2", -8, -16, "存档", label_name="Button_2_Name", anchor=(1, 1))],
                  name="快速操作面板")

    def tip(name, s):
        return group(name, rect((0, -32), (720, 72), (0.5, 1)), [
            frame(stretch(), [text("文字", (0, 0), (680, 56), s, fs=26, align="center")])], look="hidden")

    terrain_anchors = side_anchors("地形属性面板", (352, 308), 32)
    info_anchors = side_anchors("角色简易信息面板", (352, 576), 356)
    quick_anchors = side_anchors("快速操作面板", (352, 88), None)
    # The template places the panels under their right anchors (menuIsLeft false).
    terrain_anchors[1]["children"] = [terrain]
    info_anchors[1]["children"] = [info_panel]
    quick_anchors[1]["children"] = [quick]
    return root("Panel_UI_Map", {"type": "UI_Map_View", "soundMapMenu": "SE_OpenMenu", "soundSwitch": "SE_Switch",
                                 "soundSubMenu": "SE_Button", "soundCancel": "SE_Cancel", "soundAction": "SE_Button"},
                terrain_anchors + info_anchors +
                [group("地图菜单", stretch(), quick_anchors)] +
                [tip("觉醒提示", "请选择要觉醒的伙伴"), tip("攻击提示", "请选择攻击的目标"),
                 tip("治疗提示", "请选择治疗的目标"), tip("交换提示", "请选择交换物品的伙伴")])


# ---- the map menu ------------------------------------------------------------------------------

def map_menu():
    rows = [text("标题", (0, -32), (600, 60), "地图菜单", fs=44, align="center", anchor=(0.5, 1), pivot=(0.5, 1)),
            text("标签当前回合数", (48, -120), (200, 40), "当前回合", fs=26, anchor=(0, 1), pivot=(0, 1)),
            text("当前回合数", (-48, -120), (200, 40), "1", fs=26, align="right", color=YELLOW, anchor=(1, 1), pivot=(1, 1)),
            text("标签胜利条件", (48, -176), (200, 40), "胜利条件", fs=26, color=GOLD, anchor=(0, 1), pivot=(0, 1)),
            text("胜利条件", (48, -220), (624, 72), "", fs=22, anchor=(0, 1), pivot=(0, 1), valign="top"),
            text("标签失败条件", (48, -300), (200, 40), "失败条件", fs=26, color=GOLD, anchor=(0, 1), pivot=(0, 1)),
            text("失败条件", (48, -344), (624, 72), "", fs=22, anchor=(0, 1), pivot=(0, 1), valign="top")]
    names = [("结束回合", "结束回合"), ("系统设置", "系统设置"), ("存档", "存档"), ("读档", "读档"),
             ("回主菜单", "回主菜单"), ("退出游戏", "退出游戏")]
    for i, (n, label) in enumerate(names):
        rows.append(button(n, (-168 + 336 * (i % 2), -460 - 72 * (i // 2)), (304, 56), label, anchor=(0.5, 1),
                           pivot=(0.5, 1)))
    rows.append(button("关闭", (0, 32), (304, 56), "关闭", anchor=(0.5, 0), pivot=(0.5, 0)))
    return root("Panel_UI_MapMenu", {"type": "UI_MapMenu_View", "soundClick": "SE_Button", "soundClose": "SE_Close"},
                [dim(), frame(rect((0, 0), (720, 784)), rows)])


# ---- the move-after-duel window ----------------------------------------------------------------

def move_after_duel():
    body = frame(stretch(), [
        image("头像", (24, -24), (96, 96), anchor=(0, 1), pivot=(0, 1)),
        text("角色名称", (136, -20), (200, 40), "", anchor=(0, 1), pivot=(0, 1)),
        text("标签等级", (136, -64), (52, 32), "Lv", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("等级", (188, -64), (48, 32), "1", fs=22, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("标签经验值", (248, -64), (52, 32), "Exp", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("经验值", (-24, -64), (48, 32), "0", fs=22, align="right", color=YELLOW, anchor=(1, 1), pivot=(1, 1)),
        text("标签生命值", (24, -128), (60, 36), "HP", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("当前生命值", (88, -128), (100, 36), "0", align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("斜线", (192, -128), (24, 36), "/", fs=22, align="center", anchor=(0, 1), pivot=(0, 1)),
        text("最大生命值", (216, -128), (100, 36), "0", anchor=(0, 1), pivot=(0, 1)),
        button("待机", (24, 24), (148, 56), "待机", anchor=(0, 0), pivot=(0, 0)),
        button("取消", (-24, 24), (148, 56), "取消", anchor=(1, 0), pivot=(1, 0)),
    ], name="menu")
    return root("Window_UI_MoveAfterDuel", {"type": "UI_MoveAfterDuel_View", "soundConfirm": "SE_Button",
                                            "soundCancel": "SE_Cancel"},
                [node("left", [rect((32, -32), (360, 260), (0, 1))]),
                 node("right", [rect((-32, -32), (360, 260), (1, 1))], [body])])


# ---- the awaken, heal and use-item pages -------------------------------------------------------

def portrait():
    return [node("mask", [stretch(), {"type": "Graphic", "color": DIM}]),
            image("立绘", (0, 0), (256, 256), anchor=(0.5, 0), pivot=(0.5, 0.5), color=[0, 0, 0, 0])]


def awake():
    return root("Panel_UI_Awake", {"type": "UI_Awake_View"}, portrait())


def heal_like(name, title):
    menu = frame(rect((-360, 0), (640, 640)), [
        text("标题", (0, -24), (560, 56), title, fs=32, align="center", anchor=(0.5, 1), pivot=(0.5, 1)),
        vlist("物品列表", (0, 8), (592, 440)),
        button("确定", (-160, 32), (256, 64), "确定", anchor=(0.5, 0), pivot=(0.5, 0)),
        button("关闭", (160, 32), (256, 64), "取消", anchor=(0.5, 0), pivot=(0.5, 0)),
    ], name="菜单")
    return root(name, {"type": "UI_HealPrepare_View", "soundCancel": "SE_Cancel", "soundClick": "SE_Button",
                       "soundDetailClose": "SE_Close"},
                [dim(), menu, node("详细信息", [stretch()], [details()])] + portrait() +
                [pool(), item_entry(width=560)])


# ---- the swap page -----------------------------------------------------------------------------

def swap_side(name, x):
    apt = node("角色武器适应性", [rect((-24, -24), (4 * 56, 48), (1, 1), (1, 1)),
                                  {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleRight",
                                   "childControlWidth": False, "childControlHeight": False,
                                   "childForceExpandWidth": False, "childForceExpandHeight": False}],
               [image("适应性%d" % (i + 1), (0, 0), (48, 48)) for i in range(4)])
    info_rows = [image("物品图标", (24, -16), (48, 48), anchor=(0, 1), pivot=(0, 1)),
                 text("物品名称", (88, -16), (400, 48), "", anchor=(0, 1), pivot=(0, 1))]
    for i, (label, field) in enumerate([("攻击力", "物品攻击力"), ("行动点", "物品行动点"), ("耐久", "物品耐久值"),
                                        ("使用条件", "物品使用条件"), ("价格", "物品价格")]):
        col, row = i % 2, i // 2
        x0 = 24 + 396 * col
        info_rows += [text("标签" + field, (x0, -76 - 40 * row), (130, 36), label, fs=22, anchor=(0, 1), pivot=(0, 1)),
                      text(field, (x0 + 130, -76 - 40 * row), (230, 36), "", fs=22, align="right", color=YELLOW,
                           anchor=(0, 1), pivot=(0, 1))]
    # The portrait's own frame: the portrait is fitted into 400 x 400 and centred in it, so a portrait
    # of any shape stays inside it, off the aptitudes above and the half's frame line.
    portrait_frame = frame(rect((-24, -88), (416, 416), (1, 1), (1, 1)),
                           [image("角色立绘", (0, 0), (400, 400))], name="立绘框")
    portrait_frame["components"][1]["raycastTarget"] = False
    # 920 tall from 32 px below the top: 完成 stands below the frames, clear of their lines.
    return frame(rect((x, 48), (880, 920)), [
        text("角色名称", (24, -24), (300, 48), "", fs=32, anchor=(0, 1), pivot=(0, 1)),
        text("角色职业", (24, -76), (300, 40), "", fs=26, color=GOLD, anchor=(0, 1), pivot=(0, 1)),
        apt,
        portrait_frame,
        vlist("itemList", (24, -132), (400, 520), anchor=(0, 1)),
        frame(rect((0, 24), (832, 200), (0.5, 0), (0.5, 0)), info_rows, name="物品信息"),
    ], name=name)


def swap():
    side_l, side_r = swap_side("左侧", -456), swap_side("右侧", 456)
    for side in (side_l, side_r):  # the list's own anchor: its upper left
        side["children"][4]["components"][0]["pivot"] = [0, 1]
    return root("Panel_UI_Swap", {"type": "UI_Swap_View", "soundClick": "SE_Button", "soundClose": "SE_Close",
                                  "soundSwap": "SE_Switch"},
                [dim(), side_l, side_r,
                 button("关闭", (0, 32), (256, 64), "完成", anchor=(0.5, 0), pivot=(0.5, 0)),
                 dict(node("itemPool", [rect((0, 0), (10, 10))]), active=False),
                 item_entry("UI_Swap_Item_View", width=400, count=False)])


# ---- the unit status page ----------------------------------------------------------------------

ROWS = [("血量", "生命"), ("行动点", "行动点"), ("力量", "力量"), ("魔力", "魔力"), ("技巧", "技巧"),
        ("敏捷", "敏捷"), ("物理防御", "物防"), ("魔法防御", "魔抗"), ("幸运", "幸运")]


def status_row(name, label, i):
    y = -24 - 56 * i
    value = [text("数值", (0, 0), (120, 48), "0", align="right", anchor=(0, 0.5), pivot=(0, 0.5))]
    if name == "血量":
        value = [text("数值", (0, 0), (100, 48), "0", align="right", anchor=(0, 0.5), pivot=(0, 0.5)),
                 text("斜线", (104, 0), (24, 48), "/", fs=22, align="center", anchor=(0, 0.5), pivot=(0, 0.5)),
                 text("上限", (132, 0), (100, 48), "0", anchor=(0, 0.5), pivot=(0, 0.5))]
    return node(name, [rect((24, y), (472, 48), (0, 1), (0, 1))], [
        text("标签", (0, 0), (180, 48), label, fs=26, color=GOLD, anchor=(0, 0.5), pivot=(0, 0.5)),
        node("属性", [rect((200, 0), (240, 48), (0, 0.5), (0, 0.5))], value),
        node("成长", [rect((200, 0), (240, 48), (0, 0.5), (0, 0.5))],
             [text("成长率", (0, 0), (120, 48), "0", align="right", color=[1, 0.922, 0.016, 1], anchor=(0, 0.5),
                   pivot=(0, 0.5)),
              text("百分号", (124, 0), (40, 48), "%", fs=22, anchor=(0, 0.5), pivot=(0, 0.5))])])


def skill_entry():
    entry = node("技能预制体", [rect((0, 0), (96, 120)), {"type": "UI_RoleStatus_Skill_View"}], [
        image("技能图标", (0, 16), (64, 64)),
        image("技能图标边框", (0, 16), (64, 64)),
        image("觉醒", (24, 40), (24, 24), sprite="icon_affix_觉醒"),
        text("技能名称", (0, -40), (96, 32), "", fs=18, align="center"),
        node("技能按钮", [stretch(), {"type": "Graphic", "color": [0, 0, 0, 0]}, {"type": "Button"}])])
    entry["active"] = False
    return entry


def status():
    basic = frame(rect((32, -32), (640, 352), (0, 1)), [
        image("头像", (24, -24), (128, 128), anchor=(0, 1), pivot=(0, 1)),
        text("名字", (176, -24), (420, 52), "", fs=44, anchor=(0, 1), pivot=(0, 1)),
        text("职业", (176, -84), (420, 40), "", fs=26, color=GOLD, anchor=(0, 1), pivot=(0, 1)),
        text("标签等级", (176, -132), (80, 40), "等级", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("等级", (256, -132), (64, 40), "1", fs=26, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("标签经验值", (352, -132), (80, 40), "经验", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("经验值", (432, -132), (64, 40), "0", fs=26, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("标签移动", (24, -184), (120, 40), "移动", fs=22, anchor=(0, 1), pivot=(0, 1)),
        text("移动", (144, -184), (64, 40), "0", fs=26, align="right", color=YELLOW, anchor=(0, 1), pivot=(0, 1)),
        text("标签武器适应性", (24, -248), (200, 40), "武器", fs=22, anchor=(0, 1), pivot=(0, 1)),
        node("武器适应性", [rect((144, -240), (4 * 64, 56), (0, 1), (0, 1))],
             [image("适应性%d" % (i + 1), (32 + 64 * i - 128, 0), (56, 56)) for i in range(4)]),
    ], name="基本信息")
    attributes = frame(rect((32, 32), (640, 56 * 9 + 48 + 80), (0, 0), (0, 0)),
                       [status_row(n, l, i) for i, (n, l) in enumerate(ROWS)] +
                       [button("切换属性和成长", (0, 24), (320, 56), "属性 / 成长", anchor=(0.5, 0), pivot=(0.5, 0))],
                       name="属性面板")
    items = frame(rect((704, -32), (592, 560), (0, 1)), [
        text("标题物品", (24, -16), (300, 48), "物品", fs=32, anchor=(0, 1), pivot=(0, 1)),
        vlist("物品列表", (0, -76), (560, 460), anchor=(0.5, 1))], name="物品面板")
    items["children"][1]["components"][0]["pivot"] = [0.5, 1]
    skills = frame(rect((704, 32), (592, 408), (0, 0), (0, 0)), [
        text("标题技能", (24, -16), (300, 48), "技能", fs=32, anchor=(0, 1), pivot=(0, 1)),
        node("技能列表", [rect((0, -76), (560, 300), (0.5, 1), (0.5, 1)),
                          {"type": "GridLayoutGroup", "cellSize": [96, 120], "spacing": [16, 16],
                           "constraint": "FixedColumnCount", "constraintCount": 5}])], name="技能面板")
    buttons = [button("上一个角色", (-32, -32), (256, 64), "上一个", anchor=(1, 1), pivot=(1, 1)),
               button("下一个角色", (-32, -112), (256, 64), "下一个", anchor=(1, 1), pivot=(1, 1)),
               button("关闭", (-32, 32), (256, 64), "关闭", anchor=(1, 0), pivot=(1, 0))]
    d = details()
    return root("Panel_UI_RoleStatus", {"type": "UI_RoleStatus_View", "soundClick": "SE_Button",
                                        "soundSwitch": "SE_Switch", "soundClose": "SE_Close",
                                        "soundCloseDetail": "SE_Close"},
                [node("背景", [stretch(), {"type": "Graphic", "color": [0.063, 0.094, 0.188, 0.94]}]),
                 basic, attributes, items, skills] + buttons + [d, pool(), item_entry(width=560), skill_entry()])


if __name__ == "__main__":
    for tree in (hud(), map_menu(), move_after_duel(), awake(), heal_like("Panel_UI_HealPrepare", "选择法杖"),
                 heal_like("Panel_UI_UseItemPrepare", "选择道具"), swap(), status()):
        write(tree)
