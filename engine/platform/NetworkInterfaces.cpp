#include "engine/platform/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace engine {

namespace {

// What the kernel says of the interface; Unknown when it says nothing readable.
OperationalState ReadOperationalState(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return OperationalState::Unknown;
    std::ifstream in("/sys/class/net/" + name + "/operstate");
    std::string word;
    if (!(in >> word)) return OperationalState::Unknown;
    return ParseOperationalState(word);
}

}  // namespace

OperationalState ParseOperationalState(const std::string& word) {
    static const std::pair<const char*, OperationalState> kWords[] = {
        {"up", OperationalState::Up},
        {"down", OperationalState::Down},
        {"dormant", OperationalState::Dormant},
        {"testing", OperationalState::Testing},
        {"lowerlayerdown", OperationalState::LowerLayerDown},
        {"notpresent", OperationalState::NotPresent}};
    for (const auto& [text, state] : kWords)
        if (word == text) return state;
    return OperationalState::Unknown;
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    auto entryFor = [&out](const char* name) -> NetworkInterface& {
        auto it = std::find_if(out.begin(), out.end(),
                               [name](const NetworkInterface& n) { return n.name == name; });
        if (it != out.end()) return *it;
        out.push_back({});
        out.back().name = name;
        out.back().state = ReadOperationalState(name);
        return out.back();
    };
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterface& n = entryFor(a->ifa_name);
        if (!a->ifa_addr) continue;
        char text[INET6_ADDRSTRLEN] = {};
        switch (a->ifa_addr->sa_family) {
            case AF_PACKET: {
                auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
                size_t len = std::min<size_t>(ll->sll_halen, sizeof(ll->sll_addr));
                n.hardwareAddress.assign(ll->sll_addr, ll->sll_addr + len);
                break;
            }
            case AF_INET:
                if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, text,
                              sizeof text))
                    n.addresses.push_back({AddressFamily::IPv4, text});
                break;
            case AF_INET6:
                if (inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, text,
                              sizeof text))
                    n.addresses.push_back({AddressFamily::IPv6, text});
                break;
            default:
                break;
        }
    }
    freeifaddrs(list);
    return out;
}

bool SystemSupportsIPv6() {
    int fd = socket(AF_INET6, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

}  // namespace engine
