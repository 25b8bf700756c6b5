#pragma once

#include <cstdint>

class QWidget;

namespace scorewell {

// "Jump to a Report Page": returns the page chosen, or `currentPage` when
// the dialog is cancelled.
std::int32_t PREVIEW_JUMPTOPAGE(std::int32_t currentPage, std::int32_t totalPages, QWidget* parent = nullptr);

// "Change the Report Display": edits the grid of thumbnails in place. It
// has only OK, so a changed value stays changed however it is closed.
void PREVIEW_SELECTDISPLAY(std::int32_t& pagesAcross, std::int32_t& pagesDown, QWidget* parent = nullptr);

} // namespace scorewell
