/*
 * Draws tick marks across a bar so that its length can be read as a number of hit points.
 * SetForMaxHp picks the spacing, Update measures the rectangle and rebuilds the mesh, and Draw
 * paints the mesh that the last Update left. A change of values therefore shows after the next
 * Update.
 */
#include "UI/Battle/UI_CalibrationGraphic.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "DataBase/SO_Config.h"
#include "Utility/Runtime/MathUtil.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Marovane::Runtime {

void UI_CalibrationGraphic::SetForMaxHp(int maxHp) {
    widthSmallLine = 1;
    widthLargeLine = 1;
    maxValue = maxHp;
    const int minValue = SO_Config::CONFIG ? SO_Config::CONFIG->MIN_CALIBRATION_VALUE : 0;
    const int count = SO_Config::CONFIG ? SO_Config::CONFIG->MAX_CALIBRATION_COUNT : 0;
    // Spreads the maximum over the configured count but keeps the spacing at or above the minimum:
    // with a count of 20 and a minimum of 100, 1000 points would give 50 and so use 100.
    valueSmallUnit = std::max(minValue, Ostrel::Utility::MathUtil::Divide(maxHp, count));
    // Below 2400 every fifth tick is a long one; from 2400 up the factor is 1, which makes all
    // ticks long.
    smallUnitCountOfLargeUnit = maxHp < 2400 ? 5 : 1;
}

void UI_CalibrationGraphic::Update() {
    if (engine::RectTransform* rt = rectTransform()) rect = rt->rect();
    heightSmallLine = rect.height * heightPercentSmallLine;
    // A maximum of 0 would divide by zero.
    widthPerUnit = maxValue == 0 ? 0 : rect.width / static_cast<float>(maxValue);
    OnPopulateMesh(mesh_);
}

int UI_CalibrationGraphic::TickLimit() {
    const int count = SO_Config::CONFIG ? SO_Config::CONFIG->MAX_CALIBRATION_COUNT : 0;
    // Twice the configured count, capped by MAX_TICKS, which also applies alone when no count is
    // configured.
    return count > 0 ? std::min(2 * count, MAX_TICKS) : MAX_TICKS;
}

void UI_CalibrationGraphic::OnPopulateMesh(VertexList& vh) {
    vh.Clear();
    // A unit of 0 would never advance the loop. The mesh is cleared before this, so old ticks
    // disappear.
    if (valueSmallUnit <= 0) return;
    // Only the multiples of the unit are ticks; they are visited directly (a maximum near 2^31 with a
    // unit of 1 would otherwise be two billion steps a frame), in 64 bits so the last step cannot wrap.
    const int64_t unit = valueSmallUnit;
    const int64_t large = unit * smallUnitCountOfLargeUnit;
    const int limit = TickLimit();
    int n = 0;
    // The maximum itself gets no tick: 1000 points with a unit of 100 give nine, at 100 to 900,
    // and with a factor of 5 the one at 500 is long.
    for (int64_t i = unit; i < maxValue && n < limit; i += unit) {
        const float x = rect.x + widthPerUnit * static_cast<float>(i);
        // The test for 0 comes first because a factor of 0 would make the remainder a division by
        // zero.
        if (large == 0 || i % large != 0) {
            xLeft = x - widthSmallLine / 2;
            xRight = xLeft + widthSmallLine;
            yUp = rect.y + rect.height;
            yDown = yUp - heightSmallLine;
        } else {
            xLeft = x - widthLargeLine / 2;
            xRight = xLeft + widthLargeLine;
            yUp = rect.y + rect.height;
            yDown = rect.y;
        }
        AddQuad(vh, n);
        ++n;
    }
}

// n is the number of quads already in the mesh, so the new corners start at index 4 * n; for n = 1
// the triangles are 4-5-6 and 4-6-7. Draw relies on corners 0 and 2 being opposite, so keep this
// order.
void UI_CalibrationGraphic::AddQuad(VertexList& vh, int n) {
    for (engine::Vector2 p : {engine::Vector2{xLeft, yDown}, engine::Vector2{xLeft, yUp},
                              engine::Vector2{xRight, yUp}, engine::Vector2{xRight, yDown}})
        vh.vertices.push_back({p, lineColor, {0, 0}});
    for (int k : {4 * n, 4 * n + 1, 4 * n + 2, 4 * n, 4 * n + 2, 4 * n + 3}) vh.triangles.push_back(k);
}

void UI_CalibrationGraphic::Draw(engine::DrawContext& ctx) {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const engine::Rect world = rt->worldRect();
    const engine::Rect local = rt->rect();
    engine::Color c = lineColor;
    // The fade of the surrounding canvas groups is multiplied in here, and a fully faded graphic
    // is skipped.
    c.a *= engine::CanvasGroup::EffectiveAlpha(gameObject());
    if (c.a <= 0) return;
    // The mesh is in the rectangle's own units; a scaled canvas (the map's unit bars) draws it smaller.
    const float sx = local.width != 0 ? world.width / local.width : 1;
    const float sy = local.height != 0 ? world.height / local.height : 1;
    // Each group of four vertices is painted as one rectangle. With a local width of 200 and a
    // world width of 100, a tick 20 from the local edge lands 10 from the world edge. Writing q +
    // 3 on the left avoids unsigned wrap-around on an empty mesh.
    for (size_t q = 0; q + 3 < mesh_.vertices.size(); q += 4) {
        const engine::Vector2 lo = mesh_.vertices[q].position, hi = mesh_.vertices[q + 2].position;
        ctx.FillRect({world.x + (lo.x - local.x) * sx, world.y + (lo.y - local.y) * sy, (hi.x - lo.x) * sx,
                      (hi.y - lo.y) * sy},
                     c);
    }
}

void UI_CalibrationGraphic::Deserialize(const nlohmann::json& j) {
    Graphic::Deserialize(j);
    // Set after the base class has read its fields, so the ticks do not catch pointer input
    // whatever the template says.
    raycastTarget = false;
    if (auto it = j.find("lineColor"); it != j.end()) lineColor = ReadColor(*it, lineColor);
    heightPercentSmallLine = j.value("heightPercentSmallLine", heightPercentSmallLine);
    // Keys that are absent keep the current value. The line widths, maximum, unit and factor read
    // here last only until SetForMaxHp overwrites them; the colour and the short line's height
    // stay.
    widthSmallLine = j.value("widthSmallLine", widthSmallLine);
    widthLargeLine = j.value("widthLargeLine", widthLargeLine);
    maxValue = j.value("maxValue", maxValue);
    valueSmallUnit = j.value("valueSmallUnit", valueSmallUnit);
    smallUnitCountOfLargeUnit = j.value("smallUnitCountOfLargeUnit", smallUnitCountOfLargeUnit);
}

}  // namespace Marovane::Runtime
