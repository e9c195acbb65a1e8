#pragma once
// A Prompts stand-in for tests: records every message and file request, answers from a
// script, and runs "modal" dialogs through a callback instead of a modal loop.

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/prompts/shell/prompts.h"

namespace testing_support {

struct Shown {
    QString text;
    platform::Icon icon;
    platform::Buttons buttons;
    QString title;  // as the box shows it: "Tavro" when the caller gave none
};

class ScriptedPrompts : public platform::Prompts {
  public:
    ScriptedPrompts() { m_previous = platform::installPrompts(this); }
    ~ScriptedPrompts() override { platform::installPrompts(m_previous); }

    std::vector<Shown> shown;
    std::deque<platform::Answer> answers;  // next answers to Yes/No boxes (default Yes)
    std::vector<platform::FileRequest> fileRequests;
    std::deque<std::optional<QString>> files;  // next file dialog results (default cancel)
    std::function<void(QDialog&)> onModal;     // plays the user inside a modal dialog
    std::function<void()> onMessage;           // runs while a message box is up
    int beeps = 0;

    platform::Answer message(QWidget*, const QString& text, platform::Icon icon,
                             platform::Buttons buttons, const QString& title) override {
        shown.push_back({text, icon, buttons, title.isEmpty() ? QStringLiteral("Tavro") : title});
        if (onMessage) onMessage();
        if (buttons == platform::Buttons::Ok) return platform::Answer::Ok;
        if (answers.empty()) return platform::Answer::Yes;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }

    std::optional<QString> chooseFile(QWidget*, const platform::FileRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty() || !files.front()) {
            if (!files.empty()) files.pop_front();
            return std::nullopt;
        }
        QString chosen = *files.front();
        files.pop_front();
        return chosen;
    }

    void runModal(QDialog& dialog) override {
        dialog.show();
        if (onModal) onModal(dialog);
        dialog.hide();
    }

    void beep() override { ++beeps; }

    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown) out << s.text;
        return out;
    }

  private:
    platform::Prompts* m_previous = nullptr;
};

}  // namespace testing_support
