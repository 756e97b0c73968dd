#pragma once
// The drawing device over an SDL_Renderer (a window's, or a software renderer on a surface).
// Textures are uploaded on first use and again when their version changes; the uploaded copies of
// textures that no longer exist are dropped at the start of each frame.
//
// Draw rectangles are rounded to whole target pixels. A texture rectangle drawn at another size or
// mirrored is drawn from a copy made once at that size and orientation (nearest texel, or bilinear
// for bilinear textures), so that SDL copies 1:1 instead of scaling every frame; a copy unused for
// a while (the zoom changed) is dropped. A tinted or translucent draw is drawn from a copy with the
// tint multiplied in as SDL multiplies it (SDL's own colour and alpha modulation takes a generic
// blitter many times slower than its plain blend); such a copy is dropped a few frames after its
// last use, so that a fade makes no pile of them. With sizedCopies off SDL scales, mirrors and
// tints every draw itself, as the reference the copies are compared with.
#include <SDL.h>

#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // Takes the renderer (and the surface it draws on, if any) and destroys them at the end.
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr, bool sizedCopies = true);
    ~SdlRenderDevice() override;

    Vector2Int OutputSize() const override;
    void BeginFrame() override;
    void SetClip(const RectInt* clip) override;
    void Clear(Color c) override;
    void DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& dst, Color tint, bool flipX,
                     bool flipY) override;
    void FillRect(const Rect& dst, Color c) override;
    bool ReadPixels(Image& out) override;

    SDL_Renderer* renderer() const { return renderer_; }
    size_t uploadedTextures() const { return textures_.size(); }
    size_t keptCopies() const override { return sized_.size(); }

private:
    struct Uploaded {
        SDL_Texture* tex = nullptr;
        uint32_t version = 0;
        std::weak_ptr<Texture> source;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        long lastUsed = 0;
        bool opaque = false;  // every texel of the copy is fully opaque
    };
    // A texture rectangle at a target size and orientation, its texels multiplied by a tint
    // (0xFFFFFFFF: none).
    struct SizedKey {
        uint64_t id;
        int x, y, width, height, targetWidth, targetHeight, flip;
        uint32_t tint;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const;
    };
    Uploaded* Upload(const TexturePtr& t);
    Uploaded* UploadSized(const TexturePtr& t, const SizedKey& key);
    bool MakeTexture(Uploaded& u, const TexturePtr& t, int width, int height);
    // Sets the copy's colour and alpha modulation and its blending for a draw with this tint.
    void Prepare(Uploaded& u, Color tint);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool sizedCopies_;
    long frame_ = 0;
    std::unordered_map<uint64_t, Uploaded> textures_;
    std::unordered_map<SizedKey, Uploaded, SizedHash> sized_;
    std::vector<uint32_t> scratch_;
};

}  // namespace engine
