#pragma once

#include "ui/messages/windowglobals.h"

#include <cstdint>

class QWidget;

namespace scorewell {

// The small confirmation and notice windows. Each opens modal over parent,
// centred on the screen, and is destroyed before it returns.

// "Delete Check": RDELETE := 1 on OK; 0 on Cancel or Escape.
void DELETEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& RDELETE);
// "No Rounds to Edit Screen".
void NOROUNDS(QWidget* parent, WindowGlobals& globals);
// "No Golf Courses Entered".
void NOCOURSES(QWidget* parent, WindowGlobals& globals);
// "New File Opened": shown at the first start with a new player file.
void NEWFILEOPENED(QWidget* parent);
// "How to Add Golf Course Entries".
void PRESSADD(QWidget* parent);

} // namespace scorewell
