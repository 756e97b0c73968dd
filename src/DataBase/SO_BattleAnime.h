#pragma once
// One duel animation set of a job: for which side, distance and weapon, its clips and its sounds.
#include <string>

#include "Data/Enum/EM_Item.h"
#include "Data/Enum/EM_ItemType.h"
#include "DataBase/SO_BattleAnimeAudio.h"

namespace Marovane::Runtime {

struct SO_BattleAnime {
    float animeOverTime = 0.85f;
    bool isLeft = false;
    bool isMelee = false;
    EM_Item itemID = EM_Item::无;
    EM_ItemType itemTypeID = EM_ItemType::无;
    // Animation clip addresses.
    std::string animeSkillActive;
    std::string animeRun;
    std::string animeHit;
    std::string animeCritical;
    std::string animeMiss;
    std::string animeAttackOver;
    std::string animeBattleOver;
    SO_BattleAnimeAudio battleAnimeAudio;

    static SO_BattleAnime FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
