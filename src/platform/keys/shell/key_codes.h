#pragma once
// Qt's keys turned into the program's key codes (platform/keys/key_codes.h).

namespace platform {

// Keys without a code give 0.
int virtualKeyCode(int qtKey);

}  // namespace platform
