#pragma once
// A slider: a value in [minValue, maxValue] (whole numbers optionally), shown by a fill rectangle
// whose anchors follow the normalised value and a handle, set by dragging along its rectangle. The
// change event fires on every change of the value, made by the pointer or by code.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Objects below the slider, found by name at Awake.
    std::string fillRectName, handleRectName;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;

    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;
    void Awake() override;

    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void OnPointerDown(Vector2 world) override;
    void OnDrag(Vector2 world) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 world);
    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};

}  // namespace engine
