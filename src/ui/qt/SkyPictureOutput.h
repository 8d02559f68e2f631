// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and printing the pictures of the day view, the Moon calendar and the eclipses: a surface of a fixed size as a PNG,
// SVG or PDF file, or on paper through the shared printing.

#include <QSize>
#include <string>

#include "graphics/GraphicsServer.h"
#include "seams/UserPrompt.h"

namespace quorva {

// Asks for a file through the prompt, suggesting the name, and writes the surface at size;
// refusals and failures are told in owner's boxes under caption.
void SaveSkyPicture(UserPrompt& prompt, Owner owner, const std::string& caption, const std::string& suggestedName,
                    const Surface& surface, QSize size);

// Prints the surface as large as the page takes it in its own shape (landscape when it is
// wider than high), or offers it as a PDF.
void PrintSkyPicture(UserPrompt& prompt, Owner owner, const QString& documentName, const Surface& surface);

}  // namespace quorva
