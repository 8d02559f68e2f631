// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphics layer's call recorder for the tests: every call as one text line.

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "graphics/GraphicsServer.h"

namespace quorva {

// Writes every call as one line ("LineAbs 0 0 1 1 0 0 4") to out, then passes it on to inner
// when there is one; without inner it answers as an open server with 450 × 430 extents and a
// 2000 × 3000 printer page.
class CallRecorder : public GraphicsServer {
public:
    explicit CallRecorder(std::ostream& out, GraphicsServer* inner = nullptr) : out_(out), inner_(inner) {}

    std::int16_t OpenServer(std::string_view name, std::string_view mode) override;
    void CloseServer() override;
    std::int16_t OpenChildWin(std::int16_t window, double x, double y, double width, double height, double scale,
                              std::int16_t a, std::int16_t b, std::string_view name) override;
    std::int16_t GetAxExt(double& extent, std::int16_t window) override;
    std::int16_t GetAyExt(double& extent, std::int16_t window) override;
    std::int16_t GetWxExt(double& extent, std::int16_t a, std::int16_t b) override;
    std::int16_t GetWyExt(double& extent, std::int16_t a, std::int16_t b) override;
    std::int16_t GetPrnWid(double& extent, std::int16_t a) override;
    std::int16_t GetPrnHt(double& extent, std::int16_t a) override;
    std::int16_t OpenView(double surface, double x, double y, double width, double height, double units) override;
    void UseView(std::int16_t surface, std::int16_t view) override;
    void SetBg(std::int16_t colour) override;
    void ClearView(std::int16_t mode) override;
    void LineAbs(double x1, double y1, double x2, double y2, std::int16_t style, std::int16_t width,
                 std::int16_t colour) override;
    void Circle(double x, double y, double radius, std::int16_t fill, std::int16_t style,
                std::int16_t colour) override;
    void Shade(double x, double y, std::int16_t mode, std::int16_t colour) override;
    void VText(double x, double y, double width, double height, double angle, std::int16_t align,
               std::int16_t font, std::int16_t colour, std::string_view text) override;
    void Gradient(double x, double y, double width, double height, bool alongWidth,
                  std::span<const GradientStop> stops) override;
    void AgOpen() override;
    void AgClose() override;
    void AgDist(std::span<const double> xValues) override;
    void AgAmp(std::int16_t pointCount, std::int16_t seriesCount, std::span<const double> values) override;
    void AgTitleG(std::string_view title) override;
    void AgTitleX(std::string_view title) override;
    void AgTitleY(std::string_view title) override;
    void AgFontStyle(std::int16_t style, std::int16_t family, std::int16_t size, std::int16_t d) override;
    void AgLegend(std::span<const std::string> labels) override;
    void AgPatt(std::span<const std::int16_t> patterns) override;
    void AgClr(std::span<const std::int16_t> colours) override;
    void AgXAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) override;
    void AgYAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) override;
    void AgShow(std::int16_t type, std::int16_t flags, std::int16_t c) override;
    std::int16_t OpenPrn(std::string_view driver, std::string_view device, std::int16_t a) override;
    void PrnSetup(double x1, double y1, double x2, double y2, std::int16_t a, std::int16_t b) override;
    std::int16_t PrnOut(std::int16_t a, std::int16_t b, std::int16_t c) override;
    void ClosePrn() override;
    std::int16_t PicWrite(double a, double b, double c, double d, std::int16_t format, std::int16_t e,
                          std::string_view fileName) override;

private:
    std::ostream& out_;
    GraphicsServer* inner_;
};

}  // namespace quorva
