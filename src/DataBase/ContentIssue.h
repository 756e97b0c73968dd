#pragma once
// One problem found in the content: the file, the field and what is wrong.
#include <string>

#include "DataBase/ContentError.h"

namespace Marovane::Runtime {

struct ContentIssue {
    std::string file;
    std::string field;
    std::string message;

    std::string Text() const { return ContentError::Format(file, field, message); }
};

}  // namespace Marovane::Runtime
