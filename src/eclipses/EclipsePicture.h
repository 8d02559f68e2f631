// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of an eclipse through the drawing layer: a local solar eclipse at greatest (the
// Sun's and the Moon's discs as the observer sees them, to scale, the Moon's course through its
// contacts, the horizon when near, an altitude scale, the sky darkened by the share covered),
// or a lunar eclipse's path through the Earth's shadow (penumbra, umbra and the Moon at each
// contact).

#include <cstdint>
#include <string>
#include <string_view>

#include "ephemeris/Almanac.h"
#include "ephemeris/Eclipses.h"

namespace quorva {
class GraphicsServer;
}

namespace quorva::ephemeris {

// A solar eclipse the observer does not see has no picture.
bool HasEclipsePicture(const EclipseEntry& entry);

// Draws the picture on a new surface filling window, local times in the zone; the surface's
// handle, or -1 when there is no picture or the surface could not be opened. The place's name
// goes into the title when given.
std::int16_t DrawEclipsePicture(GraphicsServer& server, std::int16_t window, const EclipseEntry& entry,
                                const ZoneRule& zone, std::string_view place = {});

}  // namespace quorva::ephemeris
