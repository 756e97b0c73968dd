#pragma once
// An animation clip (JSON asset). Curves animate an object below the animator's object, addressed
// by a relative path ("" the object itself):
//   { "length": 0.5, "loop": true,
//     "curves":  [ { "path": "", "property": "localPosition.x", "keys": [[0, 0], [0.5, 1]],
//                    "constant": false } ],
//     "sprites": [ { "path": "", "keys": [[0, "sheet:walk_0"], [0.25, "sheet:walk_1"]] } ],
//     "active":  [ { "path": "Mark", "keys": [[0, true], [0.4, false]] } ],
//     "events":  [ { "time": 0.3, "function": "OnHit", "string": "", "int": 0, "float": 0 } ] }
// Properties: localPosition.x/y/z, localScale.x/y/z, color.r/g/b/a (sprite renderer, else text),
// alpha (canvas group, else sprite renderer, else text). The length defaults to the last key.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;
class Graphics;

enum class AnimProperty { PosX, PosY, PosZ, ScaleX, ScaleY, ScaleZ, ColorR, ColorG, ColorB, ColorA, Alpha };

class AnimationClip {
public:
    struct FloatCurve {
        std::string path;
        AnimProperty property;
        std::vector<std::pair<float, float>> keys;
        bool constant = false;
        float Evaluate(float t) const;
    };
    struct SpriteCurve {
        std::string path;
        std::vector<std::pair<float, SpritePtr>> keys;
    };
    struct BoolCurve {
        std::string path;
        std::vector<std::pair<float, bool>> keys;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<FloatCurve> curves;
    std::vector<SpriteCurve> sprites;
    std::vector<BoolCurve> actives;
    std::vector<AnimationEvent> events;  // sorted by time

    // Writes the clip's values at a time (seconds, already wrapped into the clip) onto the tree.
    void Sample(GameObject* root, float time) const;

    // Throws std::runtime_error naming the bad field. Sprites are loaded through graphics (may be
    // null in tests that use no sprites).
    static std::shared_ptr<AnimationClip> FromJson(const std::string& name, const nlohmann::json& j, Graphics* graphics);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
