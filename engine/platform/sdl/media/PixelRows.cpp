/*
 * Blends and tints a row by passing it down a chain: the AVX2 loop takes the whole steps that fit,
 * the SSE2 loop goes on from where that stopped, and the per-pixel loop finishes the rest. The
 * SSE2 loops are the shared kernel instantiated with the operations of Sse2, so a change to the
 * arithmetic has to be made both in the kernel and in the per-pixel functions. The only state kept
 * is the answer of the CPU check.
 */
#include "engine/platform/sdl/media/PixelRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixel_rows {

namespace avx2 {
// PixelRowsAvx2.cpp: how many pixels each did (a multiple of eight); none where not built.
bool Built();
int BlendTexels(uint32_t* out, const uint32_t* in, int count);
int BlendColour(uint32_t* out, int count, uint32_t argb, bool keepAlpha);
int BlendPremultiplied(uint32_t* out, const uint32_t* in, int count, uint32_t inva);
int Modulate(uint32_t* row, int count, uint32_t tint);
}  // namespace avx2

namespace {

bool UseAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    // Worked out on the first call and remembered. Built() comes first: where the AVX2 loops were
    // not compiled in, the CPU need not be asked.
    static const bool use = avx2::Built() && __builtin_cpu_supports("avx2");
    return use;
#else
    return false;
#endif
}

// x / 255 for x up to 255 * 255, as SDL's software fill divides.
inline uint32_t Div255(uint32_t x) {
    // Exact without a division: 65025 gives (65025 + 1 + 254) >> 8 = 255, and 254 gives 255 >> 8 =
    // 0.
    return (x + 1 + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// The operations the kernel is written in, four pixels a step. Avx2 offers the same names, so an
// operation the kernel newly calls is needed in both.
struct Sse2 {
    using T = __m128i;
    static constexpr int N = 4;
    static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static T Zero() { return _mm_setzero_si128(); }
    static T Set16(uint16_t v) { return _mm_set1_epi16(short(v)); }
    static T Set32(uint32_t v) { return _mm_set1_epi32(int(v)); }
    static T Set64(uint64_t v) { return _mm_set1_epi64x((long long)v); }
    static T Lo8(T a, T b) { return _mm_unpacklo_epi8(a, b); }
    static T Hi8(T a, T b) { return _mm_unpackhi_epi8(a, b); }
    static T Pack(T lo, T hi) { return _mm_packus_epi16(lo, hi); }
    static T Mul16(T a, T b) { return _mm_mullo_epi16(a, b); }
    static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
    static T Add32(T a, T b) { return _mm_add_epi32(a, b); }
    static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
    static T Srl16(T a, int n) { return _mm_srli_epi16(a, n); }
    static T Srl32(T a, int n) { return _mm_srli_epi32(a, n); }
    static T And(T a, T b) { return _mm_and_si128(a, b); }
    static T Or(T a, T b) { return _mm_or_si128(a, b); }
    static T AndNot(T mask, T b) { return _mm_andnot_si128(mask, b); }
    static T CmpEq32(T a, T b) { return _mm_cmpeq_epi32(a, b); }
    static bool AllSet(T m) { return _mm_movemask_epi8(m) == 0xFFFF; }
    // Each pixel's alpha lane copied over its four lanes.
    static T AlphaLanes(T v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
};
#include "engine/platform/sdl/media/PixelRowsKernel.inc"
#endif

}  // namespace

void BlendTexelsExact(uint32_t* out, const uint32_t* in, int count) {
    for (int x = 0; x < count; ++x) {
        const uint32_t s = in[x], a = s >> 24;
        // Both ends skip the formula because >> 8 divides by 256: at a = 0 it would turn a target
        // channel of 100 into 100 x 255 >> 8 = 99, and at a = 255 a texel's 255 into 254.
        if (a == 0) continue;
        if (a == 255) {
            out[x] = s;
            continue;
        }
        const uint32_t d = out[x], inva = 255 - a;
        // Red and blue share one multiply, 16 bits apart: a product is at most 255 x 254, so blue
        // never carries into red. With a = 128, a channel of 200 over 100 gives 100 + 49 = 149.
        const uint32_t srb = ((s & 0x00FF00FFu) * a >> 8) & 0x00FF00FFu, sg = ((s >> 8 & 0xFF) * a >> 8) << 8,
                       sa = (a * 255 >> 8) << 24;
        const uint32_t drb = ((d & 0x00FF00FFu) * inva >> 8) & 0x00FF00FFu;
        // Moved down before the multiply, alpha and green land back in their own bytes after it,
        // so no second shift is needed.
        const uint32_t dga = ((d >> 8 & 0x00FF00FFu) * inva) & 0xFF00FF00u;
        out[x] = srb + sg + sa + drb + dga;
    }
}

void BlendColourExact(uint32_t* out, int count, uint32_t argb, bool keepAlpha) {
    const uint32_t a = argb >> 24, inva = 255 - a;
    // The colour's share is at most a and the target's at most 255 - a, so each sum fits its byte
    // when the channels are joined.
    const uint32_t pr = (argb >> 16 & 0xFF) * a / 255, pg = (argb >> 8 & 0xFF) * a / 255,
                   pb = (argb & 0xFF) * a / 255;
    for (int x = 0; x < count; ++x) {
        const uint32_t p = out[x];
        const uint32_t nr = Div255(inva * (p >> 16 & 0xFF)) + pr, ng = Div255(inva * (p >> 8 & 0xFF)) + pg,
                       nb = Div255(inva * (p & 0xFF)) + pb;
        // An opaque target stays opaque: with a = 128 this is 127 + 128 = 255.
        const uint32_t na = keepAlpha ? Div255(inva * (p >> 24)) + a : 0;
        out[x] = na << 24 | nr << 16 | ng << 8 | nb;
    }
}

void BlendPremultipliedExact(uint32_t* out, const uint32_t* in, int count, uint32_t inva) {
    // Two channels a multiply: each product stays inside its 16 bits.
    for (int x = 0; x < count; ++x) {
        const uint32_t d = out[x];
        const uint32_t rb = ((d & 0x00FF00FFu) * inva >> 8) & 0x00FF00FFu;
        const uint32_t ga = ((d >> 8 & 0x00FF00FFu) * inva) & 0xFF00FF00u;
        // Nothing clamps the sum: a channel of in[x] larger than the target's share leaves room
        // for would carry into its neighbour.
        out[x] = in[x] + rb + ga;
    }
}

// A tint channel of 255 leaves its channel as it is; one of 128 turns 200 into 25600 / 255 = 100.
void ModulateExact(uint32_t* row, int count, uint32_t tint) {
    const uint32_t ta = tint >> 24, tr = tint >> 16 & 0xFF, tg = tint >> 8 & 0xFF, tb = tint & 0xFF;
    for (int x = 0; x < count; ++x) {
        const uint32_t p = row[x];
        row[x] = ((p >> 24) * ta / 255) << 24 | ((p >> 16 & 0xFF) * tr / 255) << 16 |
                 ((p >> 8 & 0xFF) * tg / 255) << 8 | (p & 0xFF) * tb / 255;
    }
}

#if defined(__SSE2__)
void Modulate(uint32_t* row, int count, uint32_t tint) {
    int done = UseAvx2() ? avx2::Modulate(row, count, tint) : 0;
    // Each stage starts at done, since the row is changed in place and a pixel passed over twice
    // would be tinted twice. A row of 15 can go as 8, then 4, then 3 pixels.
    done += ModulateRows<Sse2>(row + done, count - done, tint);
    ModulateExact(row + done, count - done, tint);
}

void BlendTexels(uint32_t* out, const uint32_t* in, int count) {
    int done = UseAvx2() ? avx2::BlendTexels(out, in, count) : 0;
    done += BlendTexelsRows<Sse2>(out + done, in + done, count - done);
    BlendTexelsExact(out + done, in + done, count - done);
}

void BlendColour(uint32_t* out, int count, uint32_t argb, bool keepAlpha) {
    int done = UseAvx2() ? avx2::BlendColour(out, count, argb, keepAlpha) : 0;
    done += BlendColourRows<Sse2>(out + done, count - done, argb, keepAlpha);
    BlendColourExact(out + done, count - done, argb, keepAlpha);
}

void BlendPremultiplied(uint32_t* out, const uint32_t* in, int count, uint32_t inva) {
    int done = UseAvx2() ? avx2::BlendPremultiplied(out, in, count, inva) : 0;
    done += BlendPremultipliedRows<Sse2>(out + done, in + done, count - done, inva);
    BlendPremultipliedExact(out + done, in + done, count - done, inva);
}
#else
void Modulate(uint32_t* row, int count, uint32_t tint) {
    ModulateExact(row, count, tint);
}
void BlendTexels(uint32_t* out, const uint32_t* in, int count) {
    BlendTexelsExact(out, in, count);
}
void BlendColour(uint32_t* out, int count, uint32_t argb, bool keepAlpha) {
    BlendColourExact(out, count, argb, keepAlpha);
}
void BlendPremultiplied(uint32_t* out, const uint32_t* in, int count, uint32_t inva) {
    BlendPremultipliedExact(out, in, count, inva);
}
#endif

}  // namespace engine::pixel_rows
