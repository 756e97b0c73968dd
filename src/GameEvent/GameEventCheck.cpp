/*
 * Gathers what a record refers to into lists, pairing each value with the name of its field, and
 * looks nothing up in the database. The validator reads the lists afterwards and uses the field
 * names to say where a bad value sits. Calls only append, so each record needs an object of its
 * own or its fields would be mixed with another's.
 */
#include "GameEvent/GameEventCheck.h"

#include "Data/Enum/EnumInfo.h"
#include "DataBase/SO_OriginRole.h"

namespace Marovane::Runtime::GameEvent {

void GameEventCheck::Role(EM_Role role, const std::string& field) {
    if (role != EM_Role::无) roles.emplace_back(role, field);
}
void GameEventCheck::Item(EM_Item item, const std::string& field) {
    items.emplace_back(item, field);
}
void GameEventCheck::Job(EM_Job job, const std::string& field) {
    jobs.emplace_back(job, field);
}
void GameEventCheck::Skill(EM_Skill skill, const std::string& field) {
    skills.emplace_back(skill, field);
}
void GameEventCheck::Sprite(const std::string& address, const std::string& field) {
    if (!address.empty()) sprites.emplace_back(address, field);
}
void GameEventCheck::Music(const std::string& audioID, const std::string& field) {
    if (!audioID.empty()) music.emplace_back(audioID, field);
}
void GameEventCheck::Origin(const SO_OriginRole& origin, const std::string& field) {
    // Appended directly instead of through Role, so a placement whose character is 无 is still
    // recorded and looked up.
    roles.emplace_back(origin.id, field + ".id");
    Role(origin.lockTarget, field + ".lockTarget");
    // The index becomes part of the field name, so the second item is reported under
    // field.items[1].
    for (size_t i = 0; i < origin.itemsID.size(); ++i)
        Item(origin.itemsID[i], field + ".items[" + std::to_string(i) + "]");
    for (size_t i = 0; i < origin.dropItemIDs.size(); ++i)
        Item(origin.dropItemIDs[i], field + ".dropItems[" + std::to_string(i) + "].item");
    SecondaryMode(origin.subRobotActionType, field + ".subRobotActionType");
}
void GameEventCheck::Event(int eventID, const std::string& field) {
    events.emplace_back(eventID, field);
}
void GameEventCheck::SecondaryMode(EM_RobotActionType mode, const std::string& field) {
    // A heal mode runs its secondary mode when it has no patient: a heal mode there would run itself
    // again without end (the level placements are refused the same way).
    if (mode == EM_RobotActionType::先知 || mode == EM_RobotActionType::补给)
        Problem(field, "a heal mode (" + EnumName(mode) + ") cannot be a secondary mode");
}
void GameEventCheck::Problem(const std::string& field, const std::string& message) {
    problems.emplace_back(field, message);
}

}  // namespace Marovane::Runtime::GameEvent
