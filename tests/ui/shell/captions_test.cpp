// Every fixed caption of the windows' layout tables fits its control in the font it is
// drawn in: the fonts here are wider than the ones the layouts were drawn for.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "calendar/shell/calendar_window.h"
#include "folders/shell/folder_dialog.h"
#include "platform/screen/shell/twips.h"
#include "search/shell/find_window.h"
#include "ui/shell/controls.h"
#include "ui/shell/main_window.h"
#include "ui/shell/splash.h"

namespace {

// Wider than the control by this many pixels, or 0. What a control needs beside its text
// is the style's: the box and gap of a check box or an option button, a button's margins.
int overflow(QWidget& control) {
    if (auto* label = qobject_cast<ui::Label*>(&control)) {
        if (label->text().isEmpty()) return 0;
        if (label->wordWrap())
            return std::max(0, label->heightForWidth(label->width()) - label->height());
        int widest = 0;
        for (const QString& line : label->text().split('\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return std::max(0, widest - label->contentsRect().width());
    }
    const bool radio = qobject_cast<QRadioButton*>(&control);
    if (radio || qobject_cast<QCheckBox*>(&control)) {
        auto& button = static_cast<QAbstractButton&>(control);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect text = button.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
        const QString shown = QString(button.text()).remove('&');
        return std::max(0, button.fontMetrics().horizontalAdvance(shown) - text.width());
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        if (button->text().isEmpty()) return 0;
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QString shown = QString(button->text()).remove('&');
        return std::max(
            0, button->fontMetrics().horizontalAdvance(shown) + 2 * margin - button->width());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        if (frame->title().isEmpty()) return 0;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        return std::max(0, frame->fontMetrics().horizontalAdvance(frame->title()) - label.width());
    }
    return 0;
}

std::vector<std::string> tooWide(QWidget& window) {
    std::vector<std::string> out;
    for (QWidget* control : window.findChildren<QWidget*>())
        if (const int over = overflow(*control); over > 0)
            out.push_back((window.objectName() + "." + control->objectName() + " by " +
                           QString::number(over) + " px")
                              .toStdString());
    return out;
}

class Captions : public ::testing::Test {
  protected:
    void SetUp() override { platform::overrideTwipsPerPixel(15); }
    void TearDown() override { platform::overrideTwipsPerPixel(0); }
};

TEST_F(Captions, EveryFixedCaptionFitsItsControl) {
    std::vector<std::unique_ptr<QWidget>> windows;
    auto main = std::make_unique<ui::MainWindow>();
    main->makeGamePage();  // made for the first game, with captions of its own
    windows.push_back(std::move(main));
    windows.push_back(std::make_unique<search::FindWindow>());
    windows.push_back(std::make_unique<folders::FolderDialog>());
    windows.push_back(std::make_unique<ui::Splash>());
    windows.push_back(
        std::make_unique<calendar::CalendarWindow>(calendar::Lists{}, platform::Date{1999, 1, 1}));
    for (auto& window : windows) EXPECT_EQ(tooWide(*window), std::vector<std::string>());
}

}  // namespace
