#pragma once
// Everything modal goes through here: message boxes, the file dialog, and the modal runs
// of our own dialogs. The program installs QtPrompts; tests install a scripted stand-in
// that answers and records, so no test ever waits on a real modal loop.

#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace platform {

enum class Icon { None = 0, Question = 32, Exclamation = 48, Information = 64 };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct FileRequest {
    QString title;
    QString filter;  // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" style
    QString proposedName;
    QString folder;               // where the dialog starts
    bool refuseReadOnly = false;  // a read-only file is refused and the user asked again
    bool pathMustExist = false;   // so is a name in a folder that does not exist
};

// Why the file dialog refuses a chosen name and asks again; empty when it takes it.
// Whatever is there but is neither a file nor a folder (a pipe, a device) is always
// refused. A name typed with double quotes is one name, taken as typed.
QString fileRefusal(const FileRequest& request, const QString& file);

class Prompts {
  public:
    virtual ~Prompts() = default;
    // title empty: the program's title "Tavro".
    virtual Answer message(QWidget* parent, const QString& text, Icon icon,
                           Buttons buttons = Buttons::Ok, const QString& title = {}) = 0;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<QString> chooseFile(QWidget* parent, const FileRequest& request) = 0;
    // Runs dialog modally until it hides itself.
    virtual void runModal(QDialog& dialog) = 0;
    virtual void beep() = 0;
};

// The Prompts in force; QtPrompts unless a test installed another.
Prompts& prompts();
// Installs p (not owned) and returns the one it replaced; nullptr restores QtPrompts.
Prompts* installPrompts(Prompts* p);

// The box QtPrompts shows for message(), not yet shown.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, const QString& text, Icon icon,
                                        Buttons buttons = Buttons::Ok, const QString& title = {});

class QtPrompts final : public Prompts {
  public:
    Answer message(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                   const QString& title) override;
    std::optional<QString> chooseFile(QWidget* parent, const FileRequest& request) override;
    void runModal(QDialog& dialog) override;
    void beep() override;
};

}  // namespace platform
