#include "UI/Camp/UI_Prepare_Controller.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Prepare_Controller);

}  // namespace Marovane::Runtime
