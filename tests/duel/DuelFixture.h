#pragma once
// The unit tests' fixture (content once per suite; per test a headless engine, the level map, the
// progress state and the three rule registries on Global) with the duel feature and the game's bus
// added, and a scripted random source that every rule draw takes from.
#include <memory>

#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Message.h"
#include "support/DuelRunner.h"
#include "units/UnitsFixture.h"

namespace duel_tests {

using namespace Marovane::Runtime;

class DuelTest : public units_tests::UnitsTest {
protected:
    void SetUp() override {
        units_tests::UnitsTest::SetUp();
        message.OnAdd();
        Global::MESSAGE = &message;
        Global::DUEL = &duel;
        random = std::make_unique<testing_support::ScriptedRandom>(7);
    }
    void TearDown() override {
        random.reset();
        duel.ResetLastDuelRoleInfo();
        Global::DUEL = nullptr;
        Global::MESSAGE = nullptr;
        Feature_Message::MESSAGE.reset();
        units_tests::UnitsTest::TearDown();
    }

    Feature_Message message;
    Feature_Duel duel;
    std::unique_ptr<testing_support::ScriptedRandom> random;
};

}  // namespace duel_tests
