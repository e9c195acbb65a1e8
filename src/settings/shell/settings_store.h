#pragma once
// The settings file on disk. Reading never fails: whatever cannot be read keeps the state
// of a first run. Writing is all or nothing (QSaveFile): a failure, or the program killed
// while writing, leaves the previous file whole.

#include <QString>

#include "settings/settings_file.h"

namespace settings {

// The settings the file at path holds; a missing or unreadable file gives a first run's.
Settings readSettingsFile(const QString& path);
// Empty when the file was written; otherwise the platform's reason why not.
QString writeSettingsFile(const QString& path, const Settings& settings);

}  // namespace settings
