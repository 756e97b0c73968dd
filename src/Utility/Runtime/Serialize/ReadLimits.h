#pragma once
// The limits both record readers (binary and JSON) put on untrusted input, so that no file of
// either form can cost more than a bounded amount of memory and time.
#include <cstdint>

namespace Ostrel::Utility {

struct ReadLimits {
    uint32_t maxDepth = 32;             // records (JSON: objects and arrays) nested inside each other
    uint32_t maxMembers = 1024;         // members of one class (JSON: of one object)
    uint32_t maxArrayLength = 1 << 20;  // elements of one array
    uint32_t maxValues = 1 << 21;       // slots of the whole graph (JSON: values of the whole text)
};

}  // namespace Ostrel::Utility
