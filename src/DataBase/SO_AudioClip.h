#pragma once
// A sound or a music track, keyed by the audio ID by which the game plays it.
#include <string>

#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

class SO_AudioClip {
    OSTREL_ASSET_TABLE(SO_AudioClip, std::string)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_AudioClip>(source, label, "SO_AudioClip");
    }

    std::string ID;
    std::string audioClip;  // address of the sound file
};

}  // namespace Marovane::Runtime
