/*
 * Shows one line of dialogue. Handler first copies the record into dialogParam, taking portrait,
 * name and gender either from the record or from a live unit, then moves the camera to a matching
 * unit, and last opens the window and waits for the click. The camera search and the dialogue
 * content are resolved separately, so the unit looked at need not be the one portrayed.
 */
#include "GameEvent/Action/Action_Story.h"

#include "DataBase/AssetReader.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Camera/Feature_Camera_Mobile.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "GameEvent/Condition/ConditionHelpers.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/GameEventRead.h"
#include "UI/UISystem.h"

namespace Marovane::Runtime::GameEvent {

std::shared_ptr<SO_Action> SO_Action_Story::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Action_Story>();
    // Passes the member's own initial value as the default, so a record without this key still
    // looks at the speaker; isRole1Speak works the same way.
    a->isLookAt = r.Flag("isLookAt", a->isLookAt);
    a->isLookAtDeadRole = r.Flag("isLookAtDeadRole");
    a->lookAtSoldierSign = r.Text("lookAtSoldierSign");
    a->isDouble = r.Flag("isDouble");
    a->isRole1Speak = r.Flag("isRole1Speak", a->isRole1Speak);
    a->role1 = ReadRole(r, "role1", a->role1ID);
    a->role1Black = r.Flag("role1Black");
    a->role1Name = r.Text("role1Name");
    a->role1Gender = r.Enum<EM_Gender>("role1Gender");
    a->role1IsCurrent = r.Flag("role1IsCurrent");
    a->role1IsDuelLive = r.Flag("role1IsDuelLive");
    a->role2 = ReadRole(r, "role2", a->role2ID);
    a->role2Black = r.Flag("role2Black");
    a->role2Name = r.Text("role2Name");
    a->role2Gender = r.Enum<EM_Gender>("role2Gender");
    a->role2IsCurrent = r.Flag("role2IsCurrent");
    a->role2IsDuelLive = r.Flag("role2IsDuelLive");
    a->text = r.Text("text");
    return a;
}

void SO_Action_Story::Check(GameEventCheck& check) const {
    check.Role(role1ID, "role1");
    check.Role(role2ID, "role2");
}

namespace {

// The unit a role of the line is taken from: the current unit, or the surviving side of the last duel.
std::shared_ptr<Role> LineUnit(bool isCurrent, bool isDuelLive) {
    if (isCurrent) return Global::ROLE ? Global::ROLE->GetByID(Global::ROLE->CurrentRoleID) : nullptr;
    if (isDuelLive && Global::DUEL) {
        // The acceptor is taken while it lives, otherwise the challenger. The result may be null,
        // which FillRole turns into an empty portrait and name.
        if (Global::DUEL->acceptor && !Global::DUEL->acceptor->IsDead) return Global::DUEL->acceptor;
        return Global::DUEL->challenger;
    }
    return nullptr;
}

// The four dialogParam fields of one side, held by reference so that FillRole can write either
// side in place. Meant to live for the one call, as it owns nothing.
struct RoleFields {
    std::shared_ptr<SO_Role>& role;
    std::string& name;
    EM_Gender& gender;
    bool& black;
};

void FillRole(RoleFields out, bool isCurrent, bool isDuelLive, const std::shared_ptr<SO_Role>& role,
              const std::string& name, EM_Gender gender, bool black) {
    // A live unit replaces the authored role, name and gender together, even when no unit is
    // found; the authored values are then not used as a fallback. Only black comes from the record
    // in both cases.
    if (isCurrent || isDuelLive) {
        auto unit = LineUnit(isCurrent, isDuelLive);
        out.role = unit ? unit->Database : nullptr;
        out.name = unit ? unit->Name : std::string();
        out.gender = unit ? unit->Gender : EM_Gender::无;
    } else {
        out.role = role;
        // An authored name wins over the character's own. An empty name with a role gives
        // roleName, and an empty name without a role stays empty.
        out.name = name.empty() && role ? role->roleName : name;
        out.gender = gender;
    }
    out.black = black;
}

}  // namespace

void Logic_Action_Story::SetParamRole1(const SO_Action_Story& d) {
    FillRole({dialogParam.role1, dialogParam.role1Name, dialogParam.role1Gender, dialogParam.role1Black},
             d.role1IsCurrent, d.role1IsDuelLive, d.role1, d.role1Name, d.role1Gender, d.role1Black);
}

void Logic_Action_Story::SetParamRole2(const SO_Action_Story& d) {
    FillRole({dialogParam.role2, dialogParam.role2Name, dialogParam.role2Gender, dialogParam.role2Black},
             d.role2IsCurrent, d.role2IsDuelLive, d.role2, d.role2Name, d.role2Gender, d.role2Black);
}

void Logic_Action_Story::SetParam(const SO_Action_Story& d) {
    dialogParam.isDouble = d.isDouble;
    dialogParam.isRole1Speak = d.isRole1Speak;
    SetParamRole1(d);
    // For a single portrait the second side of dialogParam is left as it was.
    if (d.isDouble) SetParamRole2(d);
    dialogParam.text = d.text;
}

bool Logic_Action_Story::LookAtRole(const SO_Action_Story& d, Vector2Int& cell) {
    // A line with one portrait is always spoken by role1, so isRole1Speak counts only when
    // isDouble is set.
    EM_Role speaker = !d.isDouble || d.isRole1Speak ? d.role1ID : d.role2ID;
    // The dead flag must match exactly: when set, a living unit of the character is passed over,
    // and when clear, a dead one is. Players must also be on the map. Players are tried before
    // robots.
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsGoMap && RoleCharacter(*p) == speaker && p->IsDead == d.isLookAtDeadRole) {
            cell = p->CellPosCurrent;
            return true;
        }
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (RoleCharacter(*r) == speaker && r->IsDead == d.isLookAtDeadRole) {
            cell = r->CellPosCurrent;
            return true;
        }
    // With no matching speaker, the view goes to the unit that PlayerCanLookAt offers.
    if (auto hero = Global::ROLE->PlayerCanLookAt()) {
        cell = hero->CellPosCurrent;
        return true;
    }
    return false;
}

bool Logic_Action_Story::LookAtSoldier(const SO_Action_Story& d, Vector2Int& cell) {
    for (const auto& [id, p] : Global::ROLE->Players())
        if (p->IsSoldier && SignContains(p->SoldierSign, d.lookAtSoldierSign)) {
            cell = p->CellPosCurrent;
            return true;
        }
    for (const auto& [id, r] : Global::ROLE->Robots())
        if (r->IsSoldier && SignContains(r->SoldierSign, d.lookAtSoldierSign)) {
            cell = r->CellPosCurrent;
            return true;
        }
    // No sign matched, so the first robot in the collection is taken whatever its sign. The loop
    // returns on its first pass and serves to fetch that one element; cell stays unset only when
    // there are no robots.
    for (const auto& [id, r] : Global::ROLE->Robots()) {
        cell = r->CellPosCurrent;
        return true;
    }
    return false;
}

engine::Task<void> Logic_Action_Story::Handler(std::shared_ptr<SO_Action> soAction) {
    co_await Logic_Action::Handler(soAction);
    auto data = As<SO_Action_Story>(soAction);
    if (!data) co_return;
    // Done before the camera wait, so the live unit's name and portrait are those from when the
    // action started.
    SetParam(*data);
    // With no unit to look at the camera stays where it is.
    Vector2Int cell;
    if (data->isLookAt && Global::ROLE && Global::CAMERA &&
        (data->lookAtSoldierSign.empty() ? LookAtRole(*data, cell) : LookAtSoldier(*data, cell)))
        co_await Global::CAMERA->AsyncForceMove(cell);
    // Tested after the camera step, so the view still moves when there is no UI to show the line.
    if (!Global::UI || !Global::UI->UI) co_return;
    auto* dialog = Global::UI->UI->Window().Open<UI_Dialog_Controller>(dialogParam);
    co_await dialog->AsyncWaitClick();
}

}  // namespace Marovane::Runtime::GameEvent
