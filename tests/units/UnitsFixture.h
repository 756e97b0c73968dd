#pragma once
// The game's own content loaded once per suite, and per test a headless engine with the level map's
// layers (the Map subtree of the game template, level 1 drawn), the progress state, settings, rule
// registries and unit registry set on Global, a fresh save folder and preferences file. Every unit is removed
// again after each test (the registry empties their bonus tables), so nothing of one test reaches the next.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Data/Role/Item.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/DirectoryContentSource.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Affix.h"
#include "Feature/Feature_Bonus.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Save.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_Skill.h"
#include "Feature/Global.h"
#include "Launch/GameComponents.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/core/LogSink.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"
#include "support/LevelFeatures.h"

namespace units_tests {

using namespace Marovane::Runtime;

// The features are a base, so that the tests and the fixtures built on this one name them as members.
class UnitsTest : public ::testing::Test, protected testing_support::LevelFeatures {
protected:
    // The frame time of the engine: 1/64 s keeps walking arithmetic exact in binary.
    static constexpr double kFrame = 1.0 / 64.0;

    static void SetUpTestSuite() {
        ContentDatabase::ClearAll();
        DirectoryContentSource source(testing_support::ContentDir());
        ContentDatabase::Result r = ContentDatabase::Load(source);
        ASSERT_TRUE(r.issues.empty()) << r.issues.front().message;
        overlays() = r.overlayTiles;
    }
    static void TearDownTestSuite() {
        overlays().clear();
        ContentDatabase::ClearAll();
    }
    static std::vector<std::shared_ptr<SO_Tile>>& overlays() {
        static std::vector<std::shared_ptr<SO_Tile>> o;
        return o;
    }

    void SetUp() override {
        eng = std::make_unique<testing_support::HeadlessEngine>(kFrame);
        auto& rt = eng->rt();
        rt.assets().Open(testing_support::ContentDir());
        RegisterGameComponents(rt.scene());
        dataDir = testing_support::TempDir("units");
        Ostrel::Utility::SavePathHelper::SetDataRoot(dataDir);
        Ostrel::Utility::SavePathHelper::Instance();  // makes the save folder
        rt.prefs().Open(dataDir + "/preferences.json");
        config = SO_Config::CONFIG;

        SetOverlayTiles(overlays());
        mapObject = testing_support::InstantiateLevelMap(rt);
        ASSERT_NE(mapObject, nullptr);
        LevelFeatures::SetOnGlobal();
        map.Bind(mapObject);
        map.PrintMap(1);
    }

    void TearDown() override {
        roles.Clear();
        SO_Config::CONFIG = config;
        testing_support::LevelFeatures::ClearGlobal();
        Feature_Skill::DB.Clear();
        eng.reset();
    }

    // The configuration with one change, for the length of the test.
    template <class F>
    void Configure(F change) {
        auto c = std::make_shared<SO_Config>(*SO_Config::CONFIG);
        change(*c);
        SO_Config::CONFIG = c;
    }

    // A placement of a character of the content, in a faction, at a level.
    static SO_OriginRole Origin(EM_Role id, EM_Faction faction, int level = 1) {
        SO_OriginRole o;
        o.id = id;
        o.faction = faction;
        o.level = level;
        o.age = 20;
        return o;
    }
    static SO_OriginRole Soldier(EM_Role id, EM_Faction faction, const std::string& sign, int level = 1) {
        SO_OriginRole o = Origin(id, faction, level);
        o.isSoldier = true;
        o.soldierSign = sign;
        o.soldierName = "士兵";
        o.soldierGender = EM_Gender::男性;
        return o;
    }

    std::vector<int> PlayerIDs() const { return roles.Players().Keys(); }
    std::vector<int> RobotIDs() const { return roles.Robots().Keys(); }

    std::unique_ptr<testing_support::HeadlessEngine> eng;
    std::string dataDir;
    std::shared_ptr<const SO_Config> config;
    engine::GameObject* mapObject = nullptr;
};

}  // namespace units_tests
