#pragma once
// The picture store "Form2": a window that is never shown and holds the album covers, the
// band photographs and the board backgrounds. Callers get copies; the store itself never
// changes. Each picture is decoded the first time it is asked for, well within the moment a
// page takes to show it. An index outside a set gives no picture.

#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureStore : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCovers = 40;
    static constexpr int kPhotos = 6;
    static constexpr int kBoards = 3;

    explicit PictureStore(QWidget* parent = nullptr);

    QPixmap Covers(int index) const;
    QPixmap Orlan(int index) const;
    QPixmap GridBackGround(int index) const;

    // Starts decoding the photograph on a worker, for a page about to show it.
    void decodeOrlanAhead(int index) const;
};

}  // namespace ui
