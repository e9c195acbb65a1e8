#include "browse/shell/save_article.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "browse/article.h"
#include "platform/regular_file.h"
#include "platform/shell/prompts.h"
#include "platform/shell/text.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_controls.h"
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

Article visibleArticle(const ArticleParts& parts) {
    Article a;
    a.title = platform::toCp1252(parts.title.Title->text());
    if (const std::optional<int> page = parts.view.shownPage())
        a.page = static_cast<Article::Page>(*page);
    switch (a.page) {
        case Article::InfoPage:
            a.heading = platform::toCp1252(parts.info.ProBio->text());
            a.infoText = parts.info.InfoText->bytes();
            break;
        case Article::AlbumPage: {
            const std::array<ui::ValueField*, 6> boxes = parts.album.boxes();
            for (size_t k = 0; k < boxes.size(); ++k)
                a.boxes[k] = platform::toCp1252(boxes[k]->text());
            a.albumText = parts.album.AlbumText->bytes();
            break;
        }
        case Article::SongPage:
            a.credits = parts.song.Credits->bytes();
            a.comments = parts.song.Comments->bytes();
            a.lyrics = parts.song.SongText->bytes();
            break;
        case Article::NoPage:
            break;
    }
    return a;
}

void saveArticle(const ArticleParts& parts, QString& lastFolder) {
    if (parts.view.gameOpen()) {
        platform::prompts().message(&parts.window, "Sorry, you cannot send this to a file.",
                                    platform::Icon::Exclamation);
        return;
    }
    const QString proposed =
        platform::fromCp1252(proposedFileName(platform::toCp1252(parts.title.Title->text())));
    // Never the working folder, which a desktop's launcher leaves at "/" or anywhere.
    const QString folder = QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();
    const std::optional<QString> chosen =
        platform::prompts().chooseFile(&parts.window, {kDialogTitle, kFilter, proposed, folder,
                                                       /*refuseReadOnly=*/true,
                                                       /*pathMustExist=*/true});
    if (!chosen || chosen->isEmpty()) return;
    if (const QString why = append(*chosen, articleText(visibleArticle(parts))); !why.isEmpty()) {
        platform::prompts().message(
            &parts.window,
            "There was an error writing to the file " + *chosen + ".\r\n\r\n" + why + ".",
            platform::Icon::Exclamation);
        return;
    }
    lastFolder = QFileInfo(*chosen).absolutePath();
}

}  // namespace browse
