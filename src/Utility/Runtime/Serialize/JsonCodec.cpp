#include "Utility/Runtime/Serialize/JsonCodec.h"

namespace Ostrel::Utility {

namespace {
constexpr int kMaxJsonDepth = 64;

void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) throw SerializeError("JSON: nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}
}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw SerializeError(std::string("JSON: ") + e.what());
    }
}

std::string DumpJson(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ostrel::Utility
