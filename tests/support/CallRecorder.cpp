// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CallRecorder.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace quorva {

namespace {

// The page the recorder reports when it answers alone.
constexpr double kRecorderWindowWidth = 450, kRecorderWindowHeight = 430;
constexpr double kRecorderPageWidth = 2000, kRecorderPageHeight = 3000;

std::string Number(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The text between double quotes as it is, nothing escaped: the recorded lines show it whole.
std::string InDoubleQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::int16_t CallRecorder::OpenServer(std::string_view name, std::string_view mode) {
    out_ << "OpenServer " << InDoubleQuotes(name) << ' ' << InDoubleQuotes(mode) << '\n';
    return inner_ != nullptr ? inner_->OpenServer(name, mode) : 0;
}

void CallRecorder::CloseServer() {
    out_ << "CloseServer\n";
    if (inner_ != nullptr) inner_->CloseServer();
}

std::int16_t CallRecorder::OpenChildWin(std::int16_t window, double x, double y, double width, double height,
                                        double scale, std::int16_t a, std::int16_t b, std::string_view name) {
    out_ << "OpenChildWin " << window << ' ' << Number(x) << ' ' << Number(y) << ' ' << Number(width) << ' '
         << Number(height) << ' ' << Number(scale) << ' ' << a << ' ' << b << ' ' << InDoubleQuotes(name) << '\n';
    return inner_ != nullptr ? inner_->OpenChildWin(window, x, y, width, height, scale, a, b, name) : 1;
}

namespace {

template <typename Call>
std::int16_t RecordExtent(std::ostream& out, const char* name, std::string_view args, double& extent,
                          GraphicsServer* inner, double alone, Call call) {
    const std::int16_t result = inner != nullptr ? call(*inner) : 0;
    if (inner == nullptr) extent = alone;
    out << name << ' ' << args << " -> " << result;
    if (result == 0) out << ' ' << Number(extent);
    out << '\n';
    return result;
}

}  // namespace

std::int16_t CallRecorder::GetAxExt(double& extent, std::int16_t window) {
    return RecordExtent(out_, "GetAxExt", std::to_string(window), extent, inner_, kRecorderWindowWidth,
                        [&](GraphicsServer& s) { return s.GetAxExt(extent, window); });
}
std::int16_t CallRecorder::GetAyExt(double& extent, std::int16_t window) {
    return RecordExtent(out_, "GetAyExt", std::to_string(window), extent, inner_, kRecorderWindowHeight,
                        [&](GraphicsServer& s) { return s.GetAyExt(extent, window); });
}
std::int16_t CallRecorder::GetWxExt(double& extent, std::int16_t a, std::int16_t b) {
    return RecordExtent(out_, "GetWxExt", std::to_string(a) + " " + std::to_string(b), extent, inner_,
                        kRecorderWindowWidth, [&](GraphicsServer& s) { return s.GetWxExt(extent, a, b); });
}
std::int16_t CallRecorder::GetWyExt(double& extent, std::int16_t a, std::int16_t b) {
    return RecordExtent(out_, "GetWyExt", std::to_string(a) + " " + std::to_string(b), extent, inner_,
                        kRecorderWindowHeight, [&](GraphicsServer& s) { return s.GetWyExt(extent, a, b); });
}
std::int16_t CallRecorder::GetPrnWid(double& extent, std::int16_t a) {
    return RecordExtent(out_, "GetPrnWid", std::to_string(a), extent, inner_, kRecorderPageWidth,
                        [&](GraphicsServer& s) { return s.GetPrnWid(extent, a); });
}
std::int16_t CallRecorder::GetPrnHt(double& extent, std::int16_t a) {
    return RecordExtent(out_, "GetPrnHt", std::to_string(a), extent, inner_, kRecorderPageHeight,
                        [&](GraphicsServer& s) { return s.GetPrnHt(extent, a); });
}

std::int16_t CallRecorder::OpenView(double surface, double x, double y, double width, double height, double units) {
    const std::int16_t view = inner_ != nullptr ? inner_->OpenView(surface, x, y, width, height, units) : 1;
    out_ << "OpenView " << Number(surface) << ' ' << Number(x) << ' ' << Number(y) << ' ' << Number(width) << ' '
         << Number(height) << ' ' << Number(units) << " -> " << view << '\n';
    return view;
}

void CallRecorder::UseView(std::int16_t surface, std::int16_t view) {
    out_ << "UseView " << surface << ' ' << view << '\n';
    if (inner_ != nullptr) inner_->UseView(surface, view);
}

void CallRecorder::SetBg(std::int16_t colour) {
    out_ << "SetBg " << colour << '\n';
    if (inner_ != nullptr) inner_->SetBg(colour);
}

void CallRecorder::ClearView(std::int16_t mode) {
    out_ << "ClearView " << mode << '\n';
    if (inner_ != nullptr) inner_->ClearView(mode);
}

void CallRecorder::LineAbs(double x1, double y1, double x2, double y2, std::int16_t style, std::int16_t width,
                           std::int16_t colour) {
    out_ << "LineAbs " << Number(x1) << ' ' << Number(y1) << ' ' << Number(x2) << ' ' << Number(y2) << ' ' << style
         << ' ' << width << ' ' << colour << '\n';
    if (inner_ != nullptr) inner_->LineAbs(x1, y1, x2, y2, style, width, colour);
}

void CallRecorder::Circle(double x, double y, double radius, std::int16_t fill, std::int16_t style,
                          std::int16_t colour) {
    out_ << "Circle " << Number(x) << ' ' << Number(y) << ' ' << Number(radius) << ' ' << fill << ' ' << style << ' '
         << colour << '\n';
    if (inner_ != nullptr) inner_->Circle(x, y, radius, fill, style, colour);
}

void CallRecorder::Shade(double x, double y, std::int16_t mode, std::int16_t colour) {
    out_ << "Shade " << Number(x) << ' ' << Number(y) << ' ' << mode << ' ' << colour << '\n';
    if (inner_ != nullptr) inner_->Shade(x, y, mode, colour);
}

void CallRecorder::VText(double x, double y, double width, double height, double angle, std::int16_t align,
                         std::int16_t font, std::int16_t colour, std::string_view text) {
    out_ << "VText " << Number(x) << ' ' << Number(y) << ' ' << Number(width) << ' ' << Number(height) << ' '
         << Number(angle) << ' ' << align << ' ' << font << ' ' << colour << ' ' << InDoubleQuotes(text) << '\n';
    if (inner_ != nullptr) inner_->VText(x, y, width, height, angle, align, font, colour, text);
}

void CallRecorder::Gradient(double x, double y, double width, double height, bool alongWidth,
                            std::span<const GradientStop> stops) {
    out_ << "Gradient " << Number(x) << ' ' << Number(y) << ' ' << Number(width) << ' ' << Number(height) << ' '
         << (alongWidth ? "width" : "height");
    for (const GradientStop& stop : stops)
        out_ << ' ' << Number(stop.at) << ':' << int{stop.colour.red} << ',' << int{stop.colour.green} << ','
             << int{stop.colour.blue};
    out_ << '\n';
    if (inner_ != nullptr) inner_->Gradient(x, y, width, height, alongWidth, stops);
}

void CallRecorder::AgOpen() {
    out_ << "AgOpen\n";
    if (inner_ != nullptr) inner_->AgOpen();
}

void CallRecorder::AgClose() {
    out_ << "AgClose\n";
    if (inner_ != nullptr) inner_->AgClose();
}

void CallRecorder::AgDist(std::span<const double> xValues) {
    out_ << "AgDist " << xValues.size();
    for (double x : xValues) out_ << ' ' << Number(x);
    out_ << '\n';
    if (inner_ != nullptr) inner_->AgDist(xValues);
}

void CallRecorder::AgAmp(std::int16_t pointCount, std::int16_t seriesCount, std::span<const double> values) {
    out_ << "AgAmp " << pointCount << ' ' << seriesCount;
    for (double v : values) out_ << ' ' << Number(v);
    out_ << '\n';
    if (inner_ != nullptr) inner_->AgAmp(pointCount, seriesCount, values);
}

void CallRecorder::AgTitleG(std::string_view title) {
    out_ << "AgTitleG " << InDoubleQuotes(title) << '\n';
    if (inner_ != nullptr) inner_->AgTitleG(title);
}

void CallRecorder::AgTitleX(std::string_view title) {
    out_ << "AgTitleX " << InDoubleQuotes(title) << '\n';
    if (inner_ != nullptr) inner_->AgTitleX(title);
}

void CallRecorder::AgTitleY(std::string_view title) {
    out_ << "AgTitleY " << InDoubleQuotes(title) << '\n';
    if (inner_ != nullptr) inner_->AgTitleY(title);
}

void CallRecorder::AgFontStyle(std::int16_t style, std::int16_t family, std::int16_t size, std::int16_t d) {
    out_ << "AgFontStyle " << style << ' ' << family << ' ' << size << ' ' << d << '\n';
    if (inner_ != nullptr) inner_->AgFontStyle(style, family, size, d);
}

void CallRecorder::AgLegend(std::span<const std::string> labels) {
    out_ << "AgLegend " << labels.size();
    for (const std::string& label : labels) out_ << ' ' << InDoubleQuotes(label);
    out_ << '\n';
    if (inner_ != nullptr) inner_->AgLegend(labels);
}

void CallRecorder::AgPatt(std::span<const std::int16_t> patterns) {
    out_ << "AgPatt " << patterns.size();
    for (std::int16_t p : patterns) out_ << ' ' << p;
    out_ << '\n';
    if (inner_ != nullptr) inner_->AgPatt(patterns);
}

void CallRecorder::AgClr(std::span<const std::int16_t> colours) {
    out_ << "AgClr " << colours.size();
    for (std::int16_t c : colours) out_ << ' ' << c;
    out_ << '\n';
    if (inner_ != nullptr) inner_->AgClr(colours);
}

void CallRecorder::AgXAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) {
    out_ << "AgXAxisStyle " << style << ' ' << divisions << ' ' << c << ' ' << Number(from) << ' ' << Number(to) << '\n';
    if (inner_ != nullptr) inner_->AgXAxisStyle(style, divisions, c, from, to);
}

void CallRecorder::AgYAxisStyle(std::int16_t style, std::int16_t divisions, std::int16_t c, double from, double to) {
    out_ << "AgYAxisStyle " << style << ' ' << divisions << ' ' << c << ' ' << Number(from) << ' ' << Number(to) << '\n';
    if (inner_ != nullptr) inner_->AgYAxisStyle(style, divisions, c, from, to);
}

void CallRecorder::AgShow(std::int16_t type, std::int16_t flags, std::int16_t c) {
    out_ << "AgShow " << type << ' ' << flags << ' ' << c << '\n';
    if (inner_ != nullptr) inner_->AgShow(type, flags, c);
}

std::int16_t CallRecorder::OpenPrn(std::string_view driver, std::string_view device, std::int16_t a) {
    const std::int16_t result = inner_ != nullptr ? inner_->OpenPrn(driver, device, a) : 0;
    out_ << "OpenPrn " << InDoubleQuotes(driver) << ' ' << InDoubleQuotes(device) << ' ' << a << " -> " << result << '\n';
    return result;
}

void CallRecorder::PrnSetup(double x1, double y1, double x2, double y2, std::int16_t a, std::int16_t b) {
    out_ << "PrnSetup " << Number(x1) << ' ' << Number(y1) << ' ' << Number(x2) << ' ' << Number(y2) << ' ' << a << ' '
         << b << '\n';
    if (inner_ != nullptr) inner_->PrnSetup(x1, y1, x2, y2, a, b);
}

std::int16_t CallRecorder::PrnOut(std::int16_t a, std::int16_t b, std::int16_t c) {
    const std::int16_t result = inner_ != nullptr ? inner_->PrnOut(a, b, c) : 0;
    out_ << "PrnOut " << a << ' ' << b << ' ' << c << " -> " << result << '\n';
    return result;
}

void CallRecorder::ClosePrn() {
    out_ << "ClosePrn\n";
    if (inner_ != nullptr) inner_->ClosePrn();
}

std::int16_t CallRecorder::PicWrite(double a, double b, double c, double d, std::int16_t format, std::int16_t e,
                                    std::string_view fileName) {
    const std::int16_t result = inner_ != nullptr ? inner_->PicWrite(a, b, c, d, format, e, fileName) : 0;
    out_ << "PicWrite " << Number(a) << ' ' << Number(b) << ' ' << Number(c) << ' ' << Number(d) << ' ' << format
         << ' ' << e << ' ' << InDoubleQuotes(fileName) << " -> " << result << '\n';
    return result;
}

}  // namespace quorva
