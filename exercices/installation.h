#pragma once

namespace app {
class Application;
}

namespace exercices {

// Plugs every exercise of the program into the application object.
void installer(app::Application &application);

} // namespace exercices
