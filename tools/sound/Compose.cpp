/*
 * Turns a Song into a finished stereo loop in two stages. For each section, the chord text becomes
 * a list of half-bar chords, and the Composer appends notes and drum hits to its lists, timed in
 * sixteenth steps from the start of the song. RenderSong then converts steps to samples, plays
 * each list with its own voice into dry, reverb and delay buffers, and runs the effects, the loop
 * fold and the mastering in that order. The melody must be written before the second voice, which
 * reads it. Random choices come from seeds in the song, so the same song gives the same notes.
 */
#include "sound/Compose.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace snd {

namespace {

constexpr int kSteps = 16;  // sixteenth notes in a bar
// Seconds of extra room after the loop's end, so that the last notes, echoes and reverb can ring
// out before FoldLoop brings them back into the loop.
constexpr double kTail = 6.0;

struct Chord {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // from the root
    // Compares pitch classes, so octaves do not matter: with root 0 the interval 14 matches pitch
    // class 2. The double modulo keeps a negative pc in 0..11, for example -1 becomes 11.
    bool Has(int pc) const {
        for (int i : intervals)
            if ((root + i) % 12 == ((pc % 12) + 12) % 12) return true;
        return false;
    }
};

// The text must start with a capital A to G, because that letter indexes the table directly.
// "Bbm7" gives B = 11, then (11 + 11) % 12 = 10 for the flat, then the intervals 0 3 7 10. A
// suffix that is not listed becomes a major triad without any message.
Chord ParseChord(const std::string& t) {
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    Chord c;
    size_t i = 0;
    c.root = letters[t[0] - 'A'];
    ++i;
    if (i < t.size() && t[i] == '#') c.root = (c.root + 1) % 12, ++i;
    if (i < t.size() && t[i] == 'b') c.root = (c.root + 11) % 12, ++i;
    std::string q = t.substr(i);
    if (q.empty()) c.intervals = {0, 4, 7};
    else if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "maj7") c.intervals = {0, 4, 7, 11};
    else if (q == "dim") c.intervals = {0, 3, 6};
    else if (q == "aug") c.intervals = {0, 4, 8};
    else if (q == "sus4") c.intervals = {0, 5, 7};
    else if (q == "sus2") c.intervals = {0, 2, 7};
    else if (q == "5") c.intervals = {0, 7};
    else if (q == "add9") c.intervals = {0, 4, 7, 14};
    else if (q == "m9") c.intervals = {0, 3, 7, 10, 14};
    else c.intervals = {0, 4, 7};
    return c;
}

// The chords of a section, one per half bar.
std::vector<Chord> HalfBars(const std::string& text) {
    std::vector<Chord> out;
    std::istringstream in(text);
    std::string bar;
    // A bar without a comma is stored twice, so "Dm Bb,C" becomes Dm Dm Bb C. The list therefore
    // has an even size, and other methods rely on size / 2 being the number of bars and index * 8
    // being the step.
    while (in >> bar) {
        auto comma = bar.find(',');
        if (comma == std::string::npos) {
            Chord c = ParseChord(bar);
            out.push_back(c);
            out.push_back(c);
        } else {
            out.push_back(ParseChord(bar.substr(0, comma)));
            out.push_back(ParseChord(bar.substr(comma + 1)));
        }
    }
    return out;
}

// A note of a part: start and length in steps from the start of the song.
struct Ev {
    // Doubles, because onsets and lengths may fall between steps: a strum spreads its notes by
    // 0.06 of a step.
    double step, len, midi, vel;
};

// One-bar rhythm cells of the melody (onset, length in sixteenths).
using Cell = std::vector<std::pair<int, int>>;
// The notes of each cell follow one another without a gap and fill exactly 16 steps; a new cell
// should do the same. Melody picks by index from a seeded generator, so adding, removing or
// reordering cells changes existing tunes.
const std::vector<Cell>& Cells(Melody m) {
    static const std::vector<Cell> slow = {{{0, 8}, {8, 8}}, {{0, 12}, {12, 4}}, {{0, 4}, {4, 4}, {8, 8}},
                                           {{0, 6}, {6, 2}, {8, 8}}, {{0, 6}, {6, 2}, {8, 4}, {12, 4}}};
    static const std::vector<Cell> medium = {{{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
                                             {{0, 2}, {2, 2}, {4, 4}, {8, 6}, {14, 2}},
                                             {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
                                             {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
                                             {{0, 3}, {3, 3}, {6, 2}, {8, 8}}};
    static const std::vector<Cell> fast = {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
                                           {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
                                           {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
                                           {{0, 4}, {4, 2}, {6, 2}, {8, 3}, {11, 3}, {14, 2}},
                                           {{0, 2}, {2, 1}, {3, 1}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}};
    return m == Melody::Slow ? slow : m == Melody::Medium ? medium : fast;
}

// Collects the events of the whole song, section after section; the methods only append. It keeps
// a reference, so the Song must outlive it.
struct Composer {
    const Song& s;
    std::vector<Ev> lead, counter, pad, arp, bass;
    std::vector<std::pair<double, std::pair<char, double>>> drums;  // step, (kind, velocity)

    explicit Composer(const Song& song) : s(song) {}

    // Measures from the tonic, so the scale holds semitones 0..11 above it and the tonic's octave
    // drops out: with tonic 62, note 61 gives -1 and then 11. At least one such value is needed,
    // or Melody's search for its starting note would not end.
    bool InScale(int midi) const {
        int pc = ((midi - s.tonic) % 12 + 12) % 12;
        return std::find(s.scale.begin(), s.scale.end(), pc) != s.scale.end();
    }

    // The melody of one section from its seed.
    void Melody(const Section& sec, const std::vector<Chord>& ch, double at) {
        const int bars = int(ch.size() / 2);
        const int phrases = std::max(1, bars / 2);
        // Declared outside the phrase loop, so each phrase carries on from the last note of the
        // one before.
        int cur = s.melodyCenter;
        while (!InScale(cur)) ++cur;
        for (int p = 0; p < phrases; ++p) {
            // Phrases 1 and 3 share their motif; 2 answers; the last closes.
            const bool last = p == phrases - 1;
            // Four phrases get the roles 0, 1, 0 and 2 + ending. The ending thus changes only the
            // seed of the closing phrase and leaves the rest of the tune alone.
            const int role = (p % 2 == 0) ? 0 : (last ? 2 + sec.ending : 1);
            // Seeded by role, so phrases with the same role share their rhythm and first
            // direction, which are drawn before the chords have any influence. Pitches may still
            // differ: the starting note and chords differ, and each accepted candidate below uses
            // up a random number.
            Rng rng(sec.seed * 1000 + uint64_t(role) * 7 + 3);
            // A separate generator for loudness, seeded by phrase, so that a repeated motif varies
            // in touch without disturbing the draws that make the tune.
            Rng vary(sec.seed * 31 + uint64_t(p));
            const auto& cells = Cells(s.style);
            Cell c1 = cells[size_t(rng.Int(int(cells.size())))];
            Cell c2 = cells[size_t(rng.Int(int(cells.size())))];
            // The closing phrase swaps its second bar for a short run into a held note of 12
            // steps. The random cell is drawn above in any case, so the later draws stay in place.
            if (role >= 2) c2 = s.style == Melody::Fast ? Cell{{0, 2}, {2, 2}, {4, 12}} : Cell{{0, 4}, {4, 12}};
            if (role == 1 && s.style != Melody::Slow) c2 = Cell{{0, 4}, {4, 4}, {8, 8}};
            std::vector<std::pair<int, int>> notes;
            for (auto& n : c1) notes.push_back(n);
            for (auto& n : c2) notes.push_back({n.first + kSteps, n.second});
            int dir = rng.Chance(0.5) ? 1 : -1;
            for (size_t k = 0; k < notes.size(); ++k) {
                const int step = p * 2 * kSteps + notes[k].first;
                // Eight steps make one chord entry: in phrase 1, the note at 8 has step 32 + 8 =
                // 40 and chord 5, the second half of the third bar. The clamp covers a one-bar
                // section, whose single phrase is still two bars long.
                const Chord& chord = ch[size_t(std::min<int>(int(ch.size()) - 1, step / (kSteps / 2)))];
                // A note counts as strong if it starts a half bar or lasts at least 6 steps;
                // strong notes must be chord tones.
                const bool strong = notes[k].first % 8 == 0 || notes[k].second >= 6;
                const bool end = k + 1 == notes.size();
                // Mostly steps, now and then a leap; the line turns at random and back towards the
                // middle of its range when it strays.
                static const int sizes[8] = {1, 2, 2, 2, 3, 4, 5, 7};
                if (rng.Chance(0.3)) dir = -dir;
                // These limits come after the random turn so that they override it.
                if (cur > s.melodyCenter + 6) dir = -1;
                if (cur < s.melodyCenter - 6) dir = 1;
                const double desired = cur + dir * sizes[rng.Int(8)];
                int best = cur;
                double bestScore = 1e9;
                // The window spans 20 semitones, so each pitch class occurs in it and even the
                // closing note, which must be the chord's root, finds a candidate.
                for (int cand = s.melodyCenter - 9; cand <= s.melodyCenter + 10; ++cand) {
                    // Chord tones outside the scale are allowed too, such as the C sharp of A7 in
                    // D minor.
                    if (!InScale(cand) && !chord.Has(cand)) continue;
                    if ((strong || end) && !chord.Has(cand)) continue;
                    if (end && role >= 2 && ((cand - chord.root) % 12 + 12) % 12 != 0) continue;
                    // The lowest score wins. With cur 74 and desired 76, note 76 scores 0, 77
                    // scores 1 and a repeated 74 scores 2 + 2 = 4, before the random part that
                    // settles near ties.
                    double score = std::abs(cand - desired) + (cand == cur ? 2.0 : 0) + rng.Uniform() * 1.0;
                    if (score < bestScore) bestScore = score, best = cand;
                }
                cur = best;
                double vel = (notes[k].first % 4 == 0 ? 1.0 : 0.82) * (0.92 + 0.08 * vary.Uniform());
                lead.push_back({at + step, double(notes[k].second), double(cur), vel});
            }
        }
    }

    // The second voice: under each long or strong melody note, the chord tone a third to a sixth below.
    void Counter(const std::vector<Ev>& from, size_t first, const std::vector<Chord>& ch, double at) {
        // The list holds the lead of the whole song; `first` is where this section's notes begin,
        // so earlier sections are not doubled again.
        for (size_t i = first; i < from.size(); ++i) {
            const Ev& e = from[i];
            // Skips short notes off the beat, so the second voice moves more calmly than the lead.
            if (e.len < 3 && std::fmod(e.step - at, 4) != 0) continue;
            const Chord& chord = ch[size_t(std::min<int>(int(ch.size()) - 1, int((e.step - at) / (kSteps / 2))))];
            int best = int(e.midi) - 3;
            // Takes the nearest chord tone from 3 to 9 semitones below: under 72 with a C major
            // chord, 69 and 68 fail and 67 is taken.
            for (int d = 3; d <= 9; ++d)
                if (chord.Has(int(e.midi) - d)) {
                    best = int(e.midi) - d;
                    break;
                }
            counter.push_back({e.step, e.len, double(best), e.vel * 0.8});
        }
    }

    // Tries each inversion on each fitting bass note in the octave below the center and keeps the
    // one that moves least from the previous chord. With center 60 and no previous chord, C major
    // gives 60 64 67. F major after it gives 60 65 69: the voices move 0 + 1 + 2 = 3, plus 2.25
    // for lying off center.
    std::vector<int> Voicing(const Chord& c, int center, const std::vector<int>& prev) const {
        std::vector<int> bestV;
        double bestD = 1e9;
        const int n = int(c.intervals.size());
        for (int inv = 0; inv < n; ++inv) {
            for (int base = center - 12; base <= center; ++base) {
                if ((base % 12 + 12) % 12 != (c.root + c.intervals[size_t(inv)]) % 12) continue;
                std::vector<int> v;
                for (int k = 0; k < n; ++k) {
                    int pc = (c.root + c.intervals[size_t((inv + k) % n)]) % 12;
                    // Starting one above the previous note keeps the voicing strictly rising,
                    // without doubled notes.
                    int note = v.empty() ? base : v.back() + 1;
                    while ((note % 12 + 12) % 12 != pc) ++note;
                    v.push_back(note);
                }
                double d = 0;
                // Voices can be paired only when both chords have the same number of notes.
                // Otherwise, as for the first chord, the bass note's distance from the center
                // decides.
                if (prev.size() == v.size())
                    for (size_t k = 0; k < v.size(); ++k) d += std::abs(v[k] - prev[k]);
                else
                    d = std::abs(v[0] - center) * 2;
                d += std::abs((v.front() + v.back()) / 2.0 - center) * 0.5;
                if (d < bestD) bestD = d, bestV = v;
            }
        }
        return bestV;
    }

    void Harmony(const Section& sec, const std::vector<Chord>& ch, double at) {
        std::vector<int> prevPad, prevArp;
        for (size_t h = 0; h < ch.size(); ++h) {
            const double t0 = at + double(h) * (kSteps / 2);
            // True only for the second half of a bar that keeps its chord. The pad then holds the
            // note struck in the first half, which was given the full 16 steps, and strikes again
            // at the next bar.
            const bool sameAsPrev = h % 2 == 1 && ch[h].root == ch[h - 1].root && ch[h].intervals == ch[h - 1].intervals;
            if (s.padOn && !sameAsPrev) {
                double len = (h % 2 == 0 && h + 1 < ch.size() && ch[h + 1].root == ch[h].root &&
                              ch[h + 1].intervals == ch[h].intervals)
                                 ? kSteps
                                 : kSteps / 2;
                prevPad = Voicing(ch[h], s.padCenter, prevPad);
                for (int n : prevPad) pad.push_back({t0, len - 0.25, double(n), sec.intensity == 0 ? 0.8 : 1.0});
            }
            if (s.arpStyle != Arp::None) {
                prevArp = Voicing(ch[h], s.arpCenter, prevArp);
                std::vector<int> v = prevArp;
                // Adding the octave gives a triad four notes to run through. It also means at
                // least three entries even for a two-note chord, which Waltz needs for its index
                // 2.
                v.push_back(prevArp[0] + 12);
                const double vel = sec.intensity == 0 ? 0.75 : 1.0;
                switch (s.arpStyle) {
                    case Arp::Up8:
                        for (int k = 0; k < 4; ++k) arp.push_back({t0 + k * 2, 2, double(v[size_t(k) % v.size()]), vel});
                        break;
                    case Arp::Up16:
                        for (int k = 0; k < 8; ++k) {
                            // Rises in the first half of the bar and falls in the second: with
                            // four notes, 0 1 2 3 0 1 2 3 and then 3 2 1 0 3 2 1 0.
                            int idx = (h % 2 == 0) ? k % int(v.size()) : (int(v.size()) - 1 - k % int(v.size()));
                            arp.push_back({t0 + k, 1, double(v[size_t(idx)]), vel * (k % 2 ? 0.8 : 1.0)});
                        }
                        break;
                    case Arp::Broken8: {
                        static const int order[4] = {0, 2, 1, 2};
                        for (int k = 0; k < 4; ++k)
                            arp.push_back({t0 + k * 2, 2, double(v[size_t(std::min<int>(order[k], int(v.size()) - 1))]), vel});
                        break;
                    }
                    // Three strokes of 3 + 3 + 2 steps fill the half bar. Each higher note starts
                    // 0.06 of a step later, like a hand crossing strings.
                    case Arp::Strum: {
                        static const double on[3] = {0, 3, 6};
                        static const double ln[3] = {3, 3, 2};
                        for (int k = 0; k < 3; ++k)
                            for (size_t q = 0; q < prevArp.size(); ++q)
                                arp.push_back({t0 + on[k] + double(q) * 0.06, ln[k], double(prevArp[q]),
                                               vel * (k == 0 ? 1.0 : 0.75)});
                        break;
                    }
                    case Arp::Offbeat:
                        // Steps 2 and 6 of the half bar, midway between the beats.
                        for (int k = 0; k < 2; ++k)
                            for (int n : prevArp) arp.push_back({t0 + 2 + k * 4, 1.2, double(n), vel});
                        break;
                    case Arp::Waltz:
                        for (int k = 0; k < 4; ++k)
                            arp.push_back({t0 + k * 2, 2, double(v[size_t(k == 0 ? 0 : (k % 2 ? 1 : 2))]),
                                           vel * (k == 0 ? 1.0 : 0.7)});
                        break;
                    case Arp::None: break;
                }
            }
        }
    }

    void BassLine(const Section& sec, const std::vector<Chord>& ch, double at) {
        // The loop takes every second entry, so in a bar with two chords only the first one's root
        // sounds.
        if (sec.intensity == 0 && s.bassStyle != Bass::Whole) {
            // Quiet sections: the roots only, held.
            for (size_t h = 0; h < ch.size(); h += 2)
                bass.push_back({at + double(h) * 8, 15.5, double(s.bassOctave + ch[h].root), 0.8});
            return;
        }
        for (size_t h = 0; h < ch.size(); ++h) {
            const double t0 = at + double(h) * 8;
            const int root = s.bassOctave + ch[h].root;
            const int fifth = root + 7;
            // The second interval of the chord, which is a real third only in chords that have
            // one: sus4 gives the fourth and a "5" chord the fifth.
            const int third = root + ch[h].intervals[1 % ch[h].intervals.size()];
            switch (s.bassStyle) {
                case Bass::Whole:
                    if (h % 2 == 0) bass.push_back({t0, 15.5, double(root), 1});
                    break;
                // The fifth is dropped an octave, so over C at 36 the second half plays 31, a
                // fourth below the root.
                case Bass::Halves: bass.push_back({t0, 7.5, double(h % 2 ? fifth - 12 : root), 1}); break;
                case Bass::Quarters:
                    bass.push_back({t0, 3.5, double(root), 1});
                    bass.push_back({t0 + 4, 3.5, double(h % 2 ? fifth : root), 0.85});
                    break;
                case Bass::Eighths:
                    // The last eighth of the bar jumps up an octave.
                    for (int k = 0; k < 4; ++k)
                        bass.push_back({t0 + k * 2, 1.6, double(root + (k == 3 && h % 2 ? 12 : 0)), k % 2 ? 0.8 : 1.0});
                    break;
                case Bass::RootFifth:
                    bass.push_back({t0, 2.5, double(root), 1});
                    bass.push_back({t0 + 3, 1, double(root), 0.7});
                    bass.push_back({t0 + 4, 3.5, double(fifth - 12), 0.9});
                    break;
                // Root, third, low fifth, then a semitone next to the coming root, from below if
                // that root is higher and from above otherwise. A bar of C going to F plays 36 40
                // 31 40, and then 41. In the last half bar of a section, the chord's own root
                // stands in for the next.
                case Bass::Walking: {
                    int next = s.bassOctave + ch[std::min(h + 1, ch.size() - 1)].root;
                    bass.push_back({t0, 3.6, double(h % 2 ? fifth - 12 : root), 1});
                    bass.push_back({t0 + 4, 3.6, double(h % 2 ? next + (next > root ? -1 : 1) : third), 0.85});
                    break;
                }
                case Bass::Gallop:
                    for (int k = 0; k < 2; ++k) {
                        bass.push_back({t0 + k * 4, 1.5, double(root), 1});
                        bass.push_back({t0 + k * 4 + 2, 0.8, double(root), 0.7});
                        bass.push_back({t0 + k * 4 + 3, 0.8, double(k ? fifth - 12 : root), 0.7});
                    }
                    break;
                case Bass::None: break;
            }
        }
    }

    void Drums(const Section& sec, int bars, double at) {
        if (sec.intensity == 0) return;
        // Intensity 2 falls back to the lighter patterns when the song has no second set. Without
        // any pattern the method returns here, so there is no crash either.
        const auto& lines = sec.intensity >= 2 && !s.drums2.empty() ? s.drums2 : s.drums1;
        if (lines.empty()) return;
        for (int b = 0; b < bars; ++b) {
            const bool fill = s.fills && b == bars - 1 && bars >= 4;
            for (const auto& line : lines) {
                if (line.size() < 2) continue;
                const char kind = line[0];
                // The first character is the drum, the second a separator, and the pattern starts
                // at the third. A space inside the pattern takes up a step as '.' does, so it
                // cannot be used to set beats apart.
                const std::string pat = line.substr(2);
                // A line of 16 steps is one bar; of 32, two bars (played in pairs).
                const size_t off = pat.size() >= 32 ? size_t(b % 2) * kSteps : 0;
                for (size_t k = 0; k < size_t(kSteps) && off + k < pat.size(); ++k) {
                    const double stepInBar = double(k);
                    // In a fill bar these drums stop halfway to make room for the fill; kick,
                    // timpani and the others play on.
                    if (fill && stepInBar >= 8 && (kind == 'S' || kind == 'T' || kind == 'H' || kind == 'L')) continue;
                    const char c = pat[off + k];
                    if (c == '.' || c == ' ') continue;
                    const double vel = c == 'x' ? 1.0 : 0.5;
                    drums.push_back({at + b * kSteps + stepInBar, {kind, vel}});
                }
            }
            if (fill) {
                static const char fillKinds[8] = {'S', 'S', 'T', 'S', 'T', 'T', 'S', 'S'};
                // Eight sixteenths over the second half of the bar, growing from 0.45 to 0.94.
                for (int k = 0; k < 8; ++k) drums.push_back({at + b * kSteps + 8 + k, {fillKinds[k], 0.45 + 0.07 * k}});
            }
        }
        if (s.crash && sec.intensity >= 2) drums.push_back({at, {'C', 1.0}});
    }
};

// A beat is four steps, so at 100 bpm a step lasts 0.15 s. The result stays fractional; rounding
// it here would add up over a song.
double StepSamples(const Song& s) { return 60.0 / s.bpm / 4 * kRate; }

// Must advance as RenderSong's `at` does, 8 steps per chord entry, or the loop's length would not
// match its notes.
int SongSteps(const Song& s) {
    int steps = 0;
    for (const auto& sec : s.form) steps += int(HalfBars(sec.chords).size()) * (kSteps / 2);
    return steps;
}

}  // namespace

double SongSeconds(const Song& s) { return SongSteps(s) * StepSamples(s) / kRate; }

Mix RenderSong(const Song& s) {
    const double sps = StepSamples(s);
    const size_t length = size_t(std::llround(SongSteps(s) * sps));
    // Three buffers of equal length: dry is the output, while rev and dly collect what is sent to
    // the reverb and the delay.
    Mix dry(length + size_t(kTail * kRate)), rev(dry.size()), dly(dry.size());
    Composer c(s);
    double at = 0;
    for (size_t i = 0; i < s.form.size(); ++i) {
        const Section& sec = s.form[i];
        auto ch = HalfBars(sec.chords);
        // Remembered before the melody is added. A section without a melody adds no lead notes, so
        // its second voice stays silent too.
        size_t first = c.lead.size();
        if (sec.melody) c.Melody(sec, ch, at);
        if (sec.counter) c.Counter(c.lead, first, ch, at);
        c.Harmony(sec, ch, at);
        c.BassLine(sec, ch, at);
        c.Drums(sec, int(ch.size() / 2), at);
        at += double(ch.size()) * (kSteps / 2);
    }
    // Rounds from the absolute step each time, so errors do not accumulate along the song.
    auto pos = [&](double step) { return size_t(std::llround(step * sps)); };
    auto secs = [&](double steps) { return steps * sps / kRate; };
    // One counter runs through all the parts, so an extra lead note shifts the seeds of the notes
    // and drums rendered after it.
    uint64_t seed = 1;
    for (const auto& e : c.lead) Note(dry, rev, dly, s.lead, pos(e.step), secs(e.len) * 0.92, e.midi, e.vel, 0.05, seed++);
    for (const auto& e : c.counter)
        Note(dry, rev, dly, s.counter, pos(e.step), secs(e.len) * 0.92, e.midi, e.vel, -0.3, seed++);
    int k = 0;
    for (const auto& e : c.pad) {
        // Spreads successive pad notes over left, center and right: -0.35, 0, 0.35.
        double pan = (k++ % 3 - 1) * 0.35;
        Note(dry, rev, dly, s.pad, pos(e.step), secs(e.len), e.midi, e.vel, pan, seed++);
    }
    k = 0;
    for (const auto& e : c.arp) {
        double pan = 0.35 * std::sin(k++ * 0.7);
        Note(dry, rev, dly, s.arp, pos(e.step), secs(e.len) * 0.9, e.midi, e.vel, pan, seed++);
    }
    for (const auto& e : c.bass) Note(dry, rev, dly, s.bass, pos(e.step), secs(e.len) * 0.95, e.midi, e.vel, 0, seed++);
    for (const auto& d : c.drums) {
        // A letter not listed below plays as a centered kick at its unscaled velocity.
        Drum kind = Drum::Kick;
        double pan = 0, vel = d.second.second;
        switch (d.second.first) {
            case 'K': kind = Drum::Kick; vel *= 0.7; break;
            case 'S': kind = Drum::Snare; pan = 0.1; vel *= 0.6; break;
            case 'H': kind = Drum::HatClosed; pan = 0.3; vel *= 0.45; break;
            case 'O': kind = Drum::HatOpen; pan = 0.3; vel *= 0.4; break;
            case 'T': kind = Drum::Tom; pan = -0.2; vel *= 0.7; break;
            case 'P': kind = Drum::Timpani; pan = -0.1; vel *= 0.7; break;
            case 'Z': kind = Drum::Shaker; pan = 0.4; vel *= 0.5; break;
            case 'L': kind = Drum::Clap; pan = -0.05; vel *= 0.5; break;
            case 'R': kind = Drum::Rim; pan = -0.3; vel *= 0.45; break;
            case 'C': kind = Drum::Crash; pan = -0.25; vel *= 0.5; break;
            default: break;
        }
        Hit(dry, rev, kind, pos(d.first), vel, pan, seed++);
    }
    // Runs before the effects, so what it adds to rev passes through the reverb like the notes do.
    if (s.extra) s.extra(dry, rev, length);
    // The echoes go into rev first and into dry next, both before Reverb reads rev, so they get
    // reverb of their own. The time is in beats: 0.75 beats are 3 steps, or 0.45 s at 100 bpm.
    Delay(dly, rev, s.delayBeats * 4 * sps / kRate, s.delayFeedback, 0.3);
    Delay(dly, dry, s.delayBeats * 4 * sps / kRate, s.delayFeedback, s.delayGain);
    Reverb(rev, dry, s.reverbSize, s.reverbDamp, s.reverbGain);
    HighPass(dry, 25);
    // Folding comes after the effects so that their tails are included, and before mastering
    // because the added tail changes the levels at the loop's start.
    FoldLoop(dry, length);
    Master(dry, -17, -1.6);
    return dry;
}

}  // namespace snd
