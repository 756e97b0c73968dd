// libFuzzer target: the JSON record reader. Any text must either decode or throw SerializeError; a
// decoded record must survive writing and reading again unchanged.
#include <cstdlib>

#include "Data/Save/SaveCodec.h"
#include "Utility/Runtime/Serialize/JsonSerialization.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

template <class T>
static void Check(std::string_view text) {
    try {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        if (text.empty()) return;
        T r = JsonCodec<T>::FromJson(ParseJson(text));
        if (!(JsonCodec<T>::FromJson(ParseJson(DumpJson(JsonCodec<T>::ToJson(r)))) == r)) std::abort();
    } catch (const SerializeError&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<Save>(text);
    Check<Setting>(text);
    try {
        JsonCodec<JsonSerialization<int32_t, std::string>>::FromJson(ParseJson(text));
    } catch (const SerializeError&) {
    }
    return 0;
}
