/*
 * Keeps one renderer's texture in line with a faction's palette. Init binds the job, the faction
 * and a weak handle to the renderer, and until then a step does nothing. Each step picks a source
 * and a target palette, then either puts the sprite's own texture back or gets a recoloured copy
 * from GetSwapTexture, and hands the choice to the renderer in a property block. The block kept
 * here between steps records that a copy was applied and has to be undone once the palettes match
 * again.
 */
#include "ColorChart/ColorChartTransformer.h"

#include <algorithm>
#include <stdexcept>

#include "ColorChart/ColorChartCache.h"
#include "Data/Role/Role.h"
#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Job.h"
#include "Utility/Runtime/DebugUtil.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;

// DrawnTexture in SwapSpriteRenderer looks up the same property name, so a texture set under this
// identifier is the one it returns.
ColorChartTransformer::ColorChartTransformer() : mainID(MaterialPropertyBlock::PropertyToID("_MainTex")) {}

void ColorChartTransformer::Init(EM_Job jobID, EM_Faction faction,
                                 const std::shared_ptr<SwapSpriteRenderer>& renderer) {
    chartInfo = ColorChartInfo{SO_Job::DB().At(jobID), jobID, faction, renderer};
    // A new binding may warn again, even if the previous one already did.
    reportedNothingToRecolour = false;
}

void ColorChartTransformer::LateUpdate(const Role& role) { Step(role.IsActive, &role); }

void ColorChartTransformer::LateUpdate(bool isActive) { Step(isActive, nullptr); }

namespace {
bool DrawnInEnemyPalette(const SO_Job& job) {
    return std::find(job.jobTypeList.begin(), job.jobTypeList.end(), EM_JobTag::法皇) != job.jobTypeList.end();
}
// The palette the sprite's pixels are matched against. For an active unit of the enemy faction, an
// untagged job goes from 颜色映射表玩家 to 颜色映射表敌人, while a tagged job has 颜色映射表敌人 on both sides and
// needs no swap.
std::shared_ptr<SO_ColorChart> SourceChart(const SO_Job& job, bool isActive) {
    if (DrawnInEnemyPalette(job)) return isActive ? job.颜色映射表敌人 : job.颜色映射表敌人待机;
    return isActive ? job.颜色映射表玩家 : job.颜色映射表玩家待机;
}
// Null for a value that is not one of the four factions.
std::shared_ptr<SO_ColorChart> TargetChart(const SO_Job& job, EM_Faction faction, bool isActive) {
    switch (faction) {
        case EM_Faction::玩家:
            return isActive ? job.颜色映射表玩家 : job.颜色映射表玩家待机;
        case EM_Faction::友方:
            return isActive ? job.颜色映射表友方 : job.颜色映射表友方待机;
        case EM_Faction::敌人:
            return isActive ? job.颜色映射表敌人 : job.颜色映射表敌人待机;
        case EM_Faction::中立:
            return isActive ? job.颜色映射表中立 : job.颜色映射表中立待机;
        default:
            return nullptr;
    }
}
}  // namespace

void ColorChartTransformer::Step(bool isActive, const Role* role) {
    if (!chartInfo) return;
    // The handle is weak, so the swapper does not keep a renderer alive; the lock holds it for the
    // length of this step.
    std::shared_ptr<SwapSpriteRenderer> renderer = chartInfo->sourceRenderer.lock();
    if (!renderer || !renderer->sprite || !renderer->enabled) {
        // A renderer that draws, for a unit whose faction's palette is not its drawing palette, yet
        // shows no picture: nothing can be recoloured. A hidden one (the duel's battle figure
        // between attacks) needs nothing, and neither does a unit shown in its drawing palette.
        if (role && renderer && renderer->enabled && !reportedNothingToRecolour && chartInfo->jobInfo) {
            auto from = SourceChart(*chartInfo->jobInfo, isActive);
            auto to = TargetChart(*chartInfo->jobInfo, chartInfo->sourceFaction, isActive);
            if (from && to && from->name != to->name) {
                reportedNothingToRecolour = true;
                DebugUtil::LogWarning("角色 " + role->Name + " 需要换色, 但没有可换色的贴图!", DebugUtil::黄);
            }
        }
        return;
    }
    const SO_Job& job = *chartInfo->jobInfo;
    sourceColorChart = SourceChart(job, isActive);
    const EM_Faction faction = chartInfo->sourceFaction;
    // Checked before TargetChart, whose null would otherwise look like a palette that did not
    // resolve and end the step quietly. The warning branch above does not throw for such a
    // faction; it just stays silent.
    if (faction != EM_Faction::玩家 && faction != EM_Faction::友方 && faction != EM_Faction::敌人 &&
        faction != EM_Faction::中立)
        throw std::out_of_range("sourceFaction");
    targetColorChart = TargetChart(job, faction, isActive);
    // A job whose palettes did not resolve has nothing to swap with.
    if (!sourceColorChart || !targetColorChart) return;

    if (targetColorChart->name == sourceColorChart->name) {
        // Undoes an earlier swap once. The renderer keeps its own copy of the block, so the
        // sprite's texture must be written into it before ours is dropped; later steps with
        // matching palettes then find no block and do nothing.
        if (swapColorMaterialBlock) {
            swapColorMaterialBlock->SetTexture(mainID, renderer->sprite);
            renderer->SetPropertyBlock(*swapColorMaterialBlock);
            swapColorMaterialBlock.reset();
        }
        return;
    }

    std::shared_ptr<const SwapTexture> swapTexture =
        GetSwapTexture(chartInfo->sourceJob, *renderer->sprite, *sourceColorChart, *targetColorChart);
    // With no copy to show, the renderer keeps the block it already had.
    if (!swapTexture) return;
    // Starts from the renderer's current block because SetPropertyBlock replaces the whole block,
    // and entries under other identifiers would be lost.
    if (!swapColorMaterialBlock)
        swapColorMaterialBlock = std::make_shared<MaterialPropertyBlock>(renderer->GetPropertyBlock());
    swapColorMaterialBlock->SetTexture(mainID, swapTexture);
    renderer->SetPropertyBlock(*swapColorMaterialBlock);
}

std::shared_ptr<const SwapTexture> ColorChartTransformer::GetSwapTexture(EM_Job job,
                                                                         const SwapTexture& source,
                                                                         const SO_ColorChart& sourceChart,
                                                                         const SO_ColorChart& targetChart) {
    // Normally one pass is enough. If Add finds the key already taken, the copy made here is
    // dropped and the next pass returns the stored one, so users of a key share one texture. The
    // source palette is not in the key: the first one used for a key decides the pixels.
    for (;;) {
        std::shared_ptr<const SwapTexture> cached;
        if (ColorChartCache::TryGet(job, targetChart.name, source.name, cached)) return cached;
        if (!source.isReadable) {
            DebugUtil::LogError("贴图 " + source.name + " 未开启读写 !", DebugUtil::红);
            return nullptr;
        }
        auto made = std::make_shared<SwapTexture>();
        made->name = source.name;
        made->width = source.width;
        made->height = source.height;
        made->wrapMode = source.wrapMode;
        made->filterMode = source.filterMode;
        // Pixels with zero alpha skip the lookup and stay at this transparent black, whatever
        // colour the source held under them.
        made->pixels.assign(source.pixels.size(), Color32{0, 0, 0, 0});
        for (size_t i = 0; i < source.pixels.size(); ++i) {
            if (source.pixels[i].a != 0)
                made->pixels[i] = GetSwapColor(targetChart, source.pixels[i], sourceChart);
        }
        if (ColorChartCache::Add(job, targetChart.name, source.name, made)) return made;
    }
}

Color32 ColorChartTransformer::GetSwapColor(const SO_ColorChart& targetChart, Color32 sourceColor,
                                            const SO_ColorChart& sourceChart) {
    // Colours are paired by position: a pixel matching source entry 3 takes target entry 3, but
    // with a target of three entries (0 to 2) it keeps its own colour.
    const int i = sourceChart.IndexOf(sourceColor);
    if (i < 0) return sourceColor;
    if (static_cast<size_t>(i) < targetChart.colorChart.size()) return targetChart.colorChart[i];
    return sourceColor;
}

}  // namespace Marovane::Runtime
