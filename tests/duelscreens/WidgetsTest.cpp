// Pins the tick marks over an HP bar: the exact vertices and triangles of the mesh for given
// settings (small ticks hanging from the top, large ones over the full height, four vertices and two
// triangles a tick), a unit of 0 drawing nothing, and the bar rule shared by the duel page and the
// map (the small unit from the content's minimum and count, five small to a large below 2400 HP and
// every tick large from there) for several maximum HPs; the mesh visiting only the unit's multiples,
// the same ticks as the literal loop over every value, bounded in number for any settings and quick
// for a maximum near 2^31. Also the skill icon's effect: shown once or
// looping, the once-only effect gone after 1.2 s, and showing or hiding an effect in the wrong state
// changing nothing.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "DuelScreensFixture.h"
#include "UI/Battle/Mono_ParticleEffect.h"
#include "UI/Battle/UI_CalibrationGraphic.h"
#include "UI/Battle/UI_Duel_Skill_View.h"
#include "engine/ui/RectTransform.h"

namespace duelscreens_tests {
namespace {

using V = UI_CalibrationGraphic::Vertex;

class WidgetsTest : public DuelScreensTest {
protected:
    UI_CalibrationGraphic* Ticks(float width, float height) {
        engine::GameObject* g = eng->rt().scene().CreateObject("刻度");
        auto* rt = g->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({width, height});
        return g->AddComponent<UI_CalibrationGraphic>();
    }
    static int LargeTicks(const UI_CalibrationGraphic& t) {
        int n = 0;
        for (size_t q = 0; q < t.mesh().vertices.size(); q += 4)
            n += t.mesh().vertices[q].position.y == t.rect.y;
        return n;
    }
};

TEST_F(WidgetsTest, TickMeshVerticesAndTriangles) {
    UI_CalibrationGraphic* t = Ticks(100, 20);  // centred: x from -50 to 50, y from -10 to 10
    t->maxValue = 100;
    t->valueSmallUnit = 10;
    t->smallUnitCountOfLargeUnit = 5;
    t->lineColor = {0.1f, 0.2f, 0.3f, 1};
    t->Update();
    const auto& m = t->mesh();
    ASSERT_EQ(m.vertices.size(), 36u);  // 10 .. 90
    ASSERT_EQ(m.triangles.size(), 54u);
    // The tick at 10 is small: width 1, from the top edge down three quarters of the height.
    const std::vector<engine::Vector2> first = {{-40.5f, -5}, {-40.5f, 10}, {-39.5f, 10}, {-39.5f, -5}};
    // The tick at 50 is large: width 2, the full height.
    const std::vector<engine::Vector2> fifth = {{-1, -10}, {-1, 10}, {1, 10}, {1, -10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(m.vertices[k].position, first[k]) << k;
        EXPECT_EQ(m.vertices[16 + k].position, fifth[k]) << k;
    }
    EXPECT_EQ(m.vertices[0].color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(m.vertices[0].uv, (engine::Vector2{0, 0}));
    EXPECT_EQ(std::vector<int>(m.triangles.begin(), m.triangles.begin() + 12),
              (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(std::vector<int>(m.triangles.end() - 6, m.triangles.end()),
              (std::vector<int>{32, 33, 34, 32, 34, 35}));
    EXPECT_EQ(LargeTicks(*t), 1);

    t->smallUnitCountOfLargeUnit = 1;
    t->Update();
    EXPECT_EQ(LargeTicks(*t), 9);
    t->valueSmallUnit = 0;
    t->Update();
    EXPECT_TRUE(t->mesh().vertices.empty());
    EXPECT_TRUE(t->mesh().triangles.empty());
}

TEST_F(WidgetsTest, BarTickRuleByMaximumHp) {
    ASSERT_EQ(SO_Config::CONFIG->MIN_CALIBRATION_VALUE, 1);
    ASSERT_EQ(SO_Config::CONFIG->MAX_CALIBRATION_COUNT, 20);
    struct Case {
        int maxHp, unit, perLarge, ticks, large;
    };
    for (const Case c : {Case{10, 1, 5, 9, 1}, Case{20, 1, 5, 19, 3}, Case{100, 5, 5, 19, 3},
                         Case{2399, 119, 5, 20, 4}, Case{2400, 120, 1, 19, 19}, Case{5000, 250, 1, 19, 19}}) {
        UI_CalibrationGraphic* t = Ticks(300, 12);
        t->SetForMaxHp(c.maxHp);
        t->Update();
        EXPECT_EQ(t->maxValue, c.maxHp);
        EXPECT_EQ(t->valueSmallUnit, c.unit) << c.maxHp;
        EXPECT_EQ(t->smallUnitCountOfLargeUnit, c.perLarge) << c.maxHp;
        EXPECT_EQ(t->widthSmallLine, 1);
        EXPECT_EQ(t->widthLargeLine, 1);
        EXPECT_EQ(t->mesh().vertices.size(), size_t(4 * c.ticks)) << c.maxHp;
        EXPECT_EQ(LargeTicks(*t), c.large) << c.maxHp;
    }
}

// The ticks as the bar first drew them: every value below the maximum visited, the multiples of the
// unit kept, here cut at the mesh's tick limit.
std::vector<V> LiteralTicks(const UI_CalibrationGraphic& t, int limit) {
    UI_CalibrationGraphic::VertexList out;
    const int large = t.valueSmallUnit * t.smallUnitCountOfLargeUnit;
    int n = 0;
    for (int i = 1; i < t.maxValue && n < limit; ++i) {
        if (t.valueSmallUnit <= 0 || i < t.valueSmallUnit || i % t.valueSmallUnit != 0) continue;
        const float x = t.rect.x + t.widthPerUnit * static_cast<float>(i);
        const bool small = large == 0 || i % large != 0;
        const float w = small ? t.widthSmallLine : t.widthLargeLine;
        const float left = x - w / 2, right = left + w, top = t.rect.y + t.rect.height;
        const float bottom = small ? top - t.heightSmallLine : t.rect.y;
        for (engine::Vector2 p : {engine::Vector2{left, bottom}, engine::Vector2{left, top},
                                  engine::Vector2{right, top}, engine::Vector2{right, bottom}})
            out.vertices.push_back({p, t.lineColor, {0, 0}});
        ++n;
    }
    return out.vertices;
}

bool SameVertices(const std::vector<V>& a, const std::vector<V>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!(a[k].position == b[k].position) || !(a[k].color == b[k].color)) return false;
    return true;
}

TEST_F(WidgetsTest, TicksVisitOnlyTheUnitsMultiplesAndAreBounded) {
    const int limit = UI_CalibrationGraphic::TickLimit();
    ASSERT_EQ(limit, 2 * SO_Config::CONFIG->MAX_CALIBRATION_COUNT);
    // The bar rule never reaches the limit: for every maximum HP up to 5000 the mesh is the literal one.
    UI_CalibrationGraphic* t = Ticks(300, 12);
    for (int hp = -3; hp <= 5000; ++hp) {
        t->SetForMaxHp(hp);
        t->Update();
        ASSERT_TRUE(SameVertices(t->mesh().vertices, LiteralTicks(*t, INT_MAX))) << hp;
    }
    // Any settings: the same ticks as the literal loop, at most the limit of them.
    std::mt19937 random(37);
    for (int round = 0; round < 3000; ++round) {
        t->maxValue = std::uniform_int_distribution<int>(-5, 3000)(random);
        t->valueSmallUnit = std::uniform_int_distribution<int>(-2, 60)(random);
        t->smallUnitCountOfLargeUnit = std::uniform_int_distribution<int>(0, 12)(random);
        t->Update();
        ASSERT_TRUE(SameVertices(t->mesh().vertices, LiteralTicks(*t, limit)))
            << t->maxValue << " " << t->valueSmallUnit << " " << t->smallUnitCountOfLargeUnit;
        ASSERT_LE(t->mesh().vertices.size(), size_t(4 * limit));
    }
    // A maximum near 2^31: as many ticks as the rule gives, one step past the maximum never wrapping.
    struct Huge {
        int max, unit, perLarge;
        size_t ticks;
    };
    for (const Huge h : {Huge{INT_MAX, 1, 10, size_t(limit)}, Huge{INT_MAX, INT_MAX / 2 + 1, 5, 1},
                         Huge{INT_MAX, INT_MAX / 2, INT_MAX, 2}, Huge{INT_MAX, INT_MAX, 1, 0}}) {
        t->maxValue = h.max;
        t->valueSmallUnit = h.unit;
        t->smallUnitCountOfLargeUnit = h.perLarge;
        t->Update();
        EXPECT_EQ(t->mesh().vertices.size(), 4 * h.ticks) << h.unit;
    }
    t->SetForMaxHp(INT_MAX);
    t->Update();
    EXPECT_EQ(t->valueSmallUnit, INT_MAX / 20);
    EXPECT_EQ(t->mesh().vertices.size(), 4u * 20);
}

TEST_F(WidgetsTest, SkillIconEffectOnceLoopingAndHidden) {
    engine::GameObject* g = eng->rt().scene().CreateObject("技能");
    for (const char* colour : {"灰色技能", "蓝色技能", "紫色技能", "金色技能"}) {
        engine::GameObject* effect = eng->rt().scene().CreateObject(colour, g);
        eng->rt().scene().CreateObject("粒子", effect)->AddComponent<Mono_ParticleEffect>();
        effect->SetActive(false);
    }
    auto* icon = g->AddComponent<UI_Duel_Skill_View>();
    icon->边框颜色 = EM_SkillColor::紫色;
    ASSERT_EQ(icon->GetSkillObject(), icon->紫色技能);
    ASSERT_EQ(icon->GetParticleSystem().size(), 1u);

    icon->ShowSkillTriggerEffect(true);
    EXPECT_TRUE(icon->紫色技能->activeSelf());
    EXPECT_FALSE(icon->GetParticleSystem()[0]->loop);
    eng->Step(72);  // 1.125 s: still shown
    EXPECT_TRUE(icon->紫色技能->activeSelf());
    eng->Step(8);  // 1.25 s
    EXPECT_FALSE(icon->紫色技能->activeSelf());

    icon->HideSkillTriggerLoopEffect();  // not active: nothing
    EXPECT_FALSE(icon->紫色技能->activeSelf());
    icon->ShowSkillTriggerEffect(false);
    EXPECT_TRUE(icon->GetParticleSystem()[0]->loop);
    icon->ShowSkillTriggerEffect(true);  // already looping: nothing, no hiding later
    eng->Step(90);
    EXPECT_TRUE(icon->紫色技能->activeSelf());
    EXPECT_TRUE(icon->GetParticleSystem()[0]->loop);
    icon->HideSkillTriggerLoopEffect();
    EXPECT_FALSE(icon->紫色技能->activeSelf());
    EXPECT_FALSE(icon->GetParticleSystem()[0]->loop);

    icon->边框颜色 = static_cast<EM_SkillColor>(4);
    try {
        icon->GetSkillObject();
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "未知颜色!");
    }
}

}  // namespace
}  // namespace duelscreens_tests
