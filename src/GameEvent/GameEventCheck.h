#pragma once
// What the content validator learns from one action or condition record: the units, items, jobs,
// skills, sprites, music and events of its level it names, each with its field, and the record's own
// problems. The validator resolves the names against the loaded database (the events against the
// level's event files) and reports the ones that do not exist.
#include <string>
#include <utility>
#include <vector>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_Job.h"
#include "Data/Enum/EM_RobotActionType.h"
#include "Data/Enum/EM_Role.h"
#include "Data/Enum/EM_Skill.h"

namespace Marovane::Runtime {
struct SO_OriginRole;
}

namespace Marovane::Runtime::GameEvent {

class GameEventCheck {
public:
    template <class E>
    using Refs = std::vector<std::pair<E, std::string>>;

    // A character; 无 (not used) is not recorded.
    void Role(EM_Role role, const std::string& field);
    void Item(EM_Item item, const std::string& field);
    void Job(EM_Job job, const std::string& field);
    void Skill(EM_Skill skill, const std::string& field);
    // A sprite or music address; an empty one (not used) is not recorded.
    void Sprite(const std::string& address, const std::string& field);
    void Music(const std::string& audioID, const std::string& field);
    // An inline placement record: its character, lock target, items and drops.
    void Origin(const SO_OriginRole& origin, const std::string& field);
    // An event ID of the record's own level (an event that arms, disarms or counts another).
    void Event(int eventID, const std::string& field);
    // A computer unit's secondary mode: a heal mode there is a problem.
    void SecondaryMode(EM_RobotActionType mode, const std::string& field);
    void Problem(const std::string& field, const std::string& message);

    Refs<EM_Role> roles;
    Refs<EM_Item> items;
    Refs<EM_Job> jobs;
    Refs<EM_Skill> skills;
    std::vector<std::pair<std::string, std::string>> sprites, music;  // (address, field)
    std::vector<std::pair<std::string, std::string>> problems;        // (field, message)
    std::vector<std::pair<int, std::string>> events;                  // (event ID, field)
};

}  // namespace Marovane::Runtime::GameEvent
