// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/ChebyshevTable.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorva::ephemeris {

namespace {

// Checks a packed table of Chebyshev coefficients against its expected layout and sums the series
// at an instant. The check walks the header and every offset; evaluation repeats none of that, so
// a table must pass the check first. The instant picks a segment, two neighbouring offsets bound
// its bytes, and the integers decoded from them feed one recurrence that yields value and rate
// together.
constexpr std::size_t kHeaderBytes = 8 + 3 * 8 + 2 * 4;
constexpr unsigned kMostCoefficients = 32;

std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Gathers the bytes from the highest down, so the result does not depend on the machine's byte
// order.
double ReadF64(const unsigned char* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// One zigzag LEB128 integer, at most ten bytes and never past the segment's end.
std::int64_t ReadZigzag(const unsigned char*& p, const unsigned char* end) {
    // The lowest bit holds the sign: bytes AC 02 give 44 + (2 << 7) = 300, hence 150, while 299
    // would give −150. Input already at its end gives 0.
    std::uint64_t z = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const unsigned char byte = *p++;
        z |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
}

}  // namespace

bool ChebyshevTableIsSound(const unsigned char* begin, const unsigned char* end, const ChebyshevLayout& layout) {
    const auto size = static_cast<std::size_t>(end - begin);
    const std::size_t offsetsBytes = (static_cast<std::size_t>(layout.segments) + 1) * 4;
    // The size is tested before anything is read, so a short table fails without a read past its
    // end.
    if (layout.coefficients > kMostCoefficients || size < kHeaderBytes + offsetsBytes ||
        std::memcmp(begin, layout.magic, sizeof layout.magic) != 0)
        return false;
    if (ReadF64(begin + 8) != layout.firstTtJd || ReadF64(begin + 16) != layout.segmentDays ||
        ReadF64(begin + 24) != layout.unitKm || ReadU32(begin + 32) != layout.segments ||
        ReadU32(begin + 36) != layout.coefficients)
        return false;
    std::uint32_t previous = 0;
    for (std::size_t s = 0; s <= layout.segments; ++s) {
        const std::uint32_t offset = ReadU32(begin + kHeaderBytes + 4 * s);
        if (offset < previous) return false;
        previous = offset;
    }
    return kHeaderBytes + offsetsBytes + previous == size;
}

bool EvaluateChebyshev(const unsigned char* table, const ChebyshevLayout& layout, const JulianDate& tt,
                       double* values, double* rates) {
    const double days = (tt.day - layout.firstTtJd) + tt.fraction;
    const double segment = std::floor(days / layout.segmentDays);
    // Written as a negated range test so that NaN fails too; the instant at the very end of the
    // last segment is outside.
    if (!(segment >= 0 && segment < layout.segments)) return false;
    const auto s = static_cast<std::size_t>(segment);
    const unsigned char* offsets = table + kHeaderBytes;
    const unsigned char* data = offsets + (static_cast<std::size_t>(layout.segments) + 1) * 4;
    const unsigned char* p = data + ReadU32(offsets + 4 * s);
    const unsigned char* end = data + ReadU32(offsets + 4 * (s + 1));

    // x in [−1, 1] over the segment.
    const double x = 2 * (days - segment * layout.segmentDays) / layout.segmentDays - 1;
    const std::size_t n = layout.coefficients;
    for (std::size_t c = 0; c < layout.components; ++c) {
        // p runs on from one component to the next, so the components must be decoded in their
        // stored order.
        double coefficient[kMostCoefficients];
        for (std::size_t k = 0; k < n; ++k) coefficient[k] = static_cast<double>(ReadZigzag(p, end)) * layout.unitKm;
        // Σ cₖ Tₖ(x), and its derivative Σ k cₖ Uₖ₋₁(x) by the same recurrence (U₀ = 1, U₁ = 2x).
        double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
        // For coefficients 1, 2, 3 at x = 0.5, b1 ends at 5 and b2 at 3, so the value is 0.5; d1
        // ends at 8, the derivative in x.
        for (std::size_t k = n - 1; k >= 1; --k) {
            const double b0 = 2 * x * b1 - b2 + coefficient[k];
            const double d0 = 2 * x * d1 - d2 + static_cast<double>(k) * coefficient[k];
            b2 = b1;
            b1 = b0;
            d2 = d1;
            d1 = d0;
        }
        values[c] = x * b1 - b2 + coefficient[0];
        // x moves by 2 over a segment, so this factor turns the derivative in x into a rate per
        // day.
        rates[c] = d1 * 2 / layout.segmentDays;
    }
    return true;
}

}  // namespace quorva::ephemeris
