#pragma once

#include <functional>
#include <string>

#include "toolkit/canvas.h"

namespace quenzo::render {

// The drawing formats a file can have, chosen by the extension of its name
// in any letter case: .png (a 96 dpi image on white), .svg, .pdf (one page
// the drawing's size).
enum class DrawingFormat { kPng, kSvg, kPdf };

// The format for the file name; the bad-file-name fault for any other
// extension.
DrawingFormat DrawingFormatFor(const std::string& path);

// Draws on a canvas of the given inner size and writes the result to the
// file, atomically like every save: the previous file survives any failure.
// Raises model::Fault: bad file name for an unknown extension, path/file
// access when the drawing cannot be encoded, and the faults of the atomic
// write when the file cannot be written. Needs no display.
void WriteDrawingFile(const std::string& path, double width_twips, double height_twips,
                      const std::function<void(toolkit::Canvas&)>& draw);

}  // namespace quenzo::render
