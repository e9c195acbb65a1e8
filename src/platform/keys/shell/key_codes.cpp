/*
 * Turns a Qt key into the program's key number, by arithmetic for letters, digits and function
 * keys, which run unbroken in both numberings, and case by case for the rest.
 */
#include "platform/keys/shell/key_codes.h"

#include <Qt>

#include "platform/keys/key_codes.h"

namespace platform {

int virtualKeyCode(int qtKey) {
    // A letter has the code of its capital, with or without Shift: Key_C gives 65 + 2 = 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    // Key_F3 gives 112 + 2 = 114, and Key_F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return keys::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return keys::Backspace;
        case Qt::Key_Tab:
            return keys::Tab;
        // Key_Return is the main key and Key_Enter the keypad's; handlers see 13 for both.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Enter;
        case Qt::Key_Shift:
            return keys::Shift;
        case Qt::Key_Control:
            return keys::Control;
        case Qt::Key_Alt:
            return keys::Alt;
        case Qt::Key_Escape:
            return keys::Escape;
        case Qt::Key_Space:
            return keys::Space;
        case Qt::Key_PageUp:
            return keys::PageUp;
        case Qt::Key_PageDown:
            return keys::PageDown;
        case Qt::Key_End:
            return keys::End;
        case Qt::Key_Home:
            return keys::Home;
        case Qt::Key_Left:
            return keys::Left;
        case Qt::Key_Up:
            return keys::Up;
        case Qt::Key_Right:
            return keys::Right;
        case Qt::Key_Down:
            return keys::Down;
        case Qt::Key_Insert:
            return keys::Insert;
        case Qt::Key_Delete:
            return keys::Delete;
        default:
            return 0;
    }
}

}  // namespace platform
