/*
 * Serves clips by address from a cache. On a miss it finds the asset entry, reads the file and
 * lets the mixer fill in the clip's data.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"

namespace engine {

AudioClipPtr AudioLibrary::LoadClip(const std::string& address) {
    if (auto it = clips_.find(address); it != clips_.end()) return it->second;
    const AssetEntry* e = assets_.Entry(address);
    std::string bytes, err;
    if (!e || e->kind != AssetKind::Audio) {
        LogSink::Default().Write(LogLevel::Error, "audio clip \"" + address + "\" not found");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = address;
    clip->path = e->path.string();
    if (!ReadFileBytes(e->path, bytes, &err) || !mixer_.Prepare(bytes, *clip, err)) {
        LogSink::Default().Write(LogLevel::Error, "audio clip \"" + address + "\" (" + e->relativePath + "): " + err);
        return nullptr;
    }
    // Reached only after reading and preparing both succeeded; a failure is not remembered, so the
    // next request for that address tries the file again.
    clips_[address] = clip;
    return clip;
}

}  // namespace engine
