/*
 * Turns animation events into battle sounds and on-hit effects. The constructors register a
 * handler for each event name; a handler looks up its sound in the left or right sound set when
 * the event fires, and may then start the opposite side's effects through the duel controller's
 * shared effect player. Call sends a name through the same handlers without a clip.
 */
#include "UI/Battle/Mono_BattleAudio.h"

#include <functional>

#include "Feature/Feature_Audio/Feature_Audio.h"
#include "Feature/Global.h"
#include "UI/Battle/UI_Duel_Controller.h"

namespace Marovane::Runtime {

namespace {

using Sound = std::string SO_BattleAnimeAudio::*;

struct SoundEvent {
    const char* name;  // without the side: PlaySound_{Left|Right}_{name}
    Sound sound;
    bool playsHitEffects;
};

// A true flag also starts the struck side's queued effects; the two Miss rows have it as well, so
// those effects run when a blow misses.
constexpr SoundEvent kEvents[] = {
    {"HitStart", &SO_BattleAnimeAudio::soundHitStart, false},
    {"Hit", &SO_BattleAnimeAudio::soundHit, true},
    {"MissStart", &SO_BattleAnimeAudio::soundMissStart, false},
    {"Miss", &SO_BattleAnimeAudio::soundMiss, true},
    {"CriticalStart", &SO_BattleAnimeAudio::soundCriticalStart, false},
    {"Critical", &SO_BattleAnimeAudio::soundCritical, true},
    {"Magic_Start", &SO_BattleAnimeAudio::soundMagicStart, false},
    {"Magic_Attack", &SO_BattleAnimeAudio::soundMagicAttack, false},
    {"Magic_Hit", &SO_BattleAnimeAudio::soundMagicHit, true},
    {"Magic_Critical", &SO_BattleAnimeAudio::soundMagicCritical, true},
    {"Magic_Miss", &SO_BattleAnimeAudio::soundMagicMiss, true},
};

// An empty id means that no sound is set and is skipped.
void Play(const std::string& id, bool loop = false) {
    if (Global::AUDIO && !id.empty()) Global::AUDIO->PlaySound(id, loop);
}

}  // namespace

Mono_BattleAudio::Mono_BattleAudio() {
    RegisterEvents();
}

// The handlers capture this, so the receiver base starts empty and the events are registered anew;
// copied handlers would still act on the source object. A new data field has to be added to this
// list by hand, or clones lose it.
Mono_BattleAudio::Mono_BattleAudio(const Mono_BattleAudio& other)
    : engine::Component(other),
      engine::AnimationEventReceiver(),
      battleAnimeAudioLeft(other.battleAnimeAudioLeft),
      battleAnimeAudioRight(other.battleAnimeAudioRight),
      duelMusic(other.duelMusic),
      duelSound(other.duelSound) {
    RegisterEvents();
}

void Mono_BattleAudio::RegisterEvents() {
    for (const SoundEvent& e : kEvents) {
        for (bool left : {true, false}) {
            // The names must match the clips exactly: "Magic_Hit" gives PlaySound_Left_Magic_Hit
            // and PlaySound_Right_Magic_Hit.
            const std::string name = std::string("PlaySound_") + (left ? "Left_" : "Right_") + e.name;
            RegisterAnimationEvent(name, [this, e, left](const engine::AnimationEvent&) {
                // The sound set is read when the event fires, so sets assigned after construction
                // are used.
                Play((left ? battleAnimeAudioLeft : battleAnimeAudioRight).*e.sound);
                if (!e.playsHitEffects) return;
                // Without an effect player the sound has still been played.
                if (const auto& effect = UI_Duel_Controller::DuelEffect) {
                    // The blow lands on the other side.
                    if (left)
                        effect->Play_WhenHit_Right();
                    else
                        effect->Play_WhenHit_Left();
                }
            });
        }
    }
    RegisterAnimationEvent("PlayMusic", [this](const engine::AnimationEvent&) { PlayMusic(); });
    RegisterAnimationEvent("PlaySound", [this](const engine::AnimationEvent&) { PlaySound(); });
}

bool Mono_BattleAudio::Call(const std::string& function) {
    engine::AnimationEvent e;
    e.function = function;
    return ReceiveAnimationEvent(e);
}

void Mono_BattleAudio::PlayMusic() {
    if (Global::AUDIO && !duelMusic.empty()) Global::AUDIO->PlayMusic(duelMusic);
}

void Mono_BattleAudio::PlaySound() {
    Play(duelSound);
}

}  // namespace Marovane::Runtime
