/*
 * Adds notes and drum hits sample by sample into a dry mix and, scaled down, into send buffers,
 * which Reverb and Delay turn into echoes added to an output mix. Each call starts its own
 * oscillators, filters and delay lines from fixed state, so nothing carries over between calls.
 * Buffers are never grown while rendering: sound past the end is dropped, so a caller must leave
 * room for tails. FoldLoop needs those tails already rendered, and it sums samples, so Master or
 * NormalizePeak has to come after it for their level to hold.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Rounds down, so negative input also lands in 0..1: Frac(-0.25) is 0.75.
double Frac(double x) { return x - std::floor(x); }

// PolyBLEP correction of a step at phase 0 for a phase increment dt.
double Blep(double t, double dt) {
    // Just after the step the correction runs from -1 up to 0. A wave that jumps from -1 to 1 thus
    // starts at 1 - 1 = 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the step it climbs from 0 to 1, meeting the other half at the same midpoint.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A two-pole (two cascaded one-pole) low-pass.
struct Lp2 {
    double a = 0, b = 0;
    double Run(double x, double hz) {
        // The coefficient is worked out on each call so the cutoff can move during a note; the cap
        // keeps it just under the 22050 Hz limit of the sample rate.
        double k = 1 - std::exp(-kTwoPi * std::min(hz, 20000.0) / kRate);
        a += k * (x - a);
        b += k * (a - b);
        return b;
    }
};

// Equal power: the squares of the gains add up to 1. Centre gives 0.707 on both sides, -1 gives 1
// and 0. Without the clamp, a pan out of range would turn one gain negative.
void PanGains(double pan, double& gl, double& gr) {
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * 0.25 * kPi;
    gl = std::cos(a);
    gr = std::sin(a);
}
}  // namespace

void Mix::AddMix(const Mix& o, double gain, size_t at) {
    // The size test comes before the subtraction because size_t would wrap to a huge count when
    // `at` lies past the end.
    size_t n = std::min(o.size(), size() > at ? size() - at : 0);
    for (size_t i = 0; i < n; ++i) {
        l[at + i] += float(o.l[i] * gain);
        r[at + i] += float(o.r[i] * gain);
    }
}

// Equal temperament around note 69 = 440 Hz, so 81 gives 880. Fractions are fine; Note relies on
// them for glide and vibrato.
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Each sample passes through envelope, pitch, oscillator, optional detuned partner, low-pass, then
// gain and pan. Only the length of `dry` is tested, so `rev` and `dly` must be at least as long
// whenever the voice sends to them.
void Note(Mix& dry, Mix& rev, Mix& dly, const Voice& v, size_t at, double seconds, double midi, double velocity,
          double pan, uint64_t seed) {
    // At least 5 ms, which keeps the division by `rel` valid and the end of the note from being a
    // hard cut.
    const double rel = std::max(v.release, 0.005);
    const size_t n = size_t((seconds + rel) * kRate);
    double gl, gr;
    PanGains(pan, gl, gr);
    Rng rng(seed);
    Lp2 lp;
    double ph = 0, ph2 = 0, mph = 0;
    // Negative means the note is still held; the first sample of the release stores the level
    // here.
    double offLevel = -1;
    // The plucked string: a delay line of noise, averaged each pass.
    std::vector<double> line;
    size_t lineLen = 0, linePos = 0;
    if (v.wave == Wave::Pluck) {
        // One trip round the line is one period: 440 Hz gives 100.2, rounded to 100 samples. The
        // pitch is fixed here, so glide and vibrato don't reach a plucked note.
        lineLen = std::max<size_t>(2, size_t(std::lround(kRate / MidiHz(midi))));
        line.resize(lineLen);
        double prev = 0;
        for (auto& x : line) {  // a softened noise burst
            double w = rng.Signed();
            prev = prev * 0.5 + w * 0.5;
            x = prev;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (at + i >= dry.size()) break;
        const double t = double(i) / kRate;
        // Envelope.
        double env;
        // With a zero attack this test is false at once, so there is no division by zero and the
        // note starts at full level.
        if (t < v.attack)
            env = t / v.attack;
        else
            env = v.sustain + (1 - v.sustain) * std::exp(-(t - v.attack) / std::max(v.decay, 1e-4));
        // The release starts from whatever level was reached, so a note let go halfway through its
        // attack doesn't jump. The exponential alone would still stand at 0.7% at the end; the
        // factor (1 - u) takes it to zero.
        if (t >= seconds) {
            if (offLevel < 0) offLevel = env;
            double u = (t - seconds) / rel;
            env = offLevel * std::exp(-u * 5) * (1 - u);
        }
        // Pitch.
        double note = midi;
        // A straight slide in semitones: from -12 over 0.05 s, the note is 6 below its pitch at
        // 0.025 s.
        if (v.glideFrom != 0 && t < v.glideTime) note += v.glideFrom * (1 - t / v.glideTime);
        // The depth grows over 0.3 s and the sine starts at zero when the delay ends, so the pitch
        // doesn't jump. Dividing by 100 turns cents into semitones.
        if (v.vibratoDepth > 0 && t > v.vibratoDelay) {
            double depth = v.vibratoDepth * std::min(1.0, (t - v.vibratoDelay) / 0.3);
            note += depth / 100 * std::sin(kTwoPi * v.vibratoRate * (t - v.vibratoDelay));
        }
        const double f = MidiHz(note);
        // Phase advanced per sample. Adding this up, rather than computing phase from t, keeps the
        // wave continuous while the pitch moves.
        const double dt = f / kRate;
        double s = 0;
        switch (v.wave) {
            case Wave::Sine: s = std::sin(kTwoPi * ph); break;
            case Wave::Triangle: s = 1 - 4 * std::fabs(ph - 0.5); break;
            case Wave::Square:
            case Wave::Pulse25: {
                double w = v.wave == Wave::Square ? 0.5 : 0.25;
                // The wave rises at phase 0 and falls at w, so the second correction is
                // subtracted, with its phase counted from the falling edge.
                s = (ph < w ? 1 : -1) + Blep(ph, dt) - Blep(Frac(ph + 1 - w), dt);
                s *= 0.7;
                break;
            }
            // The saw drops where the phase wraps, hence the minus sign.
            case Wave::Saw: s = (2 * ph - 1 - Blep(ph, dt)) * 0.6; break;
            case Wave::Noise: s = rng.Signed() * 0.6; break;
            case Wave::Fm: {
                // The index decays to a fifth of its start, not to zero: 2 falls towards 0.4, so
                // the tone mellows but keeps some overtones.
                double idx = v.fmIndex * (0.2 + 0.8 * std::exp(-t / std::max(v.fmIndexDecay, 1e-4)));
                s = std::sin(kTwoPi * ph + idx * std::sin(kTwoPi * mph));
                mph = Frac(mph + dt * v.fmRatio);
                break;
            }
            case Wave::Organ:
                s = 0.55 * std::sin(kTwoPi * ph) + 0.3 * std::sin(2 * kTwoPi * ph) + 0.18 * std::sin(3 * kTwoPi * ph) +
                    0.1 * std::sin(4 * kTwoPi * ph);
                break;
            case Wave::Pluck: {
                size_t next = (linePos + 1) % lineLen;
                double out = line[linePos];
                // Averaging neighbours wears down high frequencies fastest, as on a real string,
                // and 0.996 makes the rest die away too.
                line[linePos] = 0.996 * 0.5 * (line[linePos] + line[next]);
                linePos = next;
                s = out * 1.4;
                break;
            }
        }
        // The partner runs on its own phase, so the two drift in and out of step. Pulse25 is
        // paired with an even square, and Fm and Organ with a plain sine.
        if (v.detune != 0 && v.wave != Wave::Pluck && v.wave != Wave::Noise) {
            double dt2 = dt * std::pow(2.0, v.detune / 1200);
            double s2 = 0;
            if (v.wave == Wave::Saw)
                s2 = (2 * ph2 - 1 - Blep(ph2, dt2)) * 0.6;
            else if (v.wave == Wave::Square || v.wave == Wave::Pulse25)
                s2 = ((ph2 < 0.5 ? 1 : -1) + Blep(ph2, dt2) - Blep(Frac(ph2 + 0.5), dt2)) * 0.7;
            else if (v.wave == Wave::Triangle)
                s2 = 1 - 4 * std::fabs(ph2 - 0.5);
            else
                s2 = std::sin(kTwoPi * ph2);
            s = (s + s2) * 0.6;
            ph2 = Frac(ph2 + dt2);
        }
        ph = Frac(ph + dt);
        if (v.cutoff > 0) {
            // The sweep shares the amplitude decay: with cutoff 800 and cutoffEnv 2400 it starts
            // at 3200 Hz and is near 1683 after one decay time.
            double c = v.cutoff + v.cutoffEnv * std::exp(-t / std::max(v.decay, 1e-3));
            s = lp.Run(s, c);
        }
        double out = s * env * v.gain * velocity;
        // Tiny fades at the very start and end: no click.
        if (i < 32) out *= double(i) / 32;
        dry.l[at + i] += float(out * gl);
        dry.r[at + i] += float(out * gr);
        if (v.reverb > 0) {
            rev.l[at + i] += float(out * gl * v.reverb);
            rev.r[at + i] += float(out * gr * v.reverb);
        }
        if (v.delay > 0) {
            dly.l[at + i] += float(out * gl * v.delay);
            dly.r[at + i] += float(out * gr * v.delay);
        }
    }
}

// The drum alone sets length and reverb send. `pitch` is in semitones and affects Snare, Tom and
// Timpani only. `rev` must be at least as long as `dry`, whose length is the one tested.
void Hit(Mix& dry, Mix& rev, Drum d, size_t at, double vel, double pan, uint64_t seed, double pitch) {
    Rng rng(seed);
    double gl, gr;
    PanGains(pan, gl, gr);
    double len = 0.3, revSend = 0.1;
    switch (d) {
        case Drum::Kick: len = 0.45; revSend = 0.03; break;
        case Drum::Snare: len = 0.3; revSend = 0.18; break;
        case Drum::HatClosed: len = 0.06; revSend = 0.05; break;
        case Drum::HatOpen: len = 0.35; revSend = 0.08; break;
        case Drum::Tom: len = 0.5; revSend = 0.15; break;
        case Drum::Timpani: len = 1.8; revSend = 0.3; break;
        case Drum::Crash: len = 2.2; revSend = 0.2; break;
        case Drum::Shaker: len = 0.09; revSend = 0.05; break;
        case Drum::Clap: len = 0.25; revSend = 0.2; break;
        case Drum::Rim: len = 0.08; revSend = 0.1; break;
    }
    const size_t n = size_t(len * kRate);
    double ph = 0, hp = 0, lpA = 0, lpB = 0, bp = 0;
    for (size_t i = 0; i < n && at + i < dry.size(); ++i) {
        const double t = double(i) / kRate;
        const double noise = rng.Signed();
        double s = 0;
        switch (d) {
            case Drum::Kick: {
                // The pitch falls from 143 Hz towards 48, passing about 83 after 35 ms; this drop
                // makes the thump.
                double f = 48 + 95 * std::exp(-t / 0.035);
                ph = Frac(ph + f / kRate);
                s = std::sin(kTwoPi * ph) * std::exp(-t / 0.16) * 1.1;
                s += noise * std::exp(-t / 0.003) * 0.3;
                break;
            }
            case Drum::Snare: {
                double f = 185 * std::pow(2.0, pitch / 12);
                ph = Frac(ph + f / kRate);
                // `hp` follows the slow part of the noise, so subtracting it leaves the bright
                // part. The hats, shaker and crash do the same.
                hp += 0.35 * (noise - hp);
                s = (noise - hp) * std::exp(-t / 0.07) * 0.75 + std::sin(kTwoPi * ph) * std::exp(-t / 0.05) * 0.5;
                break;
            }
            case Drum::HatClosed:
            case Drum::HatOpen:
            case Drum::Shaker: {
                hp += 0.6 * (noise - hp);
                double h = noise - hp;
                double dec = d == Drum::HatClosed ? 0.015 : d == Drum::HatOpen ? 0.1 : 0.03;
                double env = d == Drum::Shaker ? std::min(1.0, t / 0.015) * std::exp(-t / dec) : std::exp(-t / dec);
                s = h * env * (d == Drum::Shaker ? 0.35 : 0.4);
                break;
            }
            case Drum::Tom: {
                double f = (110 * std::pow(2.0, pitch / 12)) * (1 + 0.5 * std::exp(-t / 0.04));
                ph = Frac(ph + f / kRate);
                s = std::sin(kTwoPi * ph) * std::exp(-t / 0.18) * 0.9 + noise * std::exp(-t / 0.01) * 0.15;
                break;
            }
            case Drum::Timpani: {
                double f = MidiHz(41 + pitch) * (1 + 0.04 * std::exp(-t / 0.08));
                ph = Frac(ph + f / kRate);
                s = (std::sin(kTwoPi * ph) + 0.5 * std::sin(kTwoPi * ph * 1.5) * std::exp(-t / 0.3) +
                     0.3 * std::sin(kTwoPi * ph * 1.98) * std::exp(-t / 0.5)) *
                    std::exp(-t / 0.55) * 0.7;
                lpA += 0.2 * (noise - lpA);
                s += lpA * std::exp(-t / 0.02) * 0.6;
                break;
            }
            case Drum::Crash: {
                hp += 0.5 * (noise - hp);
                s = (noise - hp) * std::exp(-t / 0.6) * 0.35 * std::min(1.0, t / 0.002);
                break;
            }
            case Drum::Clap: {
                lpA += 0.4 * (noise - lpA);
                lpB += 0.1 * (lpA - lpB);
                // The difference of a faster and a slower low-pass leaves a middle band.
                double band = lpA - lpB;
                double env = 0;
                // Three short bursts 11 ms apart, then a longer tail from 30 ms, sound like
                // several hands.
                for (double o : {0.0, 0.011, 0.022}) env += t >= o ? std::exp(-(t - o) / 0.008) : 0;
                env += t >= 0.03 ? std::exp(-(t - 0.03) / 0.06) : 0;
                s = band * env * 1.2;
                break;
            }
            case Drum::Rim: {
                ph = Frac(ph + 1700.0 / kRate);
                bp += 0.5 * (noise - bp);
                s = (std::sin(kTwoPi * ph) * 0.6 + bp * 0.4) * std::exp(-t / 0.012);
                break;
            }
        }
        double out = s * vel;
        // Fades the last 64 samples, since the decays above haven't reached zero at the fixed
        // length.
        if (n - i < 64) out *= double(n - i) / 64;
        dry.l[at + i] += float(out * gl);
        dry.r[at + i] += float(out * gr);
        rev.l[at + i] += float(out * gl * revSend);
        rev.r[at + i] += float(out * gr * revSend);
    }
}

namespace {
// A feedback delay line, with a one-pole low-pass in the loop so that a larger `damp` makes the
// highs die sooner. `buf` must be sized before Run.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
    float Run(float in, float fb, float damp) {
        float out = buf[pos];
        store = out * (1 - damp) + store * damp;
        buf[pos] = in + store * fb;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
// Spreads each input into a denser run of echoes; `buf` must be sized before Run here too.
struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    float Run(float in) {
        float b = buf[pos];
        float out = -in + b;
        buf[pos] = in + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
}  // namespace

// Both sides hear the same mono sum through eight parallel combs, then four all-passes in series.
// `size` is the comb feedback and must stay below 1 for the tail to die out. `send` and `out` must
// be different mixes, as the second pass reads `send` again after the first has written.
void Reverb(const Mix& send, Mix& out, double size, double damp, double gain) {
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int alls[4] = {556, 441, 341, 225};
    for (int side = 0; side < 2; ++side) {
        const int spread = side ? 23 : 0;
        std::vector<Comb> cs(8);
        std::vector<Allpass> as(4);
        for (int k = 0; k < 8; ++k) cs[size_t(k)].buf.assign(size_t(combs[k] + spread), 0.f);
        for (int k = 0; k < 4; ++k) as[size_t(k)].buf.assign(size_t(alls[k] + spread), 0.f);
        auto& dst = side ? out.r : out.l;
        for (size_t i = 0; i < send.size() && i < dst.size(); ++i) {
            float in = (send.l[i] + send.r[i]) * 0.015f;
            float acc = 0;
            for (auto& c : cs) acc += c.Run(in, float(size), float(damp));
            for (auto& a : as) acc = a.Run(acc);
            dst[i] += float(acc * gain * 3);
        }
    }
}

// A click on the left with 0.25 s returns on the left after 11025 samples, then on the right after
// 22050, scaled by `feedback`. Keep `feedback` below 1 or the echoes don't fade.
void Delay(const Mix& send, Mix& out, double seconds, double feedback, double gain) {
    const size_t d = std::max<size_t>(1, size_t(seconds * kRate));
    std::vector<float> bl(d, 0.f), br(d, 0.f);
    size_t pos = 0;
    for (size_t i = 0; i < send.size() && i < out.size(); ++i) {
        float yl = bl[pos], yr = br[pos];
        out.l[i] += float(yl * gain);
        out.r[i] += float(yr * gain);
        // Ping-pong: each side feeds the other.
        bl[pos] = float(send.l[i] + yr * feedback);
        br[pos] = float(send.r[i] + yl * feedback);
        if (++pos == d) pos = 0;
    }
}

// The filter starts from zero at the first sample, not from the end of the buffer, so use it
// before FoldLoop to keep a seam smooth.
void LowPass(Mix& m, double hz) {
    double k = 1 - std::exp(-kTwoPi * hz / kRate);
    for (auto* ch : {&m.l, &m.r}) {
        double y = 0;
        for (auto& x : *ch) x = float(y += k * (x - y));
    }
}

// Subtracts a one-pole low-pass from the signal; it also starts from zero.
void HighPass(Mix& m, double hz) {
    double k = 1 - std::exp(-kTwoPi * hz / kRate);
    for (auto* ch : {&m.l, &m.r}) {
        double y = 0;
        for (auto& x : *ch) {
            y += k * (x - y);
            x = float(x - y);
        }
    }
}

void FoldLoop(Mix& m, size_t length) {
    // The modulo lets a tail longer than the loop wrap repeatedly: with length 1000, sample 2300
    // lands on 300. `length` must not be 0 unless the mix is empty; a shorter mix is padded with
    // silence.
    for (size_t i = length; i < m.size(); ++i) {
        m.l[i % length] += m.l[i];
        m.r[i % length] += m.r[i];
    }
    m.Resize(length);
}

void FadeEnd(Mix& m, double seconds) {
    size_t n = std::min(m.size(), size_t(seconds * kRate));
    for (size_t k = 0; k < n; ++k) {
        size_t i = m.size() - n + k;
        // Reaches exactly 0 on the last sample. Over four samples g is 0.75, 0.5, 0.25, 0, and is
        // applied squared.
        double g = 1 - double(k + 1) / double(n);
        m.l[i] = float(m.l[i] * g * g);
        m.r[i] = float(m.r[i] * g * g);
    }
}

double Peak(const Mix& m) {
    double p = 0;
    for (size_t i = 0; i < m.size(); ++i) p = std::max({p, double(std::fabs(m.l[i])), double(std::fabs(m.r[i]))});
    return p;
}

// Pools both channels over from..to, `to` excluded: a steady 0.5 on the left with a silent right
// gives 0.354. An empty range gives 0.
double Rms(const Mix& m, size_t from, size_t to) {
    to = std::min(to, m.size());
    if (to <= from) return 0;
    double s = 0;
    for (size_t i = from; i < to; ++i) s += double(m.l[i]) * m.l[i] + double(m.r[i]) * m.r[i];
    return std::sqrt(s / double(2 * (to - from)));
}

void Master(Mix& m, double rmsDb, double ceilingDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20);
    const double knee = ceiling * 0.6;
    auto limit = [&](float& x) {
        double a = std::fabs(x);
        if (a <= knee) return;
        // Below the knee samples pass unchanged; above it they bend smoothly towards the ceiling
        // without passing it. With ceiling 1 and knee 0.6, a sample of 1.0 becomes about 0.905.
        double y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
        x = float(x < 0 ? -y : y);
    };
    // The limiter takes a little of the level; three rounds of gain and limit settle on it.
    for (int round = 0; round < 3; ++round) {
        double r = Rms(m);
        // Silence is left as it is, since the gain would divide by zero.
        if (r <= 0) return;
        double g = std::pow(10.0, rmsDb / 20) / r;
        for (size_t i = 0; i < m.size(); ++i) {
            m.l[i] = float(m.l[i] * g);
            m.r[i] = float(m.r[i] * g);
            limit(m.l[i]);
            limit(m.r[i]);
        }
    }
}

// One gain for both channels keeps the stereo balance: a peak of 0.25 brought to -6 dB is scaled
// by about 2. A silent mix is left alone.
void NormalizePeak(Mix& m, double peakDb) {
    double p = Peak(m);
    if (p <= 0) return;
    double g = std::pow(10.0, peakDb / 20) / p;
    for (size_t i = 0; i < m.size(); ++i) {
        m.l[i] = float(m.l[i] * g);
        m.r[i] = float(m.r[i] * g);
    }
}

}  // namespace snd
