#include "engine/core/LogSink.h"

#include <cstdio>

namespace engine {

LogSink& LogSink::Default() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(LogLevel level, const std::string& text) {
    std::vector<Subscriber> subs;
    bool echo;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, s] : subscribers_) subs.push_back(s);
        echo = echo_;
    }
    if (level == LogLevel::Error) {
        std::fprintf(stderr, "%s\n", text.c_str());
    } else if (echo) {
        std::fprintf(stdout, "%s\n", text.c_str());
        std::fflush(stdout);
    }
    if (subs.empty()) return;
    LogLine line{level, text};
    for (auto& s : subs) s(line);
}

int LogSink::Subscribe(Subscriber s) {
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    subscribers_.emplace_back(id, std::move(s));
    return id;
}

void LogSink::Unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscribers_, [id](auto& p) { return p.first == id; });
}

void LogSink::SetEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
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
