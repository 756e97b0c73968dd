// libFuzzer target: the MS-NRBF reader and the record decoders. Any input must either decode or
// throw SerializeError; a decoded record must survive writing and reading again unchanged.
#include <cstdlib>

#include "Data/Save/SaveCodec.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

template <class T>
static void Check(std::string_view bytes) {
    try {
        auto r = DecodeNrbf<T>(bytes);
        if (r && DecodeNrbf<T>(EncodeNrbf(*r)) != r) std::abort();
    } catch (const SerializeError&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check<Save>(bytes);
    Check<Setting>(bytes);
    return 0;
}
