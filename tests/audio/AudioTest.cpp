// Pins sound without a device: clip lengths read from WAV and Ogg Vorbis headers, damaged files
// refused, the silent mixer keeping a source "playing" for exactly the clip's length on the engine's
// clock (also at time scale 0, since sound runs on unscaled time), looping until stopped, restart
// on Play, stop on disable, clips loaded once by address, and long clips (the music) streamed one at
// a time, as the SDL mixer plays them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}

// A PCM WAV of the given length: 8000 Hz, 16-bit mono.
std::string Wav(double seconds) {
    uint32_t frames = uint32_t(seconds * 8000), bytes = frames * 2;
    std::string s = "RIFF";
    Put32(s, 36 + bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, 8000);
    Put32(s, 16000);
    Put16(s, 2);
    Put16(s, 16);
    s += "LIST";  // a chunk to skip
    Put32(s, 4);
    s += "INFO";
    s += "data";
    Put32(s, bytes);
    s.append(bytes, '\0');
    return s;
}

std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string s = "OggS";
    s.push_back(0);
    s.push_back(0);
    for (int i = 0; i < 8; ++i) s.push_back(char((granule >> (8 * i)) & 0xFF));
    s.append(12, '\0');  // serial, sequence, checksum
    s.push_back(1);
    s.push_back(char(packet.size()));
    return s + packet;
}

std::string Ogg(uint32_t rate, uint64_t samples) {
    std::string id = "\x01vorbis";
    Put32(id, 0);
    id.push_back(2);  // channels
    Put32(id, rate);
    id.append(13, '\0');
    return OggPage(0, id) + OggPage(samples / 2, "xx") + OggPage(samples, "yy");
}

TEST(ClipInfo, ReadsLengthsAndRefusesDamagedFiles) {
    float len;
    int freq, ch;
    ASSERT_TRUE(ReadClipInfo(Wav(1.5), len, freq, ch));
    EXPECT_FLOAT_EQ(len, 1.5f);
    EXPECT_EQ(freq, 8000);
    EXPECT_EQ(ch, 1);
    ASSERT_TRUE(ReadClipInfo(Ogg(44100, 88200), len, freq, ch));
    EXPECT_FLOAT_EQ(len, 2.0f);
    EXPECT_EQ(ch, 2);
    std::string wav = Wav(1);
    for (std::string bad : {std::string(), std::string("RIFF"), wav.substr(0, 30), std::string("OggS\0\0", 6),
                            Ogg(0, 100), std::string(100, 'x')})
        EXPECT_FALSE(ReadClipInfo(bad, len, freq, ch)) << bad.size();
}

struct AudioFixture : ::testing::Test {
    AudioFixture() {
        dir = testing_support::TempDir("audio");
        std::ofstream(dir + "/beep.wav", std::ios::binary) << Wav(0.5);
        std::ofstream(dir + "/broken.wav", std::ios::binary) << "RIFFxxxxWAVE";
        std::ofstream(dir + "/song_a.wav", std::ios::binary) << Wav(kStreamedClipSeconds + 1);
        std::ofstream(dir + "/song_b.wav", std::ios::binary) << Wav(kStreamedClipSeconds + 2);
        eng.rt().assets().Open(dir);
        src = eng.rt().scene().CreateObject("Audio Manager")->AddComponent<AudioSource>();
        src->clip = eng.rt().audio().LoadClip("beep");
    }
    HeadlessEngine eng{0.1};
    std::string dir;
    AudioSource* src;
};

TEST_F(AudioFixture, PlayingLastsTheClipLength) {
    ASSERT_TRUE(src->clip);
    EXPECT_FLOAT_EQ(src->clip->length, 0.5f);
    EXPECT_EQ(eng.rt().audio().LoadClip("beep"), src->clip);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    eng.Step(4);
    EXPECT_TRUE(src->isPlaying());
    eng.Step(1);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, SoundRunsOnUnscaledTime) {
    eng.rt().time().setTimeScale(0);
    src->Play();
    eng.Step(5);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, LoopsUntilStoppedAndPlayRestarts) {
    src->loop = true;
    src->Play();
    eng.Step(30);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->loop = false;
    src->Play();
    eng.Step(3);
    src->Play();  // from the start again
    eng.Step(4);
    EXPECT_TRUE(src->isPlaying());
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioFixture, TwoSourcesDoNotShareAVoice) {
    auto* other = eng.rt().scene().CreateObject("Other")->AddComponent<AudioSource>();
    other->clip = src->clip;
    src->Play();
    eng.Step(6);
    other->Play();  // may reuse the finished sound's resources, never its identity
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    src->setVolume(3);
    EXPECT_EQ(src->volume(), 1);
}

TEST_F(AudioFixture, OneLongClipStreamsAtATime) {
    auto source = [&](const char* name, const char* clip) {
        auto* s = eng.rt().scene().CreateObject(name)->AddComponent<AudioSource>();
        s->clip = eng.rt().audio().LoadClip(clip);
        return s;
    };
    auto* a = source("A", "song_a");
    auto* b = source("B", "song_b");
    ASSERT_TRUE(a->clip && b->clip);
    EXPECT_TRUE(IsStreamed(*a->clip));
    EXPECT_FALSE(IsStreamed(*src->clip));
    EXPECT_EQ(a->clip->path, dir + "/song_a.wav");
    a->loop = true;
    a->Play();
    src->Play();  // a short sound plays beside the stream
    b->Play();    // another stream takes over from the first
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(src->isPlaying());
    eng.Step(int((kStreamedClipSeconds + 2) * 10));
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioFixture, MissingAndDamagedClipsLogAndGiveNull) {
    LogCapture log;
    EXPECT_EQ(eng.rt().audio().LoadClip("none"), nullptr);
    EXPECT_EQ(eng.rt().audio().LoadClip("broken"), nullptr);
    EXPECT_TRUE(log.Contains("\"none\" not found"));
    EXPECT_TRUE(log.Contains("broken.wav"));
    auto* s = eng.rt().scene().CreateObject("S")->AddComponent<AudioSource>();
    s->Play();  // no clip: nothing plays
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
