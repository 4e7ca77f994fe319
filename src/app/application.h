#pragma once

namespace skalorin::app {

// The main block: application title, splash window, main window, value window, event loop.
int runApplication(int argc, char **argv);

} // namespace skalorin::app
