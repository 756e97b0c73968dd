#pragma once
// The features a level's units live in, for the unit tests' fixture and the AI benchmark (header-only,
// without the test framework): the database with the content's overlay tiles, the progress state, the
// level map, the unit registry, the settings and the rule registries; and the level map's layers made
// from the game template.
#include <memory>
#include <vector>

#include "DataBase/SO_Tile.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "QuietSkills.h"

namespace testing_support {

struct LevelFeatures {
    Marovane::Runtime::Feature_Database db;
    Marovane::Runtime::Feature_Data data;
    Marovane::Runtime::Feature_Map map;
    Marovane::Runtime::Feature_Role roles;
    Marovane::Runtime::Feature_Setting setting;
    Marovane::Runtime::Feature_Skill skills;
    Marovane::Runtime::Feature_Bonus bonuses;
    Marovane::Runtime::Feature_Affix affixes;

    // The content's overlay tiles (as the content database gives them, in its order) on the database.
    void SetOverlayTiles(const std::vector<std::shared_ptr<Marovane::Runtime::SO_Tile>>& tiles) {
        std::shared_ptr<Marovane::Runtime::SO_Tile>* slots[] = {
            &db.cursorTile,        &db.moveRangePlayer,   &db.moveRangeEnemy, &db.moveRangeNeutral,
            &db.moveRangeFriend,   &db.awakeRange,        &db.attackRange,    &db.healRange,
            &db.swapRange,         &db.highlightRange,    &db.movePathCross,  &db.movePathDownLeft,
            &db.movePathDownRight, &db.movePathLeftRight, &db.movePathUpDown, &db.movePathUpLeft,
            &db.movePathUpRight,   &db.moveArrowUp,       &db.moveArrowDown,  &db.moveArrowLeft,
            &db.moveArrowRight};
        for (size_t i = 0; i < tiles.size() && i < 21; ++i) *slots[i] = tiles[i];
    }

    // Sets them on Global and fills the rule registries: the skill kinds without rules of their own
    // get one that acts on nothing.
    void SetOnGlobal() {
        using Marovane::Runtime::Global;
        Global::DATA = &data;
        Global::MAP = &map;
        Global::ROLE = &roles;
        Global::DATABASE = &db;
        Global::SETTING = &setting;
        Global::SKILL = &skills;
        Global::BONUS = &bonuses;
        Global::AFFIX = &affixes;
        skills.OnAdd();
        FillMissingSkills();
        bonuses.OnAdd();
        affixes.OnAdd();
    }

    // Takes them off Global again.
    static void ClearGlobal() {
        using Marovane::Runtime::Global;
        Global::DATA = nullptr;
        Global::MAP = nullptr;
        Global::ROLE = nullptr;
        Global::DATABASE = nullptr;
        Global::SETTING = nullptr;
        Global::SKILL = nullptr;
        Global::BONUS = nullptr;
        Global::AFFIX = nullptr;
    }
};

// The level map's layers: the Map subtree of the game template, made in the scene (null without one).
inline engine::GameObject* InstantiateLevelMap(engine::Runtime& rt) {
    engine::GameObject* mapObject = nullptr;
    auto game = rt.assets().LoadJson("Game");
    for (const auto& child : (*game)["children"])
        if (child["name"] == "Map") mapObject = rt.scene().Instantiate(child);
    return mapObject;
}

}  // namespace testing_support
