#pragma once
// The asset store: every file under the content folder has an address (its file name without its
// extensions: "GameConfig.json" -> "GameConfig", "Panel_Main.prefab.json" -> "Panel_Main") and the
// labels of the "_labels.json" files of its folder and the folders above it, plus those of its own
// top-level "$labels" array (JSON assets). Loading by label delivers assets sorted by their path
// relative to the content folder. JSON assets are parsed once and cached.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"

namespace engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AssetKind { Json, Template, Image, Audio, Font, Other };

struct AssetEntry {
    std::string address;
    std::filesystem::path path;      // absolute
    std::string relativePath;        // relative to the content folder, '/'-separated
    AssetKind kind = AssetKind::Other;
    // The folder labels, then the asset's own: those are read from the JSON assets when labels are
    // first asked for (AddressesWithLabel, LoadAllByLabelAsync), not when the folder is opened.
    std::vector<std::string> labels;
};

class AssetStore {
public:
    using JsonPtr = std::shared_ptr<const nlohmann::json>;

    // Called by the launcher: scans the folder and builds the index. Throws AssetError on a
    // duplicate address (naming both files) or a malformed "_labels.json". The JSON assets' own
    // "$labels" are read at the first question about labels (a start that asks none opens no JSON
    // asset); a damaged asset that mentions "$labels" throws AssetError there.
    void Open(const std::filesystem::path& contentDir);
    const std::filesystem::path& root() const { return root_; }

    bool Has(const std::string& address) const { return index_.count(address) != 0; }
    const AssetEntry* Entry(const std::string& address) const;
    // Addresses carrying a label, in delivery order (by relative path).
    std::vector<std::string> AddressesWithLabel(const std::string& label);

    // Blocking load of a JSON asset or template; throws AssetError naming the address (and the file
    // and parse position) when it is missing or damaged.
    JsonPtr LoadJson(const std::string& address);
    // Asynchronous load: completes at a later pump (never inline), with the same errors.
    Task<JsonPtr> LoadJsonAsync(std::string address);
    // Loads every JSON asset with the label, calling perAsset on the main thread for each in order;
    // the label is taken when the call starts. A label without assets completes with none.
    Task<void> LoadAllByLabelAsync(std::string label, std::function<void(const std::string&, const nlohmann::json&)> perAsset);
    // Raw bytes of any asset (images, sounds).
    std::string LoadBytes(const std::string& address);

    size_t size() const { return index_.size(); }
    void ClearCache() {
        cache_.clear();
        pendingBytes_.clear();
    }
    // The files read since the folder was opened, in the order read, once each time read (the labels
    // files first), and those of them parsed: what a load has cost, for the benchmarks.
    const std::vector<std::string>& ReadFiles() const { return readFiles_; }
    const std::vector<std::string>& ParsedFiles() const { return parsedFiles_; }

private:
    std::filesystem::path root_;
    std::map<std::string, AssetEntry> index_;
    std::unordered_map<std::string, JsonPtr> cache_;
    // The bytes of JSON assets read while looking for their own labels that a label load is to parse
    // (those with folder labels): each file is read once. Taken by the load.
    std::unordered_map<std::string, std::string> pendingBytes_;
    // Every label's assets in delivery order, made with the own labels.
    std::unordered_map<std::string, std::vector<const AssetEntry*>> byLabel_;
    std::vector<std::string> readFiles_, parsedFiles_;
    bool ownLabelsRead_ = true;
    std::string labelsError_;  // why reading the own labels failed
    void ReadOwnLabels();
};

}  // namespace engine
