/*
 * Converts an error report to and from the text of its card. GetDescription writes labelled lines,
 * and the constructor taking a card reads four of those values back, so a label changed on one
 * side must be changed on the other. Message and stack trace are not in the description, which
 * leaves Content and Stacktrace empty in a report rebuilt from a card.
 */
#include "LogReport/Log.h"

#include <ctime>
#include <stdexcept>

#include "Utility/Runtime/DeviceUtility.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DeviceUtility;

// Each pattern's value is what follows its label; the label is matched and the group taken, which
// finds the same first value as a look-behind would.
const std::regex Log::hashRegex("Hash: ([A-z0-9]{64})");
const std::regex Log::typeRegex("Type: ([A-z]+)");
const std::regex Log::countRegex("Count: ([0-9]+)");
const std::regex Log::cardIdRegex("CardID: ([A-z0-9]{24})");

namespace {

// An empty result means no match, because each pattern needs at least one character in its group.
// A description written before its card existed has nothing after "CardID: " and so yields an
// empty ID.
std::string Find(const std::string& text, const std::regex& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, pattern)) return {};
    return m[1].str();
}

std::string LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // For a four-digit year the format makes 19 characters, so 32 bytes leave room for the
    // terminator.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

Log::Log(std::string hash, std::string content, std::string stacktrace, std::string type)
    : Hash(std::move(hash)),
      Type(std::move(type)),
      Content(std::move(content)),
      Stacktrace(std::move(stacktrace)) {}

Log::Log(const TrelloCard& trelloCard)
    : Hash(Find(trelloCard.desc, hashRegex)),
      CardID(Find(trelloCard.desc, cardIdRegex)),
      Type(Find(trelloCard.desc, typeRegex)) {
    // A card whose description was never rewritten with its ID is still this report's card.
    if (CardID.empty()) CardID = trelloCard.id;
    std::string count = Find(trelloCard.desc, countRegex);
    size_t used = 0;
    // An empty string throws std::invalid_argument and a number beyond int throws
    // std::out_of_range, so callers should catch both, as LogReport::Init does through
    // std::exception.
    Count = std::stoi(count, &used);  // throws on an empty or too large count, as a bad card should
    if (used != count.size()) throw std::invalid_argument("count");
}

engine::Task<std::string> Log::GetDescription() {
    auto ask = DeviceUtility::GetExtranetIP();
    std::string extranetIP = co_await ask;
    engine::DeviceInfo device = DeviceUtility::GetDeviceInfo();
    std::string mac;
    for (const auto& entry : DeviceUtility::GetMAC(DeviceUtility::OperationalStatus::Up, true)) {
        if (!mac.empty()) mac += ",";
        mac += entry;
    }
    // Nothing suspends from here to the return, so two overlapping calls on one report cannot mix
    // their lines in the shared buffer. Count and CardID are read only now, after the wait for the
    // address, and show their values at this moment.
    infoStringBuilder.clear();
    infoStringBuilder += "CardID: " + CardID + "\n";
    infoStringBuilder += "Hash: " + Hash + "\n";
    infoStringBuilder += "Type: " + Type + "\n";
    infoStringBuilder += "Count: " + std::to_string(Count) + "\n";
    infoStringBuilder += "Last Date: " + LocalNow() + "\n";
    infoStringBuilder += std::string("Game Version: ") + OSTREL_VERSION + "\n";
    infoStringBuilder += "OS Version: " + device.operatingSystem + "\n";
    infoStringBuilder += "Device Name: " + device.deviceName + "\n";
    infoStringBuilder += "Device Model: " + device.deviceModel + "\n";
    infoStringBuilder += "Device Unique Identifier: " + device.deviceUniqueIdentifier + "\n";
    // A missing address leaves the value blank but keeps the line, so the description has the same
    // lines on every device.
    infoStringBuilder +=
        "Net Local IP: " + DeviceUtility::GetLocalIP(DeviceUtility::EM_AddressType::IPv4).value_or("") + "\n";
    infoStringBuilder += "Net Extranet IP: " + extranetIP + "\n";
    infoStringBuilder += "Net MAC: " + mac + "\n";
    co_return infoStringBuilder;
}

std::string Log::GetStackTrace() const {
    return "Content: " + Content + "\n" + "Stacktrace: " + Stacktrace + "\n";
}

}  // namespace Marovane::Runtime
