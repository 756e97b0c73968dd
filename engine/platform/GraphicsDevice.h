#pragma once
// Whether this machine has a graphics device an OpenGL driver could draw on, told without loading
// one: a kernel DRM node (/dev/dri/renderD*, card*) whose driver draws, or NVIDIA's own device.
// The driver's name comes from sysfs (/sys/class/drm/NODE/device/driver). Without such a device
// every OpenGL draws on the CPU (llvmpipe under Xvfb, a virtual machine's display-only adapter), and
// making a context only to find that out costs its threads and memory.
#include <string>
#include <string_view>

namespace engine {

// Kernel DRM drivers that only show a picture and draw nothing (firmware framebuffers, virtual and
// server display adapters, USB displays): Mesa draws on the CPU over them.
bool IsDisplayOnlyDrmDriver(std::string_view driver);

// The roots are for tests; a node whose driver cannot be read counts as one that draws.
bool HasDrawingGraphicsDevice(const std::string& devRoot = "/dev", const std::string& sysRoot = "/sys");

}  // namespace engine
