#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/input/Input.h"

namespace engine {

bool HeadlessPlatform::PollEvents(Input& input) {
    input.SetScreenSize(screen_);
    return true;
}

}  // namespace engine
