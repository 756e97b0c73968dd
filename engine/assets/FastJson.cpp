#include "engine/assets/FastJson.h"

#include <simdjson.h>

#include <cstdint>
#include <string>

namespace engine {

namespace {

// An escaped lone surrogate comes out of simdjson as the bytes ED A0..BF, which nlohmann refuses.
bool PlainUtf8(std::string_view s) {
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return false;
    return true;
}

// simdjson's document walked into nlohmann's; false for what nlohmann would read otherwise.
bool Build(simdjson::dom::element e, nlohmann::json& out) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::OBJECT: {
            out = nlohmann::json(nlohmann::json::value_t::object);
            auto& members = *out.get_ptr<nlohmann::json::object_t*>();
            for (auto field : simdjson::dom::object(e)) {
                if (!PlainUtf8(field.key)) return false;
                // Keys written in order go in at the end at once; a repeated key keeps its last
                // value, as nlohmann's parser does.
                nlohmann::json* slot;
                if (members.empty() || std::string_view(members.rbegin()->first) < field.key) {
                    slot = &members.emplace_hint(members.end(), std::string(field.key), nullptr)->second;
                } else {
                    slot = &members[std::string(field.key)];
                    *slot = nullptr;
                }
                if (!Build(field.value, *slot)) return false;
            }
            return true;
        }
        case T::ARRAY: {
            out = nlohmann::json(nlohmann::json::value_t::array);
            auto& items = *out.get_ptr<nlohmann::json::array_t*>();
            items.reserve(simdjson::dom::array(e).size());
            for (auto item : simdjson::dom::array(e)) {
                items.emplace_back();
                if (!Build(item, items.back())) return false;
            }
            return true;
        }
        case T::INT64: {
            // nlohmann keeps a number without fraction or exponent unsigned unless it is negative.
            const int64_t i = int64_t(e);
            if (i >= 0)
                out = nlohmann::json::number_unsigned_t(i);
            else
                out = nlohmann::json::number_integer_t(i);
            return true;
        }
        case T::UINT64: out = nlohmann::json::number_unsigned_t(uint64_t(e)); return true;
        case T::DOUBLE: out = nlohmann::json::number_float_t(double(e)); return true;
        case T::STRING: {
            const std::string_view s(e);
            if (!PlainUtf8(s)) return false;
            out = nlohmann::json::string_t(s);
            return true;
        }
        case T::BOOL: out = bool(e); return true;
        case T::NULL_VALUE: out = nullptr; return true;
    }
    return false;
}

}  // namespace

bool ParseJsonFast(std::string_view text, nlohmann::json& out) {
    // nlohmann reads "-0" as a signed integer, which simdjson's document cannot tell from 0: a text
    // that may hold one (not "-0.5" or "-0e1") goes to nlohmann.
    for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (next != '.' && next != 'e' && next != 'E' && (next < '0' || next > '9')) return false;
    }
    // One parser per thread, its buffers kept for the next text.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
    return Build(root, out);
}

nlohmann::json ParseJson(std::string_view text) {
    nlohmann::json doc;
    if (ParseJsonFast(text, doc)) return doc;
    return nlohmann::json::parse(text);
}

}  // namespace engine
