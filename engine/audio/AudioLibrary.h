#pragma once
// Sound clips loaded from the asset store by address (WAV or OGG), each once and shared. A clip
// that cannot be read logs one error naming the address and gives null.
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AssetStore;
class AudioMixer;

class AudioLibrary {
public:
    AudioLibrary(AssetStore& assets, AudioMixer& mixer) : assets_(assets), mixer_(mixer) {}
    AudioClipPtr LoadClip(const std::string& address);
    void ClearCache() { clips_.clear(); }

private:
    AssetStore& assets_;
    AudioMixer& mixer_;
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
