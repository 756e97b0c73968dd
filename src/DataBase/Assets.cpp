// Readers of the loaded asset kinds and their LoadAsset (a later asset with the same key replaces the
// earlier one in the table without a message).
#include "DataBase/AssetReader.h"
#include "DataBase/SO_Affix.h"
#include "DataBase/SO_AudioClip.h"
#include "DataBase/SO_Bonus.h"
#include "DataBase/SO_ColorChart.h"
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
#include "DataBase/TerrainRevision.h"

namespace Marovane::Runtime {

// Text returns an empty string for an absent, a null and an empty ID alike, so one test covers all
// three. The ID is the key in the table, which is why it gets no default, unlike audioClip.
std::shared_ptr<SO_AudioClip> SO_AudioClip::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_AudioClip>();
    a->ID = r.Text("ID");
    if (a->ID.empty()) r.Fail("ID", "missing");
    a->audioClip = r.Text("audioClip");
    return a;
}
// The parse comes first, here and in the other LoadAsset methods below, so an asset that throws
// leaves the table as it was.
void SO_AudioClip::LoadAsset(const LoadedAsset& asset) {
    auto a = ParseAsset<SO_AudioClip>(asset);
    Storage().Set(a->ID, a);
}

// Gives 0 for a component that the object leaves out, so {"y": 10} becomes the shift (0, 10, 0).
static ColorSwapParam::Shift ReadShift(AssetReader& r) { return {r.Int("x"), r.Int("y"), r.Int("z")}; }

std::shared_ptr<SO_ColorChart> SO_ColorChart::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_ColorChart>();
    c->colorChartCopy = r.Color32List("colorChartCopy");
    c->assetFolder = r.Text("assetFolder");
    c->assetPath = r.Text("assetPath");
    c->job = r.Enum<EM_Job>("job");
    c->faction = r.Enum<EM_Faction>("faction");
    // Each part is read only if authored, so that ColorSwapParam's own defaults survive for the
    // rest; an unconditional Cell or Object would overwrite them with zeros. A part authored as
    // null passes Has and does become zeros.
    if (r.Has("colorSwapParam")) {
        c->colorSwapParam = r.Object("colorSwapParam", [](AssetReader& p) {
            ColorSwapParam s;
            if (p.Has("rangeH")) s.rangeH = p.Cell("rangeH");
            if (p.Has("rangeS")) s.rangeS = p.Cell("rangeS");
            if (p.Has("rangeV")) s.rangeV = p.Cell("rangeV");
            if (p.Has("colorPlayer")) s.colorPlayer = p.Object("colorPlayer", ReadShift);
            if (p.Has("colorFriend")) s.colorFriend = p.Object("colorFriend", ReadShift);
            if (p.Has("colorEnemy")) s.colorEnemy = p.Object("colorEnemy", ReadShift);
            if (p.Has("colorNeutral")) s.colorNeutral = p.Object("colorNeutral", ReadShift);
            return s;
        });
    }
    c->colorChart = r.Color32List("colorChart");
    return c;
}
void SO_ColorChart::LoadAsset(const LoadedAsset& asset) {
    auto c = ParseAsset<SO_ColorChart>(asset);
    // Remember receives the chart after ParseAsset has filled in its name and file, and before the
    // table entry is set. It is called for every chart loaded, including one that then takes the
    // place of an earlier chart with the same job and faction.
    Remember(c);
    Storage().Set(KeyOf(c->job, c->faction), c);
}
// Searches colorChart, not colorChartCopy, from the front, so a colour listed twice yields its
// lower index. A colour that is not in the chart yields -1, which the caller must test before
// using the result as an index.
int SO_ColorChart::IndexOf(const Color32& color) const {
    for (size_t i = 0; i < colorChart.size(); ++i)
        if (colorChart[i] == color) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<SO_Bonus> SO_Bonus::FromJson(AssetReader& r) {
    auto b = std::make_shared<SO_Bonus>();
    b->ID = r.Enum<EM_Bonus>("ID");
    b->modifierName = r.Text("modifierName");
    b->isAwakened = r.Flag("isAwakened");
    b->description = r.Text("description");
    b->icon = r.Text("icon");
    b->border = r.Text("border");
    // Has protects the default of numberColor: without the test, a bonus that gives no colour
    // would get opaque black from RealColor.
    if (r.Has("numberColor")) b->numberColor = r.RealColor("numberColor");
    return b;
}
void SO_Bonus::LoadAsset(const LoadedAsset& asset) {
    auto b = ParseAsset<SO_Bonus>(asset);
    Storage().Set(b->ID, b);
}

// An absent ID reads as the enumeration's value 0, and the affix is then stored under that key. A
// name or number that EM_Affix does not define throws instead.
std::shared_ptr<SO_Affix> SO_Affix::FromJson(AssetReader& r) {
    auto a = std::make_shared<SO_Affix>();
    a->ID = r.Enum<EM_Affix>("ID");
    a->displayName = r.Text("displayName");
    a->isAreaAffix = r.Flag("isAreaAffix");
    a->power = r.Int("power");
    a->effectDescription = r.Text("effectDescription");
    a->specialDescription = r.Text("specialDescription");
    a->icon = r.Text("icon");
    a->isIconDisplay = r.Flag("isIconDisplay");
    return a;
}
void SO_Affix::LoadAsset(const LoadedAsset& asset) {
    auto a = ParseAsset<SO_Affix>(asset);
    Storage().Set(a->ID, a);
}

// The five flags default to false, so a type permits just what its asset grants. Flag takes JSON
// true or false and refuses 1 or "true".
std::shared_ptr<SO_Item_Type> SO_Item_Type::FromJson(AssetReader& r) {
    auto t = std::make_shared<SO_Item_Type>();
    t->id = r.Enum<EM_ItemType>("id");
    t->类型图标 = r.Text("类型图标");
    t->可进行战斗 = r.Flag("可进行战斗");
    t->可进行治疗 = r.Flag("可进行治疗");
    t->可在战场使用 = r.Flag("可在战场使用");
    t->可在整备使用 = r.Flag("可在整备使用");
    t->可修复 = r.Flag("可修复");
    return t;
}
void SO_Item_Type::LoadAsset(const LoadedAsset& asset) {
    auto t = ParseAsset<SO_Item_Type>(asset);
    Storage().Set(t->id, t);
}

// The values of 类型 and 特殊效果 are stored as ids in 类型ID and 特殊效果ID without a look-up, so an item can
// be parsed before the types and affixes it names. When 要求属性 is absent, RoleAttribute::FromJson
// still runs, on an empty object.
std::shared_ptr<SO_Item> SO_Item::FromJson(AssetReader& r) {
    auto i = std::make_shared<SO_Item>();
    i->id = r.Enum<EM_Item>("id");
    i->名称 = r.Text("名称");
    i->icon = r.Text("icon");
    i->购买价格 = r.Int("购买价格");
    i->类型ID = r.Enum<EM_ItemType>("类型");
    i->耐久值 = r.Int("耐久值");
    i->攻击力 = r.Int("攻击力");
    i->命中率 = r.Int("命中率");
    i->行动力消耗 = r.Int("行动力消耗");
    i->重量 = r.Int("重量");
    i->必杀率 = r.Int("必杀率");
    i->最小范围 = r.Int("最小范围");
    i->最大范围 = r.Int("最大范围");
    i->要求属性 = r.Object("要求属性", RoleAttribute::FromJson);
    i->特殊效果ID = r.EnumList<EM_Affix>("特殊效果");
    i->道具描述 = r.Text("道具描述");
    i->使用描述 = r.Text("使用描述");
    i->非武器描述 = r.Text("非武器描述");
    return i;
}
void SO_Item::LoadAsset(const LoadedAsset& asset) {
    auto i = ParseAsset<SO_Item>(asset);
    Storage().Set(i->id, i);
}

std::shared_ptr<SO_Skill> SO_Skill::FromJson(AssetReader& r) {
    auto s = std::make_shared<SO_Skill>();
    s->ID = r.Enum<EM_Skill>("ID");
    s->displayName = r.Text("displayName");
    s->effectTriggerTime = r.Enum<EM_EffectTriggerTime>("effectTriggerTime");
    s->triggerDescription = r.Text("triggerDescription");
    s->normalDescription = r.Text("normalDescription");
    s->awakenedDescription = r.Text("awakenedDescription");
    s->specialDescription = r.Text("specialDescription");
    s->iconSmall = r.Text("iconSmall");
    s->iconBig = r.Text("iconBig");
    s->skillColor = r.Enum<EM_SkillColor>("skillColor");
    s->border = r.Text("border");
    s->probability = r.Int("probability");
    // The two arrays pair up by index, so both must keep the same order. A modifier that the asset
    // omits keeps the value a new SO_Skill has; [30, 5] under "modifier2" lands in s->modifier2 as
    // x = 30, y = 5.
    Vector2Int* mods[5] = {&s->modifier1, &s->modifier2, &s->modifier3, &s->modifier4, &s->modifier5};
    const char* names[5] = {"modifier1", "modifier2", "modifier3", "modifier4", "modifier5"};
    for (int k = 0; k < 5; ++k)
        if (r.Has(names[k])) *mods[k] = r.Cell(names[k]);
        else r.Int(names[k]);  // marks the field as known
    s->isIconDisplay = r.Flag("isIconDisplay");
    s->isTextDisplay = r.Flag("isTextDisplay");
    s->attacker = r.Flag("attacker");
    s->counter = r.Flag("counter");
    s->critical = r.Flag("critical");
    s->hit = r.Flag("hit");
    s->miss = r.Flag("miss");
    s->meleeAttack = r.Flag("meleeAttack");
    s->rangedAttack = r.Flag("rangedAttack");
    s->physicalAttack = r.Flag("physicalAttack");
    s->magicAttack = r.Flag("magicAttack");
    return s;
}
void SO_Skill::LoadAsset(const LoadedAsset& asset) {
    auto s = ParseAsset<SO_Skill>(asset);
    Storage().Set(s->ID, s);
}

// Maps an index to the address of one of this job's chart members, so a caller can read or set the
// chart through it while the job lives. The index must lie in 0 to 7. The 待机 charts follow the
// plain ones in the same order, so i + 4 is the counterpart of i: 1 is 颜色映射表友方 and 5 is 颜色映射表友方待机.
std::shared_ptr<SO_ColorChart>* SO_Job::PaletteSlot(int i) {
    std::shared_ptr<SO_ColorChart>* slots[8] = {&颜色映射表玩家,     &颜色映射表友方,     &颜色映射表敌人,
                                                 &颜色映射表中立,     &颜色映射表玩家待机, &颜色映射表友方待机,
                                                 &颜色映射表敌人待机, &颜色映射表中立待机};
    return slots[i];
}

std::shared_ptr<SO_Job> SO_Job::FromJson(AssetReader& r) {
    auto j = std::make_shared<SO_Job>();
    j->id = r.Enum<EM_Job>("id");
    j->jobName = r.Text("jobName");
    j->isIgnoreTerrainAttribute = r.Flag("isIgnoreTerrainAttribute");
    j->moveStep = r.Int("moveStep");
    j->moveSpeed = r.Int("moveSpeed");
    j->moveSpeedFast = r.Int("moveSpeedFast");
    j->soundMove = r.Text("soundMove");
    j->moveType = r.Enum<EM_MoveType>("moveType");
    j->jobChangeRequire = r.Enum<EM_Item>("jobChangeRequire");
    j->idleSprite = r.Text("idleSprite");
    j->jobAOC = r.Text("jobAOC");
    j->readyAnimeFacingRight = r.Flag("readyAnimeFacingRight");
    j->battleReadyAOC = r.Text("battleReadyAOC");
    // Palettes are kept by name at this stage: paletteNames[k] takes the text of the field
    // PALETTE_FIELDS[k], and the chart pointers reached through PaletteSlot are not filled here.
    for (int k = 0; k < 8; ++k) j->paletteNames[k] = r.Text(PALETTE_FIELDS[k]);
    j->battleAnimeList = r.ObjectList("battleAnimeList", SO_BattleAnime::FromJson);
    j->jobTypeList = r.EnumList<EM_JobTag>("jobTypeList");
    j->weaponListID = r.EnumList<EM_ItemType>("weaponList");
    j->skillListID = r.EnumList<EM_Skill>("skillList");
    j->roleAttributeModifier = r.Object("roleAttributeModifier", RoleAttribute::FromJson);
    return j;
}
void SO_Job::LoadAsset(const LoadedAsset& asset) {
    auto j = ParseAsset<SO_Job>(asset);
    Storage().Set(j->id, j);
}

// Serves SO_Level as the element parser of newRoles, so its errors carry the level's file and a
// path such as newRoles[2].age.
std::shared_ptr<SO_OriginRole> SO_OriginRole::FromJson(AssetReader& r) {
    auto o = std::make_shared<SO_OriginRole>();
    o->id = r.Enum<EM_Role>("id");
    o->faction = r.Enum<EM_Faction>("faction");
    o->age = r.Int("age");
    o->level = r.Int("level");
    o->hadChanged = r.Flag("hadChanged");
    o->positions = r.CellList("positions");
    o->itemsID = r.EnumList<EM_Item>("items");
    auto drops = r.ObjectList("dropItems", [](AssetReader& d) {
        return std::pair<EM_Item, int>{d.Enum<EM_Item>("item"), d.Int("count")};
    });
    // Splits each drop over two parallel lists that must stay equal in length and order:
    // dropItemIDs[n] names the item whose count is in dropItems[n]. Two drops with counts 2 and 1
    // give two ids and the rewards {nullptr, 2} and {nullptr, 1}; the pointer stays null here
    // because the parse looks up no item.
    for (auto& [item, count] : drops) {
        o->dropItemIDs.push_back(item);
        o->dropItems.push_back(Reward{nullptr, count});
    }
    o->isSoldier = r.Flag("isSoldier");
    o->soldierSign = r.Text("soldierSign");
    o->soldierName = r.Text("soldierName");
    o->soldierGender = r.Enum<EM_Gender>("soldierGender");
    o->tempRole = r.Flag("tempRole");
    o->isBoss = r.Flag("isBoss");
    o->mainRobotActionType = r.Enum<EM_RobotActionType>("mainRobotActionType");
    o->subRobotActionType = r.Enum<EM_RobotActionType>("subRobotActionType");
    o->lockTarget = r.Enum<EM_Role>("lockTarget");
    o->autoChangeMode = r.Flag("autoChangeMode");
    o->healerDistance = r.Int("healerDistance");
    // Cell returns (0, 0) for an absent field, which is also a valid cell, so the flag records
    // whether a target was authored at all. Readers of onlyMoveTarget need it to tell the two
    // apart.
    o->onlyMoveTargetGiven = r.Has("onlyMoveTarget");
    if (o->onlyMoveTargetGiven) o->onlyMoveTarget = r.Cell("onlyMoveTarget");
    else r.Int("onlyMoveTarget");
    o->onlyMoveAutoDuel = r.Flag("onlyMoveAutoDuel");
    return o;
}

// Roles and new items are kept as ids, and a list that the asset omits reads as empty rather than
// as an error. An absent id reads as 0, which is then the level's key.
std::shared_ptr<SO_Level> SO_Level::FromJson(AssetReader& r) {
    auto l = std::make_shared<SO_Level>();
    l->id = r.Int("id");
    l->openStore = r.Flag("openStore");
    l->title = r.Text("title");
    l->distribute = r.Text("distribute");
    l->markText = r.Text("markText");
    l->winDistribute = r.Text("winDistribute");
    l->loseDistribute = r.Text("loseDistribute");
    l->地图背景乐_玩家 = r.TextList("地图背景乐_玩家");
    l->地图背景乐_友方 = r.TextList("地图背景乐_友方");
    l->地图背景乐_敌人 = r.TextList("地图背景乐_敌人");
    l->地图背景乐_中立 = r.TextList("地图背景乐_中立");
    l->战斗背景乐_玩家 = r.TextList("战斗背景乐_玩家");
    l->战斗背景乐_敌人 = r.TextList("战斗背景乐_敌人");
    l->战斗背景乐_头目 = r.TextList("战斗背景乐_头目");
    l->positions = r.CellList("positions");
    l->aliveRoles = r.EnumList<EM_Role>("aliveRoles");
    l->mandatoryRoles = r.EnumList<EM_Role>("mandatoryRoles");
    l->cantGoMapRoles = r.EnumList<EM_Role>("cantGoMapRoles");
    l->newRoles = r.ObjectList("newRoles", SO_OriginRole::FromJson);
    l->newItemsID = r.EnumList<EM_Item>("newItems");
    return l;
}
void SO_Level::LoadAsset(const LoadedAsset& asset) {
    auto l = ParseAsset<SO_Level>(asset);
    Storage().Set(l->id, l);
}

std::shared_ptr<SO_Map> SO_Map::FromJson(AssetReader& r) {
    auto m = std::make_shared<SO_Map>();
    m->id = r.Int("id");
    m->size = r.Cell("size");
    // Checked before the tiles are read, because BuildIndex allocates one int per cell. The limit
    // is 1048576 cells: 1024 x 1024 just passes, and 1025 x 1024 = 1049600 is refused. The product
    // is taken in long long, since 65536 x 65536 would not fit an int. A zero side is accepted and
    // gives an empty grid.
    if (m->size.x < 0 || m->size.y < 0 || static_cast<long long>(m->size.x) * m->size.y > 1 << 20)
        r.Fail("size", "map size out of range");
    m->highlightPositionList = r.CellList("highlightPositionList");
    m->foregroundTiles = r.ObjectList("foregroundTiles", Database_TileInfo::FromJson);
    m->backgroundTiles = r.ObjectList("backgroundTiles", Database_TileInfo::FromJson);
    m->castleTiles = r.ObjectList("castleTiles", Database_TileInfo::FromJson);
    m->algorithmTiles = r.ObjectList("algorithmTiles", Database_TileInfo::FromJson);
    // Must follow the reads of size and algorithmTiles, from which the index is built; the other
    // tile lists play no part in it.
    m->BuildIndex();
    return m;
}
void SO_Map::LoadAsset(const LoadedAsset& asset) {
    auto m = ParseAsset<SO_Map>(asset);
    Storage().Set(m->id, m);
}
// Builds the look-up that Get uses: grid_ holds, for each cell within size, an index into
// algorithmTiles or -1 for no tile, and outside_ holds the tiles placed beyond size. Both store
// positions in the list, so a later change to size or algorithmTiles requires another call.
void SO_Map::BuildIndex() {
    BumpTerrainRevision();
    // A negative side is clamped to 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    grid_.assign(static_cast<size_t>(std::max(0, size.x)) * static_cast<size_t>(std::max(0, size.y)), -1);
    outside_.clear();
    for (size_t i = 0; i < algorithmTiles.size(); ++i) {
        const auto& t = algorithmTiles[i];
        if (t.positionX >= 0 && t.positionX < size.x && t.positionY >= 0 && t.positionY < size.y) {
            // Rows are stored one after another, so with size (10, 8) the tile at (3, 2) uses slot
            // 2 * 10 + 3 = 23 of 80. Get must compute the same position.
            int& slot = grid_[static_cast<size_t>(t.positionY) * size.x + t.positionX];
            // The first tile listed for a cell wins: if entries 4 and 9 share a cell, the slot
            // keeps 4.
            if (slot < 0) slot = static_cast<int>(i);
        } else {
            // emplace leaves an existing entry alone, so the first tile wins out here too.
            outside_.emplace(Vector2Int{t.positionX, t.positionY}, static_cast<int>(i));
        }
    }
}
// Returns nullptr for a cell without a tile, whether inside or beyond size, so callers must test
// the result. The range test comes before the casts, so a cell such as (-1, 0) is looked up in
// outside_ instead of indexing grid_. The pointer leads into algorithmTiles and is valid only
// while that list is unchanged.
const Database_TileInfo* SO_Map::Get(int x, int y) const {
    if (x >= 0 && x < size.x && y >= 0 && y < size.y) {
        int i = grid_[static_cast<size_t>(y) * size.x + x];
        return i < 0 ? nullptr : &algorithmTiles[static_cast<size_t>(i)];
    }
    auto it = outside_.find(Vector2Int{x, y});
    return it == outside_.end() ? nullptr : &algorithmTiles[static_cast<size_t>(it->second)];
}

// Both jobs and the skills are stored as ids under names ending in ID, while the JSON keys lack
// that ending. growType and originAttributes are read by child readers, so a misspelt key inside
// them is reported with the nested path.
std::shared_ptr<SO_Role> SO_Role::FromJson(AssetReader& r) {
    auto o = std::make_shared<SO_Role>();
    o->id = r.Enum<EM_Role>("id");
    o->prefab = r.Text("prefab");
    o->roleName = r.Text("roleName");
    o->maleIcon = r.Text("maleIcon");
    o->malePortrait = r.Text("malePortrait");
    o->femaleIcon = r.Text("femaleIcon");
    o->femalePortrait = r.Text("femalePortrait");
    o->gender = r.Enum<EM_Gender>("gender");
    o->description = r.Text("description");
    o->growType = r.Object("growType", SO_GrowType::FromJson);
    o->jobBeforeID = r.Enum<EM_Job>("jobBefore");
    o->jobAfterID = r.Enum<EM_Job>("jobAfter");
    o->skillListID = r.EnumList<EM_Skill>("skillList");
    o->originAttributes = r.Object("originAttributes", RoleAttribute::FromJson);
    return o;
}
void SO_Role::LoadAsset(const LoadedAsset& asset) {
    auto o = ParseAsset<SO_Role>(asset);
    Storage().Set(o->id, o);
}

std::shared_ptr<SO_StealData> SO_StealData::FromJson(AssetReader& r) {
    auto s = std::make_shared<SO_StealData>();
    s->roleID = r.Enum<EM_Role>("roleID");
    s->maxStealCount = r.Int("maxStealCount");
    // Cell serves here as a reader for a plain pair of ints, so the money may be authored as [100,
    // 200] or {"x": 100, "y": 200}; an absent value is (0, 0).
    s->stealMoney = r.Cell("stealMoney");
    s->stealItemList = r.ObjectList("stealItemList", [](AssetReader& i) {
        return StealItem{i.Enum<EM_Item>("itemID"), i.Int("range")};
    });
    return s;
}
void SO_StealData::LoadAsset(const LoadedAsset& asset) {
    auto s = ParseAsset<SO_StealData>(asset);
    Storage().Set(s->roleID, s);
}

std::shared_ptr<SO_Tile> SO_Tile::FromJson(AssetReader& r) {
    auto t = std::make_shared<SO_Tile>();
    t->sprite = r.Text("sprite");
    t->defaultTerrainType = r.Enum<EM_Tile>("defaultTerrainType");
    t->animatedSprites = r.TextList("animatedSprites");
    t->animationSpeed = r.Real("animationSpeed");
    return t;
}
void SO_Tile::LoadAsset(const LoadedAsset& asset) {
    auto t = ParseAsset<SO_Tile>(asset);
    // A tile has no id field, so its key is name, the asset's address. ParseAsset sets that after
    // FromJson returns, which is why the key cannot be used before this point.
    Storage().Set(t->name, t);
    BumpTerrainRevision();
}

std::shared_ptr<SO_Tile_Info> SO_Tile_Info::FromJson(AssetReader& r) {
    auto t = std::make_shared<SO_Tile_Info>();
    t->id = r.Enum<EM_Tile>("id");
    t->tileName = r.Text("tileName");
    t->recoveryPoint = r.Int("recoveryPoint");
    t->actionPoint = r.Int("actionPoint");
    t->hitRate = r.Int("hitRate");
    t->evasionRate = r.Int("evasionRate");
    t->power = r.Int("power");
    t->defend = r.Int("defend");
    t->cost = r.Object("cost", Database_TileStepCost::FromJson);
    return t;
}
void SO_Tile_Info::LoadAsset(const LoadedAsset& asset) {
    auto t = ParseAsset<SO_Tile_Info>(asset);
    Storage().Set(t->id, t);
    // The revision is bumped after the entry is in the table, as in SO_Tile::LoadAsset; for a map,
    // BuildIndex bumps it during the parse.
    BumpTerrainRevision();
}

// The icon and the description may be left out and then read as empty texts, while an id that
// EM_RobotActionType does not define throws before anything reaches the table.
std::shared_ptr<SO_RobotAction_Type> SO_RobotAction_Type::FromJson(AssetReader& r) {
    auto t = std::make_shared<SO_RobotAction_Type>();
    t->id = r.Enum<EM_RobotActionType>("id");
    t->类型图标 = r.Text("类型图标");
    t->类型描述 = r.Text("类型描述");
    return t;
}
void SO_RobotAction_Type::LoadAsset(const LoadedAsset& asset) {
    auto t = ParseAsset<SO_RobotAction_Type>(asset);
    Storage().Set(t->id, t);
}

}  // namespace Marovane::Runtime
