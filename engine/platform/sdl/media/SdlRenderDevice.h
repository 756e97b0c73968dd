#pragma once
// The drawing device over an SDL_Renderer (a window's, or a software renderer on a surface).
// Textures are uploaded on first use and again when their version changes; the uploaded copies of
// textures that no longer exist are dropped at the start of each frame.
#include <SDL.h>

#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // Takes the renderer (and the surface it draws on, if any) and destroys them at the end.
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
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

private:
    struct Uploaded {
        SDL_Texture* tex = nullptr;
        uint32_t version = 0;
        std::weak_ptr<Texture> source;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    Uploaded* Upload(const TexturePtr& t);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::unordered_map<uint64_t, Uploaded> textures_;
    std::vector<uint32_t> scratch_;
};

}  // namespace engine
