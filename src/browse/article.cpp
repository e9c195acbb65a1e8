/*
 * Keeps a copy of what the window's pages hold and writes the current one out as text. fill
 * overwrites only the parts a view carries, so the Article gathers values from several views.
 * articleText then reads the title and the fields of the current page alone, which keeps leftovers
 * of the other pages out.
 */
#include "browse/article.h"

#include "platform/text/cp1252.h"

namespace browse {

namespace {
// Paired with Article::boxes by index, so both must keep the same order.
constexpr std::array<std::string_view, 6> kBoxNames{
    "UK Release Date: ", "US Release Date: ",     "UK Chart Info: ",
    "US Chart Info: ",   "Japanese Chart Info: ", "Australian Chart Info: "};

void line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}
}  // namespace

void fill(Article& shown, const PageView& view) {
    // Relies on PageView numbering its pages as the enum does: 0 information, 1 album, 2 song.
    if (view.page) shown.page = static_cast<Article::Page>(*view.page);
    if (view.title) shown.title = *view.title;
    if (view.captions) shown.heading = view.captions->proBio;
    if (const auto* info = std::get_if<InfoView>(&view.content)) shown.infoText = info->text;
    if (const auto* album = std::get_if<AlbumView>(&view.content)) {
        for (std::size_t k = 0; k < shown.boxes.size(); ++k) shown.boxes[k] = album->boxes[k].text;
        shown.albumText = album->text;
    }
    if (const auto* song = std::get_if<SongView>(&view.content)) {
        shown.credits = song->credits;
        shown.comments = song->comments;
        shown.lyrics = song->lyrics;
    }
}

std::string articleText(const Article& article) {
    std::string out;
    const std::string title = cp1252::upper(article.title);
    if (article.page == Article::InfoPage) {
        line(out, title + " : " + article.heading);
        line(out, "");
        line(out, article.infoText);
        return out;
    }
    // With NoPage the result is just this title and the blank line.
    line(out, title);
    line(out, "");
    if (article.page == Article::AlbumPage) {
        bool any = false;
        for (std::size_t k = 0; k < kBoxNames.size(); ++k) {
            // A box of blanks is written: only an empty one is skipped.
            if (article.boxes[k].empty()) continue;
            line(out, std::string(kBoxNames[k]) + article.boxes[k]);
            any = true;
        }
        if (any) line(out, "");
        // Written even when empty, which leaves a bare line end; the lyrics below are treated
        // alike.
        line(out, article.albumText);
    } else if (article.page == Article::SongPage) {
        if (!article.credits.empty()) {
            line(out, "Credits:");
            line(out, article.credits);
            line(out, "");
        }
        if (!article.comments.empty()) {
            line(out, "Comments:");
            line(out, article.comments);
            line(out, "");
        }
        line(out, cp1252::trimEnd(article.lyrics));
    }
    return out;
}

// "Blue Sky Day" gives "Blue_Sky.txt". For a title under eight characters the loop runs on into
// ".txt", which holds no blanks, and an empty title gives ".txt" alone.
std::string proposedFileName(std::string_view title) {
    std::string name = std::string(title.substr(0, 8)) + ".txt";
    for (std::size_t k = 0; k < 8 && k < name.size(); ++k)
        if (name[k] == ' ') name[k] = '_';
    return name;
}

}  // namespace browse
