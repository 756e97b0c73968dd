/*
 * Loads a level's events from JSON into the static table behind GameEvents. Collect finds the
 * files by label, ReadFile splits each into event objects, ReadEvent fills the records through the
 * kind tables, and Callback stores those of the wanted level. ReadFile alone leaves the table
 * untouched, so the validator can use it too. Collect only adds, so ClearEvents has to run before
 * the same level is loaded again.
 */
#include "GameEvent/SO_GameEvent.h"

#include <cstdio>

#include "DataBase/StoreContentSource.h"
#include "Feature/Feature_Data.h"
#include "Feature/Global.h"
#include "GameEvent/GameEventKinds.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime::GameEvent {

LabelReference SO_GameEvent::labelReference;

std::string SO_GameEvent::LevelLabel(int levelID) {
    char buf[32];
    // Pads to at least three digits: level 7 gives Event_Level_007, while 1234 keeps all four.
    std::snprintf(buf, sizeof buf, "Event_Level_%03d", levelID);
    return buf;
}

namespace {

template <class Kind>
const Kind& FindKind(const std::vector<Kind>& kinds, AssetReader& r, const char* what) {
    std::string kind = r.Text("kind");
    for (const Kind& k : kinds)
        if (kind == k.kind) return k;
    // Fail must not return, since there is no kind to give back here.
    r.Fail("kind", kind.empty() ? std::string("missing ") + what + " kind"
                                : "\"" + kind + "\" is no " + what + " kind");
}

std::shared_ptr<SO_GameEvent> ReadEvent(const nlohmann::json& json, const std::string& file, size_t index) {
    std::string path = "events[" + std::to_string(index) + "]";
    if (!json.is_object()) throw ContentError(file, path, "expected an object");
    // The ID is looked at before the reader is made so that the reader's path can carry it. One
    // that is not an integer is left out of the path.
    auto idField = json.find("id");
    if (idField != json.end() && idField->is_number_integer())
        path += " id " + std::to_string(idField->get<long long>());
    AssetReader r(json, file, path);
    auto e = std::make_shared<SO_GameEvent>();
    e->file = file;
    e->id = r.Int("id");
    e->level = r.Int("level");
    e->isStudyEvent = r.Flag("isStudyEvent");
    e->triggerTime = r.Enum<EM_GameEvent_TriggerTime>("triggerTime");
    e->maxHandleCount = r.Int("maxHandleCount");
    e->gameEventConditions = r.ObjectList("gameEventConditions", [](AssetReader& c) {
        return FindKind(ConditionKinds(), c, "condition").read(c);
    });
    e->gameEventActions = r.ObjectList(
        "gameEventActions", [](AssetReader& a) { return FindKind(ActionKinds(), a, "action").read(a); });
    r.Finish();
    return e;
}

}  // namespace

std::vector<std::shared_ptr<SO_GameEvent>> SO_GameEvent::ReadFile(const LoadedAsset& asset) {
    const nlohmann::json& json = *asset.json;
    const nlohmann::json* list = &json;
    if (json.is_object()) {
        // An object without "events" is itself read as a single event, at index 0.
        if (!json.contains("events")) return {ReadEvent(json, asset.path, 0)};
        for (const auto& [key, value] : json.items())
            if (key != "events" && key != "$labels") throw ContentError(asset.path, key, "unknown field");
        list = &json["events"];
    }
    if (!list->is_array()) throw ContentError(asset.path, "events", "expected an array of events");
    std::vector<std::shared_ptr<SO_GameEvent>> out;
    for (size_t i = 0; i < list->size(); ++i) out.push_back(ReadEvent((*list)[i], asset.path, i));
    return out;
}

void SO_GameEvent::Callback(std::shared_ptr<SO_GameEvent> asset, int levelID) {
    if (asset->level != levelID) return;
    // Copied out first, because the order in which arguments are evaluated is not fixed and the
    // move could empty asset before its ID is read.
    int id = asset->id;
    Storage().Add(id, std::move(asset));
}

void SO_GameEvent::Collect(IContentSource& source, int levelID) {
    labelReference.labelString = LevelLabel(levelID);
    for (const LoadedAsset& asset : source.LoadAllByLabel(labelReference.labelString))
        for (auto& record : ReadFile(asset)) Callback(std::move(record), levelID);
}

void SO_GameEvent::Collect() {
    if (!engine::Runtime::HasCurrent()) return;
    StoreContentSource source(engine::Runtime::Current().assets());
    // Without Global::DATA, level 0 is loaded.
    Collect(source, Global::DATA ? Global::DATA->CurrentLevelID : 0);
}

}  // namespace Marovane::Runtime::GameEvent
