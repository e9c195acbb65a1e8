#pragma once
// Layout as data: each window declares its controls once, in a table that mirrors its
// layout in twips, and is built from it. A row names the control, the slot of the
// window's control struct that it fills (the slot's type is the control's kind), its
// container, its rectangle and its look, which includes what a screen reader is told.
// Tab stops take the focus in table order.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/screen/colour.h"
#include "platform/screen/shell/twips.h"

namespace ui {

using namespace platform::colours;
using platform::Rgb;

struct Typeface {
    const char* face = "Arial";
    double points = 8.25;
};

enum class Align { Left, Right, Centre };

// Designated initialisers must follow this order.
struct Look {
    bool visible = true;
    bool enabled = true;
    std::optional<Rgb> fore = std::nullopt;  // text, or a shape's border, or a line
    std::optional<Rgb> back = std::nullopt;  // none: transparent, or the control's usual face
    std::optional<Rgb> fill = std::nullopt;  // shapes: solid fill
    Typeface font = {};
    Align align = Align::Left;
    const char* caption = "";
    const char* picture = "";  // a name under :/pictures/, without ".png"
    bool border = false;       // picture boxes: a single line
    bool scrollBar = false;    // text panes: a vertical scroll bar
    bool tabStop = true;
    bool stretch = false;  // images: picture stretched over the control
    bool checked = false;
    bool textLeft = false;  // check boxes: caption left of the box
    int penWidth = 1;       // lines, in pixels
    // What assistive technology reads for the control: the words of the label beside a box,
    // what a picture shows. Empty: the toolkit's own (a caption, a label's text).
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
    // Images drawn as a strip of tabs: the tab labels in order (top to bottom when the
    // picture is taller than wide, else left to right) and the one it shows chosen.
    std::span<const char* const> tabs = {};
    int chosenTab = -1;
    // Labels: the control whose caption they are, for a screen reader that names a box by
    // its label (a drop-down list is named so under Linux whatever its own name).
    const char* labelFor = "";
};

template <class Controls>
struct ControlRow {
    QWidget* (*make)(Controls&, QWidget* parent);
    const char* name;
    const char* container;      // "" for the window's client area
    platform::TwipsRect place;  // lines: x1, y1, x2, y2
    Look look;
};

// Creates the slot's kind of control and stores it in the slot (Index >= 0: an array).
template <class Panel, auto Member, int Index = -1>
QWidget* makeControl(Panel& controls, QWidget* parent) {
    auto& slot = controls.*Member;
    if constexpr (Index < 0) {
        using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
        auto* widget = new Kind(parent);
        slot = widget;
        return widget;
    } else {
        using Kind =
            std::remove_pointer_t<typename std::remove_reference_t<decltype(slot)>::value_type>;
        auto* widget = new Kind(parent);
        slot[Index] = widget;
        return widget;
    }
}

// The same for a slot of one of the window's panels (Controls::*Panel).
template <class Controls, auto Panel, auto Member, int Index = -1>
QWidget* makeControlIn(Controls& controls, QWidget* parent) {
    return makeControl<std::remove_reference_t<decltype(controls.*Panel)>, Member, Index>(
        controls.*Panel, parent);
}

void applyLook(QWidget& widget, const Look& look, const platform::TwipsRect& place);
// The label is the caption of target (labelFor).
void labelControl(QWidget& label, QWidget* target);
// Chains the focus through the tab stops in the order given.
void orderTabStops(std::span<QWidget* const> widgets);
// Within a container, filled shapes are backdrops at the bottom, and windowed controls
// (boxes, buttons, lists, pages) lie above the drawn ones (labels, images, shapes,
// lines), whatever their order in the table; call once per control, in table order.
void stack(QWidget& widget);

// Builds the rows that wanted accepts (every row when it is empty) into controls. The
// containers and the captioned controls the rows name are among them or in made, what an
// earlier call built of the same rows; the result is made with these added. Tab stops take
// the focus in table order across all of it, so that a part of a window built later takes
// its place in the chain.
template <class Controls>
QHash<QString, QWidget*> buildControls(
    Controls& controls, QWidget& client, std::span<const ControlRow<Controls>> rows,
    const std::function<bool(const ControlRow<Controls>&)>& wanted = {},
    QHash<QString, QWidget*> made = {}) {
    std::vector<QWidget*> built;
    for (const auto& row : rows) {
        if (wanted && !wanted(row)) continue;
        QWidget* container = *row.container ? made.value(row.container, &client) : &client;
        QWidget* widget = row.make(controls, container);
        widget->setObjectName(row.name);
        applyLook(*widget, row.look, row.place);
        made.insert(row.name, widget);
        built.push_back(widget);
    }
    for (const auto& row : rows)
        if (*row.look.labelFor && (!wanted || wanted(row)))
            labelControl(*made.value(row.name), made.value(row.look.labelFor));
    for (QWidget* widget : built) stack(*widget);
    std::vector<QWidget*> inOrder;
    for (const auto& row : rows)
        if (QWidget* widget = made.value(row.name)) inOrder.push_back(widget);
    orderTabStops(inOrder);
    return made;
}

}  // namespace ui
