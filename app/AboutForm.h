#pragma once

#include "platform/component_registry.h"

#include <QDialog>

namespace z2 {

// The about box: the program's title, picture, version and build date from
// the version record, its maker and the contact address, whose click starts
// a new mail message. Titled in the language given.
class TAboutBox : public QDialog {
public:
    TAboutBox(QWidget& owner, int langIndex);

    void FormCreate();
    void FormShow();
    void Label3Click();
    ComponentRegistry& components() { return components_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int langIndex_;
    ComponentRegistry components_;
};

// The language help: how to make Russian text readable, in English only.
class TLangHelp : public QDialog {
public:
    explicit TLangHelp(QWidget& owner);
    ComponentRegistry& components() { return components_; }

private:
    ComponentRegistry components_;
};

}  // namespace z2
