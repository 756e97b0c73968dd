// The twelve music tracks: each a song of its own in a mood that fits where it plays.
#include "sound/Songs.h"

#include <cmath>

namespace snd {

namespace {

// ---- instruments ----
Voice Flute() {
    // Fields that an instrument leaves alone keep the defaults of Voice, so changing those
    // defaults changes the instruments here too. Each function returns a new Voice, and a song can
    // adjust its copy without affecting other songs.
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.05, v.decay = 0.4, v.sustain = 0.8, v.release = 0.2, v.gain = 0.3;
    v.vibratoDepth = 18, v.vibratoDelay = 0.18, v.cutoff = 3200, v.reverb = 0.4, v.delay = 0.15;
    return v;
}
// A narrow pulse with a fast attack, which stays clear over drums. Prepare turns it into a full
// square, and BattlePlayer uses it for the lead and the arpeggio.
Voice SquareLead() {
    Voice v;
    v.wave = Wave::Pulse25;
    v.attack = 0.008, v.decay = 0.25, v.sustain = 0.65, v.release = 0.1, v.gain = 0.17;
    v.vibratoDepth = 14, v.vibratoDelay = 0.2, v.cutoff = 3800, v.reverb = 0.25, v.delay = 0.2;
    return v;
}
// The filter envelope adds the bright edge at the start of a note. Songs darken or brighten the
// brass through cutoff and cutoffEnv: MapEnemy lowers both.
Voice Brass() {
    Voice v;
    v.wave = Wave::Saw;
    v.attack = 0.035, v.decay = 0.25, v.sustain = 0.75, v.release = 0.15, v.gain = 0.2;
    v.detune = 6, v.vibratoDepth = 10, v.cutoff = 900, v.cutoffEnv = 2600, v.reverb = 0.35, v.delay = 0.05;
    return v;
}
// The attack of 0.45 s is longer than a beat at 144 bpm, which lasts about 0.42 s, so this voice
// suits held chords and slow lines. The low default gain leaves room for several notes at once.
Voice Strings(double gain = 0.05) {
    Voice v;
    v.wave = Wave::Saw;
    v.attack = 0.45, v.decay = 1.2, v.sustain = 0.85, v.release = 0.7, v.gain = gain;
    v.detune = 9, v.cutoff = 1700, v.reverb = 0.55;
    return v;
}
// A triangle has much weaker overtones than the saw of Strings, so this pad sits further back
// behind a flute or a bell.
Voice SoftPad(double gain = 0.07) {
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.3, v.decay = 1.0, v.sustain = 0.8, v.release = 0.6, v.gain = gain;
    v.detune = 7, v.cutoff = 2200, v.reverb = 0.55;
    return v;
}
// With no sustain the note rings out however long it is held, so a melody on this voice has gaps
// that the reverb and the delay fill.
Voice Bell(double gain = 0.12) {
    Voice v;
    v.wave = Wave::Fm;
    v.attack = 0.002, v.decay = 0.9, v.sustain = 0.0, v.release = 0.5, v.gain = gain;
    v.fmRatio = 3.5, v.fmIndex = 2.5, v.fmIndexDecay = 0.25, v.reverb = 0.45, v.delay = 0.2;
    return v;
}
Voice EPiano(double gain = 0.11) {
    Voice v;
    v.wave = Wave::Fm;
    v.attack = 0.003, v.decay = 0.9, v.sustain = 0.25, v.release = 0.25, v.gain = gain;
    v.fmRatio = 1, v.fmIndex = 1.6, v.fmIndexDecay = 0.35, v.reverb = 0.3, v.delay = 0.1;
    return v;
}
Voice Pluck(double gain = 0.2) {
    Voice v;
    v.wave = Wave::Pluck;
    v.attack = 0.001, v.decay = 3, v.sustain = 1, v.release = 0.12, v.gain = gain;
    v.cutoff = 4500, v.reverb = 0.3;
    return v;
}
Voice Organ(double gain = 0.07) {
    Voice v;
    v.wave = Wave::Organ;
    v.attack = 0.015, v.decay = 0.3, v.sustain = 0.9, v.release = 0.12, v.gain = gain;
    v.vibratoDepth = 8, v.vibratoRate = 6.5, v.vibratoDelay = 0.05, v.reverb = 0.35;
    return v;
}
// The basses send almost nothing to the reverb, which keeps the low end from blurring.
Voice TriBass(double gain = 0.34) {
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.005, v.decay = 0.3, v.sustain = 0.75, v.release = 0.08, v.gain = gain;
    v.cutoff = 1500, v.reverb = 0.05;
    return v;
}
// The short decay and the filter envelope give each note a bite, which suits the repeated quarters
// and eighths this bass mostly plays.
Voice SawBass(double gain = 0.26) {
    Voice v;
    v.wave = Wave::Saw;
    v.attack = 0.004, v.decay = 0.14, v.sustain = 0.55, v.release = 0.06, v.gain = gain;
    v.cutoff = 380, v.cutoffEnv = 1400, v.reverb = 0.04;
    return v;
}
Voice SquareBass(double gain = 0.2) {
    Voice v;
    v.wave = Wave::Square;
    v.attack = 0.004, v.decay = 0.12, v.sustain = 0.6, v.release = 0.05, v.gain = gain;
    v.cutoff = 650, v.cutoffEnv = 900, v.reverb = 0.04;
    return v;
}

// Steps of a scale in semitones above the tonic. With tonic 62, which is D, kMajor gives D E F# G
// A B C#.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
// The last step is 11 in place of the 10 of kMinor. It is the raised seventh that a major or
// seventh chord on the fifth step needs, such as the D# in the B7 of MapEnemy.
const std::vector<int> kHarmonic{0, 2, 3, 5, 7, 8, 11};
// Minor with a raised sixth, 9 in place of 8. In D that is B natural, which fits the G major
// chords of MapNeutral.
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};

// Filtered noise that loops without a seam: its end crossfades (equal power) into its start.
std::vector<float> LoopNoise(size_t length, double lowHz, double highHz, uint64_t seed) {
    // The crossfade takes a quarter of the loop but at most one second, so a short loop keeps most
    // of its plain noise.
    const size_t fade = std::min<size_t>(length / 4, kRate);
    // The extra frames are what the noise would have played after the end of the loop, and they
    // are what gets blended into the start.
    Mix m(length + fade);
    Rng rng(seed);
    for (size_t i = 0; i < m.size(); ++i) m.l[i] = m.r[i] = float(rng.Signed());
    // Two passes make the upper edge steeper than the lower one. Only the left channel is read
    // afterwards.
    LowPass(m, highHz);
    LowPass(m, highHz);
    HighPass(m, lowHz);
    std::vector<float> out(length);
    for (size_t i = 0; i < length; ++i) out[i] = m.l[i];
    for (size_t i = 0; i < fade; ++i) {
        double u = double(i) / double(fade);
        // At i = 0 the output is m.l[length], the natural successor of the last frame, so the jump
        // back is not heard. By the end of the fade only m.l[i] is left. Sine and cosine keep the
        // power constant, where a linear fade of unrelated noise would dip in the middle.
        out[i] = float(m.l[i] * std::sin(u * 1.5707963) + m.l[length + i] * std::cos(u * 1.5707963));
    }
    return out;
}

// The fire of the opening: a low roar and crackling embers.
void FireSound(Mix& dry, Mix& rev, size_t length) {
    // Different seeds keep the roar and the hiss independent of each other.
    auto roar = LoopNoise(length, 40, 320, 9001);
    auto hiss = LoopNoise(length, 1500, 6000, 9002);
    double rr = 0, rh = 0;
    // Both layers are divided by their own RMS below, so 0.05 and 0.008 are their real levels
    // whatever the filters take away. Changing a band therefore does not change the balance.
    for (size_t i = 0; i < length; ++i) rr += roar[i] * roar[i], rh += hiss[i] * hiss[i];
    rr = std::sqrt(rr / double(length)), rh = std::sqrt(rh / double(length));
    for (size_t i = 0; i < length; ++i) {
        double t = double(i) / kRate;
        // The roar swings between 0.75 and 1.25 of its level, four times a loop. A count that is
        // not whole would make the level jump at the joint.
        double wave = 1 + 0.25 * std::sin(6.2831853 * t * 4 / (double(length) / kRate));  // whole cycles a loop
        dry.l[i] += float(roar[i] / rr * 0.05 * wave);
        // The right channel plays the same noise 4410 frames ahead, which gives width without a
        // second buffer. The wrap by modulo is smooth because LoopNoise has already joined its
        // ends.
        dry.r[i] += float(roar[(i + 4410) % length] / rr * 0.05 * wave);
        dry.l[i] += float(hiss[i] / rh * 0.008);
        dry.r[i] += float(hiss[(i + 2205) % length] / rh * 0.008);
    }
    Rng rng(77);
    const size_t count = length / kRate * 9;
    for (size_t c = 0; c < count; ++c) {
        size_t at = size_t(rng.Uniform() * double(length));
        // The product of two random numbers leans towards zero, so most embers are faint and few
        // come near the top of the range, 0.65.
        double pan = rng.Signed() * 0.8, vel = 0.15 + 0.5 * rng.Uniform() * rng.Uniform();
        Hit(dry, rev, rng.Chance(0.3) ? Drum::Rim : Drum::HatClosed, at, vel, pan, rng.Next());
    }
}

Song Fire() {
    Song s;
    s.id = "BGM_Fire";
    // Tonic 62 is D, in line with the chord names in the form. Those are absolute, so moving a
    // song to another key means changing the tonic, the chords and the centres of the voices
    // together.
    s.bpm = 63, s.tonic = 62, s.scale = kMinor, s.style = Melody::Medium, s.melodyCenter = 69;
    s.lead = Flute();
    s.lead.gain = 0.26;
    s.counter = Strings(0.07);
    s.pad = Strings(0.045);
    s.padCenter = 53;
    s.bass = Strings(0.09);
    // The strings serve as a drone here, and the low cutoff strips them down to their deepest
    // overtones.
    s.bass.cutoff = 500;
    s.bassStyle = Bass::Whole, s.bassOctave = 26;
    // After the letter and the space come sixteen steps, a full bar of sixteenths. The first row
    // strikes on steps 1 and 13, the second on 13 and 15.
    s.drums1 = {"P x...........o...", "T ............o.o."};
    s.fills = false, s.crash = false;
    s.form = {{"Dm Bb Gm A", 11, 0, true},
              {"Dm Bb Gm A7", 11, 1, true, true, 1},
              {"Gm Dm Bb A", 12, 1, true, false},
              {"Dm Bb Gm,A Dm", 11, 0, true, false, 1}};
    s.reverbSize = 0.88;
    // Fire is the one song that sets this hook, which lays the roar and the embers over the music.
    s.extra = FireSound;
    return s;
}

Song Title() {
    Song s;
    s.id = "BGM_Title";
    s.bpm = 92, s.tonic = 60, s.scale = kMajor, s.style = Melody::Medium, s.melodyCenter = 72;
    s.lead = Brass();
    s.lead.gain = 0.27;
    // Lead and counter share the brass sound and are told apart by level: 0.27 against 0.13.
    s.counter = Brass();
    s.counter.gain = 0.13;
    s.pad = Strings();
    s.bass = SawBass();
    s.bassStyle = Bass::Halves;
    s.drums1 = {"K x.......x.......", "P x...............", "S ............o.o."};
    s.drums2 = {"K x.......x.x.....", "S ..o.x.o...o.x.oo", "P x.......x......."};
    s.form = {{"C G Am F", 21, 1}, {"C G F,G C", 21, 2, true, true, 1}, {"Am Em F G", 22, 2},
              {"C G Am F", 21, 2, true, true}, {"F G Em,Am F,G", 23, 1}};
    return s;
}

Song MainMenu() {
    Song s;
    s.id = "BGM_MainMenu";
    s.bpm = 84, s.tonic = 65, s.scale = kMajor, s.style = Melody::Medium, s.melodyCenter = 77;
    s.lead = Flute();
    s.lead.gain = 0.24;
    s.counter = EPiano(0.1);
    s.pad = SoftPad();
    s.padCenter = 58;
    s.arp = Bell(0.08);
    s.arpStyle = Arp::Up8, s.arpCenter = 70;
    s.bass = TriBass();
    s.bassStyle = Bass::Whole, s.bassOctave = 36;
    s.drums1 = {"Z ..x...x...x...x.", "K x.........x....."};
    s.fills = false;
    s.form = {{"F C Dm Bb", 31, 0}, {"F C Bb C", 31, 1, true, true, 1}, {"Dm Am Bb F", 32, 1},
              {"Gm C Am,Dm Gm,C", 33, 1, true, true}, {"F C Dm Bb", 31, 1}, {"Gm Am Bb C", 34, 0}};
    // At 84 bpm a beat lasts about 0.714 s, so 0.75 beats make an echo of about 0.536 s, a dotted
    // eighth that falls between the beats.
    s.delayBeats = 0.75;
    return s;
}

Song Overture() {
    Song s;
    s.id = "BGM_Overture";
    s.bpm = 76, s.tonic = 69, s.scale = kMinor, s.style = Melody::Slow, s.melodyCenter = 76;
    s.lead = Flute();
    s.lead.wave = Wave::Pulse25, s.lead.cutoff = 1800, s.lead.gain = 0.2;  // a reed
    s.counter = Strings(0.08);
    s.pad = Strings();
    s.arp = Pluck(0.16);
    s.arp.reverb = 0.45;
    s.arpStyle = Arp::Up16, s.arpCenter = 62;
    s.bass = TriBass(0.3);
    s.bassStyle = Bass::Whole, s.bassOctave = 33;
    s.drums2 = {"P x.......o.......", "P ..............o."};
    s.drums1 = {"P x..............."};
    s.fills = false, s.crash = false;
    // The chords are not limited to the scale: E and E7 contain a G# that A minor in kMinor lacks.
    s.form = {{"Am F C G", 41, 0}, {"Am F C E", 41, 1, true, true, 1}, {"F G Em Am", 42, 1},
              {"Dm G C E7", 43, 2, true, true}};
    return s;
}

Song Prepare() {
    Song s;
    s.id = "BGM_Prepare";
    s.bpm = 100, s.tonic = 67, s.scale = kMajor, s.style = Melody::Medium, s.melodyCenter = 74;
    s.lead = SquareLead();
    s.lead.wave = Wave::Square, s.lead.cutoff = 2200, s.lead.gain = 0.14;
    s.counter = Flute();
    s.counter.gain = 0.18;
    // There is no pad here, so the strummed plucks below carry the chords.
    s.padOn = false;
    s.arp = Pluck(0.13);
    s.arpStyle = Arp::Strum, s.arpCenter = 60;
    s.bass = TriBass();
    s.bassStyle = Bass::RootFifth, s.bassOctave = 36;
    s.drums1 = {"K x.......x.......", "Z x.x.x.x.x.x.x.x.", "R ....x.......x..."};
    s.drums2 = {"K x.......x..x....", "Z xxxxxxxxxxxxxxxx", "L ....x.......x..."};
    s.crash = false;
    s.form = {{"G Em C D", 51, 1}, {"G Em C,D G", 51, 1, true, false, 1}, {"C D Bm Em", 52, 2, true, true},
              {"Am D G,Em C,D", 53, 2}, {"G Em C D", 51, 0}};
    return s;
}

Song MapPlayer() {
    Song s;
    s.id = "BGM_Map_Player";
    s.bpm = 112, s.tonic = 62, s.scale = kMajor, s.style = Melody::Medium, s.melodyCenter = 74;
    s.lead = SquareLead();
    s.counter = Brass();
    s.counter.gain = 0.12;
    s.pad = Strings(0.04);
    s.bass = SawBass();
    s.bassStyle = Bass::Quarters;
    s.drums1 = {"K x.......x.......", "S ....x.......x...", "H x.x.x.x.x.x.x.x."};
    // The busier of the two patterns: more kicks, a light extra snare on the last step and a hat
    // with three strokes to each beat.
    s.drums2 = {"K x..x....x.x.....", "S ....x.......x..o", "H xxx.xxx.xxx.xxx."};
    s.form = {{"D A Bm G", 61, 1}, {"D A G,A D", 61, 1, true, false, 1}, {"Bm F#m G A", 62, 2, true, true},
              {"G A F#m Bm", 63, 2}, {"Em A D,Bm G,A", 64, 1}, {"G A D A", 61, 2, true, true}};
    return s;
}

Song MapFriend() {
    Song s;
    s.id = "BGM_Map_Friend";
    s.bpm = 104, s.tonic = 69, s.scale = kMajor, s.style = Melody::Medium, s.melodyCenter = 76;
    s.lead = Flute();
    s.counter = EPiano(0.09);
    s.pad = SoftPad(0.05);
    s.arp = Pluck(0.12);
    s.arpStyle = Arp::Up8, s.arpCenter = 64;
    s.bass = TriBass();
    s.bassStyle = Bass::Walking, s.bassOctave = 33;
    s.drums1 = {"K x.......x.......", "Z x.xxx.xxx.xxx.xx"};
    s.drums2 = {"K x.......x..x....", "Z x.xxx.xxx.xxx.xx", "R ....x.......x..."};
    s.crash = false;
    s.form = {{"A E F#m D", 71, 1}, {"A E D,E A", 71, 1, true, false, 1}, {"D E C#m F#m", 72, 2, true, true},
              {"Bm E A,F#m D,E", 73, 2}, {"A E F#m D", 71, 0}};
    return s;
}

Song MapEnemy() {
    Song s;
    s.id = "BGM_Map_Enemy";
    // The melody centre of 67 is the lowest of all the songs, and with the darker brass it gives
    // the enemy its weight.
    s.bpm = 120, s.tonic = 64, s.scale = kHarmonic, s.style = Melody::Medium, s.melodyCenter = 67;
    s.lead = Brass();
    s.lead.cutoff = 700, s.lead.cutoffEnv = 1800;
    s.counter = Organ(0.06);
    s.pad = Strings(0.04);
    s.padCenter = 55;
    s.bass = SawBass(0.24);
    s.bassStyle = Bass::Eighths, s.bassOctave = 28;
    s.drums1 = {"K x.....x...x.....", "T ........x.......", "H x.x.x.x.x.x.x.x."};
    s.drums2 = {"K x.....x.x.x.....", "S ....x.......x...", "T ..........x..x.x", "H x.x.x.x.x.x.x.x."};
    s.form = {{"Em C Am B7", 81, 1}, {"Em C Am,B7 Em", 81, 1, true, false, 1}, {"C D B7 Em", 82, 2, true, true},
              {"Am Em C B7", 83, 2}, {"Em,D C,D Em B7", 84, 2}, {"Em C Am B7", 81, 0}};
    return s;
}

Song MapNeutral() {
    Song s;
    s.id = "BGM_Map_Neutral";
    s.bpm = 92, s.tonic = 62, s.scale = kDorian, s.style = Melody::Slow, s.melodyCenter = 74;
    // The bell cannot hold a note, so it is paired with the slow melody style and the long echo
    // set at the end of this song.
    s.lead = Bell(0.16);
    s.counter = Flute();
    s.counter.gain = 0.16;
    s.pad = SoftPad(0.06);
    s.arp = EPiano(0.07);
    s.arpStyle = Arp::Broken8, s.arpCenter = 62;
    s.bass = TriBass(0.3);
    s.bassStyle = Bass::Halves, s.bassOctave = 26;
    s.drums1 = {"Z ..x...x...x...x.", "R x.....x...x....."};
    s.fills = false, s.crash = false;
    s.form = {{"Dm G Dm G", 91, 0}, {"Am C G Dm", 91, 1, true, false, 1}, {"F C G Am", 92, 1, true, true},
              {"Dm G Em A", 93, 1}, {"Dm G Am Dm", 94, 0}};
    // At 92 bpm, 1.5 beats come to about 0.98 s.
    s.delayBeats = 1.5, s.delayFeedback = 0.4;
    return s;
}

Song BattlePlayer() {
    Song s;
    s.id = "BGM_Battle_Player";
    s.bpm = 144, s.tonic = 71, s.scale = kMinor, s.style = Melody::Fast, s.melodyCenter = 74;
    s.lead = SquareLead();
    s.counter = Brass();
    s.counter.gain = 0.11;
    s.pad = Strings(0.035);
    s.arp = SquareLead();
    // The arpeggio uses the lead's sound, so it is made much quieter, duller and free of vibrato.
    // Otherwise its sixteenths would cover the melody.
    s.arp.gain = 0.05, s.arp.cutoff = 2500, s.arp.vibratoDepth = 0, s.arp.delay = 0.1;
    s.arpStyle = Arp::Up16, s.arpCenter = 66;
    s.bass = SawBass();
    s.bassStyle = Bass::Eighths, s.bassOctave = 35;
    s.drums1 = {"K x...x...x...x...", "S ....x.......x...", "H x.x.x.x.x.x.x.x."};
    s.drums2 = {"K x..xx...x..x....", "S ....x.......x.xx", "H xxxxxxxxxxxxxxxx"};
    // Each section has eight chord groups where the map songs have four, so at this fast tempo the
    // harmony does not come round too soon.
    s.form = {{"Bm G D A Bm G Em F#", 101, 1},
              {"Bm G D A Bm G Em F#", 101, 2, true, true, 1},
              {"G A F#m Bm G A F# F#", 102, 2},
              {"Em F# Bm G Em A F# F#", 103, 1, true, true}};
    s.delayBeats = 0.75;
    return s;
}

Song BattleEnemy() {
    Song s;
    s.id = "BGM_Battle_Enemy";
    s.bpm = 150, s.tonic = 60, s.scale = kHarmonic, s.style = Melody::Fast, s.melodyCenter = 70;
    s.lead = Brass();
    s.lead.cutoff = 1600, s.lead.gain = 0.3;
    s.counter = Organ(0.06);
    // With no pad, the organ on the offbeats supplies the harmony and leaves room for the
    // galloping bass.
    s.padOn = false;
    s.arp = Organ(0.05);
    s.arpStyle = Arp::Offbeat, s.arpCenter = 62;
    s.bass = SquareBass();
    s.bassStyle = Bass::Gallop, s.bassOctave = 36;
    s.drums1 = {"K x.x...x.x.x...", "S ....x.......x...", "H x.x.x.x.x.x.x.x."};
    s.drums2 = {"K x.x.x.x.x.x.x.x.", "S ....x.......x..x", "T ..............xx", "O ..x...x...x...x."};
    s.form = {{"Cm Ab Bb G Cm Ab Fm G", 111, 1},
              {"Cm Ab Bb G Cm Ab Fm G", 111, 2, true, true, 1},
              {"Fm Cm Ab G Fm Cm Db G", 112, 2},
              {"Cm Bb Ab G Cm Bb Ab,Bb G", 113, 2, true, true}};
    return s;
}

Song BattleBoss() {
    Song s;
    s.id = "BGM_Battle_Boss";
    s.bpm = 160, s.tonic = 69, s.scale = kHarmonic, s.style = Melody::Fast, s.melodyCenter = 72;
    s.lead = Organ(0.11);
    // The organ keeps its attack, release, vibrato and reverb, but its tone is replaced by FM with
    // a ratio of 2, which gives only odd harmonics and a hollow, hard sound.
    s.lead.wave = Wave::Fm, s.lead.fmRatio = 2, s.lead.fmIndex = 1.8, s.lead.fmIndexDecay = 0.5;
    s.lead.sustain = 0.8, s.lead.decay = 0.3, s.lead.gain = 0.16;
    s.counter = Brass();
    s.counter.gain = 0.12;
    s.pad = Strings(0.045);
    s.padCenter = 57;
    s.arp = Bell(0.05);
    s.arpStyle = Arp::Up16, s.arpCenter = 69;
    s.bass = SawBass(0.25);
    s.bassStyle = Bass::Eighths, s.bassOctave = 33;
    s.drums1 = {"K x...x...x...x...", "S ....x.......x...", "P x...............", "H x.x.x.x.x.x.x.x."};
    s.drums2 = {"K xx..x.x.xx..x.x.", "S ....x.......x...", "P x.......x.......", "H xxxxxxxxxxxxxxxx",
                "T .............xxx"};
    s.form = {{"Am F Dm E Am F Bb E", 121, 1},
              {"Am F Dm E Am F Bb E", 121, 2, true, true, 1},
              {"Dm Am Bb E Dm Am F,G#dim E", 122, 2},
              {"Am,G F,E Dm E Am,G F,E Bb E7", 123, 2, true, true}};
    return s;
}

}  // namespace

std::vector<Song> AllSongs() {
    // A song reaches callers only through this list, so a new one must be added here, and the list
    // sets the order in which they get them.
    return {Fire(),      Title(),     MainMenu(),   Overture(),     Prepare(),     MapPlayer(),
            MapFriend(), MapEnemy(),  MapNeutral(), BattlePlayer(), BattleEnemy(), BattleBoss()};
}

}  // namespace snd
