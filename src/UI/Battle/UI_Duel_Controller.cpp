/*
 * Runs the duel page from opening to closing. OnInit does the work that is needed once: the effect
 * player, the message listeners, the mountains' start positions and the pools. OnOpen then refills
 * the page from Global::DUEL in a fixed order and ends by starting the presentation, which OnClose
 * stops again. While the page runs, OnUpdate scrolls the mountains and OnLateUpdate recolours the
 * figures through the swaps that SetColorChart built. The sides have to be settled before anything
 * reads leftRole or rightRole.
 */
#include "UI/Battle/UI_Duel_Controller.h"

#include <stdexcept>

#include "Data/Role/Item.h"
#include "Data/Role/Robot.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_BattleAnime.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Show.h"
#include "Feature/Global.h"
#include "Feature/Show/ShowStates_Opening.h"
#include "UI/Battle/DuelSides.h"
#include "UI/Battle/Mono_BattleAudio.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

OSTREL_UI_PANEL(UI_Duel_Controller);

namespace {

// The order of the job's list decides: an entry for the weapon's type that stands before one for
// the exact item wins. A null weapon drops the weapon test, so side and range alone choose. The
// result points into the job's own list.
const SO_BattleAnime* FirstOf(const SO_Job& job, bool isLeft, bool melee, const Item* weapon) {
    for (const SO_BattleAnime& a : job.battleAnimeList) {
        if (a.isLeft != isLeft || a.isMelee != melee) continue;
        if (!weapon || a.itemID == weapon->database->id || a.itemTypeID == weapon->database->类型ID)
            return &a;
    }
    return nullptr;
}

// Null without game data or when the level ID is not in the database; callers test for it and then
// leave the music alone.
const SO_Level* CurrentLevel() {
    if (!Global::DATA) return nullptr;
    const auto* found = SO_Level::DB().Find(Global::DATA->CurrentLevelID);
    return found ? found->get() : nullptr;
}

// An empty pointer or a unit that is not a Robot fails the cast and counts as no boss, so callers
// need no null test.
bool IsBoss(const std::shared_ptr<Role>& unit) {
    const auto* robot = dynamic_cast<const Robot*>(unit.get());
    return robot && robot->IsBoss();
}

// The mask goes on or off a quarter of a second later, so the page's fade runs under it.
engine::Task<void> MaskLater(engine::Ref<engine::Graphic> mask, bool enabled) {
    // The mask is held by a Ref and tested after the wait, because the graphic may be gone by the
    // time the delay ends.
    co_await engine::Delay(0.25);
    if (mask) mask->setEnabled(enabled);
}

}  // namespace

UI_Duel_Controller::UI_Duel_Controller(Ostrel::UI::UIBaseManager* manager, Ostrel::UI::UIBaseView* view,
                                       Ostrel::Utility::ClassId id)
    : UIPanelController(manager, view, std::move(id)) {}

UI_Duel_Controller::~UI_Duel_Controller() {
    // The bus may outlive the page (a world torn down in another order): it must not call a page
    // that is gone.
    RegisterMessages(false);
}

UI_Duel_View* UI_Duel_Controller::duelView() const {
    return dynamic_cast<UI_Duel_View*>(view);
}

// Adding and removing walk the same table, so a message added to it is covered both ways. Without
// a bus nothing happens, so the bus has to exist before OnInit for the page to hear anything.
void UI_Duel_Controller::RegisterMessages(bool add) {
    auto& bus = Feature_Message::MESSAGE;
    if (!bus) return;
    using M = EM_MessageID;
    // The handlers differ in signature (HpAnime takes a side, RefreshUI takes nothing), so the
    // table hands each one to a generic callable instead of being a plain array.
    auto each = [&](auto&& fn) {
        fn(M::UpdateBattleInfo, &UI_Duel_Controller::RefreshUI);
        fn(M::UpdateBattleHpBar, &UI_Duel_Controller::HpAnime);
        fn(M::ShowSkillTriggerEffect, &UI_Duel_Controller::ShowSkillTriggerEffect);
        fn(M::HideSkillTriggerEffect, &UI_Duel_Controller::HideSkillTriggerEffect);
        fn(M::BattleChangeGray, &UI_Duel_Controller::BattleColorChangeGray);
        fn(M::RefreshBattleList, &UI_Duel_Controller::InitBattle);
        fn(M::RefreshBonusList, &UI_Duel_Controller::RefreshBonusList);
        fn(M::InitSkillAtDuelUI, &UI_Duel_Controller::InitSkillAtDuelUI);
    };
    if (add)
        each([&](M id, auto method) { bus->Register(id, this, method); });
    else
        each([&](M id, auto method) { bus->UnRegister(id, this, method); });
}

// The figures are sprites, which a hidden page's fade does not hide: they stand only while the
// page is open.
void UI_Duel_Controller::ShowFigures(bool shown) {
    UI_Duel_View* v = duelView();
    if (v && v->mainAnime && v->mainAnime->gameObject()) v->mainAnime->gameObject()->SetActive(shown);
}

void UI_Duel_Controller::OnInit() {
    // The pointer is static, so each initialisation replaces the player that the presentation
    // reaches. The effects are taken from the view here, once, and not again on opening.
    DuelEffect = std::make_shared<Mono_BattleEffect>();
    if (UI_Duel_View* v = duelView()) {
        DuelEffect->effectLeft = v->effectLeft;
        DuelEffect->effectRight = v->effectRight;
    }
    ShowFigures(false);
    RegisterMessages(true);
    InitMountain();
    InitPool();
}

void UI_Duel_Controller::OnOpen() {
    colorChartLeft.clear();
    colorChartRight.clear();
    ShowFigures(true);
    HideMask();
    InitGround();
    // This comes before the steps below because InitBattle, the panels, the figures and the
    // colours all read the sides it assigns.
    InitRole();
    InitBattle();
    // The skills' hooks run before the bonuses and numbers are drawn, so whatever they change in
    // the units is already in what the page shows.
    TriggerSkillEffect();
    RefreshBonusList();
    UI_LeftRole();
    UI_RightRole();
    // The panels above have just set each slider's maximum, so the HP is placed on this duel's
    // scale and not on the last one's.
    InitHpBarValue();
    SerRoleRenderer();
    SetRoleAnimator();
    SetColorChart();
    // This stays last: the presentation's first state starts on a page whose figures, colours and
    // numbers are ready.
    StartFSM();
}

void UI_Duel_Controller::OnClose() {
    ShowMask();
    HideLoopEffect();
    RecoverBattleColor();
    // The presentation stops before the figures are hidden, so none of its states goes on driving
    // figures that are no longer shown.
    if (Global::SHOW) Global::SHOW->FSM.Stop();
    ShowFigures(false);
    const SO_Level* level = CurrentLevel();
    const EM_Faction faction = Global::DATA ? Global::DATA->CurrentTurnFaction : EM_Faction::无;
    // The list stays null when the level is unknown or no faction has the turn, and then PlayMusic
    // is not called and the current music runs on.
    const std::vector<std::string>* list = nullptr;
    switch (faction) {
        case EM_Faction::玩家:
            list = level ? &level->地图背景乐_玩家 : nullptr;
            break;
        case EM_Faction::友方:
            list = level ? &level->地图背景乐_友方 : nullptr;
            break;
        case EM_Faction::敌人:
            list = level ? &level->地图背景乐_敌人 : nullptr;
            break;
        case EM_Faction::中立:
            list = level ? &level->地图背景乐_中立 : nullptr;
            break;
        case EM_Faction::无:
            // Between turns (a scripted duel, a test) no faction's music is due: the music goes on.
            break;
        // Reached only by a value outside the five factions. By then the presentation is stopped
        // and the figures are hidden.
        default:
            throw std::out_of_range("CurrentTurnFaction");
    }
    if (list && Global::AUDIO) Global::AUDIO->PlayMusic(*list);
}

void UI_Duel_Controller::OnUpdate() {
    if (mountainAnimeFlag) MountainAnime();
}

void UI_Duel_Controller::OnLateUpdate() {
    const Feature_Duel* duel = Global::DUEL;
    if (!duel) return;
    // The pairs hold copies of the shared pointers, so a unit stays alive for the whole pass.
    // Swaps of an empty side are skipped.
    for (auto [unit, swaps] :
         {std::pair{duel->leftRole, &colorChartLeft}, std::pair{duel->rightRole, &colorChartRight}}) {
        if (!unit) continue;
        for (auto& s : *swaps) {
            if (s->drawing) s->renderer->Feed(*s->drawing);
            s->chart.LateUpdate(*unit);
            if (s->drawing) s->renderer->ApplyTo(*s->drawing);
        }
    }
}

void UI_Duel_Controller::InitRole() {
    DuelSides::Assign();
}

std::shared_ptr<SO_BattleAnime> UI_Duel_Controller::GetBattleAnime(bool isLeft) {
    const Feature_Duel& duel = *Global::DUEL;
    const std::shared_ptr<Role>& unit = isLeft ? duel.leftRole : duel.rightRole;
    if (!unit) return nullptr;
    // Distances 0 and 1 count as melee, 2 and more as ranged.
    const bool melee = duel.distance < 2;
    const Item* weapon = unit->DuelWeapon.get();
    // A unit without a weapon or a job skips this search and falls through to the set of job 无;
    // only the case with a weapon is logged.
    const SO_BattleAnime* found = weapon && unit->Job ? FirstOf(*unit->Job, isLeft, melee, weapon) : nullptr;
    if (!found) {
        // A set of its own is missing: a data error, logged; the duel goes on in job 无's set.
        if (weapon)
            DebugUtil::LogError("错误, " + (unit->Job ? unit->Job->jobName : std::string()) +
                                    " 职业没有配置 " + (isLeft ? "左侧" : "右侧") + " " +
                                    (melee ? "近战" : "远程") + " " + EnumName(weapon->database->类型ID) +
                                    "类型 武器:" + weapon->database->名称 + " 的动画!",
                                DebugUtil::红);
        // The null weapon makes FirstOf ignore items here, so the first entry for the side and
        // range is taken.
        if (const auto* none = SO_Job::DB().Find(EM_Job::无)) found = FirstOf(**none, isLeft, melee, nullptr);
    }
    // The duel gets a copy of its own, so changing it leaves the database entry as it was. The
    // result is empty when job 无 has no fitting entry either; users of leftBattleAnime and
    // rightBattleAnime test for that.
    return found ? std::make_shared<SO_BattleAnime>(*found) : nullptr;
}

const std::vector<std::string>* UI_Duel_Controller::BattleMusicList(const SO_Level& level,
                                                                    std::string& name) {
    const Feature_Duel& duel = *Global::DUEL;
    // A boss on either side comes before the factions: a player unit that challenges a boss gets
    // the boss list. Otherwise only the challenger counts, so an enemy attacking a player unit
    // gives "Enemy".
    if (IsBoss(duel.challenger) || IsBoss(duel.acceptor)) {
        name = "Boss";
        return &level.战斗背景乐_头目;
    }
    // A missing challenger is treated as having no faction and ends in the default case.
    switch (duel.challenger ? duel.challenger->Faction : EM_Faction::无) {
        case EM_Faction::玩家:
        case EM_Faction::友方:
            name = "Player";
            return &level.战斗背景乐_玩家;
        case EM_Faction::敌人:
        case EM_Faction::中立:
            name = "Enemy";
            return &level.战斗背景乐_敌人;
        default:
            name.clear();
            return nullptr;
    }
}

// Only hands the sound and the chosen track to the audio component; nothing is played here. Each
// early return leaves duelMusic as it was.
void UI_Duel_Controller::InitBattleMusic() {
    UI_Duel_View* v = duelView();
    Mono_BattleAudio* audio = v ? v->monoBattleAudio : nullptr;
    if (!audio) return;
    if (SO_Config::CONFIG) audio->duelSound = SO_Config::CONFIG->soundDuel;
    const SO_Level* level = CurrentLevel();
    if (!level) return;
    std::string name;
    const std::vector<std::string>* list = BattleMusicList(*level, name);
    if (!list) return;
    // An empty list is a configuration error and is logged with the list's name; it also must not
    // reach the draw below, which would index into nothing.
    if (list->empty()) {
        DebugUtil::LogError("错误! 关卡 " + std::to_string(level->id) + " 没有配置 " + name + " 战斗音乐!",
                            DebugUtil::红);
        return;
    }
    // The draw relies on Range leaving out its upper end: three tracks give index 0, 1 or 2. A
    // single track is taken without a draw, so the shared random sequence does not advance.
    const size_t index = list->size() == 1 ? 0
                                           : static_cast<size_t>(engine::Runtime::Current().random().Range(
                                                 0, static_cast<int>(list->size())));
    audio->duelMusic = (*list)[index];
}

// The acceptor's tile decides the scenery. Each ground is switched on or off explicitly, so
// nothing of the last duel's ground stays; without a map or an acceptor they are all hidden. A
// ground lists several tiles, and one match is enough.
void UI_Duel_Controller::InitGround() {
    UI_Duel_View* v = duelView();
    const Feature_Duel* duel = Global::DUEL;
    if (!v || !duel) return;
    std::shared_ptr<SO_Tile_Info> terrain;
    if (duel->acceptor && Global::MAP) terrain = Global::MAP->GetTerrainInfo(duel->acceptor->CellPosCurrent);
    const bool melee = duel->distance == 1;
    for (const DuelGround& g : v->groundList) {
        bool here = false;
        if (terrain)
            for (EM_Tile t : g.tiles) here = here || t == terrain->id;
        if (g.melee) g.melee->SetActive(here && melee);
        if (g.remote) g.remote->SetActive(here && !melee);
    }
}

// Records where the first two children stand before any scrolling, as these positions are the ones
// the loop returns to. With fewer than two children the flag stays false and OnUpdate never
// scrolls.
void UI_Duel_Controller::InitMountain() {
    UI_Duel_View* v = duelView();
    if (!v || !v->mountainAnime) return;
    const auto& children = v->mountainAnime->children();
    if (children.size() < 2) return;
    if (!mountain1) mountain1 = children[0].get();
    if (!mountain2) mountain2 = children[1].get();
    position1 = mountain1->position();
    position2 = mountain2->position();
    mountainAnimeFlag = true;
}

// The parent moves left and carries both children. Once the second child reaches the first one's
// start, both are put back while the parent keeps its place. With starts at x 0 and 20 and a speed
// of 2, that happens after 10 seconds: the second child stands at 0, then the pair jumps to 0 and
// 20. The jump goes unnoticed only if the two pictures look alike.
void UI_Duel_Controller::MountainAnime() {
    UI_Duel_View* v = duelView();
    if (!v || !v->mountainAnime || !mountain1 || !mountain2 || !engine::Runtime::HasCurrent()) return;
    engine::Vector3 p = v->mountainAnime->position();
    p.x -= engine::Runtime::Current().time().deltaTime() * v->mountainMoveSpeed;
    v->mountainAnime->setPosition(p);
    if (mountain2->position().x <= position1.x) {
        mountain1->setPosition(position1);
        mountain2->setPosition(position2);
    }
}

void UI_Duel_Controller::InitPool() {
    UI_Duel_View* v = duelView();
    if (!v) return;
    // A missing prefab leaves the pool null, which the code that fills the lists has to test.
    // Without a list object of its own, a pool puts its active entries under the common pool
    // object.
    auto make = [v](auto& pool, engine::GameObject* prefab, engine::GameObject* active) {
        using P = typename std::remove_reference_t<decltype(pool)>::element_type;
        if (prefab) pool = std::make_unique<P>(prefab, active ? active : v->pool, v->pool);
    };
    // Each side has its own pool because a pool is tied to one parent for its active entries, and
    // the two sides list theirs under different parents.
    make(skillViewPoolLeft, v->skillTemplate, v->left.角色技能列表);
    make(skillViewPoolRight, v->skillTemplate, v->right.角色技能列表);
    make(bonusViewPoolLeft, v->bonusTemplate, v->leftBonusList);
    make(bonusViewPoolRight, v->bonusTemplate, v->rightBonusList);
    order.Init(v->攻击标识预制体, v->被攻击标识预制体, v->攻击时物品特效预制体, v->攻击时人物技能预制体,
               v->攻击顺序列表, v->pool);
}

// The figures are switched by their objects (the clips do the same): the idle figure shown, its
// animator on, the battle figure, missile and spark hidden. A figure left dead by the last duel's
// clip stands again.
void UI_Duel_Controller::SerRoleRenderer() {
    UI_Duel_View* v = duelView();
    if (!v) return;
    for (const UI_Duel_View::Figure* f : {&v->leftFigure, &v->rightFigure}) {
        if (f->idle) f->idle->SetActive(true);
        for (engine::GameObject* g : {f->battle, f->missile, f->spark})
            if (g) g->SetActive(false);
    }
    for (engine::Animator* a : {v->leftRoleAnime, v->rightRoleAnime})
        if (a) a->setEnabled(true);
    // The battle renderers are enabled too, although their objects have just been hidden, so that
    // they draw as soon as a clip activates the object.
    for (engine::SpriteRenderer* r : {v->roleIdleRendererLeft, v->roleIdleRendererRight,
                                      v->roleBattleRendererLeft, v->roleBattleRendererRight})
        if (r) r->setEnabled(true);
}

// Prepares each side on its own, so a side without a unit or a job does not hold up the other. An
// asset that is not there is skipped and the figure keeps what it had. Flipping depends on the
// side: art that faces right is left as it is on the left and mirrored on the right.
void UI_Duel_Controller::SetRoleAnimator() {
    UI_Duel_View* v = duelView();
    const Feature_Duel* duel = Global::DUEL;
    if (!v || !duel) return;
    for (bool isLeft : {true, false}) {
        const std::shared_ptr<Role>& unit = isLeft ? duel->leftRole : duel->rightRole;
        if (!unit || !unit->Job) continue;
        engine::Animator* anim = isLeft ? v->leftRoleAnime : v->rightRoleAnime;
        engine::SpriteRenderer* idle = isLeft ? v->roleIdleRendererLeft : v->roleIdleRendererRight;
        const std::string& address = unit->Job->battleReadyAOC;
        // The job's idle picture stands until its ready animation draws the figure.
        if (idle && engine::Runtime::HasCurrent() &&
            engine::Runtime::Current().assets().Has(unit->Job->idleSprite))
            idle->sprite = engine::Runtime::Current().graphics().LoadSprite(unit->Job->idleSprite);
        if (anim && engine::Runtime::HasCurrent() && engine::Runtime::Current().assets().Has(address))
            anim->SetController(engine::Runtime::Current().animations().LoadController(address));
        // Both idle figures face the middle.
        if (idle) idle->flipX = isLeft ? !unit->Job->readyAnimeFacingRight : unit->Job->readyAnimeFacingRight;
    }
}

void UI_Duel_Controller::SetColorChart() {
    UI_Duel_View* v = duelView();
    const Feature_Duel* duel = Global::DUEL;
    if (!v || !duel) return;
    for (bool isLeft : {true, false}) {
        const std::shared_ptr<Role>& unit = isLeft ? duel->leftRole : duel->rightRole;
        auto& swaps = isLeft ? colorChartLeft : colorChartRight;
        // Cleared before the unit is tested, so a side without a unit or job ends up with no swaps
        // instead of the last duel's.
        swaps.clear();
        if (!unit || !unit->Job) continue;
        std::vector<engine::SpriteRenderer*> sprites = {
            isLeft ? v->roleBattleRendererLeft : v->roleBattleRendererRight,
            isLeft ? v->roleIdleRendererLeft : v->roleIdleRendererRight};
        for (auto* ghost : isLeft ? v->leftGhostingSpriteList : v->rightGhostingSpriteList)
            sprites.push_back(ghost);
        for (engine::SpriteRenderer* sprite : sprites) {
            auto s = std::make_unique<Swap>();
            s->drawing = sprite;
            s->chart.Init(unit->Job->id, unit->Faction, s->renderer);
            swaps.push_back(std::move(s));
        }
    }
}

void UI_Duel_Controller::HideMask() {
    UI_Duel_View* v = duelView();
    // Forget lets the wait run on by itself, so opening does not stop for the quarter second.
    if (v && v->rawImageMask) MaskLater(engine::Ref<engine::Graphic>(v->rawImageMask), false).Forget();
}

void UI_Duel_Controller::ShowMask() {
    UI_Duel_View* v = duelView();
    if (v && v->rawImageMask) MaskLater(engine::Ref<engine::Graphic>(v->rawImageMask), true).Forget();
}

void UI_Duel_Controller::StartFSM() {
    Feature_Show* show = Global::SHOW;
    Feature_Duel& duel = *Global::DUEL;
    // Both units are needed, because each gets an entry in the show data below. With one missing,
    // neither the music nor the animations are chosen and the presentation does not start.
    if (!show || !duel.leftRole || !duel.rightRole) return;
    UI_Duel_View* v = duelView();
    // The entries are keyed by unit ID, so without clearing, units of earlier duels would stay
    // beside the two of this one.
    show->showDataDic.clear();
    show->showDataDic[duel.leftRole->ID] = BattleShowData(duel.leftRole, v, true);
    show->showDataDic[duel.rightRole->ID] = BattleShowData(duel.rightRole, v, false);
    show->battleRoot = v ? v->battleAnime : nullptr;
    show->mainAnimator = v ? v->mainAnime : nullptr;
    InitBattleMusic();
    // The choice comes first, since ApplyBattleAnime and ApplyBattleAnimeSound read it from the
    // duel. All of it precedes Start, so the first state finds clips and sounds in place.
    duel.leftBattleAnime = GetBattleAnime(true);
    duel.rightBattleAnime = GetBattleAnime(false);
    ApplyBattleAnime();
    ApplyBattleAnimeSound();
    show->Start<Show::State_DuelStartAnime>();
}

// Both sides share one override controller and are kept apart by the slot name's suffix: "助跑" with
// "_左" gives the slot 助跑_左, which takes the left unit's run clip. The names must match the
// controller's slots. A side without an animation is skipped and its slots are not touched.
void UI_Duel_Controller::ApplyBattleAnime() {
    UI_Duel_View* v = duelView();
    engine::AnimatorOverrideController* aoc =
        v && v->mainAnime ? v->mainAnime->overrideController() : nullptr;
    if (!aoc || !engine::Runtime::HasCurrent()) return;
    engine::AnimationLibrary& clips = engine::Runtime::Current().animations();
    const Feature_Duel& duel = *Global::DUEL;
    for (auto [anime, side] :
         {std::pair{duel.leftBattleAnime.get(), "_左"}, std::pair{duel.rightBattleAnime.get(), "_右"}}) {
        if (!anime) continue;
        // An empty address or a missing asset gives null without trying to load, and that null is
        // still passed to SetClip.
        auto clip = [&clips](const std::string& address) {
            return address.empty() || !engine::Runtime::Current().assets().Has(address)
                       ? nullptr
                       : clips.LoadClip(address);
        };
        // The suffix becomes a std::string because two character literals cannot be joined with +.
        const std::string s = side;
        aoc->SetClip("技能发动" + s, clip(anime->animeSkillActive));
        aoc->SetClip("助跑" + s, clip(anime->animeRun));
        aoc->SetClip("命中" + s, clip(anime->animeHit));
        aoc->SetClip("必杀" + s, clip(anime->animeCritical));
        aoc->SetClip("未命中" + s, clip(anime->animeMiss));
        aoc->SetClip("攻击结束" + s, clip(anime->animeAttackOver));
        aoc->SetClip("战斗结束" + s, clip(anime->animeBattleOver));
    }
}

// Has to run after both animations are chosen. A side without one leaves its audio field
// unchanged.
void UI_Duel_Controller::ApplyBattleAnimeSound() {
    UI_Duel_View* v = duelView();
    Mono_BattleAudio* audio = v ? v->monoBattleAudio : nullptr;
    const Feature_Duel& duel = *Global::DUEL;
    if (!audio) return;
    if (duel.leftBattleAnime) audio->battleAnimeAudioLeft = duel.leftBattleAnime->battleAnimeAudio;
    if (duel.rightBattleAnime) audio->battleAnimeAudioRight = duel.rightBattleAnime->battleAnimeAudio;
}

}  // namespace Marovane::Runtime
