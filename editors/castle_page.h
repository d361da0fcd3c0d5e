#pragma once

#include "editors/page_frame.h"
#include "editors/rename_editor.h"
#include "platform/component_registry.h"
#include "savegame/castle/buildings.h"
#include "savegame/editing/editor_state.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QAbstractButton;
class QComboBox;

namespace z2 {

class HeroPage;
class PictureComboBox;
class SpinEdit;
struct ItemCanvas;

// The castle page: the castle selector and the three sub-tabs of the castle
// shown (buildings with the tavern heroes, mage guild spells, troops), which
// the page fills from CurrentCastle and whose edits go back into it and into
// TavernWork. The controls are found in the window's registry, the building
// controls and guild level buttons by their Tags.
class CastlePage : public QObject {
public:
    CastlePage(EditorState& state, ComponentRegistry& controls, PageFrame& frame, HeroPage& heroPage);

    // Refills CastleNameBox and state.CastleBoxIndex with the castles in use.
    void FindAllCastles();
    // Loads the castle chosen in CastleNameBox into CurrentCastle and shows
    // it, first asking about unsaved edits of the castle shown.
    void FindCastleButtonClick();
    // Paints item `canvas.index` of CastleNameBox: the flag of the castle's
    // kingdom and its name.
    void CastleNameBoxDrawItem(ItemCanvas& canvas) const;
    // Leads from a visiting hero's picture, this page's or a castle
    // statistics row's, to that hero on the hero page.
    void TavernaHeroImageClick(QObject* sender);

    void DepictCastleGarrison();
    void GarrisonMonsterTypeSlotSelect(int slot, int item);
    void GarrisonMonsterSlotQtyChange(int slot);

    // Refreshes TavernWork and the two tavern lists for the castle's owner.
    void FillTavernaHeroesBoxNames();
    // list 1 or 2, the item the user chose.
    void TavernaHeroComboBoxSelect(int list, int item);
    // Paints an item of a tavern list, the hero's portrait, and gives the
    // list the hint describing that hero.
    void TavernaHeroDraw(PictureComboBox& list, ItemCanvas& canvas) const;

    // A building control (Tags 101..126) changed its checked state.
    void BuildingClick(int tag);
    void DepictCastleAvailableTroops();
    void CastleAvailableTroopsToReqruit(int slot);
    void FormationClick(bool grouped);

    // A guild level button became checked, or the library box changed.
    void MagicTowerChange(QObject* sender);
    void DepictMagicGuildSpells();
    // Spell11Change .. Spell52Change: slot 1.. of guild level 1..5.
    void SpellChange(int level, int slot);

    // The castle page as the window's reset leaves it: no castle shown.
    void Reset();
    // File, Close takes the forbidden mark off the castle button.
    void ResetOnClose();

private:
    void designControls();
    void connectHandlers();
    void showVisitingHero();
    void showBuildings();
    void showForbiddenMark(bool forbidden);
    void showGlyph(bool castle);
    void showCaptainFormation();
    void castleChanged();
    // The value a count control stores: what it shows, held within its limits.
    static std::uint16_t countValue(const SpinEdit& count);

    template <class T>
    T& control(const QString& name) const {
        return controls_.get<T>(name);
    }
    QAbstractButton& building(int tag) const;
    PictureComboBox& tavernList(int list) const;
    QComboBox& spellSlot(int level, int slot) const;

    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
    HeroPage& heroPage_;
    RenameEditor rename_;
    // The building boxes and guild level buttons by Tag - 101.
    std::array<QAbstractButton*, 32> byTag_{};
    // The building controls' captions as the window was built with them.
    std::array<QString, BuildingCount> designedCaptions_;
    int PrevCastleIndex = 0;  // the item of CastleNameBox whose castle was loaded last
    // The item each tavern list shows, as the last fill or choice left it.
    std::array<std::optional<int>, 2> TavernPrevHero;
};

}  // namespace z2
