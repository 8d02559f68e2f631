// SPDX-License-Identifier: GPL-3.0-or-later
// The SPK reader on small files written here to the format's description: the values of
// Chebyshev series summed by hand, the chain of centres, both byte orders, and the refusal of
// every kind of damaged or truncated file with its name and fault.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "ephemeris/SpkFile.h"
#include "support/TestEnvironment.h"

namespace quorva::ephemeris {
namespace {

struct TestRecord {
    double mid = 0, radius = 0;
    std::vector<double> x, y, z;  // coefficients of T0, T1, ...
};
struct TestSegment {
    int target = 0, center = 0, frame = 1, type = 2;
    std::vector<TestRecord> records;
};

// An SPK as the format describes it: the file record, one comment record, one summary record
// and its name record, then each segment's records and its INIT, INTLEN, RSIZE, N.
class SpkWriter {
public:
    explicit SpkWriter(std::vector<TestSegment> segments, bool bigEndian = false)
        : segments_(std::move(segments)), big_(bigEndian) {}

    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> out(4 * 1024, 0);
        std::memcpy(out.data(), "DAF/SPK ", 8);
        PutInt(out, 8, 2);
        PutInt(out, 12, 6);
        const char name[] = "DE-0405LE-0405";
        std::memcpy(out.data() + 16, name, sizeof name - 1);
        PutInt(out, 76, 3);
        PutInt(out, 80, 3);
        std::memcpy(out.data() + 88, big_ ? "BIG-IEEE" : "LTL-IEEE", 8);
        const unsigned char ftp[] = {'F', 'T', 'P', 'S', 'T', 'R', ':', '\r', ':', '\n', ':', '\r', '\n', ':',
                                     '\r', 0x00, ':', 0x81, ':', 0x10, 0xce, ':', 'E', 'N', 'D', 'F', 'T', 'P'};
        std::memcpy(out.data() + 699, ftp, sizeof ftp);
        const char comment[] = "A test file with no DE named.";
        std::memcpy(out.data() + 1024, comment, sizeof comment - 1);
        const std::size_t summary = 2 * 1024;
        PutDouble(out, summary, 0);
        PutDouble(out, summary + 8, 0);
        PutDouble(out, summary + 16, static_cast<double>(segments_.size()));
        for (std::size_t k = 0; k < segments_.size(); ++k) {
            const TestSegment& s = segments_[k];
            const std::size_t components = s.type == 2 ? 3 : 6;
            const std::size_t n = s.records.front().x.size();
            const std::size_t begin = out.size() / 8 + 1;
            for (const TestRecord& r : s.records) {
                Append(out, r.mid);
                Append(out, r.radius);
                for (const std::vector<double>* c : {&r.x, &r.y, &r.z})
                    for (double v : *c) Append(out, v);
                for (std::size_t extra = 3; extra < components; ++extra)  // velocities zero
                    for (std::size_t i = 0; i < n; ++i) Append(out, 0);
            }
            const TestRecord& first = s.records.front();
            const double init = first.mid - first.radius;
            Append(out, init);
            Append(out, 2 * first.radius);
            Append(out, static_cast<double>(2 + components * n));
            Append(out, static_cast<double>(s.records.size()));
            const std::size_t end = out.size() / 8;
            const std::size_t at = summary + 24 + 40 * k;
            PutDouble(out, at, init);
            PutDouble(out, at + 8, init + 2 * first.radius * static_cast<double>(s.records.size()));
            const int ints[6] = {s.target, s.center, s.frame, s.type, static_cast<int>(begin), static_cast<int>(end)};
            for (std::size_t i = 0; i < 6; ++i) PutInt(out, at + 16 + 4 * i, ints[i]);
        }
        PutInt(out, 84, static_cast<int>(out.size() / 8 + 1));
        return out;
    }

    void PutInt(std::vector<unsigned char>& out, std::size_t at, int value) const {
        auto v = static_cast<std::int32_t>(value);
        unsigned char b[4];
        std::memcpy(b, &v, 4);
        if (Swap()) std::reverse(b, b + 4);
        std::memcpy(out.data() + at, b, 4);
    }
    void PutDouble(std::vector<unsigned char>& out, std::size_t at, double value) const {
        unsigned char b[8];
        std::memcpy(b, &value, 8);
        if (Swap()) std::reverse(b, b + 8);
        std::memcpy(out.data() + at, b, 8);
    }

private:
    bool Swap() const { return big_ == (std::endian::native == std::endian::little); }
    void Append(std::vector<unsigned char>& out, double value) const {
        out.resize(out.size() + 8);
        PutDouble(out, out.size() - 8, value);
    }

    std::vector<TestSegment> segments_;
    bool big_;
};

constexpr double kDay = 86400;

// The Sun, the Earth–Moon barycentre, the Earth and the Moon over two days from J2000, each a
// record a day long with three coefficients.
std::vector<TestSegment> FourBodies() {
    const auto segment = [](int target, int center, double scale) {
        TestSegment s{target, center, 1, 2, {}};
        for (int day = 0; day < 2; ++day)
            s.records.push_back({(day + 0.5) * kDay, kDay / 2,
                                 {scale * (1000 + day), scale * 10, scale * 4},
                                 {scale * 2000, scale * -20, scale * 2},
                                 {scale * 3000, scale * 30, 0}});
        return s;
    };
    return {segment(kSunBody, kSolarSystemBarycentre, 1), segment(kEarthMoonBarycentre, kSolarSystemBarycentre, 100),
            segment(kEarthBody, kEarthMoonBarycentre, -0.01), segment(kMoonBody, kEarthMoonBarycentre, 1)};
}

std::shared_ptr<const SpkFile> Opened(const SpkFile::Opened& opened) {
    if (const std::string* refusal = std::get_if<std::string>(&opened)) {
        ADD_FAILURE() << *refusal;
        return nullptr;
    }
    return std::get<std::shared_ptr<const SpkFile>>(opened);
}

TEST(SpkFileTest, SumsTheSeriesAlongTheChainOfCentresInEitherByteOrder) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "BIG-IEEE" : "LTL-IEEE");
        const std::shared_ptr<const SpkFile> file = Opened(SpkFile::FromBytes("test.bsp", SpkWriter(FourBodies(), big).Bytes()));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->FirstSeconds(), 0);
        EXPECT_EQ(file->LastSeconds(), 2 * kDay);
        // Three quarters into the second day: s = 0.5, T1 = 0.5, T2 = 2s² − 1 = −0.5.
        const double t = 1.75 * kDay;
        const std::optional<SpkState> sun = file->Barycentric(kSunBody, t);
        ASSERT_TRUE(sun);
        EXPECT_EQ(sun->position, (Vector{1001 + 5 - 2, 2000 - 10 - 1, 3000 + 15}));
        // d/dt = (c1 + 4 c2 s) / radius.
        EXPECT_DOUBLE_EQ(sun->velocity[0], (10 + 4 * 4 * 0.5) / (kDay / 2));
        // The Moon about the barycentre about the solar system's: 1 + 100 times the series.
        const std::optional<SpkState> moon = file->Barycentric(kMoonBody, t);
        ASSERT_TRUE(moon);
        EXPECT_DOUBLE_EQ(moon->position[0], 101 * 1004);
        EXPECT_DOUBLE_EQ(moon->position[1], 101 * 1989);
        const std::optional<SpkState> earth = file->Barycentric(kEarthBody, t);
        ASSERT_TRUE(earth);
        EXPECT_DOUBLE_EQ(earth->position[2], 99.99 * 3015);
        // At the very end the last record is read; past it, or with no such body, nothing.
        EXPECT_TRUE(file->Barycentric(kSunBody, 2 * kDay));
        EXPECT_FALSE(file->Barycentric(kSunBody, 2 * kDay + 1));
        EXPECT_FALSE(file->Barycentric(kSunBody, -1));
        EXPECT_FALSE(file->Barycentric(499, kDay));
        EXPECT_FALSE(file->Barycentric(kSunBody, std::numeric_limits<double>::quiet_NaN()));
        EXPECT_EQ(file->DeNumber(), 405);  // from the internal name "DE-0405LE-0405"
    }
}

TEST(SpkFileTest, TheLastSegmentCoveringAnInstantIsRead) {
    std::vector<TestSegment> segments = FourBodies();
    TestSegment later = segments[0];
    later.records.resize(1);
    later.records[0].x = {7, 0, 0};
    segments.push_back(later);
    const std::shared_ptr<const SpkFile> file = Opened(SpkFile::FromBytes("test.bsp", SpkWriter(segments).Bytes()));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Barycentric(kSunBody, 0.5 * kDay)->position[0], 7);
    EXPECT_EQ(file->Barycentric(kSunBody, 1.5 * kDay)->position[0], 1001 - 4);
}

TEST(SpkFileTest, AnUnsoundRecordGivesNoPosition) {
    for (double radius : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), kDay / 8}) {
        SCOPED_TRACE(radius);
        std::vector<TestSegment> segments = FourBodies();
        segments[0].records[1].radius = radius;
        const std::shared_ptr<const SpkFile> file = Opened(SpkFile::FromBytes("test.bsp", SpkWriter(segments).Bytes()));
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->Barycentric(kSunBody, 0.5 * kDay));
        EXPECT_FALSE(file->Barycentric(kSunBody, 1.9 * kDay));
    }
}

// A change to a sound file's bytes and the fault its refusal names.
struct Damage {
    const char* what;
    std::function<void(std::vector<unsigned char>&, const SpkWriter&)> change;
    const char* fault;
};

TEST(SpkFileTest, RefusesDamagedAndTruncatedFilesNamingTheFault) {
    const SpkWriter writer(FourBodies());
    const std::size_t summary = 2 * 1024, firstEntry = summary + 24;
    const auto truncate = [](std::size_t size) {
        return [size](std::vector<unsigned char>& b, const SpkWriter&) { b.resize(size); };
    };
    const auto word = [](std::size_t at, double value) {
        return [at, value](std::vector<unsigned char>& b, const SpkWriter& w) { w.PutDouble(b, at, value); };
    };
    const auto integer = [](std::size_t at, int value) {
        return [at, value](std::vector<unsigned char>& b, const SpkWriter& w) { w.PutInt(b, at, value); };
    };
    // The first segment's directory: its last four words.
    const std::size_t firstSegmentEnd = 4 * 1024 + 8 * (2 * (2 + 9) + 4);
    const std::vector<Damage> cases{
        {"empty", truncate(0), "too short for an ephemeris file (0 bytes"},
        {"cut inside the file record", truncate(1000), "too short"},
        {"cut after the file record", truncate(1024), "first summary record, 3, is not within its 1 complete records"},
        {"cut inside the summary record", truncate(2 * 1024 + 100), "first summary record, 3, is not within its 2"},
        {"cut inside the data", truncate(4 * 1024 + 200), "segment 1's data, words 513 to 538, are not within the file's 537 words"},
        {"cut before the last word", [](std::vector<unsigned char>& b, const SpkWriter&) { b.resize(b.size() - 8); },
         "segment 4's data"},
        {"another kind of DAF", [](std::vector<unsigned char>& b, const SpkWriter&) { std::memcpy(b.data(), "DAF/PCK ", 8); },
         "not an SPK ephemeris"},
        {"a text file", [](std::vector<unsigned char>& b, const SpkWriter&) { std::fill(b.begin(), b.end(), 'a'); },
         "not an SPK ephemeris"},
        {"unknown byte order", [](std::vector<unsigned char>& b, const SpkWriter&) { std::memcpy(b.data() + 88, "VAX-GFLT", 8); },
         "byte order is neither LTL-IEEE nor BIG-IEEE"},
        {"line ends converted", [](std::vector<unsigned char>& b, const SpkWriter&) { b.erase(b.begin() + 699 + 7); },
         "FTP validation string is damaged"},
        {"ND 3", integer(8, 3), "ND 3, NI 6 instead of 2 and 6"},
        {"first summary record 0", integer(76, 0), "first summary record, 0,"},
        {"first summary record past the end", integer(76, 9), "first summary record, 9,"},
        {"summary record pointing to itself", word(summary, 3), "summary records run in a loop"},
        {"summary record pointing past the end", word(summary, 1e9), "points to no record of the file"},
        {"next record not whole", word(summary, 2.5), "points to no record of the file"},
        {"26 summaries", word(summary + 16, 26), "impossible number of segments"},
        {"negative summaries", word(summary + 16, -1), "impossible number of segments"},
        {"span reversed", word(firstEntry, 3 * kDay), "segment 1 has no sound span of time"},
        {"span not a number", word(firstEntry + 8, std::numeric_limits<double>::quiet_NaN()), "segment 1 has no sound span"},
        {"first address 0", integer(firstEntry + 16 + 16, 0), "segment 1's data, words 0 to"},
        {"last address before the first", integer(firstEntry + 16 + 20, 100), "segment 1's data, words 513 to 100"},
        {"last address past the end", integer(firstEntry + 16 + 20, 100000), "words 513 to 100000, are not within"},
        {"record size not whole", word(firstSegmentEnd - 16, 11.5), "segment 1 has records of an impossible size"},
        {"record size of no series", word(firstSegmentEnd - 16, 12), "segment 1 has records of an impossible size"},
        {"record size too large", word(firstSegmentEnd - 16, 1e6), "segment 1 has records of an impossible size"},
        {"one record too many", word(firstSegmentEnd - 8, 3), "segment 1's records do not fill its 26 words"},
        {"no records", word(firstSegmentEnd - 8, 0), "segment 1's records do not fill"},
        {"interval zero", word(firstSegmentEnd - 24, 0), "segment 1 has no sound first epoch and interval"},
        {"interval infinite", word(firstSegmentEnd - 24, std::numeric_limits<double>::infinity()), "no sound first epoch"},
        {"records starting late", word(firstSegmentEnd - 32, kDay), "segment 1's records do not cover the span"},
        {"no Moon", integer(summary + 24 + 3 * 40 + 16, 302), "holds no Sun, Earth and Moon over a common span"},
        {"the Moon in another frame", integer(summary + 24 + 3 * 40 + 16 + 8, 17), "holds no Sun, Earth and Moon"},
        {"the Earth of type 1", integer(summary + 24 + 2 * 40 + 16 + 12, 1), "holds no Sun, Earth and Moon"},
        {"the Moon about itself", integer(summary + 24 + 3 * 40 + 16 + 4, 301), "holds no Sun, Earth and Moon"},
        {"the Earth and the barycentre about each other", integer(summary + 24 + 40 + 16 + 4, 399),
         "holds no Sun, Earth and Moon"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = writer.Bytes();
        c.change(bytes, writer);
        const SpkFile::Opened opened = SpkFile::FromBytes("damaged.bsp", bytes);
        const std::string* refusal = std::get_if<std::string>(&opened);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->rfind("damaged.bsp: ", 0), 0u) << *refusal;
        EXPECT_NE(refusal->find(c.fault), std::string::npos) << *refusal;
    }
}

TEST(SpkFileTest, OpensOnlyARegularFileItCanRead) {
    test::TempDir dir("spk");
    ASSERT_TRUE(dir.Made());
    const std::string good = dir.File("good.bsp"), cut = dir.File("cut.bsp"), fifo = dir.File("fifo.bsp");
    const std::vector<unsigned char> bytes = SpkWriter(FourBodies()).Bytes();
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 4500);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::shared_ptr<const SpkFile> file = Opened(SpkFile::Open(good));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Barycentric(kSunBody, 1.75 * kDay)->position[2], 3015);
    const struct {
        std::string path, refusal;
    } refused[] = {{dir.File("missing.bsp"), dir.File("missing.bsp") + ": No such file or directory"},
                   {dir.Path().string(), dir.Path().string() + ": not a regular file"},
                   {fifo, fifo + ": not a regular file"},
                   {cut, cut + ": segment 2's data, words 539 to 564, are not within the file's 562 words (truncated?)"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        const SpkFile::Opened opened = SpkFile::Open(c.path);
        ASSERT_TRUE(std::holds_alternative<std::string>(opened));
        EXPECT_EQ(std::get<std::string>(opened), c.refusal);
    }
}

}  // namespace
}  // namespace quorva::ephemeris
