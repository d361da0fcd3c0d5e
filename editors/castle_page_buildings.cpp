// The castle page's building controls, the recruitable troops their
// dwellings offer and the captain's formation.
#include "editors/castle_page.h"

#include "editors/formation_pictures.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/spin_edit.h"
#include "platform/utf8_text.h"
#include "savegame/castle/buildings.h"
#include "savegame/castle/dwellings.h"
#include "savegame/ids.h"
#include "savegame/tables/monster_hints.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

namespace z2 {

namespace {

// These are the names under which showFormation looks the two labels up, so they must match the
// controls in the window.
constexpr FormationPair CaptainFormation{"CaptainSpreadFormation", "CaptainGroupedFormation"};

QString recruitImage(int slot) { return QString("CastleReqruitMonster%1Image").arg(slot); }
QString recruitCount(int slot) { return QString("CastleReqruitMonsterSlot%1Qty").arg(slot); }

}  // namespace

void CastlePage::BuildingClick(int tag) {
    if (!state_.EditsEnabled) return;
    CastleCopy& castle = state_.CurrentCastle;
    const std::uint32_t bits = castle.get(castle::BuildingBits);
    const bool checked = building(tag).isChecked();
    if (tag >= FirstDwellingTag) {
        std::array<bool, DwellingCount> boxes{};
        for (int j = 0; j < DwellingCount; ++j) boxes[static_cast<std::size_t>(j)] = building(FirstDwellingTag + j).isChecked();
        for (int other : DwellingClick(castle, tag - FirstDwellingTag, boxes)) {
            // Its bit is cleared already: its box follows without a click of its own.
            QAbstractButton& box = building(FirstDwellingTag + other);
            const QSignalBlocker quiet(box);
            box.setChecked(false);
        }
        DepictCastleAvailableTroops();
    } else if (tag == CastleTag || tag == TentTag) {
        // A radio button runs this only when it becomes checked.
        const bool toCastle = tag == CastleTag;
        showGlyph(toCastle);
        castle.set(castle::BuildingBits, toCastle ? (bits & ~TentBit) | CastleBit : (bits | TentBit) & ~CastleBit);
        control<QWidget>("TavernaHeroes").setVisible(toCastle && castle.get(castle::OwnerKingdom) != NoKingdom);
    } else {
        const std::uint32_t mask = BuildingMask(tag);
        castle.set(castle::BuildingBits, checked ? bits | mask : bits & ~mask);
        if (tag == CaptainTag) showCaptainFormation();
    }
    // A Wizard's library gives its spells after every building change, and a
    // cleared library box takes them back; other races have no library.
    QAbstractButton& library = building(LibraryTag);
    if (tag == LibraryTag || library.isChecked()) MagicTowerChange(&library);
    castleChanged();
}

void CastlePage::DepictCastleAvailableTroops() {
    const ImageList& monsters = imageList("MonstersImageList");
    for (int slot = 1; slot <= RecruitSlotCount; ++slot) {
        const RecruitSlot shown = AvailableTroop(state_.CurrentCastle, slot);
        auto& image = control<QLabel>(recruitImage(slot));
        auto& count = control<SpinEdit>(recruitCount(slot));
        image.setPixmap(framed(monsters.picture(shown.creature).copy(image.rect()), Qt::black));
        const bool creature = shown.creature != MonsterNone;
        setShownHint(image, creature ? fromUtf8(MonsterHints(shown.creature)) : QString());
        if (creature) count.setValue(shown.count);
        count.setVisible(creature);
    }
}

void CastlePage::CastleAvailableTroopsToReqruit(int slot) {
    if (!state_.EditsEnabled) return;
    StoreRecruitCount(state_.CurrentCastle, slot, countValue(control<SpinEdit>(recruitCount(slot))));
    castleChanged();
}

// The pictures are refreshed only when there is a captain, while visibility is set both ways, so
// losing the captain hides them. Any nonzero formation byte counts as grouped.
void CastlePage::showCaptainFormation() {
    const CastleCopy& castle = state_.CurrentCastle;
    const bool captain = (castle.get(castle::BuildingBits) & CaptainBit) != 0;
    if (captain) showFormation(controls_, CaptainFormation, castle.get(castle::CaptainFormation) != 0);
    for (const char* name : {CaptainFormation.spread, CaptainFormation.grouped}) control<QWidget>(name).setVisible(captain);
}

void CastlePage::FormationClick(bool grouped) {
    // Only the user's clicks run this: each marks the change, also a click on
    // the formation already chosen.
    state_.CurrentCastle.set(castle::CaptainFormation, std::uint8_t{grouped});
    showCaptainFormation();
    castleChanged();
}

}  // namespace z2
