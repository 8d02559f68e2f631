// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/SurfacePrint.h"

#include "settings/AppSettings.h"

namespace quorva {

PrintRect FitPrintRect(double wx, double wy, double pw, double ph, const PrintLayout& layout) {
    double w = 0, h = 0;
    if (pw / wx > ph / wy) {
        h = 0.9 * ph;
        w = h * wx / wy;
    } else {
        w = 0.9 * pw;
        h = w * wy / wx;
    }
    const double x0 = (pw - w) / 2, y0 = (ph - h) / 2;
    return PrintRect{x0 + layout.xOffset, y0 + layout.yOffset, x0 + layout.xOffset + layout.xScale * w,
                     y0 + layout.yOffset + layout.yScale * h};
}

SurfacePrintResult PrintSurface(GraphicsServer& server, std::int16_t surface, const PrintLayout& layout) {
    // The surface to print becomes the current one: with two chart windows the last drawn
    // need not be this one.
    server.UseView(surface, 0);
    if (server.OpenPrn("", "", 1) != 0) return SurfacePrintResult::NoPrinter;
    const double wx = WxExtent(server, 0, 1), wy = WyExtent(server, 0, 1);
    const double pw = PrnWidth(server, 1), ph = PrnHeight(server, 1);
    const PrintRect rect = FitPrintRect(wx, wy, pw, ph, layout);
    server.PrnSetup(rect.x1, rect.y1, rect.x2, rect.y2, 1, 259);
    const std::int16_t printed = server.PrnOut(0, 1, 6);
    server.ClosePrn();
    return printed == 0 ? SurfacePrintResult::Printed : SurfacePrintResult::Failed;
}

}  // namespace quorva
