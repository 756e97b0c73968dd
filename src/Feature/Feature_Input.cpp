#include "Feature/Feature_Input.h"

#include "Feature/Global.h"
#include "Utility/Runtime/Input/InputUtil.h"
#include "Utility/Runtime/Input/MobileInputUtil.h"
#include "engine/render/Camera.h"

namespace Marovane::Runtime {

using Ostrel::Utility::InputUtil;
using Ostrel::Utility::MobileInputUtil;

void Feature_Input::ClearFlags() {
    IsClickTerrain = false;
    IsClickPlayerMoveRange = false;
    IsClickPlayerAttackRange = false;
    IsClickPlayerAwakeRange = false;
    IsClickPlayerHealRange = false;
    IsClickPlayerSwapRange = false;
    IsClickRole = false;
    IsClickCurrentRole = false;
    IsClickControllableRole = false;
    IsClickUnControllableRole = false;
}

void Feature_Input::OnUpdate() {
    ClearFlags();
    IsClick = IsDownMode ? MobileInputUtil::isClickBegin : MobileInputUtil::isClickEnd;
    if (!IsClick || InputUtil::IsOnUI()) return;
    if (!Global::MAIN_CAMERA) return;
    engine::Vector2 p = MobileInputUtil::currentPosition;
    engine::Vector3 v = Global::MAIN_CAMERA->ScreenToViewportPoint({p.x, p.y, 0});
    if (!(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) return;
}

}  // namespace Marovane::Runtime
