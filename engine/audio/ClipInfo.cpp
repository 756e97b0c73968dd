// Lengths of sound files from their headers. WAV: the "fmt " chunk's rate, channels and block
// alignment and the "data" chunk's size. Ogg Vorbis: the identification header's rate and
// channels, and the granule position (total samples) of the last page.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
uint32_t Le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

bool ReadWav(std::string_view b, float& len, int& freq, int& ch) {
    auto p = reinterpret_cast<const unsigned char*>(b.data());
    size_t n = b.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
    size_t pos = 12;
    uint32_t rate = 0, blockAlign = 0, channels = 0;
    bool haveFmt = false;
    while (pos + 8 <= n) {
        uint32_t size = Le32(p + pos + 4);
        const unsigned char* body = p + pos + 8;
        size_t avail = n - pos - 8;
        if (std::memcmp(p + pos, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) return false;
            channels = Le16(body + 2);
            rate = Le32(body + 4);
            blockAlign = Le16(body + 12);
            haveFmt = true;
        } else if (std::memcmp(p + pos, "data", 4) == 0) {
            if (!haveFmt || rate == 0 || blockAlign == 0 || channels == 0) return false;
            uint64_t dataBytes = size < avail ? size : avail;
            len = float(double(dataBytes / blockAlign) / double(rate));
            freq = int(rate);
            ch = int(channels);
            return true;
        }
        pos += 8 + size_t(size) + (size & 1);
    }
    return false;
}

bool ReadOgg(std::string_view b, float& len, int& freq, int& ch) {
    auto p = reinterpret_cast<const unsigned char*>(b.data());
    size_t n = b.size();
    if (n < 28 || std::memcmp(p, "OggS", 4) != 0) return false;
    // First page: the Vorbis identification header follows the segment table.
    size_t segs = p[26];
    size_t hdr = 27 + segs;
    if (n < hdr + 30 || p[hdr] != 1 || std::memcmp(p + hdr + 1, "vorbis", 6) != 0) return false;
    ch = p[hdr + 11];
    uint32_t rate = Le32(p + hdr + 12);
    if (rate == 0 || ch == 0) return false;
    // The last page's granule position is the total sample count.
    uint64_t granule = 0;
    bool found = false;
    for (size_t i = n - 27 + 1; i-- > 0;) {
        if (std::memcmp(p + i, "OggS", 4) == 0) {
            uint64_t g = 0;
            for (int k = 7; k >= 0; --k) g = (g << 8) | p[i + 6 + size_t(k)];
            if (g != ~uint64_t(0)) {
                granule = g;
                found = true;
                break;
            }
        }
    }
    if (!found) return false;
    freq = int(rate);
    len = float(double(granule) / double(rate));
    return true;
}
}  // namespace

bool ReadClipInfo(std::string_view bytes, float& len, int& freq, int& ch) {
    len = 0;
    freq = ch = 0;
    return ReadWav(bytes, len, freq, ch) || ReadOgg(bytes, len, freq, ch);
}

}  // namespace engine
