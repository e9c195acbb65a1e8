#pragma once
// Qt's own words in the user's language: the standard buttons of the message boxes and the
// file dialog's labels come from Qt's translations (qtbase_<language>.qm) in Qt's
// translations folder. Our own texts are the program's and stay as they are.

#include <QLocale>
#include <memory>

class QTranslator;

namespace platform {

// Installs the translation for locale's first language and returns it: in force while it
// lives. Nothing, at no cost, when that language is English (Qt's own) or when Qt has no
// translation for it.
std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale = QLocale());

}  // namespace platform
