#pragma once
// "&Save/Append This Article As...": asks for a file with the common file dialog and
// appends the article the browser shows to it, in the layout of browse/article.h.

class QString;
class QWidget;

namespace ui {
class MainView;
}

namespace browse {

class Browser;

// What an export reads.
struct ArticleParts {
    QWidget& window;           // the parent of the dialog and the messages
    const ui::MainView& view;  // whether the game covers the pages
    const Browser& browser;    // the article shown
};

// lastFolder: the folder of the last export, empty before the first. The dialog starts
// there (in the home folder before the first, or when it has gone), and an export that
// was written moves it to its own folder.
void saveArticle(const ArticleParts& parts, QString& lastFolder);

}  // namespace browse
