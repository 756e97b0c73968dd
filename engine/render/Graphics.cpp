/*
 * Loads textures, sprite sheets, sprites and tiles by address and keeps them for reuse. A tile
 * load goes through LoadSprite to LoadSheet to LoadTexture, and textures, sheets and tiles each
 * have a map that is searched first. Only successes are stored, so a failed address is tried, and
 * logged, again on the next call. PNG pictures are registered by their header size alone and their
 * pixels decoded later. The sorting-layer table is separate from these caches and survives
 * ClearCache.
 */
#include "engine/render/Graphics.h"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/LogSink.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {
void LogLoadError(const std::string& text) { LogSink::Default().Write(LogLevel::Error, text); }

// The size in a PNG file's header (its signature and a well-formed first chunk, IHDR), within
// the codec's limits; false for anything else, which is then decoded at once.
bool PngSize(const std::string& b, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8 of the signature plus the whole first chunk: 4 length, 4 type, 13 data, 4
    // checksum. The size test comes first so that the reads below stay inside the buffer.
    if (b.size() < 33 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    auto u32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. Each byte is widened to unsigned
        // before its shift, so a high first byte never reaches a sign bit.
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    if (u32(8) != 13) return false;
    const uint32_t pw = u32(16), ph = u32(20);
    // The limit on each side keeps the product at or below 2^60, within long long, and lets both
    // sides fit an int. The area decides the rest: 10000 x 6000 passes, 10000 x 7000 does not.
    if (pw == 0 || ph == 0 || pw > 1u << 30 || ph > 1u << 30 ||
        (long long)pw * (long long)ph > ImageCodec::maxPixels)
        return false;
    w = int(pw);
    h = int(ph);
    return true;
}
}  // namespace

// The asset store, codec and font engine are held by reference and must outlive this object.
Graphics::Graphics(AssetStore& assets, ImageCodec& codec, FontEngine& fonts)
    : assets_(assets), codec_(codec), fonts_(fonts), glyphs_(&fonts) {}

// A returned texture may still fail later: for a PNG with a good header, damaged pixel data is
// noticed and logged only when the deferred decode runs.
TexturePtr Graphics::LoadTexture(const std::string& address) {
    if (auto it = textures_.find(address); it != textures_.end()) return it->second;
    const AssetEntry* e = assets_.Entry(address);
    if (!e || e->kind != AssetKind::Image) {
        LogLoadError("texture \"" + address + "\" not found");
        return nullptr;
    }
    std::string bytes, err;
    if (!ReadFileBytes(e->path, bytes, &err)) {
        LogLoadError("texture \"" + address + "\": " + err);
        return nullptr;
    }
    TexturePtr t;
    int w = 0, h = 0;
    if (PngSize(bytes, w, h)) {
        // Decoded when first drawn or read: a screen made ahead of time (the duel page) holds only
        // the compressed bytes of the pictures it has not shown yet.
        t = std::make_shared<Texture>(
            address, w, h,
            [codec = &codec_, alive = std::weak_ptr<const bool>(alive_), bytes = std::move(bytes), address,
             file = e->relativePath](Image& img) {
                // This text is reported only when the weak pointer has expired; the test then
                // stops before the codec, which may no longer exist. Otherwise Decode supplies the
                // reason.
                std::string error = "decoded after its graphics were gone";
                if (!alive.expired() && codec->Decode(bytes, img, error)) return true;
                LogLoadError("texture \"" + address + "\" (" + file + "): " + error);
                return false;
            });
    } else {
        Image img;
        if (!codec_.Decode(bytes, img, err)) {
            LogLoadError("texture \"" + address + "\" (" + e->relativePath + "): " + err);
            return nullptr;
        }
        t = std::make_shared<Texture>(address, std::move(img));
    }
    textures_[address] = t;
    return t;
}

// The map owns the sheet, so the returned pointer holds until ClearCache or the end of this
// object. Callers that need something longer-lived should keep a SpritePtr.
const SpriteSheet* Graphics::LoadSheet(const std::string& address) {
    if (auto it = sheets_.find(address); it != sheets_.end()) return it->second.get();
    TexturePtr tex = LoadTexture(address);
    if (!tex) return nullptr;
    auto descPath = assets_.Entry(address)->path;
    // The description lies beside the image: icons.png is described by icons.sheet.json.
    descPath.replace_extension(".sheet.json");
    std::unique_ptr<SpriteSheet> sheet;
    std::string bytes, err;
    std::error_code ec;
    // With the error code, a failed lookup does not throw; it counts as no description, and the
    // whole image becomes one sprite.
    if (std::filesystem::exists(descPath, ec)) {
        if (!ReadFileBytes(descPath, bytes, &err)) {
            LogLoadError("sprite sheet \"" + address + "\": " + err);
            return nullptr;
        }
        try {
            auto j = nlohmann::json::parse(bytes);
            sheet = std::make_unique<SpriteSheet>(SpriteSheet::FromDescription(address, tex, j));
        } catch (const std::exception& ex) {
            LogLoadError("sprite sheet \"" + address + "\" (" + descPath.filename().string() + "): " + ex.what());
            return nullptr;
        }
    } else {
        sheet = std::make_unique<SpriteSheet>(SpriteSheet::Single(address, tex));
    }
    return (sheets_[address] = std::move(sheet)).get();
}

SpritePtr Graphics::LoadSprite(const std::string& address) {
    // Only the first colon separates: "units:walk:1" is sprite "walk:1" of sheet "units". Without
    // a colon, substr takes the whole address.
    auto colon = address.find(':');
    std::string sheetName = address.substr(0, colon);
    const SpriteSheet* sheet = LoadSheet(sheetName);
    if (!sheet) return nullptr;
    if (colon == std::string::npos) return sheet->sprites.empty() ? nullptr : sheet->sprites.front();
    auto s = sheet->Find(address.substr(colon + 1));
    if (!s) LogLoadError("sprite \"" + address + "\" not found in its sheet");
    return s;
}

// Callers share one tile per address, so changing a returned tile changes it for all of them.
TilePtr Graphics::LoadTile(const std::string& address) {
    if (auto it = tiles_.find(address); it != tiles_.end()) return it->second;
    const AssetEntry* e = assets_.Entry(address);
    if (!e) {
        LogLoadError("tile \"" + address + "\" not found");
        return nullptr;
    }
    TilePtr tile;
    if (e->kind == AssetKind::Image) {
        tile = std::make_shared<Tile>();
        tile->sprite = LoadSprite(address);
    } else if (e->kind == AssetKind::Json) {
        try {
            auto j = assets_.LoadJson(address);
            if (auto it = j->find("sprites"); it != j->end() && it->is_array()) {
                auto at = std::make_shared<AnimatedTile>();
                // Sprites that fail to load are left out and the rest close up, so the animation
                // gets shorter rather than showing a gap. An entry that is not a string throws and
                // gives up the whole tile.
                for (auto& s : *it)
                    if (auto sp = LoadSprite(s.get<std::string>())) at->sprites.push_back(sp);
                at->framesPerSecond = j->value("framesPerSecond", at->framesPerSecond);
                at->startTime = j->value("startTime", at->startTime);
                if (!at->sprites.empty()) at->sprite = at->sprites.front();
                tile = at;
            } else {
                tile = std::make_shared<Tile>();
                tile->sprite = LoadSprite(j->value("sprite", std::string()));
            }
        } catch (const std::exception& ex) {
            LogLoadError("tile \"" + address + "\": " + ex.what());
            return nullptr;
        }
    }
    // Also reached with no tile at all when the asset is neither an image nor JSON.
    if (!tile || !tile->sprite) {
        LogLoadError("tile \"" + address + "\" has no sprite");
        return nullptr;
    }
    tile->name = address;
    tiles_[address] = tile;
    return tile;
}

void Graphics::SetSortingLayers(const std::vector<std::string>& names) {
    sortingLayers_.clear();
    // A layer's value is its position in the list, and a repeated name keeps its last one.
    // {"Back", "Front"} gives 0 and 1, and the added "Default" then shares 0 with "Back".
    for (size_t i = 0; i < names.size(); ++i) sortingLayers_[names[i]] = int(i);
    if (!sortingLayers_.count("Default")) sortingLayers_["Default"] = 0;
}

int Graphics::SortingLayerValue(const std::string& name) const {
    auto it = sortingLayers_.find(name);
    return it == sortingLayers_.end() ? 0 : it->second;
}

// Textures, sprites and tiles still held elsewhere live on through their shared pointers, and
// pending decodes still work because alive_ is untouched. Sheet pointers from LoadSheet become
// invalid.
void Graphics::ClearCache() {
    textures_.clear();
    sheets_.clear();
    tiles_.clear();
    glyphs_.Clear();
}

}  // namespace engine
