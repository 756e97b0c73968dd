// Pins the bonus instances and the seeds: layers per source unit (two units reusing one run-time ID
// stay two sources), exactly one RefreshBonusList per change and none for an unlisted source, the
// bonus table's add, remove and duplicate rules, seed use in the camp (HP refilled) and in war (HP
// kept), the unknown-seed refusal, and the order in which recycled seeds reach the warehouse.
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "engine/core/LogSink.h"

namespace unit_tests {
namespace {

class BonusSeedTest : public UnitTest {};

TEST_F(BonusSeedTest, LayersPerSourceAndOneRefreshPerChange) {
    auto target = Ready(MakePlayer(1));
    auto a = Ready(MakeRobot(2, EM_Faction::敌人, {1, 0}));
    auto b = Ready(MakeRobot(3, EM_Faction::敌人, {2, 0}));
    auto sameID = Ready(MakeRobot(2, EM_Faction::敌人, {3, 0}));  // a later unit with a's reused ID
    std::shared_ptr<Bonus> bonus;
    auto refreshes = [&](const std::function<void()>& f) {
        return CountMessages(EM_MessageID::RefreshBonusList, f);
    };

    EXPECT_EQ(refreshes([&] { bonus = std::make_shared<Bonus>(EM_Bonus::诅咒, a, 2); }), 1);
    EXPECT_EQ(refreshes([&] { bonus->AddCount(a, 1); }), 1);
    EXPECT_EQ(refreshes([&] { bonus->AddCount(b, 2); }), 1);
    EXPECT_EQ(bonus->GetTotalCount(), 5);
    EXPECT_EQ(bonus->GetCountInfoByID(a), 3);
    EXPECT_EQ(bonus->GetCountInfoByID(sameID), 0);
    EXPECT_EQ(refreshes([&] { bonus->SetCount(sameID, 4); }), 1);
    EXPECT_EQ(bonus->CountInfo().size(), 3u);
    EXPECT_EQ(refreshes([&] { bonus->RemoveCount(a, 5); }), 1);
    EXPECT_EQ(bonus->GetCountInfoByID(a), -2);
    EXPECT_EQ(bonus->GetTotalCount(), 4);
    EXPECT_EQ(refreshes([&] { bonus->RemoveCount(target, 1); }), 0);
    EXPECT_EQ(refreshes([&] { target->AddBonus(EM_Bonus::诅咒, bonus); }), 1);
    EXPECT_EQ(
        refreshes([&] { target->AddBonus(EM_Bonus::诅咒, std::make_shared<Bonus>(EM_Bonus::诅咒, b, 9)); }),
        1)
        << "only the new bonus's own construction";
    EXPECT_EQ(target->GetBonusByID(EM_Bonus::诅咒), bonus);
    EXPECT_TRUE(target->ContainsBonus(EM_Bonus::诅咒));
    EXPECT_EQ(refreshes([&] { target->RemoveBonus(EM_Bonus::统帅); }), 0);
    EXPECT_EQ(refreshes([&] { target->RemoveBonus(EM_Bonus::诅咒); }), 1);
    EXPECT_EQ(target->GetBonusByID(EM_Bonus::诅咒), nullptr);
    EXPECT_EQ(refreshes([&] { bonus->Clear(); }), 1);
    EXPECT_EQ(bonus->GetTotalCount(), 0);
}

TEST_F(BonusSeedTest, TheBonusTableKeepsItsOrderAndTheBusReportsAMissingListener) {
    auto u = Ready(MakePlayer(1));
    engine::LogCapture log;
    u->AddBonus(EM_Bonus::统帅, std::make_shared<Bonus>(EM_Bonus::统帅, u, 1));
    u->AddBonus(EM_Bonus::愤怒, std::make_shared<Bonus>(EM_Bonus::愤怒, u, 1));
    u->AddBonus(EM_Bonus::坚固, std::make_shared<Bonus>(EM_Bonus::坚固, u, 1));
    u->RemoveBonus(EM_Bonus::统帅);
    u->AddBonus(EM_Bonus::屏障, std::make_shared<Bonus>(EM_Bonus::屏障, u, 1));
    EXPECT_EQ(u->BonusInfos().Keys(),
              (std::vector<EM_Bonus>{EM_Bonus::屏障, EM_Bonus::愤怒, EM_Bonus::坚固}));
    EXPECT_TRUE(log.Contains("该消息 RefreshBonusList 未注册!"));
}

TEST_F(BonusSeedTest, SeedsInTheCampRefillHpAndInWarDoNot) {
    AddItemAsset({EM_Item::力量种子, seed, 1, 2});
    AddItemAsset({EM_Item::生命种子, seed, 1, 5});
    auto u = Ready(MakePlayer(1));
    u->UpdateHp(-6, false);
    u->UseSeed(EM_Item::力量种子, true);
    EXPECT_EQ(u->九维力量, 7);
    EXPECT_EQ(u->Hp, u->九维生命值上限);
    EXPECT_EQ(u->SeedInfo().力量种子使用情况, 1);

    data.SetTurnNumberEnterMap();
    engine::LogCapture log;  // no map view in war
    const int hp = u->Hp;
    u->UseSeed(EM_Item::生命种子, true);
    EXPECT_EQ(u->九维生命值上限, 25);
    EXPECT_EQ(u->Hp, hp);

    u->UseSeed(EM_Item::铁剑, true);
    EXPECT_TRUE(log.Contains("种子类型无法识别"));
    EXPECT_EQ(u->SeedInfo().Count(), 2);
}

TEST_F(BonusSeedTest, RecycleGivesSeedsBackInTheFixedOrder) {
    AddItemAsset({EM_Item::力量种子, seed, 1, 2});
    AddItemAsset({EM_Item::生命种子, seed, 1, 5});
    AddItemAsset({EM_Item::幸运种子, seed, 1, 1});
    AddItemAsset({EM_Item::魔力种子, seed, 1, 1});
    SeedInfo seeds;
    seeds.幸运种子使用情况 = 1;
    seeds.生命种子使用情况 = 1;
    seeds.力量种子使用情况 = 2;
    seeds.魔力种子使用情况 = -1;  // undone more often than eaten: gives nothing back
    auto u = MakePlayer(1, 1, EM_Gender::男性, nullptr, false, {0, 0}, seeds);
    Ready(u);
    const int strength = u->九维力量;
    u->RecycleSeed();
    std::vector<EM_Item> back;
    for (const auto& item : data.WareHouse) back.push_back(item->database->id);
    EXPECT_EQ(back, (std::vector<EM_Item>{EM_Item::力量种子, EM_Item::力量种子, EM_Item::生命种子,
                                          EM_Item::幸运种子}));
    EXPECT_EQ(data.WareHouse[0]->Durability, 1);
    EXPECT_EQ(u->SeedInfo(), SeedInfo{});
    EXPECT_EQ(u->九维力量, strength) << "the attributes follow at the next refresh";
    u->RefreshRoleAttribute(u->Level, true, true, true, true, true);
    EXPECT_EQ(u->九维力量, strength - 4);
}

}  // namespace
}  // namespace unit_tests
