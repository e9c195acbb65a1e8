#pragma once
// Layout as data: each window declares its controls once, in a table that mirrors its
// layout in twips, and is built from it. A row names the control, the slot of the
// window's control struct that it fills (the slot's type is the control's kind), its
// container, its rectangle and its look.

#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <type_traits>

#include "platform/shell/twips.h"

namespace ui {

struct Rgb {
    int r = 0, g = 0, b = 0;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkRed{128, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kDarkGreen{0, 128, 0};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kCyan{0, 255, 255};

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
template <class Controls, auto Member, int Index = -1>
QWidget* makeControl(Controls& controls, QWidget* parent) {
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

void applyLook(QWidget& widget, const Look& look, const platform::TwipsRect& place);
// Within a container, filled shapes are backdrops at the bottom, and windowed controls
// (boxes, buttons, lists, pages) lie above the drawn ones (labels, images, shapes,
// lines), whatever their order in the table; call once per control, in table order.
void stack(QWidget& widget);

template <class Controls>
QHash<QString, QWidget*> buildControls(Controls& controls, QWidget& client,
                                       std::span<const ControlRow<Controls>> rows) {
    QHash<QString, QWidget*> byName;
    for (const auto& row : rows) {
        QWidget* container = *row.container ? byName.value(row.container, &client) : &client;
        QWidget* widget = row.make(controls, container);
        widget->setObjectName(row.name);
        applyLook(*widget, row.look, row.place);
        byName.insert(row.name, widget);
    }
    for (const auto& row : rows) stack(*byName.value(row.name));
    return byName;
}

}  // namespace ui
