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
//
// A frame's draws are kept in a list and drawn at its end (EndFrame, or ReadPixels). A draw wholly
// covered by a later opaque one (an opaque texture copied without blending, an opaque fill, a
// clear) is not drawn. Where the target keeps its pixels from one frame to the next (SDL's
// software renderer, on a window or a surface) and every draw is a 1:1 copy (sized copies on), only
// what changed is drawn again: the draws that differ from the last frame's list (by texture,
// version, rectangles, tint) mark their rectangles, old and new, and the frame draws its whole list
// clipped to those rectangles. A pixel outside them is covered by the same draws in the same order
// as in the last frame, so it keeps its colour. A frame whose list equals the last one draws
// nothing.
//
// On such a surface the sized copies are kept in memory and copied or blended into it by the device
// itself, with SDL's own arithmetic (engine/platform/sdl/media/PixelRows.h, several pixels a step):
// SDL's software blit spends microseconds on each draw (a map's tiles are hundreds of draws). A copy
// of a plain sprite (every texel of its rectangle alike: a panel's white sprite stretched over the
// screen) keeps one colour instead of pixels. The device draws each region in bands of rows, every
// draw that reaches a band in turn, so that a band's pixels stay in the cache through all layers.
//
// A copy is kept through changes of its texture outside its rectangle (Texture::Apply with a
// rectangle: a glyph added to an atlas page); draws tell copies apart by when they were made.
//
// A large opaque picture drawn at another size (a 480 x 270 picture over a 1920 x 1080 screen) keeps
// no copy: where the target is a surface in memory it is scaled straight into it, texel for texel
// as its copy would hold.
#include <SDL.h>

#include <array>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    // Takes the renderer (and the surface it draws on, if any) and destroys them at the end.
    // redrawUnchanged: draw every frame whole, even where nothing changed (what a frame costs in full).
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface = nullptr, bool sizedCopies = true,
                    bool redrawUnchanged = false);
    ~SdlRenderDevice() override;

    Vector2Int OutputSize() const override;
    void BeginFrame() override;
    void SetClip(const RectInt* clip) override;
    void Clear(Color c) override;
    void DrawTexture(const TexturePtr& texture, const Rect& src, const Rect& dst, Color tint, bool flipX,
                     bool flipY) override;
    void FillRect(const Rect& dst, Color c) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;
    // The target lost its pixels (a window resized, exposed or shown again): the next frame draws whole.
    void InvalidateTarget() { lastValid_ = false; }
    long lastDrawnPixels() const override { return drawnPixels_; }
    // How many draws the last frame made (those under an opaque draw or outside what changed left out).
    size_t lastDrawCount() const { return drawCount_; }

    SDL_Renderer* renderer() const { return renderer_; }
    size_t uploadedTextures() const { return textures_.size(); }
    size_t keptCopies() const override { return sized_.size(); }

private:
    struct Uploaded {
        SDL_Texture* tex = nullptr;
        uint32_t version = 0;
        uint32_t stamp = 0;  // a sized copy: the device's count of copies made when this one was made
        std::weak_ptr<Texture> source;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        long lastUsed = 0;
        bool opaque = false;  // every texel of the copy is fully opaque
        bool own = false;     // a copy kept in memory (pixels), drawn by Blit instead of SDL
        bool uniform = false;  // own, and every texel is `colour` (no pixels kept)
        uint32_t colour = 0;
        int width = 0;  // own: the length of a row of pixels
        std::vector<uint32_t> pixels;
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
    // The texture whole in the target's format, kept in memory (drawn by Blit).
    Uploaded* UploadOwn(const TexturePtr& t);
    Uploaded* UploadSized(const TexturePtr& t, const SizedKey& key);
    bool MakeTexture(Uploaded& u, const TexturePtr& t, int width, int height);
    // Sets the copy's colour and alpha modulation and its blending for a draw with this tint.
    void Prepare(Uploaded& u, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

    // One draw of the frame. Everything but `u` says what it puts on the target.
    struct Command {
        enum class Kind : uint8_t { Clear, Fill, Copy, Direct } kind = Kind::Copy;
        bool covers = false;  // opaque over the whole of `bounds`
        Uint8 r = 0, g = 0, b = 0, a = 0;  // the colour (clear, fill) or the modulation (copy)
        int flip = 0;    // SDL mirrors the draw
        int mirror = 0;  // a sized copy's mirroring (in its texels)
        SDL_Rect clip{}, dst{}, src{};
        SDL_Rect bounds{};              // dst inside clip (a clear: the clip)
        uint64_t texture = 0;
        uint32_t version = 0, tint = 0;
        bool sized = false;
        Uploaded* u = nullptr;
        TexturePtr picture;  // Direct: drawn from its pixels
        bool SamePicture(const Command& o) const;
    };
    void Record(Command c);
    // Draws the pending list (only where it differs from the last one, when it may) and keeps it.
    void Flush();
    // Draws the list so far whole, mid-frame (a texture changes after a draw of it).
    void FlushPart();
    void Draw(const std::vector<SDL_Rect>& regions);
    // The draws (indices into pending_, in order) that reach a band of a region, clipped to it.
    void DrawBand(const SDL_Rect& band, const std::vector<uint32_t>& draws);
    void Execute(const Command& c, const SDL_Rect& clip);
    // A translucent fill written straight into the software renderer's target surface, with SDL's
    // own arithmetic (its generic blended fill is several times slower); false: SDL draws it. Not
    // with sizedCopies off, where SDL draws everything itself as the reference.
    bool BlendFill(const Command& c, const SDL_Rect& clip);
    // A clear or an opaque fill of the area written straight into the surface the device draws
    // itself, as SDL fills (SDL's fill bypasses the cache, which the bands keep); false: SDL fills.
    bool FillOpaque(const SDL_Rect& area, const Command& c);
    SDL_Surface* Target() const;
    // A sized copy kept in memory copied (opaque) or blended into the target, as SDL's blit does.
    void Blit(const Command& c, const SDL_Rect& clip);
    // A copy of one colour throughout blended into the rectangle r of the target.
    void BlitColour(SDL_Surface& target, const SDL_Rect& r, uint32_t argb);
    // Whether a 1:1 draw of this rectangle is drawn from a copy of it instead of the whole texture.
    bool SmallPartOfLarge(const Texture& t, const SDL_Rect& s) const;
    // A large opaque picture scaled (nearest texel, as its copy would be) straight into the target.
    void DrawDirect(const Command& c, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool sizedCopies_;
    bool software_;  // SDL's software renderer: its target is a surface in memory
    bool retained_;   // the target keeps its pixels between frames, so unchanged parts need no drawing
    bool ownCopies_;  // sized copies kept in memory and blitted into the target surface by the device
    long frame_ = 0;
    uint32_t stamps_ = 0;
    SDL_Rect clip_{};
    bool clipSet_ = false;
    std::vector<Command> pending_, last_;
    bool lastValid_ = false;
    bool partial_ = false;
    Vector2Int lastSize_{};
    long drawnPixels_ = 0;
    size_t drawCount_ = 0;
    std::vector<char> skip_, counted_;
    std::vector<std::vector<uint32_t>> bands_;
    std::vector<SDL_Rect> covers_;
    std::vector<int> spanX_, spanY_;
    std::array<int, 8> directSpans_{};  // what spanX_ and spanY_ were worked out for (DrawDirect)
    std::vector<uint32_t> row_, texels_;
    std::unordered_map<uint64_t, Uploaded> textures_;
    std::unordered_map<uint64_t, Uploaded> own_;  // textures kept whole in memory (UploadOwn)
    std::unordered_map<SizedKey, Uploaded, SizedHash> sized_;
    // The untinted samples of small bilinear copies drawn tinted, by their key without the tint.
    struct Samples {
        std::vector<uint32_t> pixels;
        uint32_t version = 0;
        long lastUsed = 0;
        std::weak_ptr<Texture> source;
    };
    std::unordered_map<SizedKey, Samples, SizedHash> samples_;
    std::vector<uint32_t> scratch_;
};

}  // namespace engine
