// The sound effects and the jingles, each shaped for where the game plays it.
#include <algorithm>
#include <cmath>

#include "sound/Songs.h"

namespace snd {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A sound being made: dry signal and the reverb and delay sends.
struct Fx {
    // The three buffers are equally long, so one frame index means the same moment in each. Sweep
    // and Noise rely on this: they test their index against dry alone and then write to rev as
    // well.
    Mix dry, rev, dly;
    explicit Fx(double seconds)
        : dry(size_t(seconds * kRate)), rev(size_t(seconds * kRate)), dly(size_t(seconds * kRate)) {}
    // Negative times become frame 0, because converting a negative double to size_t is undefined.
    // There is no upper bound here, so code that indexes with the result must check the end
    // itself.
    size_t At(double t) const { return size_t(std::max(0.0, t) * kRate); }

    // The pitch is a double, so notes may lie between semitones: SE_Heal adds 0.1, a tenth of a
    // semitone, to make a detuned twin.
    void Tone(const Voice& v, double t, double len, double midi, double vel = 1, double pan = 0, uint64_t seed = 1) {
        Note(dry, rev, dly, v, At(t), len, midi, vel, pan, seed);
    }
    // The parameter type is written snd::Drum because inside Fx the plain name means this method.
    // Drums get no delay send, only dry and reverb.
    void Drum(snd::Drum d, double t, double vel, double pan = 0, uint64_t seed = 1, double pitch = 0) {
        Hit(dry, rev, d, At(t), vel, pan, seed, pitch);
    }
    // A tone gliding from f0 to f1 Hz (exponentially) with an attack and a decay time.
    void Sweep(double t, double len, double f0, double f1, double gain, double attack, double decay, int wave = 0,
               double pan = 0, double send = 0.2) {
        // Frames past the end of the buffer are dropped by the loop test, so a sweep longer than
        // the Fx is cut off. With n at 0 the loop never runs, and the division by n is never
        // reached.
        size_t a = At(t), n = size_t(len * kRate);
        // Constant-power panning: the pan from -1 to 1 becomes an angle from 0 to a quarter turn.
        // Pan -1 gives left 1 and right 0, pan 0 gives about 0.707 to both, and the squares add up
        // to 1.
        double ph = 0, gl = std::cos((pan + 1) * 0.7853981), gr = std::sin((pan + 1) * 0.7853981);
        for (size_t i = 0; i < n && a + i < dry.size(); ++i) {
            double u = double(i) / double(n), tt = double(i) / kRate;
            // Equal times give equal musical intervals. From 520 to 180 Hz the halfway point is
            // about 306 Hz, not 350. Both ends must be above zero for the ratio and the power to
            // work.
            double f = f0 * std::pow(f1 / f0, u);
            // The phase is summed frame by frame because the frequency changes. Computing it as f
            // times the elapsed time would bend the pitch away from f. Wrapping it to 0..1 is what
            // the triangle and square formulas expect.
            ph += f / kRate;
            ph -= std::floor(ph);
            // Wave 0 is a sine, 1 a triangle running from -1 up to 1 and back, and any other value
            // a square held at 0.6.
            double s = wave == 0 ? std::sin(kTwoPi * ph) : wave == 1 ? 1 - 4 * std::fabs(ph - 0.5) : (ph < 0.5 ? 0.6 : -0.6);
            // The attack and the decay both count from the start, so a slow attack peaks below 1:
            // with attack 0.25 and decay 1.0 the level at 0.25 s is about 0.78. The last factor
            // closes the final 10 ms so the cut does not click. The attack must be above zero, or
            // the first frame divides zero by zero.
            double env = std::min(1.0, tt / attack) * std::exp(-tt / decay) * std::min(1.0, (len - tt) / 0.01);
            double o = s * env * gain;
            dry.l[a + i] += float(o * gl), dry.r[a + i] += float(o * gr);
            rev.l[a + i] += float(o * gl * send), rev.r[a + i] += float(o * gr * send);
        }
    }
    // Noise through a band that moves from lo0..hi0 to lo1..hi1 Hz, with an attack and a decay time.
    void Noise(double t, double len, double lo0, double hi0, double lo1, double hi1, double gain, double attack,
               double decay, double pan = 0, uint64_t seed = 5, double send = 0.15) {
        // The seed alone fixes the noise, so a sound comes out the same each time. Layers that
        // sound together need different seeds, or they share one noise signal and just add up.
        Rng rng(seed);
        size_t a = At(t), n = size_t(len * kRate);
        double l1 = 0, l2 = 0, h1 = 0;
        double gl = std::cos((pan + 1) * 0.7853981), gr = std::sin((pan + 1) * 0.7853981);
        for (size_t i = 0; i < n && a + i < dry.size(); ++i) {
            double u = double(i) / double(n), tt = double(i) / kRate;
            double lo = lo0 * std::pow(lo1 / lo0, u), hi = hi0 * std::pow(hi1 / hi0, u);
            // The one-pole filter factors follow the moving band edges on each frame. The
            // exponential form keeps them between 0 and 1 for positive edges, so the filters stay
            // stable at high cutoffs too.
            double kh = 1 - std::exp(-kTwoPi * hi / kRate), kl = 1 - std::exp(-kTwoPi * lo / kRate);
            double x = rng.Signed();
            // Two low-pass steps in a row cut above the upper edge. A third follows what lies
            // below the lower edge, and subtracting it from the result leaves the band, with a
            // gentler slope at the bottom than at the top.
            l1 += kh * (x - l1);
            l2 += kh * (l1 - l2);
            h1 += kl * (l2 - h1);
            double s = (l2 - h1) * 2;
            double env = std::min(1.0, tt / attack) * std::exp(-tt / decay) * std::min(1.0, (len - tt) / 0.01);
            double o = s * env * gain;
            dry.l[a + i] += float(o * gl), dry.r[a + i] += float(o * gr);
            rev.l[a + i] += float(o * gl * send), rev.r[a + i] += float(o * gr * send);
        }
    }
};

// The loudest 50 ms of a sound (its RMS): what the ear takes for its level.
double LoudRms(const Mix& m) {
    const size_t w = kRate / 20;
    // A sound no longer than the window is measured whole. Without this a shorter one would never
    // enter the loop, would count as silent and would be amplified enormously.
    if (m.size() <= w) return Rms(m);
    double best = 0;
    // The window moves by a quarter of its width, 12.5 ms, so a short burst is not missed by
    // falling between two windows. Fewer frames than one such step may stay unmeasured at the end.
    for (size_t i = 0; i + w <= m.size(); i += w / 4) best = std::max(best, Rms(m, i, i + w));
    return best;
}

// Reverb, end fade and level: the loudest 50 ms at `loudDb` dBFS, peaks softly held under -1.6 dBFS.
Mix Finish(Fx& fx, double loudDb, double revGain = 0.6, double revSize = 0.7, double fade = 0.03) {
    // The sends are mixed in before the filter, the fade and the measurement, so the tails are
    // faded with the rest and count towards the level. All of it works inside fx.dry, so an Fx can
    // be finished just once.
    Reverb(fx.rev, fx.dry, revSize, 0.35, revGain);
    Delay(fx.dly, fx.dry, 0.18, 0.3, 0.5);
    HighPass(fx.dry, 30);
    FadeEnd(fx.dry, fade);
    Mix& m = fx.dry;
    // At -15 dB the target is about 0.178, so a loudest window of 0.089 gets a gain of 2. The
    // floor of 1e-9 avoids a division by zero for a silent sound, which stays silent.
    double g = std::pow(10.0, loudDb / 20) / std::max(1e-9, LoudRms(m));
    for (size_t i = 0; i < m.size(); ++i) m.l[i] = float(m.l[i] * g), m.r[i] = float(m.r[i] * g);
    // The ceiling comes to about 0.832 and the knee to about 0.499. Samples up to the knee pass
    // unchanged.
    const double ceiling = std::pow(10.0, -1.6 / 20), knee = ceiling * 0.6;
    for (auto* ch : {&m.l, &m.r})
        for (auto& x : *ch) {
            double a = std::fabs(x);
            if (a <= knee) continue;
            // The curve leaves the knee with slope 1, so there is no corner, and it approaches the
            // ceiling without passing it: a sample of 1.0 becomes about 0.80. Sounds with a high
            // loudDb are bent most and end a little under their target.
            double y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
            x = float(x < 0 ? -y : y);
        }
    return m;
}

// A loop: the tail past `length` folds onto the start before the level is set.
Mix FinishLoop(Fx& fx, size_t length, double loudDb) {
    // The delay send is not read here, so anything a voice puts into it is lost in a loop. There
    // is no end fade either, since it would leave a dip at the joint.
    Reverb(fx.rev, fx.dry, 0.5, 0.5, 0.3);
    HighPass(fx.dry, 30);
    // The fold comes after the reverb and the filter, so their tails carry over into the next
    // round, and before the measurement, because the added tail changes the level.
    FoldLoop(fx.dry, length);
    Mix& m = fx.dry;
    double g = std::pow(10.0, loudDb / 20) / std::max(1e-9, LoudRms(m));
    for (size_t i = 0; i < m.size(); ++i) m.l[i] = float(m.l[i] * g), m.r[i] = float(m.r[i] * g);
    // The target is the smaller of -1.6 and the present peak, so the loop can be turned down but
    // not up. A peak at +2 dBFS drops by 3.6 dB, and one at -6 stays. The loop then ends quieter
    // than loudDb, but with its waveform unbent.
    NormalizePeak(m, std::min(-1.6, 20 * std::log10(std::max(1e-9, Peak(m)))));
    return m;
}

// With a sustain of 0 the note dies away by itself even while held. The ratio sets the character:
// 2 gives harmonic overtones, while values such as 1.41 or 2.76 give the clang of metal.
Voice BellV(double gain = 0.3, double ratio = 3.5) {
    Voice v;
    v.wave = Wave::Fm, v.attack = 0.002, v.decay = 0.5, v.sustain = 0, v.release = 0.3, v.gain = gain;
    v.fmRatio = ratio, v.fmIndex = 2.2, v.fmIndexDecay = 0.15, v.reverb = 0.5;
    return v;
}
Voice Blip(Wave w, double gain = 0.3) {
    Voice v;
    v.wave = w, v.attack = 0.002, v.decay = 0.05, v.sustain = 0.3, v.release = 0.04, v.gain = gain;
    v.cutoff = 4000, v.reverb = 0.15;
    return v;
}
// The default attack of 30 ms suits the fanfares. Where a chord must land on a beat, as in
// SE_SkillActive and JG_LevelUp, the caller shortens it.
Voice BrassV(double gain = 0.3) {
    Voice v;
    v.wave = Wave::Saw, v.attack = 0.03, v.decay = 0.3, v.sustain = 0.75, v.release = 0.25, v.gain = gain;
    v.detune = 7, v.vibratoDepth = 12, v.vibratoDelay = 0.3, v.cutoff = 1000, v.cutoffEnv = 2800, v.reverb = 0.4;
    return v;
}
// The default gain is low because these voices are stacked in chords of three or four notes.
Voice StringsV(double gain = 0.1) {
    Voice v;
    v.wave = Wave::Saw, v.attack = 0.15, v.decay = 1, v.sustain = 0.85, v.release = 0.6, v.gain = gain;
    v.detune = 9, v.cutoff = 1800, v.reverb = 0.6;
    return v;
}
Voice FluteV(double gain = 0.35) {
    Voice v;
    v.wave = Wave::Triangle, v.attack = 0.05, v.decay = 0.4, v.sustain = 0.8, v.release = 0.25, v.gain = gain;
    v.vibratoDepth = 20, v.vibratoDelay = 0.2, v.cutoff = 3000, v.reverb = 0.5;
    return v;
}

// One footstep: a soft low thud with some grit.
void Thud(Fx& fx, double t, double weight, uint64_t seed) {
    // The weight scales the pitch of the thud and not its loudness: 1.0 falls from 140 to 60 Hz,
    // 0.85 from 119 to 51.
    fx.Sweep(t, 0.12, 140 * weight, 60 * weight, 0.5, 0.002, 0.035, 0, 0, 0.05);
    fx.Noise(t, 0.09, 150, 1500, 100, 700, 0.5, 0.002, 0.025, 0, seed, 0.05);
    // This layer takes seed + 1, so callers leave a gap of two between the seeds of their steps,
    // as with 11 and 13.
    fx.Noise(t + 0.005, 0.07, 2000, 7000, 2000, 6000, 0.12, 0.004, 0.02, 0.1, seed + 1, 0.02);
}

// Each sound is built in its own block with its own Fx, so blocks can be added, moved or retuned
// without touching the others. The length given to Fx must hold the notes and as much of their
// tails as should be heard.
std::vector<Clip> Make() {
    std::vector<Clip> out;
    auto add = [&](const std::string& id, Mix m, bool loop = false) { out.push_back({id, std::move(m), loop}); };

    // ---- the interface ----
    {
        Fx fx(0.14);
        Voice v = BellV(0.35, 2);
        v.decay = 0.05, v.fmIndex = 1.2, v.fmIndexDecay = 0.02, v.reverb = 0.1;
        fx.Tone(v, 0, 0.06, 88);
        // The burst lasts 10 ms, as long as the closing ramp, so it fades over its whole length.
        fx.Noise(0, 0.01, 2000, 9000, 2000, 9000, 0.2, 0.0005, 0.003);
        add("SE_Button", Finish(fx, -15, 0.3, 0.5));
    }
    {
        Fx fx(0.26);
        fx.Tone(Blip(Wave::Square, 0.25), 0, 0.05, 79);
        fx.Tone(Blip(Wave::Square, 0.25), 0.07, 0.07, 72);
        add("SE_Cancel", Finish(fx, -16, 0.3, 0.5));
    }
    {
        Fx fx(0.25);
        fx.Sweep(0, 0.16, 520, 180, 0.4, 0.003, 0.05, 1);
        fx.Noise(0, 0.16, 300, 3000, 150, 800, 0.3, 0.01, 0.05);
        add("SE_Close", Finish(fx, -17, 0.3, 0.5));
    }
    {
        Fx fx(0.15);
        fx.Drum(Drum::Rim, 0, 0.5);
        fx.Sweep(0.01, 0.08, 700, 1100, 0.3, 0.004, 0.04, 1);
        add("SE_Switch", Finish(fx, -16, 0.3, 0.5));
    }
    {
        Fx fx(0.45);
        Voice v = BellV(0.28, 2);
        v.decay = 0.25;
        // The notes 79, 83 and 86 form a major chord and move from left to right.
        for (int k = 0; k < 3; ++k) fx.Tone(v, k * 0.045, 0.1, 79 + (k == 0 ? 0 : k == 1 ? 4 : 7), 1, -0.3 + 0.3 * k);
        fx.Noise(0, 0.2, 500, 3000, 2000, 9000, 0.12, 0.05, 0.08);
        add("SE_OpenMenu", Finish(fx, -16, 0.5));
    }
    {
        Fx fx(0.65);
        fx.Tone(BellV(0.3), 0, 0.15, 88, 1, -0.2);
        fx.Tone(BellV(0.3), 0.09, 0.2, 95, 0.9, 0.2);
        add("SE_TipWindow", Finish(fx, -16, 0.6));
    }
    {
        Fx fx(0.55);
        Voice v = Blip(Wave::Triangle, 0.35);
        v.decay = 0.12, v.sustain = 0.5;
        fx.Tone(v, 0, 0.1, 81);
        fx.Tone(v, 0.12, 0.16, 86);
        fx.Tone(BellV(0.12), 0.12, 0.15, 98);
        add("SE_MessageWindow", Finish(fx, -16, 0.5));
    }
    {
        Fx fx(1.0);
        const int notes[4] = {84, 88, 91, 96};
        for (int k = 0; k < 4; ++k) fx.Tone(BellV(0.25), k * 0.07, 0.15, notes[k], 1, -0.4 + 0.27 * k);
        for (int n : {72, 76, 79}) fx.Tone(StringsV(0.07), 0.25, 0.35, n);
        add("SE_Save", Finish(fx, -16, 0.6));
    }
    {
        Fx fx(1.0);
        const int notes[4] = {91, 88, 84, 79};
        // The counterpart of SE_Save: falling notes in place of rising ones, panned from right to
        // left.
        for (int k = 0; k < 4; ++k) fx.Tone(BellV(0.25), k * 0.07, 0.15, notes[k], 1, 0.4 - 0.27 * k);
        fx.Sweep(0.28, 0.5, 600, 2400, 0.15, 0.1, 0.2, 0);
        add("SE_Load", Finish(fx, -16, 0.6));
    }
    {
        Fx fx(0.18);
        Voice v;
        v.wave = Wave::Pluck, v.attack = 0.001, v.decay = 1, v.sustain = 1, v.release = 0.05, v.gain = 0.5;
        v.cutoff = 2500, v.reverb = 0.1;
        fx.Tone(v, 0, 0.08, 69);
        fx.Drum(Drum::Rim, 0, 0.4);
        add("SE_ClickRole", Finish(fx, -16, 0.3, 0.5));
    }
    // ---- the map and the camp ----
    {
        Fx fx(1.3);
        const int notes[6] = {72, 76, 79, 84, 88, 91};
        for (int k = 0; k < 6; ++k) {
            fx.Tone(BellV(0.18, 2), k * 0.08, 0.2, notes[k], 1, std::sin(k * 1.3) * 0.5, uint64_t(k));
            // A quieter twin of each bell, 12 ms late, slightly sharp and on the opposite side,
            // which makes the sound shimmer and widens it.
            fx.Tone(BellV(0.1, 2), k * 0.08 + 0.012, 0.2, notes[k] + 0.1, 1, -std::sin(k * 1.3) * 0.5);
        }
        fx.Sweep(0, 1.0, 500, 1500, 0.08, 0.3, 0.6, 0, 0, 0.6);
        fx.Noise(0.1, 0.9, 3000, 8000, 5000, 12000, 0.06, 0.2, 0.4);
        add("SE_Heal", Finish(fx, -17, 0.7, 0.75, 0.1));
    }
    {
        Fx fx(0.75);
        fx.Sweep(0, 0.06, 300, 900, 0.4, 0.002, 0.04);
        fx.Sweep(0.08, 0.06, 400, 1200, 0.35, 0.002, 0.04);
        fx.Tone(BellV(0.25), 0.14, 0.2, 91);
        add("SE_Use", Finish(fx, -16, 0.5));
    }
    {
        Fx fx(1.1);
        // The noise swells for 0.3 s and leads into the chord at 0.35 s, so the two times belong
        // together.
        fx.Noise(0, 0.4, 300, 1000, 2000, 9000, 0.35, 0.3, 1.0);
        Voice v = BrassV(0.14);
        v.attack = 0.005;
        for (int n : {74, 78, 81, 86}) fx.Tone(v, 0.35, 0.25, n, 1, (n - 80) / 10.0);
        fx.Tone(BellV(0.2), 0.35, 0.3, 98);
        add("SE_SkillActive", Finish(fx, -15, 0.7, 0.75, 0.1));
    }
    {
        Fx fx(1.0);
        Voice metal = BellV(0.3, 1.41);
        metal.fmIndex = 5, metal.decay = 0.35, metal.fmIndexDecay = 0.1;
        fx.Tone(metal, 0, 0.3, 86, 1, -0.2);
        fx.Tone(metal, 0.015, 0.3, 91, 0.8, 0.2);
        fx.Noise(0, 0.2, 2000, 10000, 3000, 10000, 0.3, 0.001, 0.05);
        fx.Drum(Drum::Timpani, 0.02, 0.8);
        fx.Drum(Drum::Kick, 0.02, 0.7);
        add("SE_Duel", Finish(fx, -13, 0.6, 0.75, 0.1));
    }
    // ---- footsteps: loops of two steps (four hooves), silent at the joint ----
    {
        // Half a second of loop plus half a second of room for the tail that FinishLoop folds
        // back.
        Fx fx(0.5 + 0.5);
        Thud(fx, 0.05, 1.0, 11);
        // The steps are 0.25 s apart, half the loop, so the first step of the next round follows
        // at the same pace.
        Thud(fx, 0.30, 0.92, 13);
        add("SE_Step_Foot", FinishLoop(fx, size_t(0.5 * kRate), -22), true);
    }
    {
        Fx fx(1.0);
        Thud(fx, 0.05, 0.85, 21);
        Thud(fx, 0.30, 0.8, 23);
        Voice clink = BellV(0.12, 2.76);
        clink.decay = 0.08, clink.fmIndex = 3, clink.release = 0.05, clink.reverb = 0.1;
        fx.Tone(clink, 0.055, 0.05, 93, 1, -0.2);
        fx.Tone(clink, 0.07, 0.05, 98, 0.6, 0.2);
        fx.Tone(clink, 0.305, 0.05, 94, 1, 0.2);
        fx.Tone(clink, 0.32, 0.05, 97, 0.6, -0.2);
        add("SE_Step_Armor", FinishLoop(fx, size_t(0.5 * kRate), -21), true);
    }
    {
        Fx fx(1.1);
        // Two pairs of hooves, each pair 0.10 s apart. The pause is 0.18 s between the pairs and
        // 0.22 s across the joint of the 0.6 s loop.
        const double at[4] = {0.03, 0.13, 0.31, 0.41};
        for (int k = 0; k < 4; ++k) {
            fx.Sweep(at[k], 0.05, 520 - k * 30, 380, 0.35, 0.001, 0.015, 0, k % 2 ? 0.15 : -0.15, 0.05);
            fx.Noise(at[k], 0.05, 300, 2500, 300, 2500, 0.4, 0.001, 0.012, 0, uint64_t(31 + k), 0.05);
            fx.Sweep(at[k], 0.08, 110, 60, 0.3, 0.002, 0.03, 0, 0, 0.02);
        }
        add("SE_Step_Horse", FinishLoop(fx, size_t(0.6 * kRate), -21), true);
    }
    {
        Fx fx(1.2);
        for (double t : {0.03, 0.31}) {
            // The seed is taken from the start time, so the two wing beats get different noise.
            fx.Noise(t, 0.22, 150, 700, 250, 1600, 0.8, 0.07, 0.06, 0, uint64_t(t * 100), 0.05);
            fx.Sweep(t + 0.05, 0.12, 90, 60, 0.15, 0.03, 0.05, 0, 0, 0.02);
        }
        add("SE_Step_Wing", FinishLoop(fx, size_t(0.6 * kRate), -22), true);
    }
    // ---- the duel: swings and their outcomes ----
    {
        Fx fx(0.35);
        fx.Noise(0, 0.28, 300, 1200, 1200, 5000, 0.7, 0.12, 0.08, -0.3, 41);
        add("SE_HitStart", Finish(fx, -16, 0.3, 0.5));
    }
    {
        Fx fx(0.5);
        fx.Sweep(0, 0.3, 130, 45, 0.9, 0.001, 0.07, 0, 0, 0.1);
        fx.Noise(0, 0.08, 800, 8000, 500, 4000, 0.8, 0.0005, 0.02, 0, 42);
        fx.Sweep(0, 0.12, 320, 220, 0.3, 0.001, 0.03, 2);
        add("SE_Hit", Finish(fx, -12, 0.4, 0.6, 0.08));
    }
    {
        Fx fx(0.35);
        fx.Noise(0, 0.26, 800, 2500, 2500, 8000, 0.45, 0.1, 0.07, 0.3, 43);
        add("SE_MissStart", Finish(fx, -18, 0.3, 0.5));
    }
    {
        Fx fx(0.45);
        fx.Noise(0, 0.3, 3000, 6000, 1500, 3500, 0.6, 0.03, 0.07, 0.6, 44);
        // A second gust on the other side, 40 ms later, makes the swing pass from right to left.
        fx.Noise(0.04, 0.3, 3000, 7000, 1500, 3000, 0.4, 0.03, 0.07, -0.6, 45);
        add("SE_Miss", Finish(fx, -17, 0.4, 0.6, 0.08));
    }
    {
        Fx fx(0.7);
        fx.Sweep(0, 0.5, 180, 900, 0.25, 0.25, 1.0, 2, 0, 0.3);
        fx.Noise(0, 0.5, 300, 2000, 2000, 9000, 0.5, 0.35, 1.0, 0, 46);
        fx.Tone(BellV(0.25, 2), 0.45, 0.15, 96);
        add("SE_CriticalStart", Finish(fx, -14, 0.5, 0.7, 0.05));
    }
    {
        Fx fx(1.2);
        fx.Sweep(0, 0.45, 110, 38, 1.0, 0.001, 0.12, 0, 0, 0.2);
        fx.Sweep(0.025, 0.4, 140, 40, 0.7, 0.001, 0.1, 0, 0, 0.2);
        fx.Noise(0, 0.15, 1000, 10000, 600, 5000, 1.0, 0.0005, 0.03, 0, 47);
        fx.Drum(Drum::Crash, 0.01, 0.8);
        Voice ring = BellV(0.2, 1.41);
        ring.decay = 0.6, ring.fmIndex = 4;
        fx.Tone(ring, 0, 0.5, 81, 1, -0.3);
        fx.Tone(ring, 0.01, 0.5, 88, 0.8, 0.3);
        add("SE_Critical", Finish(fx, -9, 0.6, 0.75, 0.15));
    }
    {
        Fx fx(0.85);
        // The four sweeps start at 800, 1200, 1600 and 2000 Hz and each rises by the factor 2.25,
        // so the chord keeps its intervals while it climbs.
        for (int k = 0; k < 4; ++k) fx.Sweep(k * 0.03, 0.6, 400.0 * (k + 2), 900.0 * (k + 2), 0.08, 0.3, 0.5, 0, -0.5 + k * 0.33, 0.6);
        Rng rng(48);
        for (int k = 0; k < 10; ++k) fx.Tone(BellV(0.08), rng.Uniform() * 0.6, 0.05, 96 + rng.Int(12), 1, rng.Signed() * 0.8, uint64_t(k));
        add("SE_MagicStart", Finish(fx, -16, 0.7, 0.75, 0.1));
    }
    {
        Fx fx(0.75);
        Voice zap;
        zap.wave = Wave::Fm, zap.attack = 0.005, zap.decay = 0.3, zap.sustain = 0.3, zap.release = 0.1, zap.gain = 0.3;
        zap.fmRatio = 1.5, zap.fmIndex = 4, zap.fmIndexDecay = 0.2, zap.glideFrom = 18, zap.glideTime = 0.4, zap.reverb = 0.4;
        fx.Tone(zap, 0, 0.4, 72);
        fx.Noise(0, 0.45, 1000, 5000, 300, 1500, 0.4, 0.03, 0.3, 0, 49);
        add("SE_MagicAttack", Finish(fx, -15, 0.6, 0.7, 0.08));
    }
    {
        Fx fx(0.8);
        fx.Noise(0, 0.5, 200, 6000, 100, 1500, 0.9, 0.002, 0.12, 0, 50);
        Voice b = BellV(0.15, 2.41);
        for (int n : {79, 84, 90}) fx.Tone(b, 0.005, 0.3, n, 1, (n - 84) / 10.0);
        fx.Sweep(0, 0.3, 90, 45, 0.6, 0.002, 0.1);
        add("SE_MagicHit", Finish(fx, -12, 0.7, 0.75, 0.1));
    }
    {
        Fx fx(1.4);
        fx.Sweep(0, 0.7, 80, 35, 1.0, 0.002, 0.2, 0, 0, 0.3);
        fx.Noise(0, 0.9, 200, 9000, 100, 2000, 1.0, 0.002, 0.2, 0, 51);
        fx.Drum(Drum::Crash, 0.01, 0.9);
        Voice b = BellV(0.16, 2.41);
        b.decay = 0.8;
        for (int n : {74, 81, 86, 90, 93}) fx.Tone(b, 0.01, 0.6, n, 1, (n - 84) / 12.0);
        add("SE_MagicCritical", Finish(fx, -9, 0.8, 0.8, 0.2));
    }
    {
        Fx fx(0.6);
        fx.Sweep(0, 0.45, 900, 200, 0.25, 0.01, 0.2, 1, 0, 0.3);
        Rng rng(52);
        for (int k = 0; k < 14; ++k) fx.Drum(Drum::HatClosed, rng.Uniform() * 0.4, 0.3 * rng.Uniform(), rng.Signed() * 0.6, uint64_t(60 + k));
        add("SE_MagicMiss", Finish(fx, -18, 0.4, 0.6, 0.08));
    }
    // ---- the experience bar: a steady rising sound, cut wherever the fill ends ----
    {
        Fx fx(0.65);
        // A decay of 10 s leaves the level almost flat, still at about 0.94 after 0.65 s, so the
        // sound has no ending of its own and can be cut at any point.
        fx.Sweep(0, 0.65, 330, 1320, 0.12, 0.01, 10, 2, 0, 0.1);
        Voice tick = BellV(0.12, 2);
        tick.decay = 0.04, tick.fmIndex = 1;
        for (int k = 0; k < 14; ++k) fx.Tone(tick, k * 0.045, 0.03, 76 + k * 2, 1, k % 2 ? 0.2 : -0.2, uint64_t(k));
        add("SE_ExpFill", Finish(fx, -18, 0.3, 0.5, 0.02));
    }
    // ---- jingles ----
    {
        // The level title: a short fanfare in C that settles under the title's fade.
        Fx fx(2.6);
        Voice b = BrassV(0.24);
        const double q = 0.16;
        fx.Tone(b, 0, q * 0.8, 67);
        fx.Tone(b, q, q * 0.8, 72);
        fx.Tone(b, 2 * q, q * 0.8, 76);
        fx.Tone(b, 3 * q, 1.1, 79);
        for (int n : {60, 64, 67, 72}) fx.Tone(StringsV(0.07), 3 * q, 1.3, n, 1, (n - 66) / 12.0);
        fx.Tone(b, 3 * q, 1.1, 76, 0.6, -0.3);
        // A roll of eight strokes 60 ms apart, growing from 0.30 to 0.65. The next stroke would
        // fall at 0.48 s, exactly where the full one at 3 * q lands, so a change to q needs a
        // change here.
        for (int k = 0; k < 8; ++k) fx.Drum(Drum::Timpani, k * 0.06, 0.3 + 0.05 * k, 0, uint64_t(k));
        fx.Drum(Drum::Timpani, 3 * q, 1.0);
        fx.Drum(Drum::Crash, 3 * q, 0.6);
        add("JG_LevelTitle", Finish(fx, -13, 0.8, 0.8, 0.6));
    }
    {
        // Victory: three pick-ups and a rising close on the major chord.
        Fx fx(2.6);
        Voice b = BrassV(0.24);
        const double e = 0.13;
        // The last two notes, 68 and 70, climb in whole tones to the 72 that follows at 9 * e.
        const int line[6] = {72, 72, 72, 72, 68, 70};
        const double at[6] = {0, e, 2 * e, 3 * e, 5 * e, 7 * e};
        for (int k = 0; k < 6; ++k) fx.Tone(b, at[k], e * 0.85, line[k]);
        fx.Tone(b, 9 * e, 0.3, 72);
        fx.Tone(b, 11 * e, 0.8, 79);
        for (int n : {60, 67, 72, 76}) fx.Tone(StringsV(0.06), 11 * e, 0.9, n, 1, (n - 68) / 12.0);
        fx.Tone(b, 11 * e, 0.8, 76, 0.6, -0.3);
        for (double t : {0.0, 9 * e, 11 * e}) fx.Drum(Drum::Timpani, t, 0.8, 0, 7, 7);
        fx.Drum(Drum::Crash, 11 * e, 0.7);
        add("JG_Victory", Finish(fx, -13, 0.8, 0.8, 0.7));
    }
    {
        // Defeat: a slow falling line in D minor over a low chord, fading.
        Fx fx(2.6);
        Voice f = FluteV(0.3);
        const int line[5] = {74, 72, 70, 69, 65};
        const double len[5] = {0.32, 0.32, 0.32, 0.42, 0.9};
        double t = 0;
        for (int k = 0; k < 5; ++k) {
            fx.Tone(f, t, len[k] * 0.95, line[k]);
            t += len[k];
        }
        for (int n : {50, 57, 62, 65}) fx.Tone(StringsV(0.07), 0, 2.0, n, 1, (n - 58) / 12.0);
        fx.Drum(Drum::Timpani, 0, 0.6, 0, 3, -3);
        // 1.38 is the sum of the first four lengths, the start of the last melody note. It is
        // written out by hand and must follow any change to len.
        fx.Drum(Drum::Timpani, 1.38, 0.5, 0, 4, -3);
        add("JG_Defeat", Finish(fx, -16, 0.8, 0.8, 0.8));
    }
    {
        // Level-up: a quick climbing arpeggio and a bright chord.
        Fx fx(1.2);
        const int notes[6] = {72, 76, 79, 84, 88, 91};
        Voice b = BellV(0.22, 2);
        // The bells start every 50 ms up to 0.25 s, so the chord at 0.3 s falls on the next step.
        for (int k = 0; k < 6; ++k) fx.Tone(b, k * 0.05, 0.1, notes[k], 1, -0.5 + 0.2 * k, uint64_t(k));
        Voice br = BrassV(0.16);
        br.attack = 0.01, br.release = 0.2;
        for (int n : {72, 76, 79, 84}) fx.Tone(br, 0.3, 0.4, n, 1, (n - 78) / 10.0);
        fx.Drum(Drum::Crash, 0.3, 0.4);
        add("JG_LevelUp", Finish(fx, -14, 0.8, 0.8, 0.4));
    }
    return out;
}

}  // namespace

// Every call renders all the clips again and keeps nothing, so callers should hold on to the
// result.
std::vector<Clip> AllEffects() { return Make(); }

}  // namespace snd
