#pragma once
// A sound clip (WAV or OGG Vorbis): its name, its file, its length in seconds and what the mixer
// keeps of it (a decoded copy of a short clip; nothing of a long one, which streams from its file).
#include <memory>
#include <string>

namespace engine {

// What a mixer keeps for a clip it can play (decoded samples of a short clip for SDL_mixer, nothing
// for the silent mixer).
class MixerClipData {
public:
    virtual ~MixerClipData() = default;
};

struct AudioClip {
    std::string name;
    std::string path;  // the file (a streamed clip is read from it while it plays)
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
    std::shared_ptr<MixerClipData> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Clips this long or longer (the music) are streamed: decoded from their file while they play rather
// than decoded whole and kept. One streamed clip plays at a time; starting another stops it.
constexpr float kStreamedClipSeconds = 10;
inline bool IsStreamed(const AudioClip& c) { return c.length >= kStreamedClipSeconds; }

// Reads the length, rate and channel count from a WAV (PCM or float) or Ogg Vorbis file's bytes,
// without decoding it. False when the bytes are neither or are damaged.
bool ReadClipInfo(std::string_view bytes, float& lengthSeconds, int& frequency, int& channels);

}  // namespace engine
