#pragma once
// The duel's animation assets: the job's duel sheet, the clips its battle animation sets name, the
// figure's ready animation, the duel page's main controller with its own clips, and the effects
// sheet. Clips animate objects below the main animator by path (Left|Right, then Body, Body/Idle,
// Body/Battle, Missile, Spark); distances are design pixels with the two sides 640 apart.
#include <string>

#include <nlohmann/json.hpp>

#include "Figure.h"

namespace art {

// art/duel/duel_<job>: every pose of every kind the job fights with, one row per kind.
void WriteDuelSheet(Writer& w, const Look& look);

// The clip of one field of a battle animation set ("animeRun", "animeHit", ...).
nlohmann::json BattleClip(const Look& look, const std::string& kind, const std::string& field, bool isLeft,
                          bool melee);

// The figure's ready loop (the job's battleReadyAOC clip) and the figure controller it overrides.
nlohmann::json ReadyClip(const Look& look);
nlohmann::json FigureController();

// The main controller, its override set and its own clips; the fourteen override keys play the
// given fallback job's clips of its first kind.
void WriteMainAnimator(Writer& w, const Look& fallback);

// art/duel/duel_fx: missiles and impact flashes.
void WriteEffects(Writer& w);

}  // namespace art
