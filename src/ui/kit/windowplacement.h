#pragma once

class QWidget;

namespace scorewell {

// Centres a top-level window on the screen it is on (the primary screen
// before it is shown). A window larger than the screen keeps its size and
// overhangs evenly on both sides.
void centreOnScreen(QWidget& window);

} // namespace scorewell
