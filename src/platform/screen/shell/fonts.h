#pragma once
// The typefaces the layouts name, mapped onto fonts this system has: Arial and
// MS Sans Serif onto Liberation Sans, Times New Roman onto Liberation Serif, and
// Small Fonts onto the narrow Liberation Sans, which stays legible at tiny sizes.

#include <QFont>
#include <QString>
#include <future>

namespace platform {

QFont layoutFont(const QString& face, double points);

// Fills the font database (fontconfig's whole list of fonts) on a worker, while the
// user-interface thread goes on with the start-up; a thread that needs a font before then
// waits for the worker. The future is done when the worker is.
std::future<void> prepareFonts();

}  // namespace platform
