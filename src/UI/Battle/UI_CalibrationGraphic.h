#pragma once
// The tick marks over an HP bar: one thin line per valueSmallUnit of the bar's value, every
// smallUnitCountOfLargeUnit-th line a large one over the full height, the small ones hanging from
// the top edge. The mesh (four vertices and two triangles per tick) is rebuilt every frame from the
// rectangle; each tick is an upright rectangle, drawn as such.
//
// The number of ticks is bounded: the bar rule never draws more than twice MAX_CALIBRATION_COUNT
// (its unit is the maximum divided by the count), so at most that many are drawn, and never more
// than MAX_TICKS, the design width in pixels; other settings cannot make the mesh grow without end.
#include <vector>

#include "engine/ui/Graphic.h"

namespace Marovane::Runtime {

class UI_CalibrationGraphic : public engine::Graphic {
public:
    struct Vertex {
        engine::Vector2 position;
        engine::Color color;
        engine::Vector2 uv;
    };
    // What OnPopulateMesh fills: the vertices and, three indices a triangle, the triangles.
    struct VertexList {
        std::vector<Vertex> vertices;
        std::vector<int> triangles;
        void Clear() {
            vertices.clear();
            triangles.clear();
        }
    };

    engine::Color lineColor{0, 0, 0, 1};
    float heightPercentSmallLine = 0.75f;
    float widthSmallLine = 1;
    float widthLargeLine = 2;
    int maxValue = 100;
    int valueSmallUnit = 1;
    int smallUnitCountOfLargeUnit = 10;
    engine::Rect rect;
    float xLeft = 0, xRight = 0, yUp = 0, yDown = 0;
    float widthPerUnit = 0;
    float heightSmallLine = 0;

    // The settings of a bar of that maximum HP, the same on the duel page and on the map: lines of
    // width 1, one small unit per max(MIN_CALIBRATION_VALUE, maxHp / MAX_CALIBRATION_COUNT) and
    // five small units to a large one below 2400 HP, one from there on.
    void SetForMaxHp(int maxHp);

    // The per-frame step: takes the rectangle, works out the tick sizes and rebuilds the mesh.
    void Update() override;
    // Called whenever the vertices are dirty: the ticks of the current rectangle and settings.
    void OnPopulateMesh(VertexList& vh);

    static constexpr int MAX_TICKS = 1920;
    // The most ticks a mesh holds: 2 * MAX_CALIBRATION_COUNT, at most MAX_TICKS (MAX_TICKS for a
    // count of 0 or less).
    static int TickLimit();

    const VertexList& mesh() const { return mesh_; }

    void Draw(engine::DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UI_CalibrationGraphic>(*this);
    }
    // The ticks take no clicks.
    bool HitTest(engine::Vector2) const override { return false; }

private:
    void AddQuad(VertexList& vh, int n);
    VertexList mesh_;
};

}  // namespace Marovane::Runtime
