#pragma once
// The bodies' apparent places over a span: the full theory at nodes, cubic interpolation between.

#include <vector>

#include "sky/SkyPositions.h"
#include "sky/SkyTime.h"

namespace quorva::sky {

// Node spacing in days: the interpolated places stay within a few milliarcseconds of the
// full theory for the Sun and a fraction of an arcsecond for the Moon.
constexpr double kNodeStepDays = 0.25;

class SkyTrack {
public:
    // Nodes every stepDays covering [start, start + days], and one more on each side.
    SkyTrack(const JulianDate& start, double days, double stepDays = kNodeStepDays);

    // The node at an instant, by four-point Lagrange interpolation; instants outside the span
    // are extrapolated from its end nodes.
    SkyNode At(const JulianDate& utc) const;

    const JulianDate& Start() const { return start_; }
    double Days() const { return days_; }

private:
    JulianDate start_;
    JulianDate first_;  // the first node's instant, one step before start
    double days_ = 0;
    double step_ = kNodeStepDays;
    std::vector<SkyNode> nodes_;
};

}  // namespace quorva::sky
