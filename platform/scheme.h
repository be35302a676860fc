#pragma once
#include <QString>

namespace platform {

// The colours the program is shown in: its usual palette, or the high-contrast
// scheme beside it. One scheme for the whole program, as there is one artwork
// library: the palette and the artwork look it up when an item is made, so an
// item keeps the colours it was made with and a switch builds the screen again.
enum class Scheme { Usual, Contrast };

Scheme scheme();
// Only the application sets it (from the command line, or from the about panel).
// Artwork and pictures are kept under their scheme, so nothing read or drawn for
// the other one is ever shown.
void setScheme(Scheme s);
inline bool highContrast() { return scheme() == Scheme::Contrast; }

// The folder of the program's artwork in that scheme, under the resources.
QString artworkFolder(Scheme s);

} // namespace platform
