#pragma once
// The loading pattern shared by every asset kind: set the one label reference to the kind's label,
// ask the content for every asset with that label and enter each one, in delivery order, through the
// kind's LoadAsset; a later asset with the same key replaces the earlier one silently.
#include <memory>
#include <string>

#include "DataBase/AssetReader.h"
#include "DataBase/ContentSource.h"

namespace Marovane::Runtime {

// The label reference that the database feature hands to every collect; a load takes the label's
// value at the moment it starts.
struct LabelReference {
    std::string labelString;
};

// Parses one asset with T::FromJson, refusing unknown fields, and records its address and file.
template <class T>
std::shared_ptr<T> ParseAsset(const LoadedAsset& asset) {
    AssetReader reader(*asset.json, asset.path);
    std::shared_ptr<T> t = T::FromJson(reader);
    reader.Finish();
    t->name = asset.address;
    t->file = asset.path;
    return t;
}

template <class T>
void CollectLabel(IContentSource& source, LabelReference& label, const char* labelString) {
    label.labelString = labelString;
    for (const LoadedAsset& asset : source.LoadAllByLabel(label.labelString)) T::LoadAsset(asset);
}

}  // namespace Marovane::Runtime

// The static table of a kind: DB() read-only for the game, filled only through LoadAsset.
#define OSTREL_ASSET_TABLE(Self, Key)                                                      \
public:                                                                                    \
    using Table = ::Ostrel::Utility::OrderedTable<Key, std::shared_ptr<Self>>;             \
    static const Table& DB() { return Storage(); }                                         \
    /* Empties the table; for tests and tools that load content more than once. */         \
    static void Clear() { Storage().Clear(); }                                             \
    static void LoadAsset(const LoadedAsset& asset);                                       \
    static std::shared_ptr<Self> FromJson(AssetReader& reader);                            \
    std::string name; /* the asset's address */                                            \
    std::string file; /* its file, relative to the content root */                         \
                                                                                           \
private:                                                                                   \
    static Table& Storage() {                                                              \
        static Table table;                                                                \
        return table;                                                                      \
    }                                                                                      \
                                                                                           \
public:
