#pragma once
// Sorts everything drawn below its object as one unit, as a single renderer would sort: the group
// takes its place among its neighbours (renderers and other groups below the same group, or the
// whole scene) by its own sorting layer and order, then scene order; inside it, its renderers and
// nested groups sort by theirs. A sprite's high order thus lifts it over the widgets of its own
// page, and never over a window that sorts after that page.
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Reads sortingLayer (number or name) and sortingOrder.
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SortingGroup>(*this); }
};

}  // namespace engine
