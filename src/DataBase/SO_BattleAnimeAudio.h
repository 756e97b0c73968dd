/*
 * Holds the sound half of a SO_BattleAnime: FromJson fills each string from the JSON key of the
 * same name, and SO_BattleAnime::FromJson calls on it for the nested object.
 */
#pragma once
// The audio IDs one duel animation set plays.
#include <string>

namespace Marovane::Runtime {

class AssetReader;

struct SO_BattleAnimeAudio {
    std::string soundHitStart;
    std::string soundHit;
    std::string soundMissStart;
    std::string soundMiss;
    std::string soundCriticalStart;
    std::string soundCritical;
    std::string soundMagicStart;
    std::string soundMagicAttack;
    std::string soundMagicHit;
    std::string soundMagicCritical;
    std::string soundMagicMiss;

    static SO_BattleAnimeAudio FromJson(AssetReader& reader);
};

}  // namespace Marovane::Runtime
