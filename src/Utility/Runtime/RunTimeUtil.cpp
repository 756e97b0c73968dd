/*
 * Holds the two non-template helpers, a linear rescale and a text digest computed through
 * OpenSSL's EVP interface; neither keeps state between calls.
 */
#include "Utility/Runtime/RunTimeUtil.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Ostrel::Utility {

float RunTimeUtil::NumberScale(float value, float sourceMin, float sourceMax, float targetMin,
                               float targetMax) {
    const float sourceRange = sourceMax - sourceMin;
    // Guards the division below. A reversed source range still scales: 2 from [10, 0] to [0, 100]
    // gives factor -10 and the result 80.
    if (sourceRange == 0.0f) return targetMin;
    const float factor = (targetMax - targetMin) / sourceRange;
    const float scaled = (value - sourceMin) * factor;
    return scaled + targetMin;
}

std::string RunTimeUtil::GenerateHash(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Owned by a unique_ptr so that the context is freed on the throw below as well as on return.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        throw std::runtime_error("SHA-256 unavailable");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so byte 0x3A becomes "3a".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace Ostrel::Utility
