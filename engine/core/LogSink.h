#pragma once
// The process's logging sink: every line of the game and the engine ends here. Subscribers
// (tests, the --log file, later the bug reporter) see each line; the sink itself is thread-safe.
// Takes(level) tells a logger whether a line of that level reaches anything, so that a line nobody
// receives is never formatted.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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

    // Called by the logger for each line. Errors also go to stderr; other lines to stdout when echo is on
    // (flushed at once: a reader of the game's output sees each line as it is written).
    void Write(LogLevel level, std::string_view text);
    // Whether a line of the level goes anywhere: errors always (stderr), other lines when echoed or
    // subscribed to.
    bool Takes(LogLevel level) const {
        return level == LogLevel::Error || echo_.load(std::memory_order_relaxed) ||
               subscribed_.load(std::memory_order_relaxed);
    }
    // Called by tests and the launcher; returns an id for Unsubscribe.
    int Subscribe(Subscriber s);
    void Unsubscribe(int id);
    // Called by the launcher: whether info and warning lines are echoed to stdout.
    void SetEcho(bool echo);

private:
    using List = std::vector<std::pair<int, Subscriber>>;
    std::mutex mutex_;
    // Replaced, never changed in place, so a line holds the list it started with without copying it.
    std::shared_ptr<const List> subscribers_ = std::make_shared<const List>();
    int nextId_ = 1;
    std::atomic<bool> echo_{true};
    std::atomic<bool> subscribed_{false};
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
