#include "engine/platform/sdl/media/SdlRenderDevice.h"

#include <cmath>

#include "engine/platform/sdl/media/SdlMedia.h"

namespace engine {

namespace {
Uint8 ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return Uint8(std::lround(v * 255));
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, u] : textures_)
        if (u.tex) SDL_DestroyTexture(u.tex);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Vector2Int SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderDevice::BeginFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::Clear(Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect r;
        SDL_RenderGetClipRect(renderer_, &r);
        SDL_RenderFillRect(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
}

SdlRenderDevice::Uploaded* SdlRenderDevice::Upload(const TexturePtr& t) {
    if (t->width() <= 0 || t->height() <= 0) return nullptr;
    auto& u = textures_[t->id()];
    if (u.tex && u.version == t->version()) return &u;
    if (!u.tex) {
        u.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!u.tex) {
            textures_.erase(t->id());
            return nullptr;
        }
        u.source = t;
        SDL_SetTextureScaleMode(u.tex, t->filterMode == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
        u.blend = SDL_BLENDMODE_BLEND;
        u.r = u.g = u.b = u.a = 255;
    }
    const auto& px = t->GetPixels32();
    scratch_.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i)
        scratch_[i] = uint32_t(px[i].a) << 24 | uint32_t(px[i].r) << 16 | uint32_t(px[i].g) << 8 | px[i].b;
    SDL_UpdateTexture(u.tex, nullptr, scratch_.data(), t->width() * 4);
    u.version = t->version();
    return &u;
}

void SdlRenderDevice::DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& dst, Color tint, bool flipX,
                                  bool flipY) {
    if (!texture) return;
    Uploaded* u = Upload(texture);
    if (!u) return;
    Uint8 r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b), a = ToByte(tint.a);
    if (a == 0) return;
    if (r != u->r || g != u->g || b != u->b) {
        SDL_SetTextureColorMod(u->tex, r, g, b);
        u->r = r, u->g = g, u->b = b;
    }
    if (a != u->a) {
        SDL_SetTextureAlphaMod(u->tex, a);
        u->a = a;
    }
    // Fully opaque textures drawn without transparency need no blending (much faster in software).
    SDL_BlendMode mode = a == 255 && texture->opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != u->blend) {
        SDL_SetTextureBlendMode(u->tex, mode);
        u->blend = mode;
    }
    SDL_Rect s{int(src.x), int(src.y), int(src.width), int(src.height)};
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, u->tex, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, u->tex, &s, &d);
}

void SdlRenderDevice::FillRect(const Rect& dst, Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    SDL_RenderFillRectF(renderer_, &d);
}

bool SdlRenderDevice::ReadPixels(Image& out) {
    Vector2Int s = OutputSize();
    if (s.x <= 0 || s.y <= 0) return false;
    out = Image(s.x, s.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), s.x * 4) == 0;
}

std::unique_ptr<RenderDevice> MakeSurfaceRenderDevice(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(r, s);
}

}  // namespace engine
