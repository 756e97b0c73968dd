// Pins the game world's feature table: passes in insertion order, the snapshot per pass (a feature
// added during a pass runs from the next one, a removed one still runs in this one), replacement in
// place without OnRemove, RemoveSelf during its own update, disable removing all in order, and an
// exception ending only that pass.
#include <gtest/gtest.h>

#include "Feature/Feature_Base.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace worldtest {

// AddFeature takes just a type, so a feature cannot be handed the test's trace and reaches it
// through this pointer. The callbacks dereference it unchecked, so it must be set before a feature
// is added.
std::vector<std::string>* T = nullptr;
std::function<void(const std::string&)> onUpdate;

// Features are looked up by type, so each N gives a separate entry in the table, while adding the
// same N again is a replacement.
template <int N>
struct F : Feature_Base {
    std::string name = "F" + std::to_string(N);
    void OnAdd() override { T->push_back(name + ".Add"); }
    void OnRemove() override { T->push_back(name + ".Remove"); }
    void OnUpdate() override {
        T->push_back(name + ".Update");
        // The hook runs after the Update line is written, so whatever it causes is listed behind
        // that line, and a throw still leaves the line in the trace.
        if (onUpdate) onUpdate(name);
    }
    void OnFixedUpdate() override { T->push_back(name + ".Fixed"); }
    void OnLateUpdate() override { T->push_back(name + ".Late"); }
};
using F1 = F<1>;
using F2 = F<2>;
using F3 = F<3>;
using F4 = F<4>;

}  // namespace worldtest

using namespace worldtest;

class GameWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        T = &trace;
        onUpdate = nullptr;
        Global::WORLD = &world;
    }
    void TearDown() override {
        T = nullptr;
        onUpdate = nullptr;
        Global::WORLD = nullptr;
    }
    std::vector<std::string> trace;
    GameWorld world;
};

TEST_F(GameWorldTest, PassesRunInInsertionOrderOnASnapshot) {
    world.AddFeature<F1>();
    world.AddFeature<F2>();
    world.AddFeature<F3>();
    trace.clear();
    world.FixedUpdate();
    world.LateUpdate();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Fixed", "F2.Fixed", "F3.Fixed", "F1.Late", "F2.Late", "F3.Late"}));

    trace.clear();
    onUpdate = [&](const std::string& n) {
        // Both changes happen while F1 updates. F3.Remove and F4.Add are logged at once, yet F3
        // still gets its update and F4 gets none until the next pass.
        if (n == "F1") {
            world.RemoveFeature(typeid(F3));
            world.AddFeature<F4>();
        }
    };
    world.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Update", "F3.Remove", "F4.Add", "F2.Update", "F3.Update"}));
    trace.clear();
    // Left in place, the hook would add F4 a second time during the next pass and put extra lines
    // in the trace.
    onUpdate = nullptr;
    world.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Update", "F2.Update", "F4.Update"}));
}

TEST_F(GameWorldTest, ReplacementKeepsThePlaceAndSkipsOnRemove) {
    world.AddFeature<F1>();
    world.AddFeature<F2>();
    auto* first = world.GetFeature<F1>();
    world.AddFeature<F1>();
    // The old pointer is just compared, not dereferenced, because the replaced feature may no
    // longer exist.
    EXPECT_NE(world.GetFeature<F1>(), first);
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Add", "F2.Add", "F1.Add"}));
    EXPECT_EQ(world.FeatureTypes(), (std::vector<std::type_index>{typeid(F1), typeid(F2)}));
}

TEST_F(GameWorldTest, RemoveSelfAndDisable) {
    world.AddFeature<F1>();
    world.AddFeature<F2>();
    world.AddFeature<F3>();
    onUpdate = [&](const std::string& n) {
        if (n == "F2") world.GetFeature<F2>()->RemoveSelf();
    };
    trace.clear();
    world.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Update", "F2.Update", "F2.Remove", "F3.Update"}));
    trace.clear();
    world.OnDisable();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Remove", "F3.Remove"}));
    EXPECT_FALSE(world.HasTable());
    // With the table gone, removing and updating must both be harmless. The trace keeps the two
    // lines written by OnDisable.
    world.RemoveFeature(typeid(F1));  // does nothing
    world.Update();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(GameWorldTest, AnExceptionEndsOnlyThatPass) {
    world.AddFeature<F1>();
    world.AddFeature<F2>();
    world.AddFeature<F3>();
    onUpdate = [&](const std::string& n) {
        if (n == "F2") throw std::runtime_error("feature failed");
    };
    // The capture has to exist before the failing pass, since it is what the error line is looked
    // up in afterwards.
    engine::LogCapture cap;
    trace.clear();
    world.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Update", "F2.Update"}));
    EXPECT_TRUE(cap.Contains("Unhandled exception in GameWorld: feature failed"));
    onUpdate = nullptr;
    trace.clear();
    // F3 was cut off in the failed pass but runs here, which shows that the table itself survived
    // the exception.
    world.Update();
    EXPECT_EQ(trace, (std::vector<std::string>{"F1.Update", "F2.Update", "F3.Update"}));
}

TEST(GameWorldStatics, Constants) {
    EXPECT_EQ(Global::MAX, 999999);
    EXPECT_EQ(Global::MIN, -999999);
    EXPECT_EQ(Global::HALF_MAX, 666666);
    EXPECT_EQ(Global::SAVE_PER_PAGE, 16);
}
