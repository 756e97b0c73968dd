#pragma once
// A palette: an ordered list of colours; two palettes of equal order map colour i to colour i. Keyed
// "{job}_{faction}" by member names ("剑士_敌人"). Jobs reach their eight palettes by asset name;
// ByName() also holds palettes that carry no label (the 待机 ones).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ColorChart/SwapTexture.h"
#include "Data/Color.h"
#include "Data/Enum/EM_Faction.h"
#include "Data/Enum/EM_Job.h"
#include "Data/Vector2Int.h"
#include "DataBase/AssetCollect.h"
#include "Utility/Runtime/OrderedTable.h"

namespace Marovane::Runtime {

struct ColorSwapParam {
    Vector2Int rangeH{210, 270};
    Vector2Int rangeS{50, 100};
    Vector2Int rangeV{20, 100};
    struct Shift {
        int x = 0, y = 0, z = 0;
    };
    Shift colorPlayer{0, 0, 0};
    Shift colorFriend{-120, 0, -15};
    Shift colorEnemy{120, 25, 0};
    Shift colorNeutral{60, 25, 0};
};

class SO_ColorChart {
    OSTREL_ASSET_TABLE(SO_ColorChart, std::string)
    static void Collect(IContentSource& source, LabelReference& label) {
        CollectLabel<SO_ColorChart>(source, label, "SO_ColorChart");
    }
    static std::string KeyOf(EM_Job job, EM_Faction faction) {
        return EnumName(job) + "_" + EnumName(faction);
    }
    // Every palette met so far by asset name, labelled or reached from a job.
    static const std::unordered_map<std::string, std::shared_ptr<SO_ColorChart>>& ByName() { return Names(); }
    static void Remember(const std::shared_ptr<SO_ColorChart>& chart) { Names()[chart->name] = chart; }
    static void ClearNames() { Names().clear(); }

    // The first index whose colour equals the given one in all four channels; -1 when none.
    int IndexOf(const Color32& color) const;
    const Color32& operator[](size_t i) const { return colorChart.at(i); }
    Color32& operator[](size_t i) { return colorChart.at(i); }

    // ---- authoring (the palette tool; the game never calls these)
    // Empties the palette and loads the colours of each texture in turn.
    void LoadColorsFromTextures(const std::vector<std::shared_ptr<const SwapTexture>>& textures);
    // Appends, in pixel order, every colour with a non-zero alpha that the palette does not hold yet.
    void LoadColorsFromTexture(const std::shared_ptr<const SwapTexture>& texture);
    void CopySelfColorsToTarget(SO_ColorChart& targetColorChart) const;
    int ColorChartCount() const { return static_cast<int>(colorChart.size()); }
    // Resizes the palette through colorChartCopy, so that shrinking and growing again brings back the
    // colours cut off; new entries are transparent black.
    void SetColorChartCount(int n);
    // SwapColorBoss for the palettes of the 法皇 jobs (their folder names it), else SwapColor.
    void SwapColorChart();
    // Shifts the colours inside colorSwapParam's ranges by the faction's shift.
    void SwapColor();
    // Turns the saturated reds of a palette drawn in the enemy colours to the faction's hue.
    void SwapColorBoss();

    std::vector<Color32> colorChartCopy;
    std::string assetFolder;
    std::string assetPath;
    EM_Job job = EM_Job::无;
    EM_Faction faction = EM_Faction::无;
    ColorSwapParam colorSwapParam;
    std::vector<Color32> colorChart;

private:
    static std::unordered_map<std::string, std::shared_ptr<SO_ColorChart>>& Names() {
        static std::unordered_map<std::string, std::shared_ptr<SO_ColorChart>> names;
        return names;
    }
};

}  // namespace Marovane::Runtime
