#pragma once
// The game's number rules in one place: rates are 32-bit floats and become ints by truncation toward
// zero; a NaN or infinity becomes 0 and a value beyond the int range stops at its end (never undefined
// behaviour); integer division truncates and a division by 0 gives 0.
#include <climits>
#include <cmath>

namespace Ostrel::Utility {

class MathUtil {
public:
    static int FloatToInt(float value) {
        if (!std::isfinite(value)) return 0;
        if (value >= 2147483648.0f) return INT_MAX;
        if (value <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(value);
    }
    // trunc(float(a) * rate), each step in single precision.
    static int Scale(int value, float rate) {
        const float product = static_cast<float>(value) * rate;
        return FloatToInt(product);
    }
    // trunc(wa * a + wb * b): each product rounded to a float, then their float sum (no fused step).
    static int Weighted(float wa, int a, float wb, int b) {
        const float pa = wa * static_cast<float>(a);
        const float pb = wb * static_cast<float>(b);
        const float sum = pa + pb;
        return FloatToInt(sum);
    }
    // a + b, stopping at the ends of the int range instead of wrapping.
    static int SaturatingAdd(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        if (sum > INT_MAX) return INT_MAX;
        if (sum < INT_MIN) return INT_MIN;
        return static_cast<int>(sum);
    }
    static int Divide(int a, int b) {
        if (b == 0) return 0;
        if (a == INT_MIN && b == -1) return INT_MAX;
        return a / b;
    }
};

}  // namespace Ostrel::Utility
