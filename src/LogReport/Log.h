#pragma once
// One error report, one card on the board: the card's title is the message, its description carries
// the report's key (the hash of message and stack trace), its count and a device report in thirteen
// lines, which the four patterns read back when the reporter starts on a list that already has cards.
#include <regex>
#include <string>

#include "LogReport/TrelloRecords.h"
#include "engine/async/Task.h"

namespace Marovane::Runtime {

class Log {
public:
    // A new report: Count 1, no card yet.
    Log(std::string hash, std::string content, std::string stacktrace, std::string type);
    // A report read back from its card (the card's own ID where the description has none); throws
    // std::invalid_argument when the count is not a number.
    explicit Log(const TrelloCard& trelloCard);

    // Built anew at each call, with the current local time and fresh device data (the outside address
    // is asked for each time, off the main thread).
    engine::Task<std::string> GetDescription();
    std::string GetStackTrace() const;
    std::string GetTitle() const { return Content; }

    std::string Hash;
    std::string CardID;
    int Count = 1;
    std::string Type;
    std::string Content;
    std::string Stacktrace;

    static const std::regex hashRegex;
    static const std::regex typeRegex;
    static const std::regex countRegex;
    static const std::regex cardIdRegex;

private:
    std::string infoStringBuilder;
};

}  // namespace Marovane::Runtime
