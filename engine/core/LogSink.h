#pragma once
// The process's logging sink: every line of the game and the engine ends here. Subscribers
// (tests, the --log file, later the bug reporter) see each line; the sink itself is thread-safe.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    using Subscriber = std::function<void(const LogLine&)>;

    // The one sink of the process; the logger of the game and the engine's own reports write here.
    static LogSink& Default();

    // Called by the logger for each line. Errors also go to stderr; other lines to stdout when echo is on.
    void Write(LogLevel level, const std::string& text);
    // Called by tests and the launcher; returns an id for Unsubscribe.
    int Subscribe(Subscriber s);
    void Unsubscribe(int id);
    // Called by the launcher: whether info and warning lines are echoed to stdout.
    void SetEcho(bool echo);

private:
    std::mutex mutex_;
    std::vector<std::pair<int, Subscriber>> subscribers_;
    int nextId_ = 1;
    bool echo_ = true;
};

// Captures every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace engine
