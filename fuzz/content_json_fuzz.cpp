// libFuzzer target: the asset store's JSON reader (simdjson into nlohmann documents) against
// nlohmann's own parser. Any text must give both the same document, type for type, or the same
// parse error message.
#include <cstdlib>
#include <string_view>

#include "tests/support/JsonReadAlike.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!json_alike::ReadDifference(std::string_view(reinterpret_cast<const char*>(data), size)).empty())
        std::abort();
    return 0;
}
