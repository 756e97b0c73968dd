#include "engine/platform/DeviceInfo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string v = line.substr(12);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace

DeviceInfo ReadDeviceInfo() {
    DeviceInfo info;
    utsname u{};
    if (uname(&u) == 0) {
        info.operatingSystem = std::string(u.sysname) + " " + u.release;
        std::string distro = OsReleaseName();
        if (!distro.empty()) info.operatingSystem += " " + distro;
    }
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    info.deviceModel = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    if (info.deviceModel.empty()) info.deviceModel = "unknown";
    std::string id = FirstLine("/etc/machine-id");
    info.deviceUniqueIdentifier = id.empty() ? "n/a" : Sha256Hex(id);
    return info;
}

}  // namespace engine
