#pragma once

class QGraphicsObject;
class QObject;

namespace platform {

// Makes the scene's items reachable by screen readers: the view that has a
// KeyboardNavigator answers with the items it reads (see Focusable) as its
// children, each with its name, role, description, state and press action. A
// text field embedded in the scene is one of them, read and typed into where its
// item stands, and never a window of its own. Installed once for the program;
// later calls do nothing.
void installAccessibility();

// The object screen readers know an item by: the item itself, or for an item that
// embeds a widget (a text field), that widget. Events about the item name it.
QObject *accessibleObject(QGraphicsObject *item);

} // namespace platform
