#include "browse/shell/save_article.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "browse/article.h"
#include "browse/shell/browser.h"
#include "platform/files/regular_file.h"
#include "platform/prompts/shell/prompts.h"
#include "platform/text/shell/text.h"
#include "ui/shell/main_view.h"

namespace browse {

namespace {
const QString kDialogTitle = QStringLiteral("Save/Append As...");
const QString kFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

// Appends all of bytes, creating the file when it is missing; empty when written, else why
// not, and the file as it was. A pipe or device swapped in after the dialog is refused
// without being waited on.
QString append(const QString& fileName, const std::string& bytes) {
    const platform::FileWrite written =
        platform::appendToRegularFile(QFile::encodeName(fileName).toStdString(), bytes);
    if (written.written()) return {};
    QString why = QString::fromLocal8Bit(written.why);
    why[0] = why[0].toUpper();
    return why;
}
}  // namespace

void saveArticle(const ArticleParts& parts, QString& lastFolder) {
    if (parts.view.gameOpen()) {
        platform::prompts().message(&parts.window, "Sorry, you cannot send this to a file.",
                                    platform::Icon::Exclamation);
        return;
    }
    // As it stands when the command is chosen.
    const Article article = parts.browser.shownArticle();
    const QString proposed = platform::fromCp1252(proposedFileName(article.title));
    // Never the working folder, which a desktop's launcher leaves at "/" or anywhere.
    const QString folder = QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();
    const std::optional<QString> chosen =
        platform::prompts().chooseFile(&parts.window, {kDialogTitle, kFilter, proposed, folder,
                                                       /*refuseReadOnly=*/true,
                                                       /*pathMustExist=*/true});
    if (!chosen || chosen->isEmpty()) return;
    if (const QString why = append(*chosen, articleText(article)); !why.isEmpty()) {
        platform::prompts().message(
            &parts.window,
            "There was an error writing to the file " + *chosen + ".\r\n\r\n" + why + ".",
            platform::Icon::Exclamation);
        return;
    }
    lastFolder = QFileInfo(*chosen).absolutePath();
}

}  // namespace browse
