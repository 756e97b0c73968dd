#pragma once
// What an error report says about the machine it came from.
#include <string>

namespace engine {

struct DeviceInfo {
    std::string operatingSystem;  // "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)"
    std::string deviceName;       // the host name
    std::string deviceModel;      // the vendor's product name, "unknown" when the system does not say
    // SHA-256 of the machine's id, so that reports from one machine go together without sending the
    // id itself; "n/a" without one.
    std::string deviceUniqueIdentifier;
};

// Called by the device report each time it is built.
DeviceInfo ReadDeviceInfo();

}  // namespace engine
