/*
 * Shows one castle of the loaded save on its page and takes the user's changes to it. The
 * constructor collects the building buttons by Tag, sets up the controls and connects the
 * handlers. FindAllCastles then fills the castle list, and FindCastleButtonClick loads the chosen
 * record into state_.CurrentCastle and fills the page from that copy. The garrison handlers write
 * into the same copy and call castleChanged, whose flag makes the next switch ask about the
 * pending changes. EditsEnabled is off while the page is being filled, so that a value set by the
 * program is not taken for an edit.
 */
#include "editors/castle_page.h"

#include "editors/hero_page.h"
#include "editors/picture_lists.h"
#include "editors/switch_prompt.h"
#include "platform/accessible_names.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "platform/popup_menu.h"
#include "platform/spin_edit.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/castle/buildings.h"
#include "savegame/castle/dwellings.h"
#include "savegame/castle/guest_hero.h"
#include "savegame/castle/mage_guild.h"
#include "savegame/editing/new_name.h"
#include "savegame/info/selector_looks.h"
#include "savegame/info/selectors.h"
#include "savegame/records.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/monster_hints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

namespace z2 {

namespace {

constexpr int GarrisonSlotCount = 5;
constexpr int MonsterItemHeight = 95;
constexpr int SpellItemHeight = 52;
constexpr int TavernListRows = 5;
constexpr int TavernItemHeight[] = {47, 46};
constexpr int CastleItemHeight = 18;
constexpr int CastleListRows = 8;

QString garrisonList(int slot) { return QString("GarrisonMonster%1Type").arg(slot); }
QString garrisonCount(int slot) { return QString("GarrisonMonsterSlot%1Qty").arg(slot); }

// The top value is the largest a 16-bit count can hold, and five digits are enough to type it. The
// smallest value differs by use: a garrison count starts at 1, a recruit count at 0. The box stays
// hidden until a castle gives it something to show.
void designCount(SpinEdit& count, int min) {
    count.setMinValue(min);
    count.setMaxValue(65535);
    count.setMaxLength(5);
    count.setTyping(SpinEdit::Typing::DigitKeysOnly);
    count.setValue(min);
    count.hide();
}

}  // namespace

// rename_ is built from the member state_, so the class has to declare state_ ahead of it: members
// are initialised in the order of their declaration, not in the order of this list.
CastlePage::CastlePage(EditorState& state, ComponentRegistry& controls, PageFrame& frame, HeroPage& heroPage)
    : state_(state),
      controls_(controls),
      frame_(frame),
      heroPage_(heroPage),
      rename_(controls, frame,
              {"RenameCastle", "NewCastleName", "NewCastleNameOKButton", "NewCastleNameCancelButton", "CastleNameBox"},
              {state_.CurrentCastle, castle::CastleNameText, CastleNameLength, state_.Modified.CastleChanged}) {
    // A button's place in byTag_ is its Tag less FirstBuildingTag, and the range runs on through
    // the guild level buttons to NoGuildTag. Other kinds of control are passed over even when
    // their Tag falls in the range. If two buttons share a Tag, the later one takes the place.
    for (const Component& c : controls_.components()) {
        const int tag = tagOf(c.object);
        if ((c.kind == Kind::CheckBox || c.kind == Kind::RadioButton) && tag >= FirstBuildingTag && tag <= NoGuildTag)
            byTag_[static_cast<std::size_t>(tag - FirstBuildingTag)] = qobject_cast<QAbstractButton*>(c.object);
    }
    // building() dereferences these pointers without a check, so a gap has to stop the
    // construction here.
    if (std::find(byTag_.begin(), byTag_.end(), nullptr) != byTag_.end())
        throw EditorError("A building control or guild level button is missing");
    // Taken before any castle is shown, because showBuildings replaces captions to suit the race;
    // Reset puts these back.
    for (int k = 0; k < BuildingCount; ++k)
        designedCaptions_[static_cast<std::size_t>(k)] = building(FirstBuildingTag + k).text();
    designControls();
    connectHandlers();
}

// The range test keeps a Tag below FirstBuildingTag from turning into a huge unsigned index.
QAbstractButton& CastlePage::building(int tag) const {
    if (tag < FirstBuildingTag || tag > NoGuildTag) throw EditorError("No building control has the Tag " + std::to_string(tag));
    return *byTag_[static_cast<std::size_t>(tag - FirstBuildingTag)];
}

PictureComboBox& CastlePage::tavernList(int list) const {
    return control<PictureComboBox>(QString("TavernaHeroComboBox%1").arg(list));
}

// Level and place are both counted from 1 and stand side by side in the name: level 2, place 1 is
// "Spell21".
QComboBox& CastlePage::spellSlot(int level, int slot) const {
    return control<QComboBox>(QString("Spell%1%2").arg(level).arg(slot));
}

void CastlePage::designControls() {
    QWidget& caption = control<QWidget>("CastleName");
    QFont bold = caption.font();
    bold.setBold(true);
    caption.setFont(bold);
    designSelector(control<PictureComboBox>("CastleNameBox"), CastleItemHeight, CastleListRows,
                   [this](ItemCanvas& canvas) { CastleNameBoxDrawItem(canvas); });
    // The buttons stay disabled until showBuildings enables them for a loaded castle, so no
    // building can be clicked while there is no record to change.
    for (QAbstractButton* button : byTag_) button->setEnabled(false);
    for (const char* name : {"HeroInCastle", "TavernaHeroes", "CaptainSpreadFormation", "CaptainGroupedFormation"})
        control<QWidget>(name).hide();
    auto& guest = control<QLabel>("HeroInCastleImage");
    guest.setScaledContents(true);
    setShowHint(guest, true);
    for (int list = 1; list <= 2; ++list) {
        PictureComboBox& tavern = tavernList(list);
        designSelector(tavern, TavernItemHeight[list - 1], TavernListRows,
                       [this, &tavern](ItemCanvas& canvas) { TavernaHeroDraw(tavern, canvas); });
        setShowHint(tavern, true);
    }

    // Each slot reads its own number, whatever spell or creature it shows: a
    // spell its level and place ("Level 1: 2"), a garrison creature its box
    // ("Garrison: 3") and its count the sheet as the hero's army does
    // ("Troops 3"), a recruit count its box.
    for (int level = 1; level <= GuildLevelCount; ++level) {
        QWidget& levelLabel = control<QWidget>(QString("MagicGuildLevel%1Label").arg(level));
        // The number of places differs from level to level, so each loop over spells has to ask
        // GuildSlotCount again rather than use one fixed bound.
        for (int slot = 1; slot <= GuildSlotCount(level); ++slot) {
            auto& list = control<PictureComboBox>(QString("Spell%1%2").arg(level).arg(slot));
            designPictureList(list, imageList(QString("Level%1SpellsImageList").arg(level)), SpellItemHeight);
            setShowHint(list, true);
            nameAfter(list, levelLabel, slot);
        }
    }
    const ImageList& monsters = imageList("MonstersImageList");
    for (int slot = 1; slot <= GarrisonSlotCount; ++slot) {
        auto& garrison = control<PictureComboBox>(garrisonList(slot));
        designPictureList(garrison, monsters, MonsterItemHeight);
        ignoreTypedCharacters(garrison);
        auto& count = control<SpinEdit>(garrisonCount(slot));
        designCount(count, 1);
        nameAfter(garrison, control<QWidget>("GroupBox3"), slot);
        nameAfter(count, control<QWidget>("GarrisonPage"), slot);
    }
    for (int slot = 1; slot <= RecruitSlotCount; ++slot) {
        // The cell's drawn face fills the image from its left edge.
        control<QLabel>(QString("CastleReqruitMonster%1Image").arg(slot)).setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto& count = control<SpinEdit>(QString("CastleReqruitMonsterSlot%1Qty").arg(slot));
        designCount(count, 0);
        nameAfter(count, control<QWidget>("GroupBox2"), slot);
    }
}

void CastlePage::connectHandlers() {
    onUserChoice(control<QComboBox>("CastleNameBox"), this, [this] { FindCastleButtonClick(); });
    // The picture is passed on as the sender because the hero is read from its Tag at the time of
    // the click. One connection therefore serves every castle, as showVisitingHero renews the Tag.
    QObject* visiting = &control<QObject>("HeroInCastleImage");
    onPictureClick(control<QWidget>("HeroInCastleImage"), [this, visiting] { TavernaHeroImageClick(visiting); });
    for (int slot = 1; slot <= GarrisonSlotCount; ++slot) {
        onUserChoice(control<QComboBox>(garrisonList(slot)), this,
                     [this, slot](int item) { GarrisonMonsterTypeSlotSelect(slot, item); });
        connectGuarded(&control<SpinEdit>(garrisonCount(slot)), &SpinEdit::changed, this,
                       [this, slot] { GarrisonMonsterSlotQtyChange(slot); });
    }
    for (int list = 1; list <= 2; ++list)
        onUserChoice(tavernList(list), this, [this, list](int item) { TavernaHeroComboBoxSelect(list, item); });

    // The Tags are split in two here: the first BuildingCount of them report to BuildingClick, and
    // those from FirstGuildLevelTag to NoGuildTag report to MagicTowerChange, which is handed the
    // button itself instead of its Tag.
    for (int tag = FirstBuildingTag; tag < FirstBuildingTag + BuildingCount; ++tag) {
        QAbstractButton& button = building(tag);
        if (auto* radio = qobject_cast<QRadioButton*>(&button))
            onRadioChecked(*radio, this, [this, tag] { BuildingClick(tag); });
        else
            onCheckedChange(button, this, [this, tag] { BuildingClick(tag); });
    }
    for (int tag = FirstGuildLevelTag; tag <= NoGuildTag; ++tag) {
        auto* level = qobject_cast<QRadioButton*>(&building(tag));
        onRadioChecked(*level, this, [this, level] { MagicTowerChange(level); });
    }
    onPictureClick(control<QWidget>("CaptainSpreadFormation"), [this] { FormationClick(false); });
    onPictureClick(control<QWidget>("CaptainGroupedFormation"), [this] { FormationClick(true); });
    for (int slot = 1; slot <= RecruitSlotCount; ++slot)
        connectGuarded(&control<SpinEdit>(QString("CastleReqruitMonsterSlot%1Qty").arg(slot)), &SpinEdit::changed,
                       this, [this, slot] { CastleAvailableTroopsToReqruit(slot); });
    for (int level = 1; level <= GuildLevelCount; ++level)
        for (int slot = 1; slot <= GuildSlotCount(level); ++slot)
            onUserChoice(spellSlot(level, slot), this, [this, level, slot] { SpellChange(level, slot); });
}

// The index and the list are filled in the same order, so an item's number in the list is also its
// number in CastleBoxIndex; sorting or filtering the list alone would load the wrong record. Qt
// selects the first item added to an empty combo box, so the selection is cleared at the end and
// no castle looks chosen before one is loaded.
void CastlePage::FindAllCastles() {
    state_.CastleBoxIndex = z2::FindAllCastles(state_.Game.image, Decode1251Text);
    auto& box = control<QComboBox>("CastleNameBox");
    box.clear();
    for (const std::string& name : state_.CastleBoxIndex.names) box.addItem(fromUtf8(name));
    box.setCurrentIndex(-1);
}

// The text starts 4 pixels past the width of a flag whether or not a flag is drawn, which keeps
// the names in line: with flags 20 pixels wide, each name starts at 24. A fault in the record is
// thrown after the drawing, so the row still shows its name.
void CastlePage::CastleNameBoxDrawItem(ItemCanvas& canvas) const {
    const SelectorItemLook look =
        CastleItemLook(state_.Game.image, state_.CastleBoxIndex, static_cast<std::size_t>(canvas.index));
    const ImageList& flags = imageList("PlayerColorsImageList");
    const QPoint item = canvas.rect.topLeft();
    if (look.flag) canvas.drawPicture(flags.picture(*look.flag), item);
    canvas.drawText(item + QPoint(flags.cellSize().width() + 4, 0),
                    control<QComboBox>("CastleNameBox").itemText(canvas.index));
    if (!look.fault.empty()) throw RangeError(look.fault);
}

// Runs when the user picks a castle, with the list already on the new item while PrevCastleIndex
// still names the castle shown. Say castle 2 has pending changes and 5 is picked: keepShown puts
// the list back on 2, while dropEdits makes 5 the remembered item and the load goes on with it.
// When AskBeforeSwitching returns false, the function ends before anything is loaded.
void CastlePage::FindCastleButtonClick() {
    auto& box = control<QComboBox>("CastleNameBox");
    const auto keepShown = [&] { box.setCurrentIndex(PrevCastleIndex); };
    const auto dropEdits = [&] {
        state_.Modified.CastleChanged = false;
        // Refilled also while other edits are pending, so that the list
        // shows no name of the dropped edits.
        PrevCastleIndex = box.currentIndex();
        // Refilling leaves the list with nothing selected, which is why the picked item is
        // remembered before this call and selected again after it. Without that, the load below
        // would find item -1 and throw.
        FindAllCastles();
        box.setCurrentIndex(PrevCastleIndex);
        // The save button serves the whole editor, so it goes off only when no other kind of
        // change is pending.
        if (!state_.Modified.any()) frame_.SetSaveButtonState(false);
    };
    if (state_.Modified.CastleChanged && !state_.SaveBlocked &&
        !AskBeforeSwitching(frame_, fromUtf8(text(MsgSaveChanges, state_.LangIndex)), keepShown, dropEdits))
        return;

    // Stays off until the last line of this function. An exception on the way, such as a
    // RangeError for a garrison creature past the list, leaves it off, and
    // GarrisonMonsterSlotQtyChange then ignores the half-filled page.
    state_.EditsEnabled = false;
    const int item = box.currentIndex();
    if (item < 0) throw RangeError("no castle chosen");
    PrevCastleIndex = item;
    state_.CurrentCastle.load(state_.Game.image, state_.CastleBoxIndex.record(static_cast<std::size_t>(item)));
    const CastleCopy& castle = state_.CurrentCastle;
    control<QLabel>("CastleGlyth").setPixmap(QPixmap());
    for (const char* name : {"CastleGlyth", "CastleNameBox"})
        setPopupMenu(control<QWidget>(name), &control<QMenu>("CastlePopupMenu"));

    auto& taverns = control<QWidget>("TavernaHeroes");
    // A castle without an owner shows no tavern lists, and FillTavernaHeroesBoxNames is not run
    // for it, so TavernWork is loaded from the save image here.
    if (castle.get(castle::OwnerKingdom) == NoKingdom) {
        taverns.hide();
        state_.TavernWork.load(state_.Game.image);
    } else {
        // An owned tent's lists are filled too, for when it becomes a castle.
        taverns.setVisible((castle.get(castle::BuildingBits) & CastleBit) != 0);
        FillTavernaHeroesBoxNames();
    }
    showVisitingHero();
    showBuildings();
    DepictMagicGuildSpells();
    DepictCastleAvailableTroops();
    DepictCastleGarrison();
    showCaptainFormation();
    state_.EditsEnabled = true;
}

// The guest byte is the number of a hero record, and Heroes.at turns it into that record's offset
// in the image. The Tag is given the id stored in the record, which TavernaHeroImageClick later
// reads, and the portrait is chosen by a separate field. NoGuest has to be dealt with first, as it
// stands for no record.
void CastlePage::showVisitingHero() {
    const std::uint8_t guest = state_.CurrentCastle.get(castle::GuestHero);
    auto& frame = control<QWidget>("HeroInCastle");
    if (guest == NoGuest) {
        frame.hide();
        return;
    }
    const SaveImage& image = state_.Game.image;
    auto& picture = control<QLabel>("HeroInCastleImage");
    const std::size_t hero = Heroes.at(guest);
    setTag(&picture, image.get(hero + hero::HeroId));
    setHint(picture, fromUtf8(GuestHeroHint(image, guest, Decode1251Text)));
    picture.setPixmap(imageList("HeroesImageList").picture(image.get(hero + hero::PortraitIndex)));
    frame.show();
}

void CastlePage::showBuildings() {
    const CastleCopy& castle = state_.CurrentCastle;
    const std::uint32_t bits = castle.get(castle::BuildingBits);
    const auto looks = ShowBuildings(castle.get(castle::CastleRace), bits);
    // Every button is cleared before any is checked, so nothing of the castle shown before
    // remains. Qt ignores setChecked(false) on the checked button of an exclusive group, so the
    // radio buttons need more than that call.
    for (QAbstractButton* button : byTag_) {
        button->setEnabled(true);
        uncheck(*button);
    }
    for (int k = 0; k < BuildingCount; ++k) {
        const BuildingLook& look = looks[static_cast<std::size_t>(k)];
        QAbstractButton& button = building(FirstBuildingTag + k);
        if (look.caption) button.setText(fromUtf8(*look.caption));
        button.setVisible(look.visible);
    }
    showGlyph((bits & CastleBit) != 0);
    for (int k = 0; k < BuildingCount; ++k)
        if (looks[static_cast<std::size_t>(k)].checked) building(FirstBuildingTag + k).setChecked(true);
    // With no level to show, the guild buttons all stay unchecked from the loop above.
    if (const std::optional<int> level = GuildLevelShown(bits, castle.get(castle::GuildLevel)))
        building(GuildLevelTag(*level)).setChecked(true);
    showForbiddenMark(castle.get(castle::CastleForbidden) == 1);
}

// Sets the strike-out and the hint both ways, because the same button serves each castle in turn:
// a mark left from a forbidden one would otherwise stay on the next.
void CastlePage::showForbiddenMark(bool forbidden) {
    QAbstractButton& button = building(CastleTag);
    QFont font = button.font();
    font.setStrikeOut(forbidden);
    button.setFont(font);
    setShownHint(button, forbidden ? fromUtf8(text(MsgTentNoCastle, state_.LangIndex)) : QString());
}

// The caller says whether to show the castle or the tent; the race comes from the loaded copy. The
// parameter does not hide the namespace of the same name, since a name before :: is looked up
// among namespaces and types, not variables.
void CastlePage::showGlyph(bool castle) {
    const std::uint8_t race = state_.CurrentCastle.get(castle::CastleRace);
    auto& glyph = control<QLabel>("CastleGlyth");
    glyph.setPixmap(imageList("CastleImageList").picture(TownKindPicture(race, castle)));
    setHint(glyph, fromUtf8(TownKindName(race, castle)));
    setShowHint(glyph, true);
}

// The value is brought into the box's range before it is narrowed to 16 bits. A value of 99999,
// which five digits allow, becomes 65535; the cast alone would give 34463.
std::uint16_t CastlePage::countValue(const SpinEdit& count) {
    return static_cast<std::uint16_t>(std::clamp(count.value(), count.minValue(), count.maxValue()));
}

// Call this after writing to CurrentCastle. It only marks the copy as changed and turns the save
// button on; the save image is not touched here.
void CastlePage::castleChanged() {
    state_.Modified.CastleChanged = true;
    frame_.SetSaveButtonState(true);
}

// Slots are counted from 1 in the control names and in GarrisonTypes and GarrisonCounts alike, so
// the number is used as the index without subtracting 1.
void CastlePage::DepictCastleGarrison() {
    const CastleCopy& castle = state_.CurrentCastle;
    for (int slot = 1; slot <= GarrisonSlotCount; ++slot) {
        auto& list = control<QComboBox>(garrisonList(slot));
        auto& count = control<SpinEdit>(garrisonCount(slot));
        const std::uint8_t type = castle.get(castle::GarrisonTypes[static_cast<std::size_t>(slot)]);
        if (type == EmptySlot) {
            list.setCurrentIndex(MonsterNone);
            count.setValue(0);
            count.hide();
            clearHint(list);
            continue;
        }
        // A type past the list selects nothing and has no hint: a RangeError.
        list.setCurrentIndex(type);
        setHint(list, fromUtf8(MonsterHints(type)));
        count.setValue(castle.get(castle::GarrisonCounts[static_cast<std::size_t>(slot)]));
        count.show();
        setShowHint(list, true);
    }
}

void CastlePage::GarrisonMonsterTypeSlotSelect(int slot, int item) {
    CastleCopy& castle = state_.CurrentCastle;
    const auto at = static_cast<std::size_t>(slot);
    auto& list = control<QComboBox>(garrisonList(slot));
    auto& count = control<SpinEdit>(garrisonCount(slot));
    if (item != MonsterNone) {
        count.show();
        castle.set(castle::GarrisonTypes[at], static_cast<std::uint8_t>(item));
        // A slot that was empty had its box set to 0 or 1 while hidden. countValue lifts the
        // number to the box's minimum of 1, so a newly chosen creature is never stored with a
        // count of 0.
        castle.set(castle::GarrisonCounts[at], countValue(count));
        setHint(list, fromUtf8(MonsterHints(static_cast<std::size_t>(item))));
        setShowHint(list, true);
    } else {
        count.hide();
        castle.set(castle::GarrisonTypes[at], EmptySlot);
        // An emptied slot keeps a count of 1 beside its EmptySlot type. If this call makes the box
        // report a change, GarrisonMonsterSlotQtyChange stores the same 1, so the result does not
        // depend on it.
        count.setValue(1);
        castle.set(castle::GarrisonCounts[at], std::uint16_t{1});
        clearHint(list);
    }
    castleChanged();
}

void CastlePage::GarrisonMonsterSlotQtyChange(int slot) {
    // DepictCastleGarrison sets these boxes while a castle is loading. Without this test, merely
    // choosing a castle could mark it as changed and turn the save button on.
    if (!state_.EditsEnabled) return;
    state_.CurrentCastle.set(castle::GarrisonCounts[static_cast<std::size_t>(slot)],
                             countValue(control<SpinEdit>(garrisonCount(slot))));
    castleChanged();
}

void CastlePage::TavernaHeroImageClick(QObject* sender) {
    // This page's picture holds its hero in its Tag, a statistics row's in its help context.
    const bool statistics = sender->objectName().contains("StatisticsCastlePageOccupiedByHeroImage");
    // A negative number turns into a huge one here and fails the test against Heroes.count. That
    // test has to come before the cast to one byte, or 259 would pass as hero 3.
    const auto hero = static_cast<std::size_t>(statistics ? helpContextOf(sender) : tagOf(sender));
    // The hero list will hold the heroes of a kingdom only: one the list will
    // not hold is no hero to lead to.
    if (hero >= Heroes.count || !FillHeroBoxWithHeronames(state_.Game.image, true, Decode1251Text)
                                     .itemOf(static_cast<std::uint8_t>(hero)))
        return;
    showTab(control<QTabWidget>("PageControl"), control<QWidget>("CommonHeroInfoTab"));
    showTab(control<QTabWidget>("PageControl2"), control<QWidget>("HeroPrimarySkillsTab"));
    auto& heroes = control<QComboBox>("HeroNameBox");
    heroes.setFocus();
    // The item number depends on which heroes the list holds, so the box is checked before
    // HeroBoxIndex is asked. Selecting the item from code is not a user's choice, so the hero is
    // then loaded by a direct call.
    control<QCheckBox>("OnlyVisible").setChecked(true);
    heroes.setCurrentIndex(state_.HeroBoxIndex.itemOf(static_cast<std::uint8_t>(hero)).value_or(-1));
    heroPage_.FindHeroButtonClick();
}

// Changes the controls alone: CurrentCastle, PrevCastleIndex and the changed flag keep their
// values. The popup menu is taken away here and given back by FindCastleButtonClick, so it is
// there only once a castle has been chosen.
void CastlePage::Reset() {
    showForbiddenMark(false);
    // As designed again, with no names or gaps of the last castle's race.
    for (int k = 0; k < BuildingCount; ++k) {
        QAbstractButton& button = building(FirstBuildingTag + k);
        button.setText(designedCaptions_[static_cast<std::size_t>(k)]);
        button.show();
    }
    for (const char* name : {"TavernaHeroes", "HeroInCastle", "CaptainSpreadFormation", "CaptainGroupedFormation"})
        control<QWidget>(name).hide();
    auto& glyph = control<QLabel>("CastleGlyth");
    glyph.setPixmap(QPixmap());
    clearHint(glyph);
    // Emptied, so that a read that stops before the castles are listed leaves
    // no castle of the save before to choose.
    control<QComboBox>("CastleNameBox").clear();
    for (const char* name : {"CastleGlyth", "CastleNameBox"}) setPopupMenu(control<QWidget>(name), nullptr);
}

// Takes off just the strike-out and its hint; captions, glyph and castle list stay as they are
// until Reset.
void CastlePage::ResetOnClose() { showForbiddenMark(false); }

}  // namespace z2
