#pragma once
// The shared random source. Only the --seed option seeds it; otherwise it starts from the device.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    Random() : engine_(std::random_device{}()) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        std::uniform_int_distribution<int> d(min, maxExclusive - 1);
        return d(engine_);
    }
    // A float in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        std::uniform_real_distribution<float> d(min, max);
        return d(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace engine
