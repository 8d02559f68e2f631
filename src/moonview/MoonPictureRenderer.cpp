#include "moonview/MoonPictureRenderer.h"

#include <charconv>

namespace quorva {

namespace {

MoonPictureRenderer& Renderer() {
    static MoonPictureRenderer renderer;
    return renderer;
}

std::optional<int> Dimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 8192) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PictureSize> ParsePictureSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = Dimension(text.substr(0, x)), height = Dimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PictureSize{*width, *height};
}

void SetMoonPictureRenderer(MoonPictureRenderer renderer) { Renderer() = std::move(renderer); }

const MoonPictureRenderer& CurrentMoonPictureRenderer() { return Renderer(); }

}  // namespace quorva
