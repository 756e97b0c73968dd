#include "Utility/Runtime/Serialize/JsonCodec.h"

#include <vector>

namespace Ostrel::Utility {

namespace {

// Walks the text once, without building anything, and refuses it when its nesting, an array, an
// object or the number of values is past the limits. Malformed text is left to the parser: up to
// its first fault the walk sees what the parser would build.
class LimitScan {
public:
    LimitScan(std::string_view text, const ReadLimits& limits) : text_(text), limits_(limits) {}

    void Run() {
        for (pos_ = 0; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            switch (c) {
                case '"': {
                    const bool key = !open_.empty() && !open_.back().array && open_.back().expectKey;
                    if (key) {
                        open_.back().expectKey = false;
                        if (++open_.back().count > limits_.maxMembers) Fail("too many members");
                    } else {
                        Value();
                    }
                    SkipString();
                    break;
                }
                case '{':
                case '[':
                    Value();
                    if (open_.size() >= limits_.maxDepth) Fail("nested too deeply");
                    open_.push_back({c == '[', c == '{', 0});
                    break;
                case '}':
                case ']':
                    if (!open_.empty()) open_.pop_back();
                    break;
                case ',':
                    if (!open_.empty() && !open_.back().array) open_.back().expectKey = true;
                    break;
                case ':':
                case ' ':
                case '\t':
                case '\n':
                case '\r':
                    break;
                default:  // a number, true, false, null (or a fault the parser reports)
                    Value();
                    while (pos_ + 1 < text_.size() && !IsDelimiter(text_[pos_ + 1])) ++pos_;
                    break;
            }
        }
    }

private:
    struct Open {
        bool array;
        bool expectKey;
        uint32_t count;  // elements of an array, members of an object
    };

    static bool IsDelimiter(char c) {
        return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"' || c == ' ' ||
               c == '\t' || c == '\n' || c == '\r';
    }

    void Value() {
        if (++values_ > limits_.maxValues) Fail("too many values");
        if (!open_.empty() && open_.back().array && ++open_.back().count > limits_.maxArrayLength)
            Fail("array too long");
    }

    void SkipString() {
        for (++pos_; pos_ < text_.size(); ++pos_) {
            if (text_[pos_] == '\\')
                ++pos_;
            else if (text_[pos_] == '"')
                return;
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw SerializeError("JSON: " + what + " at offset " + std::to_string(pos_));
    }

    std::string_view text_;
    ReadLimits limits_;
    size_t pos_ = 0;
    uint64_t values_ = 0;
    std::vector<Open> open_;
};

}  // namespace

Json ParseJson(std::string_view text, const ReadLimits& limits) {
    LimitScan(text, limits).Run();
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
