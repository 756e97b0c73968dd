// Makes the job palettes from the drawn sprites, with the palette's own authoring operations: for
// each job the drawing palette (the player palette; the enemy palette for jobs tagged 法皇) takes
// every colour of the job's map sheet, its idle sprite and its duel sheet, in pixel order; each other
// faction's palette is a copy of it shifted to that faction's hue (SwapColorChart). The 待机 palettes: the
// drawing faction's holds the drawing colours again (an ended unit's sprite is looked up in it), each
// other faction's is the grey of its palette, so an ended unit looks spent. Writes the files the
// job assets name under CONTENT_DIR/data/palettes/ and data/palettes_idle/; run it after make-art.
//   make-palettes CONTENT_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColorChart/SwapTextureBridge.h"
#include "DataBase/SO_ColorChart.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

using namespace Marovane::Runtime;
namespace fs = std::filesystem;

namespace {

// A job's sheets, by a sprite on each: make-art's map sheet and duel sheet of the job.
std::string MapSheetSprite(const std::string& job) {
    return "map_" + job + ":idle_0";
}
std::string DuelSheetSprite(const nlohmann::json& job) {
    const std::string kind = job.at("battleAnimeList").at(0).at("itemTypeID").get<std::string>();
    return "duel_" + job.at("id").get<std::string>() + ":" + kind + "_ready_0";
}
const char* const kFactions[] = {"玩家", "友方", "敌人", "中立"};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "make-palettes: %s\n", what.c_str());
    std::exit(1);
}

std::string Hex(const Color32& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

// The light shades of the drawings are pale: the hue shift takes every colour from 15 % saturation.
ColorSwapParam SwapParam() {
    ColorSwapParam p;
    p.rangeS = {15, 100};
    return p;
}

nlohmann::json ParamJson(const ColorSwapParam& p) {
    auto v = [](const Vector2Int& r) { return nlohmann::json{{"x", r.x}, {"y", r.y}}; };
    auto s = [](const ColorSwapParam::Shift& x) {
        return nlohmann::json{{"x", x.x}, {"y", x.y}, {"z", x.z}};
    };
    return {{"rangeH", v(p.rangeH)},
            {"rangeS", v(p.rangeS)},
            {"rangeV", v(p.rangeV)},
            {"colorPlayer", s(p.colorPlayer)},
            {"colorFriend", s(p.colorFriend)},
            {"colorEnemy", s(p.colorEnemy)},
            {"colorNeutral", s(p.colorNeutral)}};
}

void Write(const fs::path& file, const SO_ColorChart& p, const std::string& assetPath,
           const std::string& jobName, const std::string& factionName) {
    nlohmann::ordered_json j;
    j["job"] = jobName;
    j["faction"] = factionName;
    j["assetFolder"] = p.assetFolder;
    j["colorChartCopy"] = nlohmann::json::array();
    j["assetPath"] = assetPath;
    j["colorSwapParam"] = ParamJson(p.colorSwapParam);
    j["colorChart"] = nlohmann::json::array();
    for (const Color32& c : p.colorChart) j["colorChart"].push_back(Hex(c));
    std::string error;
    if (!engine::WriteFileAtomic(file.string(), j.dump(1) + "\n", &error)) Fail(error);
}

Color32 Grey(const Color32& c) {
    const int y = static_cast<int>(0.3 * c.r + 0.59 * c.g + 0.11 * c.b);
    const auto g = static_cast<uint8_t>(y);
    return Color32{g, g, g, c.a};
}

std::shared_ptr<const SwapTexture> Texture(engine::Runtime& rt, const std::string& spriteAddress) {
    engine::SpritePtr sprite = rt.graphics().LoadSprite(spriteAddress);
    if (!sprite || !sprite->texture) Fail("no sprite \"" + spriteAddress + "\" (run make-art first)");
    return SwapTextureBridge::FromEngine(sprite->texture);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: make-palettes CONTENT_DIR");
    const fs::path content = argv[1];
    engine::Runtime rt(std::make_unique<engine::HeadlessPlatform>());
    rt.assets().Open(content);

    // Only what this run writes stays: the palettes carry the label, their 待机 variants do not.
    for (const char* folder : {"palettes", "palettes_idle"}) {
        fs::remove_all(content / "data" / folder);
        fs::create_directories(content / "data" / folder);
    }
    std::string error;
    if (!engine::WriteFileAtomic((content / "data" / "palettes" / "_labels.json").string(),
                                 "[\n \"SO_ColorChart\"\n]\n", &error))
        Fail(error);

    std::vector<fs::path> jobs;
    for (const auto& e : fs::directory_iterator(content / "data" / "jobs"))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '_')
            jobs.push_back(e.path());
    std::sort(jobs.begin(), jobs.end());
    int written = 0;
    for (const fs::path& file : jobs) {
        std::ifstream in(file);
        const nlohmann::json job = nlohmann::json::parse(in);
        const std::string name = job.at("id").get<std::string>();
        bool boss = false;
        for (const auto& tag : job.at("jobTypeList")) boss = boss || tag == "法皇";
        const std::string folder = "palettes/" + name;

        SO_ColorChart drawing;
        drawing.assetFolder = folder;
        drawing.colorSwapParam = SwapParam();
        drawing.LoadColorsFromTextures({Texture(rt, MapSheetSprite(name)),
                                        Texture(rt, job.at("idleSprite").get<std::string>()),
                                        Texture(rt, DuelSheetSprite(job))});
        const std::string drawingFaction = boss ? "敌人" : "玩家";
        for (const char* faction : kFactions) {
            SO_ColorChart palette = drawing;
            palette.faction = EnumParse<EM_Faction>(faction).value();
            // The drawing palette is the sprites' own colours, untouched: they must match pixel for pixel.
            if (faction != drawingFaction) {
                drawing.CopySelfColorsToTarget(palette);
                palette.SwapColorChart();
            }
            const std::string key = "颜色映射表" + std::string(faction);
            const std::string assetPath = job.at(key).get<std::string>();
            Write(content / "data" / "palettes" / (assetPath + ".json"), palette, assetPath, name, faction);
            SO_ColorChart idle = palette;
            if (faction != drawingFaction)
                for (Color32& c : idle.colorChart) c = Grey(c);
            const std::string idlePath = job.at(key + "待机").get<std::string>();
            Write(content / "data" / "palettes_idle" / (idlePath + ".json"), idle, idlePath, name, faction);
            written += 2;
        }
    }
    std::printf("make-palettes: %d palettes of %zu jobs written under %s\n", written, jobs.size(),
                (content / "data").string().c_str());
    return 0;
}
