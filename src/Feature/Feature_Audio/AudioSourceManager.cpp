/*
 * Serves two pools of audio sources that sit as components on one owner object, and applies stop
 * and volume requests to a whole pool at a time. Play requests go through Get, which prefers an
 * idle source and lets Add attach another when there is none. The pools hold engine references, so
 * each loop fetches the pointer again and passes over a null one.
 */
#include "Feature/Feature_Audio/AudioSourceManager.h"

namespace Marovane::Runtime {

AudioSourceManager::AudioSourceManager(engine::GameObject* owner) : audioSourceOwner(owner) {
    soundSourcePool.reserve(2);
    musicSourcePool.reserve(2);
    Add(musicSourcePool);
    Add(soundSourcePool);
}

engine::AudioSource* AudioSourceManager::Add(std::vector<engine::Ref<engine::AudioSource>>& pool) {
    engine::GameObject* owner = audioSourceOwner.get();
    if (!owner) return nullptr;
    auto* source = owner->AddComponent<engine::AudioSource>();
    pool.emplace_back(source);
    return source;
}

engine::AudioSource* AudioSourceManager::Get(std::vector<engine::Ref<engine::AudioSource>>& pool) {
    for (auto& ref : pool)
        if (auto* s = ref.get(); s && !s->isPlaying()) return s;
    // Reached when no live source is idle: with two sounds still playing, a third request grows
    // the pool to three.
    return Add(pool);
}

namespace {
bool ClipNameContains(const engine::AudioSource& s, const std::string& text) {
    return s.clip && s.clip->name.find(text) != std::string::npos;
}
}  // namespace

void AudioSourceManager::StopSourceOfSound(const std::string& clipName) {
    // Every name contains the empty text, so without this return an empty argument would match
    // each playing source that has a clip.
    if (clipName.empty()) return;
    for (auto& ref : soundSourcePool) {
        auto* s = ref.get();
        if (!s || !s->isPlaying() || !ClipNameContains(*s, clipName)) continue;
        s->Stop();
        s->loop = false;
    }
}

void AudioSourceManager::StopSourceOfMusic(const std::string& clipName) {
    if (clipName.empty()) return;
    for (auto& ref : musicSourcePool) {
        auto* s = ref.get();
        if (s && s->isPlaying() && ClipNameContains(*s, clipName)) s->Stop();
    }
}

void AudioSourceManager::SetVolumeOfSound(float volume) {
    for (auto& ref : soundSourcePool)
        if (auto* s = ref.get()) s->setVolume(volume);
}

void AudioSourceManager::SetVolumeOfMusic(float volume) {
    for (auto& ref : musicSourcePool)
        if (auto* s = ref.get()) s->setVolume(volume);
}

}  // namespace Marovane::Runtime
