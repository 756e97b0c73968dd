#pragma once
// The campaign played as a player plays it, headless: the story lines and the tutorial on, every
// window answered as it opens (each dialogue line shown whole and closed, the tutorial paged through
// and closed, tips, rewards, experience and level-ups confirmed), units selected and moved by taps on
// the map, duels fought through the preparation and duel pages, turns ended from the map menu, and
// saves made and loaded through the save and load pages.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Input.h"
#include "Feature/Feature_Map.h"
#include "Logic/Skills/Skill_一击脱离.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Market_Views.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Map/UI_MapMenu_Controller.h"
#include "UI/Map/UI_Map_View.h"
#include "UI/Map/UI_MoveAfterDuel_Controller.h"
#include "UI/Menu/UI_Load_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "UI/Menu/UI_MainMenu_View.h"
#include "UI/Menu/UI_SaveSlots_View.h"
#include "UI/Menu/UI_Save_Controller.h"
#include "UI/Menu/UI_Study_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Dialog_View.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "camp/CampFixture.h"
#include "engine/render/Tilemap.h"

namespace campaign_tests {

using namespace Marovane::Runtime;
namespace fs = std::filesystem;
using MenuItem = UI_MainMenu_View::EM_MainMenuItemType;

inline std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CampaignTest : public camp_tests::CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        auto& s = Global::SETTING->SetData();
        s.关卡剧情 = true;
        s.新手教程 = true;
        s.快捷结束 = false;
        s.结束确认 = true;
        // The title tapped away: the main menu, as the opening leaves it.
        ASSERT_NE(Global::UI->UI->Panel().Open<UI_MainMenu_Controller>(), nullptr);
    }

    // The main menu's item of the kind pressed.
    void PressMenuItem(MenuItem type) {
        auto* menu = Page<UI_MainMenu_Controller>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->menuItemUIList.size(), menu->view->菜单信息.size());
        for (size_t i = 0; i < menu->view->菜单信息.size(); ++i)
            if (menu->view->菜单信息[i].type == type) return Press(menu->menuItemUIList[i]->菜单项按钮);
        FAIL() << "the main menu has no item of kind " << int(type);
    }
    // A new game from the main menu (the question answered when there are saves).
    void NewGameFromTheMenu() {
        PressMenuItem(MenuItem::NewGame);
        if (IsOpen<UI_Message_Controller>()) Answer(true);
    }

    // What the player was shown on the way.
    struct Seen {
        std::vector<std::string> speakers;  // each dialogue line's speaking name
        std::vector<std::string> tips;
        int tutorialPages = 0;
        int tutorials = 0;
    } seen;

    template <class T>
    T* OpenWindow() {
        for (const auto& kv : Windows().uiPool())
            if (kv.second.isOpen)
                if (auto* w = dynamic_cast<T*>(kv.second.window.get())) return w;
        return nullptr;
    }

    static std::string Speaker(UI_Dialog_Controller& d) {
        auto* v = d.dialogView;
        if (v->左对话框 && v->左对话框->activeSelf()) return v->左对话框人物名称->text;
        if (v->右对话框 && v->右对话框->activeSelf()) return v->右对话框人物名称->text;
        return {};
    }

    // One look at the screen: the window on top answered as a player answers it. Returns whether
    // a window was there.
    bool AnswerWindows() {
        if (auto* d = OpenWindow<UI_Dialog_Controller>()) {
            if (!d->isWordTyping()) return true;
            // A tap shows the whole line; once it waits for the click, the click closes it.
            Ostrel::Utility::MobileInputUtil::isClickBegin = true;
            driver->Step();
            Ostrel::Utility::MobileInputUtil::isClickBegin = false;
            if (d->dialogView->关闭->interactable) {
                seen.speakers.push_back(Speaker(*d));
                d->OnClickOK();
            }
            return true;
        }
        if (auto* study = OpenWindow<UI_Study_Controller>()) {
            ++seen.tutorials;
            ++seen.tutorialPages;
            while (study->view->下一页->interactable) {
                study->view->下一页->Click();
                ++seen.tutorialPages;
            }
            study->view->关闭->Click();
            return true;
        }
        if (auto* tip = OpenWindow<UI_Tip_Controller>()) {
            seen.tips.push_back(tip->tipView->消息文本->text);
            tip->OnClickOK();
            return true;
        }
        // A computer unit's attack on a unit with more than one weapon: the player picks the
        // weapon on the preparation page (the first one) and starts the duel.
        if (auto* prepare = Page<UI_DuelPrepare_Controller>();
            prepare && Global::DATA->CurrentTurnFaction != EM_Faction::玩家) {
            prepare->OnClickStart();
            return true;
        }
        if (auto* reward = OpenWindow<UI_Reward_Controller>()) {
            reward->OnClickOK();
            return true;
        }
        if (auto* exp = OpenWindow<UI_Exp_Controller>()) {
            exp->OnClickOK();
            return true;
        }
        if (auto* up = OpenWindow<UI_LevelUp_Controller>()) {
            up->OnClickOK();
            return true;
        }
        // 一击脱离's move again: the unit stays on its cell (a tap on it) and 待机 confirms.
        if (auto* after = OpenWindow<UI_MoveAfterDuel_Controller>()) {
            after->OnClickConfirm();
            return true;
        }
        if (const auto& mover = Logic::Skill_一击脱离::self; mover && !Logic::Skill_一击脱离::moveOver) {
            TapCell(mover->CellPosCurrent);
            return true;
        }
        return false;
    }

    // Steps, answering every window, until the predicate holds.
    bool PlayUntil(const std::function<bool()>& done, int budget) {
        return driver
            ->StepUntil(
                [&] {
                    AnswerWindows();
                    return done();
                },
                budget)
            .satisfied;
    }
    bool AtCamp() { return Page<UI_Prepare_Controller>() != nullptr && !IsOpen<UI_LoadingBar_Controller>(); }
    bool AtMainMenu() {
        return Page<UI_MainMenu_Controller>() != nullptr && Global::UI->UI->Panel().uiStack().size() == 1 &&
               !IsOpen<UI_LoadingBar_Controller>();
    }
    bool PlayerTurn() {
        return State() == "State_SelectTerrain" && Global::DATA->CurrentTurnFaction == EM_Faction::玩家 &&
               Hud() != nullptr && !Global::OPERATE->FSM.IsPause;
    }
    void PlayToPlayerTurn(int budget = 6000) {
        ASSERT_TRUE(PlayUntil([this] { return PlayerTurn(); }, budget)) << Screen();
    }
    // What is on the screen, for failure messages.
    std::string Screen() {
        std::string out = "in " + State() + " on level " + std::to_string(Global::DATA->CurrentLevelID);
        if (auto* page = Global::UI->UI->Panel().current()) out += ", page " + std::string(typeid(*page).name());
        for (const auto& kv : Windows().uiPool())
            if (kv.second.isOpen) out += ", window " + std::string(typeid(*kv.second.window).name());
        return out;
    }

    UI_Map_View& View() { return *Hud()->mapView; }
    static void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name();
        ASSERT_TRUE(b->IsInteractable()) << b->gameObject()->name();
        b->Click();
    }
    static bool Free(Vector2Int cell) {
        std::shared_ptr<Role> there;
        return !Global::ROLE->HadRole(cell, there);
    }
    static bool InRange(Vector2Int cell) { return Global::MAP->tilemapRange->GetTile({cell.x, cell.y, 0}) != nullptr; }
    static bool OnMap(Vector2Int c) {
        const auto& size = Global::MAP->currentMap->size;
        return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y;
    }
    // An empty cell near the current unit (so on the screen).
    Vector2Int AnEmptyCell() {
        const auto unit = Current();
        const Vector2Int at = unit ? unit->CellPosCurrent : Vector2Int{0, 0};
        for (int d = 1; d < 6; ++d)
            for (int dx = -d; dx <= d; ++dx)
                for (int sign : {-1, 1}) {
                    Vector2Int c{at.x + dx, at.y + sign * (d - std::abs(dx))};
                    if (OnMap(c) && Free(c)) return c;
                }
        return at;
    }
    static int Distance(Vector2Int a, Vector2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    // A tap on the cell, the camera first brought over it when it lies near the screen's edge or
    // beyond (as a player drags the map to see it).
    void TapSeen(Vector2Int cell) {
        auto seen = [&] {
            engine::Vector3 p = Global::MAIN_CAMERA->WorldToScreenPoint({cell.x + 0.5f, cell.y + 0.5f, 0});
            const auto size = e.platform().ScreenSize();
            return p.x > size.x * 0.12f && p.x < size.x * 0.88f && p.y > size.y * 0.18f && p.y < size.y * 0.82f;
        };
        if (!seen()) {
            auto move = Global::CAMERA->AsyncForceMove(cell);
            driver->StepUntil([&] { return move.IsDone(); }, 600);
        }
        // The camera at rest (it may still be following a unit), so the tap lands on the cell.
        auto at = [&] { return Global::MAIN_CAMERA->WorldToScreenPoint({cell.x + 0.5f, cell.y + 0.5f, 0}); };
        engine::Vector3 last = at();
        driver->StepUntil(
            [&] {
                const engine::Vector3 now = at();
                const bool still = std::abs(now.x - last.x) < 0.01f && std::abs(now.y - last.y) < 0.01f;
                last = now;
                return still;
            },
            300);
        TapCell(cell);
    }

    // The unit selected by a tap; its move range is shown.
    void Select(const std::shared_ptr<Role>& unit) {
        TapSeen(unit->CellPosCurrent);
        StepToState("State_SelectRoleControllable", 10);
        ASSERT_EQ(Global::ROLE->CurrentRoleID, unit->ID);
        driver->Step(2);
    }
    // The selected unit moved by a tap on a cell of its range; the action menu opens.
    void MoveTo(const std::shared_ptr<Role>& unit, Vector2Int to) {
        ASSERT_TRUE(InRange(to)) << to.x << "," << to.y << " not in range";
        TapSeen(to);
        StepToState("State_WaitSelectMenu", 900);
        ASSERT_EQ(unit->CellPosCurrent, to);
    }

    // The unit attacks the target through the duel preparation page and the duel page, from a cell of
    // its range beside the target. When no such cell is in reach this turn, the target is first set
    // down beside one (a fight across the map would take many turns). Returns when the turn flow
    // picks up again after the duel, or when the duel's deaths ended the level.
    void Attack(const std::shared_ptr<Role>& unit, const std::shared_ptr<Role>& target, bool selected = false) {
        if (!selected) Select(unit);
        if (HasFatalFailure()) return;
        Vector2Int from{-1, -1};
        auto reach = [&](Vector2Int c) { return OnMap(c) && InRange(c) && (Free(c) || c == unit->CellPosCurrent); };
        const Vector2Int steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (Vector2Int d : steps) {
            Vector2Int c{target->CellPosCurrent.x + d.x, target->CellPosCurrent.y + d.y};
            if (reach(c)) from = c;
        }
        if (from.x < 0) {  // the target set down beside the unit, which attacks from where it stands
            for (Vector2Int d : steps) {
                Vector2Int beside{unit->CellPosCurrent.x + d.x, unit->CellPosCurrent.y + d.y};
                if (OnMap(beside) && Free(beside) && InRange(beside)) {
                    Global::ROLE->Teleport(target, beside);
                    target->CellPosCurrent = beside;
                    from = unit->CellPosCurrent;
                    break;
                }
            }
        }
        ASSERT_GE(from.x, 0) << "no cell to attack " << target->Name << " from";
        MoveTo(unit, from);
        if (HasFatalFailure()) return;
        Press(View().攻击);
        StepToState("State_ClickDuelButton", 5);
        TapSeen(target->CellPosCurrent);
        StepToState("State_DuelPrepare", 5);
        auto* prepare = Page<UI_DuelPrepare_Controller>();
        ASSERT_NE(prepare, nullptr);
        prepare->OnClickStart();
        ++duels;
        ASSERT_TRUE(PlayUntil(
            [&] {
                return AtCamp() || AtMainMenu() ||
                       (State() == "State_SelectRoleUncontrollable" || State() == "State_SelectTerrain") ||
                       (Global::DATA->CurrentTurnFaction != EM_Faction::玩家);
            },
            4000))
            << "after the duel, in " << State();
    }

    // Attacks the target until it falls (it is first brought down to 1 HP so that one hit ends it),
    // ending the turn between tries; the attacker is the first of the candidates still standing.
    // Returns once the level's events have taken the game on.
    void Defeat(std::vector<EM_Role> attackers, const std::shared_ptr<Role>& target,
                const std::function<bool()>& over, int tries = 6) {
        ASSERT_NE(target, nullptr);
        for (int t = 0; t < tries && !over(); ++t) {
            std::shared_ptr<Role> attacker;
            for (EM_Role id : attackers)
                if (auto u = std::dynamic_pointer_cast<Player>(Unit(id)); !attacker && u && !u->IsDead && u->IsGoMap)
                    attacker = u;
            ASSERT_NE(attacker, nullptr) << "nobody left to fight " << target->Name;
            if (target->Hp > 1) target->Hp = 1;
            if (!attacker->IsActive) {
                EndTurn();
                if (HasFatalFailure()) return;
                continue;
            }
            Attack(attacker, target);
            if (HasFatalFailure() || over()) return;
            if (target->IsDead) break;
            EndTurn();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(PlayUntil(over, 6000)) << "the level's events did not end it, " << Screen();
    }

    // The unit's steps to the goal along passable terrain, from every cell; the cells of other
    // factions' units are in the way unless `throughUnits`.
    static std::map<std::pair<int, int>, int> StepsTo(const std::shared_ptr<Role>& unit, Vector2Int goal,
                                                      bool throughUnits) {
        std::map<std::pair<int, int>, int> dist;
        std::multimap<int, Vector2Int> open{{0, goal}};
        dist[{goal.x, goal.y}] = 0;
        while (!open.empty()) {
            auto [d, c] = *open.begin();
            open.erase(open.begin());
            if (d > dist[{c.x, c.y}]) continue;
            // A neighbour n is c's steps plus the cost of entering c from it.
            const SO_Tile_Info* here = Global::MAP->TerrainInfoAt(c);
            const int enter = here ? here->cost[unit->Job->moveType] : Database_TileStepCost::IMPASSABLE;
            if (enter >= Database_TileStepCost::IMPASSABLE && !(c == goal)) continue;
            std::shared_ptr<Role> there;
            if (!throughUnits && !(c == goal) && Global::ROLE->HadRole(c, there) && there->Faction != unit->Faction)
                continue;
            for (Vector2Int step : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                Vector2Int n{c.x + step.x, c.y + step.y};
                if (!OnMap(n)) continue;
                const int nd = d + std::max(1, std::min(enter, 50));
                auto it = dist.find({n.x, n.y});
                if (it == dist.end() || nd < it->second) {
                    dist[{n.x, n.y}] = nd;
                    open.insert({nd, n});
                }
            }
        }
        return dist;
    }

    // The unit walks to the goal, a turn's move at a time (the cell of its range nearest the goal),
    // each move ended by 待机, the turns ended between. Returns once over() holds.
    void WalkTo(const std::function<std::shared_ptr<Role>()>& walker, Vector2Int goal,
                const std::function<bool()>& over, int turns = 12) {
        for (int t = 0; t < turns && !over(); ++t) {
            auto unit = walker();
            ASSERT_NE(unit, nullptr) << "nobody left to walk to " << goal.x << "," << goal.y;
            auto dist = StepsTo(unit, goal, false);
            if (!dist.count({unit->CellPosCurrent.x, unit->CellPosCurrent.y})) dist = StepsTo(unit, goal, true);
            Select(unit);
            if (HasFatalFailure()) return;
            // An enemy on the goal is fought from beside it (brought down to 1 HP: one hit ends it).
            std::shared_ptr<Role> holder;
            if (Global::ROLE->HadRole(goal, holder) && holder->Faction != unit->Faction) {
                bool besideInReach = false;
                for (Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                    const Vector2Int c{goal.x + d.x, goal.y + d.y};
                    besideInReach = besideInReach || (OnMap(c) && InRange(c) && (Free(c) || c == unit->CellPosCurrent));
                }
                if (besideInReach) {
                    if (holder->Hp > 1) holder->Hp = 1;
                    Attack(unit, holder, true);
                    if (HasFatalFailure() || over()) return;
                    EndTurn();
                    if (HasFatalFailure()) return;
                    continue;
                }
            }
            Vector2Int best = unit->CellPosCurrent;
            int bestDist = 1 << 30;
            const auto& size = Global::MAP->currentMap->size;
            for (int x = 0; x < size.x; ++x)
                for (int y = 0; y < size.y; ++y) {
                    const Vector2Int c{x, y};
                    if (!InRange(c) || !(Free(c) || c == unit->CellPosCurrent)) continue;
                    auto it = dist.find({x, y});
                    if (it != dist.end() && it->second < bestDist) bestDist = it->second, best = c;
                }
            MoveTo(unit, best);
            if (HasFatalFailure()) return;
            Press(View().待机);
            ASSERT_TRUE(PlayUntil(
                [&] { return over() || State() == "State_SelectRoleUncontrollable" || State() == "State_SelectTerrain"; },
                3000))
                << Screen();
            if (over() || best == goal) break;
            EndTurn();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(PlayUntil(over, 6000)) << "the level's events did not end it, " << Screen();
    }

    // The map menu's 结束回合 and its question; the other factions play until the player's next
    // turn (or until the level's events end the level).
    void EndTurn() {
        ASSERT_TRUE(PlayUntil(
            [this] {
                return Hud() && !Global::OPERATE->FSM.IsPause &&
                       (State() == "State_SelectTerrain" || State() == "State_SelectRoleUncontrollable");
            },
            3000))
            << "in " << State();
        if (State() == "State_SelectRoleUncontrollable") {  // a tap on an empty cell: back to the map
            TapCell(AnEmptyCell());
            StepToState("State_SelectTerrain", 10);
        }
        Press(View().Button_1);
        auto* menu = Page<UI_MapMenu_Controller>();
        ASSERT_NE(menu, nullptr);
        Press(menu->menuView->结束回合);
        ASSERT_TRUE(IsOpen<UI_Message_Controller>());
        Answer(true);
        const int turn = Global::DATA->CurrentTurnNumber;
        ASSERT_TRUE(PlayUntil(
            [&] { return AtCamp() || AtMainMenu() || (PlayerTurn() && Global::DATA->CurrentTurnNumber > turn); },
            20000))
            << "the other factions' turns, in " << State();
    }

    // The save page's slot button (1-based slot on the first page) pressed and the question answered.
    void SaveInSlot(UI_Save_Controller* page, int slot) {
        ASSERT_NE(page, nullptr);
        page->view->存档按钮[slot - 1]->onClick.Invoke();
        ASSERT_TRUE(IsOpen<UI_Message_Controller>());
        Answer(true);
        driver->Step();
    }
    // The map menu's save page; a save on the map costs a memory book.
    void SaveFromMapMenu(int slot) {
        Press(View().Button_1);
        auto* menu = Page<UI_MapMenu_Controller>();
        ASSERT_NE(menu, nullptr);
        Press(menu->menuView->存档);
        SaveInSlot(Page<UI_Save_Controller>(), slot);
        if (HasFatalFailure()) return;
        ASSERT_FALSE(IsOpen<UI_Tip_Controller>()) << TipText();
        Page<UI_Save_Controller>()->Close();
        ASSERT_NE(Page<UI_MapMenu_Controller>(), nullptr);
        Page<UI_MapMenu_Controller>()->menuView->关闭->Click();
        ASSERT_NE(Hud(), nullptr);
    }
    // The map menu's load page: the slot loaded, the level entered again in the saved turn.
    void LoadFromMapMenu(int slot) {
        Press(View().Button_1);
        Press(Page<UI_MapMenu_Controller>()->menuView->读档);
        auto* load = Page<UI_Load_Controller>();
        ASSERT_NE(load, nullptr);
        load->view->存档按钮[slot - 1]->onClick.Invoke();
        Answer(true);
        PlayToPlayerTurn();
    }
    static fs::path SlotFile(int slot) {
        return fs::path(Ostrel::Utility::SavePathHelper::Instance().SaveFolderPath()) /
               Feature_Save::SaveFileName(slot);
    }

    int duels = 0;
};

}  // namespace campaign_tests
