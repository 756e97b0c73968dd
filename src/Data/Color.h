#pragma once
// Colours of the content: Color with real channels 0 to 1, Color32 with 8-bit channels.
#include <cstdint>

namespace Marovane::Runtime {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Marovane::Runtime
