#pragma once
// A sound player on a scene object: a clip, loop, volume, Play, Stop, and whether it is playing.
// Playing again restarts the clip; disabling the component stops it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1, applied to a sound that plays
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void Deserialize(const nlohmann::json& j) override;
    std::shared_ptr<Component> Clone() const override;

private:
    AudioMixer* mixer() const;
    float volume_ = 1;
    int voice_ = -1;
};

}  // namespace engine
