#include "engine/platform/GraphicsDevice.h"

#include <filesystem>

namespace engine {

bool IsDisplayOnlyDrmDriver(std::string_view driver) {
    for (std::string_view name :
         {"simpledrm", "simple-framebuffer", "ofdrm", "efifb", "vkms", "vgem", "bochs-drm", "bochs", "cirrus",
          "cirrus-qemu", "qxl", "ast", "mgag200", "udl", "gm12u320", "gud", "hyperv_drm", "hyperv-drm", "evdi",
          "vboxvideo"})
        if (driver == name) return true;
    return false;
}

bool HasDrawingGraphicsDevice(const std::string& devRoot, const std::string& sysRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(devRoot) / "dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("renderD", 0) != 0 && name.rfind("card", 0) != 0) continue;
        std::error_code linkError;
        const fs::path driver =
            fs::read_symlink(fs::path(sysRoot) / "class" / "drm" / name / "device" / "driver", linkError);
        if (linkError || !IsDisplayOnlyDrmDriver(driver.filename().string())) return true;
    }
    return fs::exists(fs::path(devRoot) / "nvidiactl", ec);
}

}  // namespace engine
