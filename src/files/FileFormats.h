// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every format the program writes, once: its name, its extension, its picture code and the
// places that offer it. The command line's options and usage, the save dialogs' type lists
// and the writers all take them from here; a writer switches over FileFormat.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/CivilTime.h"
#include "seams/UserPrompt.h"

namespace quorva {

enum class FileFormat : std::uint8_t { Text, Csv, Json, Bmp, Wmf, PlainWmf, Png, Svg, Pdf, Ics };

// A place that offers formats: a command's --format, a file chosen by its extension, or the
// drawing layer's PicWrite by its code.
enum class Offer : std::uint32_t {
    TableOutput = 1 << 0,     // quorva table --format
    RiseSetOutput = 1 << 1,   // quorva riseset --format
    AlmanacOutput = 1 << 2,   // quorva almanac --format
    MoonOutput = 1 << 3,      // quorva moon --format
    MoonPicture = 1 << 4,     // quorva moon --output and the Moon view's Save As, by extension
    ChartPicture = 1 << 5,    // quorva chart --output, by extension
    PdfFile = 1 << 6,         // quorva print --output and the PDF save dialog of printing
    PicWrite = 1 << 7,        // the chart's picture writer, by code
    EclipsesOutput = 1 << 8,  // quorva eclipses --format
    EclipsePicture = 1 << 9,  // quorva eclipses --picture N --output, by extension
    PlacesOutput = 1 << 11,   // quorva places --format
    NextOutput = 1 << 12,     // quorva next --format
    NowOutput = 1 << 13,      // quorva now --format
    FindOutput = 1 << 14,     // quorva find --format
    YearOutput = 1 << 15,     // quorva year --format
    TrackOutput = 1 << 16,    // quorva track --format
    // quorva day and moon-calendar --output, the day view's and the Moon calendar's Save As
    SkyPicture = 1 << 10,
};

// The bits of these places.
constexpr std::uint32_t Offers(std::initializer_list<Offer> offers) {
    std::uint32_t bits = 0;
    for (const Offer offer : offers) bits = static_cast<std::uint32_t>(bits | static_cast<std::uint32_t>(offer));
    return bits;
}

struct FormatInfo {
    FileFormat format;
    std::string_view name;       // as --format takes it
    std::string_view extension;  // lower case, with its period
    std::int16_t pictureCode;    // PicWrite's format code and the Moon view's picture type; -1 none
    std::uint32_t offers;        // Offer bits

    constexpr bool OfferedBy(Offer offer) const { return (offers & static_cast<std::uint32_t>(offer)) != 0; }
};

// In the order usage texts, messages and type lists name them.
inline constexpr std::array<FormatInfo, 10> kFileFormats{{
    {FileFormat::Text, "text", ".txt", -1,
     Offers({Offer::TableOutput, Offer::RiseSetOutput, Offer::AlmanacOutput, Offer::MoonOutput, Offer::EclipsesOutput,
             Offer::PlacesOutput, Offer::NextOutput, Offer::NowOutput, Offer::FindOutput, Offer::YearOutput})},
    {FileFormat::Csv, "csv", ".csv", -1,
     Offers({Offer::TableOutput, Offer::AlmanacOutput, Offer::EclipsesOutput, Offer::YearOutput, Offer::TrackOutput})},
    {FileFormat::Json, "json", ".json", -1,
     Offers({Offer::TableOutput, Offer::RiseSetOutput, Offer::AlmanacOutput, Offer::MoonOutput, Offer::EclipsesOutput,
             Offer::PlacesOutput, Offer::NextOutput, Offer::NowOutput, Offer::FindOutput, Offer::YearOutput,
             Offer::TrackOutput})},
    {FileFormat::Bmp, "bmp", ".bmp", 4, Offers({Offer::MoonPicture, Offer::PicWrite})},
    {FileFormat::Wmf, "wmf", ".wmf", 3, Offers({Offer::MoonPicture})},       // placeable metafile
    {FileFormat::PlainWmf, "wfm", ".wfm", 2, Offers({Offer::MoonPicture})},  // plain metafile
    {FileFormat::Png, "png", ".png", 5,
     Offers({Offer::MoonPicture, Offer::ChartPicture, Offer::PicWrite, Offer::EclipsePicture, Offer::SkyPicture})},
    {FileFormat::Svg, "svg", ".svg", 6,
     Offers({Offer::MoonPicture, Offer::ChartPicture, Offer::PicWrite, Offer::EclipsePicture, Offer::SkyPicture})},
    {FileFormat::Pdf, "pdf", ".pdf", 7,
     Offers({Offer::ChartPicture, Offer::PdfFile, Offer::PicWrite, Offer::EclipsePicture, Offer::SkyPicture})},
    {FileFormat::Ics, "ics", ".ics", -1,
     Offers({Offer::AlmanacOutput, Offer::EclipsesOutput, Offer::NextOutput, Offer::FindOutput})},  // iCalendar
}};

constexpr const FormatInfo& InfoOf(FileFormat format) { return kFileFormats[static_cast<std::size_t>(format)]; }

// The formats a place offers, in registry order.
std::vector<FileFormat> FormatsOffered(Offer offer);

// The format of that name (exact) if the place offers it.
std::optional<FileFormat> FormatNamed(std::string_view name, Offer offer);
// The format of an extension ("." and case ignored: ".BMP") if the place offers it.
std::optional<FileFormat> FormatOfExtension(std::string_view extension, Offer offer);
// The format of the file's extension (FileExtension) if the place offers it.
std::optional<FileFormat> FormatOfFileName(std::string_view path, Offer offer);
// The format of a picture code if the place offers it.
std::optional<FileFormat> FormatOfPictureCode(std::int16_t code, Offer offer);

// The extension of the file's own name, from its last period (".bmp"); empty without one.
std::string FileExtension(std::string_view path);

// The offered names joined by separator ("text|csv|json").
std::string FormatNames(Offer offer, std::string_view separator);
// The offered names as a choice: "text, csv or json".
std::string FormatNameChoice(Offer offer);
// The offered extensions as a choice: ".png, .svg or .pdf".
std::string ExtensionChoice(Offer offer);
// The offered extensions joined by separator (".png|.svg|.pdf").
std::string ExtensionList(Offer offer, std::string_view separator);
// A save dialog's type list entry for the offered formats: "*.bmp *.BMP *.wmf *.WMF ...".
// It gives its extension to a name chosen without one where the place offers one format.
FileFilter FormatFilter(std::string label, Offer offer);
// One type list entry per offered format, each giving its extension: "PNG" with "*.png *.PNG".
std::vector<FileFilter> FormatFilters(Offer offer);

// Text made fit for a file name: letters (UTF-8 ones included) and digits kept, every run of
// anything else one "-", none at the ends: "Sydney, Nova Scotia" gives "Sydney-Nova-Scotia".
std::string FileNamePart(std::string_view text);

// The name a save dialog suggests: what, the place (when there is one), the period and the
// extension, joined by "-": "almanac-Sydney-2027-01.csv". The period is "2027" for a whole year,
// "2027-01" for a whole month, "2027-01-05" for one day, else "2027-01-05_2027-02-10".
std::string SuggestedFileName(std::string_view what, std::string_view place, const CivilDate& first,
                              const CivilDate& last, std::string_view extension);

}  // namespace quorva
