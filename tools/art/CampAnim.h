#pragma once
// The camp's animators: the temple's two sub-buttons (复活, 转职) opening out of the temple button
// and folding back (anim/ui/AC_Temple: triggers NeedOpen and NeedClose).
#include "Paint.h"

namespace art {

void WriteCampAnimators(Writer& w);

}  // namespace art
