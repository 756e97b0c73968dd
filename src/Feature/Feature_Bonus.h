#pragma once
// The registry of the bonus rules, keyed by EM_Bonus.
#include "Data/Enum/EM_Bonus.h"
#include "Feature/RuleRegistry.h"
#include "Logic/Bonus.h"

namespace Marovane::Runtime {

class Feature_Bonus : public RuleRegistry<EM_Bonus, Logic::Bonus> {
public:
    void OnAdd() override;

private:
    static void RegisterKinds();
};

}  // namespace Marovane::Runtime
