#include "engine/platform/sdl/media/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/media/SdlMedia.h"

namespace engine {

namespace {
Uint8 ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return Uint8(std::lround(v * 255));
}

uint32_t ToArgb(Color32 c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// A sized copy not drawn for this many frames is dropped; a tinted one sooner (a fade draws each
// tint for a frame only).
constexpr long kSizedCopyFrames = 120;
constexpr long kTintedCopyFrames = 3;
constexpr uint32_t kNoTint = 0xFFFFFFFFu;

// Rounds to a whole target pixel; far-off coordinates are clamped first.
int Pixel(float v) {
    if (!(v > -1e7f)) return -10000000;
    if (v > 1e7f) return 10000000;
    return int(std::lround(v));
}
}  // namespace

size_t SdlRenderDevice::SizedHash::operator()(const SizedKey& k) const {
    size_t h = std::hash<uint64_t>()(k.id);
    for (int v : {k.x, k.y, k.width, k.height, k.targetWidth, k.targetHeight, k.flip, int(k.tint)})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool sizedCopies)
    : renderer_(renderer), surface_(surface), sizedCopies_(sizedCopies) {}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, u] : textures_)
        if (u.tex) SDL_DestroyTexture(u.tex);
    for (auto& [key, u] : sized_)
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
    ++frame_;
    for (auto it = sized_.begin(); it != sized_.end();) {
        const long keep = it->first.tint == kNoTint ? kSizedCopyFrames : kTintedCopyFrames;
        if (it->second.source.expired() || frame_ - it->second.lastUsed > keep) {
            SDL_DestroyTexture(it->second.tex);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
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

bool SdlRenderDevice::MakeTexture(Uploaded& u, const TexturePtr& t, int width, int height) {
    u.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!u.tex) return false;
    u.source = t;
    SDL_SetTextureScaleMode(
        u.tex, t->filterMode == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
    u.blend = SDL_BLENDMODE_BLEND;
    u.r = u.g = u.b = u.a = 255;
    return true;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::Upload(const TexturePtr& t) {
    if (t->width() <= 0 || t->height() <= 0) return nullptr;
    auto& u = textures_[t->id()];
    if (u.tex && u.version == t->version()) return &u;
    if (!u.tex && !MakeTexture(u, t, t->width(), t->height())) {
        textures_.erase(t->id());
        return nullptr;
    }
    const auto& px = t->GetPixels32();
    scratch_.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i) scratch_[i] = ToArgb(px[i]);
    SDL_UpdateTexture(u.tex, nullptr, scratch_.data(), t->width() * 4);
    u.version = t->version();
    u.opaque = t->opaque();
    return &u;
}

namespace {

// The texel columns (or rows) a span of `target` pixels samples from `count` texels starting at
// `first`, mirrored when asked: the texel under each pixel's centre, stepped in 16.16 fixed point
// as SDL's own scaled blits step.
void NearestSpan(int first, int count, int target, bool mirror, int limit, std::vector<int>& out) {
    out.resize(size_t(target));
    const uint64_t step = (uint64_t(count) << 16) / uint64_t(target);
    uint64_t pos = step / 2;
    for (int i = 0; i < target; ++i, pos += step) {
        const int k = std::clamp(first + std::min(int(pos >> 16), count - 1), 0, limit - 1);
        out[size_t(mirror ? target - 1 - i : i)] = k;
    }
}

// Bilinear weights: the lower texel and the share of the upper one, both kept inside the span.
struct Tap {
    int low, high;
    float share;
};
void LinearSpan(int first, int count, int target, bool mirror, int limit, std::vector<Tap>& out) {
    out.resize(size_t(target));
    const int last = std::clamp(first + count - 1, 0, limit - 1);
    first = std::clamp(first, 0, limit - 1);
    for (int i = 0; i < target; ++i) {
        double u = (double(i) + 0.5) * count / target - 0.5;
        double f = std::floor(u);
        int low = std::clamp(first + int(f), first, last), high = std::clamp(first + int(f) + 1, first, last);
        out[size_t(mirror ? target - 1 - i : i)] = {low, high, float(u - f)};
    }
}

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t));
}

Color32 Mix(Color32 a, Color32 b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

SdlRenderDevice::Uploaded* SdlRenderDevice::UploadSized(const TexturePtr& t, const SizedKey& key) {
    if (t->width() <= 0 || t->height() <= 0 || key.width <= 0 || key.height <= 0) return nullptr;
    auto [it, made] = sized_.try_emplace(key);
    Uploaded& u = it->second;
    u.lastUsed = frame_;
    if (u.tex && u.version == t->version()) return &u;
    if (!u.tex) {
        // A fade draws the same rectangle in a new tint each frame, and then untinted: the copy of
        // another tint not drawn in this frame gives its texture to the new one instead of piling
        // up beside it (a full-screen picture's copy is 8 MB).
        for (auto old = sized_.begin(); old != sized_.end(); ++old) {
            const SizedKey& k = old->first;
            if (old == it || old->second.lastUsed == frame_ || k.id != key.id ||
                k.x != key.x || k.y != key.y || k.width != key.width || k.height != key.height ||
                k.targetWidth != key.targetWidth || k.targetHeight != key.targetHeight || k.flip != key.flip)
                continue;
            u = old->second;
            u.lastUsed = frame_;
            u.version = 0;
            sized_.erase(old);
            break;
        }
    }
    if (!u.tex && !MakeTexture(u, t, key.targetWidth, key.targetHeight)) {
        sized_.erase(it);
        return nullptr;
    }
    const Image& img = t->image();
    const int w = key.targetWidth, h = key.targetHeight;
    const bool fx = key.flip & SDL_FLIP_HORIZONTAL, fy = key.flip & SDL_FLIP_VERTICAL;
    scratch_.resize(size_t(w) * size_t(h));
    if (t->filterMode == FilterMode::Bilinear) {
        std::vector<Tap> xs, ys;
        LinearSpan(key.x, key.width, w, fx, img.width, xs);
        LinearSpan(key.y, key.height, h, fy, img.height, ys);
        for (int y = 0; y < h; ++y) {
            const Tap& ty = ys[size_t(y)];
            for (int x = 0; x < w; ++x) {
                const Tap& tx = xs[size_t(x)];
                Color32 top = Mix(img.at(tx.low, ty.low), img.at(tx.high, ty.low), tx.share);
                Color32 bottom = Mix(img.at(tx.low, ty.high), img.at(tx.high, ty.high), tx.share);
                scratch_[size_t(y) * size_t(w) + size_t(x)] = ToArgb(Mix(top, bottom, ty.share));
            }
        }
    } else {
        std::vector<int> xs, ys;
        NearestSpan(key.x, key.width, w, fx, img.width, xs);
        NearestSpan(key.y, key.height, h, fy, img.height, ys);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                scratch_[size_t(y) * size_t(w) + size_t(x)] = ToArgb(img.at(xs[size_t(x)], ys[size_t(y)]));
    }
    if (key.tint != kNoTint) {
        // As SDL modulates: each channel times the tint's, divided by 255 and truncated.
        const uint32_t ta = key.tint >> 24, tr = key.tint >> 16 & 0xFF, tg = key.tint >> 8 & 0xFF,
                       tb = key.tint & 0xFF;
        for (uint32_t& p : scratch_)
            p = ((p >> 24) * ta / 255) << 24 | ((p >> 16 & 0xFF) * tr / 255) << 16 |
                ((p >> 8 & 0xFF) * tg / 255) << 8 | (p & 0xFF) * tb / 255;
    }
    SDL_UpdateTexture(u.tex, nullptr, scratch_.data(), w * 4);
    u.version = t->version();
    // A rectangle of an atlas is often opaque where the atlas is not: its copy then needs no blending.
    u.opaque = std::all_of(scratch_.begin(), scratch_.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
    return &u;
}

void SdlRenderDevice::Prepare(Uploaded& u, Color tint) {
    Uint8 r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b), a = ToByte(tint.a);
    if (r != u.r || g != u.g || b != u.b) {
        SDL_SetTextureColorMod(u.tex, r, g, b);
        u.r = r, u.g = g, u.b = b;
    }
    if (a != u.a) {
        SDL_SetTextureAlphaMod(u.tex, a);
        u.a = a;
    }
    // Fully opaque textures drawn without transparency need no blending (much faster in software).
    SDL_BlendMode mode = a == 255 && u.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (mode != u.blend) {
        SDL_SetTextureBlendMode(u.tex, mode);
        u.blend = mode;
    }
}

void SdlRenderDevice::DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& dst, Color tint,
                                  bool flipX, bool flipY) {
    if (!texture || ToByte(tint.a) == 0) return;
    const int x0 = Pixel(dst.x), y0 = Pixel(dst.y), x1 = Pixel(dst.x + dst.width),
              y1 = Pixel(dst.y + dst.height);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect d{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect s{int(src.x), int(src.y), int(src.width), int(src.height)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const uint32_t tintKey = uint32_t(ToByte(tint.a)) << 24 | uint32_t(ToByte(tint.r)) << 16 |
                             uint32_t(ToByte(tint.g)) << 8 | ToByte(tint.b);
    if (!sizedCopies_ || (!flip && tintKey == kNoTint && s.w == d.w && s.h == d.h)) {
        if (Uploaded* u = Upload(texture)) {
            Prepare(*u, tint);
            if (flip)
                SDL_RenderCopyEx(renderer_, u->tex, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
            else
                SDL_RenderCopy(renderer_, u->tex, &s, &d);
        }
        return;
    }
    if (Uploaded* u = UploadSized(texture, {texture->id(), s.x, s.y, s.w, s.h, d.w, d.h, flip, tintKey})) {
        Prepare(*u, Color::white());
        SDL_RenderCopy(renderer_, u->tex, nullptr, &d);
    }
}

void SdlRenderDevice::FillRect(const Rect& dst, Color c) {
    const int x0 = Pixel(dst.x), y0 = Pixel(dst.y), x1 = Pixel(dst.x + dst.width),
              y1 = Pixel(dst.y + dst.height);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    const SDL_Rect d{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(renderer_, &d);
}

bool SdlRenderDevice::ReadPixels(Image& out) {
    Vector2Int s = OutputSize();
    if (s.x <= 0 || s.y <= 0) return false;
    out = Image(s.x, s.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), s.x * 4) == 0;
}

std::unique_ptr<RenderDevice> MakeSurfaceRenderDevice(int width, int height, bool sizedCopies) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(r, s, sizedCopies);
}

}  // namespace engine
