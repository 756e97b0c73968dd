// Pins the database feature on the engine's asset store: loadOver is set only once everything has
// loaded and validated (not when OnAdd returns), AsyncLoad then completes, and a broken reference
// makes AsyncLoad fail with one error naming the file and the field instead of waiting for ever.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataBase/ContentDatabase.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile.h"
#include "Feature/Feature_Database.h"
#include "data/ContentFixture.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

struct AsyncResult {
    bool done = false;
    std::string error;
};

engine::Task<void> AwaitLoad(Feature_Database* feature, AsyncResult* out) {
    try {
        co_await feature->AsyncLoad();
    } catch (const ContentError& e) {
        out->error = e.what();
    }
    out->done = true;
}

struct DatabaseFeature : ::testing::Test {
    void SetUp() override { ContentDatabase::ClearAll(); }
    void TearDown() override { ContentDatabase::ClearAll(); }
};

TEST_F(DatabaseFeature, LoadOverIsSetOnceEverythingHasLoaded) {
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(testing_support::ContentDir());
    Feature_Database feature;
    feature.OnAdd();
    // Tiles and configuration load at once; the fifteen kinds arrive on later frames.
    ASSERT_NE(feature.cursorTile, nullptr);
    ASSERT_NE(feature.moveArrowRight, nullptr);
    EXPECT_NE(SO_Config::CONFIG, nullptr);
    EXPECT_FALSE(feature.loadOver);
    AsyncResult r;
    auto waiting = AwaitLoad(&feature, &r);
    auto step = eng.StepUntil([&] { return r.done; }, 120);
    ASSERT_TRUE(step.satisfied) << "frames: " << step.frames;
    EXPECT_TRUE(feature.loadOver);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(SO_Role::DB().size(), 104u);
    EXPECT_EQ(SO_Tile::DB().size(), 16u);
    // Awaiting again after the load has finished completes at once.
    AsyncResult again;
    auto second = AwaitLoad(&feature, &again);
    EXPECT_TRUE(again.done);
}

TEST_F(DatabaseFeature, BrokenContentFailsTheLoadNamingFileAndField) {
    // The base content with one broken reference in a copy.
    data_tests::ContentFolder c("broken_start");
    std::filesystem::copy(testing_support::ContentDir(), c.Root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Without the skill asset of 必杀, the job 剑圣 names a skill that does not exist.
    std::filesystem::remove(std::filesystem::path(c.Root()) / "data/skills/Skill_08.json");
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(c.Root());
    engine::LogCapture capture;
    Feature_Database feature;
    feature.OnAdd();
    AsyncResult r;
    auto waiting = AwaitLoad(&feature, &r);
    ASSERT_TRUE(eng.StepUntil([&] { return r.done; }, 120).satisfied);
    EXPECT_FALSE(feature.loadOver);
    EXPECT_EQ(r.error, "data/jobs/Job_04.json: skillList[0]: \"必杀\" has no asset");
    int errors = 0;
    for (auto& t : capture.Texts()) errors += t.find("数据加载失败") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
