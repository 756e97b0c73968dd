#pragma once
// The view of a window.
#include "UI/Base/UIBaseView.h"

namespace Ostrel::UI {

class UIWindowView : public UIBaseView {};

}  // namespace Ostrel::UI
