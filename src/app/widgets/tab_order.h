#pragma once

class QWidget;

namespace skalorin::app {

// Sets the Tab key order of every control below `root` to the order of the layouts: the rows and
// columns as they were laid out, a group box's controls where the group stands, each page of a page
// control after its tab bar. Without it the order is that of creation, which puts the choices of a
// radio group (made when its items are set) behind every other control of the window. Page controls
// and scroll areas are no stops of their own, and Tab leaves a table instead of stepping through its
// cells, so the order runs round the whole window.
void OrderTabsByLayout(QWidget *root);

} // namespace skalorin::app
