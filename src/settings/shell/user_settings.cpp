/*
 * Carries the settings between the file and the main window's controls. restore() reads the file,
 * sets the check marks and fonts, and remembers whether the file could be read; save() depends on
 * that memory, so restore() has to come first. In between, the check marks themselves hold the
 * state, and save() reads them back from there. A failed save comes back as the text of a message.
 */
#include "settings/shell/user_settings.h"

#include <QAction>
#include <QFile>

#include "platform/screen/shell/fonts.h"
#include "settings/shell/settings_store.h"
#include "ui/shell/controls.h"

namespace settings {

namespace {
// Indexed by the Text Size position, which is the number kept in the file: a new order would
// change what saved files mean.
constexpr std::array<double, 3> kTextPoints = {7, 8.25, 9.75};
}

QString notSavedMessage(NotSaved what, const std::string& file, const QString& why) {
    const QString failure = what == NotSaved::Unreadable
                                ? QStringLiteral("could not read its settings file when it started")
                                : QStringLiteral("could not write its settings file");
    const QString outcome =
        what == NotSaved::Damaged
            ? QStringLiteral(
                  "The folders and settings of this session have not been saved, and "
                  "the file may be damaged: rename or delete it if Tavro misbehaves "
                  "when it starts again.")
            : QStringLiteral(
                  "The file has been left as it was, so the folders and settings of "
                  "this session have not been saved.");
    return "Tavro " + failure + " (" + why + "):\r\n\r\n" +
           QFile::decodeName(QByteArray::fromStdString(file)) + "\r\n\r\n" + outcome;
}

UserSettings::UserSettings(UserSettingsParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)) {
    // p is captured by value, so each item keeps its own position once the loop has moved on.
    for (int p = 0; p < static_cast<int>(m_parts.textSize.size()); ++p)
        connect(m_parts.textSize[static_cast<size_t>(p)], &QAction::triggered, this,
                [this, p] { setTextSize(p); });
    // Qt has flipped the check mark before triggered() arrives.
    connect(&m_parts.showGraphics, &QAction::triggered, this, &UserSettings::graphicsToggled);
}

void UserSettings::setTextSize(int position) {
    if (position < 0 || position >= static_cast<int>(kTextPoints.size())) return;
    const QFont font = platform::layoutFont("Arial", kTextPoints[static_cast<size_t>(position)]);
    for (ui::TextPane* pane : m_parts.panes) pane->setFont(font);
    // Qt clears a ticked item that is clicked again; setting every mark here ticks it once more.
    for (int p = 0; p < static_cast<int>(m_parts.textSize.size()); ++p)
        m_parts.textSize[static_cast<size_t>(p)]->setChecked(p == position);
}

Settings UserSettings::restore() {
    SettingsRead read = readSettingsFile(m_parts.file, m_parts.readFile);
    m_restored = true;
    m_unreadable = QString::fromStdString(read.unreadable);
    // setChecked() does not raise triggered(), so graphicsToggled() stays silent here and the
    // caller learns the flag from the returned value.
    m_parts.showGraphics.setChecked(read.settings.showGraphics);
    if (read.settings.textSize) setTextSize(*read.settings.textSize);
    return std::move(read.settings);
}

QString UserSettings::save(const std::string& reopenKey,
                           const std::vector<std::string>& folderLines) const {
    if (!m_restored) return {};
    if (!m_unreadable.isEmpty())
        return notSavedMessage(NotSaved::Unreadable, m_parts.file, m_unreadable);
    Settings now;
    now.showGraphics = m_parts.showGraphics.isChecked();
    now.reopenKey = reopenKey;
    // Stops at the first ticked item. With none ticked textSize stays empty, and the next start
    // leaves the fonts alone.
    for (int p = 0; p < static_cast<int>(m_parts.textSize.size()) && !now.textSize; ++p)
        if (m_parts.textSize[static_cast<size_t>(p)]->isChecked()) now.textSize = p;
    now.folderLines = folderLines;
    const platform::FileWrite written = writeSettingsFile(m_parts.file, now);
    if (written.written()) return {};
    return notSavedMessage(written.damaged ? NotSaved::Damaged : NotSaved::Failed, m_parts.file,
                           QString::fromLocal8Bit(written.why));
}

}  // namespace settings
