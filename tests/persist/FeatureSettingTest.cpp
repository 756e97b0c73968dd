// Pins the settings feature: the first start writes "setting.ostrel" with the default record, later
// starts read it back, Apply writes the whole record, a damaged or unreadable file is logged, kept as
// "setting.ostrel.bad" and replaced by the defaults, and TimeScale sets the engine's time scale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Data/Save/SaveCodec.h"
#include "Feature/Feature_Setting.h"
#include "PersistFixtures.h"
#include "Utility/Runtime/Serialize/SavePathHelper.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SettingFeature : public ::testing::Test {
protected:
    void SetUp() override {
        SavePathHelper::SetDataRoot(testing_support::TempDir("setting"));
        folder = SavePathHelper::Instance().SaveFolderPath();
    }
    fs::path folder;
};

TEST_F(SettingFeature, FirstStartWritesTheDefaults) {
    ASSERT_TRUE(fs::is_empty(folder));
    Feature_Setting f;
    f.OnAdd();
    EXPECT_EQ(f.SetData(), Setting{});
    ASSERT_TRUE(fs::exists(folder / "setting.ostrel"));
    std::string bytes = ReadAll(folder / "setting.ostrel");
    EXPECT_EQ(bytes.size(), 347u);
    Nrbf::Document doc = Nrbf::Read(bytes);
    const auto& root = doc.nodes[doc.root.bits];
    const auto& layout = doc.layouts[root.layout];
    EXPECT_EQ(layout.name, "Marovane.Runtime.Setting");
    EXPECT_EQ(layout.memberNames,
              (std::vector<std::string>{"音乐音量", "音效音量", "游戏帧率", "角色血条", "高速移动",
                                        "快捷结束", "等级排序", "出击分组", "结束确认", "自动结束",
                                        "自动聚焦", "关卡剧情", "新手教程"}));
    std::vector<int64_t> want = {30, 50, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(doc.values[root.first + i].bits, want[i]) << i;
}

TEST_F(SettingFeature, ApplyWritesTheWholeRecordForTheNextStart) {
    {
        Feature_Setting f;
        f.OnAdd();
        f.SetData().快捷结束 = true;
        f.SetData().音乐音量 = 5;
        f.Apply();
    }
    Feature_Setting next;
    next.OnAdd();
    Setting want;
    want.快捷结束 = true;
    want.音乐音量 = 5;
    EXPECT_EQ(next.SetData(), want);
    EXPECT_FALSE(fs::exists(folder / "setting.ostrel.bad"));
}

TEST_F(SettingFeature, DamagedFileFallsBackToDefaultsAndIsKept) {
    std::string good = EncodeNrbf(Setting{});
    std::string nullRoot = good.substr(0, 17) + "\x0A\x0B";  // header, null record, end
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, 200)},
        {"garbage", "not a settings file"},
        {"null root", nullRoot},
        {"a save slot", EncodeNrbf(persist_test::FullSave(1, 0))},
    };
    for (const auto& c : cases) {
        fs::remove(folder / "setting.ostrel.bad");
        std::ofstream(folder / "setting.ostrel", std::ios::binary) << c.bytes;
        engine::LogCapture cap;
        Feature_Setting f;
        f.OnAdd();
        EXPECT_EQ(f.SetData(), Setting{}) << c.what;
        EXPECT_TRUE(cap.Contains("GameSetting : 读取游戏设置失败!")) << c.what;
        EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad"), c.bytes) << c.what;
        EXPECT_EQ(ReadAll(folder / "setting.ostrel"), good) << c.what;
    }
}

TEST_F(SettingFeature, TimeScaleSetsTheEngineClock) {
    testing_support::HeadlessEngine eng;
    Feature_Setting f;
    f.TimeScale(0);
    EXPECT_EQ(eng.rt().time().timeScale(), 0.0f);
    f.TimeScale(1);
    EXPECT_EQ(eng.rt().time().timeScale(), 1.0f);
}

}  // namespace
