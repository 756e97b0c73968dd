#pragma once
// A sound clip (WAV or OGG Vorbis): its name, its length in seconds and the mixer's decoded copy.
#include <memory>
#include <string>

namespace engine {

// What a mixer keeps for a clip it can play (decoded samples for SDL_mixer, nothing for the
// silent mixer).
class MixerClipData {
public:
    virtual ~MixerClipData() = default;
};

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
    std::shared_ptr<MixerClipData> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Reads the length, rate and channel count from a WAV (PCM or float) or Ogg Vorbis file's bytes,
// without decoding it. False when the bytes are neither or are damaged.
bool ReadClipInfo(std::string_view bytes, float& lengthSeconds, int& frequency, int& channels);

}  // namespace engine
