#pragma once
// Reads one MS-NRBF stream into an object graph. The bytes are untrusted: every length is checked
// against the bytes left before anything is allocated, arrays, members and nesting are capped, every
// reference must resolve, and only the classes the caller accepts may appear. Anything else throws a
// SerializeError naming the fault and its offset. Bytes after the message end are ignored.
#include <functional>
#include <string>
#include <string_view>

#include "Utility/Runtime/Serialize/NrbfDocument.h"

namespace Ostrel::Utility::Nrbf {

struct ReadLimits {
    uint32_t maxDepth = 32;             // inline records nested inside member values
    uint32_t maxMembers = 1024;         // members of one class
    uint32_t maxArrayLength = 1 << 20;  // elements of one array
    uint32_t maxValues = 1 << 21;       // slots of the whole graph
};

// accept: whether a class record of that full name may appear (empty: any class).
Document Read(std::string_view bytes, const std::function<bool(const std::string&)>& accept = {},
              const ReadLimits& limits = {});

}  // namespace Ostrel::Utility::Nrbf
