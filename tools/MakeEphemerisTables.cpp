// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the engine's Chebyshev tables (ephemeris/ChebyshevTable.h) into src/ephemeris/data:
//   moon   LunarChebyshev.bin, the full ELP 2000-82B series as libnova evaluates it
//          (ephemeris/LunarTheory.h): 22 coefficients per axis and 16-day segment, 1 cm units;
//   earth  EarthChebyshev.bin, ERFA's eraEpv00 (ephemeris/EarthTable.h): the Earth from the
//          Sun and the Sun from the barycentre, 16 coefficients each, 10 cm units.
// Each segment's polynomials interpolate the series at the Chebyshev nodes cos(π(k + ½)/n)
// (Press et al., Numerical Recipes, 3rd ed., § 5.8). For the Moon the truncation costs about
// 0.07 m against the series and the rounding at most 0.11 m; for the Earth both together
// stay within 0.4 m. The tables' test measures
// them (tests/ephemeris/ChebyshevTablesTest). The Moon takes some 200,000 calls of the series,
// 6 minutes of one core; the Earth seconds.
//
// Usage: quorva_make_tables moon|earth OUTPUT [--jobs N]
// (worker processes: the lunar series keeps static state, which rules out threads)

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/EarthTable.h"
#include "ephemeris/LunarTheory.h"

namespace {

using namespace quorva::ephemeris;
using quorva::JulianDate;
// One table's layout and where its values come from: the components (km) at a TT instant.
struct Body {
    const ChebyshevLayout& layout;
    void (*sample)(const JulianDate& tt, double* km);
};

void SampleMoon(const JulianDate& tt, double* km) {
    const Vector p = SeriesMoonGcrs(tt);
    for (std::size_t c = 0; c < 3; ++c) km[c] = p[c] * ERFA_DAU / 1000;
}

void SampleEarth(const JulianDate& tt, double* km) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(tt.day, tt.fraction, heliocentric, barycentric);
    for (std::size_t c = 0; c < 3; ++c) {
        km[c] = heliocentric[0][c] * ERFA_DAU / 1000;
        km[c + 3] = (barycentric[0][c] - heliocentric[0][c]) * ERFA_DAU / 1000;
    }
}

const Body kMoon{kLunarTableLayout, SampleMoon};
const Body kEarth{kEarthTableLayout, SampleEarth};

// The rounded coefficients of one segment, component by component, order by order, in units.
void FitSegment(const Body& body, std::size_t segment, std::int64_t* out) {
    const std::size_t n = body.layout.coefficients;
    const double count = static_cast<double>(n);
    std::vector<double> values(body.layout.components * n);
    const JulianDate start{body.layout.firstTtJd + static_cast<double>(segment) * body.layout.segmentDays, 0};
    std::vector<double> km(body.layout.components);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = std::cos(M_PI * (static_cast<double>(k) + 0.5) / count);
        body.sample(start.Plus((x + 1) * body.layout.segmentDays / 2), km.data());
        for (std::size_t c = 0; c < body.layout.components; ++c) values[c * n + k] = km[c];
    }
    for (std::size_t c = 0; c < body.layout.components; ++c)
        for (std::size_t j = 0; j < n; ++j) {
            double sum = 0;
            for (std::size_t k = 0; k < n; ++k)
                sum += values[c * n + k] *
                       std::cos(M_PI * static_cast<double>(j) * (static_cast<double>(k) + 0.5) / count);
            const double coefficient = sum * (j == 0 ? 1 : 2) / count;
            out[c * n + j] = std::llround(coefficient / body.layout.unitKm);
        }
}

void PutLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
void PutDouble(std::string& bytes, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutLittleEndian(bytes, bits, 8);
}
void PutZigzag(std::string& bytes, std::int64_t value) {
    std::uint64_t z = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    do {
        const auto low = static_cast<unsigned char>(z & 0x7f);
        z >>= 7;
        bytes.push_back(static_cast<char>(z != 0 ? low | 0x80 : low));
    } while (z != 0);
}

}  // namespace

int main(int argc, char** argv) {
    const bool jobsGiven = argc == 5 && std::strcmp(argv[3], "--jobs") == 0;
    if ((argc != 3 && !jobsGiven) || (std::strcmp(argv[1], "moon") != 0 && std::strcmp(argv[1], "earth") != 0)) {
        std::cerr << "usage: quorva_make_tables moon|earth OUTPUT [--jobs N]\n";
        return 2;
    }
    const Body& body = std::strcmp(argv[1], "moon") == 0 ? kMoon : kEarth;
    const std::string output = argv[2];
    const long jobs = jobsGiven ? std::strtol(argv[4], nullptr, 10) : 1;
    if (jobs < 1 || jobs > 64) {
        std::cerr << "--jobs takes 1 to 64\n";
        return 2;
    }
    const std::size_t segments = body.layout.segments;
    const std::size_t perSegment = body.layout.components * body.layout.coefficients;
    std::vector<std::int64_t> coefficients(segments * perSegment);
    // Each worker fits a contiguous share and writes it to a file of its own.
    const auto shareFile = [&](long w) { return output + ".part" + std::to_string(w); };
    const auto share = [&](long w) { return segments * static_cast<std::size_t>(w) / static_cast<std::size_t>(jobs); };
    std::vector<pid_t> workers;
    for (long w = 0; w < jobs; ++w) {
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            return 1;
        }
        if (pid == 0) {
            std::vector<std::int64_t> part((share(w + 1) - share(w)) * perSegment);
            for (std::size_t s = share(w); s < share(w + 1); ++s) FitSegment(body, s, &part[(s - share(w)) * perSegment]);
            std::ofstream file(shareFile(w), std::ios::binary);
            file.write(reinterpret_cast<const char*>(part.data()),
                       static_cast<std::streamsize>(part.size() * sizeof(std::int64_t)));
            _exit(file ? 0 : 1);
        }
        workers.push_back(pid);
    }
    bool failed = false;
    for (const pid_t pid : workers) {
        int status = 0;
        failed |= waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    for (long w = 0; w < jobs && !failed; ++w) {
        std::ifstream file(shareFile(w), std::ios::binary);
        file.read(reinterpret_cast<char*>(&coefficients[share(w) * perSegment]),
                  static_cast<std::streamsize>((share(w + 1) - share(w)) * perSegment * sizeof(std::int64_t)));
        failed |= !file;
    }
    for (long w = 0; w < jobs; ++w) std::remove(shareFile(w).c_str());
    if (failed) {
        std::cerr << "a worker failed\n";
        return 1;
    }

    std::string data;
    std::vector<std::uint32_t> offsets;
    for (std::size_t s = 0; s < segments; ++s) {
        offsets.push_back(static_cast<std::uint32_t>(data.size()));
        for (std::size_t i = 0; i < perSegment; ++i) PutZigzag(data, coefficients[s * perSegment + i]);
    }
    offsets.push_back(static_cast<std::uint32_t>(data.size()));

    std::string bytes(body.layout.magic, sizeof body.layout.magic);
    PutDouble(bytes, body.layout.firstTtJd);
    PutDouble(bytes, body.layout.segmentDays);
    PutDouble(bytes, body.layout.unitKm);
    PutLittleEndian(bytes, segments, 4);
    PutLittleEndian(bytes, body.layout.coefficients, 4);
    for (const std::uint32_t offset : offsets) PutLittleEndian(bytes, offset, 4);
    bytes += data;
    std::ofstream file(output, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "cannot write " << output << "\n";
        return 1;
    }
    std::cout << output << ": " << segments << " segments, " << bytes.size() << " bytes\n";
    return 0;
}
