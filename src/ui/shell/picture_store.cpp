/*
 * Turns an index into a picture name and fetches that picture through platform::picture, after
 * checking the index against its set.
 */
#include "ui/shell/picture_store.h"

#include "platform/screen/shell/pictures.h"

namespace ui {

namespace {

// Shared by Orlan() and decodeOrlanAhead(), so that both ask for the same picture.
QString photoName(int index) { return QStringLiteral("photo%1").arg(index); }

}  // namespace

PictureStore::PictureStore(QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    setWindowTitle("Tavro Graphics Server");
}

QPixmap PictureStore::Covers(int index) const {
    if (index < 0 || index >= kCovers) return {};
    // Cover numbers are padded to two digits: 7 gives "cover07" and 39 gives "cover39".
    return platform::picture(QStringLiteral("cover%1").arg(index, 2, 10, QChar('0')));
}

QPixmap PictureStore::Orlan(int index) const {
    if (index < 0 || index >= kPhotos) return {};
    return platform::picture(photoName(index));
}

void PictureStore::decodeOrlanAhead(int index) const {
    if (index >= 0 && index < kPhotos) platform::decodeAhead(photoName(index));
}

QPixmap PictureStore::GridBackGround(int index) const {
    if (index < 0 || index >= kBoards) return {};
    return platform::picture(QStringLiteral("grid%1").arg(index));
}

}  // namespace ui
