#pragma once
// The one error of the file codecs: a stream that is damaged, truncated, too large or not one of the
// game's records. Thrown inside a reader and caught once, where the caller decides the fallback.
#include <stdexcept>
#include <string>

namespace Ostrel::Utility {

class SerializeError : public std::runtime_error {
public:
    explicit SerializeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Ostrel::Utility
