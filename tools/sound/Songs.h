#pragma once
// The music (every BGM_* track) and the sounds (every SE_* effect and the JG_* jingles) the sound
// tool renders.
#include <string>
#include <vector>

#include "sound/Compose.h"

namespace snd {

std::vector<Song> AllSongs();

struct Clip {
    std::string id;
    Mix mix;
    bool loop = false;  // played looped (the footsteps): its end joins its start
};
std::vector<Clip> AllEffects();

}  // namespace snd
