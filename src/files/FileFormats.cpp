// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileFormats.h"

#include <algorithm>
#include <cctype>

#include "settings/TextNumber.h"

namespace quorva {

namespace {

constexpr bool FormatsInEnumOrder() {
    for (std::size_t k = 0; k < kFileFormats.size(); ++k)
        if (static_cast<std::size_t>(kFileFormats[k].format) != k) return false;
    return true;
}
static_assert(FormatsInEnumOrder(), "kFileFormats lists each format at its own index");

// "a", "a or b", "a, b or c".
std::string Choice(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : (k + 1 == items.size() ? " or " : ", ")) + items[k];
    return text;
}

std::vector<std::string> Offered(Offer offer, std::string_view FormatInfo::*field) {
    std::vector<std::string> items;
    for (const FormatInfo& info : kFileFormats)
        if (info.OfferedBy(offer)) items.emplace_back(info.*field);
    return items;
}

std::string Joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : std::string(separator)) + item;
    return text;
}

}  // namespace

std::vector<FileFormat> FormatsOffered(Offer offer) {
    std::vector<FileFormat> formats;
    for (const FormatInfo& info : kFileFormats)
        if (info.OfferedBy(offer)) formats.push_back(info.format);
    return formats;
}

std::optional<FileFormat> FormatNamed(std::string_view name, Offer offer) {
    for (const FormatInfo& info : kFileFormats)
        if (info.OfferedBy(offer) && info.name == name) return info.format;
    return std::nullopt;
}

std::optional<FileFormat> FormatOfExtension(std::string_view extension, Offer offer) {
    for (const FormatInfo& info : kFileFormats)
        if (info.OfferedBy(offer) && extension.size() == info.extension.size() &&
            EndsWithIgnoringAsciiCase(extension, info.extension))
            return info.format;
    return std::nullopt;
}

std::optional<FileFormat> FormatOfFileName(std::string_view path, Offer offer) {
    return FormatOfExtension(FileExtension(path), offer);
}

std::optional<FileFormat> FormatOfPictureCode(std::int16_t code, Offer offer) {
    for (const FormatInfo& info : kFileFormats)
        if (info.OfferedBy(offer) && info.pictureCode >= 0 && info.pictureCode == code) return info.format;
    return std::nullopt;
}

std::string FileExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t period = name.find_last_of('.');
    return period == std::string_view::npos ? std::string{} : std::string(name.substr(period));
}

std::string FormatNames(Offer offer, std::string_view separator) {
    return Joined(Offered(offer, &FormatInfo::name), separator);
}

std::string FormatNameChoice(Offer offer) { return Choice(Offered(offer, &FormatInfo::name)); }

std::string ExtensionChoice(Offer offer) { return Choice(Offered(offer, &FormatInfo::extension)); }

std::string ExtensionList(Offer offer, std::string_view separator) {
    return Joined(Offered(offer, &FormatInfo::extension), separator);
}

FileFilter FormatFilter(std::string label, Offer offer) {
    std::vector<std::string> patterns;
    for (const std::string& extension : Offered(offer, &FormatInfo::extension)) {
        patterns.push_back("*" + extension);
        patterns.push_back("*" + AsciiUpperCase(extension));
    }
    const std::vector<std::string> extensions = Offered(offer, &FormatInfo::extension);
    return FileFilter{std::move(label), Joined(patterns, " "), extensions.size() == 1 ? extensions[0] : std::string()};
}

std::vector<FileFilter> FormatFilters(Offer offer) {
    std::vector<FileFilter> filters;
    for (const std::string& extension : Offered(offer, &FormatInfo::extension)) {
        const std::string upper = AsciiUpperCase(extension);
        filters.push_back({upper.substr(1), "*" + extension + " *" + upper, extension});
    }
    return filters;
}

std::string SuggestedFileName(std::string_view what, std::string_view place, const CivilDate& first,
                              const CivilDate& last, std::string_view extension) {
    const auto digits = [](int value, int width) {
        std::string text = std::to_string(value);
        return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
    };
    const auto day = [&](const CivilDate& d) { return digits(d.year, 4) + "-" + digits(d.month, 2) + "-" + digits(d.day, 2); };
    const bool wholeMonths = first.day == 1 && NextDate(last).day == 1;
    std::string period;
    if (first == last)
        period = day(first);
    else if (wholeMonths && first.year == last.year && first.month == 1 && last.month == 12)
        period = digits(first.year, 4);
    else if (wholeMonths && first.year == last.year && first.month == last.month)
        period = digits(first.year, 4) + "-" + digits(first.month, 2);
    else
        period = day(first) + "_" + day(last);
    std::string name(what);
    if (const std::string part = FileNamePart(place); !part.empty()) name += "-" + part;
    return name + "-" + period + std::string(extension);
}

std::string FileNamePart(std::string_view text) {
    std::string part;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80) {
            if (gap && !part.empty()) part += '-';
            part += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return part;
}

}  // namespace quorva
