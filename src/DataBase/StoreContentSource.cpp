/*
 * Adapts the asset store to the content interface, reporting the store's load errors as
 * ContentError. Loading by label goes through LoadJson for each address, so both routes fail
 * alike.
 */
#include "DataBase/StoreContentSource.h"

#include "DataBase/ContentError.h"

namespace Marovane::Runtime {

std::vector<LoadedAsset> StoreContentSource::LoadAllByLabel(const std::string& label) {
    std::vector<LoadedAsset> out;
    for (const std::string& address : store_.AddressesWithLabel(label)) {
        const engine::AssetEntry* e = store_.Entry(address);
        // A label may also cover assets of other kinds; those are skipped, while a damaged JSON
        // asset still throws and ends the whole load.
        if (!e || e->kind != engine::AssetKind::Json) continue;
        out.push_back(LoadJson(address));
    }
    return out;
}

LoadedAsset StoreContentSource::LoadJson(const std::string& address) {
    const engine::AssetEntry* e = store_.Entry(address);
    if (!e) throw ContentError("", address, "no asset has this address");
    try {
        return LoadedAsset{address, e->relativePath, store_.LoadJson(address)};
    } catch (const engine::AssetError& err) {
        throw ContentError(e->relativePath, "", err.what());
    }
}

bool StoreContentSource::HasArt() const {
    // A false answer is kept too, so pictures added later go unnoticed by this object.
    if (!hasArt_) hasArt_ = LookForArt();
    return *hasArt_;
}

bool StoreContentSource::LookForArt() const {
    // With the error code overloads, a missing art folder yields false instead of an exception.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(store_.root() / "art", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".png") return true;
    return false;
}

}  // namespace Marovane::Runtime
