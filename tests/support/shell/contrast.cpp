/*
 * Measures the contrast of a window's text by drawing it repeatedly and comparing pixels.
 * textContrasts picks the enabled, visible controls that have text and sends each through
 * drawnContrast, which finds the area the control paints itself, grabs it unmarked, then grabs it
 * again for each text role with that role recoloured. letterContrast turns each pair of images
 * into a worst ratio. The control's palette is the state borrowed on the way, so it is put back
 * before the next role is tried. A QTextEdit also gets one entry per run of its document from
 * documentContrasts.
 */
#include "support/shell/contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegion>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/outline/shell/outline_list.h"
#include "platform/text/shell/text.h"

namespace testing_support {

namespace {

// Each role is tried on every control; one the control does not draw with changes no pixel and so
// has no say in the result.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText,
                                              QPalette::Text};
// How far from a letter's pixel to look for what lies behind it.
constexpr int kReach = 4;

// Relative luminance: each sRGB channel is made linear, then weighted. The weights add up to 1, so
// black gives 0 and white 1.
double luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QString withoutMnemonics(QString text) {
    // Doubled ampersands are parked as \x01 so that removing the single ones spares them: "Save &&
    // &Exit" becomes "Save & Exit".
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace('\x01', '&');
    return text;
}

// What the control shows as text; empty for none.
QString shownText(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return withoutMnemonics(button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) return withoutMnemonics(frame->title());
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(&widget)) return list->currentText();
    // The first cell stands for the whole view; if it is blank, textContrasts skips the view.
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget))
        return view->model() && view->model()->rowCount() > 0
                   ? view->model()->index(0, 0).data().toString()
                   : QString();
    if (auto* pane = qobject_cast<QPlainTextEdit*>(&widget)) return pane->toPlainText();
    if (auto* pane = qobject_cast<QTextEdit*>(&widget)) return pane->toPlainText();
    if (auto* bar = qobject_cast<QMenuBar*>(&widget)) {
        QStringList titles;
        for (const QAction* action : bar->actions())
            if (action->isVisible()) titles << withoutMnemonics(action->text());
        return titles.join(' ');
    }
    if (auto* list = qobject_cast<platform::OutlineList*>(&widget))
        return list->model().count() > 0 ? platform::fromCp1252(list->model().text(0)) : QString();
    return {};
}

QString pathOf(const QWidget& widget, const QWidget& window) {
    QStringList names;
    // The walk stops short of the window, whose name is added once afterwards, so the window's own
    // path is a single name.
    for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    names.prepend(window.objectName().isEmpty() ? window.metaObject()->className()
                                                : window.objectName());
    return names.join('/');
}

// Where the control draws its own text, in the window's coordinates: inside its viewport
// if it scrolls, and never where a child of its own lies.
QRegion ownArea(QWidget& widget, QWidget& window) {
    QWidget* drawn = &widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) drawn = area->viewport();
    QRegion region = drawn->visibleRegion();
    for (QObject* object : drawn->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A child's geometry is in its parent's coordinates, as the region is; a child that is a
        // window has screen coordinates and must not be subtracted.
        if (child && !child->isWindow() && child->isVisibleTo(drawn)) region -= child->geometry();
    }
    return region.translated(drawn->mapTo(&window, QPoint()));
}

QImage grabbed(QWidget& window, const QRect& area) {
    // A format without alpha makes the later comparison one of colour alone.
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the area that the marker changed: the control's letters in that role.
double letterContrast(const QImage& before, const QImage& after, const QRegion& area, QPoint origin,
                      const QColor& text) {
    const QSize size = before.size();
    auto inArea = [&](int x, int y) {
        // Image coordinates become window coordinates through origin: with origin (10, 20), pixel
        // (3, 4) is looked up at (13, 24).
        return x >= 0 && y >= 0 && x < size.width() && y < size.height() &&
               area.contains(origin + QPoint(x, y));
    };
    auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
    double worst = std::numeric_limits<double>::infinity();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (!inArea(x, y) || !changed(x, y)) continue;
            // What lies behind the letter: the nearest pixels that the marker left alone, by
            // their middle figure, so that a line beside the letter (a caret) is not taken
            // for its background.
            std::vector<double> behind;
            // Searches square rings outwards, 8 pixels at reach 1 and 16 at reach 2, stopping
            // after the first ring that holds a usable pixel.
            for (int reach = 1; reach <= kReach && behind.empty(); ++reach)
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                        if (!inArea(x + dx, y + dy) || changed(x + dx, y + dy)) continue;
                        // The letter counts with its full palette colour, not its drawn pixel, so
                        // the blended edges of smoothed letters do not lower the figure.
                        behind.push_back(contrastRatio(text, before.pixelColor(x + dx, y + dy)));
                    }
            if (behind.empty()) continue;
            // With ratios 21, 1.2 and 21 the middle index is 1, which after ordering holds 21; the
            // odd 1.2 is ignored.
            const auto middle = behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2);
            std::nth_element(behind.begin(), middle, behind.end());
            worst = std::min(worst, *middle);
        }
    // Stays infinite if no changed pixel could be judged; drawnContrast relies on that.
    return worst;
}

// The worst of the control's letters over every text role it draws with; 0 for none.
double drawnContrast(QWidget& widget, QWidget& window) {
    const QRegion area = ownArea(widget, window);
    const QRect box = area.boundingRect();
    if (box.isEmpty()) return 0;
    const QImage before = grabbed(window, box);
    const QPalette::ColorGroup group =
        window.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QPalette own = widget.palette();
    double worst = std::numeric_limits<double>::infinity();
    for (QPalette::ColorRole role : kTextRoles) {
        const QColor text = own.color(group, role);
        // The marker must differ from the text colour or no pixel would change. White text against
        // magenta gives about 3.1 and keeps magenta; magenta text gives 1 and gets green.
        const QColor marker =
            contrastRatio(text, Qt::magenta) > 2 ? QColor(Qt::magenta) : QColor(Qt::green);
        QPalette marked = own;
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            marked.setColor(g, role, marker);
        widget.setPalette(marked);
        const QImage after = grabbed(window, box);
        // Restored before the next role, so that each grab differs from the unmarked one by one
        // role only. Children may inherit the marker meanwhile, but their pixels lie outside the
        // area.
        widget.setPalette(own);
        worst = std::min(worst, letterContrast(before, after, area, box.topLeft(), text));
    }
    return std::isinf(worst) ? 0 : worst;
}

// A brush without a style means the format sets no colour, so the fallback applies.
QColor colourOf(const QBrush& brush, const QColor& otherwise) {
    return brush.style() == Qt::NoBrush ? otherwise : brush.color();
}

// Each run of rich text against its table cell's background, or the page's.
void documentContrasts(QTextEdit& pane, const QString& path, std::vector<TextContrast>& out) {
    const QPalette palette = pane.viewport()->palette();
    const QTextDocument& document = *pane.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QColor page = colourOf(block.blockFormat().background(), palette.color(QPalette::Base));
        QTextCursor at(block);
        // Backgrounds fall back from the run to the table cell, then the block, then the palette's
        // Base.
        if (const QTextTable* table = at.currentTable())
            page = colourOf(table->cellAt(block.position()).format().background(), page);
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextFragment fragment = run.fragment();
            if (fragment.text().trimmed().isEmpty()) continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor text = colourOf(format.foreground(), palette.color(QPalette::Text));
            out.push_back({path, fragment.text().trimmed().left(40),
                           contrastRatio(text, colourOf(format.background(), page))});
        }
    }
}

}  // namespace

// The order of the arguments does not matter. Black on white gives 1.05 / 0.05 = 21, equal colours
// give 1, and the 0.05 keeps black from dividing by zero.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextContrast> textContrasts(QWidget& window) {
    std::vector<TextContrast> found;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, which may draw text too.
    controls.prepend(&window);
    for (QWidget* control : controls) {
        // The search also descends into child dialogs, whose controls belong to another window.
        if (control->window() != &window || !control->isVisible() || !control->isEnabled())
            continue;
        const QString text = shownText(*control).simplified();
        if (text.isEmpty()) continue;
        const QString path = pathOf(*control, window);
        // A real ratio is at least 1, so 0 can only mean that nothing was measured.
        if (const double ratio = drawnContrast(*control, window); ratio > 0)
            found.push_back({path, text.left(40), ratio});
        if (auto* rich = qobject_cast<QTextEdit*>(control)) documentContrasts(*rich, path, found);
    }
    return found;
}

}  // namespace testing_support
