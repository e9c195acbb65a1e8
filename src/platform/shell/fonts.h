#pragma once
// The typefaces the layouts name, mapped onto fonts this system has: Arial and
// MS Sans Serif onto Liberation Sans, Times New Roman onto Liberation Serif, and
// Small Fonts onto the narrow Liberation Sans, which stays legible at tiny sizes.

#include <QFont>
#include <QString>

namespace platform {

QFont layoutFont(const QString& face, double points);

}  // namespace platform
