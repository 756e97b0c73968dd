// The row loops of PixelRows.h eight pixels a step, compiled with AVX2 (this file alone): called
// only where the CPU has it. Everything here has internal linkage but the entry points, so
// that no AVX2 code stands in for a function the rest of the program shares.
#include <cstdint>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::pixel_rows::avx2 {

#if defined(__AVX2__)
namespace {
struct Avx2 {
    using T = __m256i;
    static constexpr int N = 8;
    static T Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(uint32_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static T Zero() { return _mm256_setzero_si256(); }
    static T Set16(uint16_t v) { return _mm256_set1_epi16(short(v)); }
    static T Set32(uint32_t v) { return _mm256_set1_epi32(int(v)); }
    static T Set64(uint64_t v) { return _mm256_set1_epi64x((long long)v); }
    // Unpacking and packing both work within each half of the register, so a pack undoes its unpack.
    static T Lo8(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
    static T Hi8(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
    static T Pack(T lo, T hi) { return _mm256_packus_epi16(lo, hi); }
    static T Mul16(T a, T b) { return _mm256_mullo_epi16(a, b); }
    static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
    static T Add32(T a, T b) { return _mm256_add_epi32(a, b); }
    static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
    static T Srl16(T a, int n) { return _mm256_srli_epi16(a, n); }
    static T Srl32(T a, int n) { return _mm256_srli_epi32(a, n); }
    static T And(T a, T b) { return _mm256_and_si256(a, b); }
    static T Or(T a, T b) { return _mm256_or_si256(a, b); }
    static T AndNot(T mask, T b) { return _mm256_andnot_si256(mask, b); }
    static T CmpEq32(T a, T b) { return _mm256_cmpeq_epi32(a, b); }
    static bool AllSet(T m) { return _mm256_movemask_epi8(m) == -1; }
    static T AlphaLanes(T v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
};
#include "engine/platform/sdl/media/PixelRowsKernel.inc"
}  // namespace

bool Built() {
    return true;
}
int BlendTexels(uint32_t* out, const uint32_t* in, int count) {
    return BlendTexelsRows<Avx2>(out, in, count);
}
int BlendColour(uint32_t* out, int count, uint32_t argb, bool keepAlpha) {
    return BlendColourRows<Avx2>(out, count, argb, keepAlpha);
}
int BlendPremultiplied(uint32_t* out, const uint32_t* in, int count, uint32_t inva) {
    return BlendPremultipliedRows<Avx2>(out, in, count, inva);
}
int Modulate(uint32_t* row, int count, uint32_t tint) {
    return ModulateRows<Avx2>(row, count, tint);
}
#else
bool Built() {
    return false;
}
int BlendTexels(uint32_t*, const uint32_t*, int) {
    return 0;
}
int BlendColour(uint32_t*, int, uint32_t, bool) {
    return 0;
}
int BlendPremultiplied(uint32_t*, const uint32_t*, int, uint32_t) {
    return 0;
}
int Modulate(uint32_t*, int, uint32_t) {
    return 0;
}
#endif

}  // namespace engine::pixel_rows::avx2
