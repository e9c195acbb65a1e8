/*
 * Finds, loads and installs Qt's own catalogue for a locale, and gives up with a null pointer at
 * the first step that fails.
 */
#include "platform/prompts/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) return nullptr;
    const QLocale::Language first = QLocale(languages.front()).language();
    if (first == QLocale::English || first == QLocale::C || first == QLocale::AnyLanguage)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // QTranslator's destructor takes it out of the application, so the caller must hold this
    // pointer for as long as the words are wanted.
    return translator;
}

}  // namespace platform
