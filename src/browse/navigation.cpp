/*
 * Opens and closes outline entries and changes an entry's picture together with its expanded
 * state. The heading test and the record lookups come from the caller, so the walks need nothing
 * but the model and those functions. Walks upward find the album, group or section an entry
 * belongs to; walks downward use the levels to tell where a branch ends.
 */
#include "browse/navigation.h"

#include <initializer_list>

#include "database/records.h"

namespace browse {

namespace {
using database::RecordKind;
using platform::OutlineModel;

constexpr int kSoloList = 2;

// Leaves never open, whatever walk arrives at them.
void open(OutlineModel& model, int index, const IsHeading& heading) {
    if (!heading(index)) return;
    model.expand(index);
    model.setPicture(index, OutlineModel::Open);
}

// The nearest entry at or above `from` whose record is of a wanted kind, or -1 when the top of the
// list is passed.
int above(int from, const RecordOf& record, std::initializer_list<RecordKind> kinds) {
    for (int i = from; i >= 0; --i) {
        const RecordKind kind = database::recordKind(record(i));
        for (RecordKind wanted : kinds)
            if (kind == wanted) return i;
    }
    return -1;
}
}  // namespace

Toggle toggleEntry(OutlineModel& model, int list, const IsHeading& heading) {
    const int entry = model.current();
    if (!model.isValid(entry) || !heading(entry)) return Toggle::Nothing;
    if (model.expanded(entry)) {
        // A solo group closes its albums too, so they come back closed with it: the
        // picture alone would leave an open album drawn as a closed one.
        if (list == kSoloList && model.level(entry) == 1) {
            // The group reaches to the next level-1 entry or the end of the list.
            for (int i = entry + 1; i < model.count() && model.level(i) != 1; ++i) {
                if (!heading(i)) continue;
                model.collapse(i);
                model.setPicture(i, OutlineModel::Closed);
            }
        }
        model.collapse(entry);
        model.setPicture(entry, OutlineModel::Closed);
        return Toggle::Collapsed;
    }
    model.expand(entry);
    // The model is asked again after expand(): an entry that stayed closed has nothing below it,
    // and its picture must not change.
    if (!model.expanded(entry)) return Toggle::Empty;
    model.setPicture(entry, OutlineModel::Open);
    return Toggle::Expanded;
}

void openBranch(OutlineModel& model, int entry, const IsHeading& heading) {
    if (!model.isValid(entry)) return;
    // The entry itself is let through by i == entry, as its level is not greater than its own.
    // From the first of levels 1 2 3 2 1 the walk takes four entries and stops at the last.
    for (int i = entry; i == entry || (i < model.count() && model.level(i) > model.level(entry));
         ++i)
        if (model.hasSubItems(i)) open(model, i, heading);
}

bool openAt(OutlineModel& model, int list, int entry, const IsHeading& heading,
            const RecordOf& resolved, const RecordOf& raw) {
    if (!model.isValid(entry)) return false;
    const int album = above(entry, resolved, {RecordKind::Album, RecordKind::NoText});
    if (album >= 0) {
        if (list == kSoloList && database::recordKind(resolved(album)) == RecordKind::Album) {
            // The group is sought in the raw records, so a reference counts as a reference here
            // and not as what it leads to.
            const int group = above(album, raw, {RecordKind::NoText});
            if (group >= 0) open(model, group, heading);
        }
        open(model, album, heading);
    }
    model.setCurrent(entry);
    return true;
}

int sectionOf(const OutlineModel& model, int index) {
    int i = index;
    while (model.isValid(i) && model.level(i) != 1) --i;
    return model.isValid(i) ? i : -1;
}

}  // namespace browse
