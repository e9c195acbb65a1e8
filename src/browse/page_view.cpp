/*
 * Works out what the window is to show for an entry, as a PageView that holds data and touches no
 * widget. pageView resolves the entry's record, chooses the page by its kind, splits it and lets
 * one of three builders fill the content. Parts that a kind of record does not set stay unset,
 * which tells the receiver to leave them as they are. The functions after it answer small
 * questions of layout and hit testing.
 */
#include "browse/page_view.h"

#include "browse/record_fields.h"
#include "database/catalogue.h"
#include "database/records.h"
#include "platform/text/cp1252.h"

namespace browse {

namespace {

using database::RecordKind;

char tagOf(std::string_view record) { return record.empty() ? ' ' : record.front(); }

bool blank(std::string_view text) { return cp1252::trimEnd(text).empty(); }

InfoView infoView(const database::InfoRecord& info, bool showGraphics) {
    return {std::string(info.text), showGraphics ? std::optional<int>(info.photo) : std::nullopt};
}

AlbumView albumView(const database::AlbumRecord& album, bool showGraphics) {
    const AlbumTexts texts = albumTexts(album);
    return {{texts.ukDate, texts.usDate, texts.charts[0], texts.charts[1], texts.charts[2],
             texts.charts[3]},
            std::string(album.text),
            showGraphics ? std::optional<int>(album.cover) : std::nullopt};
}

SongView songView(const database::SongRecord& song) {
    // Lyrics or comments made only of blanks count as none here, though their text is passed on
    // unchanged. The two flags after the header are never both true.
    const bool lyrics = !blank(song.lyrics), comments = !blank(song.comments);
    return {std::string(song.credits),
            std::string(song.comments),
            std::string(song.lyrics),
            songHeader(lyrics, comments),
            lyrics,
            !lyrics && comments,
            wordByOrlan(song.credits)};
}

}  // namespace

PageView pageView(const EntryToShow& entry, const std::vector<std::string>& records,
                  bool showGraphics) {
    PageView view;
    // The page follows the resolved record; the entry's own record only decides the '^', which
    // comes before the resolved record's first character.
    const std::string_view record = database::resolveReferences(records, entry.record);
    const RecordKind kind = database::recordKind(record);
    if (database::recordKind(entry.record) == RecordKind::Reference) view.tags += '^';
    view.tags += tagOf(record);
    const bool informationList = entry.list == database::Information;
    switch (kind) {
        case RecordKind::PageSwitch:
            view.page = 0;
            break;
        case RecordKind::Information: {
            const database::InfoRecord info = database::splitInfo(record);
            view.page = 0;
            view.mask = info.mask;
            // The band list names its articles itself and leaves the captions alone.
            if (entry.list != database::Band) {
                view.captions = infoCaptions(entry.section, entry.text);
                view.title = view.captions->title;
            } else {
                view.title = entry.text;
            }
            view.content = infoView(info, showGraphics);
            break;
        }
        case RecordKind::Album:
        case RecordKind::Song: {
            // Albums and songs carry their entry's own title; in the information list the
            // heading and photo caption follow the entry as well.
            const bool album = kind == RecordKind::Album;
            view.page = album ? 1 : 2;
            // Unlike an information article, the title here is the entry's text and not the
            // section that captions->title holds.
            if (informationList) view.captions = infoCaptions(entry.section, entry.text);
            view.title = entry.text;
            if (album) {
                const database::AlbumRecord fields = database::splitAlbum(record);
                view.mask = fields.mask;
                view.content = albumView(fields, showGraphics);
            } else {
                const database::SongRecord song = database::splitSong(record);
                view.mask = song.mask;
                view.content = songView(song);
            }
            break;
        }
        // Any other kind yields a view with nothing but its tags.
        default:
            break;
    }
    return view;
}

// Both give 0, lyrics alone 2, comments alone 3, neither 4.
int songHeader(bool lyrics, bool comments) {
    return lyrics ? (comments ? 0 : 2) : (comments ? 3 : 4);
}

// Only headers 0 and 1 have two sides. The middle belongs to the right: at width 101, x 49 gives 0
// and x 50 gives 1.
std::optional<int> headerSide(int header, int x, int width) {
    if (header != 0 && header != 1) return std::nullopt;
    return x < width / 2 ? 0 : 1;
}

// The edges are outside. At 15 twips per pixel x must be 1216 to 1949 and y 406 to 3059.
bool insidePhotoHitBox(int xTwips, int yTwips, int twipsPerPixelX, int twipsPerPixelY) {
    return xTwips > 81 * twipsPerPixelX && xTwips < 130 * twipsPerPixelX &&
           yTwips > 27 * twipsPerPixelY && yTwips < 204 * twipsPerPixelY;
}

// Steps down a point at a time until the title is narrower than the label; an equal width is still
// too wide. With a label of 200 and widths 210, 200 and 190 at 12, 11 and 10 points, the answer is
// 10. It stops at 1 even if that does not fit.
int fittedTitlePoints(int start, int labelWidth, const std::function<int(int points)>& widthAt) {
    int points = start;
    while (points > 1 && widthAt(points) >= labelWidth) --points;
    return points;
}

}  // namespace browse
