/*
 * Fills the static tables of the content kinds from one source, turns the IDs they hold into
 * pointers and gathers what is wrong into one list. Load runs the steps in order: overlay tiles,
 * configuration, CollectAll, Link, then the validators. A ContentError thrown while reading those
 * assets ends the load, while a reference that does not resolve becomes an issue and the load goes
 * on. The tables outlive the call, so ClearAll belongs between two loads that must not mix.
 */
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
#include "GameEvent/GameEventValidator.h"

namespace Marovane::Runtime {

// Nothing is caught here: a ContentError from one kind leaves the earlier tables filled and ends
// the sequence. A kind added here also needs its line in ClearAll.
void ContentDatabase::CollectAll(IContentSource& source, LabelReference& label) {
    SO_AudioClip::Collect(source, label);
    SO_ColorChart::Collect(source, label);
    SO_Bonus::Collect(source, label);
    SO_Item::Collect(source, label);
    SO_Affix::Collect(source, label);
    SO_Item_Type::Collect(source, label);
    SO_Job::Collect(source, label);
    SO_Level::Collect(source, label);
    SO_Map::Collect(source, label);
    SO_Role::Collect(source, label);
    SO_Skill::Collect(source, label);
    SO_Tile::Collect(source, label);
    SO_Tile_Info::Collect(source, label);
    SO_RobotAction_Type::Collect(source, label);
    SO_StealData::Collect(source, label);
}

std::shared_ptr<SO_Tile> ContentDatabase::LoadOverlayTile(IContentSource& source,
                                                          const std::string& address) {
    return ParseAsset<SO_Tile>(source.LoadJson(address));
}

namespace {

// Find gives a pointer to the table's entry, or null. A miss adds one issue and returns null, so
// callers filling a list keep its positions aligned with the IDs; callers that drop the result use
// this purely as an existence check.
template <class Table, class Key>
auto Resolve(const Table& table, Key key, const std::string& file, const std::string& field,
             std::vector<ContentIssue>& issues) -> typename Table::value_type::second_type {
    if (auto* v = table.Find(key)) return *v;
    issues.push_back({file, field, "\"" + EnumName(key) + "\" has no asset"});
    return nullptr;
}

// At("skillList", 3) gives "skillList[3]"; callers prefix nested fields themselves, as in
// "newRoles[2].items[0]".
std::string At(const char* field, size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

}  // namespace

// Must run after CollectAll, because a target in a table not yet collected would count as missing.
// Pointer lists are emptied before they are refilled, so a second run does not append a second
// copy.
std::vector<ContentIssue> ContentDatabase::Link(IContentSource& source) {
    std::vector<ContentIssue> issues;
    for (auto& [key, item] : SO_Item::DB()) {
        item->类型 = Resolve(SO_Item_Type::DB(), item->类型ID, item->file, "类型", issues);
        item->特殊效果.clear();
        // With three IDs of which the second has no asset, the list becomes pointer, null,
        // pointer, and the issue names 特殊效果[1].
        for (size_t i = 0; i < item->特殊效果ID.size(); ++i)
            item->特殊效果.push_back(
                Resolve(SO_Affix::DB(), item->特殊效果ID[i], item->file, At("特殊效果", i), issues));
    }
    for (auto& [key, job] : SO_Job::DB()) {
        for (int k = 0; k < 8; ++k) {
            const std::string& paletteName = job->paletteNames[k];
            // The slot is the job's own palette pointer. It is emptied first, so the missing and
            // failed cases below leave null and not a palette from an earlier run.
            std::shared_ptr<SO_ColorChart>* slot = job->PaletteSlot(k);
            *slot = nullptr;
            if (paletteName.empty()) {
                issues.push_back({job->file, SO_Job::PALETTE_FIELDS[k], "missing"});
                continue;
            }
            auto known = SO_ColorChart::ByName().find(paletteName);
            if (known != SO_ColorChart::ByName().end()) {
                *slot = known->second;
                continue;
            }
            // The catch sits inside the loop, so one bad palette costs one issue and the remaining
            // slots and jobs are still linked.
            try {
                auto chart = ParseAsset<SO_ColorChart>(source.LoadJson(paletteName));
                SO_ColorChart::Remember(chart);
                *slot = chart;
            } catch (const ContentError& e) {
                // An error without a file name is reported as a failed lookup. Otherwise its full
                // text is kept, because the issue's own file is the job's and would not tell which
                // palette file is at fault.
                issues.push_back({job->file, SO_Job::PALETTE_FIELDS[k],
                                  e.File().empty() ? "palette \"" + paletteName + "\" not found" : e.what()});
            }
        }
        job->weaponList.clear();
        for (size_t i = 0; i < job->weaponListID.size(); ++i)
            job->weaponList.push_back(
                Resolve(SO_Item_Type::DB(), job->weaponListID[i], job->file, At("weaponList", i), issues));
        job->skillList.clear();
        for (size_t i = 0; i < job->skillListID.size(); ++i)
            job->skillList.push_back(
                Resolve(SO_Skill::DB(), job->skillListID[i], job->file, At("skillList", i), issues));
        if (!SO_Item::DB().contains(job->jobChangeRequire))
            issues.push_back(
                {job->file, "jobChangeRequire", "\"" + EnumName(job->jobChangeRequire) + "\" has no asset"});
        for (size_t i = 0; i < job->battleAnimeList.size(); ++i)
            if (!SO_Item::DB().contains(job->battleAnimeList[i].itemID))
                issues.push_back({job->file, At("battleAnimeList", i) + ".itemID", "has no asset"});
    }
    for (auto& [key, role] : SO_Role::DB()) {
        // Both jobs are looked up with no exception for 无, so a role naming 无 needs that job's
        // asset to be loaded.
        role->jobBefore = Resolve(SO_Job::DB(), role->jobBeforeID, role->file, "jobBefore", issues);
        role->jobAfter = Resolve(SO_Job::DB(), role->jobAfterID, role->file, "jobAfter", issues);
        role->skillList.clear();
        for (size_t i = 0; i < role->skillListID.size(); ++i)
            role->skillList.push_back(
                Resolve(SO_Skill::DB(), role->skillListID[i], role->file, At("skillList", i), issues));
    }
    for (auto& [key, level] : SO_Level::DB()) {
        level->newItems.clear();
        for (size_t i = 0; i < level->newItemsID.size(); ++i)
            level->newItems.push_back(
                Resolve(SO_Item::DB(), level->newItemsID[i], level->file, At("newItems", i), issues));
        const std::vector<EM_Role>* lists[3] = {&level->aliveRoles, &level->mandatoryRoles,
                                                &level->cantGoMapRoles};
        const char* names[3] = {"aliveRoles", "mandatoryRoles", "cantGoMapRoles"};
        for (int l = 0; l < 3; ++l)
            for (size_t i = 0; i < lists[l]->size(); ++i)
                Resolve(SO_Role::DB(), (*lists[l])[i], level->file, At(names[l], i), issues);
        for (size_t r = 0; r < level->newRoles.size(); ++r) {
            SO_OriginRole& o = *level->newRoles[r];
            std::string base = At("newRoles", r) + ".";
            Resolve(SO_Role::DB(), o.id, level->file, base + "id", issues);
            // Here 无 means no target and is skipped, not reported as a missing role. The two
            // action modes below follow the same rule.
            if (o.lockTarget != EM_Role::无)
                Resolve(SO_Role::DB(), o.lockTarget, level->file, base + "lockTarget", issues);
            o.items.clear();
            for (size_t i = 0; i < o.itemsID.size(); ++i)
                o.items.push_back(
                    Resolve(SO_Item::DB(), o.itemsID[i], level->file, base + At("items", i), issues));
            // Writes by index into dropItems, which must already hold at least one entry per ID;
            // nothing here resizes it.
            for (size_t i = 0; i < o.dropItemIDs.size(); ++i)
                o.dropItems[i].item = Resolve(SO_Item::DB(), o.dropItemIDs[i], level->file,
                                              base + At("dropItems", i) + ".item", issues);
            if (o.mainRobotActionType != EM_RobotActionType::无)
                Resolve(SO_RobotAction_Type::DB(), o.mainRobotActionType, level->file,
                        base + "mainRobotActionType", issues);
            if (o.subRobotActionType != EM_RobotActionType::无)
                Resolve(SO_RobotAction_Type::DB(), o.subRobotActionType, level->file,
                        base + "subRobotActionType", issues);
        }
    }
    for (auto& [key, steal] : SO_StealData::DB()) {
        Resolve(SO_Role::DB(), steal->roleID, steal->file, "roleID", issues);
        for (size_t i = 0; i < steal->stealItemList.size(); ++i)
            Resolve(SO_Item::DB(), steal->stealItemList[i].itemID, steal->file,
                    At("stealItemList", i) + ".itemID", issues);
    }
    return issues;
}

ContentDatabase::Result ContentDatabase::Load(IContentSource& source, bool requireComplete) {
    Result result;
    try {
        for (const char* address : OVERLAY_TILES) {
            // A tolerated gap becomes a null entry so that indexes keep matching OVERLAY_TILES:
            // without cursorTile, entry 0 is null and moveRange_Player is still entry 1. With
            // requireComplete a missing tile throws from LoadJson instead.
            if (!requireComplete && !source.HasAddress(address)) {
                result.overlayTiles.push_back(nullptr);
                continue;
            }
            result.overlayTiles.push_back(LoadOverlayTile(source, address));
        }
        SO_Config::Load(source);
        LabelReference label;
        CollectAll(source, label);
    } catch (const ContentError& e) {
        // The parts are copied separately, not taken from what(), because ContentIssue::Text
        // formats them again and would repeat the file name.
        result.issues.push_back({e.File(), e.Field(), e.Message()});
        // Linking half-filled tables would report misses caused only by the early stop. What was
        // read so far stays in the tables.
        return result;
    }
    result.issues = Link(source);
    auto more = ContentValidator::Validate(source, requireComplete);
    result.issues.insert(result.issues.end(), more.begin(), more.end());
    auto events = GameEvent::ValidateEvents(source);
    result.issues.insert(result.issues.end(), events.begin(), events.end());
    return result;
}

// Palettes also have a lookup by name, cleared separately: a name left behind would let Link give
// a later load the old chart.
void ContentDatabase::ClearAll() {
    SO_AudioClip::Clear();
    SO_ColorChart::Clear();
    SO_ColorChart::ClearNames();
    SO_Bonus::Clear();
    SO_Item::Clear();
    SO_Affix::Clear();
    SO_Item_Type::Clear();
    SO_Job::Clear();
    SO_Level::Clear();
    SO_Map::Clear();
    SO_Role::Clear();
    SO_Skill::Clear();
    SO_Tile::Clear();
    SO_Tile_Info::Clear();
    SO_RobotAction_Type::Clear();
    SO_StealData::Clear();
    SO_Config::CONFIG = nullptr;
}

}  // namespace Marovane::Runtime
