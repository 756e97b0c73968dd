#pragma once
// The SDL-backed services both backends use, made without a window: the image codec (SDL2_image),
// the CJK font (SDL2_ttf, found through fontconfig), the mixer (SDL2_mixer) and a drawing device
// over an off-screen surface (SDL's software renderer). This header names no SDL type.
#include <memory>
#include <string>

namespace engine {

class AudioMixer;
class FontEngine;
class ImageCodec;
class RenderDevice;

std::unique_ptr<ImageCodec> MakeSdlImageCodec();
// The font file: fontPathOverride when it is not empty, else the fontconfig match for the CJK font
// ("WenQuanYi Micro Hei", language zh-cn). Opened on first use; a missing font logs one error and
// then lays text out with no glyphs.
std::unique_ptr<FontEngine> MakeTtfFontEngine(const std::string& fontPathOverride = {});
// The fontconfig match (empty when fontconfig finds no font with Chinese glyphs).
std::string FindCjkFontFile();
// SDL2_mixer on the default audio device; null (after a log line) when no device opens.
std::unique_ptr<AudioMixer> MakeSdlMixer();
// A software-rendered RGBA target of the given size (screenshots without a window, benchmarks).
// sizedCopies off: SDL scales every draw itself (the reference the copies are compared with).
// redrawUnchanged: every frame drawn whole, also where it equals the last (what a full frame costs).
std::unique_ptr<RenderDevice> MakeSurfaceRenderDevice(int width, int height, bool sizedCopies = true,
                                                      bool redrawUnchanged = false);

}  // namespace engine
