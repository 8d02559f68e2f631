// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's Chebyshev table (LunarTheory.h) and its reader.

#include <erfam.h>

#include "ephemeris/ChebyshevTable.h"
#include "ephemeris/LunarTheory.h"

QUORVA_ASSEMBLE_TABLE(quorva_lunar_table);

namespace quorva::ephemeris {

namespace {

constexpr const ChebyshevLayout& kLayout = kLunarTableLayout;
constexpr double kKmPerAu = ERFA_DAU / 1000;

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
    static const bool sound = ChebyshevTableIsSound(quorva_lunar_table, quorva_lunar_table_end, kLayout);
    double km[3], kmPerDay[3];
    if (!sound || !EvaluateChebyshev(quorva_lunar_table, kLayout, tt, km, kmPerDay)) return FromSeries(tt);
    return {{km[0] / kKmPerAu, km[1] / kKmPerAu, km[2] / kKmPerAu},
            {kmPerDay[0] / kKmPerAu, kmPerDay[1] / kKmPerAu, kmPerDay[2] / kKmPerAu}};
}

}  // namespace quorva::ephemeris
