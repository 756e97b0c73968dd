/*
 * Loads the game's content once and records the outcome for the start-up to pick up. OnAdd starts
 * LoadAll and keeps its task; LoadAll fetches overlay tiles and configuration, runs the collects
 * side by side, and then links and validates what they delivered. The outcome is left in one of
 * two members: loadOver on success, loadError for a content error. AsyncLoad waits for either and
 * turns a stored error into an exception, so OnAdd has to come before it.
 */
#include "Feature/Feature_Database.h"

#include "DataBase/ContentDatabase.h"
#include "DataBase/ContentValidator.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_AudioClip.h"
#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Item_Type.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_RobotAction_Type.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Skill.h"
#include "DataBase/SO_StealData.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "DataBase/StoreContentSource.h"
#include "GameEvent/GameEventValidator.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

// Hands one asset to its type's loader, with the address standing in for the path when the store
// has no entry. The shared pointer is built on an empty one, so it neither counts references nor
// frees the JSON; a loader must not keep it.
void Enter(void (*loadAsset)(const LoadedAsset&), engine::AssetStore* store, const std::string& address,
           const nlohmann::json& json) {
    const engine::AssetEntry* e = store->Entry(address);
    // The store owns the JSON; the asset is parsed before the callback returns.
    loadAsset(LoadedAsset{address, e ? e->relativePath : address, std::shared_ptr<const nlohmann::json>(std::shared_ptr<const nlohmann::json>(), &json)});
}

// One kind's collect: sets the label and starts the load before its first suspension.
engine::Task<void> CollectAsync(engine::AssetStore* store, LabelReference* label, const char* labelString,
                                void (*loadAsset)(const LoadedAsset&)) {
    // The label object is shared by all collects, so it is set and read again with no suspension
    // in between. A co_await placed between these two statements would let another collect change
    // the string.
    label->labelString = labelString;
    auto load = store->LoadAllByLabelAsync(label->labelString, [store, loadAsset](const std::string& a,
                                                                                  const nlohmann::json& j) {
        Enter(loadAsset, store, a, j);
    });
    co_await load;
}

// Loads the tile labels one after another, within a single slot of loadTaskList. Each later label
// is set after a suspension, which works because CollectAsync sets and uses it in one go.
engine::Task<void> CollectTilesAsync(engine::AssetStore* store, LabelReference* label) {
    for (const char* l : SO_Tile::LABELS) co_await CollectAsync(store, label, l, &SO_Tile::LoadAsset);
}

}  // namespace

Feature_Database::Feature_Database() = default;

void Feature_Database::OnAdd() {
    loadOver = false;
    // The task is kept in a member so that the load lives on after OnAdd returns.
    loading_.emplace(LoadAll());
}

engine::Task<void> Feature_Database::LoadAll() {
    engine::AssetStore* store = &engine::Runtime::Current().assets();
    StoreContentSource source(*store);
    try {
        // The order must match ContentDatabase::OVERLAY_TILES entry by entry, since the loop pairs
        // them by index. A new tile needs the same position in both and a larger count here and in
        // the loop.
        std::shared_ptr<SO_Tile>* fields[21] = {
            &cursorTile,       &moveRangePlayer,   &moveRangeEnemy,    &moveRangeNeutral, &moveRangeFriend,
            &awakeRange,       &attackRange,       &healRange,         &swapRange,        &highlightRange,
            &movePathCross,    &movePathDownLeft,  &movePathDownRight, &movePathLeftRight, &movePathUpDown,
            &movePathUpLeft,   &movePathUpRight,   &moveArrowUp,       &moveArrowDown,    &moveArrowLeft,
            &moveArrowRight};
        for (int i = 0; i < 21; ++i) *fields[i] = ContentDatabase::LoadOverlayTile(source, ContentDatabase::OVERLAY_TILES[i]);
        SO_Config::Load(source);

        LabelReference* label = &labelReference;
        loadTaskList[0].emplace(CollectAsync(store, label, "SO_AudioClip", &SO_AudioClip::LoadAsset));
        loadTaskList[1].emplace(CollectAsync(store, label, "SO_ColorChart", &SO_ColorChart::LoadAsset));
        loadTaskList[2].emplace(CollectAsync(store, label, "SO_Bonus", &SO_Bonus::LoadAsset));
        loadTaskList[3].emplace(CollectAsync(store, label, "SO_Item", &SO_Item::LoadAsset));
        loadTaskList[4].emplace(CollectAsync(store, label, "SO_Affix", &SO_Affix::LoadAsset));
        loadTaskList[5].emplace(CollectAsync(store, label, "SO_Item_Type", &SO_Item_Type::LoadAsset));
        loadTaskList[6].emplace(CollectAsync(store, label, "SO_Job", &SO_Job::LoadAsset));
        loadTaskList[7].emplace(CollectAsync(store, label, "SO_Level", &SO_Level::LoadAsset));
        loadTaskList[8].emplace(CollectAsync(store, label, "SO_Map", &SO_Map::LoadAsset));
        loadTaskList[9].emplace(CollectAsync(store, label, "SO_Role", &SO_Role::LoadAsset));
        loadTaskList[10].emplace(CollectAsync(store, label, "SO_Skill", &SO_Skill::LoadAsset));
        loadTaskList[11].emplace(CollectTilesAsync(store, label));
        loadTaskList[12].emplace(CollectAsync(store, label, "SO_Tile_Info", &SO_Tile_Info::LoadAsset));
        loadTaskList[13].emplace(CollectAsync(store, label, "SO_RobotAction_Type", &SO_RobotAction_Type::LoadAsset));
        loadTaskList[14].emplace(CollectAsync(store, label, "SO_StealData", &SO_StealData::LoadAsset));
        // Every task is awaited even after one failed, so none is left running unobserved.
        std::optional<ContentError> first;
        for (auto& t : loadTaskList) {
            try {
                co_await *t;
            } catch (const ContentError& e) {
                // Keeps the first error in list order, which need not be the first that happened:
                // if slots 3 and 7 both fail, slot 3 is reported.
                if (!first) first = e;
            } catch (const std::exception& e) {
                // Other exceptions are wrapped because the outer handler takes only ContentError.
                // Unwrapped, one would leave both loadOver and loadError unset and AsyncLoad
                // waiting.
                if (!first) first = ContentError("", "", e.what());
            }
        }
        // Stops before linking, which needs the assets of all collects to be present.
        if (first) throw *first;
        auto issues = ContentDatabase::Link(source);
        auto more = ContentValidator::Validate(source, true);
        issues.insert(issues.end(), more.begin(), more.end());
        // A broken event file would otherwise only fail once its level starts, on the loading screen.
        auto events = GameEvent::ValidateEvents(source);
        issues.insert(issues.end(), events.begin(), events.end());
        // Only the first issue is passed on, so the order of joining decides: link issues come
        // before validation issues, and those before event issues.
        if (!issues.empty()) throw ContentError(issues[0].file, issues[0].field, issues[0].message);
        loadOver = true;
    } catch (const ContentError& e) {
        // Stored for AsyncLoad to throw, as the start-up awaits that method and not this task.
        loadError = e;
        DebugUtil::LogError(std::string("数据加载失败: ") + e.what(), DebugUtil::红);
    }
}

engine::Task<void> Feature_Database::AsyncLoad() {
    // Skips the wait when the load has already ended either way.
    if (!loadOver && !loadError) co_await engine::WaitUntil([this] { return loadOver || loadError.has_value(); }, 200);
    if (loadError) throw *loadError;
}

}  // namespace Marovane::Runtime
