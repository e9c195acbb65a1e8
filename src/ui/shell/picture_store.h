#pragma once
// The picture store "Form2": a window that is never shown and holds the album covers,
// the band photographs and the board backgrounds, all loaded when it is made. Callers
// get copies; the store itself never changes. An index outside a set gives no picture.

#include <QPixmap>
#include <QWidget>
#include <array>

namespace ui {

class PictureStore : public QWidget {
    Q_OBJECT
  public:
    explicit PictureStore(QWidget* parent = nullptr);

    QPixmap Covers(int index) const { return pick(m_covers, index); }
    QPixmap Orlan(int index) const { return pick(m_orlan, index); }
    QPixmap GridBackGround(int index) const { return pick(m_gridBackGround, index); }

  private:
    template <size_t N>
    static QPixmap pick(const std::array<QPixmap, N>& set, int index) {
        return index >= 0 && static_cast<size_t>(index) < N ? set[static_cast<size_t>(index)]
                                                            : QPixmap();
    }

    std::array<QPixmap, 40> m_covers;
    std::array<QPixmap, 6> m_orlan;
    std::array<QPixmap, 3> m_gridBackGround;
};

}  // namespace ui
