// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the Moon's Chebyshev table (layout and accuracy in LunarTheory.h). The table is
// assembled into the program's read-only data, so nothing is loaded or kept: each call decodes
// its segment's 66 coefficients and sums the series by Clenshaw's recurrence.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <erfam.h>

#include "ephemeris/LunarTheory.h"

// The build names the file (QUORVA_LUNAR_TABLE, an absolute path) and its digest, so that a
// changed table rebuilds this unit.
asm("# table " QUORVA_LUNAR_TABLE_SHA256 "\n"
    ".section .rodata\n"
    ".balign 8\n"
    ".globl quorva_lunar_table\n"
    ".hidden quorva_lunar_table\n"
    "quorva_lunar_table:\n"
    ".incbin \"" QUORVA_LUNAR_TABLE "\"\n"
    ".globl quorva_lunar_table_end\n"
    ".hidden quorva_lunar_table_end\n"
    "quorva_lunar_table_end:\n"
    ".previous\n");
extern "C" const unsigned char quorva_lunar_table[];
extern "C" const unsigned char quorva_lunar_table_end[];

namespace quorva::ephemeris {

namespace {

namespace table = lunar_table;

constexpr std::size_t kHeaderBytes = 8 + 3 * 8 + 2 * 4;
constexpr std::size_t kOffsetsBytes = (table::kSegments + 1) * 4;
constexpr double kKmPerAu = ERFA_DAU / 1000;

std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

double ReadF64(const unsigned char* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The table holds what the reader expects: the magic, the layout's constants, every offset in
// order and the last one at the end. Checked once.
bool TableIsSound() {
    const unsigned char* t = quorva_lunar_table;
    const auto size = static_cast<std::size_t>(quorva_lunar_table_end - quorva_lunar_table);
    if (size < kHeaderBytes + kOffsetsBytes || std::memcmp(t, table::kMagic, sizeof table::kMagic) != 0) return false;
    if (ReadF64(t + 8) != table::kFirstTtJd || ReadF64(t + 16) != table::kSegmentDays ||
        ReadF64(t + 24) != table::kUnitKm || ReadU32(t + 32) != table::kSegments ||
        ReadU32(t + 36) != table::kCoefficients)
        return false;
    std::uint32_t previous = 0;
    for (std::size_t s = 0; s <= table::kSegments; ++s) {
        const std::uint32_t offset = ReadU32(t + kHeaderBytes + 4 * s);
        if (offset < previous) return false;
        previous = offset;
    }
    return kHeaderBytes + kOffsetsBytes + previous == size;
}

// One zigzag LEB128 integer, at most ten bytes and never past the segment's end.
std::int64_t ReadZigzag(const unsigned char*& p, const unsigned char* end) {
    std::uint64_t z = 0;
    for (int shift = 0; shift < 64 && p < end; shift += 7) {
        const unsigned char byte = *p++;
        z |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
}

MoonState FromSeries(const JulianDate& tt) {
    constexpr double kHalfStepDays = 1.0 / 1440;
    MoonState state;
    state.position = SeriesMoonGcrs(tt);
    const Vector after = SeriesMoonGcrs(tt.Plus(kHalfStepDays)), before = SeriesMoonGcrs(tt.Plus(-kHalfStepDays));
    state.velocity = Scale(Sub(after, before), 1 / (2 * kHalfStepDays));
    return state;
}

}  // namespace

MoonState PreciseMoonGcrs(const JulianDate& tt) {
    static const bool sound = TableIsSound();
    const double days = (tt.day - table::kFirstTtJd) + tt.fraction;
    const double segment = std::floor(days / table::kSegmentDays);
    if (!sound || !(segment >= 0 && segment < table::kSegments)) return FromSeries(tt);
    const auto s = static_cast<std::size_t>(segment);
    const unsigned char* data = quorva_lunar_table + kHeaderBytes + kOffsetsBytes;
    const unsigned char* p = data + ReadU32(quorva_lunar_table + kHeaderBytes + 4 * s);
    const unsigned char* end = data + ReadU32(quorva_lunar_table + kHeaderBytes + 4 * (s + 1));

    // x in [−1, 1] over the segment; Clenshaw's recurrence for the sum and for its derivative
    // (Σ cₖ Tₖ′(x) through Uₖ₋₁).
    const double x = 2 * (days - segment * table::kSegmentDays) / table::kSegmentDays - 1;
    MoonState state;
    for (std::size_t c = 0; c < 3; ++c) {
        double coefficient[table::kCoefficients];
        for (double& value : coefficient) value = static_cast<double>(ReadZigzag(p, end)) * table::kUnitKm;
        double b1 = 0, b2 = 0, d1 = 0, d2 = 0;
        for (std::size_t k = table::kCoefficients - 1; k >= 1; --k) {
            const double b0 = 2 * x * b1 - b2 + coefficient[k];
            // Tₖ′ = k Uₖ₋₁, and U obeys the same recurrence as T.
            const double d0 = 2 * x * d1 - d2 + static_cast<double>(k) * coefficient[k];
            b2 = b1;
            b1 = b0;
            d2 = d1;
            d1 = d0;
        }
        const double value = x * b1 - b2 + coefficient[0];
        const double derivative = d1;  // Σ k cₖ Uₖ₋₁(x), the U recurrence started at U₀ = 1
        state.position[c] = value / kKmPerAu;
        state.velocity[c] = derivative * 2 / table::kSegmentDays / kKmPerAu;
    }
    return state;
}

}  // namespace quorva::ephemeris
