#pragma once
// A content folder read straight from disk, following the asset store's conventions (ContentSource.h).
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "DataBase/ContentSource.h"

namespace Marovane::Runtime {

class DirectoryContentSource : public IContentSource {
public:
    // Scans the folder; throws ContentError for two files with one address (naming both) or a damaged
    // `_labels.json`.
    explicit DirectoryContentSource(std::string root);

    std::vector<LoadedAsset> LoadAllByLabel(const std::string& label) override;
    LoadedAsset LoadJson(const std::string& address) override;
    bool HasAddress(const std::string& address) const override;
    bool HasArt() const override { return hasArt_; }

    const std::string& Root() const { return root_; }
    size_t FileCount() const { return files_.size(); }

private:
    struct Entry {
        std::string path;  // relative, '/' separated
        bool isJson = false;
        std::set<std::string> folderLabels;
    };
    std::shared_ptr<const nlohmann::json> Parse(const Entry& e);

    std::string root_;
    std::unordered_map<std::string, Entry> files_;  // by address
    std::map<std::string, std::string> byPath_;     // path -> address, in byte order
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> parsed_;
    bool hasArt_ = false;
};

}  // namespace Marovane::Runtime
