#pragma once

// The main window with a save open, and the page controls driven as a user
// drives them.

#include "tests/app/file_fixture.h"

#include "platform/spin_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace z2 {

class PageTest : public FileTest {
protected:
    // Opens the save `b` builds as the test's file; it opens without an error.
    void read(const SaveBuilder& b) {
        file.emplace(b.build());
        open(file->path());
        ASSERT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join("; ").toStdString();
    }
    // The user saves, and no error comes of it.
    void save() {
        control<QToolButton>("SaveButton").click();
        ASSERT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join("; ").toStdString();
    }
    // The header as the test's file now holds it.
    using FileTest::savedImage;
    SaveImage savedImage() const { return savedImage(*file); }

    // The user picks an item of a list.
    void pick(const QString& list, int item) {
        auto& box = form->components().get<QComboBox>(list);
        box.setCurrentIndex(item);
        emit box.activated(item);
    }
    // The user types `digits` over the whole text of a spin edit.
    void type(const char* spin, const QString& digits) {
        auto& edit = control<SpinEdit>(spin);
        edit.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&edit, digits);
    }
    // A left click on a picture: pressed and released inside it.
    void click(const char* picture) {
        auto& target = control<QWidget>(picture);
        const QPointF inside(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, inside, target.mapToGlobal(inside), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, target.mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &release);
    }
    // The window shown and active, as the user works in it.
    void showActive() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    int value(const char* spin) { return control<SpinEdit>(spin).value(); }
    bool shown(const char* name) { return !control<QWidget>(name).isHidden(); }

    std::optional<TempFile> file;
};

}  // namespace z2
