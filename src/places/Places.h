// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places by name: the cities of the system's place database (libgeonames), with their
// coordinates and IANA zones. The only unit that talks to the database.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

struct Place {
    std::string name, state, country, countryCode;  // UTF-8 as the database gives them
    std::string zone;                                // IANA name, e.g. "Australia/Sydney"
    double latitude = 0, longitude = 0;              // signed decimal degrees, north and east positive
    unsigned long population = 0;
};

// "Sydney, New South Wales, Australia": the name with the state (when it is not the name) and
// the country.
std::string PlaceLabel(const Place& place);

// Lower case ASCII with accents and other marks dropped: "São Paulo" gives "sao paulo".
std::string FoldedName(std::string_view text);

// Places whose name begins with the query's first part (any case, accents optional); each
// further part after a comma must begin the state, the country or the country code. Most
// populous first; at most limit of them (0: all).
std::vector<Place> FindPlaces(std::string_view query, std::size_t limit = 0);

// What a query names, for --place.
struct PlaceMatch {
    std::optional<Place> place;  // the most populous place whose name is the query's first part
    std::size_t exactCount = 0;  // places with that very name (and the further parts)
    std::size_t prefixCount = 0; // places whose name only begins with it
};
PlaceMatch MatchPlace(std::string_view query);

}  // namespace quorva
