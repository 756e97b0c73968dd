#pragma once
// Where the loaders get their assets from. The game's asset store answers these calls at run time;
// DirectoryContentSource reads a content folder directly with the same conventions (tools, tests,
// benchmarks): an asset's address is its file name without extensions, `_labels.json` in a folder
// labels everything under it, a JSON asset may add its own "$labels", and a label load delivers the
// assets sorted by their path relative to the content root (byte order).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Marovane::Runtime {

struct LoadedAsset {
    std::string address;  // the asset's name: the key of tile tables, the name palettes are reached by
    std::string path;     // relative to the content root, for messages
    std::shared_ptr<const nlohmann::json> json;
};

class IContentSource {
public:
    virtual ~IContentSource() = default;
    // Loaders, once per label at start-up: the JSON assets with the label, in delivery order; a label
    // that no asset carries gives an empty list.
    virtual std::vector<LoadedAsset> LoadAllByLabel(const std::string& label) = 0;
    // Loaders and the linker, for one asset named by address; throws ContentError when it is missing
    // or not a JSON asset.
    virtual LoadedAsset LoadJson(const std::string& address) = 0;
    // The validator, for references to art and sound files.
    virtual bool HasAddress(const std::string& address) const = 0;
    // The validator: whether the content has any art at all (sprite references are checked only then).
    virtual bool HasArt() const = 0;
};

}  // namespace Marovane::Runtime
