// Pins the duel page's palettes: over the frames of a duel of the player's hero against an enemy
// swordsman, every figure sprite that draws a picture shows it in its side's faction colours (the
// enemy's recoloured, the hero's own texture), and no figure is reported as having nothing to
// recolour: the battle figure, hidden (and without a picture) until its side attacks, needs
// nothing while hidden, and the hero's figures, drawn in his own palette, never need recolouring.
#include <gtest/gtest.h>

#include "DuelScreensFixture.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "engine/core/LogSink.h"
#include "engine/render/SpriteRenderer.h"

namespace duelscreens_tests {
namespace {

class DuelPaletteTest : public DuelScreensTest {};

TEST_F(DuelPaletteTest, TheFiguresShowTheirFactionsColoursWithoutAReport) {
    Compose(hero, enemy);
    engine::LogCapture log;
    auto* page = ui.UI->Panel().Open<UI_Duel_Controller>();
    ASSERT_NE(page, nullptr);
    UI_Duel_View* v = page->duelView();
    ASSERT_TRUE(v->roleIdleRendererLeft && v->roleIdleRendererRight && v->roleBattleRendererLeft &&
                v->roleBattleRendererRight);
    auto drawing = [](const engine::SpriteRenderer* r) {
        return r->enabled() && r->gameObject()->activeInHierarchy() && r->sprite;
    };
    int enemyFrames = 0;
    for (int i = 0; i < 300 && ui.UI->Panel().CurrentIsType<UI_Duel_Controller>(); ++i) {
        Frames(1);
        for (engine::SpriteRenderer* r : {v->roleIdleRendererRight, v->roleBattleRendererRight})
            if (drawing(r)) {
                EXPECT_NE(r->textureOverride, nullptr) << "frame " << i << ": an enemy figure in its own colours";
                ++enemyFrames;
            }
        for (engine::SpriteRenderer* r : {v->roleIdleRendererLeft, v->roleBattleRendererLeft})
            if (drawing(r)) EXPECT_EQ(r->textureOverride, nullptr) << "frame " << i << ": the hero recoloured";
    }
    EXPECT_GT(enemyFrames, 30);
    for (const auto& line : log.Texts())
        EXPECT_EQ(line.find("需要换色"), std::string::npos) << line;
}

}  // namespace
}  // namespace duelscreens_tests
