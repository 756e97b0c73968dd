/*
 * Applies the window macro, not the panel one, to the loading-bar controller.
 */
#include "UI/Menu/UI_LoadingBar_Controller.h"

namespace Marovane::Runtime {

OSTREL_UI_WINDOW(UI_LoadingBar_Controller);

}  // namespace Marovane::Runtime
