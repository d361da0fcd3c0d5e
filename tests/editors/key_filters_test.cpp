// What typing does in the spin edits and lists of the hero, castle and
// resources pages: digits only in the counts, nothing in the dates and lists,
// while the arrow keys keep working.
#include "tests/editors/hero_page_fixture.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace z2 {
namespace {

// These tests check which keys the spin edits and lists let through, first by asking each spin
// edit for its typing mode and then by sending real key events. Letters go through typeLetter
// straight to one widget, so a closed list and the view of its open popup are tried separately. A
// refused key must leave both the value and Modified.HeroChanged alone, while an arrow key must
// move the item and run the change handler.
class KeyFilters : public HeroPageTest {
protected:
    static void typeLetter(QWidget& target, char letter) {
        // The key code is counted from Key_A, so the letter must be a lower case a to z.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
        QCoreApplication::sendEvent(&target, &press);
    }
    // The first letter, in small, of an item other than the one shown.
    static char letterOfAnotherItem(const QComboBox& list) {
        // Items that begin like the current one are skipped, because their letter could not show
        // whether typing moved the choice. 0 means that no letter fits, and callers assert against
        // it.
        for (int i = 0; i < list.count(); ++i)
            if (i != list.currentIndex() && !list.itemText(i).isEmpty() &&
                !list.itemText(i).startsWith(list.currentText().left(1)))
                return list.itemText(i).at(0).toLower().toLatin1();
        return 0;
    }
};

TEST_F(KeyFilters, CountsTakeDigitsOnlyAndTheDatesNoTyping) {
    const char* digitsOnly[] = {"ManaQty", "Movement", "CoordX", "CoordY", "Attack", "Defence", "SpellPower",
                                "Knowledge", "GoldQty", "WoodQty", "HgQty", "CrystalsQty", "GemsQty", "SulfurQty",
                                "OreQty"};
    for (const char* name : digitsOnly) EXPECT_EQ(control<SpinEdit>(name).typing(), SpinEdit::Typing::DigitKeysOnly) << name;
    for (const char* prefix : {"HeroMonsterSlot%1Qty", "GarrisonMonsterSlot%1Qty", "CastleReqruitMonsterSlot%1Qty"})
        for (int slot = 1; slot <= (QString(prefix).startsWith("Castle") ? 6 : 5); ++slot) {
            const QString name = QString(prefix).arg(slot);
            EXPECT_EQ(form->components().get<SpinEdit>(name).typing(), SpinEdit::Typing::DigitKeysOnly) << name.toStdString();
        }
    for (const char* name : {"DayInput", "WeekInput", "MonthInput"})
        EXPECT_EQ(control<SpinEdit>(name).typing(), SpinEdit::Typing::None) << name;

    choose("Thundax");
    type("Attack", "12");
    EXPECT_EQ(value("Attack"), 12);
    QTest::keyClicks(&control<SpinEdit>("Attack"), "-+a");
    // Backspace is refused along with the signs and the letter; had it worked, 12 would have
    // become 1.
    QTest::keyClick(&control<SpinEdit>("Attack"), Qt::Key_Backspace);
    EXPECT_EQ(value("Attack"), 12);
}

TEST_F(KeyFilters, TypedLettersChooseNothingInTheListsOpenOrClosedButTheArrowsDo) {
    choose("Thundax");
    for (const char* name : {"Direction", "Skill1Level"}) {
        auto& list = control<QComboBox>(name);
        const int shown = list.currentIndex();
        const char letter = letterOfAnotherItem(list);
        ASSERT_NE(letter, 0) << name;
        typeLetter(list, letter);
        EXPECT_EQ(list.currentIndex(), shown) << name;
        list.showPopup();
        const QModelIndex highlighted = list.view()->currentIndex();
        // An open list sends its keys to the view, so a filter on the combo box alone would still
        // let a letter move the highlight.
        typeLetter(*list.view(), letter);
        EXPECT_EQ(list.view()->currentIndex(), highlighted) << name << " open";
        list.hidePopup();
        EXPECT_FALSE(state.Modified.HeroChanged) << name;

        // The arrow is picked so that there is an item to move to: Down from the top, Up from
        // anywhere else, such as Direction at 3.
        QTest::keyClick(&list, shown == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_NE(list.currentIndex(), shown) << name;
        EXPECT_TRUE(state.Modified.HeroChanged) << name << ": the change handler ran";
        // Lowered again so that the next list starts unmarked; otherwise its check after the
        // letters would fail.
        state.Modified.HeroChanged = false;
    }

    auto& art = control<QComboBox>("Art1");
    const std::uint8_t before = current().get(hero::ArtifactSlots[1]);
    typeLetter(art, 'a');
    EXPECT_EQ(current().get(hero::ArtifactSlots[1]), before);
    // The artifact is compared in the hero itself, which proves that the arrow key reached the
    // handler and did not just move the list.
    QTest::keyClick(&art, Qt::Key_Down);
    EXPECT_NE(current().get(hero::ArtifactSlots[1]), before) << "ArtChange ran";
}

}  // namespace
}  // namespace z2
