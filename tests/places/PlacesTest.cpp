// SPDX-License-Identifier: GPL-3.0-or-later
// Places by name over the system's place database.

#include <gtest/gtest.h>

#include <string>

#include "places/Places.h"

namespace quorva {
namespace {

// The database's coordinates against the cities' published ones, to about a kilometre.
constexpr double kPublishedTolerance = 0.01;

// The expected name is the database's own spelling, not the query's: São Paulo keeps its accent
// even when asked for without one, and Zurich has none even when asked for with one. The escaped
// bytes are UTF-8.
TEST(PlacesTest, NamesMatchInAnyCaseWithOrWithoutAccents) {
    struct Case { const char* query; const char* name; const char* country; };
    for (const Case& c :
         {Case{"Sydney", "Sydney", "Australia"}, Case{"sYDNEY", "Sydney", "Australia"},
          Case{"Zurich", "Zurich", "Switzerland"}, Case{"Z\xC3\xBCrich", "Zurich", "Switzerland"},
          Case{"Sao Paulo", "S\xC3\xA3o Paulo", "Brazil"}, Case{"S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo", "Brazil"},
          // A stroke letter written plain: the transliteration alone makes ø "oe".
          Case{"Tromso", "Troms\xC3\xB8", "Norway"}, Case{"troms\xC3\xB8", "Troms\xC3\xB8", "Norway"},
          Case{"  new york ", "New York", "United States of America"}}) {
        SCOPED_TRACE(c.query);
        const PlaceMatch match = MatchPlace(c.query);
        ASSERT_TRUE(match.place);
        EXPECT_EQ(match.place->name, c.name);
        EXPECT_EQ(match.place->country, c.country);
    }
}

TEST(PlacesTest, SeveralMatchesGoMostPopulousFirstAndQualifiersNarrowThem) {
    const std::vector<Place> sydneys = FindPlaces("Sydney");
    // The order check below needs at least one pair to compare.
    ASSERT_GE(sydneys.size(), 2u);
    for (std::size_t i = 1; i < sydneys.size(); ++i) EXPECT_GE(sydneys[i - 1].population, sydneys[i].population);
    const PlaceMatch best = MatchPlace("Sydney");
    EXPECT_EQ(best.place->state, "New South Wales");
    EXPECT_EQ(best.place->zone, "Australia/Sydney");
    EXPECT_GE(best.exactCount, 2u);
    // Sydney, New South Wales: 33°52′S 151°12′E.
    EXPECT_NEAR(best.place->latitude, -33.8667, 0.01 + kPublishedTolerance);
    // Whole minutes can be half a minute off, about 0.008 of a degree, hence the extra 0.01 beside
    // the database's own tolerance.
    EXPECT_NEAR(best.place->longitude, 151.2, 0.01 + kPublishedTolerance);

    // What follows the comma may be a state, a country, a country code or the start of a state's
    // name, in either case and with or without a blank.
    for (const char* query : {"Sydney, Nova Scotia", "sydney, canada", "Sydney, CA", "Sydney,Nova"}) {
        SCOPED_TRACE(query);
        const PlaceMatch match = MatchPlace(query);
        ASSERT_TRUE(match.place);
        EXPECT_EQ(match.place->state, "Nova Scotia");
        EXPECT_EQ(match.place->zone, "America/Glace_Bay");
    }
    EXPECT_EQ(MatchPlace("Sydney, Australia").place->state, "New South Wales");
    // A qualifier that fits none of the matches leaves no place, rather than falling back to the
    // most populous one.
    EXPECT_FALSE(MatchPlace("Sydney, Peru").place);
}

TEST(PlacesTest, OnlyTheStartOfTheNameCountsAndAPrefixIsNoExactMatch) {
    for (const Place& place : FindPlaces("Zurich")) EXPECT_NE(place.name, "Lake Zurich");
    const PlaceMatch prefix = MatchPlace("Syd");
    EXPECT_FALSE(prefix.place);
    // Prefix matches are counted but not chosen, so a caller can tell an unfinished name from an
    // unknown one.
    EXPECT_GE(prefix.prefixCount, 2u);
    // Nothing, separators alone, an unknown name, bytes that are not UTF-8, and a known name with
    // a line break after it.
    for (const char* query : {"", " , ", "Xyzzyplatz", "\xFF\xFE", "Sydney\n"}) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(MatchPlace(query).place);
    }
    // The second argument caps the number of places returned.
    EXPECT_EQ(FindPlaces("San", 5).size(), 5u);
}

TEST(PlacesTest, LabelsAndFoldedNames) {
    EXPECT_EQ(FoldedName("S\xC3\xA3o Paulo"), "sao paulo");
    EXPECT_EQ(FoldedName("Z\xC3\xBCRICH"), "zurich");
    EXPECT_EQ(PlaceLabel(*MatchPlace("Sydney, Nova Scotia").place), "Sydney, Nova Scotia, Canada");
    // A state named as the city is not said twice.
    EXPECT_EQ(PlaceLabel(*MatchPlace("Sao Paulo").place), "S\xC3\xA3o Paulo, Brazil");
}

}  // namespace
}  // namespace quorva
