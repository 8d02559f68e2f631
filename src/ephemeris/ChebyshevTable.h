// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables of Chebyshev polynomials over equal segments of TT, as JPL's ephemerides hold their
// bodies, for the engine's costlier series (the Moon's full theory, the Earth's motion):
// tools/MakeEphemerisTables writes them into src/ephemeris/data, the build assembles them into
// the program's read-only data, and each evaluation decodes its segment and sums the series by
// Clenshaw's recurrence (Press et al., Numerical Recipes, 3rd ed., § 5.8), its derivative by the
// same recurrence on the Chebyshev polynomials of the second kind. Nothing is loaded or kept.
//
// Layout, little-endian throughout: the 8-byte magic, the first segment's start (TT Julian
// date, f64), the segment's length in days (f64), the coefficients' unit in km (f64), the number
// of segments and of coefficients per component (u32 each), then segments + 1 byte offsets
// (u32) into the coefficients that follow, each a zigzag LEB128 integer of units, component by
// component, order by order. The number of components is the reader's and the writer's shared
// knowledge.

#include <cstddef>

#include "clock/CivilTime.h"

namespace quorva::ephemeris {

// A table's layout, every field given where a table is named: the magic, the first segment's
// start (TT Julian date), the segment's length (days), the unit (km), the counts of segments,
// of coefficients per component and of components.
struct ChebyshevLayout {
    char magic[8];
    double firstTtJd, segmentDays, unitKm;
    unsigned segments, coefficients, components;
};

// A table's bytes against the layout it should have: the magic, the constants, every offset
// in order and the last at the table's end.
bool ChebyshevTableIsSound(const unsigned char* begin, const unsigned char* end, const ChebyshevLayout& layout);

// The components (km) and their rates (km a day) at a TT instant; false, with nothing written,
// outside the table's span. The table must be sound. At most 8 components and 32 coefficients.
bool EvaluateChebyshev(const unsigned char* table, const ChebyshevLayout& layout, const JulianDate& tt,
                       double* values, double* rates);

}  // namespace quorva::ephemeris

// Assembles the table file the build names (QUORVA_TABLE_FILE, an absolute path, and its digest
// QUORVA_TABLE_SHA256, so that a changed table rebuilds the unit) into read-only data between
// the symbols NAME and NAME_end, declared here as byte arrays.
#define QUORVA_TABLE_STRING(x) #x
#define QUORVA_ASSEMBLE_TABLE(name)                                                                        \
    asm("# table " QUORVA_TABLE_SHA256 "\n.section .rodata\n.balign 8\n"                                   \
        ".globl " QUORVA_TABLE_STRING(name) "\n.hidden " QUORVA_TABLE_STRING(name) "\n"                      \
        QUORVA_TABLE_STRING(name) ":\n.incbin \"" QUORVA_TABLE_FILE "\"\n"                                   \
        ".globl " QUORVA_TABLE_STRING(name) "_end\n.hidden " QUORVA_TABLE_STRING(name) "_end\n"              \
        QUORVA_TABLE_STRING(name) "_end:\n.previous\n");                                                    \
    extern "C" const unsigned char name[];                                                                 \
    extern "C" const unsigned char name##_end[]
