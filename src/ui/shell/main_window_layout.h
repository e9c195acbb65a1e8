#pragma once
// The main window's controls as designed, in twips; the start-up placement that moves
// pages, lists and tabs onto each other is MainWindow::layOut().

#include <span>

#include "ui/shell/control_table.h"
#include "ui/shell/main_controls.h"

namespace ui {

std::span<const ControlRow<MainControls>> mainWindowRows();

// The row is the quote game's page Pic(3) or lies on it: a part of the window that is
// built when a game first opens (MainWindow::makeGamePage).
bool onGamePage(const ControlRow<MainControls>& row);

}  // namespace ui
