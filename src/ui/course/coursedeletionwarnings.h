#pragma once

#include "ui/messages/windowglobals.h"

#include <cstdint>

class QWidget;

namespace scorewell {

// The two questions asked, one after the other, before a live course is
// deleted. Each opens modal over parent, centred on the screen, and is
// destroyed before it returns. The caller clears the flag first; only the
// confirming button sets it, Cancel and Escape leave it alone.

// "Delete Check": CDELETE := 1 on OK.
void DELETECOURSEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& CDELETE);
// "Warning!!!!!" (the rounds of the course lose their course data):
// RCNDELETE := 1 on Delete.
void DELETEROUNDSNOCOURSEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& RCNDELETE);

} // namespace scorewell
