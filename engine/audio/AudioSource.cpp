/*
 * Plays a clip on the current runtime's mixer and follows it by voice number, with -1 for no
 * voice. Without a current runtime there is no mixer, so nothing sounds and isPlaying is false.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioMixer* AudioSource::mixer() const {
    return Runtime::HasCurrent() ? &Runtime::Current().platform().mixer() : nullptr;
}

void AudioSource::setVolume(float v) {
    // The v != v test catches NaN, which becomes 0; 1.7 becomes 1 and -0.5 becomes 0.
    volume_ = v < 0 || v != v ? 0 : (v > 1 ? 1 : v);
    if (auto* m = mixer(); m && voice_ >= 0) m->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    auto* m = mixer();
    if (!m) return;
    if (voice_ >= 0) m->Stop(voice_);
    voice_ = clip ? m->Play(*clip, loop, volume_) : -1;
}

void AudioSource::Stop() {
    if (auto* m = mixer(); m && voice_ >= 0) m->Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    auto* m = mixer();
    return m && voice_ >= 0 && m->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Deserialize(const nlohmann::json& j) {
    loop = j.value("loop", loop);
    playOnAwake = j.value("playOnAwake", playOnAwake);
    setVolume(j.value("volume", volume_));
    if (auto it = j.find("clip"); it != j.end() && it->is_string() && Runtime::HasCurrent())
        clip = Runtime::Current().audio().LoadClip(it->get<std::string>());
}

std::shared_ptr<Component> AudioSource::Clone() const {
    auto c = std::make_shared<AudioSource>(*this);
    // The member-wise copy also took this source's voice number; if kept, stopping the clone would
    // silence the original.
    c->voice_ = -1;
    return c;
}

}  // namespace engine
