#pragma once
// The sound tool's instruments and effects: oscillators (sine, triangle, band-limited square and
// saw, noise, two-operator FM, plucked string), envelopes, filters, drums, a stereo delay and a
// reverb. Everything renders into a Mix (two float channels at 44.1 kHz) from fixed seeds, so the
// same call always gives the same samples.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;

// Our own random source (xorshift), the same numbers everywhere.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (!s) s = 1;
    }
    uint64_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }  // 0..1
    double Signed() { return Uniform() * 2 - 1; }
    int Int(int n) { return n <= 1 ? 0 : int(Next() % uint64_t(n)); }
    bool Chance(double p) { return Uniform() < p; }
};

struct Mix {
    std::vector<float> l, r;
    explicit Mix(size_t n = 0) : l(n, 0.f), r(n, 0.f) {}
    size_t size() const { return l.size(); }
    void Resize(size_t n) {
        l.resize(n, 0.f);
        r.resize(n, 0.f);
    }
    void Add(size_t i, double v, double pan) {  // pan -1 (left) .. 1 (right), equal power
        if (i >= l.size()) return;
        double a = (pan + 1) * 0.7853981633974483;
        l[i] += float(v * std::cos(a));
        r[i] += float(v * std::sin(a));
    }
    void AddMix(const Mix& o, double gain, size_t at = 0);
};

double MidiHz(double note);

enum class Wave { Sine, Triangle, Square, Pulse25, Saw, Noise, Fm, Pluck, Organ };

// One voice of an instrument. Lengths in seconds, levels 0..1.
struct Voice {
    Wave wave = Wave::Sine;
    double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.15;
    double gain = 0.3;
    double detune = 0;          // cents, a second oscillator this far up (0: none)
    double vibratoDepth = 0;    // cents
    double vibratoRate = 5.5;   // Hz
    double vibratoDelay = 0.25; // seconds before the vibrato comes in
    double cutoff = 0;          // low-pass cutoff in Hz (0: none)
    double cutoffEnv = 0;       // extra cutoff at the attack, decaying with `decay`
    double fmRatio = 2, fmIndex = 2, fmIndexDecay = 0.3;  // FM: modulator ratio, index, its decay
    double glideFrom = 0;       // semitones the pitch slides from (0: none)
    double glideTime = 0.05;
    double reverb = 0.25;       // send to the reverb
    double delay = 0;           // send to the delay
};

// Renders one note into mix (and the effect sends) starting at sample `at`.
void Note(Mix& dry, Mix& rev, Mix& dly, const Voice& v, size_t at, double seconds, double midi, double velocity,
          double pan, uint64_t seed);

enum class Drum { Kick, Snare, HatClosed, HatOpen, Tom, Timpani, Crash, Shaker, Clap, Rim };
void Hit(Mix& dry, Mix& rev, Drum d, size_t at, double velocity, double pan, uint64_t seed, double pitch = 0);

// Effects on whole buffers (linear and time-invariant, so they fold into a loop like the notes).
void Reverb(const Mix& send, Mix& out, double size, double damp, double gain);
void Delay(const Mix& send, Mix& out, double seconds, double feedback, double gain);
// A one-pole low-pass / high-pass over both channels in place.
void LowPass(Mix& m, double hz);
void HighPass(Mix& m, double hz);

// Folds everything past `length` samples back onto the start (the tail of a loop rings into its
// beginning), then cuts to `length`: the loop joins seamlessly.
void FoldLoop(Mix& m, size_t length);
// Fades the last `seconds` to silence (one-shot sounds).
void FadeEnd(Mix& m, double seconds);

double Peak(const Mix& m);
double Rms(const Mix& m, size_t from = 0, size_t to = SIZE_MAX);
// Gain so that the RMS is `rmsDb` dBFS, then a soft limit of the peaks to `ceilingDb` dBFS
// (sample by sample, so a loop stays seamless).
void Master(Mix& m, double rmsDb, double ceilingDb);
// Scales so that the peak is `peakDb` dBFS.
void NormalizePeak(Mix& m, double peakDb);

}  // namespace snd
