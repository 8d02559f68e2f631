#include "sky/SkyTrack.h"

#include <cmath>
#include <cstddef>

namespace quorva::sky {

SkyTrack::SkyTrack(const JulianDate& start, double days, double stepDays)
    : start_(start), first_(start.Plus(-stepDays)), days_(days), step_(stepDays) {
    const auto count = static_cast<std::size_t>(std::ceil(days / stepDays)) + 4;
    nodes_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) nodes_.push_back(ComputeNode(first_.Plus(static_cast<double>(i) * step_)));
}

SkyNode SkyTrack::At(const JulianDate& utc) const {
    const double position = DaysBetween(first_, utc) / step_;
    // Nodes k − 1 to k + 2 around the instant, k − 1 never before the first node.
    const double highest = static_cast<double>(nodes_.size() - 3);
    const double k = std::fmin(std::fmax(std::floor(position), 1.0), highest);
    const double u = position - k;
    const double w[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2, -(u + 1) * u * (u - 2) / 2,
                         (u + 1) * u * (u - 1) / 6};
    const auto index = static_cast<std::size_t>(k) - 1;

    SkyNode node{};
    for (std::size_t j = 0; j < 4; ++j) {
        const SkyNode& n = nodes_[index + j];
        for (std::size_t c = 0; c < 3; ++c) {
            node.sun[c] += w[j] * n.sun[c];
            node.moon[c] += w[j] * n.moon[c];
        }
        node.siderealOffset += w[j] * n.siderealOffset;
        node.obliquity += w[j] * n.obliquity;
    }
    return node;
}

}  // namespace quorva::sky
