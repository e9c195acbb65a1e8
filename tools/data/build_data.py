#!/usr/bin/env python3
"""Builds Tavro's data text, assets/data/tavro.txt, from the sources in assets/data/src/.

The output is Windows-1252 text with CR LF line ends: the two calendar lists, the three
catalogue lists (Information, Orlan, Solo/Misc), each closed by a "*" line, then one text
record per catalogue entry. Record numbers, references and the song index are worked out
here, so no source ever names a record number.

A single is a release like an album, with its tracks. The band's singles follow the band's
albums in the Orlan list, at the albums' level; a solo single follows the albums of the
group its album belongs to. Both keep the order of singles.txt.

Sources (UTF-8 or ASCII; every text must fit Windows-1252):

  info.txt       The Information list, top to bottom:
                   SECTION <title>        a level-1 heading without text
                   ARTICLE <title>        an information article, then MASK, PHOTO and a
                     MASK <hex digit>     TEXT block
                     PHOTO <0..5>
                     TEXT
                     <lines, taken as they stand>
                     END
                   INDEX <title>          as ARTICLE; the song index is added after the text
                   SWITCH <title>         an entry that only brings the information page up
  releases.txt   BAND, then the band's RELEASE blocks in list order; SOLO, then GROUP <name>
                 lines each followed by that group's RELEASE blocks.
  singles.txt    RELEASE blocks, each with FROM <album>: the album whose track list must
                 hold a song named like the single. The single's first track is that song,
                 as REF <album> / <single title>.
                   RELEASE <title>
                   COVER <0..39>
                   MASK <hex digit>
                   UK <YYYY-MM-DD or ->   US may also be Some95 (a year-only US release)
                   US <YYYY-MM-DD, - or Some95>
                   PEAKS <uk> <us> <japan> <australia>   chart peaks, "-" for none
                   WEEKS <uk> <us> <japan> <australia>   weeks on chart, "-" for none
                   CERTS <uk> / <us> / <japan> / <australia>   "-" for none
                   TEXT ... END
  calendar_live.txt, calendar_other.txt
                 One date a line, "YYYY-MM-DD text", earliest first (the Calendar window
                 lists a day's years in file order): live events, then releases and
                 other dates. Blank lines are skipped. A release reads "<kind>: <title>
                 (UK)" or "(US)" on the date releases.txt or singles.txt gives it, and a
                 chart place "<title> reaches number N in the UK" (the US, Japan,
                 Australia) with the peak given there; the shipped-data tests hold them
                 to both.
  songs/NN_slug.txt
                 One album or single each, NN its cover number, in the song format
                 (ALBUM <its title>, then
                 SONG / GAME / MASK / CREDITS / COMMENTS / LYRICS / END blocks). A track
                 that stands for a song of another record has, instead of the rest,
                   REF <album> / <song>
                 and is written as a reference to that song's record.
  names.txt      Every place, person and name of Orlan's world, one spelling each, and
                 the real ones never to be used (world_checks.py says how the texts are
                 held to it); the calendar's counts of a venue's nights and visits are
                 held to its own lines.

Usage: build_data.py [--src DIR] [--out FILE] [--allow-missing-songs]
Without --allow-missing-songs every album and single must have its song file.
"""

import argparse
import datetime
import pathlib
import re
import sys

import world_checks

RECORD_SLOTS = 601
ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME_LYRIC_LINES = (8, 30)
HEX = "0123456789ABCDEFabcdef"
SHOWN_PROBLEMS = 60


class DataError(Exception):
    pass


def fail(where, message):
    raise DataError(f"{where}: {message}")


# ---------------------------------------------------------------- text rules

def check_text(where, line):
    """The rules every text line keeps, so the loader and the quote game read it right."""
    if "`" in line:
        fail(where, "a backquote ends a record or field; rephrase without it")
    if "???" in line:
        fail(where, 'contains "???", which the quote game refuses')
    if line.startswith("$"):
        fail(where, 'starts with "$", which the loader turns into a TAB')
    if "\t" in line:
        fail(where, "contains a TAB character")
    try:
        line.encode("cp1252")
    except UnicodeEncodeError as e:
        fail(where, f"character {line[e.start]!r} has no Windows-1252 code")


def check_title(where, title):
    check_text(where, title)
    if not title or title != title.strip():
        fail(where, "a title must be non-empty, without blanks at either end")
    if title[0] in "|^\\":
        fail(where, "a title must not start with a list level marker")


def trim_blank_lines(lines):
    """Leading and trailing empty lines would end a record early or add nothing."""
    start, end = 0, len(lines)
    while start < end and not lines[start]:
        start += 1
    while end > start and not lines[end - 1]:
        end -= 1
    return lines[start:end]


class Source:
    """Lines of a source file with positions for messages; blanks at line ends dropped.
    What the file says in words (titles, texts, credits) is noted in `texts` for the checks
    of Orlan's world, as (kind, where, words)."""

    def __init__(self, path, texts):
        self.path = path
        self.texts = texts
        try:
            raw = path.read_text(encoding="utf-8")
        except UnicodeDecodeError as e:
            raise DataError(f"{path}: not UTF-8 text ({e})")
        self.lines = [line.rstrip(" \r") for line in raw.split("\n")]
        if self.lines and self.lines[-1] == "":
            self.lines.pop()
        self.pos = 0

    def where(self, index=None):
        return f"{self.path}:{(self.pos if index is None else index) + 1}"

    def done(self):
        return self.pos >= len(self.lines)

    def peek(self):
        return self.lines[self.pos]

    def take(self):
        line = self.lines[self.pos]
        self.pos += 1
        return line

    def note(self, kind, where, words):
        self.texts.append((kind, where, words))

    def skip_blank(self):
        while not self.done() and not self.peek():
            self.pos += 1


def keyword(line):
    """Splits 'KEY value' into its parts; a bare keyword gives an empty value."""
    key, _, value = line.partition(" ")
    return key, value.strip()


def read_block(src, closers, forbidden, what):
    """Text lines up to one of the closing keywords; returns (lines, closer)."""
    lines = []
    while True:
        if src.done():
            fail(src.where(len(src.lines) - 1), f"{what} has no closing " + " or ".join(closers))
        line = src.peek()
        if line in closers:
            src.take()
            return lines, line
        if line in forbidden or re.fullmatch(r"(GAME (yes|no)|MASK [0-9A-Fa-f])", line):
            fail(src.where(), f'"{line}" inside {what}: is an END missing above?')
        check_text(src.where(), line)
        src.note("text", src.where(), line)
        lines.append(line)
        src.take()


# ---------------------------------------------------------------- releases

def parse_date(where, value, allow_some95):
    if value == "-":
        return "-"
    if value == "Some95" and allow_some95:
        return "Some95"
    try:
        day = datetime.date.fromisoformat(value)
    except ValueError:
        fail(where, f'"{value}" is not a date YYYY-MM-DD' + (", - or Some95" if allow_some95 else " or -"))
    if not 1900 <= day.year <= 1999:
        fail(where, "dates lie in the 1900s")
    return day.strftime("%d%m%y")


def parse_chart(where, value):
    fields = value.split()
    if len(fields) != 4:
        fail(where, "four figures expected: UK, US, Japan, Australia")
    out = ""
    for field in fields:
        if field == "-":
            out += "--"
        elif field.isdigit() and 1 <= int(field) <= 99:
            out += f"{int(field):02d}"
        else:
            fail(where, f'"{field}" is neither a number 1..99 nor -')
    return out


def parse_number(where, value, low, high, what):
    if not value.isdigit() or not low <= int(value) <= high:
        fail(where, f"{what} must be a number {low}..{high}, not {value!r}")
    return int(value)


def parse_mask(where, value):
    if len(value) != 1 or value not in HEX:
        fail(where, f"a mask is one hex digit, not {value!r}")
    return value.upper()


class Release:
    def __init__(self, title, where):
        self.title = title
        self.where = where
        self.cover = None
        self.mask = None
        self.uk = None
        self.us = None
        self.peaks = None
        self.weeks = None
        self.certs = None
        self.text = None
        self.source_of = None  # singles: the album that holds the song
        self.songs = None      # Song list once the song file is read

    def year(self):
        for date in (self.uk, self.us):
            if date == "Some95":
                return 1995
            if date != "-":
                return 1900 + int(date[4:])
        return None

    def record(self):
        head = f"|{self.mask}{self.cover}`{self.uk}{self.us}{self.peaks}{self.weeks}"
        head += "".join(cert + "`" for cert in self.certs)
        return join_record([head + (self.text[0] if self.text else "")] + self.text[1:])


def parse_release(src, title, with_source):
    release = Release(title, src.where(src.pos - 1))
    check_title(release.where, title)
    src.note("title", release.where, title)
    fields = {}
    while True:
        src.skip_blank()
        if src.done():
            fail(release.where, f'release "{title}" has no TEXT block')
        where = src.where()
        key, value = keyword(src.take())
        if key == "TEXT":
            release.text, _ = read_block(src, ("END",), ("TEXT",), f'the text of "{title}"')
            release.text = trim_blank_lines(release.text)
            break
        if key in fields:
            fail(where, f"{key} given twice")
        fields[key] = (where, value)
    needed = ["COVER", "MASK", "UK", "US", "PEAKS", "WEEKS", "CERTS"] + (["FROM"] if with_source else [])
    for key in needed:
        if key not in fields:
            fail(release.where, f'release "{title}" lacks {key}')
    for key in fields:
        if key not in needed:
            fail(fields[key][0], f"unknown keyword {key}")
    release.cover = parse_number(*fields["COVER"], 0, 39, "a cover number")
    release.mask = parse_mask(*fields["MASK"])
    release.uk = parse_date(*fields["UK"], allow_some95=False)
    release.us = parse_date(*fields["US"], allow_some95=True)
    release.peaks = parse_chart(*fields["PEAKS"])
    release.weeks = parse_chart(*fields["WEEKS"])
    where, value = fields["CERTS"]
    certs = [c.strip() for c in value.split("/")]
    if len(certs) != 4:
        fail(where, "four certifications expected, separated by /")
    release.certs = ["" if c == "-" else c for c in certs]
    for cert in release.certs:
        check_text(where, cert)
    if with_source:
        release.source_of = fields["FROM"][1]
    return release


def parse_releases(path, texts):
    src = Source(path, texts)
    band, solo = [], []  # solo: (group name, [releases])
    section = None
    while True:
        src.skip_blank()
        if src.done():
            break
        where = src.where()
        key, value = keyword(src.take())
        if key == "BAND" and not value:
            section = "band"
        elif key == "SOLO" and not value:
            section = "solo"
        elif key == "GROUP" and section == "solo":
            check_title(where, value)
            src.note("title", where, value)
            solo.append((value, []))
        elif key == "RELEASE" and section == "band":
            band.append(parse_release(src, value, False))
        elif key == "RELEASE" and section == "solo" and solo:
            solo[-1][1].append(parse_release(src, value, False))
        else:
            fail(where, f'unexpected "{key} {value}" (BAND, SOLO, GROUP or RELEASE expected)')
    return band, solo


def parse_singles(path, texts):
    src = Source(path, texts)
    singles = []
    while True:
        src.skip_blank()
        if src.done():
            return singles
        where = src.where()
        key, value = keyword(src.take())
        if key != "RELEASE":
            fail(where, f'RELEASE expected, not "{key}"')
        singles.append(parse_release(src, value, True))


# ---------------------------------------------------------------- songs

class Song:
    def __init__(self, title, where):
        self.title = title
        self.where = where
        self.game = False
        self.mask = None
        self.credits = None
        self.comments = []
        self.lyrics = []
        self.ref = None  # (album title, song title)

    def record(self):
        head = f"&{self.mask}{self.credits}`"
        comments = self.comments or [""]
        lines = [head + comments[0]] + comments[1:]
        if self.lyrics:
            lines[-1] += "`" + self.lyrics[0]
            lines += self.lyrics[1:]
        return join_record(lines)


def parse_song(src, title, album):
    song = Song(title, src.where(src.pos - 1))
    check_title(song.where, title)
    src.note("title", song.where, title)
    seen = {}
    while True:
        src.skip_blank()
        if src.done():
            fail(song.where, f'song "{title}" has no END')
        where = src.where()
        line = src.take()
        key, value = keyword(line)
        if key in ("COMMENTS", "END") and not value:
            break
        if key not in ("GAME", "MASK", "CREDITS", "REF"):
            fail(where, f'unexpected "{line}" in the head of song "{title}"')
        if key in seen:
            fail(where, f"{key} given twice")
        seen[key] = (where, value)
    if "REF" in seen:
        where, value = seen["REF"]
        if key != "END" or set(seen) - {"REF", "GAME"}:
            fail(where, "a REF track has only REF (and GAME no) before its END")
        if seen.get("GAME", (None, "no"))[1] != "no":
            fail(where, "the quote game reads records without following references: use GAME no")
        target_album, sep, target_song = value.partition(" / ")
        if not sep or not target_album or not target_song:
            fail(where, "REF <album> / <song> expected")
        song.ref = (target_album.strip(), target_song.strip())
        return song
    if key == "END":
        fail(where, f'song "{title}" needs COMMENTS and LYRICS before END, or a REF')
    for needed in ("GAME", "MASK", "CREDITS"):
        if needed not in seen:
            fail(song.where, f'song "{title}" lacks {needed}')
    where, value = seen["GAME"]
    if value not in ("yes", "no"):
        fail(where, "GAME is yes or no")
    song.game = value == "yes"
    song.mask = parse_mask(*seen["MASK"])
    where, song.credits = seen["CREDITS"]
    check_text(where, song.credits)
    src.note("credits", where, song.credits)
    what = f'song "{title}" of {album}'
    comments, _ = read_block(src, ("LYRICS",), ("COMMENTS", "END", "CREDITS"), f"the comments of {what}")
    lyrics, _ = read_block(src, ("END",), ("COMMENTS", "LYRICS", "CREDITS"), f"the lyrics of {what}")
    song.comments = trim_blank_lines(comments)
    song.lyrics = trim_blank_lines(lyrics)
    if song.game:
        count = sum(1 for line in song.lyrics if line)
        low, high = GAME_LYRIC_LINES
        if not low <= count <= high:
            fail(song.where, f'"{title}" takes part in the quote game but has {count} lyric lines '
                             f"({low} to {high} needed)")
        if not quotable_lines(song.record(), title):
            fail(song.where, f'no line of "{title}" can be quoted by the game')
    return song


def parse_song_file(path, texts):
    src = Source(path, texts)
    src.skip_blank()
    if src.done():
        fail(src.where(0), "empty song file")
    key, album = keyword(src.take())
    if key != "ALBUM" or not album:
        fail(src.where(src.pos - 1), "a song file starts with ALBUM <title>")
    songs = []
    while True:
        src.skip_blank()
        if src.done():
            return album, songs
        where = src.where()
        key, title = keyword(src.take())
        if key != "SONG" or not title:
            fail(where, f'SONG <title> expected, not "{src.lines[src.pos - 1]}"')
        songs.append(parse_song(src, title, album))


# ---------------------------------------------------------------- quote rules

def quote_candidate(lyrics, k, title):
    """The quote game's pick for k, or None when it would be refused."""
    breaks = []
    start = 0
    while True:
        i = lyrics.find("\r\n", start)
        if i < 0:
            break
        breaks.append(i)
        start = i + 1
    if k < len(breaks):
        begin = breaks[k] + 1
        end = lyrics.find("\r", begin)
        line = lyrics[begin:] if end < 0 else lyrics[begin:end]
    else:
        end = lyrics.find("\r")
        line = lyrics if end < 0 else lyrics[:end]
    spaces = line.count(" ")
    line = line.rstrip(" ")
    if not line or spaces < 2:
        return None
    if line.startswith("\n"):
        line = line[1:]
    if title.upper() in line.upper() or "???" in line:
        return None
    return line


def song_lyrics(record):
    first = record.find("`", 2)
    second = record.find("`", first + 1) if first >= 0 else -1
    return "" if second < 0 else record[second + 1:]


def line_break_count(lyrics):
    count = 0
    start = 0
    while True:
        i = lyrics.find("\r\n", start)
        if i < 0 or i + 2 >= len(lyrics):
            return count
        count += 1
        start = i + 2


def quotable_lines(record_lines, title):
    record = loaded_text(record_lines)
    lyrics = song_lyrics(record)
    count = line_break_count(lyrics)
    if count < 2:
        return []
    picks = (quote_candidate(lyrics, k, title) for k in range(1, count + 1))
    return [p for p in picks if p is not None]


# ---------------------------------------------------------------- records

def join_record(lines):
    """The record's file lines, the closing backquote on the last."""
    lines = list(lines)
    lines[-1] += "`"
    for i, line in enumerate(lines):
        if i < len(lines) - 1 and line.endswith("`"):
            raise AssertionError(f"record line {i} ends with a backquote: {line!r}")
        if i > 0 and line.startswith("$"):
            raise AssertionError(f"record line {i} starts with $: {line!r}")
    return lines


def loaded_text(record_lines):
    """The record as the loader will hold it."""
    return "\r\n".join(record_lines)[:-1]


def info_record(mask, photo, text):
    text = trim_blank_lines(text)
    return join_record([f"~{mask}{photo}`" + (text[0] if text else "")] + text[1:])


def reference_record(title, target):
    return join_record([f"^{title}{target + 2:03d}"])


# ---------------------------------------------------------------- the information list

class InfoEntry:
    def __init__(self, kind, title, where):
        self.kind = kind  # section, article, index, switch
        self.title = title
        self.where = where
        self.mask = "0"
        self.photo = 0
        self.text = []


def parse_info(path, texts):
    src = Source(path, texts)
    entries = []
    while True:
        src.skip_blank()
        if src.done():
            break
        where = src.where()
        key, value = keyword(src.take())
        if key not in ("SECTION", "ARTICLE", "INDEX", "SWITCH"):
            fail(where, f'unexpected "{key}" (SECTION, ARTICLE, INDEX or SWITCH expected)')
        check_title(where, value)
        src.note("title", where, value)
        entry = InfoEntry(key.lower(), value, where)
        if entry.kind != "section" and not entries:
            fail(where, "the list opens with a SECTION")
        entries.append(entry)
        if entry.kind in ("section", "switch"):
            continue
        fields = {}
        while True:
            src.skip_blank()
            if src.done():
                fail(where, f'"{value}" has no TEXT block')
            field_where = src.where()
            fkey, fvalue = keyword(src.take())
            if fkey == "TEXT":
                entry.text, _ = read_block(src, ("END",), ("TEXT",), f'the text of "{value}"')
                break
            if fkey not in ("MASK", "PHOTO") or fkey in fields:
                fail(field_where, f'unexpected "{fkey}" (MASK, PHOTO or TEXT expected)')
            fields[fkey] = (field_where, fvalue)
        if set(fields) != {"MASK", "PHOTO"}:
            fail(where, f'"{value}" needs MASK and PHOTO')
        entry.mask = parse_mask(*fields["MASK"])
        entry.photo = parse_number(*fields["PHOTO"], 0, 5, "a photo number")
    if sum(1 for e in entries if e.kind == "index") > 1:
        fail(path, "one INDEX entry at most")
    return entries


def song_index(albums, singles):
    """Every song once, alphabetically, with the record it first appeared on."""
    rows = []
    for release in albums + singles:
        kind = "single, " if release in singles else ""
        year = release.year()
        where = f"{release.title} ({kind}{year})" if year else release.title
        for song in release.songs or []:
            if song.ref is None:
                rows.append((song.title, where))
    rows.sort(key=lambda row: (row[0].upper(), row[1]))
    lines = []
    letter = None
    for title, album in rows:
        initial = title[0].upper() if title[0].isalpha() else "#"
        if initial != letter:
            lines += ["", initial]
            letter = initial
        lines.append(f"{title}  -  {album}")
    return lines


# ---------------------------------------------------------------- Orlan's world

def check_world(texts, names_path):
    """Every name spelt one way and every count of a venue's nights right; all the
    problems are named at once."""
    names = world_checks.read_names(names_path, fail)
    titles = set()
    lowercase = set()
    for kind, _, words in texts:
        if kind == "title":
            titles.update(world_checks.words_of(words))
        lowercase.update(w for w in re.findall(r"[a-z]+", words))
    judge = world_checks.Judge(names, titles, lowercase)
    judge.unused(words for _, _, words in texts)
    live = []
    for kind, where, words in texts:
        if kind == "credits":
            judge.credits(where, words)
            continue
        if kind in ("live", "dated"):
            date, words = world_checks.parse_day(words[:6]), words[6:]
            if kind == "live":
                judge.live_event(where, words)
                live.append((where, date, words))
            else:
                judge.born(where, words)
        judge.text(where, words)
    world_checks.check_counts(live, judge)
    if judge.problems:
        shown = judge.problems[:SHOWN_PROBLEMS]
        more = len(judge.problems) - len(shown)
        raise DataError("\n".join(shown) + (f"\n... and {more} more" if more > 0 else ""))


# ---------------------------------------------------------------- assembly

def read_calendar(path, texts, kind):
    src = Source(path, texts)
    lines = []
    previous = ""
    for i, line in enumerate(src.lines):
        if not line:
            continue
        where = src.where(i)
        date, _, text = line.partition(" ")
        day = parse_date(where, date, allow_some95=False)
        if day == "-" or not text.strip():
            fail(where, "YYYY-MM-DD text expected")
        yymmdd = day[4:] + day[2:4] + day[:2]
        if yymmdd < previous:
            fail(where, f"{date} is earlier than the line above; keep the lines in date order")
        previous = yymmdd
        check_text(where, text)
        lines.append(yymmdd + text.strip())
        src.note(kind, where, lines[-1])
    return lines


def attach_songs(songs_dir, albums, allow_missing, texts):
    by_title = {}
    for album in albums:
        if album.title in by_title:
            fail(album.where, f'a second release called "{album.title}"')
        by_title[album.title] = album
    for path in sorted(songs_dir.glob("*.txt")):
        match = re.fullmatch(r"(\d\d)_[a-z0-9_]+\.txt", path.name)
        if not match:
            fail(path, "song files are named NN_slug.txt (NN the cover number, slug in small letters)")
        title, songs = parse_song_file(path, texts)
        if title not in by_title:
            fail(path, f'names "{title}", which is in neither releases.txt nor singles.txt')
        album = by_title[title]
        if album.cover != int(match.group(1)):
            fail(path, f'"{title}" has cover {album.cover}, the file name says {match.group(1)}')
        if album.songs is not None:
            fail(path, f'a second song file for "{title}"')
        titles = [song.title for song in songs]
        for song_title in set(titles):
            if titles.count(song_title) > 1:
                fail(path, f'"{song_title}" appears twice')
        if not songs:
            fail(path, "an album without songs")
        album.songs = songs
    missing = [a.title for a in albums if a.songs is None]
    if missing:
        message = "no song file for " + ", ".join(f'"{t}" (cover {by_title[t].cover:02d})' for t in missing)
        if not allow_missing:
            raise DataError(f"{songs_dir}: {message}")
        print(f"warning: {message}", file=sys.stderr)
    return by_title


def check_singles(singles, albums, by_title):
    for single in singles:
        album = by_title.get(single.source_of)
        if album is None or album not in albums:
            fail(single.where, f'FROM "{single.source_of}" is no album of releases.txt')
        if album.songs is None:
            print(f'warning: "{single.title}" unchecked: no songs for "{album.title}"', file=sys.stderr)
        elif single.title not in [song.title for song in album.songs]:
            fail(single.where, f'the single "{single.title}" is not a song of "{album.title}"')
        # The A-side is the album's song itself, so it is found, quoted and indexed once.
        a_side = (single.songs or [None])[0]
        if single.songs is not None and (a_side.ref != (album.title, single.title)):
            fail(a_side.where, f'the first track of "{single.title}" must be '
                               f'REF {album.title} / {single.title}')


def build(src_dir, allow_missing):
    texts = []
    band, solo = parse_releases(src_dir / "releases.txt", texts)
    singles = parse_singles(src_dir / "singles.txt", texts)
    albums = band + [release for _, releases in solo for release in releases]
    covers = [r.cover for r in albums + singles]
    for cover in set(covers):
        if covers.count(cover) > 1:
            raise DataError(f"cover {cover} is used by more than one release")
    by_title = attach_songs(src_dir / "songs", albums + singles, allow_missing, texts)
    check_singles(singles, albums, by_title)
    info = parse_info(src_dir / "info.txt", texts)

    def singles_from(releases):
        return [single for single in singles if by_title[single.source_of] in releases]

    # Catalogue entries in list order; each has a record of its own, numbered the same way.
    records = []       # record lines, or a deferred reference (title, (album, song))
    catalogue = [[], [], []]
    song_records = {}  # (album title, song title) -> record number

    def add(record):
        records.append(record)
        return len(records) - 1

    for entry in info:
        if entry.kind == "section":
            number = add(join_record(["#"]))
            catalogue[0].append(f"{number:03d}|{entry.title}")
            continue
        if entry.kind == "switch":
            number = add(join_record(["@"]))
        elif entry.kind == "index":
            number = add(info_record(entry.mask, entry.photo, entry.text + song_index(albums, singles)))
        else:
            number = add(info_record(entry.mask, entry.photo, entry.text))
        catalogue[0].append(f"{number:03d}{entry.title}")

    def add_album(list_index, album, marker, song_marker):
        songs = album.songs or []
        flag = "." if any(song.game for song in songs) else " "
        number = add(album.record())
        catalogue[list_index].append(f"{number:03d}{flag}{marker}{album.title}")
        for song in songs:
            if song.ref is not None:
                number = add((song.title, song.ref))
            else:
                number = add(song.record())
            song_records[(album.title, song.title)] = number
            flag = "." if song.game else " "
            catalogue[list_index].append(f"{number:03d}{flag}{song_marker}{song.title}")

    # GoToItem opens only the album above an entry (and, in Solo/Misc, its group), so a
    # band single stays at the albums' level rather than in a heading of its own.
    for album in band + singles_from(band):
        add_album(1, album, "|", "")
    for group, releases in solo:
        number = add(join_record(["#"]))
        catalogue[2].append(f"{number:03d} |{group}")
        for album in releases + singles_from(releases):
            add_album(2, album, "^", "\\")

    dropped = []
    for number, record in enumerate(records):
        if isinstance(record, tuple):
            title, target = record
            if target not in song_records:
                album = by_title.get(target[0])
                if album is not None and album.songs is None and allow_missing:
                    records[number] = join_record(["#"])
                    dropped.append(title)
                    continue
                raise DataError(f'the track "{title}" refers to "{target[1]}" of "{target[0]}", '
                                "which is no song of the catalogue")
            records[number] = reference_record(title, song_records[target])
    for number, record in enumerate(records):
        seen = {number}
        while record[0].startswith("^"):
            number = int(record[0][-4:-1]) - 2
            if number in seen:
                raise DataError(f'the references from "{record[0][1:-4]}" go round in a circle')
            seen.add(number)
            record = records[number]
    if dropped:
        print("warning: tracks without their song, shown as headings: " + ", ".join(dropped),
              file=sys.stderr)

    if len(records) > RECORD_SLOTS:
        raise DataError(f"{len(records)} records; Tavro holds {RECORD_SLOTS}")

    lines = read_calendar(src_dir / "calendar_live.txt", texts, "live") + ["*"]
    lines += read_calendar(src_dir / "calendar_other.txt", texts, "dated") + ["*"]
    check_world(texts, src_dir / "names.txt")
    for entries in catalogue:
        lines += entries + ["*"]
    for record in records:
        lines += record
    return lines, len(records)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "assets/data/src")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "assets/data/tavro.txt")
    parser.add_argument("--allow-missing-songs", action="store_true",
                        help="build while some albums have no song file yet")
    args = parser.parse_args()
    try:
        lines, count = build(args.src, args.allow_missing_songs)
    except DataError as e:
        print(f"build_data: {e}", file=sys.stderr)
        return 1
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(data)
    print(f"{args.out}: {count} records, {len(data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
