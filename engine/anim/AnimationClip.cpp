/*
 * Turns a JSON description into a clip and writes the clip's values at a given time onto an object
 * tree. FromJson sorts each key list and the events by time, and the lookups in KeyIndex and
 * Evaluate depend on that order. Sample finds each curve's target by path, evaluates the curve and
 * stores the result in a transform, colour, sprite or active flag. It keeps no playback state, so
 * the caller must wrap or clamp the time first.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Binary search, so the keys must be sorted by time. With keys at 0 and 0.25, t = 0.3 gives 1 and
// t = -1 gives 0. Among keys with the same time the last one is found. An empty list also gives 0,
// so callers check for that before indexing.
template <class V>
size_t KeyIndex(const std::vector<std::pair<float, V>>& keys, float t) {
    // The last key at or before t (0 when t is before the first).
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// Null when Find has no match; Sample then skips the curve.
GameObject* Target(GameObject* root, const std::string& path) { return path.empty() ? root : root->Find(path); }

// An unlisted name throws, and so does a missing "property", which arrives here as an empty
// string.
AnimProperty ParseProperty(const std::string& p) {
    static const std::pair<const char*, AnimProperty> kProps[] = {
        {"localPosition.x", AnimProperty::PosX}, {"localPosition.y", AnimProperty::PosY},
        {"localPosition.z", AnimProperty::PosZ}, {"localScale.x", AnimProperty::ScaleX},
        {"localScale.y", AnimProperty::ScaleY},  {"localScale.z", AnimProperty::ScaleZ},
        {"color.r", AnimProperty::ColorR},       {"color.g", AnimProperty::ColorG},
        {"color.b", AnimProperty::ColorB},       {"color.a", AnimProperty::ColorA},
        {"alpha", AnimProperty::Alpha}};
    for (auto& [n, v] : kProps)
        if (p == n) return v;
    throw std::runtime_error("unknown animated property \"" + p + "\"");
}

// Channels 0, 1 and 2 are red, green and blue, and any other number is alpha. A sprite renderer
// takes precedence over a text, and an object with neither is left alone.
void SetColorChannel(GameObject* g, int channel, float v) {
    auto set = [&](Color& c) { (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = v; };
    if (auto* sr = g->GetComponent<SpriteRenderer>())
        set(sr->color);
    else if (auto* tx = g->GetComponent<Text>())
        set(tx->color);
}
}  // namespace

// Holds the first value before the first key and the last value after the last. Between keys (0,
// 0) and (0.5, 1), t = 0.25 gives 0 + 1 * (0.25 / 0.5) = 0.5.
float AnimationClip::FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // With t between the first and last key times, the index found is before the last key, so i +
    // 1 exists.
    size_t i = KeyIndex(keys, t);
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    // A constant curve keeps the earlier key's value until the next key is reached. The span test
    // keeps the division below from dividing by zero.
    if (constant || b.first <= a.first) return a.second;
    return a.second + (b.second - a.second) * ((t - a.first) / (b.first - a.first));
}

namespace {
// A moved or scaled UI object needs its subtree synced again.
void SetTransformField(GameObject* g, float& field, float v) {
    // An unchanged value does not mark the object dirty, so a curve that holds still causes no new
    // sync of the subtree.
    if (field == v) return;
    field = v;
    g->MarkTransformDirty();
}
}  // namespace

// A path that matches nothing is skipped, so one clip can play on trees that lack some of its
// objects. Curves are applied in list order, so if two write the same field the later one wins.
void AnimationClip::Sample(GameObject* root, float t) const {
    if (!root) return;
    for (auto& c : curves) {
        GameObject* g = Target(root, c.path);
        if (!g) continue;
        float v = c.Evaluate(t);
        switch (c.property) {
            case AnimProperty::PosX: SetTransformField(g, g->localPosition.x, v); break;
            case AnimProperty::PosY: SetTransformField(g, g->localPosition.y, v); break;
            case AnimProperty::PosZ: SetTransformField(g, g->localPosition.z, v); break;
            case AnimProperty::ScaleX: SetTransformField(g, g->localScale.x, v); break;
            case AnimProperty::ScaleY: SetTransformField(g, g->localScale.y, v); break;
            case AnimProperty::ScaleZ: SetTransformField(g, g->localScale.z, v); break;
            case AnimProperty::ColorR: SetColorChannel(g, 0, v); break;
            case AnimProperty::ColorG: SetColorChannel(g, 1, v); break;
            case AnimProperty::ColorB: SetColorChannel(g, 2, v); break;
            case AnimProperty::ColorA: SetColorChannel(g, 3, v); break;
            // Only the first component found is written. For a text this sets its own alpha field,
            // whereas color.a sets the alpha inside its colour.
            case AnimProperty::Alpha:
                if (auto* cg = g->GetComponent<CanvasGroup>())
                    cg->alpha = v;
                else if (auto* sr = g->GetComponent<SpriteRenderer>())
                    sr->color.a = v;
                else if (auto* tx = g->GetComponent<Text>())
                    tx->alpha = v;
                break;
        }
    }
    for (auto& s : sprites) {
        GameObject* g = Target(root, s.path);
        // The empty test must come before the lookup, because KeyIndex returns 0 even when there
        // is no key 0.
        if (!g || s.keys.empty()) continue;
        if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->sprite = s.keys[KeyIndex(s.keys, t)].second;
    }
    for (auto& a : actives) {
        GameObject* g = Target(root, a.path);
        if (!g || a.keys.empty() || g == root) continue;  // an animator never switches its own object off
        bool on = a.keys[KeyIndex(a.keys, t)].second;
        // SetActive is called only on a change, not on each frame in which the flag stays the
        // same.
        if (g->activeSelf() != on) g->SetActive(on);
    }
}

// Missing optional fields take defaults. A missing "keys" or a value of the wrong type leaves as
// an exception of the JSON library, which LoadClip catches too because it handles std::exception.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& name, const nlohmann::json& j,
                                                       Graphics* graphics) {
    if (!j.is_object()) throw std::runtime_error("clip is not an object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = j.value("loop", false);
    // Collects the latest key or event time over all lists, as the default for the length.
    float last = 0;
    // The stable sort keeps file order for equal times. Together with KeyIndex this makes the
    // later of two sprite or active keys at one time win.
    auto sortKeys = [](auto& keys) {
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    };
    if (auto it = j.find("curves"); it != j.end())
        for (auto& cj : *it) {
            FloatCurve c;
            c.path = cj.value("path", std::string());
            c.property = ParseProperty(cj.value("property", std::string()));
            c.constant = cj.value("constant", false);
            for (auto& k : cj.at("keys")) c.keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
            sortKeys(c.keys);
            // Only after sorting is the back key the latest one.
            if (!c.keys.empty()) last = std::max(last, c.keys.back().first);
            clip->curves.push_back(std::move(c));
        }
    if (auto it = j.find("sprites"); it != j.end())
        for (auto& cj : *it) {
            SpriteCurve c;
            c.path = cj.value("path", std::string());
            for (auto& k : cj.at("keys")) {
                // Without graphics the address is not read and the key holds a null sprite.
                SpritePtr sp = graphics ? graphics->LoadSprite(k.at(1).get<std::string>()) : nullptr;
                c.keys.push_back({k.at(0).get<float>(), sp});
            }
            sortKeys(c.keys);
            if (!c.keys.empty()) last = std::max(last, c.keys.back().first);
            clip->sprites.push_back(std::move(c));
        }
    if (auto it = j.find("active"); it != j.end())
        for (auto& cj : *it) {
            BoolCurve c;
            c.path = cj.value("path", std::string());
            for (auto& k : cj.at("keys")) c.keys.push_back({k.at(0).get<float>(), k.at(1).get<bool>()});
            sortKeys(c.keys);
            if (!c.keys.empty()) last = std::max(last, c.keys.back().first);
            clip->actives.push_back(std::move(c));
        }
    if (auto it = j.find("events"); it != j.end())
        for (auto& ej : *it) {
            AnimationEvent e;
            e.time = ej.value("time", 0.0f);
            e.function = ej.value("function", std::string());
            e.stringParameter = ej.value("string", std::string());
            e.intParameter = ej.value("int", 0);
            e.floatParameter = ej.value("float", 0.0f);
            if (e.function.empty()) throw std::runtime_error("event without a function name");
            last = std::max(last, e.time);
            clip->events.push_back(std::move(e));
        }
    // FireEvents walks this list in order, so events within a cycle are called by time, and those
    // at the same time in file order.
    std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // An explicit length wins even when it is shorter than the last key. With keys up to 0.5 and
    // an event at 0.75, the default is 0.75.
    clip->length = j.value("length", last);
    // Written as a negated comparison so that a NaN length is refused along with a negative one.
    if (!(clip->length >= 0) || clip->length > 3600) throw std::runtime_error("\"length\" out of range");
    return clip;
}

}  // namespace engine
