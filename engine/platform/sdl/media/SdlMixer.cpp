// The mixer over SDL_mixer. The library is opened when the first mixer is made rather than when the
// program starts: it brings in dozens of codec and sound-server libraries that a headless run never
// uses, and loading them was a large part of the start. Without the library there is no sound, as
// without an audio device. Short clips are decoded once into chunks and mixed on channels; long
// ones (the music, IsStreamed) play on SDL_mixer's music stream, decoded from their file while they
// play, so a track costs its decoder's state rather than minutes of samples.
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
    // decltype takes only the types from SDL_mixer's header, so naming the functions here does not
    // tie the program to the library at link time. A function added here also needs its find line
    // in the constructor.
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
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    std::string error;  // why the library is not there; empty once it is

    MixerLibrary() {
        // RTLD_NOW resolves the library's symbols at once, so an unresolved one shows up here
        // rather than in the middle of playing. The handle is never closed, which keeps the
        // pointers valid until the program ends.
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            error = why ? why : "libSDL2_mixer-2.0.so.0 not found";
            return;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* name) {
            // The field's own type drives the cast, so one lambda serves every signature. A single
            // missing name rejects the whole library, and callers need not test functions one by
            // one.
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
        find(LoadMUS, "Mix_LoadMUS");
        find(FreeMusic, "Mix_FreeMusic");
        find(PlayMusic, "Mix_PlayMusic");
        find(HaltMusic, "Mix_HaltMusic");
        find(PlayingMusic, "Mix_PlayingMusic");
        find(VolumeMusic, "Mix_VolumeMusic");
        if (!all) error = "libSDL2_mixer-2.0.so.0 lacks a function the mixer calls";
    }
};

// The library, opened on first use.
const MixerLibrary& MixLibrary() {
    // Built once, and a failure is remembered too: later mixers do not try to load the library
    // again.
    static const MixerLibrary lib;
    return lib;
}
// Its functions; null when it cannot be had.
const MixerLibrary* Mix() {
    return MixLibrary().error.empty() ? &MixLibrary() : nullptr;
}

// Owned through the clip's shared data, so the chunk is freed when the last holder lets go. A
// chunk can only exist once the library has loaded, hence the unchecked Mix().
struct ChunkData : MixerClipData {
    Mix_Chunk* chunk = nullptr;
    ~ChunkData() override {
        if (chunk) Mix()->FreeChunk(chunk);
    }
};

class SdlMixer : public AudioMixer {
public:
    // Each stage that succeeds sets its flag, and the destructor undoes just the flagged ones.
    // That is why a failure can simply return here.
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
        // 1024 sample frames at 44100 Hz is a buffer of about 23 ms.
        if (Mix()->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Mix_GetError is a macro for SDL_GetError, so it is not among the functions looked up
            // in the library.
            LogSink::Default().Write(LogLevel::Warning,
                                     std::string("no audio device, sound is off: ") + Mix_GetError());
            return false;
        }
        open_ = true;
        Mix()->AllocateChannels(kChannels);
        channelVoice_.assign(kChannels, 0);
        // The device may have opened with another format than the one asked for; Prepare needs the
        // real one to measure decoded chunks.
        Mix()->QuerySpec(&freq_, &format_, &channels_);
        return true;
    }
    // Undone in reverse order: the music and the channels stop before the device closes, and SDL's
    // audio goes last.
    ~SdlMixer() override {
        if (open_) {
            StopStream();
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
        // Filled in before IsStreamed is asked about the clip. They stay changed even if decoding
        // then fails.
        if (known) {
            clip.length = len;
            clip.frequency = f;
            clip.channels = ch;
        }
        if (known && IsStreamed(clip)) {
            // Opened once to see that it decodes, then dropped: it is opened again when it plays.
            Mix_Music* m = Mix()->LoadMUS(clip.path.c_str());
            if (!m) {
                error = std::string("cannot decode: ") + Mix_GetError();
                return false;
            }
            Mix()->FreeMusic(m);
            clip.data = nullptr;
            return true;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix()->LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            error = std::string("cannot decode: ") + Mix_GetError();
            return false;
        }
        auto d = std::make_shared<ChunkData>();
        d->chunk = chunk;
        clip.data = d;
        // Chunks are decoded to the device's format, so that is what their length is measured in:
        // 16-bit stereo is 4 bytes a frame, and 176400 bytes at 44100 Hz last 176400 / (4 x 44100)
        // = 1 second.
        int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
        clip.length =
            known ? len
                  : (bytesPerFrame > 0 && freq_ > 0 ? float(chunk->alen) / float(bytesPerFrame * freq_) : 0);
        clip.frequency = known ? f : freq_;
        clip.channels = known ? ch : channels_;
        return true;
    }

    // Returns a voice number above zero, or -1 when nothing was started.
    int Play(const AudioClip& clip, bool loop, float volume) override {
        if (IsStreamed(clip)) {
            // There is one music stream, so a new streamed clip ends the previous one, even if the
            // new one then fails to load.
            StopStream();
            stream_ = Mix()->LoadMUS(clip.path.c_str());
            if (!stream_) {
                LogSink::Default().Write(LogLevel::Error, "cannot stream \"" + clip.path + "\": " + Mix_GetError());
                return -1;
            }
            Mix()->VolumeMusic(int(volume * MIX_MAX_VOLUME));
            // Here 1 means played once, while PlayChannelTimed below counts the repeats after the
            // first pass, so once is 0 there.
            if (Mix()->PlayMusic(stream_, loop ? -1 : 1) != 0) {
                StopStream();
                return -1;
            }
            streamVoice_ = nextVoice_++;
            return streamVoice_;
        }
        // A clip with no chunk of this mixer's kind yields null and is not played.
        auto* d = dynamic_cast<ChunkData*>(clip.data.get());
        if (!d || !d->chunk) return -1;
        // The first -1 takes any free channel, and the call fails when all are busy; the last -1
        // sets no time limit.
        int ch = Mix()->PlayChannelTimed(-1, d->chunk, loop ? -1 : 0, -1);
        if (ch < 0 || ch >= kChannels) return -1;
        // Set on every play, since a channel keeps the volume of the clip it played before.
        Mix()->Volume(ch, int(volume * MIX_MAX_VOLUME));
        int v = nextVoice_++;
        // Replaces the voice that used this channel earlier, so a late Stop or SetVolume with the
        // old number finds no channel and leaves the new sound alone.
        channelVoice_[size_t(ch)] = v;
        return v;
    }

    void Stop(int voice) override {
        // streamVoice_ is 0 when nothing streams, so without the first test a voice of 0 would
        // pass for the stream.
        if (voice > 0 && voice == streamVoice_) {
            StopStream();
            return;
        }
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix()->HaltChannel(ch);
            channelVoice_[size_t(ch)] = 0;
        }
    }
    bool IsPlaying(int voice) const override {
        if (voice > 0 && voice == streamVoice_) return Mix()->PlayingMusic() != 0;
        int ch = ChannelOf(voice);
        // A clip that ended by itself keeps its slot until the channel is used again, so the
        // channel has to be asked as well.
        return ch >= 0 && Mix()->Playing(ch);
    }
    void SetVolume(int voice, float volume) override {
        if (voice > 0 && voice == streamVoice_) {
            Mix()->VolumeMusic(int(volume * MIX_MAX_VOLUME));
            return;
        }
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix()->Volume(ch, int(volume * MIX_MAX_VOLUME));
    }
    bool audible() const override { return true; }

private:
    static constexpr int kChannels = 32;
    // May be called with nothing streaming. The music is halted before it is freed, and the voice
    // is cleared so that its old number no longer matches.
    void StopStream() {
        if (stream_) {
            Mix()->HaltMusic();
            Mix()->FreeMusic(stream_);
            stream_ = nullptr;
        }
        streamVoice_ = 0;
    }
    int ChannelOf(int voice) const {
        // Slots without a voice hold 0, so looking up 0 would wrongly find the first of them.
        if (voice <= 0) return -1;
        for (size_t i = 0; i < channelVoice_.size(); ++i)
            if (channelVoice_[i] == voice) return int(i);
        return -1;
    }
    bool audioInit_ = false, open_ = false;
    int freq_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    // Streamed and channel voices draw from the same counter, so a number names one or the other,
    // never both. It starts at 1 because 0 stands for no voice.
    int nextVoice_ = 1;
    std::vector<int> channelVoice_;
    Mix_Music* stream_ = nullptr;  // the streamed clip that plays (or played last)
    int streamVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioMixer> MakeSdlMixer() {
    auto m = std::make_unique<SdlMixer>();
    // Returning null destroys the mixer, whose destructor releases whatever Init had already
    // opened.
    if (!m->Init()) return nullptr;
    return m;
}

}  // namespace engine
