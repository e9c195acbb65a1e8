#pragma once
// "&Save/Append This Article As...": asks for a file with the common file dialog and
// appends the visible page's article to it, in the layout of browse/article.h.

class QString;
class QWidget;

namespace ui {
struct AlbumPage;
struct InfoPage;
class MainView;
struct SongPage;
struct TitleStrip;
}  // namespace ui

namespace browse {

struct Article;

// The controls an article is read from.
struct ArticleParts {
    QWidget& window;  // the parent of the dialog and the messages
    const ui::TitleStrip& title;
    const ui::MainView& view;  // the page shown
    const ui::InfoPage& info;
    const ui::AlbumPage& album;
    const ui::SongPage& song;
};

// lastFolder: the folder of the last export, empty before the first. The dialog starts
// there (in the home folder before the first, or when it has gone), and an export that
// was written moves it to its own folder.
void saveArticle(const ArticleParts& parts, QString& lastFolder);
// What the visible page shows, as the data holds it.
Article visibleArticle(const ArticleParts& parts);

}  // namespace browse
