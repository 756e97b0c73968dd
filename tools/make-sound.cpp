// Makes the sound of the game: every music track (BGM_*), sound effect (SE_*) and jingle (JG_*),
// composed and synthesized by code (tools/sound/: instruments, a small composer, the songs and the
// effects), encoded as Ogg Vorbis, with the audio database entry of each (data/audio). The same
// bytes on every run: fixed seeds, our own random source, fixed stream serials. sound/ and
// data/audio/ are cleared first, so nothing stale is left behind.
//   make-sound CONTENT_DIR             (writes CONTENT_DIR/sound/*.ogg and CONTENT_DIR/data/audio/*.json)
//   make-sound CONTENT_DIR --wav DIR   (also writes each sound as a 16-bit WAV into DIR, to listen to)
//   make-sound CONTENT_DIR --only ID   (only that sound, nothing cleared; repeatable)
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "sound/Songs.h"

namespace fs = std::filesystem;
using namespace snd;

namespace {

uint32_t Fnv(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Ogg Vorbis (VBR at `quality`) of a stereo mix.
std::string EncodeOgg(const Mix& m, const std::string& id, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) {
        std::fprintf(stderr, "make-sound: the Vorbis encoder refused quality %.2f\n", double(quality));
        std::exit(1);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", id.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, int(Fnv(id) & 0x7fffffff));
    std::string out;
    ogg_page og;
    ogg_packet op;
    auto writePage = [&] { out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len)),
                           out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len)); };
    {
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        while (ogg_stream_flush(&os, &og)) writePage();
    }
    const size_t chunk = 4096;
    for (size_t pos = 0;; pos += chunk) {
        size_t n = pos < m.size() ? std::min(chunk, m.size() - pos) : 0;
        if (n) {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            std::copy(m.l.begin() + long(pos), m.l.begin() + long(pos + n), buf[0]);
            std::copy(m.r.begin() + long(pos), m.r.begin() + long(pos + n), buf[1]);
        }
        vorbis_analysis_wrote(&vd, int(n));
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage();
            }
        }
        if (!n) break;
    }
    while (ogg_stream_flush(&os, &og)) writePage();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// The decoded samples of an Ogg Vorbis file in memory.
Mix DecodeOgg(const std::string& bytes) {
    struct Reader {
        const std::string* b;
        size_t pos = 0;
    } rd{&bytes};
    ov_callbacks cb{};
    cb.read_func = [](void* ptr, size_t size, size_t n, void* src) -> size_t {
        auto* r = static_cast<Reader*>(src);
        size_t want = size * n, left = r->b->size() - r->pos, k = std::min(want, left);
        std::copy(r->b->data() + r->pos, r->b->data() + r->pos + k, static_cast<char*>(ptr));
        r->pos += k;
        return size ? k / size : 0;
    };
    OggVorbis_File vf;
    Mix out;
    if (ov_open_callbacks(&rd, &vf, nullptr, 0, cb) != 0) return out;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) out.l.push_back(pcm[0][i]), out.r.push_back(pcm[1][i]);
    }
    ov_clear(&vf);
    return out;
}

// How far the decoded end and start of a loop jump apart, beyond the steps of the samples around
// the joint (0: a seamless joint). tests/audio_content checks the same.
double JointExcess(const Mix& m) {
    const size_t w = kRate / 100, n = m.size();
    double worst = 0;
    for (const auto* ch : {&m.l, &m.r}) {
        const auto& x = *ch;
        double nearby = 0;
        for (size_t i = n - w + 1; i < n; ++i) nearby = std::max(nearby, double(std::fabs(x[i] - x[i - 1])));
        for (size_t i = 1; i < w; ++i) nearby = std::max(nearby, double(std::fabs(x[i] - x[i - 1])));
        worst = std::max(worst, std::fabs(x[0] - x[n - 1]) - (nearby * 1.5 + 1e-3));
    }
    return worst;
}

// Encodes, decodes and checks: the decoded peak stays under -1.2 dBFS (the codec adds a little to a
// sharp peak, so the sound is turned down and encoded again), and a loop's decoded joint is seamless
// (the codec's error differs from place to place, so a loop is tried starting at a few points a
// moment before its first beat, the first that joins well kept).
std::string EncodeChecked(Mix m, const std::string& id, float quality, bool loop) {
    const double ceiling = std::pow(10.0, -1.2 / 20);
    std::string best;
    double bestExcess = 1e9;
    const int tries = loop ? 8 : 1;
    for (int t = 0; t < tries; ++t) {
        Mix x = m;
        if (loop) {  // start `lead` samples before the first beat
            const size_t n = m.size(), lead = size_t((0.03 + 0.011 * t) * kRate) % n;
            for (size_t i = 0; i < n; ++i) x.l[i] = m.l[(i + n - lead) % n], x.r[i] = m.r[(i + n - lead) % n];
        }
        std::string ogg;
        for (int round = 0; round < 4; ++round) {
            ogg = EncodeOgg(x, id, quality);
            double peak = Peak(DecodeOgg(ogg));
            if (peak <= ceiling) break;
            const double g = ceiling / peak * 0.98;
            for (size_t i = 0; i < x.size(); ++i) x.l[i] = float(x.l[i] * g), x.r[i] = float(x.r[i] * g);
        }
        if (!loop) return ogg;
        const double excess = JointExcess(DecodeOgg(ogg));
        if (excess < bestExcess) bestExcess = excess, best = ogg;
        if (excess <= 0) break;
    }
    if (bestExcess > 0) std::fprintf(stderr, "make-sound: %s joins with a jump of %.4f\n", id.c_str(), bestExcess);
    return best;
}

std::string Wav16(const Mix& m) {
    std::string s;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&](uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); };
    const uint32_t bytes = uint32_t(m.size() * 4);
    s += "RIFF";
    put32(36 + bytes);
    s += "WAVEfmt ";
    put32(16), put16(1), put16(2), put32(kRate), put32(kRate * 4), put16(4), put16(16);
    s += "data";
    put32(bytes);
    for (size_t i = 0; i < m.size(); ++i)
        for (float x : {m.l[i], m.r[i]}) put16(uint16_t(int16_t(std::lround(std::clamp(x, -1.f, 1.f) * 32767))));
    return s;
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Vorbis quality (-0.1 .. 1) of the music and of the effects: all the sound stays within 8 MB.
constexpr float kMusicQuality = 0.0f;
constexpr float kEffectQuality = 0.3f;

struct Made {
    std::string id;
    Mix mix;
    float quality;
    bool loop;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-sound CONTENT_DIR [--wav DIR] [--only ID]...\n");
        return 2;
    }
    const fs::path content = argv[1];
    fs::path wavDir;
    std::set<std::string> only;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--wav") wavDir = argv[i + 1];
        else if (a == "--only") only.insert(argv[i + 1]);
        else {
            std::fprintf(stderr, "make-sound: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    auto wanted = [&](const std::string& id) { return only.empty() || only.count(id) > 0; };

    // The songs render in parallel (four at a time), each on its own: the bytes do not depend on it.
    std::vector<Song> songs = AllSongs();
    std::vector<Made> made;
    for (size_t i = 0; i < songs.size(); i += 4) {
        std::vector<std::future<Mix>> jobs;
        for (size_t k = i; k < std::min(songs.size(), i + 4); ++k)
            if (wanted(songs[k].id)) jobs.push_back(std::async(std::launch::async, [&, k] { return RenderSong(songs[k]); }));
        size_t j = 0;
        for (size_t k = i; k < std::min(songs.size(), i + 4); ++k)
            if (wanted(songs[k].id)) made.push_back({songs[k].id, jobs[j++].get(), kMusicQuality, true});
    }
    for (auto& c : AllEffects())
        if (wanted(c.id)) made.push_back({c.id, std::move(c.mix), kEffectQuality, c.loop});

    if (only.empty()) {
        fs::remove_all(content / "sound");
        fs::remove_all(content / "data" / "audio");
        WriteFile(content / "data" / "audio" / "_labels.json", "[\n \"SO_AudioClip\"\n]\n");
    }
    // Encoded four at a time too.
    std::vector<std::string> oggs(made.size());
    for (size_t i = 0; i < made.size(); i += 4) {
        std::vector<std::future<void>> jobs;
        for (size_t k = i; k < std::min(made.size(), i + 4); ++k)
            jobs.push_back(std::async(std::launch::async, [&, k] { oggs[k] = EncodeChecked(made[k].mix, made[k].id, made[k].quality, made[k].loop); }));
        for (auto& j : jobs) j.get();
    }
    size_t total = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        const auto& m = made[i];
        const std::string& ogg = oggs[i];
        total += ogg.size();
        WriteFile(content / "sound" / (m.id + ".ogg"), ogg);
        WriteFile(content / "data" / "audio" / ("AudioClip_" + m.id + ".json"),
                  "{\n \"ID\": \"" + m.id + "\",\n \"audioClip\": \"" + m.id + "\"\n}\n");
        if (!wavDir.empty()) WriteFile(wavDir / (m.id + ".wav"), Wav16(m.mix));
        std::printf("%-20s %7.2f s  peak %6.2f dBFS  rms %6.2f dBFS  %7zu bytes\n", m.id.c_str(),
                    double(m.mix.size()) / kRate, 20 * std::log10(std::max(1e-9, Peak(m.mix))),
                    20 * std::log10(std::max(1e-9, Rms(m.mix))), ogg.size());
    }
    std::printf("%zu sounds, %zu bytes\n", made.size(), total);
    return 0;
}
