#include "ui/shell/control_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>

#include "platform/access/shell/announcement.h"
#include "platform/screen/shell/colour.h"
#include "platform/screen/shell/fonts.h"
#include "platform/screen/shell/pictures.h"
#include "platform/text/shell/text.h"
#include "ui/shell/controls.h"

namespace ui {

namespace {

using platform::qColor;

// Text sits at the top in all three cases; Qt would otherwise centre a label's text vertically.
Qt::Alignment alignment(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Align::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Draws a drop-down list's face flat in its own colour: the style's face lightens a coloured
// one, and the text on it then reads poorly. The focus shows as a dotted frame in the text's
// colour, as on the check boxes of a colour of their own.
class FlatFaces : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !box) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QColor face = box->palette.color(QPalette::Button);
        const QColor text = box->palette.color(QPalette::ButtonText);
        painter->save();
        painter->fillRect(box->rect, face);
        painter->setPen(face.darker(160));
        painter->drawRect(box->rect.adjusted(0, 0, -1, -1));
        if (box->state & State_HasFocus) {
            painter->setPen(QPen(text, 1, Qt::DotLine));
            painter->drawRect(box->rect.adjusted(2, 2, -3, -3));
        }
        painter->restore();
        QStyleOption arrow = *box;
        arrow.rect =
            subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget).adjusted(3, 3, -3, -3);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
};

QStyle& flatFaces() {
    static FlatFaces* style = [] {
        auto* made = new FlatFaces;
        made->setParent(qApp);  // goes with the application, after every window
        return made;
    }();
    return *style;
}

void applyColours(QWidget& widget, const Look& look) {
    if (look.back) {
        const QColor back = qColor(*look.back);
        platform::fixColours(widget, back, look.fore ? qColor(*look.fore) : platform::textOn(back));
    } else if (look.fore) {
        platform::fixText(widget, qColor(*look.fore));
    }
    QPalette palette = widget.palette();
    // A check box keeps a white box with a black tick whatever its back colour, so that
    // both of its states show.
    if (look.back && qobject_cast<QCheckBox*>(&widget)) {
        palette.setColor(QPalette::Base, Qt::white);
        platform::setTextOn(palette, QPalette::Text, Qt::black, Qt::white);
    }
    // A found word stays highlighted when the focus moves on.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    widget.setPalette(palette);
}

}  // namespace

void applyLook(QWidget& widget, const Look& look, const platform::TwipsRect& place) {
    widget.setFont(platform::layoutFont(look.font.face, look.font.points));
    applyColours(widget, look);
    const QString caption = QString::fromLatin1(look.caption);
    if (auto* label = qobject_cast<Label*>(&widget)) {
        label->setText(caption);
        label->setAlignment(alignment(look.align));
    } else if (auto* image = qobject_cast<Image*>(&widget)) {
        if (*look.picture) image->setPictureName(QString::fromLatin1(look.picture));
        image->setStretch(look.stretch);
        if (!look.tabs.empty()) {
            QStringList labels;
            for (const char* tab : look.tabs) labels << QString::fromLatin1(tab);
            image->setTabs(labels, look.chosenTab);
        }
    } else if (auto* shape = qobject_cast<Shape*>(&widget)) {
        shape->setBorderColour(qColor(look.fore.value_or(kBlack)));
        shape->setFill(look.fill ? std::optional<QColor>(qColor(*look.fill)) : std::nullopt);
    } else if (auto* line = qobject_cast<Line*>(&widget)) {
        line->setColour(qColor(look.fore.value_or(kBlack)));
        line->setPenWidth(look.penWidth);
    } else if (auto* box = qobject_cast<PictureBox*>(&widget)) {
        box->setBorder(look.border);
    } else if (auto* pane = qobject_cast<TextPane*>(&widget)) {
        pane->setVerticalScrollBarPolicy(look.scrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(caption);
        button->setChecked(look.checked);
        QString sheet;
        if (look.textLeft) {
            button->setLayoutDirection(Qt::RightToLeft);
            // Caption and box share a narrow control: keep the gap between them small.
            sheet += "QCheckBox { spacing: 2px; }";
        }
        // On a colour of its own the style's focus frame hardly shows: a dotted one in the
        // caption's colour does, however the focus came.
        if (look.back && qobject_cast<QCheckBox*>(button))
            sheet += QStringLiteral(
                         "QCheckBox { border: 1px solid transparent; }"
                         "QCheckBox:focus { border: 1px dotted %1; }")
                         .arg(qColor(look.fore.value_or(kBlack)).name());
        if (!sheet.isEmpty()) button->setStyleSheet(sheet);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        frame->setTitle(caption);
    } else if (auto* list = qobject_cast<QComboBox*>(&widget); list && look.back) {
        // The style lightens a coloured face, and its text then reads poorly: a flat face
        // keeps the colour given.
        list->setStyle(&flatFaces());
    }
    if (!look.accessibleName.empty())
        widget.setAccessibleName(platform::fromCp1252(look.accessibleName));
    if (!look.accessibleDescription.empty())
        widget.setAccessibleDescription(platform::fromCp1252(look.accessibleDescription));
    if (!look.tabStop) widget.setFocusPolicy(Qt::ClickFocus);
    // Qt 6.4 tells a reader nothing of a new choice made with the arrow keys.
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
            if (list->hasFocus()) platform::announceChoice(*list, list->currentText());
        });
    }
    widget.setEnabled(look.enabled);
    // Placed before it is shown, or Qt would first size it to its contents.
    if (auto* line = qobject_cast<Line*>(&widget))
        line->setEnds(place.left, place.top, place.width, place.height);
    else
        platform::setTwipsGeometry(widget, place);
    widget.setHidden(!look.visible);
}

void labelControl(QWidget& label, QWidget* target) {
    // Does nothing when the row is not a label. A null target leaves the label without a buddy.
    if (auto* caption = qobject_cast<QLabel*>(&label)) caption->setBuddy(target);
}

void orderTabStops(std::span<QWidget* const> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Widgets that take no Tab focus are left out and the chain closes over them: with A, B
        // and C, where B takes none, A is followed directly by C. The pairs are set from first to
        // last, as setTabOrder() needs to form one chain.
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void stack(QWidget& widget) {
    // Each filled shape goes beneath everything placed so far, so of two that overlap the later
    // row ends up underneath the earlier one.
    if (auto* shape = qobject_cast<Shape*>(&widget); shape && shape->filled()) {
        shape->lower();
        return;
    }
    const bool drawn = qobject_cast<Label*>(&widget) || qobject_cast<Image*>(&widget) ||
                       qobject_cast<Shape*>(&widget) || qobject_cast<Line*>(&widget);
    // Raised controls end up in table order, a later one above an earlier one. Drawn controls are
    // not moved, so they stay between the backdrops and the raised ones.
    if (!drawn) widget.raise();
}

}  // namespace ui
