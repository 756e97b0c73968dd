/*
 * Turns the configuration asset into a new object and publishes it through CONFIG. Load fetches
 * the JSON, hands a reader over it to FromJson, closes the reader, and only then assigns the
 * shared pointer. An exception at any earlier step therefore leaves CONFIG as it was.
 */
#include "DataBase/SO_Config.h"

namespace Marovane::Runtime {

// Each key is a literal spelled like its field, so renaming a field alone does not change what is
// read. A field added to the header without a line here keeps its initializer, for example 0 for
// an int. name and file are not read from the JSON; Load fills them.
std::shared_ptr<SO_Config> SO_Config::FromJson(AssetReader& r) {
    auto c = std::make_shared<SO_Config>();
    c->APP_VERSION = r.Text("APP_VERSION");
    c->JSON_SAVE_MODE = r.Flag("JSON_SAVE_MODE");
    c->FORCE_MOVE_CAMERA_SPEED = r.Real("FORCE_MOVE_CAMERA_SPEED");
    c->SWAP_DISTANCE = r.Int("SWAP_DISTANCE");
    c->SAVE_PAGE_MAX = r.Int("SAVE_PAGE_MAX");
    c->MAX_ACCESS_LEVEL = r.Int("MAX_ACCESS_LEVEL");
    c->MIN_CALIBRATION_VALUE = r.Int("MIN_CALIBRATION_VALUE");
    c->MAX_CALIBRATION_COUNT = r.Int("MAX_CALIBRATION_COUNT");
    c->敏捷闪避权重 = r.Real("敏捷闪避权重");
    c->敏捷必闪权重 = r.Real("敏捷必闪权重");
    c->重量敏捷权重 = r.Real("重量敏捷权重");
    c->技巧命中权重 = r.Real("技巧命中权重");
    c->技巧必杀权重 = r.Real("技巧必杀权重");
    c->技巧技能权重 = r.Real("技巧技能权重");
    c->幸运闪避权重 = r.Real("幸运闪避权重");
    c->幸运必闪权重 = r.Real("幸运必闪权重");
    c->幸运命中权重 = r.Real("幸运命中权重");
    c->幸运必杀权重 = r.Real("幸运必杀权重");
    c->幸运技能权重 = r.Real("幸运技能权重");
    c->HP_ANIME_PLAY_TIME = r.Real("HP_ANIME_PLAY_TIME");
    c->NO_SELECTED_ORDER = r.Int("NO_SELECTED_ORDER");
    c->SELECTED_ORDER = r.Int("SELECTED_ORDER");
    c->EXP_HEAL_MAX = r.Int("EXP_HEAL_MAX");
    c->EXP_MODIFIER_KILL = r.Int("EXP_MODIFIER_KILL");
    c->EXP_BASIC_KILL = r.Int("EXP_BASIC_KILL");
    c->EXP_MODIFIER_DAMAGE = r.Int("EXP_MODIFIER_DAMAGE");
    c->EXP_BASIC_DAMAGE = r.Int("EXP_BASIC_DAMAGE");
    c->EXP_MODIFIER_NONE = r.Int("EXP_MODIFIER_NONE");
    c->EXP_BASIC_NONE = r.Int("EXP_BASIC_NONE");
    c->REVIVE_PRICE_BASE = r.Int("REVIVE_PRICE_BASE");
    c->REVIVE_PRICE_LEVEL = r.Int("REVIVE_PRICE_LEVEL");
    c->MAX_LEVEL = r.Int("MAX_LEVEL");
    c->JOB_CHANGE_LEVEL = r.Int("JOB_CHANGE_LEVEL");
    c->CONTINUOUS_BATTLE_COUNT_DEX = r.Int("CONTINUOUS_BATTLE_COUNT_DEX");
    c->soundDuel = r.Text("soundDuel");
    c->soundHeal = r.Text("soundHeal");
    c->soundUse = r.Text("soundUse");
    c->soundClickRole = r.Text("soundClickRole");
    c->soundMessageWindow = r.Text("soundMessageWindow");
    c->soundTipWindow = r.Text("soundTipWindow");
    c->soundSkillActive = r.Text("soundSkillActive");
    c->musicPrepare = r.Text("musicPrepare");
    c->masks = r.TextList("masks");
    return c;
}

void SO_Config::Load(IContentSource& source) {
    // Declared before the reader, so the JSON and path that the reader is built on outlive it.
    LoadedAsset asset = source.LoadJson(ADDRESS);
    AssetReader reader(*asset.json, asset.path, "", true);
    auto c = FromJson(reader);
    // Must follow the last field read and precede the assignment to CONFIG, so that a throw here
    // publishes nothing.
    reader.Finish();
    c->name = asset.address;
    c->file = asset.path;
    // From here on the object is reached through a pointer to const, so name and file have to be
    // set first.
    CONFIG = c;
}

}  // namespace Marovane::Runtime
