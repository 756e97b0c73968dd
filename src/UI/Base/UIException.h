#pragma once
// The error raised when a screen cannot be made: it carries the text that was logged.
#include <stdexcept>

namespace Ostrel::UI {

class UIException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ostrel::UI
