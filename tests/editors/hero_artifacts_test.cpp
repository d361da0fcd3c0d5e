// The artifacts and spells sub-tabs of the hero page on the real main window:
// slots, their popup menu, bonuses, the Battle Garb's Town Portal and the
// marks of scroll spells, into the hero record of the file.
#include "tests/editors/hero_page_fixture.h"

#include "editors/hero_artifacts.h"
#include "platform/font_style.h"
#include "platform/popup_menu.h"
#include "platform/window_builder.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/spell_hints.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

namespace z2 {
namespace {

// Blank is a position in the artifact list, not a stored value: an empty slot shows item 103 and
// is kept in the hero record as EmptySlot.
constexpr std::uint8_t UltimateSword = 1, CrystalBall = 91, Blank = 103;
constexpr std::size_t Fireball = 0, Haste = 9, Bless = 14;
const QColor Magenta{255, 0, 255};

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A scroll's hint is the artifact's own text with the hint of its spell put straight after it.
// Language 0 is Russian and 1 is English.
QString scrollHint(int lang, std::size_t spell) {
    return utf8(text(ArtifactHints, lang, ArtSpellScroll)) + utf8(text(SpellHints, lang, spell));
}

// The slots share one popup menu, and its actions work on the slot it was last opened for. The
// helpers therefore open the menu on a slot before they trigger anything.
class HeroArtifactsTest : public HeroPageTest {
protected:
    QComboBox& art(int slot) { return form->components().get<QComboBox>(QString("Art%1").arg(slot)); }
    QCheckBox& spellBox(std::size_t spell) { return SpellBox(form->components(), state, spell); }
    bool marked(std::size_t spell) { return fontColour(spellBox(spell)) == Magenta; }

    // A right click on the slot: its menu opens there.
    QMenu& openMenu(int slot) {
        // The menu is left open for the caller to look at, and the caller has to hide it.
        auto& menu = control<QMenu>("ArtPopupMenu");
        EXPECT_TRUE(openPopupMenu(art(slot), QPoint(0, 0))) << "slot " << slot << " has no menu";
        return menu;
    }
    void menuChoice(int slot, const char* item) {
        QMenu& menu = openMenu(slot);
        control<QAction>(item).trigger();
        menu.hide();
    }
    QMenu& spellMenu() { return submenuOf(control<QAction>("PopUpSelectSpell")); }
    // Opens the spell submenu of the slot's menu and clicks spell `spell`.
    void chooseSpell(int slot, std::size_t spell) {
        QMenu& menu = openMenu(slot);
        // The submenu is opened as a user would open it, and its actions stand in the order of the
        // spell numbers, so a number serves as the position. The inner menu is hidden before the
        // outer one.
        spellMenu().popup(QPoint(0, 0));
        spellMenu().actions().at(static_cast<qsizetype>(spell))->trigger();
        spellMenu().hide();
        menu.hide();
    }
};

TEST_F(HeroArtifactsTest, ChoosingAHeroShowsItsSlotsAndTheSpellItsScrollGives) {
    choose("Ariel");

    EXPECT_EQ(art(1).currentIndex(), ArtSpellScroll);
    EXPECT_EQ(hint(art(1)), scrollHint(1, Haste));
    EXPECT_TRUE(showsHint(art(1)));
    EXPECT_EQ(popupMenu(art(1)), &control<QMenu>("ArtPopupMenu"));
    EXPECT_EQ(art(2).currentIndex(), Blank);
    EXPECT_FALSE(showsHint(art(2)));
    EXPECT_EQ(popupMenu(art(2)), nullptr);

    EXPECT_TRUE(marked(Haste));
    EXPECT_TRUE(showsHint(spellBox(Haste)));
    EXPECT_EQ(hint(spellBox(Haste)), utf8(text(SpellScrollSpellHints, 1, 0)));
    // The box names do not follow the spell numbers: Haste is spell 9 but sits in CheckBox25. That
    // is why spellBox() goes through SpellBox() instead of building a name.
    EXPECT_EQ(spellBox(Haste).objectName(), "CheckBox25");
    EXPECT_FALSE(marked(Bless));
    // Two controls stand for the Town Portal, a normal one and a locked one, and one of them is
    // shown at a time.
    EXPECT_FALSE(shown("TownPortalSpellEx"));
    EXPECT_TRUE(shown("TownPortalSpell"));
    EXPECT_FALSE(state.Modified.HeroChanged);
}

TEST_F(HeroArtifactsTest, ABonusGoesOnAndOffThroughTheSpinEditsClampedAtTheirLimits) {
    choose("Thundax");
    type("Attack", "250");
    control<QWidget>("Attack").clearFocus();

    pick("Art2", UltimateSword);
    // The sword adds 12, and 250 + 12 is held at 255.
    EXPECT_EQ(value("Attack"), 255);
    EXPECT_EQ(current().get(hero::HeroAttack), 255);
    EXPECT_EQ(current().get(hero::ArtifactSlots[2]), UltimateSword);
    // Two different values mean no spell: an artifact other than a scroll keeps EmptySlot, while a
    // slot with nothing in it keeps 0.
    EXPECT_EQ(current().get(hero::ScrollSpells[2]), EmptySlot);
    EXPECT_TRUE(showsHint(art(2)));
    EXPECT_TRUE(saveEnabled());

    pick("Art2", Blank);
    // Taking the sword off subtracts the full 12 from 255 and gives 243, not the 250 typed before.
    // What the limit cut off is not remembered.
    EXPECT_EQ(value("Attack"), 243);
    EXPECT_EQ(current().get(hero::HeroAttack), 243);
    EXPECT_EQ(current().get(hero::ArtifactSlots[2]), EmptySlot);
    EXPECT_EQ(current().get(hero::ScrollSpells[2]), 0);
    EXPECT_FALSE(showsHint(art(2)));
    EXPECT_EQ(popupMenu(art(2)), nullptr);
}

TEST_F(HeroArtifactsTest, TheTownPortalStaysLockedWhileABattleGarbIsWorn) {
    choose("Thundax");
    const int attack = value("Attack");

    pick("Art2", ArtBattleGarb);
    pick("Art3", ArtBattleGarb);
    // Each Battle Garb adds 5 to the attack, so two give 10.
    EXPECT_EQ(value("Attack"), attack + 10);
    EXPECT_TRUE(shown("TownPortalSpellEx"));
    EXPECT_FALSE(shown("TownPortalSpell"));
    EXPECT_TRUE(showsHint(control<QObject>("TownPortalSpellEx")));

    auto& locked = control<QCheckBox>("TownPortalSpellEx");
    locked.click();
    EXPECT_TRUE(locked.isChecked()) << "a click never clears it";

    pick("Art2", UltimateSword);
    // The sword takes the place of one garb: 5 is left from the other garb and 12 comes from the
    // sword. The lock has to look at every slot, not just the one that changed.
    EXPECT_EQ(value("Attack"), attack + 5 + 12);
    EXPECT_TRUE(shown("TownPortalSpellEx")) << "the other Battle Garb keeps the lock";

    pick("Art3", CrystalBall);
    // The Crystal Ball adds nothing to the attack, so only the sword's 12 remains, and with the
    // last garb gone the normal box returns.
    EXPECT_EQ(value("Attack"), attack + 12);
    EXPECT_FALSE(shown("TownPortalSpellEx"));
    EXPECT_TRUE(shown("TownPortalSpell"));
    EXPECT_FALSE(showsHint(control<QObject>("TownPortalSpellEx")));
}

TEST_F(HeroArtifactsTest, ScrollMarksFollowEveryScrollWorn) {
    choose("Ariel");  // slot 1: a scroll of Haste

    pick("Art2", ArtSpellScroll);
    // A new scroll starts with spell 0, which is Fireball. An empty slot stores 0 as well, so the
    // spell byte means something only beside a scroll in the same slot.
    EXPECT_EQ(current().get(hero::ScrollSpells[2]), Fireball);
    EXPECT_EQ(hint(art(2)), scrollHint(1, Fireball));
    EXPECT_TRUE(marked(Fireball));
    EXPECT_TRUE(marked(Haste));

    // Changing the spell has to take the mark from the old one and set the new one. Haste is now
    // given twice, so removing one scroll below must not clear its mark.
    chooseSpell(2, Haste);
    EXPECT_EQ(current().get(hero::ScrollSpells[2]), Haste);
    EXPECT_EQ(hint(art(2)), scrollHint(1, Haste));
    EXPECT_TRUE(marked(Haste)) << "two scrolls of one spell";
    EXPECT_FALSE(marked(Fireball));
    EXPECT_FALSE(showsHint(spellBox(Fireball))) << "the box that lost its mark loses its hint";
    EXPECT_EQ(hint(spellBox(Fireball)), "");

    // The submenu ticks the spell of the slot it opens on, and only that one.
    openMenu(2);
    spellMenu().popup(QPoint(0, 0));
    for (qsizetype s = 0; s < spellMenu().actions().size(); ++s)
        EXPECT_EQ(spellMenu().actions()[s]->isChecked(), s == Haste) << "spell " << s;
    spellMenu().hide();
    control<QMenu>("ArtPopupMenu").hide();

    menuChoice(1, "Delete1");
    EXPECT_EQ(current().get(hero::ArtifactSlots[1]), EmptySlot);
    EXPECT_EQ(current().get(hero::ScrollSpells[1]), 0);
    EXPECT_TRUE(marked(Haste)) << "the other scroll still gives Haste";
    EXPECT_TRUE(showsHint(spellBox(Haste)));

    menuChoice(2, "Delete1");
    EXPECT_FALSE(marked(Haste));
    EXPECT_FALSE(showsHint(spellBox(Haste)));
    EXPECT_EQ(art(2).currentIndex(), Blank);
    EXPECT_EQ(popupMenu(art(2)), nullptr);
}

TEST_F(HeroArtifactsTest, TheSlotMenuOffersTheOtherSlotsAndASpellOnlyOnAScroll) {
    choose("Ariel");
    // Slot 3 gets an artifact that is not a scroll, to compare its menu with that of the scroll in
    // slot 1.
    pick("Art3", UltimateSword);

    openMenu(3);
    for (int slot = 1; slot <= 14; ++slot)
        EXPECT_EQ(control<QAction>(QString("RemoveSlot%1").arg(slot).toLatin1()).isEnabled(), slot != 3) << slot;
    EXPECT_FALSE(control<QAction>("PopUpSelectSpell").isVisible());
    control<QMenu>("ArtPopupMenu").hide();

    openMenu(1);
    EXPECT_TRUE(control<QAction>("PopUpSelectSpell").isVisible());
    control<QMenu>("ArtPopupMenu").hide();
}

TEST_F(HeroArtifactsTest, AMovedScrollTakesItsSpellAlongAndSavesIntoTheHerosRecord) {
    choose("Ariel");
    const int power = value("SpellPower");
    pick("Art4", UltimateSword);

    // The order matters: the scroll leaves slot 1 for slot 7 first, which frees slot 1 for the
    // sword from slot 4.
    menuChoice(1, "RemoveSlot7");
    menuChoice(4, "RemoveSlot1");

    EXPECT_EQ(art(7).currentIndex(), ArtSpellScroll);
    EXPECT_EQ(hint(art(7)), scrollHint(1, Haste));
    EXPECT_EQ(popupMenu(art(7)), &control<QMenu>("ArtPopupMenu"));
    EXPECT_EQ(art(4).currentIndex(), Blank);
    EXPECT_FALSE(showsHint(art(4)));
    EXPECT_EQ(popupMenu(art(4)), nullptr);
    EXPECT_EQ(value("SpellPower"), power) << "moving changes no characteristic";
    EXPECT_TRUE(marked(Haste));
    save();

    const SaveImage saved = savedImage();
    const std::size_t ariel = Heroes.at(19);
    // The spell byte moves along with its artifact: the sword brings EmptySlot to slot 1, the
    // vacated slot 4 falls back to 0 and the scroll keeps Haste in slot 7.
    const struct {
        int slot;
        std::uint8_t artifact, spell;
    } expected[] = {{1, UltimateSword, EmptySlot}, {4, EmptySlot, 0}, {7, ArtSpellScroll, Haste}};
    for (const auto& s : expected) {
        EXPECT_EQ(saved.get(ariel + hero::ArtifactSlots[s.slot]), s.artifact) << "slot " << s.slot;
        EXPECT_EQ(saved.get(ariel + hero::ScrollSpells[s.slot]), s.spell) << "slot " << s.slot;
    }
    EXPECT_EQ(saved.get(ariel + hero::SpellBook[Haste]), 0) << "the scroll's spell stays out of the book";
    EXPECT_EQ(saved.get(Heroes.at(7) + hero::ArtifactSlots[7]), EmptySlot) << "no other hero changes";
}

TEST_F(HeroArtifactsTest, ACheckedSpellBoxGoesIntoTheBookAndItsScrollHintFollows) {
    choose("Ariel");
    chooseSpell(1, Bless);
    ASSERT_TRUE(marked(Bless));
    // 37 is the length of the expected sentence; the rest of the hint depends on whether the book
    // holds the spell.
    EXPECT_EQ(hint(spellBox(Bless)).left(37), "The Spell Scroll provides this Spell.");

    spellBox(Bless).click();
    // The marked box has two hints: entry 0 while only the scroll gives the spell and entry 1 once
    // it is in the book too.
    EXPECT_EQ(hint(spellBox(Bless)), utf8(text(SpellScrollSpellHints, 1, 1)));
    EXPECT_TRUE(saveEnabled());
    save();

    const SaveImage saved = savedImage();
    EXPECT_EQ(saved.get(Heroes.at(19) + hero::SpellBook[Bless]), 1);
    // Book and scroll are stored apart, so adding Bless to the book leaves the scroll's own byte
    // alone.
    EXPECT_EQ(saved.get(Heroes.at(19) + hero::ScrollSpells[1]), Bless);
}

TEST_F(HeroArtifactsTest, ALanguageSwitchKeepsTheScrollsSpellInItsHints) {
    choose("Ariel");
    pick("Art2", ArtBattleGarb);

    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));

    // A switch cannot just look up the artifact's text again, since a scroll's hint also needs the
    // spell of its slot in the new language.
    EXPECT_EQ(hint(art(1)), scrollHint(0, Haste));
    EXPECT_EQ(hint(art(2)), utf8(text(ArtifactHints, 0, ArtBattleGarb)));
    EXPECT_EQ(art(3).currentIndex(), Blank);
    EXPECT_EQ(hint(art(3)), "") << "an empty slot keeps its empty hint";
    EXPECT_EQ(hint(spellBox(Haste)), utf8(text(SpellScrollSpellHints, 0, 0)));
    EXPECT_EQ(hint(control<QObject>("TownPortalSpellEx")), utf8(text(HintBattleGarbSpell, 0)));
}

// Takes over every helper and changes only the kind of save the fixture works with.
class BaseEditionArtifacts : public HeroArtifactsTest {
protected:
    SaveFileKind saveKind() const override { return SaveFileKind::BaseSingle; }
};

// A base-edition hero record keeps no scroll spell: the page offers none and
// claims none, and the artifacts still save.
TEST_F(BaseEditionArtifacts, AScrollNamesNoSpellAndTheArtifactsSave) {
    choose("Ariel");
    // Without a stored spell the hint is the artifact's text alone, with nothing added after it.
    EXPECT_EQ(hint(art(1)), utf8(text(ArtifactHints, 1, ArtSpellScroll)));
    for (std::size_t s = 0; s < SpellCount; ++s) EXPECT_FALSE(marked(s)) << "spell " << s;
    openMenu(1);
    EXPECT_FALSE(control<QAction>("PopUpSelectSpell").isVisible());
    control<QMenu>("ArtPopupMenu").hide();

    // One artifact is moved and another picked, so both ways of filling a slot are saved. Only the
    // artifact bytes are read back, as this record has no spell bytes.
    menuChoice(1, "RemoveSlot3");
    pick("Art5", UltimateSword);
    save();

    const SaveImage saved = savedImage();
    const std::size_t ariel = Heroes.at(19);
    EXPECT_EQ(saved.get(ariel + hero::ArtifactSlots[1]), EmptySlot);
    EXPECT_EQ(saved.get(ariel + hero::ArtifactSlots[3]), ArtSpellScroll);
    EXPECT_EQ(saved.get(ariel + hero::ArtifactSlots[5]), UltimateSword);
}

}  // namespace
}  // namespace z2
