#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/LogSink.h"
#include "engine/platform/sdl/media/SdlMedia.h"

namespace engine {

namespace {

struct ChunkData : MixerClipData {
    Mix_Chunk* chunk = nullptr;
    ~ChunkData() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

class SdlMixer : public AudioMixer {
public:
    bool Init() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogSink::Default().Write(LogLevel::Warning, std::string("no audio device, sound is off: ") + SDL_GetError());
            return false;
        }
        audioInit_ = true;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            LogSink::Default().Write(LogLevel::Warning, std::string("no audio device, sound is off: ") + Mix_GetError());
            return false;
        }
        open_ = true;
        Mix_AllocateChannels(kChannels);
        channelVoice_.assign(kChannels, 0);
        Mix_QuerySpec(&freq_, &format_, &channels_);
        return true;
    }
    ~SdlMixer() override {
        if (open_) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (audioInit_) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Prepare(std::string_view bytes, AudioClip& clip, std::string& error) override {
        float len = 0;
        int f = 0, ch = 0;
        bool known = ReadClipInfo(bytes, len, f, ch);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            error = std::string("cannot decode: ") + Mix_GetError();
            return false;
        }
        auto d = std::make_shared<ChunkData>();
        d->chunk = chunk;
        clip.data = d;
        int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        clip.length = known ? len : (bytesPerFrame > 0 && freq_ > 0 ? float(chunk->alen) / float(bytesPerFrame * freq_) : 0);
        clip.frequency = known ? f : freq_;
        clip.channels = known ? ch : channels_;
        return true;
    }

    int Play(const AudioClip& clip, bool loop, float volume) override {
        auto* d = dynamic_cast<ChunkData*>(clip.data.get());
        if (!d || !d->chunk) return -1;
        int ch = Mix_PlayChannel(-1, d->chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) return -1;
        Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
        int v = nextVoice_++;
        channelVoice_[size_t(ch)] = v;
        return v;
    }

    void Stop(int voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix_HaltChannel(ch);
            channelVoice_[size_t(ch)] = 0;
        }
    }
    bool IsPlaying(int voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void SetVolume(int voice, float volume) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix_Volume(ch, int(volume * MIX_MAX_VOLUME));
    }
    bool audible() const override { return true; }

private:
    static constexpr int kChannels = 32;
    int ChannelOf(int voice) const {
        if (voice <= 0) return -1;
        for (size_t i = 0; i < channelVoice_.size(); ++i)
            if (channelVoice_[i] == voice) return int(i);
        return -1;
    }
    bool audioInit_ = false, open_ = false;
    int freq_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    int nextVoice_ = 1;
    std::vector<int> channelVoice_;
};

}  // namespace

std::unique_ptr<AudioMixer> MakeSdlMixer() {
    auto m = std::make_unique<SdlMixer>();
    if (!m->Init()) return nullptr;
    return m;
}

}  // namespace engine
