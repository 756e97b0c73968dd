#pragma once
// What the Mono checks compare: a record's canonical text, one "path=value" line per field, as
// tests/persist/mono/Reference.cs prints it; and a shell command's output.
#include <cstdio>
#include <string>

#include "Utility/Runtime/Serialize/JsonCodec.h"

namespace testing_support {

inline void PrintRecord(std::string& out, const std::string& path, const Ostrel::Utility::Json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            PrintRecord(out, path.empty() ? it.key() : path + "." + it.key(), *it);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) PrintRecord(out, path + "[" + std::to_string(i) + "]", j[i]);
    } else {
        out += path + "=" + (j.is_string() ? j.get<std::string>() : j.is_null() ? "" : j.dump()) + "\n";
    }
}

template <class T>
std::string RecordText(const T& record) {
    std::string out;
    PrintRecord(out, "", Ostrel::Utility::JsonCodec<T>::ToJson(record));
    return out;
}

// Runs cmd through the shell; its standard output in out, true when it exits with 0.
inline bool Shell(const std::string& cmd, std::string& out) {
    out.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

}  // namespace testing_support
