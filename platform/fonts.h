#pragma once
#include <QFont>

namespace platform {

// Registers the embedded Carlito faces and makes "Calibri" resolve to them, so
// every text of the program is drawn in the same metrics on every machine.
// Returns false when the faces cannot be loaded.
bool loadEmbeddedFont();

inline constexpr const char *kFontFamily = "Calibri";

// The program's font at `pixels` pixels high, bold or not.
QFont embeddedFont(int pixels, bool bold = false);

} // namespace platform
