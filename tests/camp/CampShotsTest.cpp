// Pins what a player sees of the camp in a real 1920 x 1080 window: the preparation page (the
// level-end text's light lines in its gold-framed panel, the six buttons on the right), the market
// (four framed columns, the shop's entries filled) and the start-position page over level 2's map
// (the map's colours on the left, the info panel on the right), and the preparation page in a
// 1024 x 768 window, letterboxed. Sampling checks each picture;
// OSTREL_CAMP_SHOTS=DIR keeps them. Without a display the test is skipped;
// tests/scripts/camp_shots.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "Data/Role/Player.h"
#include "DataBase/SO_Config.h"
#include "DataBase/SO_Item.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_RoleSelect_Role_View.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

struct Box {
    int x0, y0, x1, y1;
};

int Count(const engine::Image& img, Box b, const std::function<bool(const engine::Color32&)>& pred) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) n += pred(img.at(x, y));
    return n;
}
// Text on the panels (#F4EEDC) and the frames' gold (#C8A25A).
int Light(const engine::Image& img, Box b) {
    return Count(img, b, [](const engine::Color32& p) { return p.r > 200 && p.g > 190 && p.b > 150; });
}
int Gold(const engine::Image& img, Box b) {
    return Count(img, b, [](const engine::Color32& p) {
        return std::abs(p.r - 200) < 30 && std::abs(p.g - 162) < 30 && std::abs(p.b - 90) < 30;
    });
}
int Colours(const engine::Image& img, Box b) {
    std::set<uint32_t> seen;
    for (int y = b.y0; y < b.y1; y += 2)
        for (int x = b.x0; x < b.x1; x += 2) {
            const auto& p = img.at(x, y);
            seen.insert((uint32_t(p.r) >> 3) << 10 | (uint32_t(p.g) >> 3) << 5 | (uint32_t(p.b) >> 3));
        }
    return int(seen.size());
}

class CampShots : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display; run tests/scripts/camp_shots.sh for Xvfb";
        engine::PlatformOptions opt;
        std::string err;
        auto platform = engine::MakePlatform(opt, err);
        if (!platform) GTEST_SKIP() << "no display could be had: " << err;
        Global::Clear();
        rt = std::make_unique<engine::Runtime>(std::move(platform));
        GameOptions options;
        options.contentDir = testing_support::ContentDir();
        options.dataDir = testing_support::TempDir("camp-shots-data");
        PrepareRuntime(*rt, options);
        LoadStartupScene(*rt);
        rt->platform().SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        driver = std::make_unique<engine::InputDriver>(*rt);
    }
    void TearDown() override {
        if (SO_Config::CONFIG) const_cast<SO_Config&>(*SO_Config::CONFIG).MAX_ACCESS_LEVEL = maxAccess;
        driver.reset();
        rt.reset();
        Global::Clear();
    }
    template <class T>
    T* Page() {
        return dynamic_cast<T*>(Global::UI->UI->Panel().current());
    }
    engine::Image Shot(const std::string& name, int width = 1920, int height = 1080) {
        const std::string path = testing_support::TempDir("camp-shots") + "/" + name + ".png";
        rt->platform().CaptureScreenshot(path);
        driver->Step(3);
        std::string bytes, err;
        EXPECT_TRUE(engine::ReadFileBytes(path, bytes, &err)) << err;
        engine::Image image;
        EXPECT_TRUE(rt->platform().images().Decode(bytes, image, err)) << err;
        if (const char* keep = std::getenv("OSTREL_CAMP_SHOTS"))
            engine::WriteFileAtomic(std::string(keep) + "/" + name + ".png", bytes);
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        return image;
    }

    // The camp after level 1 with four units holding a sword and a potion, its preparation page open.
    UI_Prepare_Controller* OpenCamp() {
        if (!driver->StepUntil([] { return Global::MAIN != nullptr; }, 900).satisfied) return nullptr;
        Global::UI->UI->Window().Close<UI_OpenAnime_Controller>();
        for (EM_Role id : {EM_Role::齐格菲, EM_Role::克蕾儿, EM_Role::艾莉, EM_Role::霍克}) {
            SO_OriginRole o;
            o.id = id;
            o.faction = EM_Faction::玩家;
            o.level = 3;
            o.age = 20;
            o.items = {SO_Item::DB().At(EM_Item::铁剑), SO_Item::DB().At(EM_Item::伤药)};
            Global::ROLE->NewRole(o, {0, 0}, false);
        }
        Global::DATA->CurrentLevelID = 1;
        Global::DATA->Money = 12345;
        return Global::UI->UI->Panel().Open<UI_Prepare_Controller>();
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::InputDriver> driver;
    int maxAccess = 1;
};

TEST_F(CampShots, PreparationMarketAndStartPositions) {
    auto* prepare = OpenCamp();
    ASSERT_NE(prepare, nullptr);
    maxAccess = SO_Config::CONFIG->MAX_ACCESS_LEVEL;
    const_cast<SO_Config&>(*SO_Config::CONFIG).MAX_ACCESS_LEVEL = 2;
    driver->Step(10);
    {
        const auto p = Shot("prepare");
        EXPECT_GT(Gold(p, {32, 112, 40, 1000}), 300) << "the text panel's frame";
        EXPECT_GT(Light(p, {90, 140, 1200, 420}), 4000) << "the level-end text";
        for (int k = 0; k < 6; ++k)
            EXPECT_GT(Light(p, {1520, 190 + 120 * k, 1720, 240 + 120 * k}), 100) << "label of button " << k;
    }

    prepare->view->军备市集->onClick.Invoke();
    ASSERT_NE(Page<UI_Market_Controller>(), nullptr);
    driver->Step(10);
    {
        const auto p = Shot("market");
        for (int x : {40, 372, 804, 1238})
            EXPECT_GT(Gold(p, {x - 4, 200, x + 4, 900}), 200) << "the frame of the column at " << x;
        EXPECT_GT(Light(p, {400, 200, 760, 800}), 1500) << "the shop's item names";
        EXPECT_GT(Light(p, {1290, 190, 1600, 330}), 300) << "the first unit's package";
    }
    Page<UI_Market_Controller>()->view->关闭->onClick.Invoke();

    prepare->view->出击选择->onClick.Invoke();
    auto* select = Page<UI_Prepare_RoleSelect_Controller>();
    ASSERT_NE(select, nullptr);
    select->view->全选->onClick.Invoke();
    select->view->出击->onClick.Invoke();
    ASSERT_TRUE(driver->StepUntil([this] { return Page<UI_SetOriginPosition_Controller>() != nullptr; }, 300)
                    .satisfied);
    driver->Step(20);
    {
        const auto p = Shot("start_positions");
        EXPECT_GT(Colours(p, {0, 0, 900, 1080}), 12) << "level 2's map";
        EXPECT_GT(Gold(p, {1444, 260, 1452, 820}), 200) << "the info panel's frame";
        EXPECT_GT(Light(p, {1500, 720, 1840, 790}), 150) << "the start and cancel labels";
    }
}

// At 1024 x 768 the design picture is scaled by 1024 / 1920 and letterboxed: black bars of 96 rows
// above and below, the page between them.
TEST_F(CampShots, ThePreparationPageLetterboxedAt1024x768) {
    rt->platform().SetResolution(1024, 768, engine::FullScreenMode::Windowed);
    ASSERT_NE(OpenCamp(), nullptr);
    driver->Step(10);
    const auto p = Shot("prepare_1024", 1024, 768);
    auto dark = [](const engine::Color32& c) { return c.r < 8 && c.g < 8 && c.b < 8; };
    EXPECT_EQ(Count(p, {0, 0, 1024, 90}, dark), 1024 * 90) << "the upper bar";
    EXPECT_EQ(Count(p, {0, 678, 1024, 768}, dark), 1024 * 90) << "the lower bar";
    EXPECT_GT(Light(p, {48, 171, 640, 320}), 1000) << "the level-end text";
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(Light(p, {810, 198 + 64 * k, 917, 224 + 64 * k}), 30) << "label of button " << k;
}

}  // namespace
