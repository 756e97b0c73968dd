/*
 * Sends log lines to the standard streams and to subscribers. The subscriber list is replaced
 * rather than edited: Subscribe and Unsubscribe swap in a changed copy under the mutex, so a Write
 * can walk the list it picked up without holding the lock. LogCapture builds on this, storing the
 * default sink's lines while it lives.
 */
#include "engine/core/LogSink.h"

#include <cstdio>

namespace engine {

LogSink& LogSink::Default() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(LogLevel level, std::string_view text) {
    std::shared_ptr<const List> subs;
    {
        // Held only to copy the pointer, so a subscriber may itself log, subscribe or unsubscribe
        // without finding mutex_ locked; a list changed that way is used from the next Write on.
        std::lock_guard lock(mutex_);
        subs = subscribers_;
    }
    // The line and its end in one go.
    auto put = [&](std::FILE* f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fputc('\n', f);
    };
    // Errors reach stderr whatever the echo setting; other levels are printed only while echo is
    // on. Subscribers get the line in either case.
    if (level == LogLevel::Error) {
        put(stderr);
    } else if (echo_.load(std::memory_order_relaxed)) {
        put(stdout);
        std::fflush(stdout);
    }
    if (subs->empty()) return;
    const LogLine line{level, std::string(text)};
    for (auto& [id, s] : *subs) s(line);
}

int LogSink::Subscribe(Subscriber s) {
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    auto next = std::make_shared<List>(*subscribers_);
    next->emplace_back(id, std::move(s));
    subscribers_ = std::move(next);
    subscribed_.store(true, std::memory_order_relaxed);
    return id;
}

void LogSink::Unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*subscribers_);
    std::erase_if(*next, [id](auto& p) { return p.first == id; });
    subscribed_.store(!next->empty(), std::memory_order_relaxed);
    subscribers_ = std::move(next);
}

void LogSink::SetEcho(bool echo) {
    echo_.store(echo, std::memory_order_relaxed);
}

LogCapture::LogCapture() {
    id_ = LogSink::Default().Subscribe([this](const LogLine& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

LogCapture::~LogCapture() { LogSink::Default().Unsubscribe(id_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
