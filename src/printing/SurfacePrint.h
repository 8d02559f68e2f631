// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface of the drawing layer on the printer's page: fitted, centred, moved and scaled by
// the print layout. No Qt here.

#include <cstdint>

#include "graphics/GraphicsServer.h"

namespace quorva {

struct PrintLayout;

// The page rectangle of a wx × wy drawing on a printable pw × ph page: fitted at 90 % keeping
// its shape, centred, moved by the offsets and stretched from its origin by the scale factors.
PrintRect FitPrintRect(double wx, double wy, double pw, double ph, const PrintLayout& layout);

enum class SurfacePrintResult { Printed, NoPrinter, Failed };

// Prints the surface through the server's printer with the layout's fit.
SurfacePrintResult PrintSurface(GraphicsServer& server, std::int16_t surface, const PrintLayout& layout);

}  // namespace quorva
