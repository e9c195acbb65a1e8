#pragma once
// The one-line input dialog "Folder": the name of a new folder, the name a song is filed
// under, the new name of a folder or song. The caller sets the caption, the prompt and the
// proposed text, shows it modally and reads the text back; empty means cancelled. It is
// made once, hidden, and ends each use by hiding itself, keeping its controls.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {
class Label;
}

namespace folders {

struct FolderControls {
    ui::Label* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Ok"
    QPushButton* Command2 = nullptr;  // "&Cancel"
};

class FolderDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FolderDialog(QWidget* parent = nullptr);

    // Shows the question modally; the answer, empty when the user cancelled.
    QString ask(const QString& caption, const QString& prompt, const QString& proposed);

    // "&Cancel", Esc and the window frame: the text is emptied, then the dialog hides.
    void reject() override;

    FolderControls& controls() { return m_controls; }

  protected:
    // Each showing: the focus in the text, all of it selected, so typing replaces it.
    void showEvent(QShowEvent* event) override;

  private:
    // The prompt names the text for a screen reader too.
    void setPrompt(const QString& prompt);
    void textChanged(const QString& text);

    FolderControls m_controls;
};

}  // namespace folders
