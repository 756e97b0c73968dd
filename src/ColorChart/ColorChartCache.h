#pragma once
// The recoloured textures of the run, built once per (job, target palette, source texture) and shared
// by every swapper with the same key. Textures stay for the whole run.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "ColorChart/SwapTexture.h"
#include "Data/Enum/EM_Job.h"

namespace Marovane::Runtime {

struct CacheID {
    EM_Job job = EM_Job::无;
    std::string chartName;
    std::string sourceTextureName;
    bool operator==(const CacheID&) const = default;
};

struct CacheIDHash {
    size_t operator()(const CacheID& id) const noexcept {
        size_t h = std::hash<int>()(static_cast<int>(id.job));
        h = h * 31 + std::hash<std::string>()(id.chartName);
        return h * 31 + std::hash<std::string>()(id.sourceTextureName);
    }
};

class ColorChartCache {
public:
    static bool TryGet(EM_Job job, const std::string& chartName, const std::string& sourceTextureName,
                       std::shared_ptr<const SwapTexture>& texture);
    // False, and nothing changes, when the key is present.
    static bool Add(EM_Job job, const std::string& chartName, const std::string& sourceTextureName,
                    std::shared_ptr<const SwapTexture> swapTexture);
    static void Clear() { Dic().clear(); }
    static size_t Count() { return Dic().size(); }

private:
    static std::unordered_map<CacheID, std::shared_ptr<const SwapTexture>, CacheIDHash>& Dic() {
        static std::unordered_map<CacheID, std::shared_ptr<const SwapTexture>, CacheIDHash> cacheDic;
        return cacheDic;
    }
};

}  // namespace Marovane::Runtime
