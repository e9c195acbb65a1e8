"""Holds the shipped texts to Orlan's world: every name spelt one way, and no calendar line
that miscounts the band's visits to a venue.

The names come from names.txt, a gazetteer and cast list of our own. The rules need no
dictionary of English:

  - a capitalised word inside a sentence is a name, so it must be a word of a listed name,
    of a catalogue title or of a listed WORD (months, holidays, the program's own words);
  - a capitalised word anywhere that is one letter away from a word of a listed name is a
    misspelling, unless it is a listed word itself;
  - the place of a live event, the town someone is born in and the writers of a song stand
    in slots that only a listed place or person may fill;
  - a REAL name (a real town, person or trademark) may not appear at all.

This module only judges; build_data.py hands it the texts as it reads them.
"""

import datetime
import re

KINDS = ("PLACE", "PERSON", "NAME", "COUNTRY", "WORD", "REAL")
# Names of these kinds are ours, and their words are spelt one way.
OURS = ("PLACE", "PERSON", "NAME")
SHORTEST_DISTINCT = 6  # shorter words are too often a letter away from a common word
WORD_WITH_BREAKS = re.compile(r"[A-Za-z\u00c0-\u00ff][A-Za-z\u00c0-\u00ff'\u2019]*|[.!?:\"(]")
UNITS = ("first second third fourth fifth sixth seventh eighth ninth tenth eleventh twelfth "
         "thirteenth fourteenth fifteenth sixteenth seventeenth eighteenth nineteenth").split()
TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()
# "first" to "ninety-ninth", by value
ORDINALS = UNITS + [
    word for ten in TENS
    for word in [ten[:-1] + "ieth"] + [f"{ten}-{unit}" for unit in UNITS[:9]]]
SAME_VISIT_DAYS = 14  # nights this close at one venue belong to one visit


class Names:
    def __init__(self, entries):
        self.entries = entries  # (kind, name, where)
        self.by_kind = {kind: set() for kind in KINDS}
        for kind, name, _ in entries:
            self.by_kind[kind].add(name)
        self.words = {kind: set() for kind in KINDS}
        for kind, name, _ in entries:
            self.words[kind].update(words_of(name))

    def known(self):
        return set().union(*(self.words[k] for k in KINDS if k != "REAL"))

    def places(self):
        return self.by_kind["PLACE"]

    def people(self):
        return self.by_kind["PERSON"] | self.by_kind["NAME"]


def words_of(text):
    out = []
    for token in re.findall(r"[A-Za-z\u00c0-\u00ff][A-Za-z\u00c0-\u00ff'\u2019\-]*", text):
        for part in token.split("-"):
            if part:
                out.append(bare(part))
    return out


def bare(word):
    """A word without its possessive: Kessick's -> Kessick, Danvoys' -> Danvoys."""
    word = word.replace("\u2019", "'")
    if word.endswith("'s"):
        return word[:-2]
    return word.rstrip("'")


def read_names(path, fail):
    entries = []
    seen = {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = f"{path}:{number}"
        kind, _, name = line.partition(" ")
        name = name.strip()
        if kind not in KINDS or not name:
            fail(where, f'"{line}": a name line is one of {", ".join(KINDS)} and a name')
        if name in seen:
            fail(where, f'"{name}" is listed twice (first at {seen[name]})')
        seen[name] = where
        entries.append((kind, name, where))
    return Names(entries)


def a_letter_apart(a, b):
    """Whether one edit makes a of b: a letter changed, added, dropped, or two neighbours
    swapped. Equal words are not apart."""
    a, b = a.lower(), b.lower()
    if a == b or abs(len(a) - len(b)) > 1:
        return False
    if len(a) > len(b):
        a, b = b, a
    i = 0
    while i < len(a) and a[i] == b[i]:
        i += 1
    if len(a) < len(b):
        return a[i:] == b[i + 1:]
    changed = a[i + 1:] == b[i + 1:]
    swapped = (a[i + 1:i + 2] == b[i:i + 1] and a[i:i + 1] == b[i + 1:i + 2]
               and a[i + 2:] == b[i + 2:])
    return changed or swapped


def distinct_words(names, lowercase_words):
    """The words only a name uses: long enough, and never written in small letters."""
    words = {}
    for kind, name, where in names.entries:
        if kind not in OURS + ("REAL",):
            continue
        for word in words_of(name):
            if (len(word) >= SHORTEST_DISTINCT and word not in names.words["WORD"]
                    and word.lower() not in lowercase_words):
                words.setdefault(word, (kind, name, where))
    return words


def one_spelling(words):
    """Pairs of listed names whose own words are a letter apart."""
    ordered = sorted(words)
    for i, a in enumerate(ordered):
        for b in ordered[i + 1:]:
            if a_letter_apart(a, b):
                yield a, b


# ---------------------------------------------------------------- the texts

def sentence_words(text):
    """(word, starts a sentence) for each word of a text, hyphened words taken apart."""
    out = []
    start = True
    for token in WORD_WITH_BREAKS.findall(text):
        if token in '.!?:"(':
            start = True
            continue
        for index, part in enumerate(token.split("-")):
            if part:
                out.append((part.replace("\u2019", "'"), start and index == 0))
        start = False
    return out


def capitalised(word):
    return word[:1].isupper()


def shouted(word):
    return len(word) > 1 and word.isupper()


class Judge:
    """Collects every problem, so that one build names them all."""

    def __init__(self, names, titles, lowercase_words):
        self.names = names
        self.known = names.known() | titles
        self.distinct = distinct_words(names, lowercase_words)
        self.real = sorted(names.by_kind["REAL"], key=len, reverse=True)
        self.problems = []
        self.misses = {}
        for a, b in one_spelling(self.distinct):
            (_, name_a, where_a), (_, name_b, where_b) = self.distinct[a], self.distinct[b]
            self.problem(where_a, f'"{a}" ({name_a}) and "{b}" ({name_b}, {where_b}) are a '
                                  "letter apart: one would pass for a misspelling of the other")

    def problem(self, where, message):
        self.problems.append(f"{where}: {message}")

    def near_miss(self, word):
        if word in self.known:
            return None
        if word not in self.misses:
            self.misses[word] = next(
                ((name_word, kind, name) for name_word, (kind, name, _) in self.distinct.items()
                 if name_word.lower() == word.lower() or a_letter_apart(word, name_word)), None)
        return self.misses[word]

    def form(self, word):
        """The word as names.txt would list it: Hallowe'en whole, Kessick's without its 's,
        I'm as I."""
        for candidate in (word, bare(word), word.split("'")[0]):
            if candidate in self.known:
                return candidate
        return bare(word)

    def text(self, where, text):
        for name in self.real:
            if re.search(rf"(?<![A-Za-z]){re.escape(name)}(?![A-Za-z])", text):
                self.problem(where, f'"{name}" is a real name, not one of the band\'s world')
        for raw, starts in sentence_words(text):
            word = self.form(raw)
            plain = word.title() if shouted(word) else word
            if not capitalised(plain):
                continue
            miss = self.near_miss(plain)
            if miss and plain.lower() != miss[0].lower():
                name_word, kind, name = miss
                what = "a real name" if kind == "REAL" else f"the {kind.lower()} {name}"
                self.problem(where, f'"{word}" is a letter away from "{name_word}" ({what}): '
                                    "a misspelling, or a name names.txt should list")
            elif (not starts and not shouted(word) and plain not in self.known
                  and plain not in self.names.words["REAL"]):
                self.problem(where, f'"{word}" is no name names.txt lists, no word of a title '
                                    "and no listed WORD")

    def credits(self, where, credits):
        if credits.lower() == "word by orlan":
            if credits != "Word by Orlan":
                self.problem(where, f'write "Word by Orlan", not "{credits}"')
            return
        writers = credits.removeprefix("Trad. arr. ")
        surnames = {name.split()[-1] for name in self.names.by_kind["PERSON"]}
        for writer in writers.split("/"):
            if writer not in surnames:
                self.problem(where, f'"{writer}" in the credits is no surname of a listed person')

    def live_event(self, where, text):
        """'[country or performer: ...] <place>[, <venue>] - <what happened>'."""
        slot, _, _ = text.partition(" - ")
        while ": " in slot:
            head, _, rest = slot.partition(": ")
            if head in self.names.by_kind["COUNTRY"] or head == "European tour":
                slot = rest
                continue
            performers = re.split(r" with | & ", head.removesuffix(" solo"))
            for performer in performers:
                if performer not in self.names.people():
                    self.problem(where, f'"{performer}" plays here but is no listed person or band')
            slot = rest
        place = slot.partition(", ")[0]
        if not any(place == p or place.startswith(p + " ") for p in self.names.places()):
            self.problem(where, f'"{place}" is no place names.txt lists')

    def unused(self, texts):
        """Listed names that no text uses any more, such as the old name of a place."""
        every = "\n".join(texts)
        for kind, name, where in self.names.entries:
            if kind != "REAL" and not re.search(rf"(?<![A-Za-z]){re.escape(name)}(?![A-Za-z])",
                                               every):
                self.problem(where, f'"{name}" is listed but no text uses it')

    def born(self, where, text):
        match = re.search(r" is born in ([^,;]+)$", text)
        if match and match.group(1) not in self.names.places():
            self.problem(where, f'born in "{match.group(1)}", which is no listed place')


# ---------------------------------------------------------------- counted visits

def ordinal_value(word):
    return ORDINALS.index(word.lower()) + 1


def venue_of(text):
    """The place and venue of a live event, without the country or performer before it."""
    slot = text.partition(" - ")[0]
    while ": " in slot:
        slot = slot.partition(": ")[2]
    return slot


def ordinal_word(number):
    return ORDINALS[number - 1] if number <= len(ORDINALS) else f"{number}th"


def stated_counts(detail, venue):
    """(ordinal, what it counts, the words) for each count of the venue in a line."""
    venue_words = {w.lower() for w in words_of(venue)}
    counts = []
    ordinal = "(" + "|".join(sorted(ORDINALS, key=len, reverse=True)) + ")"
    # "the third visit to the hall", "a fifth Kaikan Hall visit"
    for m in re.finditer(rf"\b(?:the|a) {ordinal} (?:[A-Z][\w']* )*visit\b", detail):
        counts.append((m.group(1), "visit", m.group(0)))
    # "back at the armory for a fourth time", "the island festival for the third time";
    # the count is the venue's when the words just before it name the venue or its kind
    for m in re.finditer(rf"\b(\w+) for (?:the|a) {ordinal} time\b", detail):
        noun = m.group(1).lower()
        if noun in venue_words or noun in VENUE_NOUNS:
            counts.append((m.group(2), "time", m.group(0)))
    # "the second Lamplighter night", "the third Quillhaven night in three years"
    for m in re.finditer(rf"\b(?:the|a) {ordinal} ((?:[A-Z][\w'-]* )+)night\b", detail):
        named = {w.lower() for w in words_of(m.group(2))}
        if named & venue_words:
            counts.append((m.group(1), "night", m.group(0)))
    # "the first night at the Empire", "the first night in the Coliseum"
    for m in re.finditer(rf"\bthe {ordinal} night (?:at|in) the ([A-Z][\w']*)", detail):
        if m.group(2).lower() in venue_words:
            counts.append((m.group(1), "night", m.group(0)))
    return counts


VENUE_NOUNS = {"festival", "armory", "hall", "club", "theatre", "pavilion", "ballroom",
               "room", "pub", "arena", "cellar", "stadium", "island"}


def visit_starts(dates):
    """Whether each night begins a visit of its own rather than continuing a run."""
    return [i == 0 or (dates[i] - dates[i - 1]).days > SAME_VISIT_DAYS
            for i in range(len(dates))]


def check_counts(live, judge):
    """live: (where, date, text) in calendar order."""
    nights = {}  # venue -> its dates so far, this line's included
    for where, date, text in live:
        venue = venue_of(text)
        dates = nights.setdefault(venue, [])
        dates.append(date)
        starts = visit_starts(dates)
        visit = sum(starts)
        run = len(dates) - max(i for i, s in enumerate(starts) if s)
        for word, what, phrase in stated_counts(text.partition(" - ")[2], venue):
            stated = ordinal_value(word)
            if what == "visit":
                ok, told = stated == visit, ordinal_word(visit)
            else:
                # A night of a run may count the run ("the second Hethermouth night" of three
                # in a week) or every night there.
                ok = stated in (len(dates), run)
                told = ordinal_word(len(dates))
                if run > 1:
                    told += f" (the {ordinal_word(run)} of this visit)"
            if not ok:
                judge.problem(where, f'"{phrase}": the calendar\'s own lines make it the {told} '
                                     f"{what} at {venue}")


def parse_day(yymmdd):
    return datetime.date(1900 + int(yymmdd[:2]), int(yymmdd[2:4]), int(yymmdd[4:6]))
