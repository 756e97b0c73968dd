#pragma once
// The icons of things: every item kind the item itself (icon_itemtype_<kind>: a sword, a lance, an
// axe, a bow, a tome, a staff, a potion, a seed, an emblem, the memory book, a skill book, a gem),
// every skill, bonus and affix a symbol that fits its name (icon_skill_, icon_bonus_, icon_affix_),
// and the computer's modes (icon_robot_). Drawn at 32 x 32 with outlines and shown twice as large
// (64 x 64), on a framed backdrop in the colour of their kind.
#include <string>

#include "Paint.h"

namespace art {

// The icon of the address; false when it names no thing this file draws.
bool ThingIcon(const std::string& address, Image& out);

}  // namespace art
