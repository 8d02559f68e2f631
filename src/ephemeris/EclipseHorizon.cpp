// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/EclipseHorizon.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/RegulaFalsi.h"
#include "ephemeris/SkyPositions.h"

namespace quorva::ephemeris {

namespace {

// A crossing shows as a change of sign between neighbouring samples, so this step sets the
// shortest appearance or gap sure to be noticed.
constexpr double kStepDays = 5.0 / 1440;
constexpr double kToleranceDays = 0.1 / 86400;

// Degrees the body's upper limb stands above the observer's horizon (refracted on both sides,
// as at the visible rise and set); positive while it is seen.
double AboveHorizon(const JulianDate& utc, const Observer& observer, const Horizon& horizon, bool moon) {
    const SkyState state = ComputeSky(utc, observer);
    const BodyPlace& body = moon ? state.moon : state.sun;
    const double semidiameter = moon ? state.moonSemidiameter : kSunSemidiameter;
    // The semidiameter enters through the touching altitude, so the centre's elevation is compared
    // as it is; adding the limb here would count it twice.
    return body.airlessElevation - horizon.TouchingAltitude(body.azimuth, semidiameter);
}

// Samples the height from first to last, ends included, and refines a cut wherever its sign
// changes. Times inside are days after first.
Visibility VisibilityOver(const JulianDate& first, const JulianDate& last, const Observer& observer,
                          const Horizon& horizon, bool moon) {
    const auto height = [&](double t) { return AboveHorizon(first.Plus(t), observer, horizon, moon); };
    const double span = std::max(0.0, DaysBetween(first, last));
    // Rounding up keeps the step within five minutes: 122 minutes make 25 steps of 4.88. An empty
    // or reversed span still gets one step, of zero length, so the division below holds.
    const int steps = std::max(1, static_cast<int>(std::ceil(span / kStepDays)));
    const double step = span / steps;
    Visibility v;
    double previous = height(0);
    v.any = previous > 0;
    for (int n = 1; n <= steps; ++n) {
        const double t = n * step;
        const double value = height(t);
        v.any = v.any || value > 0;
        // A height of exactly zero counts as down, here as in Mark.
        if ((previous > 0) != (value > 0)) {
            const double cut = RegulaFalsi(height, t - step, previous, t, value, kToleranceDays);
            const JulianDate utc = first.Plus(cut);
            const SkyState state = ComputeSky(utc, observer);
            // The flag is true for a rise and false for a set, from the side the later sample is
            // on.
            v.cuts.push_back({utc, value > 0, (moon ? state.moon : state.sun).azimuth});
        }
        previous = value;
    }
    return v;
}

void Mark(SkyPoint& point, const Observer& observer, const Horizon& horizon, bool moon) {
    point.up = AboveHorizon(point.utc, observer, horizon, moon) > 0;
}

}  // namespace

// Changes the entry in place: only the up flags and the visibility are replaced, while instants,
// kinds and magnitudes stay as the search found them. Without a local view nothing is touched.
void SeeOverHorizon(EclipseEntry& entry, const Observer& observer, const Horizon& horizon) {
    if (entry.lunar && entry.lunar->local) {
        LunarView& view = *entry.lunar->local;
        for (SkyPoint& point : view.contacts) Mark(point, observer, horizon, true);
        view.visibility = VisibilityOver(entry.lunar->contacts.p1, entry.lunar->contacts.p4, observer, horizon, true);
    }
    if (entry.solar && entry.solar->local && entry.solar->local->kind != LocalKind::None) {
        LocalSolarEclipse& local = *entry.solar->local;
        SolarContacts& c = local.contacts;
        // C2 and C3 are empty in a partial eclipse, hence the test before each is marked.
        for (std::optional<SkyPoint>* point : {&c.c1, &c.c2, &c.c3, &c.c4})
            if (*point) Mark(**point, observer, horizon, false);
        Mark(local.greatest, observer, horizon, false);
        if (c.c1 && c.c4) local.visibility = VisibilityOver(c.c1->utc, c.c4->utc, observer, horizon, false);
    }
}

}  // namespace quorva::ephemeris
