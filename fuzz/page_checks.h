/*
 * Checks one catalogue entry from its record through its page view to the written article, and
 * hands each broken rule to require. checkedPageView is the way in: it builds the view, resolves
 * the record by itself and compares the two, first the parts common to every page, then the
 * content that the record's first character calls for. Album and song records also have their
 * split fields checked. Last, the view is poured into an article, whose text and proposed file
 * name are checked too. Nothing is kept between calls.
 */
#pragma once
// What must hold of any entry's page, whatever its record holds: the page matches the
// record's kind, the fields come from the record, and the article written for the page is
// whole lines. Shared by the targets that show records.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "browse/album_text.h"
#include "browse/article.h"
#include "browse/page_view.h"
#include "browse/record_fields.h"
#include "database/catalogue.h"
#include "database/records.h"
#include "platform/text/cp1252.h"
#include "require.h"

namespace fuzzing {

// An empty part is found in any text, so a field the record leaves empty passes.
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The page the record's first character brings up: 0 information (an article or a page
// switch), 1 album, 2 song; -1 none.
inline int pageOfTag(char tag) {
    switch (tag) {
        case '~':
        case '@':
            return 0;
        case '|':
            return 1;
        case '&':
            return 2;
        default:
            return -1;
    }
}

// Takes the record with its references already resolved, as checkedPageView passes it.
inline void checkAlbumTexts(std::string_view record) {
    const database::AlbumRecord album = database::splitAlbum(record);
    require(album.mask >= 0 && album.mask <= 15, "an album mask outside 0..15");
    require(album.ukDate.size() <= 6 && album.usDate.size() <= 6 && album.chart.size() <= 16,
            "an album field longer than its width");
    const browse::AlbumTexts texts = browse::albumTexts(album);
    // The rule runs one way: a figure marked known needs text, but text on a figure not marked
    // known passes.
    for (const browse::Figure* figure : {&texts.ukDate, &texts.usDate, &texts.charts[0],
                                         &texts.charts[1], &texts.charts[2], &texts.charts[3]})
        require(!figure->known || !figure->text.empty(), "a bright label over an empty box");
    // Only a full six characters count as a date; a UK date cut to four must come out as not
    // known.
    require(texts.ukDate.known == (album.ukDate.size() == 6), "a UK date known without a date");
}

inline void checkSongFields(std::string_view record) {
    const database::SongRecord song = database::splitSong(record);
    require(song.mask >= 0 && song.mask <= 15, "a song mask outside 0..15");
    // Lyrics are either absent or at least two characters long.
    require(song.lyrics.empty() || song.lyrics.size() >= 2, "lyrics of one character");
    // The fields are the record after its tag and mask, in order, between backquotes.
    if (record.size() >= 2) {
        // The size test above keeps substr(2) from throwing on a record that is a bare "&".
        const std::string_view body = record.substr(2);
        // substr stops at the end of body, so credits longer than the body fail the comparison
        // instead of reading past it.
        require(body.substr(0, song.credits.size()) == song.credits, "credits not at the start");
        require(contains(body, song.comments) && contains(body, song.lyrics),
                "a song field the record does not hold");
    }
}

// The article as the window's boxes would hold it after rendering view.
inline browse::Article shownArticle(const browse::PageView& view) {
    // A new article for each view, so no text of an earlier entry can pass for this one's.
    browse::Article a;
    browse::fill(a, view);
    return a;
}

inline void checkArticle(const browse::Article& article) {
    const std::string text = browse::articleText(article);
    // The article's heading carries the title in capitals, so the comparisons below use this form
    // and not article.title.
    const std::string title = cp1252::upper(article.title);
    require(text.size() >= 2 && text.ends_with("\r\n"), "an article not ended by CR LF");
    require(text.starts_with(title), "an article not headed by its title");
    switch (article.page) {
        case browse::Article::InfoPage:
            // A title "Abc" with the heading "Def" must open the text as "ABC : Def", then an
            // empty line.
            require(text.starts_with(title + " : " + article.heading + "\r\n\r\n"),
                    "an information article without its heading line");
            require(text.ends_with(article.infoText + "\r\n"), "an article without its text");
            break;
        case browse::Article::AlbumPage:
            require(text.ends_with(article.albumText + "\r\n"),
                    "an album article without its text");
            break;
        case browse::Article::SongPage:
            // Blanks at the end of the lyrics are not expected in the article, so they are trimmed
            // before the comparison.
            require(text.ends_with(std::string(cp1252::trimEnd(article.lyrics)) + "\r\n"),
                    "a song article without its lyrics");
            break;
        case browse::Article::NoPage:
            // Equality, not a prefix: with no page, the title and one empty line are the whole
            // text.
            require(text == title + "\r\n\r\n", "an article of no page that holds more");
            break;
    }
    const std::string name = browse::proposedFileName(article.title);
    // The stem is as long as the title, up to eight characters: a title of 11 gives a name of 8 +
    // 4 = 12, one of 3 gives 7, and an empty title gives just ".txt".
    const std::size_t stem = std::min<std::size_t>(article.title.size(), 8);
    require(name.size() == stem + 4 && name.ends_with(".txt"), "a proposed name of another form");
    require(name.substr(0, stem).find(' ') == std::string::npos, "a blank in a proposed name");
}

// The page of entry, checked against its record; the view is handed back for more checks.
inline browse::PageView checkedPageView(const browse::EntryToShow& entry,
                                        const std::vector<std::string>& records,
                                        bool showGraphics) {
    const browse::PageView view = browse::pageView(entry, records, showGraphics);
    const std::string_view record = database::resolveReferences(records, entry.record);
    require(record.empty() || record.front() != '^', "a reference left unresolved");
    // An empty record is treated as the tag ' ', which has no page and ends in the default case
    // below.
    const char tag = record.empty() ? ' ' : record.front();
    const bool referred = !entry.record.empty() && entry.record.front() == '^';
    // The tags keep the trace of a reference: an article reached through one reads "^~", the same
    // article held directly "~".
    require(view.tags == (referred ? std::string("^") : std::string()) + tag, "the tags");

    const int page = pageOfTag(tag);
    require(view.page.value_or(-1) == page, "a page that is not the record's kind");
    // '@' is left out although pageOfTag gives it page 0: it switches the page but brings no mask,
    // title or content.
    const bool article = tag == '~' || tag == '|' || tag == '&';
    require(view.mask.has_value() == article && view.title.has_value() == article,
            "a mask or title where the record has none");
    require(!view.mask || (*view.mask >= 0 && *view.mask <= 15), "a mask outside 0..15");
    // Information articles have captions in every list but Band; albums and songs have them only
    // when shown from the Information list.
    const bool captioned = (tag == '~' && entry.list != database::Band) ||
                           ((tag == '|' || tag == '&') && entry.list == database::Information);
    require(view.captions.has_value() == captioned, "captions on the wrong entries");
    if (tag == '|' || tag == '&') require(*view.title == entry.text, "a title not the entry's");

    switch (tag) {
        case '~': {
            const auto* info = std::get_if<browse::InfoView>(&view.content);
            // The pointer is dereferenced in the next checks, so this one has to come first; the
            // album and song cases keep the same order.
            require(info != nullptr, "an article without the information page's content");
            require(info->text == database::splitInfo(record).text && record.ends_with(info->text),
                    "an information text not the record's end");
            // Present exactly when graphics are on: a missing photo with them on fails just as a
            // photo with them off does.
            require(info->photo.has_value() == showGraphics, "a photo against Show Graphics");
            break;
        }
        case '|': {
            const auto* album = std::get_if<browse::AlbumView>(&view.content);
            require(album != nullptr, "an album without the album page's content");
            require(record.ends_with(album->text), "an album text not the record's end");
            require(album->cover.has_value() == showGraphics, "a cover against Show Graphics");
            checkAlbumTexts(record);
            break;
        }
        case '&': {
            const auto* song = std::get_if<browse::SongView>(&view.content);
            require(song != nullptr, "a song without the song page's content");
            require(!(song->lyricsShown && song->commentsShown), "lyrics and comments both shown");
            // Lyrics or comments made only of blanks count as none when the header is chosen.
            require(song->header == browse::songHeader(!cp1252::trimEnd(song->lyrics).empty(),
                                                       !cp1252::trimEnd(song->comments).empty()),
                    "the header against the fields");
            require(song->marker == browse::wordByOrlan(song->credits), "the marker");
            checkSongFields(record);
            break;
        }
        // Reached by '@', by the blank that stands for an empty record and by any unknown tag.
        default:
            require(std::holds_alternative<std::monostate>(view.content),
                    "content for a record that shows none");
            break;
    }
    // Runs for every tag, so entries without a page have their article checked as well.
    checkArticle(shownArticle(view));
    return view;
}

}  // namespace fuzzing
