#include "platform/events.h"

#include "savegame/errors.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace z2 {

namespace {

QTabWidget& checkedOwner(QTabWidget& pages, QWidget& page) {
    if (pages.indexOf(&page) < 0) throw EditorError("The page is not a tab of this page control");
    return pages;
}

}  // namespace

void showTab(QTabWidget& pages, QWidget& page) {
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setCurrentWidget(&page);
}

void setTabShown(QTabWidget& pages, QWidget& page, bool shown) {
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setTabVisible(pages.indexOf(&page), shown);
}

void uncheck(QAbstractButton& button) {
    if (!button.isChecked()) return;
    QButtonGroup* group = button.group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

void uncheckRadioGroup(QRadioButton& member) {
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = member.group())
        members = group->buttons();
    else if (member.autoExclusive() && member.parentWidget())
        for (QRadioButton* sibling : member.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive()) members << sibling;
    if (members.isEmpty()) members << &member;
    for (QAbstractButton* button : members) uncheck(*button);
}

}  // namespace z2
