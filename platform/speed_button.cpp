/*
 * Makes tool buttons under one parent act as groups: pressing one releases the others with the
 * same non-zero group index. Each member keeps its own copy of the allow-all-up setting, written
 * to the whole group by setAllowAllUp and taken over from a member on joining.
 */
#include "platform/speed_button.h"

namespace z2 {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    // Clicking a speed button leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    setCheckable(groupIndex != 0);
    if (groupIndex == 0) return;
    // A button joining a group takes the group's setting.
    for (SpeedButton* member : group())
        if (member != this) {
            allowAllUp_ = member->allowAllUp_;
            break;
        }
    if (isChecked()) checkStateSet();
}

bool SpeedButton::allowAllUp() const { return allowAllUp_; }

void SpeedButton::setAllowAllUp(bool allowed) {
    for (SpeedButton* member : group()) member->allowAllUp_ = allowed;
}

QList<SpeedButton*> SpeedButton::group() {
    if (groupIndex_ == 0 || !parentWidget()) return {this};
    QList<SpeedButton*> members;
    for (SpeedButton* sibling : parentWidget()->findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling->groupIndex_ == groupIndex_) members << sibling;
    return members;
}

// A click on a button that is down releases it only where the group may have all up.
void SpeedButton::nextCheckState() {
    if (!isChecked())
        setChecked(true);
    else if (allowAllUp_)
        setChecked(false);
}

void SpeedButton::checkStateSet() {
    // setChecked(false) below brings the others back through here; stopping for a raised button
    // ends the recursion.
    if (!isChecked()) return;
    for (SpeedButton* other : group())
        if (other != this) other->setChecked(false);
}

}  // namespace z2
