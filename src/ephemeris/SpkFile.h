// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPL's planetary ephemeris files in the SPK form (DE405, DE421, DE440s...): the positions of the
// Sun, the Earth and the Moon read from Chebyshev series, and the file in use by the precise engine.
//
// Format: NAIF's Double precision Array File (DAF) architecture with the SPK segment types 2
// (Chebyshev position) and 3 (Chebyshev position and velocity), as NAIF's "DAF Required Reading"
// and "SPK Required Reading" describe them: a 1024-byte file record (the "DAF/SPK " word, ND = 2,
// NI = 6, the first and last summary records, the byte order "LTL-IEEE" or "BIG-IEEE" and the FTP
// validation string), a linked list of summary records with their name records, and the segments'
// data addressed in 8-byte words from 1. Each segment of type 2 or 3 ends with INIT, INTLEN, RSIZE
// and N; its N records each hold MID, RADIUS and the coefficients of x, y, z (and of the velocity
// for type 3) for the interval MID ± RADIUS, seconds of TDB from J2000.
// Every address, record number and count is checked against the file before it is read: a file
// that is truncated or malformed is refused at opening with its name and the fault, and a record
// found unsound later gives no position rather than a wrong one.
// Units: km and km/s on the axes of the file's frame; only frame 1 (J2000, which the DE files take
// to be the ICRF) is read. Accuracy: the file's; the series are summed in double precision
// (Clenshaw), a few millimetres at the Sun's distance from the barycentre.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "clock/CivilTime.h"
#include "ephemeris/Vector.h"

namespace quorva::ephemeris {

// NAIF's body codes of the bodies read.
constexpr int kSolarSystemBarycentre = 0;
constexpr int kEarthMoonBarycentre = 3;
constexpr int kSunBody = 10;
constexpr int kMoonBody = 301;
constexpr int kEarthBody = 399;

// Position (km) and velocity (km/s) on the file's axes.
struct SpkState {
    Vector position{}, velocity{};
};

class SpkFile {
public:
    // The file checked and ready, or the refusal: "NAME: the fault".
    using Opened = std::variant<std::shared_ptr<const SpkFile>, std::string>;
    static Opened Open(const std::string& path);
    // The same over bytes in memory, named as given (tests and the fuzzer).
    static Opened FromBytes(const std::string& name, std::vector<unsigned char> bytes);

    ~SpkFile();
    SpkFile(const SpkFile&) = delete;
    SpkFile& operator=(const SpkFile&) = delete;

    // The file's name as given.
    const std::string& Name() const { return name_; }
    // The DE number the file's internal name or comment area gives ("DE-0405", "DE440"), if any.
    std::optional<int> DeNumber() const { return deNumber_; }
    // Where the Sun, the Earth and the Moon all have segments: TDB seconds from J2000.
    double FirstSeconds() const { return first_; }
    double LastSeconds() const { return last_; }

    // A body's state relative to the solar system barycentre at TDB seconds from J2000, through the
    // chain of centres the segments give (the Moon about the Earth–Moon barycentre about the solar
    // system's); nothing where a link is missing or its record is unsound.
    std::optional<SpkState> Barycentric(int body, double tdbSeconds) const;

private:
    struct Segment {
        int target = 0, center = 0, type = 0;
        double first = 0, last = 0;    // the span the summary gives, TDB seconds
        std::uint64_t firstWord = 0;   // the data's first word, from 1
        double init = 0, interval = 0; // first record's start and each record's length, seconds
        std::size_t recordWords = 0, records = 0, coefficients = 0;
    };
    struct Cache {
        std::size_t record = SIZE_MAX;  // none yet
        std::vector<double> words;
    };

    SpkFile() = default;
    static Opened Check(std::unique_ptr<SpkFile> file);
    bool Read(std::uint64_t offset, std::size_t count, unsigned char* out) const;
    bool ReadWords(std::uint64_t firstWord, std::size_t count, double* out) const;
    std::optional<SpkState> SegmentState(std::size_t index, double tdbSeconds) const;

    std::string name_;
    int descriptor_ = -1;             // the open file, or -1 for bytes in memory
    std::vector<unsigned char> bytes_;
    std::uint64_t size_ = 0;          // bytes
    bool swap_ = false;               // the file's byte order is not this machine's
    std::optional<int> deNumber_;
    double first_ = 0, last_ = 0;
    std::vector<Segment> segments_;
    mutable std::mutex mutex_;
    mutable std::vector<Cache> caches_;  // each segment's last record read
};

// TDB seconds from J2000 (2000 January 1, 12h TDB) of a TT instant: TDB − TT from the Earth's
// mean anomaly, 1.657 ms sin g + 0.014 ms sin 2g (the Explanatory Supplement, 3rd ed., eq.
// 3.49), within 30 µs of the full series.
double TdbSecondsOfTt(const JulianDate& tt);

// The file the precise engine reads the Sun and the Moon from where it covers the instant
// (nullptr: none, the built-in theories everywhere); returns the one it replaces. Set it before
// computing, not while another thread computes.
std::shared_ptr<const SpkFile> UseEphemerisFile(std::shared_ptr<const SpkFile> file);
std::shared_ptr<const SpkFile> EphemerisFileInUse();

// From the file in use, at a TT instant: the Moon's geocentric geometric position (au) and
// velocity (au/day) on the GCRS axes; nothing outside the file's span or without a file.
std::optional<std::array<Vector, 2>> FileMoonGcrs(const JulianDate& tt);
// The Earth's position from the Sun as it was when its light left (au) and the Earth's barycentric
// velocity (au/day), GCRS axes: what the apparent Sun is made of.
struct FileEarth {
    Vector fromSun{}, barycentricVelocity{};
};
std::optional<FileEarth> FileEarthGcrs(const JulianDate& tt);

// What the outputs say of the Sun's and the Moon's source: the file, its DE number and span, or
// the built-in theories.
std::string EphemerisConvention();
// The Moon of the eclipse times: the built-in theory's (kLunarTableConvention), after the
// file's within its span while one is in use.
std::string EclipseMoonConvention();

}  // namespace quorva::ephemeris
