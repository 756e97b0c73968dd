#pragma once
// The camp screens' texts are written with numbered places ("{0}", "{1}"); Fill puts the values in.
#include <initializer_list>
#include <string>

namespace Marovane::Runtime::CampText {

inline std::string Fill(std::string pattern, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string place = "{" + std::to_string(index++) + "}";
        for (size_t at = pattern.find(place); at != std::string::npos;
             at = pattern.find(place, at + value.size()))
            pattern.replace(at, place.size(), value);
    }
    return pattern;
}

}  // namespace Marovane::Runtime::CampText
