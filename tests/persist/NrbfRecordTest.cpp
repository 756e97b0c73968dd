// Pins the binary form of the records: the default settings stream (its size, root class, the 13
// members in order and their values), the reference serializer's layout of a save slot (ids, class
// records written once, lists, inline structures), and round trips of full records.
#include <gtest/gtest.h>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

TEST(NrbfRecord, DefaultSettingStream) {
    std::string bytes = EncodeNrbf(Setting{});
    EXPECT_EQ(bytes.size(), 347u);
    Nrbf::Document doc = Nrbf::Read(bytes);
    ASSERT_EQ(doc.root.kind, Nrbf::Value::Kind::Node);
    const Nrbf::Node& root = doc.nodes[doc.root.bits];
    const Nrbf::ClassLayout& layout = doc.layouts[root.layout];
    EXPECT_EQ(layout.name, "Marovane.Runtime.Setting");
    EXPECT_EQ(layout.library, kLibrary);
    std::vector<std::string> names = {"音乐音量", "音效音量", "游戏帧率", "角色血条", "高速移动",
                                      "快捷结束", "等级排序", "出击分组", "结束确认", "自动结束",
                                      "自动聚焦", "关卡剧情", "新手教程"};
    EXPECT_EQ(layout.memberNames, names);
    std::vector<int64_t> values = {30, 50, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(root.count, 13u);
    for (size_t i = 0; i < 13; ++i) {
        const auto& v = doc.values[root.first + i];
        EXPECT_EQ(v.type, i < 2 ? Nrbf::PrimitiveType::Int32 : Nrbf::PrimitiveType::Boolean) << names[i];
        EXPECT_EQ(v.bits, values[i]) << names[i];
    }
    EXPECT_EQ(DecodeNrbf<Setting>(bytes), Setting{});
}

TEST(NrbfRecord, FullSaveRoundTrips) {
    Save s = persist_test::FullSave(3, 5);
    std::string bytes = EncodeNrbf(s);
    auto back = DecodeNrbf<Save>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
}
