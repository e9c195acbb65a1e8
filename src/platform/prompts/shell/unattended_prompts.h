#pragma once
// Prompts for runs nobody watches (benchmarks, the screenshot tool): every box counts
// as read, every question as Yes, every file dialog as cancelled.

#include "platform/prompts/shell/prompts.h"

namespace platform {

class UnattendedPrompts final : public Prompts {
  public:
    Answer message(QWidget*, const QString&, Icon, Buttons buttons, const QString&) override {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> chooseFile(QWidget*, const FileRequest&) override { return {}; }
    void runModal(QDialog&) override {}
    void beep() override {}
};

}  // namespace platform
