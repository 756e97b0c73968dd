#include "CampAnim.h"

#include <nlohmann/json.hpp>

namespace art {

namespace {

using nlohmann::json;

constexpr float kSeconds = 0.2f;  // the page waits this long after NeedClose before hiding the mask

// Both sub-buttons grow from nothing to their size and fade in (or the other way round), the second
// a little behind the first.
json SubButtonsClip(bool open) {
    json curves = json::array();
    const char* buttons[2] = {"复活", "转职"};
    for (int b = 0; b < 2; ++b) {
        const float delay = b * 0.05f, from = open ? 0.f : 1.f, to = open ? 1.f : 0.f;
        const json keys = {{0.0, from}, {delay, from}, {kSeconds - 0.05f + delay, to}};
        for (const char* p : {"localScale.x", "localScale.y", "alpha"})
            curves.push_back({{"path", buttons[b]}, {"property", p}, {"keys", keys}});
    }
    return {{"curves", curves}, {"length", kSeconds}, {"loop", false}};
}

}  // namespace

void WriteCampAnimators(Writer& w) {
    w.Json("anim/ui/Temple_Open.json", SubButtonsClip(true));
    w.Json("anim/ui/Temple_Close.json", SubButtonsClip(false));
    json closed = SubButtonsClip(false);
    for (auto& c : closed["curves"]) c["keys"] = {{0.0, 0.0}};
    closed["length"] = kSeconds;
    w.Json("anim/ui/Temple_Closed.json", closed);
    w.Json("anim/ui/AC_Temple.json",
           {{"parameters", {{{"name", "NeedOpen"}, {"type", "trigger"}}, {{"name", "NeedClose"}, {"type", "trigger"}}}},
            {"defaultState", "收起"},
            {"states",
             {{{"name", "收起"}, {"clip", "Temple_Closed"}},
              {{"name", "展开"}, {"clip", "Temple_Open"}},
              {{"name", "合上"}, {"clip", "Temple_Close"}}}},
            {"transitions",
             {{{"from", "any"}, {"to", "展开"}, {"conditions", {{{"parameter", "NeedOpen"}, {"mode", "if"}}}}},
              {{"from", "any"}, {"to", "合上"}, {"conditions", {{{"parameter", "NeedClose"}, {"mode", "if"}}}}}}}});
}

}  // namespace art
