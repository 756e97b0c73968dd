#pragma once
// The one error of damaged or inconsistent content: it names the file and the field, so a start-up
// that stops on it tells the author exactly what to fix.
#include <stdexcept>
#include <string>

namespace Marovane::Runtime {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, std::string message)
        : std::runtime_error(Format(file, field, message)),
          file_(std::move(file)),
          field_(std::move(field)),
          message_(std::move(message)) {}

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Message() const { return message_; }

    static std::string Format(const std::string& file, const std::string& field, const std::string& message) {
        std::string s = file.empty() ? "(content)" : file;
        if (!field.empty()) s += ": " + field;
        return s + ": " + message;
    }

private:
    std::string file_;
    std::string field_;
    std::string message_;
};

}  // namespace Marovane::Runtime
