// Pins the game's own sounds: every audio ID the content or a screen template names is in the audio
// database and its file decodes; the music tracks last 40 to 120 s, loop without a seam, sit within
// 3 dB of each other and are each a piece of their own; the footsteps loop without a seam; no sound
// reaches full scale; the jingles have IDs of their own; a critical is louder and longer than a hit.
#include <gtest/gtest.h>

#ifdef OSTREL_HAVE_VORBISFILE
#include <vorbis/vorbisfile.h>
#endif

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace fs = std::filesystem;

namespace {

// Decodes the shipped Ogg clips into float samples and measures them against each other and
// against the JSON that names them. The suite set-up runs once: it reads the audio database and
// decodes each clip into a static map keyed by audio ID, which the tests then share. The ID tests
// compare that map with the names found by walking the content JSON, while the sound tests feed
// its samples to the level and loop helpers. A clip that fails to decode is simply absent from the
// map.
const fs::path kContent = fs::path(OSTREL_SOURCE_DIR) / "content";

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    // With exceptions off, a file that does not parse yields a discarded value. The walk in
    // NamedIds passes over such a value, since it is neither object, array nor string.
    return nlohmann::json::parse(in, nullptr, false);
}

// The audio database: ID -> clip name.
std::map<std::string, std::string> Database() {
    std::map<std::string, std::string> db;
    for (const auto& e : fs::directory_iterator(kContent / "data" / "audio")) {
        if (e.path().filename() == "_labels.json") continue;
        auto j = ReadJson(e.path());
        // Two files with the same ID collapse into one entry, the later one read winning.
        db[j.value("ID", "")] = j.value("audioClip", "");
    }
    return db;
}

// Every audio ID the content names outside the database: fields called sound*/music* and the
// levels' music lists, with the field that names it.
std::multimap<std::string, std::string> NamedIds() {
    // A multimap, because the jingle test counts how many fields name an ID; a map would hide the
    // second use.
    std::multimap<std::string, std::string> ids;
    // A std::function rather than auto, so that the lambda can call itself through the captured
    // reference.
    std::function<void(const nlohmann::json&, const std::string&, const std::string&)> walk =
        [&](const nlohmann::json& j, const std::string& key, const std::string& where) {
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), it.key(), where);
            } else if (j.is_array()) {
                // Elements inherit the key of their array, so strings in a list under a music
                // field are still judged by that field's name.
                for (const auto& v : j) walk(v, key, where);
            } else if (j.is_string()) {
                const std::string v = j.get<std::string>();
                const bool audioKey = key.rfind("sound", 0) == 0 || key.rfind("music", 0) == 0 ||
                                      key.find("背景乐") != std::string::npos;
                // Under an audio key any non-empty string counts as an ID; elsewhere the whole
                // string must have the ID shape. The pattern has no digits, so "BGM_Boss2" is
                // picked up under "musicBoss" but not under "name".
                if ((audioKey && !v.empty()) || std::regex_match(v, std::regex("(BGM|SE|JG)_[A-Za-z_]+")))
                    ids.insert({v, where + ":" + key});
            }
        };
    for (const auto& e : fs::recursive_directory_iterator(kContent)) {
        if (e.path().extension() != ".json") continue;
        // The database's own files hold the IDs as well; walking them would add a second use of
        // every jingle ID and break the count of one.
        if (e.path().parent_path() == kContent / "data" / "audio") continue;
        const std::string rel = fs::relative(e.path(), kContent).string();
        if (rel.rfind("anim/", 0) == 0 || rel.rfind("art/", 0) == 0) continue;
        walk(ReadJson(e.path()), "", rel);
    }
    return ids;
}

// Samples of a whole clip, full scale being 1.0. Both channels have the same length, which size()
// and the measuring loops rely on.
struct Pcm {
    std::vector<float> l, r;
    int rate = 0;
    size_t size() const { return l.size(); }
    double Seconds() const { return rate ? double(size()) / rate : 0; }
};

#ifdef OSTREL_HAVE_VORBISFILE
bool Decode(const fs::path& p, Pcm& out) {
    OggVorbis_File vf;
    if (ov_fopen(p.string().c_str(), &vf) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    out.rate = int(vi->rate);
    const int ch = vi->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns the samples per channel, at most 4096, and 0 at the end. The buffer belongs to
        // the library, so the samples are copied out before the next call.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        // A gap in the stream is negative too, so a clip with a hole counts as undecodable, not as
        // shorter.
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            out.l.push_back(pcm[0][i]);
            // A mono clip is copied to both sides, so its RMS equals that of the single channel.
            out.r.push_back(pcm[ch > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&vf);
    return out.size() > 0;
}
#endif

// Averages over both channels of the half-open range [from, to); an empty range gives 0.
double Rms(const Pcm& p, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i) s += double(p.l[i]) * p.l[i] + double(p.r[i]) * p.r[i];
    return to > from ? std::sqrt(s / double(2 * (to - from))) : 0;
}
// The floor keeps silence finite at -180 dB. An amplitude of 0.5 gives about -6 dB.
double Db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }
double PeakDb(const Pcm& p) {
    float m = 0;
    for (size_t i = 0; i < p.size(); ++i) m = std::max({m, std::fabs(p.l[i]), std::fabs(p.r[i])});
    return Db(m);
}
// The loudest 50 ms.
double LoudDb(const Pcm& p) {
    // At 44100 Hz the window is 2205 samples and moves on by 551, so windows overlap and a short
    // burst is not split between two. A clip shorter than one window reads as -180 dB.
    const size_t w = size_t(p.rate / 20);
    double best = 0;
    for (size_t i = 0; i + w <= p.size(); i += w / 4) best = std::max(best, Rms(p, i, i + w));
    return Db(best);
}

// Where the end of a loop meets its start: no jump larger than any sample step nearby, and the
// level of the last and the first 10 ms alike.
std::string JointFault(const Pcm& p) {
    // 10 ms: 441 samples at 44100 Hz, which makes 1764 samples the shortest clip accepted.
    const size_t w = size_t(p.rate / 100), n = p.size();
    if (n < 4 * w) return "too short";
    for (const auto* ch : {&p.l, &p.r}) {
        const auto& x = *ch;
        double nearby = 0;
        for (size_t i = n - w + 1; i < n; ++i) nearby = std::max(nearby, double(std::fabs(x[i] - x[i - 1])));
        for (size_t i = 1; i < w; ++i) nearby = std::max(nearby, double(std::fabs(x[i] - x[i - 1])));
        const double jump = std::fabs(x[0] - x[n - 1]);
        // The step across the joint is judged against the steps on either side, so bright material
        // may jump further than soft. With steps up to 0.02 the limit is 0.031; the constant lets
        // near-silent ends pass.
        if (jump > nearby * 1.5 + 1e-3) {
            std::ostringstream s;
            s << "a jump of " << jump << " at the joint (steps nearby up to " << nearby << ")";
            return s.str();
        }
    }
    const double end = Rms(p, n - w, n), start = Rms(p, 0, w);
    // Levels matter only when the louder end is above -50 dBFS: -30 against -37 is a fault, -55
    // against -70 is not.
    if (std::max(Db(end), Db(start)) > -50 && std::fabs(Db(end) - Db(start)) > 6) {
        std::ostringstream s;
        s << "the level jumps from " << Db(end) << " to " << Db(start) << " dBFS";
        return s.str();
    }
    // An empty string means a clean joint; callers compare with "" so that a failure prints the
    // reason.
    return {};
}

class AudioContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#ifdef OSTREL_HAVE_VORBISFILE
        for (const auto& [id, clip] : Database()) {
            Pcm p;
            if (Decode(kContent / "sound" / (clip + ".ogg"), p)) decoded()[id] = std::move(p);
        }
#endif
    }
    static std::map<std::string, Pcm>& decoded() {
        static std::map<std::string, Pcm> d;
        return d;
    }
    // Without the decoder the shared map stays empty, so each test is skipped before its body
    // could look up a clip.
    void SetUp() override {
#ifndef OSTREL_HAVE_VORBISFILE
        GTEST_SKIP() << "built without libvorbisfile";
#endif
    }
    static std::vector<std::string> Music() {
        std::vector<std::string> m;
        for (const auto& [id, p] : decoded())
            if (id.rfind("BGM_", 0) == 0) m.push_back(id);
        return m;
    }
};

TEST_F(AudioContent, EveryNamedIdHasAClipThatDecodes) {
    const auto db = Database();
    for (const auto& [id, where] : NamedIds()) {
        ASSERT_TRUE(db.count(id)) << where << " names " << id << ", which the audio database lacks";
    }
    for (const auto& [id, clip] : db) {
        // The jingle test searches clip names for IDs, which works because of this rule.
        EXPECT_NE(clip.find(id), std::string::npos) << "the clip of " << id << " must keep its ID in its name";
        ASSERT_TRUE(decoded().count(id)) << id << ": sound/" << clip << ".ogg missing or does not decode";
        // The length the silent mixer and the banners rely on: read from the header, not decoded.
        std::ifstream in(kContent / "sound" / (clip + ".ogg"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        float len = 0;
        int rate = 0, ch = 0;
        ASSERT_TRUE(engine::ReadClipInfo(bytes, len, rate, ch)) << id;
        EXPECT_NEAR(len, decoded().at(id).Seconds(), 1e-3) << id;
    }
}

TEST_F(AudioContent, JinglesHaveIdsOfTheirOwn) {
    // The template fields that name the jingles and the experience fill.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"Window_UI_LevelTitle", "musicLevelStart"}, {"Window_UI_Clear", "musicVictory"},
        {"Window_UI_Clear", "musicGameOver"},        {"Window_UI_LevelUp", "soundLevelUp"},
        {"Window_UI_Exp", "soundExp"}};
    const auto named = NamedIds();
    const auto db = Database();
    std::set<std::string> seen;
    for (const auto& [tpl, field] : fields) {
        auto j = ReadJson(kContent / "templates" / "ui" / (tpl + ".prefab.json"));
        std::string id;
        // If several components have the field, the last one's value is kept; if none has it, the
        // ID stays empty and the assertion below stops the test.
        for (const auto& c : j["components"])
            if (c.contains(field)) id = c[field].get<std::string>();
        ASSERT_FALSE(id.empty()) << tpl << "." << field;
        EXPECT_TRUE(seen.insert(id).second) << id << " is named by two jingle fields";
        // The one use allowed is the template field itself, found by the same walk.
        EXPECT_EQ(named.count(id), 1u) << id << " (" << tpl << "." << field << ") is borrowed by another field";
        for (const auto& [other, clip] : db)
            if (other != id) EXPECT_EQ(clip.find(id), std::string::npos) << id << " is part of " << clip;
        ASSERT_TRUE(decoded().count(id));
        const double secs = decoded().at(id).Seconds();
        EXPECT_LE(secs, 3.5) << id << ": jingles stay short, every flow waits for them";
        if (field == "soundExp") EXPECT_GE(secs, 0.5) << "the longest fill lasts 0.5 s";
    }
}

TEST_F(AudioContent, MusicLoopsSeamlesslyAtOneLoudness) {
    const auto music = Music();
    // The exact count of tracks is pinned, so adding or removing a BGM_ entry means changing this
    // number.
    ASSERT_EQ(music.size(), 12u);
    double lo = 1e9, hi = -1e9;
    for (const auto& id : music) {
        const Pcm& p = decoded().at(id);
        EXPECT_GE(p.Seconds(), 40) << id;
        EXPECT_LE(p.Seconds(), 120) << id;
        EXPECT_EQ(JointFault(p), "") << id;
        // Loudness is the RMS of the whole track, so quiet passages lower it.
        const double rms = Db(Rms(p, 0, p.size()));
        lo = std::min(lo, rms), hi = std::max(hi, rms);
    }
    EXPECT_LE(hi - lo, 3.0) << "music loudness from " << lo << " to " << hi << " dBFS";
}

TEST_F(AudioContent, FootstepsLoopSeamlessly) {
    for (const char* id : {"SE_Step_Foot", "SE_Step_Armor", "SE_Step_Horse", "SE_Step_Wing"}) {
        ASSERT_TRUE(decoded().count(id)) << id;
        EXPECT_EQ(JointFault(decoded().at(id)), "") << id;
    }
}

TEST_F(AudioContent, NoSoundReachesFullScale) {
    // -1 dBFS is a sample peak of about 0.891.
    for (const auto& [id, p] : decoded()) EXPECT_LE(PeakDb(p), -1.0) << id;
}

TEST_F(AudioContent, NoTwoTracksAlike) {
    const auto music = Music();
    for (size_t a = 0; a < music.size(); ++a)
        for (size_t b = a + 1; b < music.size(); ++b) {
            const Pcm& x = decoded().at(music[a]);
            const Pcm& y = decoded().at(music[b]);
            // Compares the first 10 s, or less if either track is shorter.
            const size_t n = std::min<size_t>({x.size(), y.size(), size_t(x.rate) * 10});
            double diff = 0, ex = 0;
            for (size_t i = 0; i < n; ++i) {
                const double d = double(x.l[i]) - y.l[i];
                diff += d * d;
                ex += double(x.l[i]) * x.l[i];
            }
            // Identical openings give 0, and a copy at half volume gives a quarter of the energy,
            // so both fail. Unrelated tracks of equal level come to about twice the energy.
            EXPECT_GT(diff, ex * 0.5) << music[a] << " and " << music[b] << " start alike";
        }
}

TEST_F(AudioContent, CriticalsAreLouderAndLongerThanHits) {
    for (auto [hit, crit] : {std::pair{"SE_Hit", "SE_Critical"}, std::pair{"SE_MagicHit", "SE_MagicCritical"}}) {
        const Pcm& h = decoded().at(hit);
        const Pcm& c = decoded().at(crit);
        // The critical's loudest 50 ms must beat the hit's by more than 1 dB; a longer tail alone
        // is not enough.
        EXPECT_GT(LoudDb(c), LoudDb(h) + 1) << crit;
        EXPECT_GT(c.Seconds(), h.Seconds()) << crit;
    }
    // A miss has no impact: quieter than the hit.
    EXPECT_LT(LoudDb(decoded().at("SE_Miss")), LoudDb(decoded().at("SE_Hit")) - 2);
}

}  // namespace
