// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an observer sees of an eclipse over their own horizon (a terrain profile, a sea horizon
// seen from a height) rather than over the level one the search takes.
//
// In: an eclipse entry found for the observer (its contacts with the body's place, the part
// above the level horizon), the observer, a horizon. Out: the same entry with each contact's
// `up` and its visibility (some part seen, the rises and sets between the first and the last
// contact) over that horizon: a contact is up while the body's upper limb, refracted, stands
// above the horizon's altitude at the body's azimuth, as the visible rise and set take it
// (Horizon.h); the Sun's semidiameter 16′, the Moon's topocentric one of the moment. The places
// are the precise sky's (SkyPositions.h), sampled every 5 minutes and refined by regula falsi to
// a tenth of a second. Accuracy: that of the profile; a minute or more of time at a grazing
// horizon, where refraction varies with the weather.

#include "ephemeris/Eclipses.h"
#include "ephemeris/Horizon.h"

namespace quorva::ephemeris {

void SeeOverHorizon(EclipseEntry& entry, const Observer& observer, const Horizon& horizon);

}  // namespace quorva::ephemeris
