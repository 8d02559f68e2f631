// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/SpkFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <erfam.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ephemeris/LunarTheory.h"

namespace quorva::ephemeris {

namespace {

constexpr std::size_t kRecordBytes = 1024;
constexpr std::size_t kWordBytes = 8;
constexpr std::size_t kRecordWords = kRecordBytes / kWordBytes;
// The SPK's summary: ND = 2 doubles (the span) and NI = 6 integers (target, centre, frame,
// type, first and last address), packed in 5 words.
constexpr int kDoubles = 2, kIntegers = 6;
constexpr std::size_t kSummaryWords = 5;
constexpr std::size_t kMostSummaries = (kRecordWords - 3) / kSummaryWords;
// Bounds on what a sound file holds; the DE files have a dozen segments of at most 15
// coefficients.
constexpr std::size_t kMostSegments = 100000;
constexpr std::size_t kMostCoefficients = 100;
constexpr int kJ2000Frame = 1;
// A record may be asked for a time this far past its interval (relative): the rounding of
// MID ± RADIUS.
constexpr double kIntervalSlack = 1e-9;
// How many comment records are searched for the DE number.
constexpr std::size_t kMostCommentRecords = 64;
// The chain from a body to the barycentre is this long at most (Moon, Earth–Moon barycentre).
constexpr int kMostLinks = 8;
constexpr double kSecondsPerDay = 86400;
constexpr double kKmPerAu = ERFA_DAU / 1000;
constexpr double kLightKmPerSecond = ERFA_CMPS / 1000;

// The string a transfer in text mode would damage, at byte 699 of the file record.
constexpr unsigned char kFtpString[] = {'F', 'T', 'P', 'S', 'T', 'R', ':', '\r', ':', '\n', ':', '\r', '\n', ':',
                                        '\r', 0x00, ':', 0x81, ':', 0x10, 0xce, ':', 'E', 'N', 'D', 'F', 'T', 'P'};
constexpr std::size_t kFtpOffset = 699;

std::string Refusal(const std::string& name, const std::string& fault) { return name + ": " + fault; }

std::string Number(std::uint64_t n) { return std::to_string(n); }

// The DE number in a text: "DE" not after a letter, an optional '-' or blank, then 3 or 4 digits
// (leading zeros dropped): "DE-0405LE-0405" and "de440" give 405 and 440.
std::optional<int> DeNumberIn(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if ((text[i] != 'D' && text[i] != 'd') || (text[i + 1] != 'E' && text[i + 1] != 'e')) continue;
        if (i > 0 && letter(text[i - 1])) continue;
        std::size_t j = i + 2;
        if (text[j] == '-' || text[j] == ' ') ++j;
        std::size_t k = j;
        while (k < text.size() && digit(text[k]) && k - j < 5) ++k;
        if (k - j < 3 || k - j > 4 || (k < text.size() && digit(text[k]))) continue;
        int value = 0;
        for (std::size_t n = j; n < k; ++n) value = value * 10 + (text[n] - '0');
        if (value >= 100) return value;
    }
    return std::nullopt;
}

// A whole number a double holds exactly, within [low, high]; nothing otherwise.
std::optional<std::uint64_t> WholeNumber(double value, double low, double high) {
    if (!(value >= low && value <= high) || value != std::floor(value)) return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

// Σ c_k T_k(s) and its derivative in s, the Chebyshev polynomials by their recurrence.
std::pair<double, double> Chebyshev(const double* c, std::size_t n, double s) {
    double t0 = 1, t1 = s, d0 = 0, d1 = 1;
    double value = c[0], derivative = 0;
    if (n > 1) {
        value += c[1] * s;
        derivative += c[1];
    }
    for (std::size_t k = 2; k < n; ++k) {
        const double t2 = 2 * s * t1 - t0, d2 = 2 * t1 + 2 * s * d1 - d0;
        value += c[k] * t2;
        derivative += c[k] * d2;
        t0 = t1;
        t1 = t2;
        d0 = d1;
        d1 = d2;
    }
    return {value, derivative};
}

std::mutex gInUseMutex;
std::shared_ptr<const SpkFile> gInUse;

}  // namespace

SpkFile::~SpkFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

SpkFile::Opened SpkFile::Open(const std::string& path) {
    std::unique_ptr<SpkFile> file(new SpkFile());
    file->name_ = path;
    // Not blocking on a FIFO; a folder or a device is no ephemeris.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return Refusal(path, std::strerror(errno));
    file->descriptor_ = descriptor;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return Refusal(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Refusal(path, "not a regular file");
    file->size_ = static_cast<std::uint64_t>(status.st_size);
    return Check(std::move(file));
}

SpkFile::Opened SpkFile::FromBytes(const std::string& name, std::vector<unsigned char> bytes) {
    std::unique_ptr<SpkFile> file(new SpkFile());
    file->name_ = name;
    file->size_ = bytes.size();
    file->bytes_ = std::move(bytes);
    return Check(std::move(file));
}

bool SpkFile::Read(std::uint64_t offset, std::size_t count, unsigned char* out) const {
    if (offset > size_ || count > size_ - offset) return false;
    if (descriptor_ < 0) {
        std::memcpy(out, bytes_.data() + offset, count);
        return true;
    }
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor_, out + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;  // shorter than it said, or unreadable
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool SpkFile::ReadWords(std::uint64_t firstWord, std::size_t count, double* out) const {
    if (firstWord < 1 || count > (std::numeric_limits<std::size_t>::max)() / kWordBytes) return false;
    std::vector<unsigned char> raw(count * kWordBytes);
    if (!Read((firstWord - 1) * kWordBytes, raw.size(), raw.data())) return false;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* word = raw.data() + i * kWordBytes;
        if (swap_) std::reverse(word, word + kWordBytes);
        std::memcpy(out + i, word, kWordBytes);
    }
    return true;
}

SpkFile::Opened SpkFile::Check(std::unique_ptr<SpkFile> file) {
    const std::string& name = file->name_;
    if (file->size_ < kRecordBytes)
        return Refusal(name, "too short for an ephemeris file (" + Number(file->size_) + " bytes, less than its 1024-byte file record)");
    unsigned char header[kRecordBytes];
    if (!file->Read(0, kRecordBytes, header)) return Refusal(name, "cannot be read");
    if (std::memcmp(header, "DAF/SPK ", 8) != 0) return Refusal(name, "not an SPK ephemeris (it does not begin with DAF/SPK)");
    const bool little = std::memcmp(header + 88, "LTL-IEEE", 8) == 0;
    if (!little && std::memcmp(header + 88, "BIG-IEEE", 8) != 0)
        return Refusal(name, "its byte order is neither LTL-IEEE nor BIG-IEEE");
    file->swap_ = little != (std::endian::native == std::endian::little);
    if (std::memcmp(header + kFtpOffset, kFtpString, sizeof kFtpString) != 0)
        return Refusal(name, "its FTP validation string is damaged (copied as text?)");
    const auto integer = [&](std::size_t offset) {
        unsigned char bytes[4];
        std::memcpy(bytes, header + offset, 4);
        if (file->swap_) std::reverse(bytes, bytes + 4);
        std::int32_t value = 0;
        std::memcpy(&value, bytes, 4);
        return value;
    };
    if (integer(8) != kDoubles || integer(12) != kIntegers)
        return Refusal(name, "its summaries are not an SPK's (ND " + std::to_string(integer(8)) + ", NI " +
                                 std::to_string(integer(12)) + " instead of 2 and 6)");
    const std::uint64_t records = file->size_ / kRecordBytes;  // complete ones
    const std::int32_t forward = integer(76);
    if (forward < 2 || static_cast<std::uint64_t>(forward) > records)
        return Refusal(name, "its first summary record, " + std::to_string(forward) + ", is not within its " +
                                 Number(records) + " complete records (truncated?)");

    // The comments, between the file record and the first summary, may name the DE.
    std::string comments(reinterpret_cast<const char*>(header + 16), 60);
    const std::uint64_t commentRecords = std::min<std::uint64_t>(static_cast<std::uint64_t>(forward) - 2, kMostCommentRecords);
    std::vector<unsigned char> comment(kRecordBytes);
    for (std::uint64_t r = 0; r < commentRecords; ++r)
        if (file->Read((r + 1) * kRecordBytes, kRecordBytes, comment.data()))
            comments.append(reinterpret_cast<const char*>(comment.data()), 1000);
    file->deNumber_ = DeNumberIn(comments);

    const std::uint64_t words = file->size_ / kWordBytes;
    std::uint64_t record = static_cast<std::uint64_t>(forward);
    std::uint64_t visited = 0;
    double summary[kRecordWords];
    std::size_t summaries = 0;
    while (record != 0) {
        if (++visited > records) return Refusal(name, "its summary records run in a loop");
        if (record > records)
            return Refusal(name, "summary record " + Number(record) + " is past its end (" + Number(records) +
                                     " complete records; truncated?)");
        if (!file->ReadWords((record - 1) * kRecordWords + 1, kRecordWords, summary))
            return Refusal(name, "summary record " + Number(record) + " cannot be read");
        const std::optional<std::uint64_t> next = WholeNumber(summary[0], 0, static_cast<double>(records));
        const std::optional<std::uint64_t> count = WholeNumber(summary[2], 0, kMostSummaries);
        if (!next) return Refusal(name, "summary record " + Number(record) + " points to no record of the file");
        if (!count) return Refusal(name, "summary record " + Number(record) + " claims an impossible number of segments");
        for (std::size_t k = 0; k < *count; ++k) {
            const double* entry = summary + 3 + k * kSummaryWords;
            std::int32_t ints[kIntegers];
            unsigned char packed[kIntegers * 4];
            // The integers were read as words (swapped as 8 bytes): take back the file's bytes.
            for (std::size_t w = 0; w < 3; ++w) {
                unsigned char bytes[kWordBytes];
                std::memcpy(bytes, entry + 2 + w, kWordBytes);
                if (file->swap_) std::reverse(bytes, bytes + kWordBytes);
                std::memcpy(packed + w * kWordBytes, bytes, kWordBytes);
            }
            for (std::size_t i = 0; i < kIntegers; ++i) {
                unsigned char bytes[4];
                std::memcpy(bytes, packed + i * 4, 4);
                if (file->swap_) std::reverse(bytes, bytes + 4);
                std::memcpy(&ints[i], bytes, 4);
            }
            const std::string which = "segment " + std::to_string(++summaries);
            const int type = ints[3], frame = ints[2];
            if (type != 2 && type != 3) continue;  // kinds this reader has no use for
            if (frame != kJ2000Frame) continue;
            Segment s;
            s.target = ints[0];
            s.center = ints[1];
            s.type = type;
            s.first = entry[0];
            s.last = entry[1];
            if (!std::isfinite(s.first) || !std::isfinite(s.last) || s.first > s.last)
                return Refusal(name, which + " has no sound span of time");
            const std::int32_t begin = ints[4], end = ints[5];
            if (begin < 1 || end < begin || static_cast<std::uint64_t>(end) > words)
                return Refusal(name, which + "'s data, words " + std::to_string(begin) + " to " + std::to_string(end) +
                                         ", are not within the file's " + Number(words) + " words (truncated?)");
            const auto length = static_cast<std::uint64_t>(end - begin) + 1;
            if (length < 4) return Refusal(name, which + " is too short for its directory");
            double directory[4];
            if (!file->ReadWords(static_cast<std::uint64_t>(end) - 3, 4, directory))
                return Refusal(name, which + "'s directory cannot be read");
            s.init = directory[0];
            s.interval = directory[1];
            const std::size_t components = type == 2 ? 3 : 6;
            const std::optional<std::uint64_t> size =
                WholeNumber(directory[2], static_cast<double>(2 + components), static_cast<double>(2 + components * kMostCoefficients));
            const std::optional<std::uint64_t> n = WholeNumber(directory[3], 1, static_cast<double>(length));
            if (!std::isfinite(s.init) || !(s.interval > 0) || !std::isfinite(s.interval))
                return Refusal(name, which + " has no sound first epoch and interval");
            if (!size || (*size - 2) % components != 0)
                return Refusal(name, which + " has records of an impossible size");
            if (!n || *n * *size + 4 != length)
                return Refusal(name, which + "'s records do not fill its " + Number(length) + " words");
            s.firstWord = static_cast<std::uint64_t>(begin);
            s.recordWords = static_cast<std::size_t>(*size);
            s.records = static_cast<std::size_t>(*n);
            s.coefficients = (s.recordWords - 2) / components;
            const double slack = 1 + 1e-12 * std::fabs(s.init);
            if (s.init > s.first + slack || s.init + static_cast<double>(s.records) * s.interval < s.last - slack)
                return Refusal(name, which + "'s records do not cover the span its summary gives");
            if (file->segments_.size() >= kMostSegments) return Refusal(name, "more segments than any ephemeris holds");
            file->segments_.push_back(s);
        }
        record = *next;
    }
    file->caches_.resize(file->segments_.size());

    // The span where the Sun, the Earth and the Moon all reach the barycentre.
    struct Span {
        double first, last;
    };
    const auto spanOf = [&](auto& self, int body, int depth) -> Span {
        if (body == kSolarSystemBarycentre) return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        Span span{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        if (depth >= kMostLinks) return span;
        for (const Segment& s : file->segments_) {
            if (s.target != body || s.center == body) continue;
            const Span up = self(self, s.center, depth + 1);
            const double first = std::max(s.first, up.first), last = std::min(s.last, up.last);
            if (first > last) continue;
            span.first = std::min(span.first, first);
            span.last = std::max(span.last, last);
        }
        return span;
    };
    double first = -std::numeric_limits<double>::infinity(), last = std::numeric_limits<double>::infinity();
    for (int body : {kSunBody, kEarthBody, kMoonBody}) {
        const Span span = spanOf(spanOf, body, 0);
        first = std::max(first, span.first);
        last = std::min(last, span.last);
    }
    if (!(first <= last))
        return Refusal(name, "holds no Sun, Earth and Moon over a common span (segments of type 2 or 3, frame J2000)");
    file->first_ = first;
    file->last_ = last;
    return std::shared_ptr<const SpkFile>(std::move(file));
}

std::optional<SpkState> SpkFile::SegmentState(std::size_t index, double t) const {
    const Segment& s = segments_[index];
    const double position = std::floor((t - s.init) / s.interval);
    if (!(position >= 0)) return std::nullopt;
    const std::size_t record = std::min(static_cast<std::size_t>(std::min(position, 1e18)), s.records - 1);
    Cache& cache = caches_[index];
    if (cache.record != record) {
        cache.words.resize(s.recordWords);
        cache.record = SIZE_MAX;
        if (!ReadWords(s.firstWord + record * s.recordWords, s.recordWords, cache.words.data())) return std::nullopt;
        cache.record = record;
    }
    const double* w = cache.words.data();
    const double mid = w[0], radius = w[1];
    if (!std::isfinite(mid) || !(radius > 0) || !std::isfinite(radius)) return std::nullopt;
    const double u = (t - mid) / radius;
    if (!(std::fabs(u) <= 1 + kIntervalSlack)) return std::nullopt;
    const std::size_t n = s.coefficients;
    SpkState state;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto [value, derivative] = Chebyshev(w + 2 + c * n, n, u);
        state.position[c] = value;
        state.velocity[c] = s.type == 2 ? derivative / radius : Chebyshev(w + 2 + (c + 3) * n, n, u).first;
    }
    for (std::size_t c = 0; c < 3; ++c)
        if (!std::isfinite(state.position[c]) || !std::isfinite(state.velocity[c])) return std::nullopt;
    return state;
}

std::optional<SpkState> SpkFile::Barycentric(int body, double tdbSeconds) const {
    if (!std::isfinite(tdbSeconds)) return std::nullopt;
    const std::lock_guard<std::mutex> lock(mutex_);
    SpkState sum;
    for (int link = 0; body != kSolarSystemBarycentre; ++link) {
        if (link >= kMostLinks) return std::nullopt;
        // The last segment of the file that covers the instant wins, as NAIF's readers take it.
        std::optional<std::size_t> found;
        for (std::size_t i = segments_.size(); i-- > 0;) {
            const Segment& s = segments_[i];
            if (s.target == body && s.center != body && tdbSeconds >= s.first && tdbSeconds <= s.last) {
                found = i;
                break;
            }
        }
        if (!found) return std::nullopt;
        const std::optional<SpkState> state = SegmentState(*found, tdbSeconds);
        if (!state) return std::nullopt;
        sum.position = Add(sum.position, state->position);
        sum.velocity = Add(sum.velocity, state->velocity);
        body = segments_[*found].center;
    }
    for (std::size_t c = 0; c < 3; ++c)
        if (!std::isfinite(sum.position[c]) || !std::isfinite(sum.velocity[c])) return std::nullopt;
    return sum;
}

double TdbSecondsOfTt(const JulianDate& tt) {
    const double days = (tt.day - ERFA_DJ00) + tt.fraction;
    const double g = (357.53 + 0.98560028 * days) * ERFA_DD2R;
    return days * kSecondsPerDay + 0.001657 * std::sin(g) + 0.000014 * std::sin(2 * g);
}

std::shared_ptr<const SpkFile> UseEphemerisFile(std::shared_ptr<const SpkFile> file) {
    const std::lock_guard<std::mutex> lock(gInUseMutex);
    std::swap(gInUse, file);
    return file;
}

std::shared_ptr<const SpkFile> EphemerisFileInUse() {
    const std::lock_guard<std::mutex> lock(gInUseMutex);
    return gInUse;
}

std::optional<std::array<Vector, 2>> FileMoonGcrs(const JulianDate& tt) {
    const std::shared_ptr<const SpkFile> file = EphemerisFileInUse();
    if (!file) return std::nullopt;
    const double t = TdbSecondsOfTt(tt);
    const std::optional<SpkState> moon = file->Barycentric(kMoonBody, t);
    const std::optional<SpkState> earth = moon ? file->Barycentric(kEarthBody, t) : std::nullopt;
    if (!earth) return std::nullopt;
    return std::array<Vector, 2>{Scale(Sub(moon->position, earth->position), 1 / kKmPerAu),
                                 Scale(Sub(moon->velocity, earth->velocity), kSecondsPerDay / kKmPerAu)};
}

std::optional<FileEarth> FileEarthGcrs(const JulianDate& tt) {
    const std::shared_ptr<const SpkFile> file = EphemerisFileInUse();
    if (!file) return std::nullopt;
    const double t = TdbSecondsOfTt(tt);
    const std::optional<SpkState> earth = file->Barycentric(kEarthBody, t);
    if (!earth) return std::nullopt;
    // The Sun where it was when the light now arriving left it: twice round is to the millimetre.
    std::optional<SpkState> sun = file->Barycentric(kSunBody, t);
    for (int pass = 0; pass < 2 && sun; ++pass)
        sun = file->Barycentric(kSunBody, t - Norm(Sub(earth->position, sun->position)) / kLightKmPerSecond);
    if (!sun) return std::nullopt;
    return FileEarth{Scale(Sub(earth->position, sun->position), 1 / kKmPerAu),
                     Scale(earth->velocity, kSecondsPerDay / kKmPerAu)};
}

std::string EclipseMoonConvention() {
    if (!EphemerisFileInUse()) return kLunarTableConvention;
    return std::string("the ephemeris file's within its span; outside it ") + kLunarTableConvention;
}

std::string EphemerisConvention() {
    const std::shared_ptr<const SpkFile> file = EphemerisFileInUse();
    if (!file)
        return "the built-in theories: ERFA's epv00 (the Earth) and moon98 (the Moon), ELP 2000-82B for the "
               "eclipses, the quarters, perigee and apogee";
    const std::string& path = file->Name();
    const std::size_t slash = path.find_last_of('/');
    std::string text = "JPL's " + path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (file->DeNumber()) text += " (DE" + std::to_string(*file->DeNumber()) + ")";
    const auto date = [](double seconds) {
        const UtcCalendar day = ToCalendar(JulianDate{ERFA_DJ00, seconds / kSecondsPerDay});
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year, day.month, day.day);
        return std::string(buffer);
    };
    return text + ", " + date(file->FirstSeconds()) + " to " + date(file->LastSeconds()) +
           " TDB; the built-in theories outside it";
}

}  // namespace quorva::ephemeris
