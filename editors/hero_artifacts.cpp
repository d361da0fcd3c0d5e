/*
 * Keeps the artifact slots, the spell-book boxes and the artifact-driven characteristics in step
 * with CurrentHero. fill loads the controls from the hero and records where each spell box sits,
 * which SpellBox relies on afterwards. The user's choices, deletions and moves write back into
 * CurrentHero, refresh the hints, popup menus and scroll marks they affect, and end in
 * heroChanged. The popup menu handlers find their slot through popupSlot, from the control the
 * menu was opened on.
 */
#include "editors/hero_artifacts.h"

#include "editors/picture_lists.h"
#include "platform/events.h"
#include "platform/font_style.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "platform/popup_menu.h"
#include "platform/spin_edit.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/errors.h"
#include "savegame/hero/artifacts.h"
#include "savegame/ids.h"
#include "savegame/tables/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>

#include <string>

namespace z2 {

namespace {

constexpr int ArtifactItemHeight = 64;
// Spell n belongs to the check box with Tag 438 + n: spell 10 has Tag 448.
constexpr int FirstSpellTag = 438;

// The font colour is itself the record of a mark: HasScrollMark reads it back from the box, so
// nothing else may give a spell box this colour.
const QColor ScrollMark{255, 0, 255};

// The spin edits of the characteristics artifacts change, by Trait.
constexpr const char* TraitControls[TraitCount] = {"Attack", "Defence", "SpellPower", "Knowledge", "Movement"};

QString slotName(const char* prefix, int slot) { return QString("%1%2").arg(QLatin1String(prefix)).arg(slot); }

// The slot a control named prefix + number stands for; 0 when the name is not
// one of prefix + 1..14.
int slotOf(const QObject* control, const char* prefix) {
    if (!control) return 0;
    // Whole names are compared, so "Art12" gives 12 and not 1, and "ArtPopupMenu" gives 0.
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot)
        if (control->objectName() == slotName(prefix, slot)) return slot;
    return 0;
}

void clearScrollMark(QCheckBox& box) {
    setFontColour(box, Qt::black);
    clearHint(box);
}

}  // namespace

// SpellCheckIndex holds a position in the registry's component list, not a Tag. fill has to store
// it first, and it holds only while that list keeps its order.
QCheckBox& SpellBox(const ComponentRegistry& controls, const EditorState& state, std::size_t spell) {
    auto* box = qobject_cast<QCheckBox*>(controls.at(state.SpellCheckIndex.at(spell)).object);
    if (!box) throw EditorError("no spell-book box at the position found for spell " + std::to_string(spell));
    return *box;
}

bool HasScrollMark(const QCheckBox& box) { return fontColour(box) == ScrollMark; }

HeroArtifacts::HeroArtifacts(EditorState& state, ComponentRegistry& controls, PageFrame& frame)
    : state_(state), controls_(controls), frame_(frame) {
    // The controls are set up before any handler is connected, so the blank items and the ticked
    // box set here do not count as edits.
    designControls();
    connectHandlers();
}

PictureComboBox& HeroArtifacts::artSlot(int slot) const { return control<PictureComboBox>(slotName("Art", slot)); }


QMenu& HeroArtifacts::spellMenu() const { return submenuOf(control<QAction>("PopUpSelectSpell")); }

bool HeroArtifacts::keepsScrollSpells() const { return KeepsScrollSpells(state_.Game.gameEdition); }

void HeroArtifacts::designControls() {
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot) {
        PictureComboBox& list = artSlot(slot);
        designPictureList(list, imageList("ArtifactsImageList"), ArtifactItemHeight);
        ignoreTypedCharacters(list);
        list.setCurrentIndex(BlankItem);
    }
    // This box stands in for TownPortalSpell while a slot holds the battle garb. It is permanently
    // ticked and starts hidden, as no hero is loaded yet.
    auto& garbPortal = control<QCheckBox>("TownPortalSpellEx");
    garbPortal.setChecked(true);
    setFontStyle(garbPortal, ScrollMark, true);
    garbPortal.hide();

    // An action group is exclusive by default, so ticking one spell unticks the one before. The
    // menu is its parent and deletes it.
    auto* spells = new QActionGroup(&spellMenu());
    for (QAction* item : spellMenu().actions()) {
        item->setCheckable(true);
        spells->addAction(item);
    }
}

void HeroArtifacts::connectHandlers() {
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot)
        onUserChoice(artSlot(slot), this, [this, slot] { ArtChange(slot); });
    onCheckedChange(control<QCheckBox>("TownPortalSpellEx"), this, [this] { TownPortalSpellExClick(); });

    auto& menu = control<QMenu>("ArtPopupMenu");
    connectGuarded(&menu, &QMenu::aboutToShow, this, [this] { ArtPopupMenuOnPopup(); });
    connectGuarded(&control<QAction>("Delete1"), &QAction::triggered, this, [this] { DeleteClick(); });
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot) {
        // The action itself is passed on, because RelocateToNewSlotClick reads the target slot
        // from its name: "RemoveSlot7" means slot 7.
        QAction* item = &control<QAction>(slotName("RemoveSlot", slot));
        connectGuarded(item, &QAction::triggered, this, [this, item] { RelocateToNewSlotClick(item); });
    }
    connectGuarded(&spellMenu(), &QMenu::aboutToShow, this, [this] { PopUpSelectSpellClick(); });
    for (QAction* item : spellMenu().actions())
        connectGuarded(item, &QAction::triggered, this, [this, item] { SpellScrollSelectClick(item); });

    // The boxes are found by kind and Tag here, since SpellBox cannot be used until fill has
    // stored their positions.
    for (const Component& c : controls_.components()) {
        const int tag = tagOf(c.object);
        if (c.kind != Kind::CheckBox || tag < FirstSpellTag || tag >= FirstSpellTag + int{SpellCount}) continue;
        auto* box = qobject_cast<QCheckBox*>(c.object);
        onCheckedChange(*box, this, [this, box] { SpellsCheckClick(*box); });
    }
}

void HeroArtifacts::fill() {
    const HeroCopy& hero = state_.CurrentHero;
    // Starts from no garb, so that one worn by the hero shown before leaves no trace; the slot
    // loop below turns it on again if this hero has one.
    SetBattleGrabSpell(false);

    for (std::size_t spell = 0; spell < SpellCount; ++spell) {
        const auto& components = controls_.components();
        const auto found = std::ranges::find_if(components, [spell](const Component& c) {
            return c.kind == Kind::CheckBox && tagOf(c.object) == FirstSpellTag + int(spell);
        });
        if (found == components.end()) throw EditorError("no spell-book box for spell " + std::to_string(spell));
        state_.SpellCheckIndex[spell] = static_cast<std::size_t>(found - components.begin());
        QCheckBox& box = SpellBox(controls_, state_, spell);
        // Only a stored 1 ticks the box; other values show as unticked.
        box.setChecked(hero.get(hero::SpellBook[spell]) == 1);
        clearScrollMark(box);
    }

    for (int slot = 1; slot <= ArtifactSlotCount; ++slot) {
        // Item numbers in the lists are artifact numbers, so artifact 5 selects item 5, while an
        // empty slot selects BlankItem.
        const std::uint8_t artifact = hero.get(hero::ArtifactSlots[slot]);
        // An artifact byte past the list selects no item; its hint then stops the load.
        artSlot(slot).setCurrentIndex(IsNoArtifact(artifact) ? BlankItem : artifact);
        showArtifact(slot, artifact);
        if (artifact == ArtBattleGarb) SetBattleGrabSpell(true);
    }
    // Comes last because it needs the position of every spell box, and because the hint of a
    // marked box depends on whether the box is ticked.
    RepaintScrollSpellMarks();
}

// The hint and popup menu of a slot holding `artifact`.
void HeroArtifacts::showArtifact(int slot, std::uint8_t artifact) {
    PictureComboBox& list = artSlot(slot);
    if (IsNoArtifact(artifact)) {
        clearHint(list);
        // An empty slot offers no menu, as it has nothing to delete or move. It can still be the
        // target of a move from another slot.
        setPopupMenu(list, nullptr);
        return;
    }
    // Stays unset when the save's edition keeps no scroll spells, so the hint is built without
    // one.
    std::optional<std::uint8_t> spell;
    if (keepsScrollSpells()) spell = state_.CurrentHero.get(hero::ScrollSpells[slot]);
    setHint(list, fromUtf8(ArtifactSlotHint(state_.LangIndex, artifact, spell)));
    setShowHint(list, true);
    setPopupMenu(list, frame_.ArtSlotPopup());
}

void HeroArtifacts::ArtChange(int slot) {
    HeroCopy& hero = state_.CurrentHero;
    const int item = artSlot(slot).currentIndex();
    if (item < 0) throw RangeError("no artifact chosen");
    // Read before the slot is overwritten: CheckSpecialArtifacts needs both the artifact taken off
    // and the one put on.
    const std::uint8_t old = hero.get(hero::ArtifactSlots[slot]);
    if (IsNoArtifact(item)) {
        hero.set(hero::ArtifactSlots[slot], EmptySlot);
        hero.set(hero::ScrollSpells[slot], std::uint8_t{0});
    } else {
        const auto artifact = static_cast<std::uint8_t>(item);
        hero.set(hero::ArtifactSlots[slot], artifact);
        // A new scroll carries Fireball.
        hero.set(hero::ScrollSpells[slot], artifact == ArtSpellScroll ? std::uint8_t{0} : EmptySlot);
    }
    // Has to follow the writes above, since the hint takes the scroll's spell from the hero.
    showArtifact(slot, hero.get(hero::ArtifactSlots[slot]));
    RepaintScrollSpellMarks();
    CheckSpecialArtifacts(old, hero.get(hero::ArtifactSlots[slot]));
    heroChanged();
}

// Moves the characteristics from the effect of one artifact to that of another. The slot lists
// must already show the new state, because the garb search below reads them and not the hero.
void HeroArtifacts::CheckSpecialArtifacts(std::uint8_t removed, std::uint8_t added) {
    TraitValues values{};
    std::array<TraitLimits, TraitCount> limits{};
    for (std::size_t t = 0; t < TraitCount; ++t) {
        const auto& spin = control<SpinEdit>(TraitControls[t]);
        values[t] = spin.value();
        // The limits of each spin edit go along with its value, so that ChangeArtifact knows the
        // range each characteristic has on the page.
        limits[t] = {spin.minValue(), spin.maxValue()};
    }
    values = ChangeArtifact(values, limits, removed, added);
    // Each spin edit's change handler stores the value into the hero.
    for (std::size_t t = 0; t < TraitCount; ++t) control<SpinEdit>(TraitControls[t]).setValue(values[t]);

    // Removing one garb does not settle the matter, as another slot may hold a second one. All
    // slots are searched, and the special box goes only when none is left.
    if (removed == ArtBattleGarb || added == ArtBattleGarb) {
        bool worn = false;
        for (int slot = 1; slot <= ArtifactSlotCount; ++slot)
            worn = worn || artSlot(slot).currentIndex() == ArtBattleGarb;
        SetBattleGrabSpell(worn);
    }
}

void HeroArtifacts::SetBattleGrabSpell(bool on) {
    // The two Town Portal boxes take turns: one is shown exactly when the other is hidden.
    control<QWidget>("TownPortalSpell").setVisible(!on);
    auto& garbPortal = control<QCheckBox>("TownPortalSpellEx");
    garbPortal.setVisible(on);
    setHint(garbPortal, fromUtf8(text(HintBattleGarbSpell, state_.LangIndex)));
    setShowHint(garbPortal, on);
}

// Undoes an untick by the user. Setting the tick runs this handler once more, but the box is then
// ticked already, so the second call changes nothing and the recursion ends.
void HeroArtifacts::TownPortalSpellExClick() { control<QCheckBox>("TownPortalSpellEx").setChecked(true); }

// Gives 0 when the menu was last opened on something other than an artifact slot; callers have to
// check for it.
int HeroArtifacts::popupSlot() const { return slotOf(popupComponent(control<QMenu>("ArtPopupMenu")), "Art"); }

void HeroArtifacts::ArtPopupMenuOnPopup() {
    const int own = popupSlot();
    if (own != 0 && !IsNoArtifact(artSlot(own).currentIndex())) {
        // A base-edition save cannot keep the spell chosen.
        const bool scroll = artSlot(own).currentIndex() == ArtSpellScroll;
        control<QAction>("PopUpSelectSpell").setVisible(scroll && keepsScrollSpells());
    }
    // A slot cannot be moved onto itself, so its own entry is greyed; the entry enabled last time
    // comes back in the same pass.
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot)
        control<QAction>(slotName("RemoveSlot", slot)).setEnabled(slot != own);
}

void HeroArtifacts::DeleteClick() {
    const int slot = popupSlot();
    if (slot == 0) return;
    PictureComboBox& list = artSlot(slot);
    // Taken from the list before it is blanked, for the scroll test and for CheckSpecialArtifacts
    // below.
    const int old = list.currentIndex();
    if (IsNoArtifact(old)) return;
    HeroCopy& hero = state_.CurrentHero;
    list.setCurrentIndex(BlankItem);
    hero.set(hero::ArtifactSlots[slot], EmptySlot);
    if (old == ArtSpellScroll) hero.set(hero::ScrollSpells[slot], std::uint8_t{0});
    showArtifact(slot, EmptySlot);
    // From all slots, so another scroll of the same spell keeps its mark.
    RepaintScrollSpellMarks();
    // Runs after the list was blanked, otherwise the search for a remaining garb would still find
    // the deleted one.
    CheckSpecialArtifacts(static_cast<std::uint8_t>(old), BlankItem);
    heroChanged();
}

// Exchanges two slots and does not overwrite the target: moving slot 3 to slot 7 brings whatever
// slot 7 held, or its emptiness, to slot 3. The artifacts and scroll spells as a whole stay the
// same, so neither the characteristics nor the scroll marks need refreshing.
void HeroArtifacts::RelocateToNewSlotClick(QObject* sender) {
    const int source = popupSlot();
    const int target = slotOf(sender, "RemoveSlot");
    if (source == 0 || target == 0 || source == target) return;
    HeroCopy& hero = state_.CurrentHero;
    PictureComboBox& from = artSlot(source);
    PictureComboBox& to = artSlot(target);

    // All that belongs to a slot's content and must travel with it. Without the scroll spell, a
    // moved scroll would take on the spell stored for the target slot.
    struct SlotLook {
        int item;
        QString hint;
        bool showsHint;
        QMenu* menu;
        std::uint8_t scrollSpell;
    };
    const auto lookOf = [&](PictureComboBox& list, int slot) {
        return SlotLook{list.currentIndex(), hint(list), showsHint(list), popupMenu(list),
                        hero.get(hero::ScrollSpells[slot])};
    };
    const auto show = [&](PictureComboBox& list, int slot, const SlotLook& look) {
        list.setCurrentIndex(look.item);
        setHint(list, look.hint);
        setShowHint(list, look.showsHint);
        setPopupMenu(list, look.menu);
        hero.set(hero::ScrollSpells[slot], look.scrollSpell);
    };
    // The source's look is saved first, because the next line overwrites it.
    const SlotLook moved = lookOf(from, source);
    show(from, source, lookOf(to, target));
    show(to, target, moved);

    // The lists now hold the new order, and the artifact bytes are rewritten from them; the blank
    // item is stored as EmptySlot.
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot) {
        const int item = artSlot(slot).currentIndex();
        hero.set(hero::ArtifactSlots[slot], IsNoArtifact(item) ? EmptySlot : static_cast<std::uint8_t>(item));
    }
    heroChanged();
}

void HeroArtifacts::SpellsCheckClick(QCheckBox& box) {
    // Changes made while edits are disabled neither alter the hint nor mark the hero as changed.
    if (!state_.EditsEnabled) return;
    setHint(box, fromUtf8(ScrollSpellHint(state_.LangIndex, box.isChecked())));
    // The tick is not stored in CurrentHero here; SpellBookChecked collects the ticks from the
    // boxes.
    heroChanged();
}

void HeroArtifacts::SpellScrollMagicManagement(int slot) {
    if (slot < 1 || slot > ArtifactSlotCount)
        throw RangeError("artifact slot " + std::to_string(slot) + " outside 1..14");
    const std::uint8_t spell = state_.CurrentHero.get(hero::ScrollSpells[slot]);
    // Spell numbers past the table have no box. EmptySlot must not get this far either, which is
    // why RepaintScrollSpellMarks filters it out.
    if (spell >= SpellCount) throw RangeError("scroll spell " + std::to_string(spell) + " outside 0..64");
    QCheckBox& box = SpellBox(controls_, state_, spell);
    setFontColour(box, ScrollMark);
    setShowHint(box, true);
    setHint(box, fromUtf8(ScrollSpellHint(state_.LangIndex, box.isChecked())));
}

void HeroArtifacts::RepaintScrollSpellMarks() {
    const HeroCopy& hero = state_.CurrentHero;
    // Without scroll spells in the save the set is empty, so the loop below clears every mark.
    // With scrolls of spells 0 and 12, boxes 0 and 12 are left alone and the others are cleared.
    const SpellSet marked = keepsScrollSpells() ? ScrollMarkedSpells(hero) : SpellSet{};
    // A box whose scroll has gone loses the scroll's hint with its mark.
    for (std::size_t spell = 0; spell < SpellCount; ++spell)
        if (!marked[spell]) clearScrollMark(SpellBox(controls_, state_, spell));
    if (!keepsScrollSpells()) return;
    for (int slot = 1; slot <= ArtifactSlotCount; ++slot)
        if (hero.get(hero::ArtifactSlots[slot]) == ArtSpellScroll && hero.get(hero::ScrollSpells[slot]) != EmptySlot)
            SpellScrollMagicManagement(slot);
}

void HeroArtifacts::PopUpSelectSpellClick() {
    const int slot = popupSlot();
    if (slot == 0) throw RangeError("the spell menu is open on no artifact slot");
    const std::uint8_t spell = state_.CurrentHero.get(hero::ScrollSpells[slot]);
    const QList<QAction*> items = spellMenu().actions();
    // Menu items stand in spell order, so the spell number is the item's position. The check comes
    // before the access, as a stored byte may exceed the menu.
    if (spell >= items.size()) throw RangeError("scroll spell " + std::to_string(spell) + " outside 0..64");
    items[spell]->setChecked(true);
}

void HeroArtifacts::SpellScrollSelectClick(QObject* sender) {
    const int slot = popupSlot();
    if (slot == 0) throw RangeError("the spell menu is open on no artifact slot");
    const auto position = spellMenu().actions().indexOf(qobject_cast<QAction*>(sender));
    if (position < 0) throw EditorError("the spell chosen is not in the spell menu");
    const auto spell = static_cast<std::uint8_t>(position);
    state_.CurrentHero.set(hero::ScrollSpells[slot], spell);
    // Has to follow the new spell's storing. The old spell's box loses its mark unless another
    // scroll still carries that spell.
    RepaintScrollSpellMarks();
    // The slot still holds the same scroll, but its hint was built for the spell before.
    setHint(artSlot(slot), fromUtf8(ArtifactSlotHint(state_.LangIndex, ArtSpellScroll, spell)));
    heroChanged();
}

// Reads the ticks straight from the boxes by Tag, without SpellCheckIndex: Tag 440 fills entry 2.
// An entry for which no box is found stays false.
std::array<bool, SpellCount> HeroArtifacts::SpellBookChecked() const {
    std::array<bool, SpellCount> checked{};
    for (const Component& c : controls_.components()) {
        const int tag = tagOf(c.object);
        if (c.kind == Kind::CheckBox && tag >= FirstSpellTag && tag < FirstSpellTag + int{SpellCount})
            checked[static_cast<std::size_t>(tag - FirstSpellTag)] = qobject_cast<QCheckBox*>(c.object)->isChecked();
    }
    return checked;
}

// The handlers call this after their writes, so one that throws on the way does not reach it. It
// only flags the change and updates the save button; the game image is not touched here.
void HeroArtifacts::heroChanged() {
    state_.Modified.HeroChanged = true;
    frame_.SetSaveButtonState(true);
}

}  // namespace z2
