#pragma once
// Image files: the backend decodes PNG (and whatever else it reads) into RGBA and encodes PNG.
// Both backends supply one; every file read through it is untrusted input.
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Called by the texture loader with a file's bytes. False (and the reason in error) when the
    // bytes are not an image it can read or the image is larger than maxPixels.
    virtual bool Decode(std::string_view bytes, Image& out, std::string& error) = 0;
    // Called by screen capture and the art tool: PNG bytes of the image.
    virtual bool EncodePng(const Image& image, std::string& out, std::string& error) = 0;

    static constexpr long long maxPixels = 8192LL * 8192LL;
};

}  // namespace engine
