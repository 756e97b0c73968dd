// Pins the faces the data names: every record's male and female portrait are pictures of their own
// (a named character's own gender shows its own face, the other gender the same face redrawn; a
// soldier shows its job's man or woman), every named character's face differs from every other's
// over a good part of the picture, and a character's icon is its face's head (its colours are the
// portrait's), not a shared glyph.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"
#include "support/Harness.h"

namespace art_tests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> Roles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(testing_support::ContentDir()) / "data" / "roles"))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_') files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<json> roles;
    for (const auto& f : files) roles.push_back(json::parse(std::ifstream(f)));
    return roles;
}

class Portraits : public ::testing::Test {
protected:
    engine::Image Load(const std::string& folder, const std::string& address) {
        const fs::path file =
            fs::path(testing_support::ContentDir()) / "art" / folder / fs::u8path(address + ".png");
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        engine::Image img;
        std::string err;
        EXPECT_TRUE(eng.platform().images().Decode(bytes.str(), img, err)) << address << ": " << err;
        return img;
    }
    static bool Named(const json& r) {
        return r.at("malePortrait").get<std::string>().rfind("portrait_role_", 0) == 0;
    }
    testing_support::HeadlessEngine eng;
};

TEST_F(Portraits, EveryRecordHasAManAndAWomanOfItsOwn) {
    int named = 0, soldiers = 0;
    for (const json& r : Roles()) {
        const std::string id = r.at("id"), gender = r.at("gender");
        const std::string m = r.at("malePortrait"), f = r.at("femalePortrait");
        SCOPED_TRACE(id);
        if (Named(r)) {
            ++named;
            const std::string own = "portrait_role_" + id;
            const std::string wantM = gender == "女性" ? own + "_男" : own;
            const std::string wantF = gender == "男性" ? own + "_女" : own;
            EXPECT_EQ(m, wantM);
            EXPECT_EQ(f, wantF);
        } else {
            ++soldiers;
            EXPECT_EQ(f, m + "_女");
        }
        const engine::Image a = Load("portrait", m), b = Load("portrait", f);
        ASSERT_EQ(a.width, 256);
        ASSERT_EQ(a.height, 256);
        if (m != f) {
            EXPECT_NE(a.pixels, b.pixels);
        }
    }
    EXPECT_GE(named, 40);
    EXPECT_GE(soldiers, 20);
}

TEST_F(Portraits, NoTwoNamedCharactersLookAlike) {
    std::vector<std::pair<std::string, engine::Image>> faces;
    for (const json& r : Roles())
        if (Named(r)) faces.emplace_back(r.at("id"), Load("portrait", "portrait_role_" + r.at("id").get<std::string>()));
    ASSERT_GE(faces.size(), 40u);
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const auto& a = faces[i].second.pixels;
            const auto& b = faces[j].second.pixels;
            ASSERT_EQ(a.size(), b.size());
            int differ = 0;
            for (size_t k = 0; k < a.size(); ++k) differ += !(a[k] == b[k]);
            // at least a fortieth of the picture: more than a colour swap of a few pixels
            EXPECT_GT(differ, int(a.size() / 40)) << faces[i].first << " and " << faces[j].first;
        }
}

TEST_F(Portraits, AnIconIsItsCharactersHead) {
    std::set<std::string> icons;  // the icons' pixel bytes
    int count = 0;
    for (const json& r : Roles()) {
        if (!Named(r)) continue;
        const std::string id = r.at("id");
        EXPECT_EQ(r.at("maleIcon"), "icon_role_" + id);
        const engine::Image icon = Load("icon", "icon_role_" + id);
        const engine::Image face = Load("portrait", "portrait_role_" + id);
        EXPECT_EQ(icon.width, 64);
        // the icon's colours are the portrait's (the frame's apart)
        std::set<uint32_t> faceColours;
        for (const auto& p : face.pixels) faceColours.insert(uint32_t(p.r) << 16 | p.g << 8 | p.b);
        int foreign = 0;
        for (const auto& p : icon.pixels) foreign += !faceColours.count(uint32_t(p.r) << 16 | p.g << 8 | p.b);
        EXPECT_EQ(foreign, 0) << id;
        icons.insert(std::string(reinterpret_cast<const char*>(icon.pixels.data()), icon.pixels.size() * 4));
        ++count;
    }
    EXPECT_EQ(int(icons.size()), count) << "two characters share an icon";
}

}  // namespace
}  // namespace art_tests
