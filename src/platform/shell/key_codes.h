#pragma once
// Key codes as the program's key handlers know them (Up 38, Down 40, Enter 13, F3 114):
// the Windows virtual-key numbers. Keys without one give 0.

namespace platform {

int virtualKeyCode(int qtKey);

}  // namespace platform
