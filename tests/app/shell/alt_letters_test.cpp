// Alt with a letter in every text box of the program: it never types. (One that names an
// access key of the window presses it before any box sees it.) The Calendar's entries take
// no typing at all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "folders/shell/folder_dialog.h"
#include "platform/help/shell/help_viewer.h"
#include "search/shell/find_window.h"
#include "support/shell/program_fixture.h"

namespace {

class AltLetters;

struct Box {
    const char* name;
    // Shows the box's window and gives the box the focus.
    std::function<QLineEdit*(AltLetters&)> open;
};
void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }

class AltLetters : public testing_support::ProgramFixture, public testing::WithParamInterface<Box> {
  public:
    void SetUp() override {
        shipFiles();
        ASSERT_TRUE(start());
    }
    app::Program& p() { return *program; }

    void activate(QWidget& window) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    }
    QLineEdit* focused(QWidget& window, QLineEdit* box) {
        activate(window);
        box->setFocus();
        return box;
    }
};

TEST_P(AltLetters, NeverTypeIntoTheBox) {
    QLineEdit* box = GetParam().open(*this);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "Kes");
    const QString typed = box->text();
    ASSERT_TRUE(typed.endsWith("Kes")) << typed.toStdString();
    for (Qt::Key letter : {Qt::Key_T, Qt::Key_Z, Qt::Key_Q})
        QTest::keyClick(box, letter, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_T, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), typed);
    // Typing goes on as before.
    QTest::keyClick(box, Qt::Key_K);
    EXPECT_EQ(box->text(), typed + "k");
}

const Box kBoxes[] = {
    {"FindText",
     [](AltLetters& t) {
         search::FindWindow& find = *t.p().findWindow();
         return t.focused(find, find.controls().Text1);
     }},
    {"FindTitle",
     [](AltLetters& t) {
         search::FindWindow& find = *t.p().findWindow();
         find.controls().Option5->click();
         return t.focused(find, find.controls().Text2);
     }},
    {"Folder",
     [](AltLetters& t) {
         folders::FolderDialog& folder = *t.p().folderDialog();
         return t.focused(folder, folder.controls().Text1);
     }},
    {"HelpFindBar",
     [](AltLetters& t) {
         t.p().showHelp();
         platform::HelpViewer& help = *t.p().helpViewer();
         t.activate(help);
         QTest::keyClick(&help.browser(), Qt::Key_F, Qt::ControlModifier);
         return &help.findBox();
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryBox, AltLetters, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<Box>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
