// Pins the choice of the software renderer without an OpenGL context: a machine whose only DRM
// nodes belong to display-only drivers (a firmware framebuffer, a virtual machine's adapter) has no
// device that draws; a drawing driver's node, a node whose driver cannot be read, or NVIDIA's device
// does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/GraphicsDevice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A /dev and /sys of DRM nodes, each with its driver (empty: no driver link).
struct FakeMachine {
    fs::path root;
    explicit FakeMachine(const std::vector<std::pair<std::string, std::string>>& nodes, bool nvidia = false) {
        root = fs::temp_directory_path() / ("ostrel-gpu-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(root / "dev" / "dri");
        for (const auto& [node, driver] : nodes) {
            std::ofstream(root / "dev" / "dri" / node).put('\n');
            const fs::path device = root / "sys" / "class" / "drm" / node / "device";
            fs::create_directories(device);
            if (!driver.empty()) fs::create_directory_symlink(root / "sys" / "bus" / "drivers" / driver, device / "driver");
        }
        if (nvidia) std::ofstream(root / "dev" / "nvidiactl").put('\n');
    }
    ~FakeMachine() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    bool Draws() const { return HasDrawingGraphicsDevice((root / "dev").string(), (root / "sys").string()); }
};

TEST(GraphicsDeviceTest, OnlyDisplayOnlyNodesMeanNoDevice) {
    const struct {
        std::vector<std::pair<std::string, std::string>> nodes;
        bool nvidia, draws;
    } cases[] = {
        {{}, false, false},
        {{{"card0", "simpledrm"}}, false, false},
        {{{"card0", "qxl"}, {"renderD128", "vgem"}}, false, false},
        {{{"card0", "bochs-drm"}, {"by-path", ""}}, false, false},
        {{{"card0", "i915"}, {"renderD128", "i915"}}, false, true},
        {{{"card0", "simpledrm"}, {"card1", "amdgpu"}, {"renderD128", "amdgpu"}}, false, true},
        {{{"renderD128", "virtio_gpu"}}, false, true},  // may draw (virgl): OpenGL is asked
        {{{"card0", ""}}, false, true},                 // unknown driver: OpenGL is asked
        {{{"card0", "simpledrm"}}, true, true},
    };
    for (const auto& c : cases) {
        FakeMachine m(c.nodes, c.nvidia);
        std::string what;
        for (const auto& [node, driver] : c.nodes) what += node + ":" + driver + " ";
        EXPECT_EQ(m.Draws(), c.draws) << what << (c.nvidia ? "nvidia" : "");
    }
    EXPECT_TRUE(IsDisplayOnlyDrmDriver("vkms"));
    EXPECT_FALSE(IsDisplayOnlyDrmDriver("nouveau"));
}

}  // namespace
