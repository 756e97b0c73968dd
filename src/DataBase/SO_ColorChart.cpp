/*
 * Builds palettes from texture pixels and recolours them for a faction. Loading appends unseen
 * colours in pixel order, and that order matters because palettes are matched index by index.
 * Recolouring takes each entry through ToHsv, tests whether it lies in the range to be changed,
 * shifts it and writes it back through FromHsv. It edits colorChart in place, so a second run
 * starts from the already shifted colours.
 */
#include "DataBase/SO_ColorChart.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

namespace {

struct Hsv {
    float h = 0, s = 0, v = 0;
};

// Hue, saturation and value in 0 .. 1, in single precision: the dominant channel gives the value and
// the sextant of the hue.
Hsv ToHsv(Color32 c) {
    // Ties matter: blue or green must be strictly larger to win, so greys fall to the red branch
    // and get hue 0. Magenta (255, 0, 255) also stays there: (0 - 1) / 1 = -1, divided by 6 is
    // -0.167, and adding 1 gives 0.833, or 300 degrees.
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    float offset = 0, top = r, one = g, two = b;
    if (b > g && b > r) {
        offset = 4, top = b, one = r, two = g;
    } else if (g > r) {
        offset = 2, top = g, one = b, two = r;
    }
    Hsv out;
    out.v = top;
    // Black has no hue or saturation, and returning here avoids dividing by a zero top below.
    if (top == 0) return out;
    const float low = one > two ? two : one;
    const float diff = top - low;
    float h;
    if (diff != 0) {
        out.s = diff / top;
        h = offset + (one - two) / diff;
    } else {
        h = offset + (one - two);
    }
    h /= 6;
    if (h < 0) h += 1.0f;
    out.h = h;
    return out;
}

uint8_t ToByte(float channel) {
    // Converting a float outside the byte's range is undefined, so the clamp must come before the
    // cast.
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
}

// The HSV colour as RGBA with full opacity; the channels are clamped to 0 .. 1 before they become
// bytes (a shifted value may leave that range).
Color32 FromHsv(Hsv c) {
    float r = c.v, g = c.v, b = c.v;
    // With no saturation or no value the colour is a grey, and all three channels keep v.
    if (c.s != 0 && c.v != 0) {
        float h6 = c.h * 6.0f;
        int sextant = static_cast<int>(std::floor(h6));
        if (sextant < -1 || sextant > 6) {  // a hue far outside 0 .. 1: its place on the circle
            h6 -= 6.0f * std::floor(h6 / 6.0f);
            sextant = static_cast<int>(std::floor(h6));
        }
        // t is the position inside the sextant. For h = 0.5, s = 1, v = 1: h6 = 3, t = 0, p = 0
        // and q = 1, which gives cyan (0, 1, 1). Sextant 6 is a hue of exactly 1 and equals red;
        // sextant -1 is a slightly negative hue and is treated as 5.
        const float t = h6 - static_cast<float>(sextant);
        const float p = c.v * (1 - c.s);
        const float q = c.v * (1 - c.s * t);
        const float u = c.v * (1 - c.s * (1 - t));
        switch (sextant) {
            case 0:
            case 6:
                r = c.v, g = u, b = p;
                break;
            case 1:
                r = q, g = c.v, b = p;
                break;
            case 2:
                r = p, g = c.v, b = u;
                break;
            case 3:
                r = p, g = q, b = c.v;
                break;
            case 4:
                r = u, g = p, b = c.v;
                break;
            default:  // 5 and -1
                r = c.v, g = p, b = q;
                break;
        }
    }
    return Color32{ToByte(r), ToByte(g), ToByte(b), 255};
}

ColorSwapParam::Shift ShiftOf(EM_Faction faction, const ColorSwapParam& p) {
    switch (faction) {
        case EM_Faction::无:
            return {};
        case EM_Faction::玩家:
            return p.colorPlayer;
        case EM_Faction::友方:
            return p.colorFriend;
        case EM_Faction::敌人:
            return p.colorEnemy;
        case EM_Faction::中立:
            return p.colorNeutral;
    }
    // Reached only by a value that is no member of the enum; 无 is valid and means no shift.
    throw std::out_of_range("faction");
}

// Both ends are included. The unit turns degrees or percent into 0 .. 1: the default hue range 210
// to 270 over 360 becomes 0.583 to 0.75, which holds pure blue at 0.667.
bool Within(float x, const Vector2Int& range, float unit) {
    return x >= static_cast<float>(range.x) / unit && x <= static_cast<float>(range.y) / unit;
}

}  // namespace

void SO_ColorChart::LoadColorsFromTextures(const std::vector<std::shared_ptr<const SwapTexture>>& textures) {
    if (textures.empty()) {
        DebugUtil::LogWarning("贴图为空!", DebugUtil::黄);
        return;
    }
    // Cleared once before the loop, so IndexOf removes duplicates across the textures as well. An
    // empty list returns earlier and leaves the palette as it was.
    colorChart.clear();
    for (const auto& texture : textures) LoadColorsFromTexture(texture);
}

void SO_ColorChart::LoadColorsFromTexture(const std::shared_ptr<const SwapTexture>& texture) {
    if (!texture) {
        DebugUtil::LogWarning("贴图为空!", DebugUtil::黄);
        return;
    }
    if (!texture->isReadable) {
        DebugUtil::LogWarning("贴图 " + texture->name + " 未开启读写 !", DebugUtil::黄, texture.get());
        return;
    }
    for (const Color32& c : texture->pixels)
        if (c.a != 0 && IndexOf(c) < 0) colorChart.push_back(c);
}

void SO_ColorChart::CopySelfColorsToTarget(SO_ColorChart& targetColorChart) const {
    targetColorChart.colorChart = colorChart;
}

void SO_ColorChart::SetColorChartCount(int n) {
    // Current colours are saved before the cut, over the front of a longer copy, so its tail
    // survives. From [A, B, C], a count of 1 leaves [A] and the copy [A, B, C]; if A is then
    // edited to X, a count of 3 gives [X, B, C]. A negative count is taken as 0.
    if (colorChart.size() < colorChartCopy.size())
        std::copy(colorChart.begin(), colorChart.end(), colorChartCopy.begin());
    else
        colorChartCopy = colorChart;
    const size_t count = static_cast<size_t>(std::max(0, n));
    if (colorChartCopy.size() < count) colorChartCopy.resize(count, Color32{0, 0, 0, 0});
    colorChart.assign(colorChartCopy.begin(), colorChartCopy.begin() + static_cast<std::ptrdiff_t>(count));
}

void SO_ColorChart::SwapColorChart() {
    if (assetFolder.find("法皇") != std::string::npos)
        SwapColorBoss();
    else
        SwapColor();
}

void SO_ColorChart::SwapColor() {
    const ColorSwapParam& p = colorSwapParam;
    for (Color32& color : colorChart) {
        Hsv c = ToHsv(color);
        if (!Within(c.h, p.rangeH, 360.0f) || !Within(c.s, p.rangeS, 100.0f) ||
            !Within(c.v, p.rangeV, 100.0f))
            continue;
        const ColorSwapParam::Shift shift = ShiftOf(faction, p);
        // The hue is capped at 1, not wrapped: 270 degrees plus the enemy's 120 gives 1.083 and
        // ends as 1, pure red. Nothing is capped from below here; ToByte limits the channels at
        // the end.
        c.h = std::min(1.0f, c.h + static_cast<float>(shift.x) / 360.0f);
        c.s = std::min(1.0f, c.s + static_cast<float>(shift.y) / 100.0f);
        c.v = std::min(1.0f, c.v + static_cast<float>(shift.z) / 100.0f);
        color = FromHsv(c);
    }
}

void SO_ColorChart::SwapColorBoss() {
    for (Color32& color : colorChart) {
        Hsv c = ToHsv(color);
        // Red spans the wrap point, so the test excludes the middle: hues from 0 to 30 and from
        // 330 to 360 degrees pass.
        const bool red = !(c.h > 0.083333336f && c.h < 0.9166667f) && c.s >= 0.5f && c.v >= 0.2f;
        if (!red) continue;
        // Turns the hue backwards and wraps it below 0. From pure red, the player's 160 degrees
        // lead to 200, the friend's 230 to 130 and the neutral 90 to 270.
        auto turn = [&c](float by) {
            c.h -= by;
            if (c.h < 0) c.h += 1;
        };
        switch (faction) {
            case EM_Faction::玩家:
                turn(0.44444445f);
                break;
            case EM_Faction::友方:
                turn(0.6388889f);
                break;
            case EM_Faction::中立:
                // This may push saturation above 1, which makes p in FromHsv negative; ToByte then
                // clamps that channel to 0.
                c.s += 0.1f;
                turn(0.25f);
                if (c.h >= 1) c.h -= 1;
                break;
            case EM_Faction::无:
            case EM_Faction::敌人:
                break;
            default:
                throw std::out_of_range("faction");
        }
        // Reds of 无 and 敌人 keep their hue but are still rewritten, so their alpha becomes 255,
        // while skipped colours keep theirs.
        color = FromHsv(c);
    }
}

}  // namespace Marovane::Runtime
