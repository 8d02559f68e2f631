// SPDX-License-Identifier: GPL-3.0-or-later
// The SPK reader and the precise engine against JPL's DE405: a file of 2017 to 2026 written at
// test time from Debian's casacore-data-jpl-de405 by scripts/make-test-spk (which checks it with
// python3-jplephem), in both byte orders, with the barycentric positions summed there from the
// DE405 table itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/Eclipses.h"
#include "ephemeris/LunarTheory.h"
#include "ephemeris/SkyPositions.h"
#include "ephemeris/SpkFile.h"

namespace quorva::ephemeris {
namespace {

const std::string kDirectory = QUORVA_DE405_DIR;
const std::string kLittle = kDirectory + "/de405-2017-2026.bsp";
const std::string kBig = kDirectory + "/de405-2017-2026-big.bsp";
constexpr double kArcsecond = ERFA_DAS2R;

std::shared_ptr<const SpkFile> Load(const std::string& path) {
    const SpkFile::Opened opened = SpkFile::Open(path);
    if (const std::string* refusal = std::get_if<std::string>(&opened)) {
        ADD_FAILURE() << *refusal << " (written by scripts/make-test-spk in the test fixture)";
        return nullptr;
    }
    return std::get<std::shared_ptr<const SpkFile>>(opened);
}

// The file in use while it lives, none after.
class InUse {
public:
    explicit InUse(std::shared_ptr<const SpkFile> file) { UseEphemerisFile(std::move(file)); }
    ~InUse() { UseEphemerisFile(nullptr); }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Compare with: the DE405 table's own series summed by numpy (scripts/make-test-spk --positions).
TEST(SpkDe405Test, ReadsTheSunTheEarthAndTheMoonToTheMillimetreInEitherByteOrder) {
    std::ifstream in(kDirectory + "/de405-positions.csv");
    ASSERT_TRUE(in) << "no positions from scripts/make-test-spk";
    std::string line;
    std::getline(in, line);
    struct Row {
        double t;
        int body;
        Vector p;
    };
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        Row r{};
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%d,%lf,%lf,%lf", &r.t, &r.body, &r.p[0], &r.p[1], &r.p[2]), 5) << line;
        rows.push_back(r);
    }
    ASSERT_GT(rows.size(), 600u);
    for (const std::string& path : {kLittle, kBig}) {
        SCOPED_TRACE(path);
        const std::shared_ptr<const SpkFile> file = Load(path);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->DeNumber(), 405);
        double worst = 0;
        for (const Row& r : rows) {
            const std::optional<SpkState> state = file->Barycentric(r.body, r.t);
            ASSERT_TRUE(state) << r.body << " at " << r.t;
            worst = std::max(worst, Norm(Sub(state->position, r.p)));
        }
        EXPECT_LT(worst, 1e-6) << "km";
    }
}

// The engine's places from the file beside those of the built-in theories, which are good to
// their stated accuracy: the Earth (eraEpv00) within 11 km of DE405, 0.015″ in the Sun's
// direction; the Moon (moon98) within 8″. Outside the file's span the built-in theories alone,
// to the last bit.
TEST(SpkDe405Test, TheEngineTakesTheFileWithinItsSpanAndTheTheoriesOutside) {
    const JulianDate inside = MidnightUtc(2024, 4, 8).Plus(0.75), outside = MidnightUtc(2030, 6, 1);
    const SkyNode builtinInside = ComputeNode(inside), builtinOutside = ComputeNode(outside);
    const InUse use(Load(kLittle));
    ASSERT_TRUE(EphemerisFileInUse());
    const SkyNode fromFile = ComputeNode(inside);
    EXPECT_LT(Angle(fromFile.sun, builtinInside.sun) / kArcsecond, 0.05);
    EXPECT_NEAR(Norm(fromFile.sun), Norm(builtinInside.sun), 20 / (ERFA_DAU / 1000));
    const double moonOff = Angle(fromFile.moon, builtinInside.moon) / kArcsecond;
    EXPECT_LT(moonOff, 8);
    EXPECT_GT(moonOff, 0.001);  // it is the file's Moon
    const SkyNode after = ComputeNode(outside);
    EXPECT_EQ(after.sun, builtinOutside.sun);
    EXPECT_EQ(after.moon, builtinOutside.moon);
    EXPECT_NE(EphemerisConvention().find("JPL's de405-2017-2026.bsp (DE405), 2016-12-22 to 2027-01-19 TDB;"),
              std::string::npos)
        << EphemerisConvention();
}

// The Moon of the built-in theories against DE405 over the file's span: the full ELP 2000-82B
// (the eclipses') within 1″; moon98 (elsewhere) 2.9″ RMS and 18.3″ at worst, as its source
// states it against ELP/MPP02.
TEST(SpkDe405Test, TheBuiltInMoonsStayWithinTheirStatedAccuracy) {
    const std::shared_ptr<const SpkFile> file = Load(kLittle);
    ASSERT_TRUE(file);
    const InUse use(file);
    std::vector<double> elp, series, elpKm;
    const double first = ERFA_DJ00 + file->FirstSeconds() / 86400 + 1, last = ERFA_DJ00 + file->LastSeconds() / 86400 - 1;
    for (double jd = first; jd < last; jd += 3.7) {
        const JulianDate tt{jd, 0};
        const std::optional<std::array<Vector, 2>> moon = FileMoonGcrs(tt);
        ASSERT_TRUE(moon);
        const Vector precise = PreciseMoonGcrs(tt).position;
        double pv[2][3];
        eraMoon98(tt.day, tt.fraction, pv);
        elp.push_back(Angle(precise, (*moon)[0]) / kArcsecond);
        elpKm.push_back(std::fabs(Norm(precise) - Norm((*moon)[0])) * ERFA_DAU / 1000);
        series.push_back(Angle(Vector{pv[0][0], pv[0][1], pv[0][2]}, (*moon)[0]) / kArcsecond);
    }
    const double elpMax = *std::max_element(elp.begin(), elp.end());
    const double seriesMax = *std::max_element(series.begin(), series.end());
    std::cout << "Moon against DE405 over " << elp.size() << " instants 2017-2026: ELP 2000-82B median " << Median(elp)
              << "\" max " << elpMax << "\", distance max " << *std::max_element(elpKm.begin(), elpKm.end())
              << " km; moon98 median " << Median(series) << "\" max " << seriesMax << "\"\n";
    EXPECT_LT(elpMax, 1.0);
    EXPECT_LT(Median(series), 2.9);
    EXPECT_LT(seriesMax, 18.3);
}

// The goal for the eclipses: greatest of every lunar eclipse within 2 s (UTC) of what DE405
// gives through the same geometry.
TEST(SpkDe405Test, LunarGreatestEclipseWithinTwoSecondsOfDe405) {
    const JulianDate from = MidnightUtc(2017, 1, 1), to = MidnightUtc(2027, 1, 1);
    const std::vector<LunarEclipse> builtin = FindLunarEclipses(from, to);
    std::vector<LunarEclipse> de405;
    {
        const InUse use(Load(kLittle));
        de405 = FindLunarEclipses(from, to);
    }
    ASSERT_EQ(builtin.size(), de405.size());
    ASSERT_GE(builtin.size(), 20u);
    std::vector<double> off;
    for (std::size_t n = 0; n < builtin.size(); ++n) {
        const double seconds = DaysBetween(de405[n].greatest, builtin[n].greatest) * 86400;
        SCOPED_TRACE(ToCalendar(de405[n].greatest).year);
        EXPECT_EQ(builtin[n].kind, de405[n].kind);
        EXPECT_LT(std::fabs(seconds), 2.0);
        off.push_back(std::fabs(seconds));
    }
    std::cout << builtin.size() << " lunar eclipses 2017-2026, greatest against DE405: median " << Median(off)
              << " s, max " << *std::max_element(off.begin(), off.end()) << " s\n";
}

// And local solar contacts within 1.5 s of DE405's, for a place in each eclipse's path (or
// under its partial phase) from 2017 to 2026.
TEST(SpkDe405Test, LocalSolarContactsWithinOneAndAHalfSecondsOfDe405) {
    struct Case {
        const char* place;
        Observer observer;
        int year, month, day;
    };
    const Case cases[] = {{"Nashville", {36.1627, -86.7816, 0}, 2017, 8, 21},
                          {"La Serena", {-29.9027, -71.2519, 0}, 2019, 7, 2},
                          {"Piedra del Aguila", {-40.05, -70.08, 0}, 2020, 12, 14},
                          {"London", {51.5074, -0.1278, 0}, 2021, 6, 10},
                          {"Exmouth", {-21.93, 114.13, 0}, 2023, 4, 20},
                          {"Albuquerque", {35.0844, -106.6504, 1600}, 2023, 10, 14},
                          {"Dallas", {32.7767, -96.797, 0}, 2024, 4, 8},
                          {"Hanga Roa", {-27.15, -109.43, 0}, 2024, 10, 2},
                          {"Madrid", {40.4168, -3.7038, 650}, 2026, 8, 12},
                          {"Reykjavik", {64.1466, -21.9426, 0}, 2026, 8, 12}};
    const std::shared_ptr<const SpkFile> file = Load(kLittle);
    ASSERT_TRUE(file);
    std::vector<double> off;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const JulianDate from = MidnightUtc(c.year, c.month, c.day), to = from.Plus(1);
        const std::vector<SolarEclipse> builtin = FindSolarEclipses(from, to, &c.observer);
        std::vector<SolarEclipse> de405;
        {
            const InUse use(file);
            de405 = FindSolarEclipses(from, to, &c.observer);
        }
        ASSERT_EQ(builtin.size(), 1u);
        ASSERT_EQ(de405.size(), 1u);
        ASSERT_TRUE(builtin[0].local && de405[0].local);
        const SolarContacts& a = builtin[0].local->contacts;
        const SolarContacts& b = de405[0].local->contacts;
        EXPECT_EQ(builtin[0].local->kind, de405[0].local->kind);
        int contacts = 0;
        for (const auto& [x, y] : {std::pair{&a.c1, &b.c1}, {&a.c2, &b.c2}, {&a.c3, &b.c3}, {&a.c4, &b.c4}}) {
            ASSERT_EQ(x->has_value(), y->has_value());
            if (!x->has_value()) continue;
            ++contacts;
            const double seconds = DaysBetween((*y)->utc, (*x)->utc) * 86400;
            EXPECT_LT(std::fabs(seconds), 1.5) << "contact " << contacts;
            off.push_back(std::fabs(seconds));
        }
        EXPECT_GE(contacts, 2);
    }
    std::cout << off.size() << " local contacts 2017-2026 against DE405: median " << Median(off) << " s, max "
              << *std::max_element(off.begin(), off.end()) << " s\n";
}

}  // namespace
}  // namespace quorva::ephemeris
