#pragma once
// A snapshot's PNG, rendered in-process from its SVG with librsvg and cairo, so the
// pictures open in any viewer.
#include <string>

namespace host {

// Renders the SVG document at its own size and writes it to pngPath. False, with the
// reason in `error`, when the document does not render or the file cannot be written.
bool writePng(const std::string& svg, const std::string& pngPath, std::string& error);

}  // namespace host
