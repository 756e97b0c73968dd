#include "Utility/Runtime/DeviceUtility.h"

#include <cstdio>

#include "engine/platform/HttpClient.h"

namespace Ostrel::Utility {

namespace {

DeviceUtility::Source& CurrentSource() {
    static DeviceUtility::Source source;
    return source;
}

struct ExtranetService {
    std::string url;
    long timeoutMs = 5000;
};

ExtranetService& Service() {
    static ExtranetService service;
    return service;
}

DeviceUtility::OperationalStatus StatusOf(engine::OperationalState state) {
    using S = DeviceUtility::OperationalStatus;
    using E = engine::OperationalState;
    switch (state) {
        case E::Up: return S::Up;
        case E::Down: return S::Down;
        case E::Testing: return S::Testing;
        case E::Dormant: return S::Dormant;
        case E::NotPresent: return S::NotPresent;
        case E::LowerLayerDown: return S::LowerLayerDown;
        case E::Unknown: break;
    }
    return S::Unknown;
}

// An address is short; anything longer is not an answer of the echo service.
constexpr size_t kMaxAnswerBytes = 1024;

}  // namespace

std::vector<std::string> DeviceUtility::macList;

void DeviceUtility::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

void DeviceUtility::SetExtranetService(std::string url, long timeoutMs) {
    Service() = {std::move(url), timeoutMs};
}

std::optional<std::string> DeviceUtility::GetLocalIP(EM_AddressType addressType) {
    if (addressType == EM_AddressType::IPv6 && !CurrentSource().supportsIPv6()) return std::nullopt;
    auto family =
        addressType == EM_AddressType::IPv4 ? engine::AddressFamily::IPv4 : engine::AddressFamily::IPv6;
    for (const auto& n : CurrentSource().interfaces())
        for (const auto& a : n.addresses)
            if (a.family == family) return a.text;
    return std::nullopt;
}

engine::Task<std::string> DeviceUtility::GetExtranetIP() {
    if (Service().url.empty()) co_return EXTRANET_IP_FAILED;
    engine::HttpRequest request;
    request.url = Service().url;
    request.timeoutMs = Service().timeoutMs;
    request.maxResponseBytes = kMaxAnswerBytes;
    auto send = engine::HttpClient::SendAsync(std::move(request));
    engine::HttpResponse response = co_await send;
    if (!response.Succeeded()) co_return EXTRANET_IP_FAILED;
    std::string ip;
    for (char c : response.body)
        if (c != '\r' && c != '\n') ip += c;
    co_return ip;
}

const std::vector<std::string>& DeviceUtility::GetMAC(OperationalStatus operationalStatus,
                                                      bool isAppendName) {
    macList.clear();
    auto interfaces = CurrentSource().interfaces();
    if (interfaces.empty()) {
        std::printf("%s\n", NO_INTERFACE);
        return macList;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const auto& n : interfaces) {
        if (StatusOf(n.state) != operationalStatus) continue;
        std::string mac;
        for (unsigned char b : n.hardwareAddress) {
            mac += kHex[b >> 4];
            mac += kHex[b & 0xF];
        }
        macList.push_back(isAppendName ? mac + "(" + n.name + ")" : mac);
    }
    return macList;
}

engine::DeviceInfo DeviceUtility::GetDeviceInfo() {
    return CurrentSource().device();
}

}  // namespace Ostrel::Utility
