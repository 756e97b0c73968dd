/*
 * Finds and stores shared textures in one static table under a three-part key, where the first
 * texture added for a key stays until the table is cleared.
 */
#include "ColorChart/ColorChartCache.h"

namespace Marovane::Runtime {

bool ColorChartCache::TryGet(EM_Job job, const std::string& chartName, const std::string& sourceTextureName,
                             std::shared_ptr<const SwapTexture>& texture) {
    auto it = Dic().find(CacheID{job, chartName, sourceTextureName});
    if (it == Dic().end()) {
        // The out parameter is overwritten on a miss too, so the caller cannot mistake an earlier
        // result for this one.
        texture = nullptr;
        return false;
    }
    texture = it->second;
    return true;
}

bool ColorChartCache::Add(EM_Job job, const std::string& chartName, const std::string& sourceTextureName,
                          std::shared_ptr<const SwapTexture> swapTexture) {
    return Dic().emplace(CacheID{job, chartName, sourceTextureName}, std::move(swapTexture)).second;
}

}  // namespace Marovane::Runtime
