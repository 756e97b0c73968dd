#include "engine/platform/sdl/media/SdlRenderDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/platform/sdl/media/PixelRows.h"
#include "engine/platform/sdl/media/SdlMedia.h"

namespace engine {

namespace {
void NearestSpan(int first, int count, int target, bool mirror, int limit, std::vector<int>& out);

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
// A copy this large (a picture over much of the screen: 4 MB and more) is dropped as soon as a frame
// does not draw it (the opening's picture once the title shows): making it again costs one frame a
// few milliseconds, keeping it the memory of a screen.
constexpr long kLargeCopyPixels = 1024 * 1024;
constexpr long kLargeCopyFrames = 1;
// Copies are made in strips of about this many pixels (1 MB).
constexpr long kStripPixels = 256 * 1024;
// Tinted bilinear copies up to this size keep their untinted samples (a glyph's).
constexpr long kSampledPixels = 200 * 200;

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

namespace {
bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

long Area(const SDL_Rect& r) { return Empty(r) ? 0 : long(r.w) * long(r.h); }

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 &&
           ((info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0);
}

// The rows of a band a region is drawn in on a surface: about 240 KB of a 1920-pixel-wide target.
constexpr int kBandRows = 32;

// Regions past this count are merged into their bounding box; regions covering more than this
// share of the target are drawn as the whole target.
constexpr size_t kMaxRegions = 8;
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool sizedCopies,
                                 bool redrawUnchanged)
    : renderer_(renderer), surface_(surface), sizedCopies_(sizedCopies),
      // Clipped, a 1:1 copy puts the same pixels inside the clip; a scaled or mirrored one by SDL
      // may sample differently, so without sized copies every frame is drawn whole.
      software_(IsSoftware(renderer)), retained_(!redrawUnchanged && sizedCopies && software_),
      ownCopies_(sizedCopies && Target() != nullptr) {}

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
    Flush();
    ++frame_;
    clipSet_ = false;
    for (auto it = sized_.begin(); it != sized_.end();) {
        const long pixels = long(it->first.targetWidth) * it->first.targetHeight;
        const long keep = pixels >= kLargeCopyPixels     ? kLargeCopyFrames
                          : it->first.tint == kNoTint ? kSizedCopyFrames
                                                      : kTintedCopyFrames;
        if (it->second.source.expired() || frame_ - it->second.lastUsed > keep) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = samples_.begin(); it != samples_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kSizedCopyFrames)
            it = samples_.erase(it);
        else
            ++it;
    }
    for (auto it = own_.begin(); it != own_.end();) {
        if (it->second.source.expired())
            it = own_.erase(it);
        else
            ++it;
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
    clipSet_ = clip != nullptr;
    if (clip) clip_ = {clip->x, clip->y, clip->width, clip->height};
}

void SdlRenderDevice::Clear(Color c) {
    Command cmd;
    cmd.kind = Command::Kind::Clear;
    cmd.r = ToByte(c.r), cmd.g = ToByte(c.g), cmd.b = ToByte(c.b), cmd.a = ToByte(c.a);
    cmd.covers = true;
    Record(cmd);
}

bool SdlRenderDevice::Command::SamePicture(const Command& o) const {
    return kind == o.kind && r == o.r && g == o.g && b == o.b && a == o.a && flip == o.flip &&
           mirror == o.mirror &&
           SameRect(clip, o.clip) && SameRect(dst, o.dst) && SameRect(src, o.src) && texture == o.texture &&
           version == o.version && tint == o.tint && sized == o.sized;
}

void SdlRenderDevice::Record(Command c) {
    const Vector2Int size = OutputSize();
    const SDL_Rect target{0, 0, size.x, size.y};
    c.clip = clipSet_ ? Intersect(clip_, target) : target;
    if (c.kind == Command::Kind::Clear) c.dst = c.clip;
    c.bounds = Intersect(c.dst, c.clip);
    if (Empty(c.bounds)) return;
    pending_.push_back(c);
}

void SdlRenderDevice::EndFrame() { Flush(); }

void SdlRenderDevice::FlushPart() {
    const Vector2Int size = OutputSize();
    Draw({SDL_Rect{0, 0, size.x, size.y}});
    pending_.clear();
    partial_ = true;
}

void SdlRenderDevice::Flush() {
    if (pending_.empty() && lastValid_ && !partial_) return;
    const Vector2Int size = OutputSize();
    const SDL_Rect target{0, 0, size.x, size.y};
    std::vector<SDL_Rect> regions;
    if (!retained_ || !lastValid_ || partial_ || size != lastSize_) {
        regions.push_back(target);
    } else {
        // The draws that differ: those between the common start and end of the two lists, compared
        // one by one where both middles are as long.
        size_t head = 0;
        const size_t n = pending_.size(), m = last_.size();
        while (head < n && head < m && pending_[head].SamePicture(last_[head])) ++head;
        size_t tail = 0;
        while (tail < n - head && tail < m - head &&
               pending_[n - 1 - tail].SamePicture(last_[m - 1 - tail]))
            ++tail;
        const bool pairwise = n == m;
        for (size_t i = head; i < n - tail; ++i)
            if (!pairwise || !pending_[i].SamePicture(last_[i])) regions.push_back(pending_[i].bounds);
        for (size_t i = head; i < m - tail; ++i)
            if (!pairwise || !pending_[i].SamePicture(last_[i])) regions.push_back(last_[i].bounds);
        // Overlapping or many: merged, the pair that grows least first.
        for (bool merged = true; merged && regions.size() > 1;) {
            merged = false;
            size_t bi = 0, bj = 0;
            long best = 0;
            bool found = false;
            for (size_t i = 0; i < regions.size() && regions.size() <= 64; ++i)
                for (size_t j = i + 1; j < regions.size(); ++j) {
                    const long growth =
                        Area(Union(regions[i], regions[j])) - Area(regions[i]) - Area(regions[j]);
                    const bool overlap = !Empty(Intersect(regions[i], regions[j]));
                    if ((overlap || regions.size() > kMaxRegions) && (!found || growth < best)) {
                        found = true;
                        best = growth;
                        bi = i, bj = j;
                    }
                }
            if (regions.size() > 64) {
                SDL_Rect all = regions[0];
                for (const SDL_Rect& r : regions) all = Union(all, r);
                regions.assign(1, all);
            } else if (found) {
                regions[bi] = Union(regions[bi], regions[bj]);
                regions.erase(regions.begin() + long(bj));
                merged = true;
            }
        }
        long area = 0;
        for (SDL_Rect& r : regions) {
            r = Intersect(r, target);
            area += Area(r);
        }
        if (area * 10 > Area(target) * 7) regions.assign(1, target);
    }
    Draw(regions);
    last_.swap(pending_);
    pending_.clear();
    // A frame drawn in parts is not whole in last_: the next one is drawn whole.
    lastValid_ = !partial_;
    partial_ = false;
    lastSize_ = size;
}

void SdlRenderDevice::Draw(const std::vector<SDL_Rect>& regions) {
    drawnPixels_ = 0;
    drawCount_ = 0;
    // On a surface drawn by the device itself, a region is drawn in bands of rows, each with every
    // draw that reaches it: the band's pixels stay in the cache through all their layers (a frame
    // drawn whole is otherwise a pass over the whole target, 8 MB, for each full-screen layer).
    // Every draw puts the same pixels under a clip as without it, so the bands change nothing.
    const int bandRows = ownCopies_ ? kBandRows : std::numeric_limits<int>::max();
    for (const SDL_Rect& region : regions) {
        if (Empty(region)) continue;
        drawnPixels_ += Area(region);
        const int bands = int((long(region.h) + bandRows - 1) / bandRows);
        if (bands_.size() < size_t(bands)) bands_.resize(size_t(bands));
        for (int b = 0; b < bands; ++b) bands_[size_t(b)].clear();
        for (size_t i = 0; i < pending_.size(); ++i) {
            const SDL_Rect seen = Intersect(pending_[i].bounds, region);
            if (Empty(seen)) continue;
            const int first = (seen.y - region.y) / bandRows, last = (seen.y + seen.h - 1 - region.y) / bandRows;
            for (int b = first; b <= last; ++b) bands_[size_t(b)].push_back(uint32_t(i));
        }
        counted_.assign(pending_.size(), 0);
        for (int b = 0; b < bands; ++b) {
            const int top = region.y + int(std::min(long(b) * bandRows, long(region.h)));
            const SDL_Rect band{region.x, top, region.w, std::min(bandRows, region.y + region.h - top)};
            DrawBand(band, bands_[size_t(b)]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::DrawBand(const SDL_Rect& band, const std::vector<uint32_t>& draws) {
    // From the last draw down: one wholly under a later opaque draw is not drawn. The covers kept
    // are the largest few.
    skip_.assign(draws.size(), 0);
    covers_.clear();
    for (size_t k = draws.size(); k-- > 0;) {
        const Command& c = pending_[draws[k]];
        const SDL_Rect seen = Intersect(c.bounds, band);
        bool hidden = Empty(seen);
        for (size_t j = 0; !hidden && j < covers_.size(); ++j) hidden = Inside(seen, covers_[j]);
        skip_[k] = hidden;
        if (hidden || !c.covers) continue;
        if (covers_.size() < 8) {
            covers_.push_back(seen);
        } else {
            auto smallest = std::min_element(covers_.begin(), covers_.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
                return Area(a) < Area(b);
            });
            if (Area(*smallest) < Area(seen)) *smallest = seen;
        }
    }
    for (size_t k = 0; k < draws.size(); ++k) {
        if (skip_[k]) continue;
        const Command& c = pending_[draws[k]];
        Execute(c, Intersect(c.clip, band));
        if (!counted_[draws[k]]) {
            counted_[draws[k]] = 1;
            ++drawCount_;
        }
    }
}

SDL_Surface* SdlRenderDevice::Target() const {
    SDL_Surface* target = surface_;
    if (!target && software_)
        if (SDL_Window* w = SDL_RenderGetWindow(renderer_)) target = SDL_GetWindowSurface(w);
    if (!target || target->format->BytesPerPixel != 4) return nullptr;
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? target : nullptr;
}

bool SdlRenderDevice::BlendFill(const Command& c, const SDL_Rect& clip) {
    SDL_Surface* target = Target();
    if (!target) return false;
    const bool alpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const SDL_Rect r = Intersect(Intersect(c.dst, clip), {0, 0, target->w, target->h});
    if (Empty(r)) return true;
    // SDL's blended fill: the colour premultiplied by its alpha, plus each channel of the pixel
    // times (255 - alpha), both divided by 255 and truncated; the alpha channel alike.
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    const uint32_t argb = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch));
        pixel_rows::BlendColour(row + r.x, r.w, argb, alpha);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

void SdlRenderDevice::DrawDirect(const Command& c, const SDL_Rect& clip) {
    SDL_Surface* target = Target();
    if (!target) return;
    const SDL_Rect r = Intersect(Intersect(c.dst, clip), {0, 0, target->w, target->h});
    if (Empty(r)) return;
    const Image& img = c.picture->image();
    if (img.width <= 0 || img.height <= 0) return;
    // The texels a copy at this size would hold (NearestSpan), a source row expanded once for the
    // target rows that repeat it.
    // Worked out once for the picture's bands (each band of the target is a call of its own).
    const std::array<int, 8> spans{c.src.x, c.src.w, c.dst.w, c.src.y, c.src.h, c.dst.h, c.mirror, img.width * 65536 + img.height};
    if (spans != directSpans_) {
        NearestSpan(c.src.x, c.src.w, c.dst.w, c.mirror & SDL_FLIP_HORIZONTAL, img.width, spanX_);
        NearestSpan(c.src.y, c.src.h, c.dst.h, c.mirror & SDL_FLIP_VERTICAL, img.height, spanY_);
        directSpans_ = spans;
    }
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    row_.resize(size_t(r.w));
    int expanded = -1;
    // The tint multiplied in as a copy's texels hold it (the picture is opaque: alpha is the tint's).
    // Blended, SDL's blend of a translucent texel is, channel by channel, (s x a >> 8) + (d x (255 - a)
    // >> 8), the alpha channel's source taken at 255; neither part nor their sum passes 255. The
    // source part is kept in row_ for the rows that repeat it.
    const uint32_t ta = c.tint >> 24, tr = c.tint >> 16 & 0xFF, tg = c.tint >> 8 & 0xFF, tb = c.tint & 0xFF;
    const bool tinted = c.tint != kNoTint, blend = ta != 0xFF;
    const uint32_t inva = 255 - ta;
    // The texel columns this part of the draw reads (the span runs one way or the other).
    const int* span = spanX_.data() + (r.x - c.dst.x);
    const int first = std::min(span[0], span[r.w - 1]), last = std::max(span[0], span[r.w - 1]);
    texels_.resize(size_t(img.width));
    for (int y = r.y; y < r.y + r.h; ++y) {
        const int ty = spanY_[size_t(y - c.dst.y)];
        if (ty != expanded) {
            // Each texel of the source row once, then spread over the target row.
            const Color32* in = img.pixels.data() + size_t(ty) * size_t(img.width);
            for (int x = first; x <= last; ++x) {
                const Color32 p = in[x];
                if (!tinted) {
                    texels_[size_t(x)] = ToArgb(p);
                    continue;
                }
                const uint32_t cr = p.r * tr / 255, cg = p.g * tg / 255, cb = p.b * tb / 255;
                texels_[size_t(x)] = blend ? (ta * 255 >> 8) << 24 | (cr * ta >> 8) << 16 | (cg * ta >> 8) << 8 | cb * ta >> 8
                                           : ta << 24 | cr << 16 | cg << 8 | cb;
            }
            for (int x = 0; x < r.w; ++x) row_[size_t(x)] = texels_[size_t(span[x])];
            expanded = ty;
        }
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch)) + r.x;
        if (!blend) {
            std::memcpy(out, row_.data(), size_t(r.w) * 4);
            continue;
        }
        pixel_rows::BlendPremultiplied(out, row_.data(), r.w, inva);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void SdlRenderDevice::BlitColour(SDL_Surface& target, const SDL_Rect& r, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    // A texel's blend (pixel_rows::BlendTexels) with the same texel throughout: its own share
    // worked out once.
    const uint32_t srb = ((s & 0x00FF00FFu) * a >> 8) & 0x00FF00FFu, sg = ((s >> 8 & 0xFF) * a >> 8) << 8,
                   sa = (a * 255 >> 8) << 24;
    if (a != 255) row_.assign(size_t(r.w), srb + sg + sa);
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) + size_t(y) * size_t(target.pitch)) + r.x;
        if (a == 255)
            std::fill_n(out, size_t(r.w), s);
        else
            pixel_rows::BlendPremultiplied(out, row_.data(), r.w, 255 - a);
    }
}

void SdlRenderDevice::Blit(const Command& c, const SDL_Rect& clip) {
    SDL_Surface* target = Target();
    if (!target) return;
    const SDL_Rect r = Intersect(Intersect(c.dst, clip), {0, 0, target->w, target->h});
    if (Empty(r)) return;
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    // Sized copies hold the draw's pixels alone; a texture kept whole is read from the draw's source.
    const size_t stride = size_t(c.u->width);
    const int ox = c.sized ? 0 : c.src.x, oy = c.sized ? 0 : c.src.y;
    if (c.u->uniform) {
        BlitColour(*target, r, c.u->colour);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        return;
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint32_t* in = c.u->pixels.data() + size_t(y - c.dst.y + oy) * stride + size_t(r.x - c.dst.x + ox);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch)) + r.x;
        if (c.u->opaque) {
            std::memcpy(out, in, size_t(r.w) * 4);
            continue;
        }
        pixel_rows::BlendTexels(out, in, r.w);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

bool SdlRenderDevice::FillOpaque(const SDL_Rect& area, const Command& c) {
    SDL_Surface* target = ownCopies_ ? Target() : nullptr;
    if (!target) return false;
    const SDL_Rect r = Intersect(area, {0, 0, target->w, target->h});
    if (Empty(r)) return true;
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    // The pixel SDL's fill puts (its colour mapped to the target's format: no alpha in RGB888).
    const uint32_t rgb = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    const uint32_t value = target->format->format == SDL_PIXELFORMAT_ARGB8888 ? uint32_t(c.a) << 24 | rgb : rgb;
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + size_t(y) * size_t(target->pitch));
        std::fill_n(row + r.x, size_t(r.w), value);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

void SdlRenderDevice::Execute(const Command& c, const SDL_Rect& clip) {
    SDL_Rect current;
    SDL_RenderGetClipRect(renderer_, &current);
    if (!SDL_RenderIsClipEnabled(renderer_) || !SameRect(current, clip)) SDL_RenderSetClipRect(renderer_, &clip);
    switch (c.kind) {
        case Command::Kind::Clear:
            if (FillOpaque(clip, c)) break;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &clip);
            break;
        case Command::Kind::Fill:
            if (sizedCopies_ && c.a < 255 && BlendFill(c, clip)) break;
            if (c.a == 255 && FillOpaque(Intersect(c.dst, clip), c)) break;
            // Opaque, a blended fill puts exactly its colour (and alpha 255): filled without blending.
            SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &c.dst);
            break;
        case Command::Kind::Direct:
            DrawDirect(c, clip);
            break;
        case Command::Kind::Copy:
            if (c.u->own) {
                Blit(c, clip);
                break;
            }
            Prepare(*c.u, c.r, c.g, c.b, c.a);
            if (c.sized)
                SDL_RenderCopy(renderer_, c.u->tex, nullptr, &c.dst);
            else if (c.flip)
                SDL_RenderCopyEx(renderer_, c.u->tex, &c.src, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
            else
                SDL_RenderCopy(renderer_, c.u->tex, &c.src, &c.dst);
            break;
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

SdlRenderDevice::Uploaded* SdlRenderDevice::UploadOwn(const TexturePtr& t) {
    if (t->width() <= 0 || t->height() <= 0) return nullptr;
    Uploaded& u = own_[t->id()];
    if (u.own && u.version == t->version()) {
        u.lastUsed = frame_;
        return &u;
    }
    if (u.own && u.lastUsed == frame_) FlushPart();
    u.own = true;
    u.source = t;
    u.lastUsed = frame_;
    const auto& px = t->GetPixels32();
    u.pixels.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i) u.pixels[i] = ToArgb(px[i]);
    u.width = t->width();
    u.version = t->version();
    u.opaque = t->opaque();
    return &u;
}

SdlRenderDevice::Uploaded* SdlRenderDevice::Upload(const TexturePtr& t) {
    if (t->width() <= 0 || t->height() <= 0) return nullptr;
    auto& u = textures_[t->id()];
    if (u.tex && u.version == t->version()) {
        u.lastUsed = frame_;
        return &u;
    }
    // Changed after a draw of this frame: the draws so far are made with the pixels they saw.
    if (u.tex && u.lastUsed == frame_) FlushPart();
    u.lastUsed = frame_;
    if (!u.tex && !MakeTexture(u, t, t->width(), t->height())) {
        textures_.erase(t->id());
        return nullptr;
    }
    const auto& px = t->GetPixels32();
    const int w = t->width(), h = t->height();
    const int strip = std::max(1, std::min(h, int(kStripPixels / w)));
    scratch_.resize(size_t(w) * size_t(strip));
    for (int y0 = 0; y0 < h; y0 += strip) {
        const int rows = std::min(strip, h - y0);
        const Color32* in = px.data() + size_t(y0) * size_t(w);
        for (size_t i = 0; i < size_t(w) * size_t(rows); ++i) scratch_[i] = ToArgb(in[i]);
        const SDL_Rect rect{0, y0, w, rows};
        SDL_UpdateTexture(u.tex, &rect, scratch_.data(), w * 4);
    }
    if (scratch_.capacity() >= size_t(kStripPixels) / 2) std::vector<uint32_t>().swap(scratch_);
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

// The one texel every texel of the rectangle (as clamped to the image, where a copy's samples all
// lie) equals, if there is one: a copy of it at any size, nearest or bilinear, is that texel
// throughout (a panel's plain white sprite stretched over the screen).
std::optional<uint32_t> UniformTexel(const Image& img, int x, int y, int width, int height) {
    const int x0 = std::clamp(x, 0, img.width - 1), x1 = std::clamp(x + width - 1, 0, img.width - 1);
    const int y0 = std::clamp(y, 0, img.height - 1), y1 = std::clamp(y + height - 1, 0, img.height - 1);
    if (long(x1 - x0 + 1) * (y1 - y0 + 1) > 64 * 64) return std::nullopt;  // a picture, not a plain sprite
    const uint32_t first = ToArgb(img.at(x0, y0));
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx)
            if (ToArgb(img.at(tx, ty)) != first) return std::nullopt;
    return first;
}

}  // namespace

SdlRenderDevice::Uploaded* SdlRenderDevice::UploadSized(const TexturePtr& t, const SizedKey& key) {
    if (t->width() <= 0 || t->height() <= 0 || key.width <= 0 || key.height <= 0) return nullptr;
    auto [it, made] = sized_.try_emplace(key);
    Uploaded& u = it->second;
    // Kept while the texels under its rectangle are unchanged (a glyph added elsewhere on its page).
    if ((u.tex || u.own) && u.version != 0 &&
        (u.version == t->version() || !t->ChangedSince(u.version, key.x, key.y, key.width, key.height))) {
        u.version = t->version();
        u.lastUsed = frame_;
        return &u;
    }
    if ((u.tex || u.own) && u.lastUsed == frame_) FlushPart();
    u.lastUsed = frame_;
    bool fading = false;  // the copy takes over one of another tint: a fade
    if (!u.tex && !u.own) {
        // A fade draws the same rectangle in a new tint each frame, and then untinted: the copy of
        // another tint not drawn in this frame gives its texture to the new one instead of piling
        // up beside it (a full-screen picture's copy is 8 MB).
        for (auto old = sized_.begin(); old != sized_.end(); ++old) {
            const SizedKey& k = old->first;
            if (old == it || old->second.lastUsed == frame_ || k.id != key.id ||
                k.x != key.x || k.y != key.y || k.width != key.width || k.height != key.height ||
                k.targetWidth != key.targetWidth || k.targetHeight != key.targetHeight || k.flip != key.flip)
                continue;
            u = std::move(old->second);
            u.lastUsed = frame_;
            u.version = 0;
            sized_.erase(old);
            fading = true;
            break;
        }
    }
    if (ownCopies_ && !u.own) {
        // Kept in memory and drawn by Blit (SDL's software blits take microseconds a draw).
        u.own = true;
        u.source = t;
    }
    if (!u.tex && !u.own && !MakeTexture(u, t, key.targetWidth, key.targetHeight)) {
        sized_.erase(it);
        return nullptr;
    }
    const Image& img = t->image();
    const int w = key.targetWidth, h = key.targetHeight;
    const std::optional<uint32_t> plainTexel = UniformTexel(img, key.x, key.y, key.width, key.height);
    u.uniform = u.own && plainTexel;
    if (u.uniform) {
        // One colour: kept as that colour, no pixels.
        std::vector<uint32_t>().swap(u.pixels);
        u.colour = *plainTexel;
        if (key.tint != kNoTint) pixel_rows::ModulateExact(&u.colour, 1, key.tint);
        u.version = t->version();
        u.stamp = ++stamps_;
        u.opaque = u.colour >> 24 == 0xFF;
        return &u;
    }
    if (u.own) u.pixels.resize(size_t(w) * size_t(h));
    const bool fx = key.flip & SDL_FLIP_HORIZONTAL, fy = key.flip & SDL_FLIP_VERTICAL;
    // Made and uploaded in strips of rows, so that a full-screen copy needs no full-screen buffer.
    const int strip = std::max(1, std::min(h, int(kStripPixels / std::max(w, 1))));
    // A copy kept in memory is made in place; one for SDL goes through the strip buffer.
    if (!u.own) scratch_.resize(size_t(w) * size_t(strip));
    std::vector<Tap> lxs, lys;
    std::vector<int> nxs, nys;
    const bool bilinear = t->filterMode == FilterMode::Bilinear;
    if (bilinear) {
        LinearSpan(key.x, key.width, w, fx, img.width, lxs);
        LinearSpan(key.y, key.height, h, fy, img.height, lys);
    } else {
        NearestSpan(key.x, key.width, w, fx, img.width, nxs);
        NearestSpan(key.y, key.height, h, fy, img.height, nys);
    }
    // A small bilinear copy in a new tint each frame (a text fading in) samples its texels once:
    // the samples are kept untinted and tinted again for each new tint.
    const std::vector<uint32_t>* samples = nullptr;
    SizedKey plain = key;
    plain.tint = kNoTint;
    if (!plainTexel && bilinear && key.tint != kNoTint && long(w) * h <= kSampledPixels && (fading || samples_.count(plain))) {
        Samples& e = samples_[plain];
        e.lastUsed = frame_;
        e.source = t;
        if ((e.version != t->version() && t->ChangedSince(e.version, key.x, key.y, key.width, key.height)) ||
            e.pixels.size() != size_t(w) * size_t(h)) {
            e.pixels.resize(size_t(w) * size_t(h));
            for (int y = 0; y < h; ++y) {
                const Tap& ty = lys[size_t(y)];
                for (int x = 0; x < w; ++x) {
                    const Tap& tx = lxs[size_t(x)];
                    Color32 top = Mix(img.at(tx.low, ty.low), img.at(tx.high, ty.low), tx.share);
                    Color32 bottom = Mix(img.at(tx.low, ty.high), img.at(tx.high, ty.high), tx.share);
                    e.pixels[size_t(y) * size_t(w) + size_t(x)] = ToArgb(Mix(top, bottom, ty.share));
                }
            }
            e.version = t->version();
        }
        samples = &e.pixels;
    }
    bool opaque = true;
    for (int y0 = 0; y0 < h; y0 += strip) {
        const int rows = std::min(strip, h - y0);
        for (int r = 0; r < rows; ++r) {
            uint32_t* out = u.own ? u.pixels.data() + size_t(y0 + r) * size_t(w) : scratch_.data() + size_t(r) * size_t(w);
            const int y = y0 + r;
            if (plainTexel) {
                std::fill_n(out, size_t(w), *plainTexel);
            } else if (samples) {
                std::copy_n(samples->data() + size_t(y) * size_t(w), size_t(w), out);
            } else if (bilinear) {
                const Tap& ty = lys[size_t(y)];
                for (int x = 0; x < w; ++x) {
                    const Tap& tx = lxs[size_t(x)];
                    Color32 top = Mix(img.at(tx.low, ty.low), img.at(tx.high, ty.low), tx.share);
                    Color32 bottom = Mix(img.at(tx.low, ty.high), img.at(tx.high, ty.high), tx.share);
                    out[x] = ToArgb(Mix(top, bottom, ty.share));
                }
            } else {
                const int ty = nys[size_t(y)];
                for (int x = 0; x < w; ++x) out[x] = ToArgb(img.at(nxs[size_t(x)], ty));
            }
            if (key.tint != kNoTint) pixel_rows::Modulate(out, w, key.tint);
            // A rectangle of an atlas is often opaque where the atlas is not: its copy then needs no blending.
            for (int x = 0; x < w && opaque; ++x) opaque = out[x] >> 24 == 0xFF;
        }
        if (!u.own) {
            const SDL_Rect rect{0, y0, w, rows};
            SDL_UpdateTexture(u.tex, &rect, scratch_.data(), w * 4);
        }
    }
    u.version = t->version();
    u.stamp = ++stamps_;
    u.width = w;
    u.opaque = opaque;
    // A large copy's strip buffer is not kept for the next one (1 MB).
    if (scratch_.capacity() >= size_t(kStripPixels) / 2) std::vector<uint32_t>().swap(scratch_);
    return &u;
}

void SdlRenderDevice::Prepare(Uploaded& u, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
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
    Command c;
    c.kind = Command::Kind::Copy;
    c.dst = d;
    c.src = s;
    c.texture = texture->id();
    c.tint = tintKey;
    const bool sameSize = !flip && s.w == d.w && s.h == d.h;
    if (sizedCopies_ && (!sameSize || tintKey != kNoTint) && long(d.w) * d.h >= kLargeCopyPixels &&
        texture->filterMode == FilterMode::Point && texture->opaque() && Target()) {
        // A large opaque picture at another size or tinted (a fade): drawn straight from its
        // pixels, no copy kept.
        for (const Command& p : pending_)
            if (p.kind == Command::Kind::Direct && p.texture == c.texture && p.version != texture->version()) {
                FlushPart();
                break;
            }
        c.kind = Command::Kind::Direct;
        c.picture = texture;
        c.mirror = flip;
        c.r = c.g = c.b = c.a = 255;
        c.covers = tintKey >> 24 == 0xFF;
    } else if (!sizedCopies_ || (sameSize && tintKey == kNoTint && !SmallPartOfLarge(*texture, s))) {
        // On a surface the device draws itself, kept whole in memory and copied from there (a source
        // reaching past the texture is left to SDL, which cuts it).
        const bool inside = s.x >= 0 && s.y >= 0 && s.x + s.w <= texture->width() && s.y + s.h <= texture->height();
        Uploaded* u = ownCopies_ && inside ? UploadOwn(texture) : Upload(texture);
        if (!u) return;
        c.u = u;
        c.r = ToByte(tint.r), c.g = ToByte(tint.g), c.b = ToByte(tint.b), c.a = ToByte(tint.a);
        c.flip = flip;
        // Covers its rectangle only when the source lies inside the texture (SDL cuts a source
        // that reaches past it, and the target rectangle with it).
        c.covers = c.a == 255 && u->opaque && !flip && s.x >= 0 && s.y >= 0 && s.w == d.w && s.h == d.h &&
                   s.x + s.w <= texture->width() && s.y + s.h <= texture->height();
    } else {
        Uploaded* u = UploadSized(texture, {texture->id(), s.x, s.y, s.w, s.h, d.w, d.h, flip, tintKey});
        if (!u) return;
        // Copied whole and 1:1; what it holds is told by its key: the source rectangle, the size
        // (dst), the mirroring and the tint.
        c.u = u;
        c.sized = true;
        c.mirror = flip;
        c.r = c.g = c.b = c.a = 255;
        c.covers = u->opaque;
    }
    // A copy tells its pixels by when it was made: the texture's version may move on without them.
    c.version = c.sized ? c.u->stamp : texture->version();
    Record(c);
}

bool SdlRenderDevice::SmallPartOfLarge(const Texture& t, const SDL_Rect& s) const {
    // A glyph of an atlas page: copied alone rather than the page uploaded whole (up to 4 MB).
    const long area = long(t.width()) * t.height();
    return area >= kStripPixels && long(s.w) * s.h * 16 <= area && !textures_.count(t.id()) && !own_.count(t.id());
}

void SdlRenderDevice::FillRect(const Rect& dst, Color c) {
    const int x0 = Pixel(dst.x), y0 = Pixel(dst.y), x1 = Pixel(dst.x + dst.width),
              y1 = Pixel(dst.y + dst.height);
    if (x1 <= x0 || y1 <= y0) return;
    Command cmd;
    cmd.kind = Command::Kind::Fill;
    cmd.r = ToByte(c.r), cmd.g = ToByte(c.g), cmd.b = ToByte(c.b), cmd.a = ToByte(c.a);
    cmd.dst = {x0, y0, x1 - x0, y1 - y0};
    cmd.covers = cmd.a == 255;
    Record(cmd);
}

bool SdlRenderDevice::ReadPixels(Image& out) {
    Vector2Int s = OutputSize();
    if (s.x <= 0 || s.y <= 0) return false;
    Flush();
    out = Image(s.x, s.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), s.x * 4) == 0;
}

std::unique_ptr<RenderDevice> MakeSurfaceRenderDevice(int width, int height, bool sizedCopies,
                                                      bool redrawUnchanged) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderDevice>(r, s, sizedCopies, redrawUnchanged);
}

}  // namespace engine
