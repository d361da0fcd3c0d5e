#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace z2 {

// Every question, error box and file dialog of the program goes through a
// prompter, so tests can answer them without a modal window.
enum class Answer { Yes, No, Cancel };

struct OpenFileRequest {
    // Pairs of description and patterns joined by '|', patterns by ';':
    // "Saves|*.gm1;*.gx1|Campaigns|*.gmc".
    QString filter;
    QString initialFolder;
    bool listHiddenFiles = false;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual Answer askYesNoCancel(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
    virtual void showInformation(const QString& text) = 0;
    // The chosen file's full path, or an empty text when the user cancels.
    virtual QString chooseOpenFile(const OpenFileRequest& request) = 0;
    // Shows one of the program's own dialogs modally; true when it closed accepted.
    virtual bool showModal(QDialog& dialog) = 0;
};

// The dialog filters Qt expects for a '|'-joined filter:
// "Saves|*.gm1;*.gx1" gives {"Saves (*.gm1 *.gx1)"}.
QStringList nameFiltersOf(const QString& filter);

// The real dialogs: QMessageBox and QFileDialog over the given window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* window = nullptr) : window_(window) {}

    Answer askYesNoCancel(const QString& text) override;
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    QString chooseOpenFile(const OpenFileRequest& request) override;
    bool showModal(QDialog& dialog) override;

private:
    QWidget* window_;
};

}  // namespace z2
