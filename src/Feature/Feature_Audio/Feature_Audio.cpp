/*
 * Turns audio IDs into playing sources: IsError finds and loads the clip, then a source from the
 * matching pool gets its volume, clip and loop flag before Play. OnAdd has to find the owner
 * object first, because the pools are created on it. The volumes are kept here as fractions, so a
 * source added to a pool later still starts at the current setting. currentMusicID records the
 * current track; PlayMusic sets it once the source plays and StopMusic clears it.
 */
#include "Feature/Feature_Audio/Feature_Audio.h"

#include "DataBase/SO_AudioClip.h"
#include "Feature/Feature_Setting.h"
#include "Feature/GameWorld.h"
#include "Feature/Global.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/core/Runtime.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

void Feature_Audio::OnAdd() {
    engine::GameObject* world = Global::WORLD ? Global::WORLD->gameObject() : nullptr;
    engine::GameObject* owner = world ? world->Find(AUDIO_MANAGER) : nullptr;
    if (!owner) {
        DebugUtil::LogError("Feature_Audio : 未找到名为 Audio Manager 的游戏物体", DebugUtil::红);
        return;
    }
    audioSourceManager = std::make_unique<AudioSourceManager>(owner);
    // The manager must exist before these calls, which store the fractions and also push them to
    // the first source of each pool.
    SetSoundVolume();
    SetMusicVolume();
}

void Feature_Audio::SetSoundVolume() {
    // A setting of 80 becomes 0.8. Without settings the stored fraction stays as it was, 0 at
    // first.
    if (Global::SETTING) soundVolume = Global::SETTING->SetData().音效音量 / 100.0f;
    if (audioSourceManager) audioSourceManager->SetVolumeOfSound(soundVolume);
}

void Feature_Audio::SetMusicVolume() {
    if (Global::SETTING) musicVolume = Global::SETTING->SetData().音乐音量 / 100.0f;
    if (audioSourceManager) audioSourceManager->SetVolumeOfMusic(musicVolume);
}

// Returns null for an unknown ID, an empty entry or when no runtime is current; only the first two
// are logged here.
engine::AudioClipPtr Feature_Audio::IsError(const std::string& clipID) {
    const auto* entry = SO_AudioClip::DB().Find(clipID);
    if (!entry || !*entry) {
        DebugUtil::LogError("找不到 ID 为 " + clipID + " 的音频资源, 请检查音频数据库!", DebugUtil::红);
        return nullptr;
    }
    if (!engine::Runtime::HasCurrent()) return nullptr;
    // The clip loader logs a file it cannot read.
    return engine::Runtime::Current().audio().LoadClip((*entry)->audioClip);
}

engine::AudioSource* Feature_Audio::PlaySound(const std::string& clipID, bool loop) {
    engine::AudioClipPtr clip = IsError(clipID);
    if (!clip || !audioSourceManager) return nullptr;
    engine::AudioSource* source = audioSourceManager->GetSourceOfSound();
    if (!source) return nullptr;
    // A reused source still carries the clip, volume and loop flag of its last sound, so all three
    // are set again before Play.
    source->setVolume(soundVolume);
    source->clip = clip;
    source->loop = loop;
    source->Play();
    return source;
}

void Feature_Audio::StopSound(const std::string& clipID) {
    if (audioSourceManager) audioSourceManager->StopSourceOfSound(clipID);
}

engine::AudioSource* Feature_Audio::PlayMusic(const std::string& clipID) {
    // An empty currentMusicID means no track; no ID equals it, so an empty ID is looked up (and
    // reported) like any other.
    if (!currentMusicID.empty() && clipID == currentMusicID) return nullptr;
    engine::AudioClipPtr clip = IsError(clipID);
    if (!clip || !audioSourceManager) return nullptr;
    // An ID without a clip has already returned above, so a failed request leaves the current
    // track alone.
    if (!currentMusicID.empty()) StopMusic();
    engine::AudioSource* source = audioSourceManager->GetSourceOfMusic();
    if (!source) return nullptr;
    source->setVolume(musicVolume);
    source->clip = clip;
    source->loop = true;
    source->Play();
    currentMusicID = clipID;
    return source;
}

engine::AudioSource* Feature_Audio::PlayMusic(const std::vector<std::string>& musicIDList) {
    if (musicIDList.empty()) return nullptr;
    // A single ID needs no draw, so the shared random sequence does not advance.
    if (musicIDList.size() == 1) return PlayMusic(musicIDList[0]);
    int index = engine::Runtime::Current().random().Range(0, static_cast<int>(musicIDList.size()));
    return PlayMusic(musicIDList[static_cast<size_t>(index)]);
}

void Feature_Audio::StopMusic() {
    // The ID is the text to match, so it is cleared only afterwards; an empty text would stop
    // nothing.
    if (audioSourceManager) audioSourceManager->StopSourceOfMusic(currentMusicID);
    currentMusicID.clear();
}

}  // namespace Marovane::Runtime
