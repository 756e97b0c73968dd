#pragma once
// The palette swapper of one sprite renderer. Sprites are drawn once, in the player palette (jobs
// tagged 法皇 in the enemy palette); every late update the owner asks the swapper to bring its
// renderer up to date for the job, the faction given at Init and the unit's activity (an ended unit
// shows the 待机 palettes): the sprite's own texture when both palettes are the same asset, otherwise
// a recoloured copy, built once per run and shared through ColorChartCache.
#include <memory>
#include <optional>

#include "ColorChart/SwapSpriteRenderer.h"
#include "ColorChart/SwapTexture.h"
#include "Data/Color.h"
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Job.h"

namespace Marovane::Runtime {

class Role;
class SO_ColorChart;
class SO_Job;

struct ColorChartInfo {
    std::shared_ptr<SO_Job> jobInfo;
    EM_Job sourceJob = EM_Job::无;
    EM_Faction sourceFaction = EM_Faction::无;
    std::weak_ptr<SwapSpriteRenderer> sourceRenderer;
};

class ColorChartTransformer {
public:
    ColorChartTransformer();

    // The job asset is SO_Job's entry for jobID (the table's missing-key error when it has none).
    void Init(EM_Job jobID, EM_Faction faction, const std::shared_ptr<SwapSpriteRenderer>& renderer);
    // A unit whose renderer draws and needs recolouring (its faction's palette is not the drawing
    // palette) but shows no sprite is reported once per Init.
    void LateUpdate(const Role& role);
    // The same step for an owner that is not a unit record (the duel screen's slots): active or not.
    void LateUpdate(bool isActive);

    // The recoloured copy of a texture for a job and a pair of palettes, from the cache when built.
    // Null for a texture that cannot be read.
    static std::shared_ptr<const SwapTexture> GetSwapTexture(EM_Job job, const SwapTexture& source,
                                                             const SO_ColorChart& sourceChart,
                                                             const SO_ColorChart& targetChart);
    // The colour a source-palette colour becomes in the target palette; unchanged when the source
    // palette lacks it or the target palette is shorter.
    static Color32 GetSwapColor(const SO_ColorChart& targetChart, Color32 sourceColor,
                                const SO_ColorChart& sourceChart);

    std::optional<ColorChartInfo> chartInfo;
    std::shared_ptr<SO_ColorChart> sourceColorChart;
    std::shared_ptr<SO_ColorChart> targetColorChart;
    std::shared_ptr<MaterialPropertyBlock> swapColorMaterialBlock;
    const int mainID;

private:
    // The recolouring step; role, when given, names the unit in the report.
    void Step(bool isActive, const Role* role);
    bool reportedNothingToRecolour = false;
};

}  // namespace Marovane::Runtime
