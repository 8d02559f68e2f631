// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Moon's Chebyshev table (src/ephemeris/data/LunarChebyshev.bin) from the full
// ELP 2000-82B series as libnova evaluates it.
//
// In: the output path and, optionally, --jobs N (worker processes; the library's static state
// rules out threads). Out: the table in the layout of ephemeris/LunarTheory.h: for each 16-day
// segment of TT from 1799-01-01 and each GCRS axis, the 22 coefficients of the Chebyshev
// interpolant through the series at the Chebyshev nodes cos(π(k + ½)/22) (Press et al.,
// Numerical Recipes, 3rd ed., § 5.8), in km, each rounded to 1 cm. The truncation costs about
// 0.1 m against the series, the rounding at most 0.11 m (22 halves of a centimetre); the table's
// test measures both together. About 200,000 calls of the series: some 6 minutes of one core.
//
// Usage: quorva_make_lunar_table OUTPUT [--jobs N]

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

#include <erfam.h>

#include "ephemeris/LunarTheory.h"

namespace {

using namespace quorva::ephemeris;
using quorva::JulianDate;
namespace table = lunar_table;

constexpr std::size_t kCoefficients = table::kCoefficients;
constexpr std::size_t kPerSegment = 3 * kCoefficients;

// The rounded coefficients of one segment, axis by axis, order by order, in table units.
void FitSegment(std::size_t segment, std::int64_t* out) {
    const double n = static_cast<double>(kCoefficients);
    double values[3][kCoefficients];
    const JulianDate start{table::kFirstTtJd + static_cast<double>(segment) * table::kSegmentDays, 0};
    for (std::size_t k = 0; k < kCoefficients; ++k) {
        const double x = std::cos(M_PI * (static_cast<double>(k) + 0.5) / n);
        const Vector p = SeriesMoonGcrs(start.Plus((x + 1) * table::kSegmentDays / 2));
        for (std::size_t c = 0; c < 3; ++c) values[c][k] = p[c] * ERFA_DAU / 1000;
    }
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t j = 0; j < kCoefficients; ++j) {
            double sum = 0;
            for (std::size_t k = 0; k < kCoefficients; ++k)
                sum += values[c][k] * std::cos(M_PI * static_cast<double>(j) * (static_cast<double>(k) + 0.5) / n);
            const double coefficient = sum * (j == 0 ? 1 : 2) / n;
            out[c * kCoefficients + j] = std::llround(coefficient / table::kUnitKm);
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
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--jobs") == 0)) {
        std::cerr << "usage: quorva_make_lunar_table OUTPUT [--jobs N]\n";
        return 2;
    }
    const std::string output = argv[1];
    const long jobs = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 1;
    if (jobs < 1 || jobs > 64) {
        std::cerr << "--jobs takes 1 to 64\n";
        return 2;
    }
    const std::size_t segments = table::kSegments;
    std::vector<std::int64_t> coefficients(segments * kPerSegment);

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
            std::vector<std::int64_t> part((share(w + 1) - share(w)) * kPerSegment);
            for (std::size_t s = share(w); s < share(w + 1); ++s) FitSegment(s, &part[(s - share(w)) * kPerSegment]);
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
        file.read(reinterpret_cast<char*>(&coefficients[share(w) * kPerSegment]),
                  static_cast<std::streamsize>((share(w + 1) - share(w)) * kPerSegment * sizeof(std::int64_t)));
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
        for (std::size_t i = 0; i < kPerSegment; ++i) PutZigzag(data, coefficients[s * kPerSegment + i]);
    }
    offsets.push_back(static_cast<std::uint32_t>(data.size()));

    std::string bytes(table::kMagic, sizeof table::kMagic);
    PutDouble(bytes, table::kFirstTtJd);
    PutDouble(bytes, table::kSegmentDays);
    PutDouble(bytes, table::kUnitKm);
    PutLittleEndian(bytes, segments, 4);
    PutLittleEndian(bytes, kCoefficients, 4);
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
