/*
 * Turns the argument list into one GameOptions value in a single pass from left to right. Options
 * with a value take the following argument through a small helper that also moves the loop index
 * on, and numbers go through a strict parser. The first bad argument ends the pass with nullopt
 * and a message in error, so the caller never receives half-filled options. The usage text is
 * plain text apart from the parser, and has to be edited by hand when an option changes.
 */
#include "Launch/CommandLine.h"

#include <charconv>

namespace Marovane::Runtime {

namespace {
// The end check makes the whole string count: "12" passes, while "12x", " 12", "+12", an empty
// string and a number too large for long all fail. On failure out may still have been written, as
// "12x" leaves 12 in it.
bool ParseLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string Usage() {
    return "usage: ostrel [options]\n"
           "  --help                 print this text and exit\n"
           "  --version              print the version and exit\n"
           "  --headless             no window, virtual clock (1/60 s a frame)\n"
           "  --frames N             stop after N frames\n"
           "  --data-dir DIR         root of the save folder and the stored preferences\n"
           "  --content DIR          the content folder\n"
           "  --log FILE             also write every log line to FILE\n"
           "  --seed N               seed the shared random source\n"
           "  --input-script FILE    scripted taps and keys at given frames\n"
           "  --screenshot FILE@N    write a PNG of frame N to FILE (may be given more than once)\n";
}

std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--log --headless" names a log file
        // "--headless". Moving i on keeps the loop from reading the value as an option; a still
        // refers to the option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help") {
            // Parsing goes on after this, so "--help --bogus" is still an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseLong(v, o.frames) || o.frames < 0) {
                error = "--frames needs a non-negative number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                // An empty root would silently fall back to the player's own folders.
                error = "--data-dir needs a folder, not an empty value";
                return std::nullopt;
            }
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            long s;
            // The parse has to be tested first: s has no value until it succeeds. The upper bound
            // lets the cast to uint32_t below keep the number unchanged.
            if (!ParseLong(v, s) || s < 0 || s > 0xFFFFFFFFL) {
                error = "--seed needs a number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = uint32_t(s);
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            auto at = v.rfind('@');
            GameOptions::Screenshot shot;
            if (at == std::string::npos || at == 0 || !ParseLong(v.substr(at + 1), shot.frame) || shot.frame < 0) {
                error = "--screenshot needs FILE@FRAME, not \"" + v + "\"";
                return std::nullopt;
            }
            shot.file = v.substr(0, at);
            // Repeats add up here, whereas for the other options with a value the last one given
            // wins.
            o.screenshots.push_back(std::move(shot));
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace Marovane::Runtime
