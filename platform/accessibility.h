#pragma once

namespace platform {

// Makes the scene's items reachable by screen readers: the view that has a
// KeyboardNavigator answers with the items it reads (see Focusable) as its
// children, each with its name, role, description, state and press action.
// Installed once for the program; later calls do nothing.
void installAccessibility();

} // namespace platform
