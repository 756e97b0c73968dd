#pragma once
// The common shape of the three rule registries (skills, bonuses, affixes): one rule object per
// kind, keyed by its enumeration value, in a static table. Adding the feature empties the table and
// registers every concrete kind of the family; a kind without a rule object fails with the table's
// missing-key error when the rule is asked.
#include <memory>

#include "Feature/Feature_Base.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

template <class Key, class Logic>
class RuleRegistry : public Feature_Base {
public:
    using Table = Ostrel::Utility::OrderedTable<Key, std::shared_ptr<Logic>>;

    static inline Table DB;

    // Makes a T and enters it under its ID; a second rule of the same ID is the duplicate-key error.
    template <class T>
    static void RegisterLogic() {
        auto logic = std::make_shared<T>();
        DB.Add(logic->ID(), logic);
    }
};

}  // namespace Marovane::Runtime
