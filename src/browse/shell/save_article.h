#pragma once
// "&Save/Append This Article As...": asks for a file with the common file dialog and
// appends the visible page's article to it, in the layout of browse/article.h.

namespace ui {
class MainWindow;
struct MainControls;
}  // namespace ui

namespace browse {

struct Article;

void saveArticle(ui::MainWindow& window);
// What the visible page shows, read back from its boxes.
Article visibleArticle(const ui::MainControls& controls);

}  // namespace browse
