#pragma once
// Where the game runs, for the error reports: the local address, the outside address as an echo
// service sees it, and the hardware addresses of the network interfaces. The system is read through
// a source that tests replace.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/NetworkInterfaces.h"

namespace Ostrel::Utility {

class DeviceUtility {
public:
    enum class EM_AddressType { IPv4 = 0, IPv6 = 1 };
    // An interface's operational state as the system reports it (loopback's is Unknown).
    enum class OperationalStatus { Up = 1, Down = 2, Testing = 3, Unknown = 4, Dormant = 5, NotPresent = 6, LowerLayerDown = 7 };

    static constexpr const char* EXTRANET_IP_FAILED = "异常, 未获取到外网 IP 地址";
    static constexpr const char* NO_INTERFACE = "找不到可用的网卡！";

    struct Source {
        std::function<std::vector<engine::NetworkInterface>()> interfaces = engine::ListNetworkInterfaces;
        std::function<bool()> supportsIPv6 = engine::SystemSupportsIPv6;
        std::function<engine::DeviceInfo()> device = engine::ReadDeviceInfo;
    };
    // Called by tests; the default source reads the system.
    static void SetSource(Source source);
    // Called by whoever starts the error reporter: the echo service's address (plain http) and the
    // time limit of its request. Without an address the outside address is never asked for.
    static void SetExtranetService(std::string url, long timeoutMs);

    // The first address of the family over the interfaces and their addresses in system order
    // (loopback and interfaces that are down included); none without one.
    static std::optional<std::string> GetLocalIP(EM_AddressType addressType);
    // The echo service's answer without carriage returns and line feeds, or EXTRANET_IP_FAILED on any
    // failure. Called on the main thread; the request runs on a worker and never holds a frame.
    static engine::Task<std::string> GetExtranetIP();
    // The shared list, refilled: one entry per interface in the given state, the hardware address as
    // 12 upper-case hex digits, followed by "(name)" with isAppendName.
    static const std::vector<std::string>& GetMAC(OperationalStatus operationalStatus, bool isAppendName);
    static engine::DeviceInfo GetDeviceInfo();

private:
    static std::vector<std::string> macList;
};

}  // namespace Ostrel::Utility
