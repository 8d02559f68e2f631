// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Eclipses told in words: the names of their contacts, their titles, and the short report of one
// the desktop shows.

#include <string>
#include <vector>

#include "ephemeris/Almanac.h"
#include "ephemeris/Eclipses.h"
#include "output/TimeTexts.h"
#include "seams/Wording.h"

namespace quorva::ephemeris {

// One contact of an eclipse as the observer has it: "P1", "U1", "U2", "greatest", "U3", "U4",
// "P4" for the Moon, "C1", "C2", "greatest", "C3", "C4" for the Sun, in time order.
struct NamedContact {
    std::string name;
    SkyPoint point;
};
std::vector<NamedContact> ContactsOf(const EclipseEntry& entry);

// "Total solar eclipse", "Partial lunar eclipse", ..., as marked for the catalogues and as the
// wording says it.
Phrase EclipseTitleText(const EclipseEntry& entry);
std::string EclipseTitle(const EclipseEntry& entry, const Wording& wording = EnglishWording());

// What the horizon does to it, one sentence: "All of it above the horizon.", "The Moon rises
// during it at 06:12.", "Below the horizon: not seen from here.", "Outside the Moon's shadow:
// not seen from here."; local times in the zone.
std::string HorizonSentence(const EclipseEntry& entry, const ZoneRule& zone, const Wording& wording = EnglishWording());

// As LocalClockText, with the local date in front ("2024-03-24 23:53") when it is not day.
std::string LocalClockOn(const JulianDate& utc, const ZoneRule& zone, bool seconds, const CivilDate& day);
// The local date of the eclipse's greatest, the date its listing stands under.
CivilDate LocalDateOf(const EclipseEntry& entry, const ZoneRule& zone);

// The box's text: the kind, the contacts in local time (dated when not on the day of
// greatest), the magnitude (and obscuration for the
// Sun) and whether the body rises or sets during it.
std::string EclipseSummary(const EclipseEntry& entry, const ZoneRule& zone, const Wording& wording = EnglishWording());

}  // namespace quorva::ephemeris
