#pragma once
// The registry of the affix rules, keyed by EM_Affix.
#include "Data/Enum/EM_Affix.h"
#include "Feature/RuleRegistry.h"
#include "Logic/Affix.h"

namespace Marovane::Runtime {

class Feature_Affix : public RuleRegistry<EM_Affix, Logic::Affix> {
public:
    void OnAdd() override;

private:
    static void RegisterKinds();
};

}  // namespace Marovane::Runtime
