/*
 * Moves the facts of a loaded save onto the window's controls, and takes them off again when no
 * file is shown. The constructor and setUpOtherPages give the designed controls their fixed
 * settings. Fill, FillTeamsColors and ReadDate then read the image in the shared editor state, and
 * Reset and ResetOnClose return the page to its no-file look. Controls are looked up by name in
 * the registry, while those made per kingdom are also kept in the run-time arrays, indexed by
 * kingdom number. Fill switches some things on without switching them off, so it relies on a reset
 * having run before it.
 */
#include "app/info_page.h"
#include "app/ui_text.h"

#include "app/condition_texts.h"
#include "app/language_text.h"
#include "platform/accessible_names.h"
#include "platform/text_1251.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/popup_menu.h"
#include "platform/speed_button.h"
#include "platform/spin_edit.h"
#include "platform/window_builder.h"
#include "savegame/info/condition_hints.h"
#include "savegame/info/info_values.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>

namespace z2 {

namespace {

// The Info fields that read "(None)" while no file is shown.
constexpr const char* NoFileFields[] = {"MapPath", "GameNameLabel", "GameHard", "MapHard",
                                        "RatingValue", "GameTypeLabel", "MapSize", "DaysSpentValue"};

// The date of the save and the most each of its fields counts to.
struct DateInput {
    const char* name;
    // The lower bound is 1 for every field, so it is set in setUpOtherPages instead of being
    // listed here.
    int max;
};
constexpr DateInput DateInputs[] = {{"MonthInput", 255}, {"WeekInput", 4}, {"DayInput", 7}};

// The button groups of the kingdom buttons and of the map preview's toggle.
constexpr int ResourcesGroup = 1;
constexpr int HeroStatisticsGroup = 2;
constexpr int CastleStatisticsGroup = 3;
constexpr int MapViewGroup = 4;

constexpr QSize KingdomPicture{16, 16};
constexpr QSize KingdomButton{22, 22};
// Distance between the left edges of neighbouring buttons: 22 pixels of button and a 5-pixel gap.
constexpr int ButtonPitch = 27;

// One team button row of a page: the kingdom-0 button and the caption the
// computer kingdoms' buttons stand right of.
struct TeamButtons {
    const char* page;
    const char* humanButton;
    const char* compCaption;
    const char* prefix;  // of the run-time buttons' names
    // The kingdom number is added to this, so a tag tells both row and kingdom: 2003 is kingdom 3
    // in the hero statistics row.
    int tagBase;
    int group;
    // A pointer to member, so that one routine can fill whichever of the three run-time arrays
    // belongs to the row.
    ControlRowOf<QToolButton> RunTimeControls::*buttons;
};

constexpr TeamButtons ResourcesButtons{"ResourcesTab", "ResColorButton", "ResourcesComp",
                                       "ResColors", 1000, ResourcesGroup, &RunTimeControls::ResColorButtons};
constexpr TeamButtons HeroStatisticsButtons{"StatisticsHeroTab", "StatisticsPageHeroHumanTeam", "StatisticsHeroesComp",
                                            "StatisticsHeroPageComp", 2000, HeroStatisticsGroup,
                                            &RunTimeControls::StatHeroColorButtons};
constexpr TeamButtons CastleStatisticsButtons{"StatisticsCastleTab", "StatisticsPageCastleHumanTeam",
                                              "StatisticsCastlesComp", "StatisticsCastlePageComp", 3000,
                                              CastleStatisticsGroup, &RunTimeControls::StatCastleColorButtons};
constexpr TeamButtons AllTeamButtons[] = {ResourcesButtons, HeroStatisticsButtons, CastleStatisticsButtons};

// The Map menu's submenus and the name prefixes of their kingdom items.
struct KingdomMenu {
    const char* submenu;
    const char* prefix;
};
constexpr KingdomMenu KingdomMenus[] = {
    {"MakeAllWaterVisible", "AllWater"}, {"MakeAllMapVisible", "AllMap"}, {"MakeAllPuzzleVisible", "AllPuzzle"}};

// Shared by the designed kingdom-0 buttons and the run-time ones, which keeps a row uniform. The
// button joins the group given, so each row needs its own group number.
void designKingdomButton(SpeedButton& button, int group) {
    button.setGroupIndex(group);
    button.setAutoRaise(false);
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setIconSize(KingdomPicture);
    setShowHint(button, true);
}

}  // namespace

// Keeps references, not copies, so the state, registry, arrays, window and caption string must all
// outlive the page. Touches Info page controls alone, because the other pages may not be built
// yet.
InfoPage::InfoPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window,
                   const QString& baseCaption)
    : state_(state), controls_(controls), runTime_(runTime), window_(window), baseCaption_(baseCaption) {
    for (const char* name : NoFileFields) control<QLineEdit>(name).setReadOnly(true);
    auto& description = control<QPlainTextEdit>("DescriptionBox");
    description.setReadOnly(true);
    // Starts without a scroll bar; Fill turns the vertical one on for a description that asks for
    // it, and showNoFileTexts turns it off again.
    description.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control<QCheckBox>("CheaterBox").setEnabled(false);

    auto& grail = control<SpeedButton>("GrailButton");
    grail.setAutoRaise(true);
    grail.setIcon(window_.style()->standardIcon(QStyle::SP_FileDialogInfoView));
    grail.setEnabled(false);
    auto& mapView = control<SpeedButton>("MapViewButton");
    mapView.setGroupIndex(MapViewGroup);
    // The button is a toggle, so its group must be allowed to have no button down.
    mapView.setAllowAllUp(true);
    mapView.setIcon(window_.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    mapView.setEnabled(false);

}

void InfoPage::setUpOtherPages() {
    for (const TeamButtons& row : AllTeamButtons) designKingdomButton(control<SpeedButton>(row.humanButton), row.group);
    // Puts the button for all heroes in the same group as the kingdoms' buttons, so that the
    // choice is between one kingdom and all of them.
    control<SpeedButton>("AllHeroes").setGroupIndex(HeroStatisticsGroup);
    control<SpeedButton>("AllCastles").setGroupIndex(CastleStatisticsGroup);
    // The statistics groups may be all up until their kingdoms' buttons or a
    // first table say otherwise.
    control<SpeedButton>("StatisticsPageHeroHumanTeam").setAllowAllUp(true);
    control<SpeedButton>("StatisticsPageCastleHumanTeam").setAllowAllUp(true);

    control<QCheckBox>("OnlyVisible").setChecked(true);
    for (const DateInput& input : DateInputs) {
        auto& spin = control<SpinEdit>(input.name);
        spin.setMinValue(1);
        spin.setMaxValue(input.max);
        spin.setTyping(SpinEdit::Typing::None);
    }
    // Comes after the ranges are set, so that the value 1 falls inside them.
    showFirstDay();
}

// Can be called before the hero page exists: find then yields nothing to cast and the coordinate
// limits are skipped. The order of the statements decides what stays visible when one of them
// throws.
void InfoPage::Fill(const QString& path) {
    // Each value is shown as soon as it is known: a value outside its table
    // stops the fill with the values before it on show.
    const SaveImage& image = state_.Game.image;
    // The hero page's coordinates come with that page.
    for (const char* name : {"CoordX", "CoordY"})
        if (auto* coordinate = qobject_cast<SpinEdit*>(controls_.find(QString::fromLatin1(name))))
            coordinate->setMaxValue(CoordinateMax(image));
    // Built from the base caption each time, so names do not pile up: caption "Editor" and path
    // "/saves/a.gm1" give "Editor [a.gm1]".
    window_.setWindowTitle(baseCaption_ + " [" + QFileInfo(path).fileName() + "]");
    control<QLineEdit>("MapPath").setText(path);
    control<QLineEdit>("MapSize").setText(fromUtf8(MapSizeName(image)));
    // Text stored in the save is passed through Decode1251Text first, since fromUtf8 expects
    // UTF-8.
    control<QLineEdit>("GameNameLabel").setText(fromUtf8(MapTitleText(image, Decode1251Text)));
    control<QLineEdit>("GameTypeLabel").setText(fromUtf8(EditionName(state_.Game.gameEdition)));
    control<QLineEdit>("GameHard").setText(fromUtf8(GameDifficultyName(image)));
    control<QLabel>("NumberOfTeamsLabel").setText(fromUtf8(NumberOfTeams(image)));
    const Description description = MapDescription(image, Decode1251Text);
    auto& descriptionBox = control<QPlainTextEdit>("DescriptionBox");
    descriptionBox.setPlainText(fromUtf8(description.text));
    // Sets the bar on but never off, so the previous file's bar must already have been removed by
    // showNoFileTexts.
    if (description.scrollBar) descriptionBox.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A victory hint that cannot be built throws from here, which leaves the map difficulty, the
    // rating and the cheat box below unfilled.
    FillConditionHints();
    control<QLineEdit>("MapHard").setText(fromUtf8(MapDifficultyName(image)));
    control<QLineEdit>("RatingValue").setText(fromUtf8(RatingText(image)));
    // Ticks the box but does not untick it for a save without cheaters; that is left to Reset.
    if (AnyCheater(image)) control<QCheckBox>("CheaterBox").setChecked(true);
    setShowHint(control<QObject>("WinConditionImage"), true);
    setShowHint(control<QObject>("LooseConditionImage"), true);
}

void InfoPage::FillConditionHints() {
    const SaveImage& image = state_.Game.image;
    auto& victory = control<QLabel>("WinConditionImage");
    victory.setPixmap(imageList("VictoryConditionImageList").picture(VictoryPicture(image)));
    // A victory hint that cannot be built leaves its picture without one.
    setHint(victory, {});
    // Runs before the loss condition is touched, so a range error here leaves the loss picture and
    // hint as they were.
    setHint(victory, victoryHintText(image, state_.LangIndex));
    auto& loss = control<QLabel>("LooseConditionImage");
    loss.setPixmap(imageList("LooseConditionImageList").picture(LossPicture(image)));
    setHint(loss, lossHintText(image, state_.LangIndex));
}

// Works in dependent steps: the team pictures come first, then their colour names, then the
// buttons that copy those pictures, and last the barrier pictures and menu items.
void InfoPage::FillTeamsColors() {
    const SaveImage& image = state_.Game.image;
    const std::size_t count = KingdomsInPlay(image);
    const ImageList& colours = imageList("PlayerColorsImageList");
    // The kingdom's colour byte serves directly as the picture's index in the list.
    const auto picture = [&](std::size_t k) { return colours.picture(image.get(Kingdoms.at(k) + kingdom::KingdomColor)); };
    const auto personality = [&](std::size_t k) {
        return fromUtf8(entry(PersonalityNames, image.get(Kingdoms.at(k) + kingdom::AIPersonality)));
    };
    const auto playerName = [&](std::size_t k) {
        return fromUtf8(Decode1251Text(ConvertPChar2String(image, PlayerNames[k])));
    };
    const auto create = [&](const QString& name, Kind kind, const char* parent, QRect geometry, int tag) {
        return createRunTimeControl(controls_, window_, name, kind, parent, geometry, tag);
    };

    // Sizes every array by kingdom count, so index k means kingdom k. Slot 0 stays null in the
    // team and button arrays, because kingdom 0 uses designed controls; the barrier array fills
    // its slot 0 as well.
    runTime_.TeamImages.assign(count, nullptr);
    runTime_.ResColorButtons.assign(count, nullptr);
    runTime_.StatHeroColorButtons.assign(count, nullptr);
    runTime_.StatCastleColorButtons.assign(count, nullptr);
    runTime_.BarrierColorImages.assign(count, nullptr);

    auto& human = control<QLabel>("HumanTeamImage");
    human.setPixmap(picture(0));
    setHint(human, personality(0));
    setShowHint(human, true);
    human.setEnabled(true);
    for (const TeamButtons& row : AllTeamButtons) {
        auto& button = control<SpeedButton>(row.humanButton);
        button.setIcon(picture(0));
        setHint(button, playerName(0));
    }

    const QLabel& compTeams = control<QLabel>("CompTeams");
    QMenu* personalities = &control<QMenu>("PersonalityPopupMenu");
    // Each control goes into its array as soon as it exists, so that the
    // teardown frees it even when a later kingdom stops the read; a
    // personality outside its table stops it with the picture shown.
    for (std::size_t k = 1; k < count; ++k) {
        // Pictures stand 18 pixels apart, 16 of picture and 2 of gap. With CompTeams at x 100 and
        // 50 wide, kingdom 1 lands at 155 and kingdom 2 at 173.
        const QRect place{compTeams.x() + compTeams.width() - 13 + 18 * static_cast<int>(k), human.y(),
                          KingdomPicture.width(), KingdomPicture.height()};
        auto* team = qobject_cast<QLabel*>(create(QString("Teams%1").arg(k), Kind::Image, "GroupBox1", place, 0));
        runTime_.TeamImages[k] = team;
        setPopupMenu(*team, personalities);
        team->setPixmap(picture(k));
        setHint(*team, personality(k));
        setShowHint(*team, true);
    }

    // Must follow the loop above, because it finds the pictures by their registered names and
    // skips those it cannot find.
    nameKingdomColours(controls_, image, state_.LangIndex);

    const auto makeButton = [&](const TeamButtons& row, std::size_t k) {
        const QLabel& caption = control<QLabel>(row.compCaption);
        const int i = static_cast<int>(k);
        // With the caption at x 200 and 60 wide, kingdom 1's button starts at 265 and kingdom 2's
        // at 292.
        const QRect place{caption.x() + caption.width() + 5 + ButtonPitch * (i - 1), control<QWidget>(row.humanButton).y(),
                          KingdomButton.width(), KingdomButton.height()};
        auto* button = qobject_cast<SpeedButton*>(
            create(QString("%1%2").arg(row.prefix).arg(k), Kind::SpeedButton, row.page, place, row.tagBase + i));
        (runTime_.*row.buttons)[k] = button;
        designKingdomButton(*button, row.group);
        // This is where the kingdoms' buttons end the all-up setting that setUpOtherPages gave the
        // statistics groups.
        button->setAllowAllUp(false);
        setHint(*button, playerName(k));
        // Copies the picture already on the team label, so TeamImages[k] must be filled before any
        // button is made for kingdom k.
        button->setIcon(runTime_.TeamImages[k]->pixmap());
    };
    // Creation order, which the registry keeps: every resources button, then
    // each kingdom's hero and castle statistics buttons.
    for (std::size_t k = 1; k < count; ++k) makeButton(ResourcesButtons, k);
    for (std::size_t k = 1; k < count; ++k) {
        makeButton(HeroStatisticsButtons, k);
        makeButton(CastleStatisticsButtons, k);
    }

    // Starts at 0, unlike the loops above: kingdom 0 gets a run-time picture here too. The first
    // stands at x 295, the next at 318.
    for (std::size_t k = 0; k < count; ++k) {
        const QRect place{295 + 23 * static_cast<int>(k), 45, KingdomPicture.width(), KingdomPicture.height()};
        auto* colour =
            qobject_cast<QLabel*>(create(QString("CompBarrierColors%1").arg(k), Kind::Image, "BarriersInfoTab", place, 0));
        runTime_.BarrierColorImages[k] = colour;
        colour->setEnabled(false);
        colour->setPixmap(picture(k));
        setHint(*colour, playerName(k));
        setShowHint(*colour, true);
    }

    for (const KingdomMenu& menu : KingdomMenus) {
        // Old items go first, since the new ones reuse names such as AllWater0. The list from
        // actions() is a copy, and Qt takes a deleted action out of its menu, so the loop is not
        // disturbed.
        for (QAction* item : submenuOf(control<QAction>(menu.submenu)).actions()) delete item;
        // Kingdom 0 always gets its items, as the human player.
        for (std::size_t k = 0; k == 0 || k < count; ++k) {
            auto* item = qobject_cast<QAction*>(
                create(QString("%1%2").arg(menu.prefix).arg(k), Kind::MenuItem, menu.submenu, {}, static_cast<int>(k)));
            item->setText(k == 0 ? playerName(0) + " (Human)" : playerName(k));
            item->setIcon(picture(k));
        }
    }
}

void InfoPage::ReadDate() {
    // The z2:: qualifier is needed: inside the class, the plain name would find this member
    // function and not the free one that reads the image.
    const GameDate date = z2::ReadDate(state_.Game.image);
    control<SpinEdit>("DayInput").setValue(date.day);
    control<SpinEdit>("WeekInput").setValue(date.week);
    control<SpinEdit>("MonthInput").setValue(date.month);
}

// The date no save gives: day 1 of week 1 of month 1. Shown quietly, so that
// the date handler writes none of it into the save image.
void InfoPage::showFirstDay() {
    for (const DateInput& input : DateInputs) {
        auto& spin = control<SpinEdit>(input.name);
        // Lives for one pass of the loop, so the spin box can signal again as soon as its value is
        // set.
        const QSignalBlocker quiet(spin);
        spin.setValue(1);
    }
}

void InfoPage::showNoFileTexts() {
    const QString none = fromUtf8(text(TxtNone, state_.LangIndex));
    // Also covers DaysSpentValue, which Fill does not write.
    for (const char* name : NoFileFields) control<QLineEdit>(name).setText(none);
    control<QLabel>("NumberOfTeamsLabel").clear();
    auto& description = control<QPlainTextEdit>("DescriptionBox");
    description.clear();
    description.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Goes further than ResetOnClose: it also puts the date back to the first day, unticks the cheat
// box, and disables and releases the map view button.
void InfoPage::Reset() {
    showNoFileTexts();
    showFirstDay();
    auto& human = control<QLabel>("HumanTeamImage");
    human.setPixmap(QPixmap());
    clearHint(human);
    // The colour name is kept apart from the hint, so clearing the hint is not enough to remove
    // it.
    setColourName(human, QString());
    for (const char* name : {"WinConditionImage", "LooseConditionImage"}) {
        auto& picture = control<QLabel>(name);
        picture.setPixmap(QPixmap());
        clearHint(picture);
    }
    auto& grail = control<SpeedButton>("GrailButton");
    grail.setEnabled(false);
    setShowHint(grail, false);
    auto& cheater = control<QCheckBox>("CheaterBox");
    cheater.setEnabled(false);
    setShowHint(cheater, false);
    auto& mapView = control<SpeedButton>("MapViewButton");
    setShowHint(mapView, false);
    mapView.setEnabled(false);
    // Releasing the button leaves its group with none down, which the constructor allowed.
    mapView.setChecked(false);
    cheater.setChecked(false);
}

// Leaves the date fields, the cheat box's tick and the map view button as they are; Reset handles
// those.
void InfoPage::ResetOnClose() {
    showNoFileTexts();
    for (const char* name : {"WinConditionImage", "LooseConditionImage", "HumanTeamImage"}) {
        auto& picture = control<QLabel>(name);
        picture.setPixmap(QPixmap());
        clearHint(picture);
    }
    setColourName(control<QLabel>("HumanTeamImage"), QString());
    for (const char* name : {"CheaterBox", "GrailButton"}) {
        // Looked up as QWidget because the two names belong to different button classes.
        auto& button = control<QWidget>(name);
        button.setEnabled(false);
        setShowHint(button, false);
    }
}

// A free function because the language switch calls it too, with no InfoPage at hand, to rename
// the pictures already on show.
void nameKingdomColours(ComponentRegistry& controls, const SaveImage& image, int lang) {
    const std::size_t count = KingdomsInPlay(image);
    for (std::size_t k = 0; k < count; ++k) {
        // Must match the names FillTeamsColors gives its pictures: kingdom 2 is "Teams2", while
        // kingdom 0 has the designed picture.
        const QString name = k == 0 ? QString("HumanTeamImage") : QString("Teams%1").arg(k);
        auto* picture = qobject_cast<QLabel*>(controls.find(name));
        if (!picture) continue;
        const std::uint8_t colour = image.get(Kingdoms.at(k) + kingdom::KingdomColor);
        // Checked before the lookup, so a colour outside the table yields an empty name and the
        // loop goes on to the next kingdom. A colour equal to the count is already outside.
        const bool named = colour < KingdomColourNames.count;
        setColourName(*picture, named ? fromUtf8(text(KingdomColourNames, lang, colour)) : QString());
    }
}

}  // namespace z2
