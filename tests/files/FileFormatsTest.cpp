// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileFormats.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(FileFormatsTest, EachPlaceFindsOnlyItsOwnFormats) {
    struct Case {
        const char* what;
        std::optional<FileFormat> found, expected;
    };
    for (const Case& c : {
             Case{"csv for the table", FormatNamed("csv", Offer::TableOutput), FileFormat::Csv},
             Case{"csv for the rise and set", FormatNamed("csv", Offer::RiseSetOutput), std::nullopt},
             Case{"csv for the Moon samples", FormatNamed("csv", Offer::MoonOutput), std::nullopt},
             Case{"JSON in capitals", FormatNamed("JSON", Offer::TableOutput), std::nullopt},
             Case{"png by name for --format", FormatNamed("png", Offer::TableOutput), std::nullopt},
             Case{".PnG for the chart", FormatOfExtension(".PnG", Offer::ChartPicture), FileFormat::Png},
             Case{".bmp for the chart", FormatOfExtension(".bmp", Offer::ChartPicture), std::nullopt},
             Case{".pdf for the Moon", FormatOfExtension(".pdf", Offer::MoonPicture), std::nullopt},
             Case{".wfm for the Moon", FormatOfExtension(".wfm", Offer::MoonPicture), FileFormat::PlainWmf},
             Case{"a longer extension", FormatOfExtension(".bmpx", Offer::MoonPicture), std::nullopt},
             Case{"a name ending in bmp", FormatOfExtension("xbmp", Offer::MoonPicture), std::nullopt},
             Case{"the folder's period", FormatOfFileName("/tmp/a.svg/moon", Offer::MoonPicture), std::nullopt},
             Case{"PicWrite 4", FormatOfPictureCode(4, Offer::PicWrite), FileFormat::Bmp},
             Case{"PicWrite 7", FormatOfPictureCode(7, Offer::PicWrite), FileFormat::Pdf},
             Case{"PicWrite 3: no metafile", FormatOfPictureCode(3, Offer::PicWrite), std::nullopt},
             Case{"PicWrite -1", FormatOfPictureCode(-1, Offer::PicWrite), std::nullopt},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, c.expected);
    }
}

TEST(FileFormatsTest, TextsNameTheOfferedFormatsInOrder) {
    EXPECT_EQ(FormatNames(Offer::TableOutput, "|"), "text|csv|json");
    EXPECT_EQ(FormatNameChoice(Offer::RiseSetOutput), "text or json");
    EXPECT_EQ(FormatNameChoice(Offer::AlmanacOutput), "text, csv, json or ics");
    EXPECT_EQ(FormatNameChoice(Offer::PlacesOutput), "text or json");
    EXPECT_EQ(ExtensionChoice(Offer::SkyPicture), ".png, .svg or .pdf");
    EXPECT_EQ(ExtensionChoice(Offer::MoonPicture), ".bmp, .wmf, .wfm, .png or .svg");
    EXPECT_EQ(ExtensionList(Offer::ChartPicture, "|"), ".png|.svg|.pdf");
    const FileFilter pictures = FormatFilter("Pictures", Offer::MoonPicture);
    EXPECT_EQ(pictures.label, "Pictures");
    EXPECT_EQ(pictures.patterns, "*.bmp *.BMP *.wmf *.WMF *.wfm *.WFM *.png *.PNG *.svg *.SVG");
    EXPECT_EQ(FormatFilter("PDF files", Offer::PdfFile).patterns, "*.pdf *.PDF");
    // Only a filter of one format gives a name typed without an extension its own.
    EXPECT_EQ(FormatFilter("PDF files", Offer::PdfFile).extension, ".pdf");
    EXPECT_EQ(pictures.extension, "");
    const std::vector<FileFilter> each = FormatFilters(Offer::SkyPicture);
    ASSERT_EQ(each.size(), 3u);
    EXPECT_EQ(each[1].label, "SVG");
    EXPECT_EQ(each[1].patterns, "*.svg *.SVG");
    EXPECT_EQ(each[1].extension, ".svg");
}

TEST(FileFormatsTest, SuggestedNamesCarryThePlaceAndTheShortestPeriod) {
    struct Case {
        const char* place;
        CivilDate first, last;
        const char* name;
    };
    for (const Case& c : {
             Case{"Sydney", {2027, 1, 1}, {2027, 1, 31}, "almanac-Sydney-2027-01.csv"},
             Case{"Sydney, Nova Scotia", {2024, 2, 1}, {2024, 2, 29}, "almanac-Sydney-Nova-Scotia-2024-02.csv"},
             // 28 February is not the end of a leap year's February.
             Case{"Zürich", {2024, 2, 1}, {2024, 2, 28}, "almanac-Zürich-2024-02-01_2024-02-28.csv"},
             Case{"", {2027, 1, 1}, {2027, 12, 31}, "almanac-2027.csv"},
             Case{"St. John's", {2027, 3, 5}, {2027, 3, 5}, "almanac-St-John-s-2027-03-05.csv"},
             Case{"  ", {2026, 12, 1}, {2027, 1, 31}, "almanac-2026-12-01_2027-01-31.csv"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SuggestedFileName("almanac", c.place, c.first, c.last, ".csv"), c.name);
    }
}

}  // namespace
}  // namespace quorva
