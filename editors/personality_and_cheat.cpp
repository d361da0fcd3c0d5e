/*
 * Changes the personality byte of a kingdom and notes changes of the cheat box. One popup menu
 * serves the kingdoms' pictures, so both menu handlers ask menuKingdom which picture it stands on:
 * opening the menu ticks the stored value, and a click writes the new one into the image, updates
 * the picture's hint and enables saving. The box handler stores no value, it only raises its flag.
 */
#include "editors/personality_and_cheat.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "platform/popup_menu.h"
#include "platform/utf8_text.h"
#include "savegame/errors.h"
#include "savegame/records.h"
#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>

namespace z2 {

namespace {

// The pictures are named "Teams" and the kingdom's digit.
constexpr qsizetype KingdomDigit = 5;

QMenu& personalityMenu(const ComponentRegistry& controls) { return controls.get<QMenu>("PersonalityPopupMenu"); }

}  // namespace

PersonalityAndCheat::PersonalityAndCheat(EditorState& state, ComponentRegistry& controls, PageFrame& frame)
    : state_(state), controls_(controls), frame_(frame) {
    QMenu& menu = personalityMenu(controls_);
    // The group is exclusive by Qt's default, so ticking one item unticks the last.
    auto* personalities = new QActionGroup(&menu);
    for (QAction* item : menu.actions()) {
        item->setCheckable(true);
        personalities->addAction(item);
        connectGuarded(item, &QAction::triggered, this, [this, item] { PersonalityMenuItemClick(item); });
    }
    connectGuarded(&menu, &QMenu::aboutToShow, this, [this] { PersonalityPopupMenuPopup(); });
    onCheckedChange(controls_.get<QCheckBox>("CheaterBox"), this, [this] { CheaterBoxClick(); });
}

// Takes the digit at index 5 of the picture's name: "Teams3" gives kingdom 3. A missing picture or
// a shorter name throws, and so does a character that is no digit, for which digitValue gives -1.
std::size_t PersonalityAndCheat::menuKingdom() const {
    const QWidget* picture = popupComponent(personalityMenu(controls_));
    const QString name = picture ? picture->objectName() : QString();
    if (name.size() <= KingdomDigit) throw RangeError("the personality menu is open on no kingdom's picture");
    const int k = name[KingdomDigit].digitValue();
    if (k < 0 || k >= static_cast<int>(Kingdoms.count)) throw RangeError("kingdom of the personality menu outside 0..5");
    return static_cast<std::size_t>(k);
}

void PersonalityAndCheat::PersonalityPopupMenuPopup() {
    const std::uint8_t personality = state_.Game.image.get(Kingdoms.at(menuKingdom()) + kingdom::AIPersonality);
    const QList<QAction*> items = personalityMenu(controls_).actions();
    // An item's position is the stored value, so a value past the last item leaves none ticked.
    // setChecked does not emit triggered, so this writes nothing back.
    for (qsizetype p = 0; p < items.size(); ++p) items[p]->setChecked(p == personality);
}

void PersonalityAndCheat::PersonalityMenuItemClick(QObject* sender) {
    // A sender that is no QAction casts to null, is not found and gives -1. The menu must keep the
    // order of PersonalityNames, since the position is both stored and looked up there.
    const qsizetype position = personalityMenu(controls_).actions().indexOf(qobject_cast<QAction*>(sender));
    if (position < 0) throw EditorError("the personality chosen is not in its menu");
    const auto personality = static_cast<std::uint8_t>(position);
    state_.Game.image.set(Kingdoms.at(menuKingdom()) + kingdom::AIPersonality, personality);
    // The picture exists here: menuKingdom has thrown above if it does not.
    setHint(*popupComponent(personalityMenu(controls_)), fromUtf8(entry(PersonalityNames, personality)));
    state_.Modified.PersonalityChanged = true;
    frame_.SetSaveButtonState(true);
}

void PersonalityAndCheat::CheaterBoxClick() {
    if (!state_.EditsEnabled) return;
    frame_.SetSaveButtonState(true);
    state_.Modified.CheaterChanged = true;
}

}  // namespace z2
