#pragma once
// Reads one MS-NRBF stream into an object graph. The bytes are untrusted: every length is checked
// against the bytes left before anything is allocated, arrays, members and nesting are capped, every
// reference must resolve, and only the classes the caller accepts may appear. Anything else throws a
// SerializeError naming the fault and its offset. Bytes after the message end are ignored.
#include <functional>
#include <string>
#include <string_view>

#include "Utility/Runtime/Serialize/NrbfDocument.h"
#include "Utility/Runtime/Serialize/ReadLimits.h"

namespace Ostrel::Utility::Nrbf {

using ReadLimits = Ostrel::Utility::ReadLimits;

// accept: whether a class record of that full name may appear (empty: any class).
Document Read(std::string_view bytes, const std::function<bool(const std::string&)>& accept = {},
              const ReadLimits& limits = {});

}  // namespace Ostrel::Utility::Nrbf
