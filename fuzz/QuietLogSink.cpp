// The fuzz build's log sink: the file layer logs every damaged input it meets, so the lines are
// dropped instead of filling the fuzzer's output. Stands in for engine/core/LogSink.cpp there only.
#include "engine/core/LogSink.h"

namespace engine {

LogSink& LogSink::Default() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(LogLevel, std::string_view) {}

}  // namespace engine
