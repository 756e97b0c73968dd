// Pins which camera draws what when a world camera and a UI camera share the screen: the UI camera,
// whose culling mask holds only the UI layer, never draws the world's sprites (they would show as a
// small copy of the world in the middle of the screen), yet draws every widget of the canvas that
// names it whatever the widgets' layers; the world camera draws the sprites and no widget of that
// canvas.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/Harness.h"

using namespace engine;

namespace {

Image Capture(testing_support::HeadlessEngine& eng) {
    Image shot;
    eng.platform().CaptureScreen([&](const Image& img) { shot = img; });
    eng.Step();
    return shot;
}

TEST(CameraScopeTest, TheUiCameraDrawsItsCanvasOnlyAndTheWorldCameraNoneOfIt) {
    testing_support::HeadlessEngine eng;
    eng.platform().SetScreenSize({200, 100});
    Scene& scene = eng.rt().scene();
    // The world camera: 10 pixels per unit, centred on the origin.
    auto* world = scene.CreateObject("World")->AddComponent<Camera>();
    world->orthographicSize = 5;
    world->backgroundColor = {0, 0, 0, 1};
    // The UI camera after it: 1 pixel per unit, centred on the origin too, seeing only the UI layer.
    scene.Instantiate(nlohmann::json::parse(R"({"name": "UI Cam", "components": [
        {"type": "Camera", "orthographicSize": 50, "depth": 1, "clearColor": false, "cullingMask": 32}]})"));
    scene.Instantiate(nlohmann::json::parse(R"({
      "name": "Canvas",
      "components": [{"type": "Canvas", "camera": "UI Cam"}, {"type": "RectTransform"}],
      "children": [
        {"name": "Left", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.25, 1]},
                                         {"type": "Graphic", "color": [0, 1, 0, 1]}]}
      ]})"));
    // A 1x1 unit red sprite at (5, 2.5).
    auto* g = scene.CreateObject("Red");
    g->localPosition = {5, 2.5f, 0};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>("red", Image(10, 10, Color32{255, 0, 0, 255}));
    sprite->rect = {0, 0, 10, 10};
    sprite->pixelsPerUnit = 10;
    g->AddComponent<SpriteRenderer>()->sprite = sprite;

    Image shot = Capture(eng);
    EXPECT_EQ(shot.at(150, 25), (Color32{255, 0, 0, 255}));  // by the world camera
    EXPECT_EQ(shot.at(105, 47), (Color32{0, 0, 0, 255}));    // where the UI camera would put it
    EXPECT_EQ(shot.at(10, 50), (Color32{0, 255, 0, 255}));   // the widget, by the UI camera
    EXPECT_EQ(shot.at(120, 50), (Color32{0, 0, 0, 255}));
}

}  // namespace
