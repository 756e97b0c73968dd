#pragma once
// The marks every unit carries on the map (art/unit): its shadow under the figure and the mark of a
// unit that has ended its action this turn.
#include "Paint.h"

namespace art {

// unit_shadow (an oval under the feet) and unit_actionover (a check in a round badge at the cell's
// top right), 32 x 32 at 32 pixels per unit like the map frames.
void WriteMapMarks(Writer& w);

}  // namespace art
