/*
 * Walks the levels in SO_Level::DB(), reads the event files under each level's label and collects
 * problems as ContentIssue entries instead of stopping at the first. Each condition and action
 * fills a fresh GameEventCheck, which the Reporter compares with the loaded tables. References to
 * events take a longer way: they are set aside while the files are read and compared with the
 * level's full set of IDs at the end.
 */
#include "GameEvent/GameEventValidator.h"

#include <set>

#include "DataBase/SO_AudioClip.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "GameEvent/GameEventCheck.h"
#include "GameEvent/SO_GameEvent.h"

namespace Marovane::Runtime::GameEvent {

namespace {

// An event ID a record names, resolved once every file of the level has been read.
struct EventReference {
    std::string file, field;
    int eventID;
};

// Made anew for each file. It owns the file's path but only refers to the issue list and the
// level's reference list, so what it adds stays after it is gone, and both lists must outlive it.
struct Reporter {
    std::vector<ContentIssue>& issues;
    IContentSource& source;
    std::string file;
    std::vector<EventReference>& eventReferences;

    void Issue(const std::string& field, const std::string& message) {
        issues.push_back({file, field, message});
    }

    template <class Table, class E>
    void Exists(const Table& table, const GameEventCheck::Refs<E>& refs, const std::string& path) {
        for (const auto& [value, field] : refs)
            if (!table.contains(value)) Issue(path + "." + field, "\"" + EnumName(value) + "\" has no asset");
    }

    // path locates the record within its file, and each field is joined to it with a dot, giving
    // for example events[2] id 7.gameEventConditions[0].eventID.
    void Record(const GameEventCheck& check, const std::string& path) {
        Exists(SO_Role::DB(), check.roles, path);
        Exists(SO_Item::DB(), check.items, path);
        Exists(SO_Job::DB(), check.jobs, path);
        Exists(SO_Skill::DB(), check.skills, path);
        // Sprite addresses go unchecked when the source has no art. Audio is checked either way,
        // because it is looked up in a table and not in the source.
        if (source.HasArt())
            for (const auto& [address, field] : check.sprites)
                if (!source.HasAddress(address))
                    Issue(path + "." + field, "sprite \"" + address + "\" not found");
        for (const auto& [id, field] : check.music)
            if (!SO_AudioClip::DB().contains(id))
                Issue(path + "." + field, "audio \"" + id + "\" has no asset");
        for (const auto& [field, message] : check.problems) Issue(path + "." + field, message);
        for (const auto& [id, field] : check.events) eventReferences.push_back({file, path + "." + field, id});
    }
};

// An event that arms, disarms or counts an event its level lacks would act on nothing, silently.
void CheckEventReferences(const std::vector<EventReference>& references, const std::set<int>& ids,
                          int levelID, std::vector<ContentIssue>& issues) {
    for (const EventReference& r : references)
        if (!ids.contains(r.eventID))
            issues.push_back({r.file, r.field,
                              "level " + std::to_string(levelID) + " has no event " + std::to_string(r.eventID)});
}

bool EndsTheLevel(EM_GameEvent_ActionType kind) {
    return kind == EM_GameEvent_ActionType::胜利 || kind == EM_GameEvent_ActionType::失败 ||
           kind == EM_GameEvent_ActionType::整备;
}

}  // namespace

std::vector<ContentIssue> ValidateEvents(IContentSource& source) {
    std::vector<ContentIssue> issues;
    for (const auto& [levelID, level] : SO_Level::DB()) {
        // Both start empty for each level, so levels 1 and 2 may each have an event 1 without a
        // clash.
        std::set<int> ids;
        std::vector<EventReference> eventReferences;
        for (const LoadedAsset& asset : source.LoadAllByLabel(SO_GameEvent::LevelLabel(levelID))) {
            Reporter report{issues, source, asset.path, eventReferences};
            std::vector<std::shared_ptr<SO_GameEvent>> records;
            try {
                records = SO_GameEvent::ReadFile(asset);
            } catch (const ContentError& e) {
                // A file that cannot be read gives one issue and is skipped whole. Its IDs never
                // enter ids, so events in the level's other files that name them are reported too.
                issues.push_back({e.File(), e.Field(), e.Message()});
                continue;
            }
            for (size_t i = 0; i < records.size(); ++i) {
                const SO_GameEvent& e = *records[i];
                std::string path = "events[" + std::to_string(i) + "] id " + std::to_string(e.id);
                if (e.level != levelID)
                    report.Issue(path + ".level", "is " + std::to_string(e.level) +
                                                      " in an event file of level " +
                                                      std::to_string(levelID));
                // insert reports false when the ID is already there, so the first holder passes
                // and each later one is reported. The ID stays in the set, and references to it
                // still resolve.
                if (!ids.insert(e.id).second)
                    report.Issue(path + ".id", "a second event " + std::to_string(e.id) + " of level " +
                                                   std::to_string(levelID));
                for (size_t c = 0; c < e.gameEventConditions.size(); ++c) {
                    GameEventCheck check;
                    e.gameEventConditions[c]->Check(check);
                    report.Record(check, path + ".gameEventConditions[" + std::to_string(c) + "]");
                }
                for (size_t a = 0; a < e.gameEventActions.size(); ++a) {
                    std::string at = path + ".gameEventActions[" + std::to_string(a) + "]";
                    EM_GameEvent_ActionType kind = e.gameEventActions[a]->ActionType();
                    // This rule joins the event's trigger time with the action's kind. It sits
                    // here because an action's Check is given only the GameEventCheck, not the
                    // event.
                    if (e.triggerTime == EM_GameEvent_TriggerTime::决斗开始时 && EndsTheLevel(kind))
                        report.Issue(at, EnumName(kind) + " in an event of 决斗开始时");
                    GameEventCheck check;
                    e.gameEventActions[a]->Check(check);
                    report.Record(check, at);
                }
            }
        }
        // Has to follow the file loop, so that an event in the first file may name one in the
        // last.
        CheckEventReferences(eventReferences, ids, levelID, issues);
    }
    return issues;
}

}  // namespace Marovane::Runtime::GameEvent
