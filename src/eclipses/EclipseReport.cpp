// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/EclipseReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "seams/Wording.h"

namespace quorva::ephemeris {

namespace {

// Puts one eclipse into words for an observer's zone. ContactsOf turns either kind of entry into
// named sky points in time order, and LocalClockOn writes their times against the local day of
// greatest that LocalDateOf gives. EclipseSummary joins the title, the magnitudes, a line for each
// contact and the closing HorizonSentence. The phrases go through the Wording passed in, and
// nothing is kept between calls.
std::string Fixed(double value, int decimals) {
    char text[32];
    // Rounds to the decimals asked for, so 0.87342 with 3 gives "0.873"; snprintf cuts a text
    // longer than 31 characters instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string LocalClockOn(const JulianDate& utc, const ZoneRule& zone, bool seconds, const CivilDate& day) {
    // LocalClockText never rounds past 23:59, so the instant's date is the date of the clock shown.
    const CivilDate date = ToLocal(utc, zone).date;
    const std::string clock = LocalClockText(utc, zone, seconds);
    // day must be a date in the same zone, since it is compared with the local date; a UTC date
    // here would put dates on the wrong clocks near midnight.
    return date == day ? clock : IsoDate(date) + " " + clock;
}

CivilDate LocalDateOf(const EclipseEntry& entry, const ZoneRule& zone) { return ToLocal(entry.Greatest(), zone).date; }

std::vector<NamedContact> ContactsOf(const EclipseEntry& entry) {
    std::vector<NamedContact> contacts;
    if (entry.lunar) {
        if (!entry.lunar->local) return contacts;
        // The view's contacts are those that exist, in time order: P1, U1, U2, greatest, U3, U4, P4.
        const LunarContacts& c = entry.lunar->contacts;
        // The points carry no names, so the two lists are matched by position and this one must
        // leave out exactly the contacts that do not exist. Without u2 and u3 it is P1, U1,
        // greatest, U4, P4; one name too many would shift all those after it.
        std::vector<const char*> names{"P1"};
        if (c.u1) names.push_back("U1");
        if (c.u2) names.push_back("U2");
        names.push_back("greatest");
        if (c.u3) names.push_back("U3");
        if (c.u4) names.push_back("U4");
        names.push_back("P4");
        const std::vector<SkyPoint>& points = entry.lunar->local->contacts;
        // Stops at the shorter list, so a difference in length drops the tail and never reads past
        // an end.
        for (std::size_t k = 0; k < points.size() && k < names.size(); ++k) contacts.push_back({names[k], points[k]});
        return contacts;
    }
    if (!entry.solar->local || entry.solar->local->kind == LocalKind::None) return contacts;
    const LocalSolarEclipse& local = *entry.solar->local;
    const auto add = [&](const char* name, const std::optional<SkyPoint>& point) {
        if (point) contacts.push_back({name, *point});
    };
    add("C1", local.contacts.c1);
    add("C2", local.contacts.c2);
    // Greatest is not optional, so a seen eclipse without c2 and c3 still gives C1, greatest, C4.
    // EclipseSummary looks for this exact lower-case name.
    contacts.push_back({"greatest", local.greatest});
    add("C3", local.contacts.c3);
    add("C4", local.contacts.c4);
    return contacts;
}

Phrase EclipseTitleText(const EclipseEntry& entry) {
    if (entry.solar) {
        switch (entry.solar->kind) {
            case SolarKind::Partial: return QUORVA_TEXT("Eclipses", "Partial solar eclipse");
            case SolarKind::Annular: return QUORVA_TEXT("Eclipses", "Annular solar eclipse");
            case SolarKind::Total: return QUORVA_TEXT("Eclipses", "Total solar eclipse");
            case SolarKind::Hybrid: return QUORVA_TEXT("Eclipses", "Hybrid solar eclipse");
        }
    }
    switch (entry.lunar->kind) {
        case LunarKind::Penumbral: return QUORVA_TEXT("Eclipses", "Penumbral lunar eclipse");
        case LunarKind::Partial: return QUORVA_TEXT("Eclipses", "Partial lunar eclipse");
        case LunarKind::Total: return QUORVA_TEXT("Eclipses", "Total lunar eclipse");
    }
    return QUORVA_TEXT("Eclipses", "Lunar eclipse");
}

std::string EclipseTitle(const EclipseEntry& entry, const Wording& wording) {
    return wording.Say(EclipseTitleText(entry));
}

std::string HorizonSentence(const EclipseEntry& entry, const ZoneRule& zone, const Wording& wording) {
    // Returning here also means that a solar entry has its local view when it is dereferenced
    // below.
    if (entry.solar && (!entry.solar->local || entry.solar->local->kind == LocalKind::None))
        return wording.Say(QUORVA_TEXT("Eclipses", "Outside the Moon's shadow: not seen from here."));
    const Visibility& v = entry.solar ? entry.solar->local->visibility : entry.lunar->local->visibility;
    // Has to come before the test for cuts: a body that stays down throughout crosses the horizon
    // no more than one that stays up.
    if (!v.any)
        return wording.Say(entry.solar ? QUORVA_TEXT("Eclipses", "The Sun is below the horizon: not seen from here.")
                                       : QUORVA_TEXT("Eclipses", "The Moon is below the horizon: not seen from here."));
    if (v.cuts.empty()) return wording.Say(QUORVA_TEXT("Eclipses", "All of it above the horizon."));
    // "The Moon rises during it at 06:12, and sets during it at 07:40."
    std::string cuts;
    for (std::size_t k = 0; k < v.cuts.size(); ++k) {
        const std::string clock = LocalClockOn(v.cuts[k].utc, zone, false, LocalDateOf(entry, zone));
        const Phrase cut = v.cuts[k].rising ? QUORVA_TEXT("Eclipses", "rises during it at %1")
                                            : QUORVA_TEXT("Eclipses", "sets during it at %1");
        // Each further cut wraps the text so far as %1: "rises during it at 06:12" becomes "rises
        // during it at 06:12, and sets during it at 07:40". The body's name goes round the whole
        // only at the end.
        cuts = k == 0 ? SayFilled(wording, cut, {clock})
                      : SayFilled(wording, QUORVA_TEXT("Eclipses", "%1, and %2"),
                                  {cuts, SayFilled(wording, cut, {clock})});
    }
    return SayFilled(wording,
                     entry.solar ? QUORVA_TEXT("Eclipses", "The Sun %1.") : QUORVA_TEXT("Eclipses", "The Moon %1."),
                     {cuts});
}

namespace {

// The %1 takes the finished title, so a translation can place the local kind before or after it.
Phrase LocalKindText(LocalKind kind) {
    switch (kind) {
        case LocalKind::Partial: return QUORVA_TEXT("Eclipses", "%1, partial here");
        case LocalKind::Annular: return QUORVA_TEXT("Eclipses", "%1, annular here");
        case LocalKind::Total: return QUORVA_TEXT("Eclipses", "%1, total here");
        case LocalKind::None: break;
    }
    return Phrase{"Eclipses", "%1"};  // not seen here: the summary says nothing of it
}

}  // namespace

std::string EclipseSummary(const EclipseEntry& entry, const ZoneRule& zone, const Wording& wording) {
    std::string text = EclipseTitle(entry, wording);
    if (entry.solar && entry.solar->local && entry.solar->local->kind != LocalKind::None) {
        const LocalSolarEclipse& local = *entry.solar->local;
        // The global and local kinds are different enums, so they are compared by name, as
        // strings. A total eclipse seen as partial reads "Total solar eclipse, partial here"; when
        // the names agree the title stands alone.
        if (std::string(LocalKindName(local.kind)) != SolarKindName(entry.solar->kind))
            text = SayFilled(wording, LocalKindText(local.kind), {text});
        // Obscuration is held as a share from 0 to 1 and shown in percent: 0.8734 gives "87.3 %".
        text += ".\n" + SayFilled(wording, QUORVA_TEXT("Eclipses", "Magnitude %1, obscuration %2 %."),
                                  {Fixed(local.magnitude, 3), Fixed(local.obscuration * 100, 1)});
    } else if (entry.lunar) {
        const LunarEclipse& e = *entry.lunar;
        // In a penumbral eclipse the Moon misses the umbra, so its umbral magnitude would not be
        // above zero and the penumbral one is given instead.
        text += ".\n" + (e.kind == LunarKind::Penumbral
                             ? SayFilled(wording, QUORVA_TEXT("Eclipses", "Penumbral magnitude %1."),
                                         {Fixed(e.penumbralMagnitude, 3)})
                             : SayFilled(wording, QUORVA_TEXT("Eclipses", "Umbral magnitude %1."),
                                         {Fixed(e.umbralMagnitude, 3)}));
    } else {
        // A solar eclipse not seen here has no magnitudes to give, and ContactsOf returns nothing
        // for it, so the title is followed directly by the sentence about the Moon's shadow.
        text += ".";
    }
    text += "\n";
    const CivilDate day = LocalDateOf(entry, zone);
    for (const NamedContact& c : ContactsOf(entry)) {
        // Only greatest is a word to translate; codes such as P1 or C4 are the same in every
        // wording.
        const std::string name = c.name == "greatest" ? wording.Say(QUORVA_TEXT("Eclipses", "Greatest")) : c.name;
        const std::string clock = LocalClockOn(c.point.utc, zone, false, day);
        text += c.point.up ? name + " " + clock
                           : SayFilled(wording, QUORVA_TEXT("Eclipses", "%1 %2 (below the horizon)"), {name, clock});
        text += "\n";
    }
    // The text already ends in a line break, with or without contacts, so the sentence starts on
    // its own line.
    return text + HorizonSentence(entry, zone, wording);
}

}  // namespace quorva::ephemeris
