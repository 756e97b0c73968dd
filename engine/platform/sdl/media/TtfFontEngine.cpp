/*
 * Finds a Chinese-capable font through fontconfig and serves its metrics and glyph bitmaps through
 * SDL_ttf. Nothing is opened at construction: the first query goes through Open, which settles the
 * path and starts SDL_ttf, and Font then opens one handle per size and weight on demand. Metrics,
 * Glyph and RenderGlyph all get their handle from Font and have a fallback or a false result for a
 * null one. Handles and glyph measurements stay cached until the engine is destroyed, while
 * rendered images are handed to the caller uncached.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/LogSink.h"
#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/FontEngine.h"

namespace engine {

// The lookup runs once per process, and concurrent first callers wait for it. Its result is kept
// even when it is empty, so a font installed later is not noticed until a restart.
std::string FindCjkFontFile() {
    static std::once_flag once;
    static std::string found;
    std::call_once(once, [] {
        // A private configuration, destroyed after the lookup, so fontconfig keeps nothing alive.
        FcConfig* cfg = FcInitLoadConfigAndFonts();
        if (!cfg) return;
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
        // Both substitutions must come before FcFontMatch, which expects a pattern already
        // completed by the configuration's rules and the defaults.
        FcConfigSubstitute(cfg, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(cfg, pat, &res);
        if (match) {
            FcChar8* file = nullptr;
            FcCharSet* cs = nullptr;
            // Only a font that really has Chinese glyphs will do (a fallback Latin font would not).
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D))
                found = reinterpret_cast<const char*>(file);
            // The file string belongs to the match pattern, so it has to be copied into `found`
            // before this call.
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        FcConfigDestroy(cfg);
    });
    return found;
}

namespace {

class TtfFontEngine : public FontEngine {
public:
    explicit TtfFontEngine(std::string path) : override_(std::move(path)) {}
    ~TtfFontEngine() override {
        // Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for
        // sizes that failed to open.
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        if (initialised_) TTF_Quit();
    }

    bool ok() const override {
        // Opening is lazy even for const queries, hence the cast; `ok` and `fontPath` may
        // therefore do the font lookup and write to the log.
        const_cast<TtfFontEngine*>(this)->Open();
        return !path_.empty();
    }
    std::string fontPath() const override {
        const_cast<TtfFontEngine*>(this)->Open();
        return path_;
    }

    FontMetrics Metrics(int px, bool bold) override {
        FontMetrics m;
        TTF_Font* f = Font(px, bold);
        if (!f) {
            // Without a font, layout still gets usable numbers that add up: px 20 gives ascent 16,
            // descent 4 and height 20.
            m.height = m.lineSkip = px;
            m.ascent = px * 4 / 5;
            m.descent = px - m.ascent;
            return m;
        }
        m.height = TTF_FontHeight(f);
        m.ascent = TTF_FontAscent(f);
        // SDL_ttf reports the descent as a negative offset from the baseline, while FontMetrics
        // wants it positive.
        m.descent = -TTF_FontDescent(f);
        m.lineSkip = TTF_FontLineSkip(f);
        return m;
    }

    bool Glyph(char32_t cp, int px, bool bold, GlyphMetrics& out) override {
        // The character takes the high 32 bits, with size and weight below: bold at 16 px gives a
        // low half of 16 * 2 + 1 = 33.
        uint64_t key = (uint64_t(cp) << 32) | (uint64_t(uint32_t(px)) << 1) | (bold ? 1 : 0);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) {
            out = it->second.m;
            return it->second.ok;
        }
        Cached c;
        TTF_Font* f = Font(px, bold);
        c.ok = f && TTF_GlyphIsProvided32(f, Uint32(cp)) &&
               TTF_GlyphMetrics32(f, Uint32(cp), &c.m.minX, &c.m.maxX, &c.m.minY, &c.m.maxY, &c.m.advance) == 0;
        // Missing glyphs are cached too, with ok false, so a repeated query costs only a map
        // lookup.
        glyphs_[key] = c;
        out = c.m;
        return c.ok;
    }

    bool RenderGlyph(char32_t cp, int px, bool bold, Image& out) override {
        TTF_Font* f = Font(px, bold);
        if (!f || !TTF_GlyphIsProvided32(f, Uint32(cp))) return false;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(cp), SDL_Color{255, 255, 255, 255});
        if (!s) return false;
        // The fixed byte order R, G, B, A lets the rows below be copied straight into the image's
        // four-byte pixels.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) return false;
        out = Image(c->w, c->h);
        SDL_LockSurface(c);
        // Rows are copied one by one because the surface's pitch may be larger than width * 4.
        for (int y = 0; y < c->h; ++y)
            std::memcpy(&out.at(0, y), static_cast<const Uint8*>(c->pixels) + size_t(y) * size_t(c->pitch),
                        size_t(c->w) * 4);
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
        return true;
    }

private:
    struct Cached {
        GlyphMetrics m;
        bool ok = false;
    };

    void Open() {
        if (opened_) return;
        // Set before the attempt, so a failed lookup or TTF_Init is neither retried nor logged
        // again.
        opened_ = true;
        path_ = override_.empty() ? FindCjkFontFile() : override_;
        if (path_.empty()) {
            LogSink::Default().Write(LogLevel::Error,
                                     "no CJK font found through fontconfig (install fonts-wqy-microhei)");
            return;
        }
        if (TTF_Init() != 0) {
            LogSink::Default().Write(LogLevel::Error, std::string("SDL_ttf: ") + TTF_GetError());
            path_.clear();
            return;
        }
        initialised_ = true;
    }

    TTF_Font* Font(int px, bool bold) {
        Open();
        if (path_.empty() || px <= 0) return nullptr;
        // Weight is part of the key because bold is a style set on the handle; a shared handle
        // would turn plain text bold. 16 px is 32 plain and 33 bold.
        int key = px * 2 + (bold ? 1 : 0);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
        if (!f) {
            LogSink::Default().Write(LogLevel::Error, "cannot open font " + path_ + ": " + TTF_GetError());
            // An empty path makes `ok` report false and stops later calls at the check above, so
            // the error is not logged for each glyph.
            path_.clear();
        } else {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        }
        fonts_[key] = f;
        return f;
    }

    std::string override_, path_;
    bool opened_ = false, initialised_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, Cached> glyphs_;
};

}  // namespace

std::unique_ptr<FontEngine> MakeTtfFontEngine(const std::string& fontPathOverride) {
    return std::make_unique<TtfFontEngine>(fontPathOverride);
}

}  // namespace engine
