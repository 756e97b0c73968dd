#include "UI/Battle/UI_Duel_Controller.h"

namespace Marovane::Runtime {

OSTREL_UI_PANEL(UI_Duel_Controller);

}  // namespace Marovane::Runtime
