#pragma once
// The sound tool's small composer: a song is a key, a tempo, instruments and a form of sections,
// each a chord progression with a melody seed; the composer writes the melody (motifs answered and
// repeated, strong beats on chord tones, phrases ending on the chord), a second voice, the chords
// (pad and broken or struck patterns, led smoothly from chord to chord), the bass line and the drums
// from step patterns, then renders the loop with its reverb and delay folded into its start.
#include <functional>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace snd {

enum class Arp { None, Up8, Up16, Broken8, Strum, Offbeat, Waltz };
enum class Bass { None, Whole, Halves, Quarters, Eighths, RootFifth, Walking, Gallop };
enum class Melody { Slow, Medium, Fast };

struct Section {
    std::string chords;   // one chord a bar ("Dm Bb C A7"), "Dm,C" halves a bar
    uint64_t seed = 1;    // the tune: the same seed gives the same melody over the same chords
    int intensity = 1;    // 0: chords and melody only, 1: bass and light drums, 2: everything
    bool melody = true;
    bool counter = false; // the second voice joins
    int ending = 0;       // another last phrase for the same seed
};

struct Song {
    std::string id;
    double bpm = 100;
    int tonic = 62;                      // MIDI note of the key's tonic (its octave is irrelevant)
    std::vector<int> scale{0, 2, 4, 5, 7, 9, 11};
    Melody style = Melody::Medium;
    int melodyCenter = 74;               // middle of the melody's range (MIDI)
    Voice lead, counter, pad, arp, bass;
    bool padOn = true;
    Arp arpStyle = Arp::None;
    int arpCenter = 64, padCenter = 60;
    Bass bassStyle = Bass::Quarters;
    int bassOctave = 36;                 // MIDI of the bass's lowest C
    // Drum patterns per intensity 1 and 2: lines "K x...x...x...x..." (K kick, S snare, H closed
    // hat, O open hat, T tom, P timpani, Z shaker, L clap, R rim; x loud, o soft).
    std::vector<std::string> drums1, drums2;
    bool fills = true;                   // a fill in the last bar of a section with drums
    bool crash = true;                   // a crash at the start of a section at intensity 2
    std::vector<Section> form;
    double reverbSize = 0.84, reverbDamp = 0.3, reverbGain = 0.9;
    double delayBeats = 0.75, delayFeedback = 0.3, delayGain = 0.5;
    // Anything else the piece needs (fire, wind), drawn over the loop of `length` samples.
    std::function<void(Mix& dry, Mix& rev, size_t length)> extra;
};

// The rendered loop, mastered to the music's loudness.
Mix RenderSong(const Song& s);
double SongSeconds(const Song& s);

}  // namespace snd
