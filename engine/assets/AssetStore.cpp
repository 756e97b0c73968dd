#include "engine/assets/AssetStore.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/AtomicFile.h"

namespace engine {

namespace {

AssetKind KindOf(const std::string& fileName, std::string& address) {
    auto ends = [&](const char* suffix) {
        std::string s = suffix;
        return fileName.size() > s.size() && fileName.compare(fileName.size() - s.size(), s.size(), s) == 0;
    };
    auto strip = [&](size_t n) { address = fileName.substr(0, fileName.size() - n); };
    if (ends(".prefab.json")) {
        strip(12);
        return AssetKind::Template;
    }
    if (ends(".sheet.json")) {
        address.clear();  // a sprite sheet's description belongs to its image
        return AssetKind::Other;
    }
    if (ends(".json")) {
        strip(5);
        return AssetKind::Json;
    }
    if (ends(".png")) {
        strip(4);
        return AssetKind::Image;
    }
    if (ends(".wav") || ends(".ogg")) {
        strip(4);
        return AssetKind::Audio;
    }
    if (ends(".ttf") || ends(".ttc") || ends(".otf")) {
        strip(4);
        return AssetKind::Font;
    }
    address.clear();
    return AssetKind::Other;
}

nlohmann::json ParseFile(const std::filesystem::path& p, const std::string& what) {
    std::string bytes, err;
    if (!ReadFileBytes(p, bytes, &err)) throw AssetError(what + ": " + err);
    // A UTF-8 byte-order mark is allowed at the start.
    if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
        (unsigned char)bytes[2] == 0xBF)
        bytes.erase(0, 3);
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(what + ": " + p.string() + ": " + e.what());
    }
}

}  // namespace

void AssetStore::Open(const std::filesystem::path& contentDir) {
    index_.clear();
    cache_.clear();
    root_ = std::filesystem::absolute(contentDir);
    if (!std::filesystem::is_directory(root_))
        throw AssetError("content folder not found: " + root_.string());
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(root_))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::map<std::filesystem::path, std::vector<std::string>> folderLabels;
    for (auto& f : files) {
        if (f.filename() != "_labels.json") continue;
        auto j = ParseFile(f, "labels file");
        if (!j.is_array()) throw AssetError("labels file is not an array of strings: " + f.string());
        for (auto& l : j) {
            if (!l.is_string()) throw AssetError("labels file is not an array of strings: " + f.string());
            folderLabels[f.parent_path()].push_back(l.get<std::string>());
        }
    }
    for (auto& f : files) {
        std::string name = f.filename().string();
        if (name == "_labels.json" || name.empty() || name[0] == '.') continue;
        std::string address;
        AssetKind kind = KindOf(name, address);
        if (address.empty()) continue;
        AssetEntry entry;
        entry.address = address;
        entry.path = f;
        entry.relativePath = f.lexically_relative(root_).generic_string();
        entry.kind = kind;
        for (auto dir = f.parent_path();; dir = dir.parent_path()) {
            auto it = folderLabels.find(dir);
            if (it != folderLabels.end())
                for (auto& l : it->second) entry.labels.push_back(l);
            if (dir == root_ || dir == dir.parent_path()) break;
        }
        auto [it, inserted] = index_.emplace(address, entry);
        if (!inserted)
            throw AssetError("duplicate asset address \"" + address + "\": " + it->second.relativePath +
                             " and " + entry.relativePath);
    }
    // Own labels of JSON assets: read lazily would change label order, so read them now.
    for (auto& [addr, e] : index_) {
        if (e.kind != AssetKind::Json) continue;
        // Cheap check before parsing: only files that mention "$labels".
        std::string bytes;
        if (!ReadFileBytes(e.path, bytes) || bytes.find("\"$labels\"") == std::string::npos) continue;
        auto j = std::make_shared<const nlohmann::json>(ParseFile(e.path, "asset \"" + addr + "\""));
        if (j->is_object() && j->contains("$labels") && (*j)["$labels"].is_array())
            for (auto& l : (*j)["$labels"])
                if (l.is_string()) e.labels.push_back(l.get<std::string>());
        // Parsed once: the load reads it from the cache.
        cache_[addr] = std::move(j);
    }
}

const AssetEntry* AssetStore::Entry(const std::string& address) const {
    auto it = index_.find(address);
    return it == index_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetStore::AddressesWithLabel(const std::string& label) const {
    std::vector<const AssetEntry*> hits;
    for (auto& [a, e] : index_)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) hits.push_back(&e);
    std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->relativePath < b->relativePath; });
    std::vector<std::string> out;
    for (auto* e : hits) out.push_back(e->address);
    return out;
}

AssetStore::JsonPtr AssetStore::LoadJson(const std::string& address) {
    if (auto it = cache_.find(address); it != cache_.end()) return it->second;
    auto* e = Entry(address);
    if (!e) throw AssetError("asset not found: \"" + address + "\"");
    if (e->kind != AssetKind::Json && e->kind != AssetKind::Template)
        throw AssetError("asset \"" + address + "\" is not a JSON asset: " + e->relativePath);
    auto ptr = std::make_shared<const nlohmann::json>(ParseFile(e->path, "asset \"" + address + "\""));
    cache_[address] = ptr;
    return ptr;
}

Task<AssetStore::JsonPtr> AssetStore::LoadJsonAsync(std::string address) {
    co_await NextFrame();
    co_return LoadJson(address);
}

Task<void> AssetStore::LoadAllByLabelAsync(
    std::string label, std::function<void(const std::string&, const nlohmann::json&)> perAsset) {
    auto addresses = AddressesWithLabel(label);
    co_await NextFrame();
    for (auto& a : addresses) {
        auto j = LoadJson(a);
        perAsset(a, *j);
    }
}

std::string AssetStore::LoadBytes(const std::string& address) {
    auto* e = Entry(address);
    if (!e) throw AssetError("asset not found: \"" + address + "\"");
    std::string bytes, err;
    if (!ReadFileBytes(e->path, bytes, &err)) throw AssetError("asset \"" + address + "\": " + err);
    return bytes;
}

}  // namespace engine
