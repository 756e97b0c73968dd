#pragma once
// The machine's network interfaces as the system lists them: name, its operational state as the
// system reports it, its hardware address and its unicast addresses, each list in the system's own
// order.
#include <string>
#include <vector>

namespace engine {

enum class AddressFamily { IPv4, IPv6 };

struct InterfaceAddress {
    AddressFamily family = AddressFamily::IPv4;
    std::string text;  // "192.168.1.20", "fe80::1"
};

// The operational states of RFC 2863, as Linux reports them in /sys/class/net/NAME/operstate
// (loopback reports unknown).
enum class OperationalState { Unknown, NotPresent, Down, LowerLayerDown, Testing, Dormant, Up };
// The state for the system's word ("up", "lowerlayerdown", ...); Unknown for any other.
OperationalState ParseOperationalState(const std::string& word);

struct NetworkInterface {
    std::string name;
    OperationalState state = OperationalState::Unknown;
    std::vector<unsigned char> hardwareAddress;  // empty when the interface has none
    std::vector<InterfaceAddress> addresses;
};

// Called by the device report each time it is built.
std::vector<NetworkInterface> ListNetworkInterfaces();
// Called by the device report before it looks for an IPv6 address.
bool SystemSupportsIPv6();

}  // namespace engine
