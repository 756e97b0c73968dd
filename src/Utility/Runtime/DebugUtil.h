#pragma once
// The one logging entry of the game. Every line carries the build's platform and environment signs.
// This is the desktop build: "(Standalone) ", and "(Develop) " or "(Release) ". There is no engine
// editor here, so no line is wrapped in colour markup; AddColor is kept for the markup's format.
#include <string>

namespace Ostrel::Utility {

class DebugUtil {
public:
    static constexpr const char* 淡蓝 = "#58B2DC";
    static constexpr const char* 浅绿 = "#58D2BC";
    static constexpr const char* 红 = "#E83015";
    static constexpr const char* 橙 = "#FFB11B";
    static constexpr const char* 黄 = "#F7C242";
    static constexpr const char* 墨 = "#1C1C1C";
    static constexpr const char* LOG_REPORT_DEFINE = "ENABLE_LOG_REPORT";

    // target: the object the line is about; the desktop log has no object links, so it is unused.
    static void Log(const std::string& log, const std::string& color = "", const void* target = nullptr);
    static void LogWarning(const std::string& log, const std::string& color = "", const void* target = nullptr);
    static void LogError(const std::string& log, const std::string& color = "", const void* target = nullptr);

    static std::string AddSign(const std::string& log);
    static std::string AddColor(const std::string& color, const std::string& log);

    static const char* PlatformSign();
    static const char* EnvironmentSign();
    // Whether Log and LogWarning write anything in this build.
    static bool WritesInfo();
    // Whether an info line written now reaches anything: the build writes info lines and the sink
    // takes them (echoed or subscribed to). A caller builds a costly line only when this holds.
    static bool TakesInfo();
};

}  // namespace Ostrel::Utility
