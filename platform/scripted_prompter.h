#pragma once

#include "platform/prompter.h"

#include <deque>
#include <functional>
#include <vector>

namespace z2 {

// A prompter for tests: answers come from a script, and every prompt is
// recorded. A question or dialog with no scripted answer calls the failure
// hook (by default: print and abort, which fails the test at once) rather
// than wait for a user who is not there.
class ScriptedPrompter : public Prompter {
public:
    enum class What { Question, Error, Information, OpenFile, Dialog };
    struct Prompt {
        What what;
        QString text;             // the question or error text, a dialog's title
        OpenFileRequest request;  // for an open dialog
    };
    using FailureHook = std::function<void(const QString& message)>;
    // Acts on a dialog the program shows, as its user would; the dialog counts
    // as accepted when it ends accepted.
    using DialogScript = std::function<void(QDialog& dialog)>;

    explicit ScriptedPrompter(FailureHook onUnscripted = {});

    void answer(Answer next) { answers_.push_back(next); }
    // An empty path scripts a cancelled dialog.
    void chooseFile(const QString& path) { files_.push_back(path); }
    void handleDialog(DialogScript script) { dialogs_.push_back(std::move(script)); }

    const std::vector<Prompt>& prompts() const { return prompts_; }
    QStringList errors() const;
    QStringList notices() const;  // the texts of the information boxes
    QStringList questions() const;
    bool scriptUsedUp() const { return answers_.empty() && files_.empty() && dialogs_.empty(); }

    Answer askYesNoCancel(const QString& text) override;
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    QString chooseOpenFile(const OpenFileRequest& request) override;
    bool showModal(QDialog& dialog) override;

private:
    QStringList textsOf(What what) const;

    FailureHook onUnscripted_;
    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<DialogScript> dialogs_;
    std::vector<Prompt> prompts_;
};

}  // namespace z2
