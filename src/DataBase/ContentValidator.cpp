/*
 * Reads the filled content tables and the configuration and returns a list of issues, changing
 * none of the content. Validate works through the configuration first, then the required assets,
 * then one table after another, and ends with the results of DuelRanges. A small Checker carries
 * the source and the issue list through these steps, so helpers report by appending and no check
 * stops the ones for other assets. Tables are reached through their static accessors, so they have
 * to be filled before Validate is called.
 */
#include "DataBase/ContentValidator.h"

#include <unordered_set>

#include "DataBase/ContentDatabase.h"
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

namespace Marovane::Runtime {

namespace {

// Holds references to the source and the issue list, so both must outlive it. HasArt is asked
// once, in the constructor, and that answer serves for the whole run.
class Checker {
public:
    Checker(const IContentSource& source, std::vector<ContentIssue>& issues)
        : source_(source), issues_(issues), art_(source.HasArt()) {}

    void Issue(const std::string& file, const std::string& field, const std::string& message) {
        issues_.push_back({file, field, message});
    }
    // An empty sprite field is "no picture"; a named one must exist once the content has art.
    void Sprite(const std::string& file, const std::string& field, const std::string& address) {
        // art_ is tested first, so content without art reports no sprite, whatever address a field
        // names.
        if (art_ && !address.empty() && !source_.HasAddress(address))
            Issue(file, field, "sprite \"" + address + "\" not found");
    }
    // An empty audio ID plays nothing; a named one must be a loaded sound.
    void Audio(const std::string& file, const std::string& field, const std::string& id) {
        if (!id.empty() && !SO_AudioClip::DB().contains(id)) Issue(file, field, "audio \"" + id + "\" has no asset");
    }
    // Each entry is checked on its own, so an empty ID in the list is passed over, and a bad
    // second entry is reported as field[1].
    void AudioList(const std::string& file, const char* field, const std::vector<std::string>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) Audio(file, std::string(field) + "[" + std::to_string(i) + "]", ids[i]);
    }
    template <class E, class Table>
    void Every(const Table& table, const char* kind) {
        // Goes from the enumeration to the table, which is how it finds members that have no
        // asset. There is no file to name for an asset that does not exist, hence the empty one,
        // which ContentError::Format prints as "(content)".
        for (const auto& m : EnumInfo<E>::members)
            if (!table.contains(m.value))
                Issue("", kind, std::string("no asset for ") + EnumInfo<E>::typeName + "." + m.name);
    }

    const IContentSource& source_;
    std::vector<ContentIssue>& issues_;
    bool art_;
};

// The cell and the tile name are checked independently, so one entry can give two issues. The
// layer name is used only to build the field, such as "castleTiles[4].tileName".
void CheckTiles(Checker& c, const SO_Map& map, const char* layer, const std::vector<Database_TileInfo>& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto& t = tiles[i];
        std::string field = std::string(layer) + "[" + std::to_string(i) + "]";
        if (t.positionX < 0 || t.positionX >= map.size.x || t.positionY < 0 || t.positionY >= map.size.y)
            c.Issue(map.file, field, "cell outside the map");
        if (!SO_Tile::DB().contains(t.tileName)) c.Issue(map.file, field + ".tileName", "tile \"" + t.tileName + "\" has no asset");
    }
}

// The upper bounds are exclusive: on a map of size 10 by 8, cell (9, 7) is inside while (10, 0)
// and (0, 8) are not. A map with a zero size contains no cell.
bool Inside(const SO_Map& map, Vector2Int cell) {
    return cell.x >= 0 && cell.x < map.size.x && cell.y >= 0 && cell.y < map.size.y;
}

// A 行军 unit (its main or secondary mode) walks to its march target: it needs one, on the map.
void CheckMarchTargets(Checker& c, const SO_Level& level, const SO_Map& map) {
    for (size_t r = 0; r < level.newRoles.size(); ++r) {
        const SO_OriginRole& o = *level.newRoles[r];
        if (o.mainRobotActionType != EM_RobotActionType::行军 && o.subRobotActionType != EM_RobotActionType::行军)
            continue;
        const std::string field = "newRoles[" + std::to_string(r) + "].onlyMoveTarget";
        // onlyMoveTargetGiven tells an absent target from one at (0, 0), which is an ordinary
        // cell. The coordinates are looked at only when a target was given.
        if (!o.onlyMoveTargetGiven)
            c.Issue(level.file, field, "a 行军 unit (" + EnumName(o.id) + ") has no march target");
        else if (!Inside(map, o.onlyMoveTarget))
            c.Issue(level.file, field,
                    "the march target (" + std::to_string(o.onlyMoveTarget.x) + ", " +
                        std::to_string(o.onlyMoveTarget.y) + ") lies outside the map");
    }
}

}  // namespace

// Load calls this after Link, but the references are checked here through the stored IDs and
// names, not through the pointers Link fills in.
std::vector<ContentIssue> ContentValidator::Validate(const IContentSource& source, bool requireComplete) {
    std::vector<ContentIssue> issues;
    Checker c(source, issues);

    const SO_Config* config = SO_Config::CONFIG.get();
    // A missing configuration is one issue and skips only the checks in the else branch; the
    // tables below are still examined.
    if (!config) {
        c.Issue("", SO_Config::ADDRESS, "the configuration is not loaded");
    } else {
        // Each name is paired with the address of its member, so one loop checks them all and the
        // issue names the right field. A new configuration sound needs its pair here to be
        // checked.
        const std::pair<const char*, const std::string*> sounds[] = {
            {"soundDuel", &config->soundDuel},           {"soundHeal", &config->soundHeal},
            {"soundUse", &config->soundUse},             {"soundClickRole", &config->soundClickRole},
            {"soundMessageWindow", &config->soundMessageWindow}, {"soundTipWindow", &config->soundTipWindow},
            {"soundSkillActive", &config->soundSkillActive}, {"musicPrepare", &config->musicPrepare}};
        for (auto& [field, id] : sounds) c.Audio(config->file, field, *id);
        // A wrong count does not end the check: the masks that are present are still looked up one
        // by one.
        if (config->masks.size() != 14) c.Issue(config->file, "masks", "expected 14 mask images");
        for (size_t i = 0; i < config->masks.size(); ++i)
            c.Sprite(config->file, "masks[" + std::to_string(i) + "]", config->masks[i]);
        if (config->MAX_LEVEL <= 0) c.Issue(config->file, "MAX_LEVEL", "must be above 0");
        if (config->SAVE_PAGE_MAX <= 0) c.Issue(config->file, "SAVE_PAGE_MAX", "must be above 0");
        // The configuration and the level records agree on which levels exist: every level up to the
        // last enterable one has its record (its map is checked with the record below), and no record
        // lies beyond it, where no camp page would ever lead. The last level's camp reads no level
        // after it.
        if (config->MAX_ACCESS_LEVEL <= 0) c.Issue(config->file, "MAX_ACCESS_LEVEL", "must be above 0");
        // With MAX_ACCESS_LEVEL 5 and records for 1 to 4 and 7, this loop reports level 5 against
        // the configuration's file, and the next one reports level 7 against that level's own
        // file. At 0 this loop does not run, and each level record counts as outside.
        for (int l = 1; l <= config->MAX_ACCESS_LEVEL; ++l)
            if (!SO_Level::DB().contains(l))
                c.Issue(config->file, "MAX_ACCESS_LEVEL", "level " + std::to_string(l) + " has no asset");
        for (auto& [id, level] : SO_Level::DB())
            if (id < 1 || id > config->MAX_ACCESS_LEVEL)
                c.Issue(level->file, "id",
                        "level " + std::to_string(id) + " lies outside 1 to MAX_ACCESS_LEVEL (" +
                            std::to_string(config->MAX_ACCESS_LEVEL) + "): no page leads to it");
    }

    // Assets the game reads without asking: the empty item and the job with the fallback animations.
    if (!SO_Item::DB().contains(EM_Item::无)) c.Issue("", "SO_Item", "no asset for EM_Item.无 (the empty item)");
    if (!SO_Job::DB().contains(EM_Job::无)) c.Issue("", "SO_Job", "no asset for EM_Job.无 (the fallback job)");
    // Small fixtures hold only a few assets, so the full sweep is optional. The two 无 assets above
    // are demanded in either mode.
    if (requireComplete) {
        c.Every<EM_Item>(SO_Item::DB(), "SO_Item");
        c.Every<EM_Job>(SO_Job::DB(), "SO_Job");
        c.Every<EM_ItemType>(SO_Item_Type::DB(), "SO_Item_Type");
        c.Every<EM_Skill>(SO_Skill::DB(), "SO_Skill");
        c.Every<EM_Bonus>(SO_Bonus::DB(), "SO_Bonus");
        c.Every<EM_Affix>(SO_Affix::DB(), "SO_Affix");
        c.Every<EM_Tile>(SO_Tile_Info::DB(), "SO_Tile_Info");
        c.Every<EM_RobotActionType>(SO_RobotAction_Type::DB(), "SO_RobotAction_Type");
        c.Every<EM_Role>(SO_Role::DB(), "SO_Role");
        // Load with requireComplete has already stopped at the first overlay tile it could not
        // read. For a caller that runs Validate by itself, this loop names each missing one.
        for (const char* address : ContentDatabase::OVERLAY_TILES)
            if (!source.HasAddress(address)) c.Issue("", address, "overlay tile not found");
    }

    // Unlike sprites, sound files are looked up even when the content has no art.
    for (auto& [id, clip] : SO_AudioClip::DB())
        if (!source.HasAddress(clip->audioClip)) c.Issue(clip->file, "audioClip", "sound \"" + clip->audioClip + "\" not found");
    // Goes through the index by name, the one Link searches for the palettes of jobs.
    for (auto& [key, chart] : SO_ColorChart::ByName())
        if (chart->colorChart.empty()) c.Issue(chart->file, "colorChart", "the palette is empty");
    for (auto& [id, bonus] : SO_Bonus::DB()) {
        c.Sprite(bonus->file, "icon", bonus->icon);
        c.Sprite(bonus->file, "border", bonus->border);
    }
    for (auto& [id, affix] : SO_Affix::DB()) c.Sprite(affix->file, "icon", affix->icon);
    for (auto& [id, type] : SO_Item_Type::DB()) c.Sprite(type->file, "类型图标", type->类型图标);
    for (auto& [id, item] : SO_Item::DB()) {
        c.Sprite(item->file, "icon", item->icon);
        // Equal bounds are allowed: 1 to 1 is a range of exactly one distance, while 2 to 1 could
        // match none.
        if (item->最小范围 > item->最大范围) c.Issue(item->file, "最小范围", "above 最大范围");
    }
    for (auto& [id, skill] : SO_Skill::DB()) {
        c.Sprite(skill->file, "iconSmall", skill->iconSmall);
        c.Sprite(skill->file, "iconBig", skill->iconBig);
        c.Sprite(skill->file, "border", skill->border);
    }
    for (auto& [id, mode] : SO_RobotAction_Type::DB()) c.Sprite(mode->file, "类型图标", mode->类型图标);
    // The weapon count is taken from weaponListID, so an entry whose type has no asset still
    // counts as a slot; Link reports that entry separately.
    for (auto& [id, job] : SO_Job::DB()) {
        c.Sprite(job->file, "idleSprite", job->idleSprite);
        c.Audio(job->file, "soundMove", job->soundMove);
        // The camp and unit screens show four weapon slots of every job.
        if (job->weaponListID.size() < 4) c.Issue(job->file, "weaponList", "fewer than 4 entries");
        if (job->moveStep < 0) c.Issue(job->file, "moveStep", "below 0");
        for (size_t i = 0; i < job->battleAnimeList.size(); ++i) {
            const auto& a = job->battleAnimeList[i].battleAnimeAudio;
            std::string base = "battleAnimeList[" + std::to_string(i) + "].battleAnimeAudio.";
            // The names are only the last part of the field: base is put in front, giving for
            // example "battleAnimeList[1].battleAnimeAudio.soundHit". An empty ID is passed over
            // by Audio, so an animation need not fill in each sound.
            const std::pair<const char*, const std::string*> ids[] = {
                {"soundHitStart", &a.soundHitStart},     {"soundHit", &a.soundHit},
                {"soundMissStart", &a.soundMissStart},   {"soundMiss", &a.soundMiss},
                {"soundCriticalStart", &a.soundCriticalStart}, {"soundCritical", &a.soundCritical},
                {"soundMagicStart", &a.soundMagicStart}, {"soundMagicAttack", &a.soundMagicAttack},
                {"soundMagicHit", &a.soundMagicHit},     {"soundMagicCritical", &a.soundMagicCritical},
                {"soundMagicMiss", &a.soundMagicMiss}};
            for (auto& [field, id] : ids) c.Audio(job->file, base + field, *id);
        }
    }
    for (auto& [id, role] : SO_Role::DB()) {
        c.Sprite(role->file, "maleIcon", role->maleIcon);
        c.Sprite(role->file, "malePortrait", role->malePortrait);
        c.Sprite(role->file, "femaleIcon", role->femaleIcon);
        c.Sprite(role->file, "femalePortrait", role->femalePortrait);
        if (role->roleName.empty()) c.Issue(role->file, "roleName", "missing");
    }
    for (auto& [key, tile] : SO_Tile::DB()) {
        c.Sprite(tile->file, "sprite", tile->sprite);
        // Tiles are keyed by name and terrain records by type, so a tile that exists can still
        // name a terrain without a record.
        if (!SO_Tile_Info::DB().contains(tile->defaultTerrainType))
            c.Issue(tile->file, "defaultTerrainType", "terrain \"" + EnumName(tile->defaultTerrainType) + "\" has no asset");
    }

    for (auto& [id, map] : SO_Map::DB()) {
        CheckTiles(c, *map, "foregroundTiles", map->foregroundTiles);
        CheckTiles(c, *map, "backgroundTiles", map->backgroundTiles);
        CheckTiles(c, *map, "castleTiles", map->castleTiles);
        CheckTiles(c, *map, "algorithmTiles", map->algorithmTiles);
        // The reverse of CheckTiles: that one finds entries lying off the map, this one finds
        // cells that no entry covers. A map of 20 by 15 has 300 cells, and each gap is an issue of
        // its own.
        for (int y = 0; y < map->size.y; ++y)
            for (int x = 0; x < map->size.x; ++x)
                if (!map->Get(x, y))
                    c.Issue(map->file, "algorithmTiles",
                            "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") has no terrain record");
        for (size_t i = 0; i < map->highlightPositionList.size(); ++i)
            if (!Inside(*map, map->highlightPositionList[i]))
                c.Issue(map->file, "highlightPositionList[" + std::to_string(i) + "]", "cell outside the map");
    }
    for (auto& [id, level] : SO_Level::DB()) {
        c.AudioList(level->file, "地图背景乐_玩家", level->地图背景乐_玩家);
        c.AudioList(level->file, "地图背景乐_友方", level->地图背景乐_友方);
        c.AudioList(level->file, "地图背景乐_敌人", level->地图背景乐_敌人);
        c.AudioList(level->file, "地图背景乐_中立", level->地图背景乐_中立);
        c.AudioList(level->file, "战斗背景乐_玩家", level->战斗背景乐_玩家);
        c.AudioList(level->file, "战斗背景乐_敌人", level->战斗背景乐_敌人);
        c.AudioList(level->file, "战斗背景乐_头目", level->战斗背景乐_头目);
        // Level and map share the same number as key: level 3 is played on map 3. Find gives a
        // pointer to the stored shared pointer, hence the double dereference below.
        auto* found = SO_Map::DB().Find(id);
        if (!found) {
            c.Issue(level->file, "id", "level " + std::to_string(id) + " has no map");
            // The cell checks need the map's size, so the rest of this level is skipped, including
            // the check of secondary modes. The music lists above have been checked by then.
            continue;
        }
        const SO_Map& m = **found;
        CheckMarchTargets(c, *level, m);
        // One set serves the whole level. The level's own positions go in first, then the cells of
        // each unit, so a unit is reported both on a cell of that list and on a cell of another
        // unit. With (3, 4) in the level's positions, a unit placed at (3, 4) gives "cell already
        // taken".
        std::unordered_set<Vector2Int> taken;
        for (size_t i = 0; i < level->positions.size(); ++i) {
            if (!Inside(m, level->positions[i])) c.Issue(level->file, "positions[" + std::to_string(i) + "]", "cell outside the map");
            taken.insert(level->positions[i]);
        }
        for (size_t r = 0; r < level->newRoles.size(); ++r) {
            // A heal mode runs its secondary mode when it has no patient: a heal mode there would
            // run itself again without end.
            const EM_RobotActionType sub = level->newRoles[r]->subRobotActionType;
            // Only the secondary mode is tested; as a main mode, 先知 and 补给 are accepted.
            if (sub == EM_RobotActionType::先知 || sub == EM_RobotActionType::补给)
                c.Issue(level->file, "newRoles[" + std::to_string(r) + "].subRobotActionType",
                        "a heal mode (" + EnumName(sub) + ") cannot be a secondary mode");
            for (size_t i = 0; i < level->newRoles[r]->positions.size(); ++i) {
                Vector2Int cell = level->newRoles[r]->positions[i];
                std::string field = "newRoles[" + std::to_string(r) + "].positions[" + std::to_string(i) + "]";
                // insert returns false in second when the cell was already there, so testing and
                // marking are one step. A cell outside the map is not marked, so two units at (-1,
                // 0) each give "cell outside the map" and neither gives "cell already taken".
                if (!Inside(m, cell)) c.Issue(level->file, field, "cell outside the map");
                else if (!taken.insert(cell).second) c.Issue(level->file, field, "cell already taken");
            }
        }
    }
    // DuelRanges builds its own list, so its issues are appended here and come after those of the
    // tables.
    auto ranges = DuelRanges();
    issues.insert(issues.end(), ranges.begin(), ranges.end());
    return issues;
}

}  // namespace Marovane::Runtime
