#pragma once
// The main feature, added last at start-up: it opens the opening-animation window and destroys the
// start-up scene's "Launch" object. The opening window removes it when it closes.
#include "Feature/Feature_Base.h"

namespace Marovane::Runtime {

class Feature_Main : public Feature_Base {
public:
    static constexpr const char* LAUNCH = "Launch";
    void OnAdd() override;
};

}  // namespace Marovane::Runtime
