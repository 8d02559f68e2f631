/*
 * Keeps one renderer for the whole process, built empty on first use; setting it replaces what
 * earlier references see.
 */
#include "moonview/MoonPictureRenderer.h"

namespace quorva {

namespace {

MoonPictureRenderer& Renderer() {
    static MoonPictureRenderer renderer;
    return renderer;
}

}  // namespace

void SetMoonPictureRenderer(MoonPictureRenderer renderer) { Renderer() = std::move(renderer); }

const MoonPictureRenderer& CurrentMoonPictureRenderer() { return Renderer(); }

}  // namespace quorva
