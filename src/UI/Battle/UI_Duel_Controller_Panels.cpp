// The duel page's side panels: numbers, HP bars, attack order, skill icons and bonus icons.
#include "Data/Role/Bonus.h"
#include "Data/Role/Item.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Skill.h"
#include "Feature/Battle.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Logic/Skill.h"
#include "UI/Battle/DuelForecast.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "UI/UIExtender.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/anim/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Marovane::Runtime {

namespace {

// Lets the panels be filled line by line even when a layout lacks some of the texts.
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

// The setting feature comes first so that it takes part in the change; the engine's clock is set
// directly only when that feature is absent. With neither, nothing happens.
void SetTimeScale(float scale) {
    if (Global::SETTING)
        Global::SETTING->TimeScale(scale);
    else if (engine::Runtime::HasCurrent())
        engine::Runtime::Current().time().setTimeScale(scale);
}

// Needs Global::DUEL to be set. It returns the duel's own pointer by reference, which may be
// empty, so callers test the unit before using it.
const std::shared_ptr<Role>& SideUnit(bool isLeft) {
    return isLeft ? Global::DUEL->leftRole : Global::DUEL->rightRole;
}

}  // namespace

float UI_Duel_Controller::HpBarSeconds() {
    const Feature_Duel& duel = *Global::DUEL;
    // The index is checked before CurrentBattle is called: at -1, or at the size of the list, no
    // battle is current and the slower 0.6 s applies.
    const bool several = duel.currentBattleIndex >= 0 &&
                         duel.currentBattleIndex < static_cast<int>(duel.battleList.size()) &&
                         duel.CurrentBattle()->attackQualityList.size() > 1;
    return several ? 0.2f : 0.6f;
}

void UI_Duel_Controller::SetCalibration(bool isLeft, int maxHp) {
    UI_Duel_View* v = duelView();
    if (UI_CalibrationGraphic* ticks = v ? v->Side(isLeft).血条刻度 : nullptr) ticks->SetForMaxHp(maxHp);
}

void UI_Duel_Controller::UI_Role(bool isLeft) {
    UI_Duel_View* v = duelView();
    const std::shared_ptr<Role>& u = SideUnit(isLeft);
    const std::shared_ptr<Role>& o = SideUnit(!isLeft);
    // The opponent is needed as well, because the forecast is reckoned for one unit against the
    // other. If either is missing, the panel keeps what it showed.
    if (!v || !u || !o) return;
    const DuelSideWidgets& w = v->Side(isLeft);
    const DuelForecast f = DuelForecast::Of(*u, *o);
    // The portrait's frame follows the picture's own size times the view's scale. At scale 0.5 a
    // picture of 400 by 600 becomes 200 by 300 and is moved by its width, to x -200 on the left
    // and 200 on the right. Without a sprite, size and offset are 0.
    if (w.角色立绘) {
        UIExtender::SetSprite(w.角色立绘, u->Portrait);
        const float width = w.角色立绘->sprite ? w.角色立绘->sprite->rect.width : 0;
        const float height = w.角色立绘->sprite ? w.角色立绘->sprite->rect.height : 0;
        const float scale = v->角色立绘比例;
        // The side was taken as const above, so a second, writable reference is needed to store
        // the position in the view.
        DuelSideWidgets& place = isLeft ? v->left : v->right;
        place.角色立绘位置 = {isLeft ? -scale * width : scale * width, 0};
        if (auto* rt = engine::RectTransform::Of(w.角色立绘->gameObject())) {
            rt->SetSizeDelta({scale * width, scale * height});
            rt->SetAnchoredPosition(place.角色立绘位置);
        }
    }
    UIExtender::SetSprite(w.角色头像, u->Icon);
    SetText(w.角色等级, std::to_string(u->Level));
    SetText(w.角色名字, u->Name);
    SetText(w.角色行动点, std::to_string(u->九维行动点));
    SetText(w.角色最大血量, std::to_string(u->九维生命值上限));
    SetText(w.角色当前血量, std::to_string(u->Hp));
    // An unarmed unit shows the icon and name of item 无 with no durability, so nothing of an
    // earlier weapon remains. A durability of 30 reads "[30]".
    if (const Item* weapon = u->DuelWeapon.get()) {
        UIExtender::SetSprite(w.武器图标, weapon->database->icon);
        SetText(w.武器名称, weapon->database->名称);
        SetText(w.武器耐久, "[" + std::to_string(weapon->Durability) + "]");
    } else {
        const auto* none = SO_Item::DB().Find(EM_Item::无);
        UIExtender::SetSprite(w.武器图标, none ? (*none)->icon : std::string());
        SetText(w.武器名称, none ? (*none)->名称 : std::string());
        SetText(w.武器耐久, "");
    }
    // Only the maximum is set here; the bars' values belong to InitHpBarValue and HpAnime.
    for (engine::Slider* s : {w.血条前景, w.血条中间})
        if (s) s->setMaxValue(static_cast<float>(u->九维生命值上限));
    SetCalibration(isLeft, u->九维生命值上限);
    SetText(w.攻击力, std::to_string(f.attack));
    SetText(w.防御力, std::to_string(f.defence));
    if (w.命中率) Feature_Data::SetBattleAttributePoint(*w.命中率, f.hit);
    if (w.必杀发动率) Feature_Data::SetBattleAttributePoint(*w.必杀发动率, f.critical);
    // The colours are given the bonus part of each attribute, not the total that the text shows.
    if (w.角色行动点) Feature_Data::RoleAttributeColor(*w.角色行动点, u->九维行动点加成);
    if (w.攻击力) Feature_Data::RoleAttributeColor(*w.攻击力, DuelForecast::AttackBonus(*u));
    if (w.防御力) Feature_Data::RoleAttributeColor(*w.防御力, DuelForecast::DefenceBonus(*u));
    if (w.命中率) Feature_Data::RoleAttributeColor(*w.命中率, u->命中率加成);
    if (w.必杀发动率) Feature_Data::RoleAttributeColor(*w.必杀发动率, u->必杀率加成);
}

// Answers UpdateBattleInfo. The HP number changes at once, but the bars do not move until HpAnime
// is called for the side.
void UI_Duel_Controller::RefreshUI() {
    UI_LeftRole();
    UI_RightRole();
}

// Puts both bars of each side straight on the current HP without a tween, so a new duel does not
// open with bars sliding from the last one. The maximum has to be set before, which UI_Role does.
void UI_Duel_Controller::InitHpBarValue() {
    UI_Duel_View* v = duelView();
    if (!v) return;
    for (bool isLeft : {true, false}) {
        const std::shared_ptr<Role>& u = SideUnit(isLeft);
        if (!u) continue;
        for (engine::Slider* s : {v->Side(isLeft).血条前景, v->Side(isLeft).血条中间})
            if (s) s->setValue(static_cast<float>(u->Hp));
    }
}

// Two bars lie behind one HP value: one jumps to the new HP and the other follows, so the gap
// between them shows the change. From 40 to 25 the front bar drops to 25 at once and the middle
// bar slides down after it; from 25 to 40 the middle bar jumps ahead and the front bar climbs to
// it.
void UI_Duel_Controller::HpAnime(bool isLeft) {
    UI_Duel_View* v = duelView();
    const std::shared_ptr<Role>& u = SideUnit(isLeft);
    if (!v || !u) return;
    const DuelSideWidgets& w = v->Side(isLeft);
    SetText(w.角色最大血量, std::to_string(u->九维生命值上限));
    SetText(w.角色当前血量, std::to_string(u->Hp));
    SetCalibration(isLeft, u->九维生命值上限);
    // The range is renewed before any value is set, as the maximum may have changed since the
    // panel was last filled.
    for (engine::Slider* s : {w.血条前景, w.血条中间}) {
        if (!s) continue;
        s->setMinValue(0);
        s->setMaxValue(static_cast<float>(u->九维生命值上限));
    }
    // The follow effect needs both bars. The numbers and the tick marks above are already up to
    // date when one is missing.
    if (!w.血条前景 || !w.血条中间) return;
    const float d = HpBarSeconds();
    const float hp = static_cast<float>(u->Hp);
    // Read before either bar moves, because the front bar still holds the old HP here. Equal
    // values count as a gain, which leaves nothing to slide.
    const bool down = w.血条前景->value() > hp;
    if (w.血条中间图)
        w.血条中间图->color = down ? engine::Color{1, 0.25f, 0, 1} : engine::Color{0, 0.75f, 1, 1};
    engine::Slider* jumps = down ? w.血条前景 : w.血条中间;
    // The tween runs on after this method returns, so it holds the slider by a Ref, and both
    // callbacks test it each time.
    engine::Ref<engine::Slider> follows(down ? w.血条中间 : w.血条前景);
    jumps->setValue(hp);
    // Without a running engine there are no tweens, so the following bar is set to its end value
    // directly.
    if (!engine::Runtime::HasCurrent()) {
        follows->setValue(hp);
        return;
    }
    engine::Runtime::Current()
        .tweens()
        .To([follows] { return follows ? follows->value() : 0.0f; },
            [follows](float x) {
                if (follows) follows->setValue(x);
            },
            hp, d)
        .SetEase(engine::Ease::Linear);
}

// Rebuilds the whole attack order, on opening and again on RefreshBattleList. The left unit is
// passed so that each entry can be given to its side.
void UI_Duel_Controller::InitBattle() {
    const Feature_Duel& duel = *Global::DUEL;
    order.Build(duel.battleList, duel.leftRole);
}

// The number of entries to gray is kept in the duel, so the message carries no count; it must be
// updated before the message is sent.
void UI_Duel_Controller::BattleColorChangeGray() {
    order.Gray(Global::DUEL->grayBattleCount);
}

void UI_Duel_Controller::RecoverBattleColor() {
    order.Recover();
}

void UI_Duel_Controller::InitSkillAtDuelUI() {
    for (bool isLeft : {true, false}) {
        auto& list = isLeft ? skillViewListLeft : skillViewListRight;
        auto& pool = isLeft ? skillViewPoolLeft : skillViewPoolRight;
        // Icons enter the list only from this pool, so a filled list means the pool exists; the
        // pool itself is tested further down.
        for (UI_Duel_Skill_View* icon : list) pool->BackToPool(icon);
        list.clear();
        const std::shared_ptr<Role>& u = SideUnit(isLeft);
        if (!u || !pool) continue;
        for (EM_Skill id : u->UsableSkills) {
            const auto* found = SO_Skill::DB().Find(id);
            // The database is asked first, so a skill without an entry takes no icon out of the
            // pool that would then belong to no list.
            UI_Duel_Skill_View* icon = found ? pool->GetFromPool() : nullptr;
            if (!icon) continue;
            const SO_Skill& data = **found;
            list.push_back(icon);
            // ShowSkillTriggerEffect and HideSkillTriggerEffect find the icon by this ID. Pooled
            // icons are reused, so it has to be set each time.
            icon->skillID = id;
            if (icon->技能按钮) icon->技能按钮->interactable = false;
            UIExtender::SetSprite(icon->技能图标, data.iconSmall);
            if (icon->觉醒图标) icon->觉醒图标->setEnabled(u->IsAwakened);
            UIExtender::SetSprite(icon->边框图标, data.border);
            icon->边框颜色 = data.skillColor;
        }
    }
}

void UI_Duel_Controller::TriggerSkillEffect() {
    for (bool isLeft : {true, false}) {
        const std::shared_ptr<Role>& u = SideUnit(isLeft);
        if (!u) continue;
        for (EM_Skill id : u->UsableSkills)
            if (const auto* data = SO_Skill::DB().Find(id)) TriggerSkillEffect(**data, id, isLeft);
    }
}

// Only skills with one of the two pre-duel trigger times act here; other times, and skills without
// logic, pass without effect. The hook gets the side, not the unit.
void UI_Duel_Controller::TriggerSkillEffect(const SO_Skill& data, EM_Skill skill, bool isLeft) {
    const auto* logic = Feature_Skill::DB.Find(skill);
    if (!logic) return;
    if (data.effectTriggerTime == EM_EffectTriggerTime::决斗前_持续生效)
        (*logic)->技能特效_决斗前_持续生效(isLeft);
    else if (data.effectTriggerTime == EM_EffectTriggerTime::决斗前_条件生效)
        (*logic)->技能特效_决斗前_条件生效(isLeft);
}

// Does nothing when no icon of that side has the skill, so InitSkillAtDuelUI must have filled the
// lists before the message arrives.
void UI_Duel_Controller::ShowSkillTriggerEffect(bool isLeft, EM_Skill skill, bool isDisplayOnce) {
    for (UI_Duel_Skill_View* icon : isLeft ? skillViewListLeft : skillViewListRight)
        if (icon->skillID == skill) {
            icon->ShowSkillTriggerEffect(isDisplayOnce);
            return;
        }
}

void UI_Duel_Controller::HideSkillTriggerEffect(bool isLeft, EM_Skill skill) {
    for (UI_Duel_Skill_View* icon : isLeft ? skillViewListLeft : skillViewListRight)
        if (icon->skillID == skill) {
            icon->HideSkillTriggerLoopEffect();
            return;
        }
}

// Stops the loops on both sides without asking which of them run. OnClose calls it, because the
// icons stay in their lists until InitSkillAtDuelUI runs again.
void UI_Duel_Controller::HideLoopEffect() {
    for (auto* list : {&skillViewListLeft, &skillViewListRight})
        for (UI_Duel_Skill_View* icon : *list) icon->HideSkillTriggerLoopEffect();
}

void UI_Duel_Controller::RefreshBonusList() {
    const Feature_Duel& duel = *Global::DUEL;
    if (!duel.leftRole || !duel.rightRole) return;
    // Both sides give their icons back before either is filled again. If a unit is missing, the
    // return above leaves the old icons standing.
    for (bool isLeft : {true, false}) {
        auto& list = isLeft ? bonusViewListLeft : bonusViewListRight;
        auto& pool = isLeft ? bonusViewPoolLeft : bonusViewPoolRight;
        for (UI_Bonus_Icon_View* icon : list) pool->BackToPool(icon);
        list.clear();
    }
    for (bool isLeft : {true, false}) {
        auto& list = isLeft ? bonusViewListLeft : bonusViewListRight;
        auto& pool = isLeft ? bonusViewPoolLeft : bonusViewPoolRight;
        if (!pool) continue;
        // One icon stands for one bonus however often it is stacked; the total count becomes its
        // number. A bonus without a database entry is left out.
        for (const auto& bonus : SideUnit(isLeft)->GetBonus()) {
            const auto* data = SO_Bonus::DB().Find(bonus->ID());
            UI_Bonus_Icon_View* icon = data ? pool->GetFromPool() : nullptr;
            if (!icon) continue;
            list.push_back(icon);
            SetBonusInfo(*icon, **data, bonus->GetTotalCount());
        }
    }
}

void UI_Duel_Controller::SetBonusInfo(UI_Bonus_Icon_View& icon, const SO_Bonus& data, int count) {
    UIExtender::SetSprite(icon.bonusIcon, data.icon);
    UIExtender::SetSprite(icon.bonusBorder, data.border);
    if (icon.bonusNumber) {
        icon.bonusNumber->color = {data.numberColor.r, data.numberColor.g, data.numberColor.b,
                                   data.numberColor.a};
        icon.bonusNumber->setText(std::to_string(count));
    }
    if (icon.bonusAwaken) icon.bonusAwaken->setEnabled(data.isAwakened);
    if (!icon.button) return;
    // Pooled icons are filled again and again; without this, a click would also run the listeners
    // of the bonuses shown before.
    icon.button->onClick.RemoveAllListeners();
    // The text is put together now, so the tip shows the count of the last refresh. Three stacks
    // give the name in brackets, "3 层", an empty line and the description.
    const std::string text =
        "【" + data.modifierName + "】\t" + std::to_string(count) + " 层\n\n" + data.description;
    const EM_Bonus id = data.ID;
    // The ID and text are captured by value because the listener runs long after this call. It
    // also holds the page itself, so it must not be called once the page is gone.
    icon.button->onClick.AddListener([this, id, text] {
        // A scale of 0 halts scaled time while the player reads the tip; its OK callback sets the
        // scale to 1.
        SetTimeScale(0);
        if (auto* tip = OpenWindow<UI_Tip_Controller>(UI_Tip_Controller::BonusTip{id, text}))
            tip->OK = [] { SetTimeScale(1); };
        if (UI_Duel_View* v = duelView()) UIExtender::PlaySound(v->soundClick);
    });
}

}  // namespace Marovane::Runtime
