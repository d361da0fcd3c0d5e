/*
 * Loads a chosen hero into state_.CurrentHero, shows that copy in the page's controls and takes
 * the user's edits from them. A load runs from FindHeroButtonClick through FillHeroForm to the
 * helpers that show the army, the skills and the artifacts. Meanwhile state_.EditsEnabled is off,
 * so that handlers set off by the filling do not mark the hero as changed. Characteristics, army
 * and formation are stored in the copy as they are edited, while skills, their levels and the
 * spell book stay in the controls until ControlValues collects them. The date inputs write
 * straight into state_.Game.image.
 */
#include "editors/hero_page.h"

#include "editors/picture_lists.h"
#include "editors/switch_prompt.h"
#include "platform/accessible_names.h"
#include "platform/events.h"
#include "platform/font_style.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/picture_combo_box.h"
#include "platform/popup_menu.h"
#include "platform/spin_edit.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/editing/new_name.h"
#include "savegame/hero/army_warning.h"
#include "savegame/hero/formation.h"
#include "savegame/hero/hero_values.h"
#include "savegame/hero/levels.h"
#include "savegame/hero/skills.h"
#include "savegame/info/selector_looks.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>

#include <variant>

namespace z2 {

namespace {

constexpr int ArmySlotCount = 5;
constexpr int MonsterItemHeight = 95;
constexpr int SkillItemHeight = 65;
constexpr int DirectionCount = 8;
constexpr int HeroItemHeight = 46;
constexpr int HeroListRows = 5;
constexpr int HeroNameTop = 15;  // the name's offset in its item

const QColor WarningFont{255, 0, 0};
const QColor ValueFont{0, 0, 128};    // level and experience
const QColor CountdownFont{255, 0, 0};  // days left without a castle
const QColor SlotCaptionFont{0, 0, 255};

// The levels a skill level list offers, the same in both languages, and what
// it shows while a slot holds no skill.
const QStringList SkillLevelItems{"Basic", "Advanced", "Expert"};
const QString NoSkillLevel = "(None)";

// The field each characteristic control writes, at the field's width.
using HeroField = std::variant<Field<std::uint8_t>, Field<std::uint16_t>, Field<std::uint32_t>>;

// Ties a spin edit to a hero field. `control` serves twice: to fetch the control and, in
// HeroesCharacteristicsChange, to find the row again by the sender's objectName, so it must be the
// exact object name. The limits must fit the width of `field`, as storeAtWidth narrows with a
// plain cast.
struct Characteristic {
    const char* control;
    HeroField field;
    int min;
    int max;
    int digits;
    int step;
};

// The limits decide what is shown and stored, not only what can be typed: 12000 spell points show
// as 9900, and a Knowledge of 0 shows as 1.
const Characteristic Characteristics[] = {
    {"Attack", hero::HeroAttack, 0, 255, 3, 1},         {"Defence", hero::HeroDefence, 0, 255, 3, 1},
    {"SpellPower", hero::HeroSpellPower, 1, 127, 3, 1}, {"Knowledge", hero::HeroKnowledge, 1, 255, 3, 1},
    {"Movement", hero::MovePoints, 0, 65535, 5, 100},   {"ManaQty", hero::SpellPoints, 0, 9900, 4, 1},
    {"CoordX", hero::PosX, 1, 143, 3, 1},               {"CoordY", hero::PosY, 1, 143, 3, 1},
};

// The date words of the save and their fields.
struct DateInput {
    const char* control;
    Field<std::uint16_t> field;
};
const DateInput DateInputs[] = {{"MonthInput", DateMonth}, {"WeekInput", DateWeek}, {"DayInput", DateDay}};

// The attributes' pictures and fields. A picture, not a label, stands before
// each field, so both are named after the attribute the picture shows.
struct Attribute {
    const char* picture;
    const char* value;
};
// A row's position is the index of its picture in PrimarySkillsImageList: Image44 gets picture 0,
// Image47 picture 3. Reordering the rows would put the wrong pictures before the values.
constexpr Attribute Attributes[] = {
    {"Image44", "Attack"}, {"Image45", "Defence"}, {"Image46", "SpellPower"}, {"Image47", "Knowledge"}};

// Pictures of HeroMarksImageList.
enum HeroMark : int { WarningMark, JailMark, BoatMark };

// `value` lies within the control's limits, which the field's width holds.
template <class T>
void storeAtWidth(HeroCopy& hero, Field<T> field, int value) {
    // The cast drops the high bits of a value too wide for T: 300 in a one-byte field would become
    // 44. HeroesCharacteristicsChange therefore clamps before it calls this.
    hero.set(field, static_cast<T>(value));
}

// The formation pictures of the hero's army.
constexpr FormationPair HeroFormation{"ArmySpreadFormation", "ArmyGrouppedFormation"};

// Builds the object names of the numbered controls: ("Skill", 3, "Level") gives "Skill3Level" and
// ("HeroMonsterSlot", 2) gives "HeroMonsterSlot2". Slots count from 1.
QString slotName(const char* prefix, int slot, const char* suffix = "") {
    return QString("%1%2%3").arg(QLatin1String(prefix)).arg(slot).arg(QLatin1String(suffix));
}

// A level list with no level chosen shows `text` in its place. The text comes
// first: a list with no selection that is given an empty one selects its
// first item by itself, which would show and save "Basic".
void showNoLevel(QComboBox& level, const QString& text) {
    level.setPlaceholderText(text);
    level.setCurrentIndex(-1);
}

// The result is UTF-8, which the fromUtf8 calls in FillHeroForm expect. This matters because some
// locales group digits with a no-break space, which is not an ASCII character.
std::string thousandsSeparator() { return QLocale().groupSeparator().toStdString(); }

}  // namespace

HeroPage::HeroPage(EditorState& state, ComponentRegistry& controls, PageFrame& frame)
    : state_(state),
      controls_(controls),
      frame_(frame),
      artifacts_(state, controls, frame),
      rename_(controls, frame, {"RenameHero", "NewHeroName", "NewHeroNameOKButton", "NewHeroNameCancelButton", "HeroNameBox"},
              {state_.CurrentHero, hero::HeroNameText, HeroNameLength, state_.Modified.HeroChanged}) {
    // The controls get their limits and first values before any handler is connected here, so that
    // setting them up neither stores nor marks anything.
    designControls();
    connectHandlers();
}

QComboBox& HeroPage::skillList(int slot) const { return control<QComboBox>(slotName("Skill", slot)); }

QComboBox& HeroPage::skillLevel(int slot) const { return control<QComboBox>(slotName("Skill", slot, "Level")); }

// With no hero loaded yet, the characteristics, the direction and the experience start disabled.
// FindHeroButtonClick enables them and Reset disables them again.
void HeroPage::designControls() {
    auto& heroes = control<PictureComboBox>("HeroNameBox");
    designSelector(heroes, HeroItemHeight, HeroListRows, [this](ItemCanvas& canvas) { HeroNameBoxDrawItem(canvas); });

    for (const Characteristic& c : Characteristics) {
        auto& spin = control<SpinEdit>(c.control);
        spin.setMinValue(c.min);
        spin.setMaxValue(c.max);
        spin.setMaxLength(c.digits);
        spin.setIncrement(c.step);
        spin.setTyping(SpinEdit::Typing::DigitKeysOnly);
        spin.setEnabled(false);
    }
    control<QComboBox>("Direction").setEnabled(false);
    ignoreTypedCharacters(control<QComboBox>("Direction"));

    for (const char* name : {"HeroesLvl", "Expirience"}) setFontStyle(control<QWidget>(name), ValueFont, true);
    control<QWidget>("HeroesLvl").hide();
    control<QWidget>("Expirience").setEnabled(false);
    setFontStyle(control<QWidget>("CastleOutDays"), CountdownFont, true);
    for (const char* name : {"NoCastleDaysLeft", "CastleOutDays"}) control<QWidget>(name).hide();

    const ImageList& attributes = imageList("PrimarySkillsImageList");
    // Each value is read by the name of the picture before it.
    for (std::size_t i = 0; i < std::size(Attributes); ++i)
        showListPicture(control<QLabel>(Attributes[i].picture), attributes, static_cast<int>(i));
    const ImageList& marks = imageList("HeroMarksImageList");
    const struct {
        const char* control;
        HeroMark mark;
    } markPictures[] = {{"AttackAttantionImage", WarningMark},
                        {"DefenceAttantionImage", WarningMark},
                        {"HeroCommonPageInJailImage", JailMark},
                        {"HeroCommonPageInBoatImage", BoatMark}};
    for (const auto& m : markPictures) {
        auto& mark = control<QLabel>(m.control);
        mark.hide();
        setListPicture(mark, marks, m.mark);
        setShowHint(mark, true);
    }

    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        setFontStyle(control<QWidget>(slotName("Army", slot)), SlotCaptionFont, true);
        auto& army = control<PictureComboBox>(slotName("HeroMonsterSlot", slot));
        designPictureList(army, imageList("MonstersImageList"), MonsterItemHeight);
        ignoreTypedCharacters(army);
        auto& count = control<SpinEdit>(slotName("HeroMonsterSlot", slot, "Qty"));
        // An empty army slot is told by its type, not by a count of 0, and hides this field; a
        // filled one holds at least one creature.
        count.setMinValue(1);
        count.setMaxValue(65535);
        count.setMaxLength(5);
        count.setTyping(SpinEdit::Typing::DigitKeysOnly);
        count.hide();
    }
    showFormation(controls_, HeroFormation, false);

    for (int slot = 1; slot <= SkillSlotCount; ++slot) {
        setFontStyle(control<QWidget>(slotName("SkillLabel", slot)), SlotCaptionFont, true);
        auto& skill = control<PictureComboBox>(slotName("Skill", slot));
        designPictureList(skill, imageList("SkillsImageList"), SkillItemHeight);
        skill.setCurrentIndex(0);
        // Skill slots open one after the other: a slot is enabled when the one before it gets a
        // skill, so only the first is open at the start.
        skill.setEnabled(slot == 1);
        ignoreTypedCharacters(skill);
        auto& level = skillLevel(slot);
        ignoreTypedCharacters(level);
        level.addItems(SkillLevelItems);
        showNoLevel(level, NoSkillLevel);
        level.setEnabled(slot == 1);
        // Read as the level of its slot's skill ("Skill 3: Level").
        nameAfter(level, control<QWidget>(slotName("SkillLabel", slot)), control<QWidget>("Level"));
    }
}

void HeroPage::connectHandlers() {
    onUserChoice(control<QComboBox>("HeroNameBox"), this, [this] { FindHeroButtonClick(); });
    onCheckedChange(control<QCheckBox>("OnlyVisible"), this, [this] { OnlyVisibleClick(); });
    for (const Characteristic& c : Characteristics) {
        auto* spin = &control<SpinEdit>(c.control);
        // The handler passes on its own spin edit, because HeroesCharacteristicsChange tells from
        // the sender which field to write.
        connectGuarded(spin, &SpinEdit::changed, this, [this, spin] { HeroesCharacteristicsChange(spin); });
    }
    auto* direction = &control<QComboBox>("Direction");
    onUserChoice(*direction, this, [this, direction] { HeroesCharacteristicsChange(direction); });
    onMouseMove(control<QWidget>("Movement"), [this] { MovementMouseMove(); });

    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        onUserChoice(control<QComboBox>(slotName("HeroMonsterSlot", slot)), this,
                     [this, slot](int item) { HeroMonsterTypeSlotSelect(slot, item); });
        connectGuarded(&control<SpinEdit>(slotName("HeroMonsterSlot", slot, "Qty")), &SpinEdit::changed, this,
                       [this, slot] { HeroMonsterSlotQtyChange(slot); });
    }
    for (const char* name : {HeroFormation.spread, HeroFormation.grouped}) {
        QObject* picture = &control<QObject>(name);
        onPictureClick(control<QWidget>(name), [this, picture] { FormationClick(picture); });
    }
    for (const DateInput& input : DateInputs) {
        auto* spin = &control<SpinEdit>(input.control);
        connectGuarded(spin, &SpinEdit::changed, this, [this, spin] { DateChange(spin); });
    }
    for (int slot = 1; slot <= SkillSlotCount; ++slot) {
        onUserChoice(skillList(slot), this, [this, slot] { SkillChange(slot); });
        onUserChoice(skillLevel(slot), this, [this] { SkillLevelChange(); });
    }
}

// Loads the hero selected in the list once the unsaved edits of the one before are settled.
// AskBeforeSwitching gets an action for either outcome: keepShown moves the list back to the
// earlier item, dropEdits discards the edits. When it returns false, nothing is loaded. With
// state_.SaveBlocked set, the question is not asked.
void HeroPage::FindHeroButtonClick() {
    auto& box = control<QComboBox>("HeroNameBox");
    const auto keepShown = [&] { box.setCurrentIndex(PrevHeroIndex); };
    const auto dropEdits = [&] {
        state_.Modified.HeroChanged = false;
        // Refilled, so that the list shows no name of the dropped edits.
        PrevHeroIndex = box.currentIndex();
        FillHeroBoxWithHeronames();
        // The refill leaves no item selected, so the new choice was kept in PrevHeroIndex and is
        // selected again from there.
        box.setCurrentIndex(PrevHeroIndex);
        // The save button stays on while another kind of change, such as an edited date, is still
        // unsaved.
        if (!state_.Modified.any()) frame_.SetSaveButtonState(false);
    };
    if (state_.Modified.HeroChanged && !state_.SaveBlocked &&
        !AskBeforeSwitching(frame_, fromUtf8(text(MsgSaveHeroChanges, state_.LangIndex)), keepShown, dropEdits))
        return;

    // Must be off before the first control is filled and come back on after the last one.
    // Otherwise showing a hero would count as editing it, and the next switch would ask about
    // changes the user did not make.
    state_.EditsEnabled = false;
    const int item = box.currentIndex();
    if (item < 0) throw RangeError("no hero chosen");
    // An item's position is not the hero's number, as the list can leave heroes out; HeroBoxIndex
    // translates between the two.
    const std::size_t h = state_.HeroBoxIndex.record(static_cast<std::size_t>(item));
    PrevHeroIndex = item;
    state_.CurrentHero.load(state_.Game.image, h);

    auto& portrait = control<QLabel>("HeroImage");
    const std::uint8_t race = state_.CurrentHero.get(hero::HeroRace);
    portrait.setPixmap(imageList("HeroTypeList").picture(race));
    setHint(portrait, fromUtf8(entry(RaceNames, race)));
    setShowHint(portrait, true);
    for (const char* name : {"HeroImage", "HeroNameBox"})
        setPopupMenu(control<QWidget>(name), &control<QMenu>("HeroPopUpMenu"));

    control<QWidget>("HeroesLvl").show();
    control<QWidget>("Expirience").setEnabled(true);
    for (const Characteristic& c : Characteristics) control<QWidget>(c.control).setEnabled(true);
    control<QWidget>("Direction").setEnabled(true);
    setShowHint(control<QObject>("Movement"), true);
    control<QWidget>("HeroPosition").setVisible(state_.CurrentHero.get(hero::OwnerKingdom) != NoKingdom);
    showHeroMarks(h);

    FillHeroForm();
    state_.EditsEnabled = true;
}

// Draws the flag, the portrait 2 pixels to its right and the name 2 pixels after that. With flag
// cells 10 wide and portrait cells 50 wide, the portrait starts at 12 and the name at 64. The
// offsets come from the cell sizes, not from what was drawn, so the names line up even for a hero
// without a flag or portrait.
void HeroPage::HeroNameBoxDrawItem(ItemCanvas& canvas) const {
    const SelectorItemLook look =
        HeroItemLook(state_.Game.image, state_.HeroBoxIndex, static_cast<std::size_t>(canvas.index));
    const ImageList& flags = imageList("PlayerColorsImageList");
    const ImageList& portraits = imageList("HeroesImageList");
    const QSize flag = flags.cellSize();
    const QSize portrait = portraits.cellSize();
    const QPoint item = canvas.rect.topLeft();
    if (look.flag)
        canvas.drawPicture(flags.picture(*look.flag), item + QPoint(0, portrait.height() / 2 - flag.height() / 2));
    if (look.portrait) canvas.drawPicture(portraits.picture(*look.portrait), item + QPoint(flag.width() + 2, 0));
    canvas.drawText(item + QPoint(portrait.width() + flag.width() + 4, HeroNameTop),
                    control<QComboBox>("HeroNameBox").itemText(canvas.index));
    // Thrown last, so that a faulty item is still drawn with whatever could be found for it.
    if (!look.fault.empty()) throw RangeError(look.fault);
}

// The two marks have different sources: jail is read from the save image by the hero's number,
// sailing from the loaded copy, so CurrentHero must be loaded first. The state flags are compared
// as a whole, so the boat shows only when they equal HeroSailing exactly.
void HeroPage::showHeroMarks(std::size_t hero) {
    auto& jail = control<QLabel>("HeroCommonPageInJailImage");
    const bool jailed = state_.Game.image.get(Field<std::uint8_t>{HeroTavernState.at(hero)}) == HeroStateJailed;
    jail.setVisible(jailed);
    if (jailed) setHint(jail, fromUtf8(text(HeroStateHints, state_.LangIndex, 0)));
    auto& boat = control<QLabel>("HeroCommonPageInBoatImage");
    const bool sailing = state_.CurrentHero.get(hero::HeroStateFlags) == HeroSailing;
    boat.setVisible(sailing);
    if (sailing) setHint(boat, fromUtf8(text(HeroStateHints, state_.LangIndex, 1)));
}

// Expects CurrentHero to be loaded and EditsEnabled to be off. `hero` refers to the live copy,
// which the characteristics' change handlers write to while the form is being filled.
void HeroPage::FillHeroForm() {
    const HeroCopy& hero = state_.CurrentHero;
    const std::string separator = thousandsSeparator();
    // Each value is shown clamped into its control's limits; the change
    // handlers store what is shown.
    for (const Characteristic& c : Characteristics) {
        // The lambda is instantiated for each field width the variant can hold. qint64 takes the
        // largest 32-bit value, 4294967295, without turning it negative.
        const qint64 value = std::visit([&](auto field) { return qint64{hero.get(field)}; }, c.field);
        control<SpinEdit>(c.control).setValue(value);
    }
    const std::uint8_t heading = hero.get(hero::Heading);
    // Headings 0 to 7 are also the item numbers. A heading of 8 or more selects nothing, and the
    // stored byte stays as it is until the user picks a direction.
    control<QComboBox>("Direction").setCurrentIndex(heading < DirectionCount ? heading : -1);

    auto& experience = control<QLabel>("Expirience");
    experience.setText(fromUtf8(ExperienceText(hero, separator)));
    setShowHint(experience, true);
    // The level is worked out from the experience rather than read from the hero, so the two shown
    // values agree.
    const int level = FindLevel(Experience(hero));
    control<QLabel>("HeroesLvl").setText(QString::number(level));
    setHint(experience, fromUtf8(text(TxtNextLevel, state_.LangIndex)) + fromUtf8(NextLevelText(level, separator)));

    // No value means that no countdown applies, which differs from a countdown at 0: only the
    // former hides the caption and the number.
    const std::optional<int> daysLeft = DaysWithoutCastle(state_.Game.image, hero);
    control<QLabel>("CastleOutDays").setText(daysLeft ? QString::number(*daysLeft) : QString());
    for (const char* name : {"NoCastleDaysLeft", "CastleOutDays"}) control<QWidget>(name).setVisible(daysLeft.has_value());

    for (int slot = 1; slot <= ArmySlotCount; ++slot) showArmySlot(slot);
    showFormation(controls_, HeroFormation, IsGrouped(hero));
    artifacts_.fill();

    // Item 0 in the first slot makes SkillChange empty and close the slots after it. Without this,
    // levels and hints of the previous hero would remain, since FindSkill leaves the controls of
    // an empty slot alone.
    skillList(1).setCurrentIndex(0);
    SkillChange(1);
    for (int slot = 1; slot <= SkillSlotCount; ++slot) {
        // For a hero with skills in slots 1 and 2, FindSkill(1) opens slot 2, FindSkill(2) opens
        // slot 3 and FindSkill(3) returns 0. Slot 3 is thus left open for a new skill, and the
        // slots after it stay closed.
        const std::uint8_t skill = FindSkill(slot);
        skillList(slot).setCurrentIndex(skill);
    }
    // Checked again at the end, because a characteristic equal to the previous hero's need not set
    // off a change handler, while the army may still differ.
    CheckAttackDefenceOverlimit(true, true);
}

void HeroPage::showArmySlot(int slot) {
    const HeroCopy& hero = state_.CurrentHero;
    auto& list = control<QComboBox>(slotName("HeroMonsterSlot", slot));
    auto& count = control<SpinEdit>(slotName("HeroMonsterSlot", slot, "Qty"));
    const std::uint8_t type = hero.get(hero::ArmyTypes[slot]);
    // The hero marks an empty slot with EmptySlot, the list with its item MonsterNone. Other types
    // are also their item numbers.
    if (type == EmptySlot) {
        list.setCurrentIndex(MonsterNone);
        // This 0 lies below the field's minimum. During a load HeroMonsterSlotQtyChange returns
        // before it would clamp the value to 1 and store it in the hero.
        count.setValue(0);
        count.hide();
        clearHint(list);
        return;
    }
    // An army type past the list selects nothing and has no hint: a RangeError.
    list.setCurrentIndex(type);
    setHint(list, fromUtf8(MonsterHints(type)));
    count.setValue(hero.get(hero::ArmyCounts[slot]));
    count.show();
    setShowHint(list, true);
}

void HeroPage::FillHeroBoxWithHeronames() {
    // HeroBoxIndex and the list are rebuilt together, since item n of one must stay entry n of the
    // other. The z2:: is needed: inside the class the plain name finds this method, which takes no
    // arguments.
    state_.HeroBoxIndex =
        z2::FillHeroBoxWithHeronames(state_.Game.image, control<QCheckBox>("OnlyVisible").isChecked(), Decode1251Text);
    auto& box = control<QComboBox>("HeroNameBox");
    box.clear();
    for (const std::string& name : state_.HeroBoxIndex.names) box.addItem(fromUtf8(name));
    // Qt may select the first item added to an empty combo box by itself. Callers rely on finding
    // nothing selected and choose the item they want.
    box.setCurrentIndex(-1);
}

void HeroPage::OnlyVisibleClick() {
    auto& box = control<QComboBox>("HeroNameBox");
    auto& onlyVisible = control<QCheckBox>("OnlyVisible");
    if (box.isVisible() && box.isEnabled()) box.setFocus();
    if (box.currentIndex() < 0) {
        FillHeroBoxWithHeronames();
        return;
    }
    // Taken before any refill, because the hero's position shifts when others drop out of the
    // list. selectShown looks the hero up by this number and selects nothing if it is no longer
    // listed.
    const std::uint8_t shown = state_.HeroBoxIndex.record(static_cast<std::size_t>(box.currentIndex()));
    const auto selectShown = [&] { box.setCurrentIndex(state_.HeroBoxIndex.itemOf(shown).value_or(-1)); };

    if (onlyVisible.isChecked() && state_.CurrentHero.get(hero::OwnerKingdom) == NoKingdom) {
        // The hero shown drops out of the list: the first listed hero is loaded.
        FillHeroBoxWithHeronames();
        if (box.count() == 0) return;  // nothing to load, the page stays as it is
        box.setCurrentIndex(0);
        // Selecting an item from code is not a user's choice, so the load has to be started here.
        // It can be turned down when the hero shown has unsaved edits.
        FindHeroButtonClick();
        if (state_.Modified.HeroChanged) {
            // The edits of the hero shown stay: list every hero again.
            onlyVisible.setChecked(false);
            // Unticking the box runs this method again, going by whatever item the short list had
            // selected. Filling the list once more and selecting by `shown` settles it on the hero
            // whose edits were kept.
            FillHeroBoxWithHeronames();
            selectShown();
        }
        return;
    }
    FillHeroBoxWithHeronames();
    selectShown();
}

// The hint is made anew from CurrentHero whenever the mouse moves over the field, so loading a
// hero need not set it.
void HeroPage::MovementMouseMove() {
    const auto full = static_cast<std::int32_t>(state_.CurrentHero.get(hero::MaxMovePoints));
    setHint(control<QObject>("Movement"), fromUtf8(text(TxtOutOf, state_.LangIndex)) + QString::number(full) + " MP");
}

// The gate for handlers that also run while a form is being filled. Handlers that run only on a
// user's choice set the flag and the button directly.
void HeroPage::heroChanged() {
    if (!state_.EditsEnabled) return;
    state_.Modified.HeroChanged = true;
    frame_.SetSaveButtonState(true);
}

// Storing does not depend on EditsEnabled: during a load the values shown go into the copy too,
// and only the marking in heroChanged is held back.
void HeroPage::HeroesCharacteristicsChange(QObject* sender) {
    HeroCopy& hero = state_.CurrentHero;
    if (sender == &control<QObject>("Direction")) {
        const int item = control<QComboBox>("Direction").currentIndex();
        if (item < 0) throw RangeError("no heading chosen");
        hero.set(hero::Heading, static_cast<std::uint8_t>(item));
    } else {
        // The cast gives null for a sender that is no spin edit. The search below tests for that,
        // so such a sender ends in the EditorError instead of a null access.
        const auto* spin = qobject_cast<const SpinEdit*>(sender);
        const auto row = std::find_if(std::begin(Characteristics), std::end(Characteristics),
                                      [&](const Characteristic& c) { return spin && spin->objectName() == c.control; });
        if (row == std::end(Characteristics)) throw EditorError("no characteristic for this control");
        // Clamped into the control's limits, so that nothing typed can store a
        // value the control would not show once the focus leaves.
        const int value = std::clamp(spin->value(), spin->minValue(), spin->maxValue());
        std::visit([&](auto field) { storeAtWidth(hero, field, value); }, row->field);
        // The check reads the hero copy, so it has to follow the store above. string_view compares
        // the text; comparing the bare pointers would compare addresses.
        if (row->control == std::string_view("Attack")) CheckAttackDefenceOverlimit(true, false);
        if (row->control == std::string_view("Defence")) CheckAttackDefenceOverlimit(false, true);
    }
    heroChanged();
}

void HeroPage::HeroMonsterTypeSlotSelect(int slot, int item) {
    HeroCopy& hero = state_.CurrentHero;
    auto& list = control<QComboBox>(slotName("HeroMonsterSlot", slot));
    auto& count = control<SpinEdit>(slotName("HeroMonsterSlot", slot, "Qty"));
    if (item != MonsterNone) {
        count.show();
        hero.set(hero::ArmyTypes[slot], static_cast<std::uint8_t>(item));
        // The count is stored along with the type, because picking a creature for an empty slot
        // need not change the number in the field, and then no change handler would store it.
        hero.set(hero::ArmyCounts[slot], static_cast<std::uint16_t>(count.value()));
        setHint(list, fromUtf8(MonsterHints(static_cast<std::size_t>(item))));
        setShowHint(list, true);
    } else {
        count.hide();
        hero.set(hero::ArmyTypes[slot], EmptySlot);
        // Back to 1, so that the next creature picked for this slot does not start with the number
        // of the army just removed.
        count.setValue(1);
        clearHint(list);
    }
    // Both warnings depend on the army as well as on the attributes, so either can appear or
    // vanish with a change of creature.
    CheckAttackDefenceOverlimit(true, true);
    state_.Modified.HeroChanged = true;
    frame_.SetSaveButtonState(true);
}

void HeroPage::HeroMonsterSlotQtyChange(int slot) {
    if (!state_.EditsEnabled) return;
    const auto& count = control<SpinEdit>(slotName("HeroMonsterSlot", slot, "Qty"));
    // A number still being typed can lie outside the limits: 0 is stored as 1, and 70000 as 65535,
    // the most that 16 bits hold.
    const int value = std::clamp(count.value(), count.minValue(), count.maxValue());
    state_.CurrentHero.set(hero::ArmyCounts[slot], static_cast<std::uint16_t>(value));
    heroChanged();
}

// Judges the values stored in CurrentHero, not the text in the controls, so callers store first.
// The red font and the warning picture go on and off together.
void HeroPage::CheckAttackDefenceOverlimit(bool attack, bool defence) {
    const auto mark = [&](const char* value, const char* warning, bool exceeds) {
        setFontStyle(control<QWidget>(value), exceeds ? WarningFont : QColor(Qt::black), false);
        control<QWidget>(warning).setVisible(exceeds);
    };
    if (attack) mark("Attack", "AttackAttantionImage", AttackExceeds(state_.CurrentHero));
    if (defence) mark("Defence", "DefenceAttantionImage", DefenceExceeds(state_.CurrentHero));
}

void HeroPage::FormationClick(QObject* sender) {
    const bool grouped = sender == &control<QObject>(HeroFormation.grouped);
    showFormation(controls_, HeroFormation, grouped);
    // Only the user's clicks run this: each marks the change, also a click on
    // the formation already chosen.
    SetGrouped(state_.CurrentHero, grouped);
    state_.Modified.HeroChanged = true;
    frame_.SetSaveButtonState(true);
}

// The date belongs to the whole save, so it goes into the image at once and has its own change
// flag; dropping a hero's edits leaves it alone. While EditsEnabled is off the value is still
// written, but not marked as a change.
void HeroPage::DateChange(QObject* sender) {
    for (const DateInput& input : DateInputs)
        if (sender == &control<QObject>(input.control))
            state_.Game.image.set(input.field, static_cast<std::uint16_t>(control<SpinEdit>(input.control).value()));
    if (!state_.EditsEnabled) return;
    state_.Modified.DateChanged = true;
    frame_.SetSaveButtonState(true);
}

void HeroPage::showSkillHint(int slot, std::uint8_t skill) {
    auto& list = skillList(slot);
    setHint(list, fromUtf8(SkillHint(state_.LangIndex, skill)));
    setShowHint(list, true);
}

// Keeps the skills in consecutive slots: giving a slot a skill opens the next one, and emptying a
// slot empties and closes those after it. It changes only controls, not CurrentHero. FillHeroForm
// and FindSkill call it too, during a load, when heroChanged does nothing.
void HeroPage::SkillChange(int slot) {
    auto& list = skillList(slot);
    if (list.currentIndex() > 0) {
        std::vector<std::uint8_t> others;
        for (int other = 1; other <= SkillSlotCount; ++other)
            if (other != slot) others.push_back(static_cast<std::uint8_t>(std::max(0, skillList(other).currentIndex())));
        // FreeSkill is given the skills of the other slots, with 0 for an empty one. Its answer
        // need not be the item picked, so the list is set to the answer.
        const std::uint8_t skill = FreeSkill(static_cast<std::uint8_t>(list.currentIndex()), others);
        list.setCurrentIndex(skill);
        auto& level = skillLevel(slot);
        level.setEnabled(true);
        // A newly chosen skill starts at item 0, "Basic", even when it replaces one of a higher
        // level.
        level.setCurrentIndex(0);
        if (slot < SkillSlotCount) skillList(slot + 1).setEnabled(true);
        showSkillHint(slot, skill);
    } else {
        const auto clearLevel = [this](int n) {
            showNoLevel(skillLevel(n), NoSkillLevel);
            skillLevel(n).setEnabled(false);
        };
        // The slot itself loses only its level list and stays open for another choice. Emptying
        // slot 3 therefore leaves list 3 enabled but resets and disables the lists from slot 4 on.
        clearLevel(slot);
        for (int later = slot + 1; later <= SkillSlotCount; ++later) {
            skillList(later).setCurrentIndex(0);
            skillList(later).setEnabled(false);
            clearLevel(later);
        }
        for (int n = slot; n <= SkillSlotCount; ++n) clearHint(skillList(n));
    }
    heroChanged();
}

// Shows the level and hint of the slot's skill and returns the skill for the caller to select.
// Slots must be taken in ascending order: SkillChange(slot + 1) expects the next list to be at
// item 0 still, and would reset the level of a list already filled to "Basic".
std::uint8_t HeroPage::FindSkill(int slot) {
    const SlotSkill held = FindSkillInSlot(state_.CurrentHero, slot);
    if (held.skill == 0) return 0;
    auto& level = skillLevel(slot);
    // Levels count from 1 and items from 0: level 2 selects item 1, "Advanced".
    if (held.level >= 1 && held.level <= SkillLevelItems.size())
        level.setCurrentIndex(held.level - 1);
    else
        showNoLevel(level, QString());  // a level the game does not know shows no text
    level.setEnabled(true);
    showSkillHint(slot, held.skill);
    if (slot < SkillSlotCount) {
        skillList(slot + 1).setEnabled(true);
        SkillChange(slot + 1);
    }
    return held.skill;
}

// Only marks the change; the chosen level stays in its list until ControlValues reads it.
void HeroPage::SkillLevelChange() {
    state_.Modified.HeroChanged = true;
    frame_.SetSaveButtonState(true);
}

HeroControls HeroPage::ControlValues() const {
    HeroControls values;
    for (int slot = 1; slot <= SkillSlotCount; ++slot) {
        // No selected level is passed on as an empty optional, not as "Basic". This covers both an
        // empty slot and a level that the list does not know.
        const int levelItem = skillLevel(slot).currentIndex();
        // Slot 1 goes to skills[0]. A list with nothing selected counts as skill 0, the same as an
        // empty slot.
        values.skills[slot - 1] = {static_cast<std::uint8_t>(std::max(0, skillList(slot).currentIndex())),
                                   levelItem < 0 ? std::nullopt : std::optional<std::size_t>(levelItem),
                                   skillList(slot).isEnabled()};
    }
    values.spellBookChecked = artifacts_.SpellBookChecked();
    return values;
}

void HeroPage::Reset() {
    auto& portrait = control<QLabel>("HeroImage");
    portrait.setPixmap(QPixmap());
    clearHint(portrait);
    // The list loses its choice first: ticked while a hero of no kingdom is
    // chosen, the box would load another hero of the save shown before. The
    // list it refills is emptied after it.
    auto& box = control<QComboBox>("HeroNameBox");
    box.setCurrentIndex(-1);
    control<QCheckBox>("OnlyVisible").setChecked(true);
    box.clear();
    // The menu acts on a chosen hero, so it is detached until FindHeroButtonClick attaches it
    // again.
    for (const char* name : {"HeroImage", "HeroNameBox"}) setPopupMenu(control<QWidget>(name), nullptr);
    control<QWidget>("HeroesLvl").hide();
    auto& experience = control<QLabel>("Expirience");
    experience.setEnabled(false);
    experience.clear();
    for (const Characteristic& c : Characteristics) {
        auto& spin = control<SpinEdit>(c.control);
        spin.setValue(0);
        spin.setEnabled(false);
    }
    auto& direction = control<QComboBox>("Direction");
    direction.setCurrentIndex(-1);
    direction.setEnabled(false);
    control<QWidget>("HeroPosition").show();
    for (const char* name : {"HeroCommonPageInJailImage", "HeroCommonPageInBoatImage"}) control<QWidget>(name).hide();
    for (const char* name : {"NoCastleDaysLeft", "CastleOutDays"}) control<QWidget>(name).hide();
    control<QLabel>("CastleOutDays").clear();
    // Zeroed above, they lost any warning; their own colours come back too,
    // in which a disabled field shows grey.
    for (const char* name : {"Attack", "Defence"}) control<QWidget>(name).setPalette(QPalette());
    // Both hints hold numbers of the hero shown last and would otherwise still appear over the
    // emptied fields.
    clearHint(control<QObject>("Movement"));
    clearHint(experience);
}

}  // namespace z2
