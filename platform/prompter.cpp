/*
 * Puts the program's prompts on screen with Qt's modal dialogs, each blocking until the user
 * closes it. The three message methods share runBox, which evens out line ends and shows the text
 * over window_; the file dialog takes its settings from the request, with its filter rewritten by
 * nameFiltersOf.
 */
#include "platform/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace z2 {

QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Takes the parts in pairs and drops a last description without patterns:
    // "Saves|*.gm1;*.gx1|Other" splits into 3 parts, i = 0 gives "Saves (*.gm1 *.gx1)", and i = 2
    // stops the loop as 3 < 3 fails.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters;
}

namespace {

// Message texts keep CR LF line ends; the box shows them as plain lines.
QMessageBox::StandardButton runBox(QWidget* window, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons) {
    QString lines = text;
    lines.replace("\r\n", "\n");
    QMessageBox box(icon, QApplication::applicationDisplayName(), lines, buttons, window);
    // Without this Qt would guess the format and could read a text holding tags as rich text.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

Answer QtPrompter::askYesNoCancel(const QString& text) {
    const auto pressed = runBox(window_, QMessageBox::Question, text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (pressed == QMessageBox::Yes) return Answer::Yes;
    if (pressed == QMessageBox::No) return Answer::No;
    // Escape and the window's close button also end here, as Qt maps them to the Cancel button.
    return Answer::Cancel;
}

void QtPrompter::showError(const QString& text) {
    runBox(window_, QMessageBox::Critical, text, QMessageBox::Ok);
}

void QtPrompter::showInformation(const QString& text) {
    runBox(window_, QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtPrompter::showModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

QString QtPrompter::chooseOpenFile(const OpenFileRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFiltersOf(request.filter));
    dialog.setDirectory(request.initialFolder);
    if (request.listHiddenFiles) dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace z2
