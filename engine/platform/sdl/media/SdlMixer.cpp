// The mixer over SDL_mixer. The library is opened when the first mixer is made rather than when the
// program starts: it brings in dozens of codec and sound-server libraries that a headless run never
// uses, and loading them was a large part of the start. Without the library there is no sound, as
// without an audio device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/LogSink.h"
#include "engine/platform/sdl/media/SdlMedia.h"

namespace engine {

namespace {

// The functions of SDL_mixer the mixer calls, found in the library once.
struct MixerLibrary {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    std::string error;  // why the library is not there; empty once it is

    MixerLibrary() {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            error = why ? why : "libSDL2_mixer-2.0.so.0 not found";
            return;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) all = false;
        };
        find(Init, "Mix_Init");
        find(Quit, "Mix_Quit");
        find(OpenAudio, "Mix_OpenAudio");
        find(CloseAudio, "Mix_CloseAudio");
        find(AllocateChannels, "Mix_AllocateChannels");
        find(QuerySpec, "Mix_QuerySpec");
        find(LoadWAV_RW, "Mix_LoadWAV_RW");
        find(FreeChunk, "Mix_FreeChunk");
        find(PlayChannelTimed, "Mix_PlayChannelTimed");
        find(Volume, "Mix_Volume");
        find(HaltChannel, "Mix_HaltChannel");
        find(Playing, "Mix_Playing");
        if (!all) error = "libSDL2_mixer-2.0.so.0 lacks a function the mixer calls";
    }
};

// The library, opened on first use.
const MixerLibrary& MixLibrary() {
    static const MixerLibrary lib;
    return lib;
}
// Its functions; null when it cannot be had.
const MixerLibrary* Mix() {
    return MixLibrary().error.empty() ? &MixLibrary() : nullptr;
}

struct ChunkData : MixerClipData {
    Mix_Chunk* chunk = nullptr;
    ~ChunkData() override {
        if (chunk) Mix()->FreeChunk(chunk);
    }
};

class SdlMixer : public AudioMixer {
public:
    bool Init() {
        if (!Mix()) {
            LogSink::Default().Write(LogLevel::Warning,
                                     "no sound library, sound is off: " + MixLibrary().error);
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogSink::Default().Write(LogLevel::Warning,
                                     std::string("no audio device, sound is off: ") + SDL_GetError());
            return false;
        }
        audioInit_ = true;
        Mix()->Init(MIX_INIT_OGG);
        if (Mix()->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            LogSink::Default().Write(LogLevel::Warning,
                                     std::string("no audio device, sound is off: ") + Mix_GetError());
            return false;
        }
        open_ = true;
        Mix()->AllocateChannels(kChannels);
        channelVoice_.assign(kChannels, 0);
        Mix()->QuerySpec(&freq_, &format_, &channels_);
        return true;
    }
    ~SdlMixer() override {
        if (open_) {
            Mix()->HaltChannel(-1);
            Mix()->CloseAudio();
        }
        if (audioInit_) {
            Mix()->Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Prepare(std::string_view bytes, AudioClip& clip, std::string& error) override {
        float len = 0;
        int f = 0, ch = 0;
        bool known = ReadClipInfo(bytes, len, f, ch);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix()->LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            error = std::string("cannot decode: ") + Mix_GetError();
            return false;
        }
        auto d = std::make_shared<ChunkData>();
        d->chunk = chunk;
        clip.data = d;
        int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        clip.length =
            known ? len
                  : (bytesPerFrame > 0 && freq_ > 0 ? float(chunk->alen) / float(bytesPerFrame * freq_) : 0);
        clip.frequency = known ? f : freq_;
        clip.channels = known ? ch : channels_;
        return true;
    }

    int Play(const AudioClip& clip, bool loop, float volume) override {
        auto* d = dynamic_cast<ChunkData*>(clip.data.get());
        if (!d || !d->chunk) return -1;
        int ch = Mix()->PlayChannelTimed(-1, d->chunk, loop ? -1 : 0, -1);
        if (ch < 0 || ch >= kChannels) return -1;
        Mix()->Volume(ch, int(volume * MIX_MAX_VOLUME));
        int v = nextVoice_++;
        channelVoice_[size_t(ch)] = v;
        return v;
    }

    void Stop(int voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix()->HaltChannel(ch);
            channelVoice_[size_t(ch)] = 0;
        }
    }
    bool IsPlaying(int voice) const override {
        int ch = ChannelOf(voice);
        return ch >= 0 && Mix()->Playing(ch);
    }
    void SetVolume(int voice, float volume) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix()->Volume(ch, int(volume * MIX_MAX_VOLUME));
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
