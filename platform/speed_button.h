#pragma once

#include <QToolButton>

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
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex);

    // Holds for every button of the group, also those that join later.
    bool allowAllUp() const;
    void setAllowAllUp(bool allowed);

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    QList<SpeedButton*> group();  // this button included

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

}  // namespace z2
