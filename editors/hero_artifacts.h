#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"
#include "savegame/hero/spell_scrolls.h"

#include <QObject>

#include <array>
#include <cstdint>

class QCheckBox;
class QMenu;

namespace z2 {

class PictureComboBox;

// The item of ArtifactsImageList that an empty artifact slot shows.
inline constexpr std::uint8_t BlankItem = 103;

// The spell-book box of a spell, through state.SpellCheckIndex.
QCheckBox& SpellBox(const ComponentRegistry& controls, const EditorState& state, std::size_t spell);
// Whether the box's font marks a spell that a Spell Scroll gives.
bool HasScrollMark(const QCheckBox& box);

// The artifacts and spells sub-tabs of the hero page: the fourteen artifact
// slots with their popup menu, the bonuses artifacts give, the spell book and
// the marks of the spells that Spell Scrolls give. The slots and the scroll
// spells are edited in CurrentHero; the spell book is read from its boxes when
// the hero is saved.
class HeroArtifacts : public QObject {
public:
    HeroArtifacts(EditorState& state, ComponentRegistry& controls, PageFrame& frame);

    // Shows the Town Portal boxes, the spell book and the artifact slots of CurrentHero.
    void fill();

    void ArtChange(int slot);
    // Takes the bonus of `removed` off the hero's characteristics and puts the
    // one of `added` on; keeps the Town Portal lock while a Battle Garb is worn.
    void CheckSpecialArtifacts(std::uint8_t removed, std::uint8_t added);
    void SetBattleGrabSpell(bool on);
    void TownPortalSpellExClick();
    void ArtPopupMenuOnPopup();
    void DeleteClick();
    void RelocateToNewSlotClick(QObject* sender);

    void SpellsCheckClick(QCheckBox& box);
    // Marks the spell-book box of the spell the Spell Scroll in `slot` carries.
    void SpellScrollMagicManagement(int slot);
    // Marks the spells of all the scrolls worn, and only those.
    void RepaintScrollSpellMarks();
    void PopUpSelectSpellClick();
    void SpellScrollSelectClick(QObject* sender);

    // The spell book's boxes by SpellId.
    std::array<bool, SpellCount> SpellBookChecked() const;

private:
    void designControls();
    void connectHandlers();
    PictureComboBox& artSlot(int slot) const;
    QMenu& spellMenu() const;
    // The slot 1..14 of the list the slot menu was opened on; 0 for any other control.
    int popupSlot() const;
    void showArtifact(int slot, std::uint8_t artifact);
    bool keepsScrollSpells() const;
    void heroChanged();

    template <class T>
    T& control(const QString& name) const {
        return controls_.get<T>(name);
    }

    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
};

}  // namespace z2
