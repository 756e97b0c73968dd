#pragma once
// A texture as the palette swapper sees it: a name, a size, its sampling modes and readable RGBA
// pixels, row by row from the bottom. The renderer's own texture type hands one of these over.
#include <string>
#include <vector>

#include "Data/Color.h"

namespace Marovane::Runtime {

struct SwapTexture {
    std::string name;
    int width = 0;
    int height = 0;
    int wrapMode = 0;
    int filterMode = 0;
    bool isReadable = true;
    std::vector<Color32> pixels;  // width * height entries
};

}  // namespace Marovane::Runtime
