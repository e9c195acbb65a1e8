/*
 * Vets the box's whole text on each edit through a validator, and turns Qt's signal for a rejected
 * edit into the beep.
 */
#include "platform/text/shell/cp1252_box.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/prompts/shell/prompts.h"
#include "platform/text/shell/text.h"

namespace platform {

namespace {

class Cp1252Validator : public QValidator {
  public:
    Cp1252Validator(QString refused, QObject* parent)
        : QValidator(parent), m_refused(std::move(refused)) {}

    // Never answers Intermediate, so a bad character is rejected at once. An empty text is
    // acceptable.
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (m_refused.contains(c)) return Invalid;
        return fitsCp1252(input) ? Acceptable : Invalid;
    }

  private:
    QString m_refused;
};

}  // namespace

void keepToCp1252(QLineEdit& box, const QString& refused) {
    // The box does not own its validator by setting it; being its parent does.
    box.setValidator(new Cp1252Validator(refused, &box));
    QObject::connect(&box, &QLineEdit::inputRejected, &box, [] { prompts().beep(); });
}

}  // namespace platform
