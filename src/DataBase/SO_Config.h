#pragma once
// The game's tuning constants, one asset "GameConfig", read everywhere through CONFIG. Every field is
// authored; reading it refuses a missing field, since the program gives none a default.
#include <memory>
#include <string>
#include <vector>

#include "DataBase/AssetCollect.h"

namespace Marovane::Runtime {

class SO_Config {
public:
    static constexpr const char* ADDRESS = "GameConfig";
    // The one loaded configuration; null until Load. Never replaced after start-up.
    static inline std::shared_ptr<const SO_Config> CONFIG;
    // Loads "GameConfig" (blocking) into CONFIG; throws ContentError when it is missing or damaged.
    static void Load(IContentSource& source);
    static std::shared_ptr<SO_Config> FromJson(AssetReader& reader);

    std::string name;
    std::string file;

    std::string APP_VERSION;
    bool JSON_SAVE_MODE = false;
    float FORCE_MOVE_CAMERA_SPEED = 0;
    int SWAP_DISTANCE = 0;
    int SAVE_PAGE_MAX = 0;
    int MAX_ACCESS_LEVEL = 0;
    int MIN_CALIBRATION_VALUE = 0;
    int MAX_CALIBRATION_COUNT = 0;
    float 敏捷闪避权重 = 0;
    float 敏捷必闪权重 = 0;
    float 重量敏捷权重 = 0;
    float 技巧命中权重 = 0;
    float 技巧必杀权重 = 0;
    float 技巧技能权重 = 0;
    float 幸运闪避权重 = 0;
    float 幸运必闪权重 = 0;
    float 幸运命中权重 = 0;
    float 幸运必杀权重 = 0;
    float 幸运技能权重 = 0;
    float HP_ANIME_PLAY_TIME = 0;
    int NO_SELECTED_ORDER = 0;
    int SELECTED_ORDER = 0;
    int EXP_HEAL_MAX = 0;
    int EXP_MODIFIER_KILL = 0;
    int EXP_BASIC_KILL = 0;
    int EXP_MODIFIER_DAMAGE = 0;
    int EXP_BASIC_DAMAGE = 0;
    int EXP_MODIFIER_NONE = 0;
    int EXP_BASIC_NONE = 0;
    int REVIVE_PRICE_BASE = 0;
    int REVIVE_PRICE_LEVEL = 0;
    int MAX_LEVEL = 0;
    int JOB_CHANGE_LEVEL = 0;
    int CONTINUOUS_BATTLE_COUNT_DEX = 0;
    std::string soundDuel;  // audio IDs
    std::string soundHeal;
    std::string soundUse;
    std::string soundClickRole;
    std::string soundMessageWindow;
    std::string soundTipWindow;
    std::string soundSkillActive;
    std::string musicPrepare;
    std::vector<std::string> masks;  // 14 sprite addresses, in pairs (non-weapon, weapon)
};

}  // namespace Marovane::Runtime
