/*
 * Answers prompts from three queues, one each for questions, file choices and dialog scripts, each
 * used first in, first out. A prompt is recorded before its queue is looked at, so one without a
 * script is on record too; the failure hook then runs and, if it returns, the call gives the
 * cancelling result. Errors and information boxes are only recorded and need no script.
 */
#include "platform/scripted_prompter.h"

#include <QDialog>

#include <cstdio>
#include <cstdlib>

namespace z2 {

namespace {

void abortUnscripted(const QString& message) {
    std::fprintf(stderr, "ScriptedPrompter: %s\n", qPrintable(message));
    std::abort();
}

}  // namespace

ScriptedPrompter::ScriptedPrompter(FailureHook onUnscripted)
    : onUnscripted_(onUnscripted ? std::move(onUnscripted) : FailureHook(abortUnscripted)) {}

QStringList ScriptedPrompter::textsOf(What what) const {
    QStringList texts;
    for (const Prompt& prompt : prompts_)
        if (prompt.what == what) texts << prompt.text;
    return texts;
}

QStringList ScriptedPrompter::errors() const { return textsOf(What::Error); }
QStringList ScriptedPrompter::notices() const { return textsOf(What::Information); }
QStringList ScriptedPrompter::questions() const { return textsOf(What::Question); }

Answer ScriptedPrompter::askYesNoCancel(const QString& text) {
    prompts_.push_back({What::Question, text, {}});
    if (answers_.empty()) {
        onUnscripted_("no scripted answer for the question: " + text);
        return Answer::Cancel;
    }
    const Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

void ScriptedPrompter::showError(const QString& text) {
    prompts_.push_back({What::Error, text, {}});
}

void ScriptedPrompter::showInformation(const QString& text) {
    prompts_.push_back({What::Information, text, {}});
}

QString ScriptedPrompter::chooseOpenFile(const OpenFileRequest& request) {
    prompts_.push_back({What::OpenFile, {}, request});
    if (files_.empty()) {
        onUnscripted_("no scripted file for the open dialog");
        return {};
    }
    const QString next = files_.front();
    files_.pop_front();
    return next;
}

bool ScriptedPrompter::showModal(QDialog& dialog) {
    prompts_.push_back({What::Dialog, dialog.windowTitle(), {}});
    if (dialogs_.empty()) {
        onUnscripted_("no script for the dialog " + dialog.windowTitle());
        return false;
    }
    // Taken off the queue before it runs, so a script that leads to another dialog gets the next
    // script, not itself.
    DialogScript next = std::move(dialogs_.front());
    dialogs_.pop_front();
    // Shown, not run modally, so that the script acts on it as a user would.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    next(dialog);
    dialog.hide();
    // A script that does not close the dialog leaves the Rejected set above, whatever result an
    // earlier showing had left in it.
    return dialog.result() == QDialog::Accepted;
}

}  // namespace z2
