#pragma once
// The engine's asset store seen as a content source: blocking loads, used for the configuration, the
// overlay tiles and the palettes that jobs name.
#include <optional>

#include "DataBase/ContentSource.h"
#include "engine/assets/AssetStore.h"

namespace Marovane::Runtime {

class StoreContentSource : public IContentSource {
public:
    explicit StoreContentSource(engine::AssetStore& store) : store_(store) {}

    std::vector<LoadedAsset> LoadAllByLabel(const std::string& label) override;
    LoadedAsset LoadJson(const std::string& address) override;
    bool HasAddress(const std::string& address) const override { return store_.Has(address); }
    bool HasArt() const override;

private:
    bool LookForArt() const;

    engine::AssetStore& store_;
    mutable std::optional<bool> hasArt_;  // the answer, looked for once: the validators ask per reference
};

}  // namespace Marovane::Runtime
