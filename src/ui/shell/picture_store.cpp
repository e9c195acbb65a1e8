#include "ui/shell/picture_store.h"

#include "platform/shell/pictures.h"

namespace ui {

PictureStore::PictureStore(QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    setWindowTitle("Tavro Graphics Server");
    for (size_t i = 0; i < m_covers.size(); ++i)
        m_covers[i] = platform::picture(QStringLiteral("cover%1").arg(i, 2, 10, QChar('0')));
    for (size_t i = 0; i < m_orlan.size(); ++i)
        m_orlan[i] = platform::picture(QStringLiteral("photo%1").arg(i));
    for (size_t i = 0; i < m_gridBackGround.size(); ++i)
        m_gridBackGround[i] = platform::picture(QStringLiteral("grid%1").arg(i));
}

}  // namespace ui
