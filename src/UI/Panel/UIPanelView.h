#pragma once
// The view of a page; also the base of a few list-entry views inside pages.
#include "UI/Base/UIBaseView.h"

namespace Ostrel::UI {

class UIPanelView : public UIBaseView {};

}  // namespace Ostrel::UI
