#pragma once

#include <QToolButton>

#include <functional>

namespace z2 {

// A tool button that can stay down. Buttons of one parent with the same
// group index form a group: at most one of them is down. A click on an up
// button puts it down and the others up; a click on the down button puts it
// up only while the group allows all up. Down is the checked state; the
// program can set any button up or down (setChecked), also releasing the
// last down button of a group that the user cannot release. Group index 0:
// a plain button that never stays down. Connect handlers to clicked(): it
// runs for every click, also one that leaves the button down, and never for
// a change the program makes.
//
// Tab reaches a speed button, a mouse click leaves the focus where it was
// (the rename box keeps it while its OK button is clicked); the focused
// button shows the focus frame of focus_frame.h. Space and Enter press the
// focused button as the mouse does; a screen reader's Press or Toggle calls
// activate().
//
// A press-and-hold button acts while it is down: its handlers are connected
// to pressed() and released() (onHold in events.h).
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex);

    // Holds for every button of the group, also those that join later.
    bool allowAllUp() const;
    void setAllowAllUp(bool allowed);

    void setPressAndHold(bool holds) { pressAndHold_ = holds; }

    // Shows the picture `draw` makes as the icon once the button is first
    // shown, unless it has an icon by then; at once on a button on show. For
    // a picture that costs more to draw than the button to make, on a page
    // nobody may open.
    void setIconOnShow(std::function<QPixmap()> draw);

    // What a screen reader's action does: a click. A press-and-hold button,
    // which a screen reader cannot hold, goes down and stays down until the
    // next activate(), another press of the mouse or a key, or the focus
    // leaving it. A disabled button does nothing.
    void activate();

protected:
    void nextCheckState() override;
    void checkStateSet() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<SpeedButton*> group();  // this button included
    // Lets a button that activate() holds come up; false when none is held.
    bool letGo();

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool pressAndHold_ = false;
    bool heldByActivation_ = false;
    std::function<QPixmap()> iconOnShow_;
};

}  // namespace z2
