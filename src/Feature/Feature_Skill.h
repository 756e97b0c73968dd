#pragma once
// The registry of the skill rules: one rule object per kind, keyed by its EM_Skill value. Adding the
// feature empties the table and registers every concrete kind of the family; a unit's skill without a
// rule object fails with the table's missing-key error when the rule is asked.
#include <memory>

#include "Data/Enum/EM_Skill.h"
#include "Feature/Feature_Base.h"
#include "Logic/Skill.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class Feature_Skill : public Feature_Base {
public:
    using Table = Ostrel::Utility::OrderedTable<EM_Skill, std::shared_ptr<Logic::Skill>>;

    static inline Table DB;

    void OnAdd() override;

    // Makes a T and enters it under its ID; a second rule of the same ID is the duplicate-key error.
    template <class T>
    static void RegisterLogic() {
        auto logic = std::make_shared<T>();
        DB.Add(logic->ID(), logic);
    }
};

}  // namespace Marovane::Runtime
