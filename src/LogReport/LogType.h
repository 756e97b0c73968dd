#pragma once
// The kinds of line in the log stream that feeds the error reporter, numbered as the stream numbers
// them; only errors and exceptions are reported.
#include <string>

namespace Marovane::Runtime {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline std::string LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Marovane::Runtime
