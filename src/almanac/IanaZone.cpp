#include "almanac/IanaZone.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <date/tz.h>

namespace quorva {

namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400;

std::chrono::sys_seconds::duration::rep UnixSeconds(const sky::JulianDate& utc) {
    return static_cast<std::chrono::sys_seconds::duration::rep>(
        std::floor(((utc.day - kUnixEpochJd) + utc.fraction) * kSecondsPerDay));
}

sky::JulianDate FromSys(date::sys_seconds time) {
    return {kUnixEpochJd, static_cast<double>(time.time_since_epoch().count()) / kSecondsPerDay};
}

class IanaZone : public sky::ZoneRule {
public:
    explicit IanaZone(const date::time_zone* zone) : zone_(zone) {}

    int OffsetMinutes(const sky::JulianDate& utc) const override {
        const date::sys_info info = zone_->get_info(date::sys_seconds{std::chrono::seconds{UnixSeconds(utc)}});
        return static_cast<int>(info.offset.count() / 60);
    }

    sky::JulianDate LocalToUtc(const sky::CivilDate& d, int minutes) const override {
        const date::local_seconds local =
            date::local_days{date::year{d.year} / date::month{static_cast<unsigned>(d.month)} /
                             date::day{static_cast<unsigned>(d.day)}} +
            std::chrono::minutes{minutes};
        const date::local_info info = zone_->get_info(local);
        // A skipped local time is replaced by the change itself; a repeated one is taken first.
        if (info.result == date::local_info::nonexistent) return FromSys(info.first.end);
        return FromSys(date::sys_seconds{local.time_since_epoch() - info.first.offset});
    }

private:
    const date::time_zone* zone_;
};

}  // namespace

std::unique_ptr<sky::ZoneRule> FindIanaZone(const std::string& name) {
    // The library reports an unknown name only by throwing; it stays inside this function.
    try {
        return std::make_unique<IanaZone>(date::locate_zone(name));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string OffsetText(int minutes) {
    char text[16];
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

}  // namespace quorva
