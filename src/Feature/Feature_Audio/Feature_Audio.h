#pragma once
// The audio feature: plays sound effects and music by the audio database's IDs on the pools of the
// "Audio Manager" object below the game world. Any number of sounds play at once; at most one music
// track is current. Volumes come from the settings as percentages. Without "Audio Manager" the
// feature has no pools and every play call does nothing; an unknown ID is logged and plays nothing.
#include <memory>
#include <string>
#include <vector>

#include "Feature/Feature_Audio/AudioSourceManager.h"
#include "Feature/Feature_Base.h"
#include "engine/audio/AudioClip.h"

namespace Marovane::Runtime {

class Feature_Audio : public Feature_Base {
public:
    static constexpr const char* AUDIO_MANAGER = "Audio Manager";

    void OnAdd() override;
    void OnRemove() override { audioSourceManager.reset(); }

    // Called at start-up and by the settings pages when a slider changes.
    void SetSoundVolume();
    void SetMusicVolume();

    // The source that plays, or nullptr (unknown ID, no pools).
    engine::AudioSource* PlaySound(const std::string& clipID, bool loop = false);
    // Stops every playing sound whose clip name contains the ID.
    void StopSound(const std::string& clipID);
    // Nothing when the ID is the current track's, even if that track has stopped meanwhile.
    engine::AudioSource* PlayMusic(const std::string& clipID);
    // One ID of the list, drawn uniformly by the shared random source.
    engine::AudioSource* PlayMusic(const std::vector<std::string>& musicIDList);
    void StopMusic();

    float musicVolume = 0;
    float soundVolume = 0;
    std::unique_ptr<AudioSourceManager> audioSourceManager;
    // Empty while no track is current.
    std::string currentMusicID;

private:
    // The clip of an ID; an ID the database lacks is logged.
    engine::AudioClipPtr IsError(const std::string& clipID);
};

}  // namespace Marovane::Runtime
