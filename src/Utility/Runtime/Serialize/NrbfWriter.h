#pragma once
// Writes an object graph as one MS-NRBF stream, laid out as the .NET binary serializer lays it out:
// header (root id 1), each library announced before its first use, the root object, then every
// referenced object in the order it was first referred to (a queue). A class met again is written as
// ClassWithId; value-type nodes are written inline with negative ids; a string is written where it is
// first met and referred to afterwards; consecutive null array entries become null runs.
#include <string>

#include "Utility/Runtime/Serialize/NrbfDocument.h"

namespace Ostrel::Utility::Nrbf {

// Throws SerializeError when the graph does not fit the format (a programming error of the caller).
std::string Write(const Document& doc);

}  // namespace Ostrel::Utility::Nrbf
