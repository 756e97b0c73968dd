// Pins the settings feature: the first start writes "setting.ostrel" with the default record, later
// starts read it back, Apply writes the whole record, a damaged or unreadable file is logged, kept as
// "setting.ostrel.bad" and replaced by the defaults; a second damaged file is kept beside the first
// (".bad.1"); a FIFO at the name is refused unopened and kept aside; when the move fails the damaged
// file stays as it was, the defaults live in memory only and nothing is written, not even by Apply,
// until the way is clear; and TimeScale sets the engine's time scale.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

using persist_test::ReadAll;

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

TEST_F(SettingFeature, ASecondDamagedFileIsKeptBesideTheFirst) {
    for (const char* bytes : {"first damage", "second damage"}) {
        std::ofstream(folder / "setting.ostrel", std::ios::binary) << bytes;
        Feature_Setting f;
        f.OnAdd();
    }
    EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad"), "first damage");
    EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad.1"), "second damage");
    EXPECT_EQ(ReadAll(folder / "setting.ostrel"), EncodeNrbf(Setting{}));
}

TEST_F(SettingFeature, AFifoIsRefusedUnopenedAndKeptAside) {
    ASSERT_EQ(::mkfifo((folder / "setting.ostrel").c_str(), 0644), 0);
    engine::LogCapture cap;
    Feature_Setting f;
    f.OnAdd();  // opening the FIFO for reading would wait here for a writer
    EXPECT_EQ(f.SetData(), Setting{});
    EXPECT_TRUE(cap.Contains("GameSetting : not a regular file: " + (folder / "setting.ostrel").string() +
                             " ; 已保留为 setting.ostrel.bad 并恢复默认设置"));
    EXPECT_TRUE(fs::is_fifo(folder / "setting.ostrel.bad"));
    EXPECT_EQ(ReadAll(folder / "setting.ostrel"), EncodeNrbf(Setting{}));
}

TEST_F(SettingFeature, ADamagedFileSurvivesAFailedMove) {
    // Every name for a kept copy is taken by a folder.
    fs::create_directory(folder / "setting.ostrel.bad");
    for (int n = 1; n < 100; ++n) fs::create_directory(folder / ("setting.ostrel.bad." + std::to_string(n)));
    const std::string damaged = "a damaged settings file";
    std::ofstream(folder / "setting.ostrel", std::ios::binary) << damaged;
    engine::LogCapture cap;
    Feature_Setting f;
    f.OnAdd();
    EXPECT_EQ(f.SetData(), Setting{});
    EXPECT_TRUE(f.DamagedFileInPlace());
    EXPECT_TRUE(cap.Contains("无法保留损坏的设置文件"));
    EXPECT_TRUE(cap.Contains("文件保持原样, 默认设置只在内存中, 未写入任何文件"));
    EXPECT_FALSE(cap.Contains("已保留为"));
    EXPECT_EQ(ReadAll(folder / "setting.ostrel"), damaged);

    f.SetData().音乐音量 = 3;
    f.Apply();
    EXPECT_EQ(ReadAll(folder / "setting.ostrel"), damaged);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 101);

    // Once a name is free, the next Apply keeps the file there and writes the settings.
    fs::remove(folder / "setting.ostrel.bad.42");
    f.Apply();
    EXPECT_FALSE(f.DamagedFileInPlace());
    EXPECT_EQ(ReadAll(folder / "setting.ostrel.bad.42"), damaged);
    Setting want;
    want.音乐音量 = 3;
    EXPECT_EQ(ReadAll(folder / "setting.ostrel"), EncodeNrbf(want));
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
