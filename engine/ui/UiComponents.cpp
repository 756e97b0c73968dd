/*
 * Binds each component class to the name by which a scene knows it, so the widget, layout and
 * event types become available together.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace engine {

void RegisterUiComponents(Scene& scene) {
    // CanvasGroup belongs to the scene layer and may be registered already; the check leaves such
    // a registration alone.
    if (!scene.HasComponentType("CanvasGroup")) scene.RegisterComponent<CanvasGroup>("CanvasGroup");
    scene.RegisterComponent<RectTransform>("RectTransform");
    scene.RegisterComponent<Canvas>("Canvas");
    scene.RegisterComponent<Graphic>("Graphic");
    // The one entry whose name differs from its class: data must say "Image", not "UiImage".
    scene.RegisterComponent<UiImage>("Image");
    scene.RegisterComponent<Button>("Button");
    scene.RegisterComponent<Slider>("Slider");
    scene.RegisterComponent<ScrollRect>("ScrollRect");
    scene.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    scene.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    scene.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    scene.RegisterComponent<LayoutElement>("LayoutElement");
    scene.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    scene.RegisterComponent<EventSystem>("EventSystem");
}

}  // namespace engine
