#include "platform/name_edit.h"

#include "platform/text_1251.h"
#include "savegame/editing/new_name.h"

#include <QLineEdit>
#include <QValidator>

namespace z2 {

namespace {

bool isNameCharacter(QChar c) {
    const std::string code = Encode1251Text(QString(c));
    return code.size() == 1 && IsNameCharacter(static_cast<std::uint8_t>(code[0]));
}

// Keeps the name characters of the text; of a text too long, drops what was
// put in last before the cursor, as a full box refuses more.
class NameValidator : public QValidator {
public:
    NameValidator(QLineEdit& edit, int maxLength) : QValidator(&edit), maxLength_(maxLength) {}

    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptPos = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!isNameCharacter(input[i])) continue;
            kept += input[i];
            if (i < pos) ++keptPos;
        }
        const qsizetype excess = kept.size() - maxLength_;
        if (excess > 0) {
            const qsizetype from = std::max<qsizetype>(0, keptPos - excess);
            kept.remove(from, excess);
            keptPos = static_cast<int>(from);
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }

private:
    int maxLength_;
};

}  // namespace

void limitToNameCharacters(QLineEdit& edit, int maxLength) {
    edit.setValidator(new NameValidator(edit, maxLength));
    // The box itself stays open to longer input, so that a pasted text keeps
    // the name characters that fit rather than the first characters.
    edit.setMaxLength(32767);
}

}  // namespace z2
