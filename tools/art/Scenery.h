#pragma once
// The duel's grounds (a near strip for melee, a wide one for ranged fights, per ground look) and the
// scrolling mountain backdrop; the UI's bars and banners and the small UI animators.
#include <string>
#include <utility>
#include <vector>

#include "Paint.h"

namespace art {

// The ground looks and the terrain kinds each one stands for, in order.
const std::vector<std::pair<std::string, std::vector<std::string>>>& GroundLooks();

void WriteGrounds(Writer& w);
void WriteBarsAndBanners(Writer& w);
void WriteUiAnimators(Writer& w);

}  // namespace art
