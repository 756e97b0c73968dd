#pragma once
// The two pools of audio sources on the audio object: one for sound effects, one for music. A pool
// hands out its first idle source and grows by one source when every source is playing; sources
// are never removed.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace Marovane::Runtime {

class AudioSourceManager {
public:
    // Adds the first music source, then the first sound source, to the owner.
    explicit AudioSourceManager(engine::GameObject* owner);

    engine::AudioSource* Get(std::vector<engine::Ref<engine::AudioSource>>& pool);
    engine::AudioSource* GetSourceOfSound() { return Get(soundSourcePool); }
    engine::AudioSource* GetSourceOfMusic() { return Get(musicSourcePool); }

    // Stops every playing source whose clip's name contains the text; nothing for an empty text.
    // Sounds also lose their loop flag.
    void StopSourceOfSound(const std::string& clipName);
    void StopSourceOfMusic(const std::string& clipName);

    void SetVolumeOfSound(float volume);
    void SetVolumeOfMusic(float volume);

    engine::Ref<engine::GameObject> audioSourceOwner;
    std::vector<engine::Ref<engine::AudioSource>> soundSourcePool;
    std::vector<engine::Ref<engine::AudioSource>> musicSourcePool;

private:
    engine::AudioSource* Add(std::vector<engine::Ref<engine::AudioSource>>& pool);
};

}  // namespace Marovane::Runtime
