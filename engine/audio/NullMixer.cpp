/*
 * Imitates playback by giving each voice an end time on a clock that only Advance moves; looping
 * voices ignore that time.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

bool NullMixer::Prepare(std::string_view bytes, AudioClip& clip, std::string& error) {
    if (!ReadClipInfo(bytes, clip.length, clip.frequency, clip.channels)) {
        error = "not a WAV or Ogg Vorbis file";
        return false;
    }
    return true;
}

int NullMixer::Play(const AudioClip& clip, bool loop, float) {
    int v = nextVoice_++;
    if (IsStreamed(clip)) {
        // Erasing does nothing when streamVoice_ is 0 or names a voice already gone, because voice
        // numbers start at 1 and only grow.
        voices_.erase(streamVoice_);
        streamVoice_ = v;
    }
    voices_[v] = {now_ + double(clip.length), loop};
    return v;
}

void NullMixer::Stop(int voice) { voices_.erase(voice); }

bool NullMixer::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || now_ < it->second.end);
}

void NullMixer::Advance(double dt) {
    now_ += dt;
    std::erase_if(voices_, [&](auto& kv) { return !kv.second.loop && now_ >= kv.second.end; });
}

}  // namespace engine
