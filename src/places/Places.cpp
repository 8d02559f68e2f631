// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/Places.h"

#include <geonames.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

namespace quorva {

namespace {

constexpr std::size_t kLongestQuery = 200;  // bytes; far beyond any place's name

struct CityDeleter {
    void operator()(GeonamesCity* city) const { geonames_city_free(city); }
};

std::string Text(const gchar* text) { return text != nullptr ? std::string(text) : std::string(); }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The query's parts between commas, blanks around each removed, empty ones dropped.
std::vector<std::string> QueryParts(std::string_view query) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t comma = query.find(',');
        const std::string_view part = TrimBlanks(query.substr(0, comma));
        if (!part.empty()) parts.emplace_back(part);
        if (comma == std::string_view::npos) break;
        query.remove_prefix(comma + 1);
    }
    return parts;
}

bool BeginsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool QualifierFits(const Place& place, const std::string& foldedQualifier) {
    for (const std::string* field : {&place.state, &place.country, &place.countryCode})
        if (BeginsWith(FoldedName(*field), foldedQualifier)) return true;
    return false;
}

// Every place the database finds for the first part, with the further parts applied.
std::vector<Place> Candidates(std::string_view query) {
    if (query.size() > kLongestQuery || !g_utf8_validate(query.data(), static_cast<gssize>(query.size()), nullptr))
        return {};
    const std::vector<std::string> parts = QueryParts(query);
    if (parts.empty()) return {};
    const std::string name = FoldedName(parts.front());
    if (name.empty()) return {};
    guint length = 0;
    gint* indices = geonames_query_cities_sync(name.c_str(), GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    std::vector<std::string> qualifiers;
    for (std::size_t k = 1; k < parts.size(); ++k) qualifiers.push_back(FoldedName(parts[k]));

    std::vector<Place> places;
    for (guint i = 0; indices != nullptr && i < length; ++i) {
        const std::unique_ptr<GeonamesCity, CityDeleter> city(geonames_get_city(indices[i]));
        if (!city) continue;
        Place place{Text(geonames_city_get_name(city.get())),
                    Text(geonames_city_get_state(city.get())),
                    Text(geonames_city_get_country(city.get())),
                    Text(geonames_city_get_country_code(city.get())),
                    Text(geonames_city_get_timezone(city.get())),
                    geonames_city_get_latitude(city.get()),
                    geonames_city_get_longitude(city.get()),
                    geonames_city_get_population(city.get())};
        // The database also finds later words ("Lake Zurich" for "Zurich"); only the start counts.
        if (!BeginsWith(FoldedName(place.name), name)) continue;
        if (std::all_of(qualifiers.begin(), qualifiers.end(),
                        [&](const std::string& q) { return QualifierFits(place, q); }))
            places.push_back(std::move(place));
    }
    g_free(indices);
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.population > b.population; });
    return places;
}

}  // namespace

std::string PlaceLabel(const Place& place) {
    std::string label = place.name;
    if (!place.state.empty() && place.state != place.name) label += ", " + place.state;
    if (!place.country.empty()) label += ", " + place.country;
    return label;
}

std::string FoldedName(std::string_view text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return {};
    // Letters that people write without their stroke, which the transliteration below turns
    // into two letters (ø gives oe) or into "?" (þ, đ, ħ): "Tromso" finds Tromsø.
    static constexpr std::pair<std::string_view, std::string_view> kPlain[] = {
        {"\xC3\xB8", "o"}, {"\xC3\x98", "O"}, {"\xC3\xBE", "th"}, {"\xC3\x9E", "Th"},
        {"\xC4\x91", "d"}, {"\xC4\x90", "D"}, {"\xC4\xA7", "h"},  {"\xC4\xA6", "H"}};
    std::string owned;
    for (std::size_t k = 0; k < text.size();) {
        const auto plain = std::find_if(std::begin(kPlain), std::end(kPlain),
                                        [&](const auto& pair) { return text.substr(k).starts_with(pair.first); });
        if (plain != std::end(kPlain)) {
            owned += plain->second;
            k += plain->first.size();
        } else {
            owned += text[k++];
        }
    }
    // The C locale's transliteration: ü gives u (not ue), the same for every user.
    gchar* ascii = g_str_to_ascii(owned.c_str(), "C");
    std::string folded = Text(ascii);
    g_free(ascii);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::vector<Place> FindPlaces(std::string_view query, std::size_t limit) {
    std::vector<Place> places = Candidates(query);
    if (limit != 0 && places.size() > limit) places.resize(limit);
    return places;
}

PlaceMatch MatchPlace(std::string_view query) {
    const std::vector<Place> places = Candidates(query);
    const std::vector<std::string> parts = QueryParts(query);
    PlaceMatch match;
    if (parts.empty()) return match;
    const std::string name = FoldedName(parts.front());
    for (const Place& place : places) {
        if (FoldedName(place.name) != name) {
            ++match.prefixCount;
            continue;
        }
        if (!match.place) match.place = place;
        ++match.exactCount;
    }
    return match;
}

}  // namespace quorva
