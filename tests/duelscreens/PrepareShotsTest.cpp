// Pins the layout of the duel preparation page in a real 1920 x 1080 window, and once more
// letterboxed at 1024 x 768, with the hero (one sword) challenging level 1's enemy 剑士: the current
// weapon's box is exactly as wide as the unit panel above it and stands apart from it (two gold
// lines with page between them, not one shared edge); the weapon slot between 上一把 and 下一把 shows
// the sword's icon, the chosen weapon's mark not covering it; the unit's portrait stands clear of the
// 生命 row below it; the weapon's item detail panel opens dark, never a white box.
// OSTREL_DUEL_SHOTS=DIR keeps the pictures. Without a display the test is skipped;
// tests/scripts/duel_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Data/Role/Item.h"
#include "DataBase/SO_Item.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_DuelPrepare_View.h"
#include "engine/ui/Button.h"
#include "DuelShotFixture.h"
#include "support/WindowShotFixture.h"

using namespace Marovane::Runtime;
using testing_support::Box;
using testing_support::ShotPicture;

namespace {

bool IsGold(const engine::Color32& p) {
    return std::abs(p.r - 200) < 30 && std::abs(p.g - 162) < 30 && std::abs(p.b - 90) < 30;
}

// A weapon's bright steel (the icons' blades), which neither the dark slot nor its gold ring has.
bool Steel(const engine::Color32& p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi > 150 && hi - lo < 40;
}

// The runs of gold pixels down the column x from y0 to y1.
int GoldRunsDown(const ShotPicture& p, int x, int y0, int y1) {
    int runs = 0;
    bool in = false;
    for (int y = y0; y < y1; ++y) {
        const bool g = IsGold(p.img.at(x, y));
        runs += g && !in;
        in = g;
    }
    return runs;
}

struct Layout {
    const char* name;
    int width, height;
    // Design coordinates to the picture's.
    int X(int x) const { return x * width / 1920; }
    int Y(int y) const { return (height - 1080 * width / 1920) / 2 + y * width / 1920; }
    Box At(Box b) const { return {X(b.x0), Y(b.y0), X(b.x1), Y(b.y1)}; }
};

class PrepareShots : public duelscreens_tests::DuelShotFixture {
protected:
    void SetUp() override {
        DuelShotFixture::SetUp();
        if (SetUpFailed()) return;
        hero->ResetItemIDInPackage({});
        hero->AddItem(std::make_shared<Item>(*SO_Item::DB().Find(EM_Item::铁剑)));
        hero->UpdateUsableItem();
        Frames(30);
    }
    // The hero challenges level 1's enemy 剑士.
    UI_DuelPrepare_Controller* Prepare() {
        auto target = Enemy("level1_剑士");
        return target ? DuelShotFixture::Prepare(target) : nullptr;
    }
    void Check(const Layout& l) {
        auto* page = Prepare();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->leftWeapons.size(), 1u);
        Frames(20);
        const ShotPicture p = Shot(std::string("prepare_layout") + l.name, l.width, l.height);
        const int k = l.width == 1920 ? 1 : 3;
        // The left unit panel spans x 290..830; the weapon box below it no further.
        EXPECT_EQ(p.Gold(l.At({266, 620, 286, 810})), 0) << "nothing of the weapon box left of the panel";
        EXPECT_EQ(p.Gold(l.At({834, 620, 854, 810})), 0) << "nothing of the weapon box right of the panel";
        EXPECT_GT(p.Gold(l.At({290, 640, 296, 840})), 200 / k)
            << "the weapon box's left line under the panel's";
        // Down the middle of the left side: the panel's bottom line and the box's top line apart.
        EXPECT_EQ(GoldRunsDown(p, l.X(560), l.Y(560), l.Y(660)), 2) << "two lines, not one shared edge";
        // The slot between 上一把 and 下一把 (x 370..750) shows the chosen sword's icon, its blade.
        EXPECT_GT(p.Count(l.At({370, 824, 750, 888}), Steel), 200 / (k * k)) << "the weapon in its slot";
        // Between the portrait (x 314..378) and the 生命 row: the panel's fill only.
        EXPECT_LE(p.Colours(l.At({314, 242, 378, 250})), 3) << "a gap under the portrait";
        // The right unit's weapon opens the shared item detail panel: dark, with light text.
        page->prepareView()->右侧方信息.人物当前武器信息图标按钮->Click();
        Frames(5);
        const ShotPicture d = Shot(std::string("prepare_detail") + l.name, l.width, l.height);
        EXPECT_LT(d.Count(l.At({800, 280, 1400, 800}),
                          [](const engine::Color32& c) { return c.r > 235 && c.g > 235 && c.b > 235; }),
                  2000 / (k * k))
            << "no white box";
        Global::UI->UI->Panel().CloseAll();
        Frames(10);
    }
};

TEST_F(PrepareShots, WeaponBoxSlotAndPortraitStandClear) {
    Check({"", 1920, 1080});
    Resize(1024, 768, 30);
    Check({"_1024", 1024, 768});
}

}  // namespace
