#pragma once
// The whole content load, synchronous: the configuration, the overlay tiles, the fifteen kinds in the
// database feature's order, then the references between assets resolved and the content validated.
// The database feature drives the same steps; tools, tests and benchmarks call Load directly.
#include <memory>
#include <string>
#include <vector>

#include "DataBase/AssetCollect.h"
#include "DataBase/ContentIssue.h"
#include "DataBase/ContentSource.h"

namespace Marovane::Runtime {

class SO_Tile;

class ContentDatabase {
public:
    // The map overlay tiles by address, in the order the database feature keeps them.
    static constexpr const char* OVERLAY_TILES[21] = {
        "cursorTile",        "moveRange_Player", "moveRange_Enemy",   "moveRange_Neutral", "moveRange_Friend",
        "ActionRange_Awake", "ActionRange_Attack", "ActionRange_Heal", "ActionRange_Swap",  "HighLightRange",
        "movePath_C",        "movePath_DL",      "movePath_DR",       "movePath_LR",       "movePath_UD",
        "movePath_UL",       "movePath_UR",      "moveArrow_Up",      "moveArrow_Down",    "moveArrow_Left",
        "moveArrow_Right"};

    // The fifteen collects, in order: 音频, 调色板, 增益, 道具, 词缀, 道具类型, 职业, 关卡, 地图, 角色,
    // 技能, 地块, 地形, 行动模式, 偷窃.
    static void CollectAll(IContentSource& source, LabelReference& label);
    // One overlay tile by address (not entered in any table).
    static std::shared_ptr<SO_Tile> LoadOverlayTile(IContentSource& source, const std::string& address);
    // Resolves every reference between loaded assets; each one that does not resolve is an issue.
    static std::vector<ContentIssue> Link(IContentSource& source);

    struct Result {
        std::vector<std::shared_ptr<SO_Tile>> overlayTiles;  // by OVERLAY_TILES order
        std::vector<ContentIssue> issues;                    // empty when the content is sound
    };
    // Everything: configuration, overlay tiles, collects, link, validation. A damaged file stops the
    // load at once with its issue; otherwise every issue found is reported.
    static Result Load(IContentSource& source, bool requireComplete = true);

    // Empties every table and the configuration (tests and tools that load more than once).
    static void ClearAll();
};

}  // namespace Marovane::Runtime
