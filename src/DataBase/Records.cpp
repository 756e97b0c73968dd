// Readers of the plain records nested inside assets.
#include "Data/RoleAttribute.h"
#include "DataBase/AssetReader.h"
#include "DataBase/Database_TileInfo.h"
#include "DataBase/Database_TileStepCost.h"
#include "DataBase/SO_BattleAnime.h"
#include "DataBase/SO_BattleAnimeAudio.h"
#include "DataBase/SO_GrowType.h"

namespace Marovane::Runtime {

// The enum's numeric value is the index into Values(), so the order of EM_RoleAttribute and the
// order of that array must change together. The check comes before the cast to size_t, which would
// turn a negative value into a huge index.
int RoleAttribute::Get(EM_RoleAttribute type) const {
    int i = static_cast<int>(type);
    if (i < 0 || i > 8) throw std::out_of_range("type");
    return Values()[static_cast<size_t>(i)];
}

// Signs and limits are not judged here: ContentValidator::DuelRanges checks 行动点 later and accepts
// a negative one in a job's modifier.
RoleAttribute RoleAttribute::FromJson(AssetReader& r) {
    RoleAttribute a;
    a.生命值上限 = r.Int("生命值上限");
    a.行动点 = r.Int("行动点");
    a.力量 = r.Int("力量");
    a.魔力 = r.Int("魔力");
    a.技巧 = r.Int("技巧");
    a.敏捷 = r.Int("敏捷");
    a.物理抗性 = r.Int("物理抗性");
    a.魔法抗性 = r.Int("魔法抗性");
    a.幸运 = r.Int("幸运");
    return a;
}

// The tile stays a plain name; nothing here looks up the SO_Tile it refers to.
Database_TileInfo Database_TileInfo::FromJson(AssetReader& r) {
    Database_TileInfo t;
    t.positionX = r.Int("positionX");
    t.positionY = r.Int("positionY");
    t.tileName = r.Text("tileName");
    return t;
}

// A move type added to the enum without a case here lands in the default and cannot enter the
// terrain, instead of walking it for free.
int Database_TileStepCost::operator[](EM_MoveType moveType) const {
    switch (moveType) {
        case EM_MoveType::轻装甲: return lightArmor;
        case EM_MoveType::重装甲: return heavyArmor;
        case EM_MoveType::魔法师: return magic;
        case EM_MoveType::游侠: return range;
        case EM_MoveType::骑士: return knight;
        case EM_MoveType::海贼: return pirate;
        case EM_MoveType::天马: return pegasus;
        default: return IMPASSABLE;
    }
}

// Each cost has to be read here: a field left out would keep its initial 0, which is a free step,
// not IMPASSABLE.
Database_TileStepCost Database_TileStepCost::FromJson(AssetReader& r) {
    Database_TileStepCost c;
    c.lightArmor = r.Int("lightArmor");
    c.heavyArmor = r.Int("heavyArmor");
    c.magic = r.Int("magic");
    c.range = r.Int("range");
    c.knight = r.Int("knight");
    c.pirate = r.Int("pirate");
    c.pegasus = r.Int("pegasus");
    return c;
}

SO_BattleAnimeAudio SO_BattleAnimeAudio::FromJson(AssetReader& r) {
    SO_BattleAnimeAudio a;
    a.soundHitStart = r.Text("soundHitStart");
    a.soundHit = r.Text("soundHit");
    a.soundMissStart = r.Text("soundMissStart");
    a.soundMiss = r.Text("soundMiss");
    a.soundCriticalStart = r.Text("soundCriticalStart");
    a.soundCritical = r.Text("soundCritical");
    a.soundMagicStart = r.Text("soundMagicStart");
    a.soundMagicAttack = r.Text("soundMagicAttack");
    a.soundMagicHit = r.Text("soundMagicHit");
    a.soundMagicCritical = r.Text("soundMagicCritical");
    a.soundMagicMiss = r.Text("soundMagicMiss");
    return a;
}

SO_BattleAnime SO_BattleAnime::FromJson(AssetReader& r) {
    SO_BattleAnime a;
    // The second argument repeats the member's initial value in the header; change both together.
    a.animeOverTime = r.Real("animeOverTime", 0.85f);
    a.isLeft = r.Flag("isLeft");
    a.isMelee = r.Flag("isMelee");
    a.itemID = r.Enum<EM_Item>("itemID");
    a.itemTypeID = r.Enum<EM_ItemType>("itemTypeID");
    a.animeSkillActive = r.Text("animeSkillActive");
    a.animeRun = r.Text("animeRun");
    a.animeHit = r.Text("animeHit");
    a.animeCritical = r.Text("animeCritical");
    a.animeMiss = r.Text("animeMiss");
    a.animeAttackOver = r.Text("animeAttackOver");
    a.animeBattleOver = r.Text("animeBattleOver");
    // The nested record is read by passing its own FromJson to the reader, so new sound fields
    // need no change here.
    a.battleAnimeAudio = r.Object("battleAnimeAudio", SO_BattleAnimeAudio::FromJson);
    return a;
}

// Growth rates are read as real numbers, unlike the whole-number attributes they belong to. Limits
// are left to the validator, which checks 行动点成长率 in DuelRanges.
SO_GrowType SO_GrowType::FromJson(AssetReader& r) {
    SO_GrowType g;
    g.血量成长率 = r.Real("血量成长率");
    g.力量成长率 = r.Real("力量成长率");
    g.魔力成长率 = r.Real("魔力成长率");
    g.技巧成长率 = r.Real("技巧成长率");
    g.敏捷成长率 = r.Real("敏捷成长率");
    g.物理防御成长率 = r.Real("物理防御成长率");
    g.魔法抗性成长率 = r.Real("魔法抗性成长率");
    g.幸运成长率 = r.Real("幸运成长率");
    g.行动点成长率 = r.Real("行动点成长率");
    return g;
}

}  // namespace Marovane::Runtime
