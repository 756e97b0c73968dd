#pragma once
// JSON text read into an nlohmann document through simdjson's parser, about twice as fast as
// nlohmann::json::parse on the content's files (bench_content_load) and giving the same document
// for every text both accept (integers signed or not as nlohmann keeps them, numbers rounded alike, a
// repeated key's last value). It refuses what nlohmann refuses and more (it is strict where it cannot
// be sure: an escaped lone surrogate, a "-0", numbers beyond 64 bits, nesting deeper than 1024); the
// caller parses a refused text with nlohmann::json::parse, for its document or its message.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// True with `out` set when the fast reader accepts `text`; false (out unspecified) otherwise.
bool ParseJsonFast(std::string_view text, nlohmann::json& out);

// The document of `text` as nlohmann::json::parse gives it, read by the fast reader where it can;
// throws nlohmann's own parse error for a damaged text.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
