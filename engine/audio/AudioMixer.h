#pragma once
// The sound output: clips are prepared once and played on channels. The SDL backend mixes with
// SDL2_mixer; the silent mixer (headless, or when no audio device opens) plays nothing but keeps
// each channel busy for the clip's length on the engine's clock. Both stream long clips
// (IsStreamed): one at a time, a new one stopping the one before.
#include <memory>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Called by the clip loader with a file's bytes (clip.path names the file): sets the clip's
    // length, rate and channels and the mixer's data for it (null when the mixer keeps none: always
    // for a streamed clip); false with the reason when the bytes cannot be played.
    virtual bool Prepare(std::string_view bytes, AudioClip& clip, std::string& error) = 0;
    // Called by an audio source: starts the clip; a voice number (never reused), or -1 when no
    // channel is free.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    // Called by an audio source with its voice; a voice that ended or was stopped is ignored.
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Called by the platform once per frame with the frame's unscaled duration.
    virtual void Advance(double) {}
    // Whether sound is really heard.
    virtual bool audible() const = 0;
};

// The silent mixer.
class NullMixer : public AudioMixer {
public:
    bool Prepare(std::string_view bytes, AudioClip& clip, std::string& error) override;
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int, float) override {}
    void Advance(double dt) override;
    bool audible() const override { return false; }
    double now() const { return now_; }

private:
    struct Voice {
        double end = 0;
        bool loop = false;
    };
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    int streamVoice_ = 0;  // the voice of the streamed clip that plays, 0 when none
    double now_ = 0;
};

}  // namespace engine
