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

void DebugUtil::Log(const std::string& log, const std::string& color, const void*) {
    if (!WritesInfo()) return;
    std::string s = AddSign(log);
    if (kInEditor) s = AddColor(color, s);
    engine::LogSink::Default().Write(engine::LogLevel::Info, s);
}

void DebugUtil::LogWarning(const std::string& log, const std::string& color, const void*) {
    if (!WritesInfo()) return;
    std::string s = AddSign(log);
    if (kInEditor) s = AddColor(color, s);
    engine::LogSink::Default().Write(engine::LogLevel::Warning, s);
}

void DebugUtil::LogError(const std::string& log, const std::string& color, const void*) {
    std::string s = AddSign(log);
    if (kInEditor) s = AddColor(color, s);
    engine::LogSink::Default().Write(engine::LogLevel::Error, s);
}

}  // namespace Ostrel::Utility
