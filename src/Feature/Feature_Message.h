#pragma once
// The message feature: owns the game's bus between logic and screens. The bus is made when the feature
// is added, so nothing registers before. The hook-moment dispatch operations join it with the rules.
#include <memory>

#include "Feature/EM_MessageID.h"
#include "Feature/Feature_Base.h"
#include "Utility/Runtime/Message.h"

namespace Marovane::Runtime {

class Feature_Message : public Feature_Base {
public:
    using Bus = Ostrel::Utility::Message<EM_MessageID>;

    // Null until the feature has been added.
    static inline std::shared_ptr<Bus> MESSAGE;

    void OnAdd() override { MESSAGE = std::make_shared<Bus>(); }
};

}  // namespace Marovane::Runtime
