/*
 * Loads the duel page's settings from JSON and resolves its widget pointers by object name.
 * Deserialize keeps grounds and skill effects as plain names, and BindWidgets turns those names
 * into objects and animators, so Deserialize has to run first for these lists to be filled. Both
 * methods clear such lists before filling them, so a repeated run replaces entries instead of
 * doubling them. The two side panels share one set of base names, told apart by a suffix.
 */
#include "UI/Battle/UI_Duel_View.h"

#include <nlohmann/json.hpp>

#include "UI/Battle/Mono_BattleAudio.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

void UI_Duel_View::Deserialize(const nlohmann::json& j) {
    soundClick = j.value("soundClick", std::string());
    // A missing key keeps the field's present value here and for the speed below, whereas
    // soundClick falls back to an empty string.
    角色立绘比例 = j.value("角色立绘比例", 角色立绘比例);
    mountainMoveSpeed = j.value("mountainMoveSpeed", mountainMoveSpeed);
    groundNames_.clear();
    if (auto it = j.find("groundList"); it != j.end() && it->is_array()) {
        for (const auto& g : *it) {
            GroundNames names;
            // A tile that is not a string or names no known terrain is skipped alone; the ground
            // keeps its other tiles.
            if (auto t = g.find("tiles"); t != g.end() && t->is_array())
                for (const auto& tile : *t)
                    if (auto v =
                            tile.is_string() ? EnumParse<EM_Tile>(tile.get<std::string>()) : std::nullopt)
                        names.tiles.push_back(*v);
            names.melee = g.value("melee", std::string());
            names.remote = g.value("remote", std::string());
            groundNames_.push_back(std::move(names));
        }
    }
    // Each pair joins a target list with its JSON key, so one loop body serves both sides. The
    // list is cleared before the key is looked up, which leaves it empty when the key is missing
    // or holds no array.
    for (auto [list, key] : {std::pair{&effectNamesLeft_, "effectLeft"}, std::pair{&effectNamesRight_, "effectRight"}}) {
        list->clear();
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) continue;
        for (const auto& e : *it) {
            // The contains test must come first: operator[] on a const json object is undefined
            // for an absent key. It is also false for an entry that is no object, so such an entry
            // is dropped before value(), which would throw on it.
            const auto skill = e.contains("effectID") && e["effectID"].is_string()
                                   ? EnumParse<EM_Skill>(e["effectID"].get<std::string>())
                                   : std::nullopt;
            if (!skill) continue;  // an entry for no skill could never be played
            // The values are positional and must follow the member order of EffectNames: skill,
            // animator, state, audio.
            list->push_back({*skill, e.value("effectAnimator", std::string()), e.value("stateName", std::string()),
                             e.value("audioName", std::string())});
        }
    }
}

// The suffix completes each object name: "角色头像" with "左" looks for "角色头像左". A widget added to both
// panels therefore needs one line here and an object with each suffix in the template.
void UI_Duel_View::BindSide(DuelSideWidgets& s, const std::string& x) {
    Bind(s.角色立绘, "角色立绘" + x);
    Bind(s.角色头像, "角色头像" + x);
    Bind(s.角色等级, "角色等级" + x);
    Bind(s.角色名字, "角色名字" + x);
    Bind(s.角色行动点, "角色行动点" + x);
    Bind(s.角色最大血量, "角色最大血量" + x);
    Bind(s.角色当前血量, "角色当前血量" + x);
    BindObject(s.角色技能列表, "角色技能列表" + x);
    Bind(s.武器图标, "武器图标" + x);
    Bind(s.武器名称, "武器名称" + x);
    Bind(s.武器耐久, "武器耐久" + x);
    Bind(s.攻击力, "攻击力" + x);
    Bind(s.防御力, "防御力" + x);
    Bind(s.命中率, "命中率" + x);
    Bind(s.必杀发动率, "必杀发动率" + x);
    Bind(s.血条前景, "血条前景" + x);
    Bind(s.血条中间, "血条中间" + x);
    Bind(s.血条前景图, "血条前景图" + x);
    Bind(s.血条中间图, "血条中间图" + x);
    Bind(s.血条刻度, "血条刻度" + x);
}

void UI_Duel_View::BindWidgets() {
    Bind(rawImageMask, "rawImageMask");
    Bind(battleAnime, "battleAnime");
    Bind(skillActiveEffectLeft, "skillActiveEffectLeft");
    Bind(skillActiveEffectRight, "skillActiveEffectRight");
    Bind(beHitEffectLeft, "beHitEffectLeft");
    Bind(beHitEffectRight, "beHitEffectRight");
    // The main animator's object carries the battle audio, since its clips' events go to it; the
    // figures stand below it as "Left" and "Right", each a "Body" with its "Idle" (the figure
    // animator) and "Battle" sprites, and the side's "Missile" and "Spark".
    engine::GameObject* main = nullptr;
    if (BindObject(main, "mainAnime")) {
        mainAnime = main->GetComponent<engine::Animator>();
        monoBattleAudio = main->GetComponent<Mono_BattleAudio>();
    }
    // The pairs hold pointers, so the loop fills the member structs themselves. Without the main
    // object or a side's root, that side is passed over and its pointers are left as they were.
    for (auto [side, name] : {std::pair{&leftFigure, "Left"}, std::pair{&rightFigure, "Right"}}) {
        engine::GameObject* root = main ? main->Find(name) : nullptr;
        if (!root) continue;
        side->idle = root->Find("Body/Idle");
        side->battle = root->Find("Body/Battle");
        side->missile = root->Find("Missile");
        side->spark = root->Find("Spark");
    }
    // These lookups read the figure pointers set by the loop above and have to stay after it. A
    // side without its "Idle" or "Battle" object gets null for the components taken from it.
    leftRoleAnime = leftFigure.idle ? leftFigure.idle->GetComponent<engine::Animator>() : nullptr;
    rightRoleAnime = rightFigure.idle ? rightFigure.idle->GetComponent<engine::Animator>() : nullptr;
    roleIdleRendererLeft =
        leftFigure.idle ? leftFigure.idle->GetComponent<engine::SpriteRenderer>() : nullptr;
    roleIdleRendererRight =
        rightFigure.idle ? rightFigure.idle->GetComponent<engine::SpriteRenderer>() : nullptr;
    roleBattleRendererLeft =
        leftFigure.battle ? leftFigure.battle->GetComponent<engine::SpriteRenderer>() : nullptr;
    roleBattleRendererRight =
        rightFigure.battle ? rightFigure.battle->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A caption's and an HP number's animator sit on their text's object.
    Bind(leftSkillText, "leftSkillText");
    Bind(rightSkillText, "rightSkillText");
    Bind(leftHpText, "leftHpText");
    Bind(rightHpText, "rightHpText");
    // Tolerates a text that was not bound or has no object, so a page without captions gets null
    // animators.
    auto animatorOf = [](engine::Text* t) {
        return t && t->gameObject() ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
    };
    // Reads the text pointers, so it has to come after the four Bind calls above.
    leftSkillAnime = animatorOf(leftSkillText);
    rightSkillAnime = animatorOf(rightSkillText);
    leftHpAnime = animatorOf(leftHpText);
    rightHpAnime = animatorOf(rightHpText);
    BindObject(pool, "pool");
    BindObject(leftBonusList, "leftBonusList");
    BindObject(rightBonusList, "rightBonusList");
    BindObject(攻击顺序列表, "攻击顺序列表");
    BindObject(skillTemplate, "skillTemplate");
    BindObject(bonusTemplate, "bonusTemplate");
    BindObject(攻击标识预制体, "攻击标识预制体");
    BindObject(被攻击标识预制体, "被攻击标识预制体");
    BindObject(攻击时物品特效预制体, "攻击时物品特效预制体");
    BindObject(攻击时人物技能预制体, "攻击时人物技能预制体");
    BindObject(mountainAnime, "mountainAnime");
    // Cleared up front because the lookups below may be skipped; a page without these objects then
    // ends with empty lists even after an earlier bind.
    leftGhostingSpriteList.clear();
    rightGhostingSpriteList.clear();
    // Afterimages are a look some figures have: a page without them has none to recolour.
    if (engine::GameObject* g = gameObject() ? gameObject()->FindDeep("leftGhostingSpriteList") : nullptr)
        g->GetComponentsInChildren<engine::SpriteRenderer>(leftGhostingSpriteList, true);
    if (engine::GameObject* g = gameObject() ? gameObject()->FindDeep("rightGhostingSpriteList") : nullptr)
        g->GetComponentsInChildren<engine::SpriteRenderer>(rightGhostingSpriteList, true);
    BindSide(left, "左");
    BindSide(right, "右");
    // An effect's object is named by its path: the first name anywhere below the page, the rest
    // below that.
    auto effects = [this](const std::vector<EffectNames>& names, std::vector<Mono_BattleEffect::BattleEffectData>& out) {
        out.clear();
        for (const EffectNames& n : names) {
            Mono_BattleEffect::BattleEffectData d;
            d.effectID = n.skill;
            d.stateName = n.state;
            d.audioName = n.audio;
            // For "Fx/Hit/Flash" the cut is 2: "Fx" is searched for at any depth, then "Hit/Flash"
            // is followed from there. Without a slash the cut is npos, so substr returns the whole
            // name and the second step is skipped.
            const size_t cut = n.animator.find('/');
            engine::GameObject* g =
                gameObject() ? gameObject()->FindDeep(n.animator.substr(0, cut)) : nullptr;
            if (g && cut != std::string::npos) g = g->Find(n.animator.substr(cut + 1));
            if (g) d.effectAnimator = g->GetComponent<engine::Animator>();
            // Added whether or not an animator was found, so the result has the same length and
            // order as the stored names.
            out.push_back(std::move(d));
        }
    };
    effects(effectNamesLeft_, effectLeft);
    effects(effectNamesRight_, effectRight);
    groundList.clear();
    for (const GroundNames& names : groundNames_) {
        // A fresh ground for each entry keeps a picture that is not found from inheriting the
        // previous ground's pointer. The ground is added to the list even then, with its tiles.
        DuelGround g;
        g.tiles = names.tiles;
        BindObject(g.melee, names.melee);
        BindObject(g.remote, names.remote);
        groundList.push_back(g);
    }
}

}  // namespace Marovane::Runtime
