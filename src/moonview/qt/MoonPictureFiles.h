#pragma once
// The Moon picture's files: the bitmap and PNG as the window shows it; the metafiles and the
// SVG with the same records of their own, each filled area an embedded bitmap.

#include <QSize>
#include <optional>
#include <string>

#include "graphics/GraphicsServer.h"
#include "moonview/MoonPictureSave.h"
#include "moonview/MoonSamples.h"
#include "graphics/PictureFiles.h"

namespace quorva {

struct AppSettings;

// The metafile picture of a surface at size pixels: its records in the same order.
MetaPicture MetaPictureOfSurface(const Surface& surface, QSize size);

// The file's bytes, or the error text.
std::optional<std::string> EncodeMoonPicture(const Surface& surface, PictureType type, QSize size, std::string& bytes);

// A picture drawn afresh on a surface of size pixels, as a window of that client size shows it.
std::optional<std::string> RenderMoonPicture(const AppSettings& settings, const MoonSamples& samples, QSize size,
                                             PictureType type, std::string& bytes);

// While it lives, the command line draws Moon pictures: its renderer brings up an offscreen Qt
// when there is none, which goes again with this object.
class MoonPictureRendering {
public:
    MoonPictureRendering();
    ~MoonPictureRendering();
    MoonPictureRendering(const MoonPictureRendering&) = delete;
    MoonPictureRendering& operator=(const MoonPictureRendering&) = delete;

private:
    bool ownApplication_ = false;
};

}  // namespace quorva
