#include "Utility/Runtime/DebugUtil.h"

#include <string_view>

#include "engine/core/LogSink.h"

namespace Ostrel::Utility {

namespace {
// The desktop build has no editor, so the editor branch of the signs and markup never applies.
constexpr bool kInEditor = false;
#if defined(OSTREL_ENV_RELEASE)
constexpr bool kRelease = true;
#else
constexpr bool kRelease = false;
#endif
constexpr const char* kLineBreak = "\n";
}  // namespace

const char* DebugUtil::PlatformSign() { return "(Standalone) "; }
const char* DebugUtil::EnvironmentSign() { return kRelease ? "(Release) " : "(Develop) "; }
bool DebugUtil::WritesInfo() { return !kRelease; }

std::string DebugUtil::AddSign(const std::string& log) {
    const std::string_view platform = PlatformSign(), environment = EnvironmentSign();
    std::string s;
    s.reserve(platform.size() + environment.size() + log.size());
    s.append(platform).append(environment).append(log);
    if (kInEditor) s = "[Editor] " + s;
    return s;
}

std::string DebugUtil::AddColor(const std::string& color, const std::string& log) {
    if (color.empty()) return log;
    // A local buffer instead of a shared one: the logger is safe from any thread.
    std::string normalized;
    normalized.reserve(log.size());
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i] == '\r') {
            if (i + 1 < log.size() && log[i + 1] == '\n') ++i;
            normalized += '\n';
        } else {
            normalized += log[i];
        }
    }
    std::string newLog;
    size_t start = 0;
    while (true) {
        size_t nl = normalized.find('\n', start);
        std::string piece = normalized.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        newLog += "<color=" + color + ">" + piece + "</color>" + kLineBreak;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return newLog;
}

bool DebugUtil::TakesInfo() {
    return WritesInfo() && engine::LogSink::Default().Takes(engine::LogLevel::Info);
}

namespace {
// The signed line, built in a buffer of the thread's that keeps its capacity from line to line.
void WriteSigned(engine::LogLevel level, const std::string& log, const std::string& color) {
    if (kInEditor) {
        engine::LogSink::Default().Write(level, DebugUtil::AddColor(color, DebugUtil::AddSign(log)));
        return;
    }
    thread_local std::string line;
    line.assign(DebugUtil::PlatformSign()).append(DebugUtil::EnvironmentSign()).append(log);
    engine::LogSink::Default().Write(level, line);
}
}  // namespace

void DebugUtil::Log(const std::string& log, const std::string& color, const void*) {
    if (!TakesInfo()) return;
    WriteSigned(engine::LogLevel::Info, log, color);
}

void DebugUtil::LogWarning(const std::string& log, const std::string& color, const void*) {
    if (!WritesInfo() || !engine::LogSink::Default().Takes(engine::LogLevel::Warning)) return;
    WriteSigned(engine::LogLevel::Warning, log, color);
}

void DebugUtil::LogError(const std::string& log, const std::string& color, const void*) {
    WriteSigned(engine::LogLevel::Error, log, color);
}

}  // namespace Ostrel::Utility
