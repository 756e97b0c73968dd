#pragma once
// The drawing device's pixel arithmetic on rows of 32-bit ARGB pixels (alpha in the top byte), the
// same as SDL's software renderer computes it. Each row function has a plain per-pixel version
// (...Exact) that states the arithmetic and that the fast version (four pixels a step with SSE2,
// eight with AVX2 where the CPU has it) gives to the bit.
#include <cstdint>

namespace engine::pixel_rows {

// A texel with its own alpha a over the target, as SDL's blended blit: the target unchanged where
// a = 0, the texel itself where a = 255, else (s x a >> 8) + (d x (255 - a) >> 8) channel by channel,
// the alpha channel's source taken at 255.
void BlendTexels(uint32_t* out, const uint32_t* in, int count);
void BlendTexelsExact(uint32_t* out, const uint32_t* in, int count);

// A colour of alpha a over the target, as SDL's blended fill: (c x a / 255) + (d x (255 - a) / 255)
// channel by channel, both divided by 255 and truncated; the alpha channel alike with c = 255, or 0
// where the target keeps no alpha (keepAlpha false).
void BlendColour(uint32_t* out, int count, uint32_t argb, bool keepAlpha);
void BlendColourExact(uint32_t* out, int count, uint32_t argb, bool keepAlpha);

// Texels already multiplied by their share over a target that keeps (255 - a): s + (d x inva >> 8)
// channel by channel (a picture faded by one alpha for all its texels).
void BlendPremultiplied(uint32_t* out, const uint32_t* in, int count, uint32_t inva);
void BlendPremultipliedExact(uint32_t* out, const uint32_t* in, int count, uint32_t inva);

// Each channel of each pixel times the tint's, divided by 255 and truncated, as SDL modulates.
void Modulate(uint32_t* row, int count, uint32_t tint);
void ModulateExact(uint32_t* row, int count, uint32_t tint);

}  // namespace engine::pixel_rows
