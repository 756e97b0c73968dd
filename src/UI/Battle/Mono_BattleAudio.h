#pragma once
// The duel page's battle sounds, played by the animation events of the battle clips at the frame
// where a sound belongs: the clips call the operations by these names, letter for letter. The Left
// events play the left battle animation's sounds, the Right events the right one's; the events at a
// blow's landing also play the on-hit effects queued for the struck (opposite) side.
#include <memory>
#include <string>

#include "DataBase/SO_BattleAnimeAudio.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace Marovane::Runtime {

class Mono_BattleAudio : public engine::Component, public engine::AnimationEventReceiver {
public:
    Mono_BattleAudio();
    Mono_BattleAudio(const Mono_BattleAudio& other);
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<Mono_BattleAudio>(*this);
    }

    // Calls the operation of that name as a clip's event does; false for a name it does not take.
    bool Call(const std::string& function);

    // The duel music, looping (unchanged when it already plays), and the duel sound once.
    void PlayMusic();
    void PlaySound();

    SO_BattleAnimeAudio battleAnimeAudioLeft;
    SO_BattleAnimeAudio battleAnimeAudioRight;
    std::string duelMusic;
    std::string duelSound;

private:
    void RegisterEvents();
};

}  // namespace Marovane::Runtime
