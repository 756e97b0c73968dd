/*
 * Turns image files into RGBA pixels, and pixels into PNG bytes, through SDL_image. Decoding reads
 * straight from the caller's bytes; encoding writes to a stream whose callbacks append to the
 * caller's string, so no file is involved. Both return false with a message in error when a step
 * they check fails.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {

size_t WriteToString(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(ptr), size * num);
    return num;
}
Sint64 SizeUnknown(SDL_RWops*) { return -1; }
// Ignores the offset asked for and answers with the end of the string, where the next write goes
// in any case.
Sint64 SeekNone(SDL_RWops* rw, Sint64, int) {
    return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
// Frees the stream alone: the string behind it belongs to the caller.
int CloseNothing(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec() { IMG_Init(IMG_INIT_PNG); }

    bool Decode(std::string_view bytes, Image& out, std::string& error) override {
        if (bytes.empty()) {
            error = "empty file";
            return false;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The 1 has SDL_image free rw, also when loading fails.
        SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!s) {
            error = std::string("not a readable image: ") + IMG_GetError();
            return false;
        }
        // Multiplied as long long, since 65536 x 65536 does not fit an int.
        if (s->w <= 0 || s->h <= 0 || (long long)s->w * s->h > maxPixels) {
            SDL_FreeSurface(s);
            error = "image size out of range";
            return false;
        }
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!c) {
            error = std::string("cannot convert the image: ") + SDL_GetError();
            return false;
        }
        // First touched here, so a failed decode leaves out as it was.
        out = Image(c->w, c->h);
        SDL_LockSurface(c);
        // Row by row, because a surface's pitch may be wider than w x 4 bytes.
        for (int y = 0; y < c->h; ++y)
            std::memcpy(&out.at(0, y), static_cast<const Uint8*>(c->pixels) + size_t(y) * size_t(c->pitch),
                        size_t(c->w) * 4);
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
        return true;
    }

    bool EncodePng(const Image& image, std::string& out, std::string& error) override {
        if (image.empty()) {
            error = "empty image";
            return false;
        }
        // The surface borrows the image's pixels: freeing it leaves them in place.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) {
            error = SDL_GetError();
            return false;
        }
        out.clear();
        SDL_RWops* rw = SDL_AllocRW();
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->write = WriteToString;
        rw->size = SizeUnknown;
        rw->seek = SeekNone;
        rw->read = nullptr;
        rw->close = CloseNothing;
        // The 1 closes rw through CloseNothing. When encoding fails, out may hold the bytes
        // written so far.
        int rc = IMG_SavePNG_RW(s, rw, 1);
        SDL_FreeSurface(s);
        if (rc != 0) {
            error = std::string("PNG encoding failed: ") + IMG_GetError();
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<ImageCodec> MakeSdlImageCodec() { return std::make_unique<SdlImageCodec>(); }

}  // namespace engine
