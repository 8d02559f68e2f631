// SPDX-License-Identifier: GPL-3.0-or-later
#include "eclipses/EclipseReport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "clock/ZoneRule.h"
#include "ephemeris/Eclipses.h"

namespace quorva::ephemeris {
namespace {

// Says every text in brackets, so that what the core wrote without its wording shows outside them.
class BracketWording : public Wording {
public:
    std::string Say(const Phrase& text) const override { return std::string("<") + text.english + ">"; }
};

// The box's text and the horizon sentence are made of the wording's texts only: without the
// brackets it is the English text, and outside them stand only the values (clocks, dates,
// magnitudes) and the contacts' names. New York 2022-11-08: the Moon sets in totality, the last
// contacts below the horizon; Dallas 2024-04-08: total here; Washington 2017-08-21: a total
// eclipse seen partial.
TEST(EclipseReportTest, TheBoxIsMadeOfTheWordingsTextsAndTheValues) {
    const struct {
        Observer observer;
        int year, month, day;
        float zoneHours;
        EclipseBodies body;
    } eclipses[] = {{{40.71, -74.01, 0}, 2022, 11, 8, -5, EclipseBodies::Lunar},
                    {{32.78, -96.80, 0}, 2024, 4, 8, -5, EclipseBodies::Solar},
                    {{38.8951, -77.0364, 20}, 2017, 8, 21, -4, EclipseBodies::Solar}};
    for (const auto& c : eclipses) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const std::vector<EclipseEntry> entries = FindEclipses(
            MidnightUtc(c.year, c.month, c.day).Plus(-0.5), MidnightUtc(c.year, c.month, c.day).Plus(1), c.observer, c.body);
        ASSERT_EQ(entries.size(), 1u);
        const FixedZone zone(c.zoneHours);
        const std::string english = EclipseSummary(entries[0], zone);
        std::string bracketed = EclipseSummary(entries[0], zone, BracketWording());
        EXPECT_EQ(std::regex_replace(bracketed, std::regex("[<>]"), ""), english);
        // Take out the wording's texts, innermost first.
        const std::regex innermost("<[^<>]*>");
        for (std::string before; before != bracketed;) {
            before = bracketed;
            bracketed = std::regex_replace(bracketed, innermost, "");
        }
        EXPECT_TRUE(std::regex_match(bracketed, std::regex(R"(([PUC][1-4]|[-0-9:. \n])*)")))
            << "outside the wording:\n" << bracketed << "\nin\n" << english;
    }
}

}  // namespace
}  // namespace quorva::ephemeris
