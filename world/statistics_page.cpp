#include "world/statistics_page.h"

#include "editors/castle_page.h"
#include "editors/hero_artifacts.h"
#include "editors/hero_page.h"
#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/font_style.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/window_builder.h"
#include "savegame/ids.h"
#include "savegame/records.h"
#include "savegame/statistics/selection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace z2 {

namespace {

// The result sizes the row arrays, so it must equal the number of records HeroInSelection accepts
// for the same selection.
std::size_t heroCount(const SaveImage& image, std::uint8_t selection) {
    // The table of all heroes shows every record, owned or not.
    return selection == AllRecords ? Heroes.count : CountTeamHeroes(image, selection);
}

// Unlike heroCount this has no branch for AllRecords: CountTeamCastles gets that value as it is.
std::size_t castleCount(const SaveImage& image, std::uint8_t selection) { return CountTeamCastles(image, selection); }

// How the template's controls look at design time, by kind and column.
enum Look : unsigned {
    // Not final: a build shows the template from firstShownTag on, and the row fill decides about
    // the guest and the mark.
    Hidden = 1 << 0,
    Stretched = 1 << 1,
    Centred = 1 << 2,
    // Loses to Centred when both are set; with neither, the content is aligned left.
    RightAligned = 1 << 3,
    Opaque = 1 << 4,  // a label that fills its background; the others are transparent
    HintShown = 1 << 5,
    YellowSmall = 1 << 6,
    RedBold = 1 << 7,
    Small = 1 << 8,
    WordWrap = 1 << 9,
    AutoSized = 1 << 10,
    RaisedFrame = 1 << 11,  // bevels: a raised frame, or else a line along the bottom
};

// A run of columns with one look. first and last are both included, and columns are counted
// separately for each kind, so image 4 and label 4 are unrelated controls.
struct ColumnLook {
    StatTable table;
    StatControl kind;
    std::size_t first, last;
    unsigned look;
};

constexpr unsigned Count = RightAligned | RedBold;  // the troops under a monster cell
// Small yellow figures, used for hero labels 0 to 3 and 9 to 16.
constexpr unsigned Digit = RightAligned | YellowSmall;

// The numbers are places in the template's creation order and must agree with those the row fills
// use: skills start at hero image 5 with labels from 9, artifacts at image 13, the army at image
// 27 with labels from 4. A hero row thus needs at least 5 bevels, 35 images and 21 labels, a
// castle row 3, 14 and 14. Moving a control in the template means changing both places.
constexpr ColumnLook kColumnLooks[] = {
    {StatTable::Heroes, StatControl::Bevel, 0, 3, Hidden | RaisedFrame},
    {StatTable::Heroes, StatControl::Bevel, 4, 4, Hidden},
    {StatTable::Heroes, StatControl::Image, 0, 0, Stretched | HintShown},
    {StatTable::Heroes, StatControl::Image, 1, 4, Hidden | Stretched},
    {StatTable::Heroes, StatControl::Image, 5, 26, Stretched},
    {StatTable::Heroes, StatControl::Image, 27, 31, 0},
    {StatTable::Heroes, StatControl::Image, 32, 32, Hidden | HintShown},
    {StatTable::Heroes, StatControl::Image, 33, 33, 0},
    {StatTable::Heroes, StatControl::Image, 34, 34, Hidden | AutoSized | HintShown},
    {StatTable::Heroes, StatControl::Label, 0, 3, Hidden | Digit},
    {StatTable::Heroes, StatControl::Label, 4, 8, Hidden | Count},
    {StatTable::Heroes, StatControl::Label, 9, 16, Hidden | Digit},
    {StatTable::Heroes, StatControl::Label, 17, 17, Hidden | Opaque | Centred | Small | HintShown},
    {StatTable::Heroes, StatControl::Label, 18, 18, Hidden | Opaque},
    {StatTable::Heroes, StatControl::Label, 19, 19, Hidden | Opaque | Centred | WordWrap},
    {StatTable::Heroes, StatControl::Label, 20, 20, Hidden | Opaque | Centred},
    {StatTable::Castles, StatControl::Bevel, 0, 0, Hidden | RaisedFrame},
    {StatTable::Castles, StatControl::Bevel, 1, 1, Hidden},
    {StatTable::Castles, StatControl::Bevel, 2, 2, Hidden | RaisedFrame},
    {StatTable::Castles, StatControl::Image, 0, 10, 0},
    {StatTable::Castles, StatControl::Image, 11, 11, Centred},
    {StatTable::Castles, StatControl::Image, 12, 12, 0},
    {StatTable::Castles, StatControl::Image, 13, 13, Hidden | Stretched},
    {StatTable::Castles, StatControl::Label, 0, 10, Hidden | Count},
    {StatTable::Castles, StatControl::Label, 11, 11, Hidden | Centred},
    {StatTable::Castles, StatControl::Label, 12, 13, Hidden | Opaque | Centred},
};

constexpr int SmallPixels = 9;

void applyLook(QWidget& control, StatControl kind, unsigned look) {
    control.setVisible(!(look & Hidden));
    setShowHint(control, look & HintShown);
    // A bevel is handled as a plain QFrame and leaves here, since the label settings below need a
    // QLabel.
    if (kind == StatControl::Bevel) {
        qobject_cast<QFrame*>(&control)->setFrameStyle(look & RaisedFrame ? QFrame::Box | QFrame::Raised
                                                                          : QFrame::HLine | QFrame::Sunken);
        return;
    }
    auto& label = *qobject_cast<QLabel*>(&control);
    const Qt::Alignment across = look & Centred ? Qt::AlignHCenter : look & RightAligned ? Qt::AlignRight : Qt::AlignLeft;
    // An image sits at the top unless it is centred, while text is always centred vertically. Hero
    // image 5 (Stretched) gets left and top; castle image 11 (Centred) gets the middle both ways.
    label.setAlignment(across | (kind == StatControl::Image && !(look & Centred) ? Qt::AlignTop : Qt::AlignVCenter));
    label.setScaledContents(look & Stretched);
    label.setAutoFillBackground(look & Opaque);
    label.setWordWrap(look & WordWrap);
    setAutoSize(label, look & AutoSized);
    if (look & YellowSmall) setFontColour(label, Qt::yellow);
    if (look & RedBold) setFontStyle(label, Qt::red, true);
    if (look & (YellowSmall | Small)) {
        // Starts from the label's present font so that only the size changes.
        QFont font = label.font();
        font.setPixelSize(SmallPixels);
        label.setFont(font);
    }
}

// The template controls of a table, by kind, in creation order: the columns.
struct Template {
    // Plain pointers that own nothing; a control's index here is its column number.
    std::vector<QFrame*> bevels;
    std::vector<QLabel*> images;
    std::vector<QLabel*> labels;
};

// Runs at the end of a scope however it ends.
class AtEnd {
public:
    // The function runs inside a destructor, so an exception leaving it would end the program.
    explicit AtEnd(std::function<void()> run) : run_(std::move(run)) {}
    ~AtEnd() { run_(); }
    // A copy would run the function a second time, so copying is ruled out.
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;

private:
    std::function<void()> run_;
};

}  // namespace

// What tells one table from the other. The instances are filled by position, so a new or moved
// field must be matched in both HeroTable and CastleTable.
struct StatisticsPage::TableDesign {
    StatTable table;
    const char* scrollBox;
    const char* noRecordsText;
    const char* humanButton;
    const char* allButton;
    int firstTag, lastTag;  // the template's Tags
    int firstShownTag;      // a build shows these; the row fill shows or hides the rest
    std::size_t flagColumn;     // image column of the owner flag
    std::size_t renamedColumn;  // image column named after row 0's record
    // Pointers to members, not to arrays: build applies them to runTime_, and busy and otherBusy
    // to the page itself.
    ControlRowsOf<QFrame> RunTimeControls::*bevels;
    ControlRowsOf<QLabel> RunTimeControls::*images;
    ControlRowsOf<QLabel> RunTimeControls::*labels;
    ControlRowOf<QToolButton> RunTimeControls::*teamButtons;
    bool StatisticsPage::*busy;
    bool StatisticsPage::*otherBusy;
    // count and inSelection must agree. build sizes the rows by the first and walks the records by
    // the second, with no check between them.
    std::size_t (*count)(const SaveImage&, std::uint8_t);
    bool (*inSelection)(const SaveImage&, std::size_t, std::uint8_t);
    std::size_t records;
};

// firstTag and firstShownTag are the same here, so a build shows the whole hero template; the fill
// then hides the mark where there is none.
const StatisticsPage::TableDesign StatisticsPage::HeroTable{
    StatTable::Heroes, "ScrollBox1", "NoHeroText", "StatisticsPageHeroHumanTeam", "AllHeroes",
    stat_tag::HeroPortrait, stat_tag::HeroImage, stat_tag::HeroPortrait, 33, 0,
    &RunTimeControls::StatHeroBevels, &RunTimeControls::StatHeroImages, &RunTimeControls::StatHeroLabels,
    &RunTimeControls::StatHeroColorButtons, &StatisticsPage::StatHeroPageBusy, &StatisticsPage::StatCastlePageBusy,
    heroCount, HeroInSelection, Heroes.count};

// The tags start at CastleGuest but are shown from CastlePicture, so the guest's picture stays as
// it was until the castle fill decides about it.
const StatisticsPage::TableDesign StatisticsPage::CastleTable{
    StatTable::Castles, "ScrollBox2", "NoCastleText", "StatisticsPageCastleHumanTeam", "AllCastles",
    stat_tag::CastleGuest, stat_tag::CastleLabel, stat_tag::CastlePicture, 12, 11,
    &RunTimeControls::StatCastleBevels, &RunTimeControls::StatCastleImages, &RunTimeControls::StatCastleLabels,
    &RunTimeControls::StatCastleColorButtons, &StatisticsPage::StatCastlePageBusy, &StatisticsPage::StatHeroPageBusy,
    castleCount, CastleInSelection, Castles.count};

namespace {

// Both ends of the tag range belong to the template.
bool inTemplate(const Component& c, int firstTag, int lastTag) {
    const int tag = tagOf(c.object);
    return tag >= firstTag && tag <= lastTag;
}

// Walks the registry in its own order, and that order alone gives the column numbers. A control of
// another kind within the tag range is passed over without taking up a number.
Template collectTemplate(const ComponentRegistry& controls, int firstTag, int lastTag) {
    Template found;
    for (const Component& c : controls.components()) {
        if (!inTemplate(c, firstTag, lastTag)) continue;
        if (c.kind == Kind::Bevel) found.bevels.push_back(qobject_cast<QFrame*>(c.object));
        if (c.kind == Kind::Image) found.images.push_back(qobject_cast<QLabel*>(c.object));
        if (c.kind == Kind::Label) found.labels.push_back(qobject_cast<QLabel*>(c.object));
    }
    return found;
}

// Makes count rows as wide as the template and puts the template itself in row 0; later rows hold
// null until copyColumns reaches them. count must be at least 1, because rows[0] is written.
template <class T>
void sizeRows(ControlRowsOf<T>& rows, std::size_t count, const std::vector<T*>& templateRow) {
    rows.assign(count, ControlRowOf<T>(templateRow.size()));
    for (std::size_t j = 0; j < templateRow.size(); ++j) rows[0][j] = templateRow[j];
}

// Makes one kind's controls of a row from those of the row above. row must be 1 or more and the
// row above already complete, since its cells are dereferenced without a test.
template <class T>
void copyColumns(ComponentRegistry& controls, QObject& box, StatTable table, StatControl kind, ControlRowsOf<T>& rows,
                 std::size_t row, std::size_t record, const std::function<void(QWidget&, StatClick)>& connect) {
    const ControlRowOf<T>& sources = rows[row - 1];
    for (std::size_t j = 0; j < sources.size(); ++j) {
        T* source = sources[j];
        // The name is worked out from the source's own tag and name, and the same rule says
        // whether the caption starts blank and which click the copy answers.
        const CopyName name = StatCopyName(table, kind, tagOf(source), source->objectName().toStdString(),
                                           static_cast<int>(row), static_cast<int>(record), static_cast<int>(j));
        auto* copy = qobject_cast<T*>(copyControl(controls, *source, QString::fromStdString(name.name), box));
        rows[row][j] = copy;
        // The offset is added to the row above, not to row 0, so it builds up: a template control
        // at y 10 has its copies at 267 and 524.
        copy->move(copy->x(), source->y() + StatisticsPage::StatBlockOffset);
        if (name.blankCaption) qobject_cast<QLabel*>(copy)->setText(" ");
        // A castle row's pictures lead to its castle.
        if (table == StatTable::Castles && kind == StatControl::Image) setHelpContext(copy, static_cast<int>(record));
        if (name.click != StatClick::None) connect(*copy, name.click);
    }
}

template <class T>
void showCopies(const ControlRowsOf<T>& rows, std::size_t row) {
    for (std::size_t j = 0; j < rows[row].size(); ++j)
        if (T* copy = rows[row][j]) showCopy(*copy, *rows[row - 1][j]);
}

// Skips null cells, so a row that was not fully made can be hidden too.
template <class T>
void hideControls(const ControlRowOf<T>& row) {
    for (T* control : row)
        if (control) control->hide();
}

}  // namespace

StatisticsPage::StatisticsPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime,
                               HeroPage& heroPage, CastlePage& castlePage)
    : state_(state), controls_(controls), runTime_(runTime), heroPage_(heroPage), castlePage_(castlePage) {
    // The looks and stored pictures come first, as the fills a click leads to read those pictures
    // back.
    designControls();
    auto* heroesHuman = &control<QToolButton>(HeroTable.humanButton);
    auto* allHeroes = &control<QToolButton>(HeroTable.allButton);
    for (QToolButton* button : {heroesHuman, allHeroes})
        onClick(*button, this, [this, button] { PrepareStatisticsHeroPage(button); });
    auto* castlesHuman = &control<QToolButton>(CastleTable.humanButton);
    auto* allCastles = &control<QToolButton>(CastleTable.allButton);
    for (QToolButton* button : {castlesHuman, allCastles})
        onClick(*button, this, [this, button] { PrepareStatisticsCastlePage(button); });
    // The first two are found by their design-time names, so this has to happen before a build
    // renames a control of row 0. The handlers belong to the widgets and are not wired again for
    // row 0 later.
    connectCopy(control<QWidget>("HeroPortrait0w0"), StatClick::HeroPortrait);
    connectCopy(control<QWidget>("CastleImage0w0"), StatClick::CastleImage);
    connectCopy(control<QWidget>("StatisticsCastlePageOccupiedByHeroImage"), StatClick::VisitingHero);
}

void StatisticsPage::designControls() {
    for (const TableDesign* table : {&HeroTable, &CastleTable}) {
        const Template row = collectTemplate(controls_, table->firstTag, table->lastTag);
        for (const ColumnLook& look : kColumnLooks) {
            if (look.table != table->table) continue;
            for (std::size_t j = look.first; j <= look.last; ++j) {
                QWidget* column = look.kind == StatControl::Bevel   ? static_cast<QWidget*>(row.bevels.at(j))
                                  : look.kind == StatControl::Image ? row.images.at(j)
                                                                    : row.labels.at(j);
                applyLook(*column, look.kind, look.look);
            }
        }
    }
    for (const char* text : {HeroTable.noRecordsText, CastleTable.noRecordsText}) control<QWidget>(text).hide();
    const ImageList& attributes = imageList("PrimarySkillsImageList");
    const char* attributePictures[] = {"AttackPic", "DefencePic", "SpellPowerPic", "KnowledgePic"};
    for (int i = 0; i < 4; ++i) showListPicture(control<QLabel>(attributePictures[i]), attributes, i);

    // Pictures of HeroMarksImageList.
    constexpr int JailMark = 1, BoatMark = 2, ExperienceMark = 3;
    const ImageList& marks = imageList("HeroMarksImageList");
    setListPicture(control<QLabel>("Image12"), marks, ExperienceMark);
    const struct {
        const char* source;
        const ImageList& list;
        int picture;
    } sources[] = {{"BackUpSkills", imageList("SkillsImageList"), 0},
                   {"BackUpArts", imageList("ArtifactsImageList"), BlankItem},
                   {"StatisticsPageBoatImage", marks, BoatMark},
                   {"StatisticsHeroPageJailImage", marks, JailMark}};
    for (const auto& s : sources) {
        auto& source = control<QLabel>(s.source);
        source.hide();
        setListPicture(source, s.list, s.picture);
    }
    auto& monsters = control<QLabel>("BackUpMonsters");
    monsters.hide();
    setPicture(monsters, monsterCells_.cell(MonsterNone, monsters.size()));
}

// Needs the button arrays filled first; empty slots are skipped. Each handler captures its own
// button, because build reads the selection from the sender's Tag.
void StatisticsPage::connectTeamButtons() {
    for (QToolButton* button : runTime_.StatHeroColorButtons)
        if (button) onClick(*button, this, [this, button] { PrepareStatisticsHeroPage(button); });
    for (QToolButton* button : runTime_.StatCastleColorButtons)
        if (button) onClick(*button, this, [this, button] { PrepareStatisticsCastlePage(button); });
}

void StatisticsPage::PrepareStatisticsHeroPage(QObject* sender) { build(HeroTable, sender); }

void StatisticsPage::PrepareStatisticsCastlePage(QObject* sender) { build(CastleTable, sender); }

// The other team buttons of the page; enabling also takes in the sender.
void StatisticsPage::setTeamButtonsEnabled(const TableDesign& table, const QObject* sender, bool enabled) {
    // Collected afresh at each call, since a teardown between disabling and enabling may have
    // replaced the kingdoms' buttons. For the same reason the two fixed buttons are looked up with
    // find and tested for null.
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : runTime_.*table.teamButtons)
        if (button) buttons.push_back(button);
    for (const char* name : {table.humanButton, table.allButton})
        buttons.push_back(qobject_cast<QToolButton*>(controls_.find(QString::fromLatin1(name))));
    // When enabling, the test stops before sender is looked at, so a sender that has been deleted
    // meanwhile does no harm here.
    for (QToolButton* button : buttons)
        if (button && (enabled || button != sender)) button->setEnabled(enabled);
}

void StatisticsPage::build(const TableDesign& table, QObject* sender) {
    bool& busy = this->*table.busy;
    if (busy) return;
    busy = true;
    const std::uint64_t generation = runTime_.generation;
    const char* languageButtons[] = {"RussianLanguageButton", "EnglishLanguageButton"};
    const AtEnd finish([&] {
        busy = false;
        setTeamButtonsEnabled(table, sender, true);
        if (!(this->*table.otherBusy))
            for (const char* name : languageButtons)
                if (auto* button = qobject_cast<QWidget*>(controls_.find(QString::fromLatin1(name)))) button->setEnabled(true);
    });
    setTeamButtonsEnabled(table, sender, false);
    for (const char* name : languageButtons) control<QWidget>(name).setEnabled(false);

    RunTimeControls& arrays = runTime_;
    freeCopiedRows(controls_, arrays.*table.bevels, arrays.*table.images, arrays.*table.labels);
    auto& box = control<ScrollBox>(table.scrollBox);
    const Template templateRow = collectTemplate(controls_, table.firstTag, table.lastTag);

    const SaveImage& image = state_.Game.image;
    const auto selection = static_cast<std::uint8_t>(tagOf(sender) % 1000);
    const std::size_t count = table.count(image, selection);
    if (count == 0) {
        for (const Component& c : controls_.components())
            if (inTemplate(c, table.firstTag, table.lastTag)) qobject_cast<QWidget*>(c.object)->hide();
        control<QWidget>(table.noRecordsText).show();
        coverChildren(box);
        return;
    }
    sizeRows(arrays.*table.bevels, count, templateRow.bevels);
    sizeRows(arrays.*table.images, count, templateRow.images);
    sizeRows(arrays.*table.labels, count, templateRow.labels);

    // From now on the pressed button stays down until another of its group is pressed.
    control<SpeedButton>(table.humanButton).setAllowAllUp(false);
    for (const Component& c : controls_.components())
        if (inTemplate(c, table.firstShownTag, table.lastTag)) qobject_cast<QWidget*>(c.object)->show();
    control<QWidget>(table.noRecordsText).hide();
    for (QLabel* label : templateRow.labels) {
        const CopyName rule = StatCopyName(table.table, StatControl::Label, tagOf(label), label->objectName().toStdString(), 0, 0, 0);
        if (rule.blankCaption) label->setText(" ");
    }

    std::size_t first = 0;
    while (!table.inSelection(image, first, selection)) ++first;
    (arrays.*table.images)[0][table.flagColumn]->setVisible(selection == AllRecords);
    QLabel* named = (arrays.*table.images)[0][table.renamedColumn];
    controls_.rename(named, QString::fromStdString(FirstRowName(table.table, static_cast<int>(first))));
    if (table.table == StatTable::Castles) setHelpContext(named, static_cast<int>(first));
    fill(table, 0, first);
    coverChildren(box);

    std::size_t row = 1;
    for (std::size_t record = first + 1; record < table.records; ++record) {
        if (!table.inSelection(image, record, selection)) continue;
        copyRow(table, row, record);
        {
            // Filled before it shows, the row is painted once; it shows also when the fill fails.
            const AtEnd show([&] { showRow(table, row); });
            fill(table, row, record);
        }
        ++row;
        coverChildren(box);
        QCoreApplication::processEvents();
        // A teardown ran meanwhile: the rows are gone, and so is what this build was showing.
        if (runTime_.generation != generation) return;
    }
}

void StatisticsPage::copyRow(const TableDesign& table, std::size_t row, std::size_t record) {
    auto& box = control<QObject>(table.scrollBox);
    // Lets the free function copyColumns reach the private connectCopy.
    const auto connect = [this](QWidget& copy, StatClick click) { connectCopy(copy, click); };
    copyColumns(controls_, box, table.table, StatControl::Bevel, runTime_.*table.bevels, row, record, connect);
    copyColumns(controls_, box, table.table, StatControl::Image, runTime_.*table.images, row, record, connect);
    copyColumns(controls_, box, table.table, StatControl::Label, runTime_.*table.labels, row, record, connect);
}

void StatisticsPage::fill(const TableDesign& table, std::size_t row, std::size_t record) {
    if (table.table == StatTable::Heroes)
        FillStatisticsHeroPage(row, record);
    else
        FillStatisticsCastlePage(row, record);
}

void StatisticsPage::showRow(const TableDesign& table, std::size_t row) {
    showCopies(runTime_.*table.bevels, row);
    showCopies(runTime_.*table.images, row);
    showCopies(runTime_.*table.labels, row);
}

void StatisticsPage::hideRow(const TableDesign& table, std::size_t row) {
    hideControls((runTime_.*table.bevels).at(row));
    hideControls((runTime_.*table.images).at(row));
    hideControls((runTime_.*table.labels).at(row));
}

// Handlers get the widget itself and read its name or help context at the time of the click, so a
// later rename or refill needs no new wiring.
void StatisticsPage::connectCopy(QWidget& copy, StatClick click) {
    QObject* sender = &copy;
    switch (click) {
    case StatClick::HeroPortrait: onPictureClick(copy, [this, sender] { HeroPortraitClick(sender); }); return;
    case StatClick::CastleImage: onPictureClick(copy, [this, sender] { CastleImageClick(sender); }); return;
    case StatClick::VisitingHero:
        onPictureClick(copy, [this, sender] { castlePage_.TavernaHeroImageClick(sender); });
        return;
    case StatClick::None: return;
    }
}

// Opens the hero in the editor by working the editor's own controls: it picks the tabs, the list
// filter and the list item, then calls the find button's handler.
void StatisticsPage::HeroPortraitClick(QObject* sender) {
    showTab(control<QTabWidget>("PageControl"), control<QWidget>("CommonHeroInfoTab"));
    showTab(control<QTabWidget>("PageControl2"), control<QWidget>("HeroPrimarySkillsTab"));
    auto& heroes = control<QComboBox>("HeroNameBox");
    heroes.setFocus();
    // Its click handler lists every hero for the table of all heroes.
    control<QCheckBox>("OnlyVisible").setChecked(!control<QToolButton>("AllHeroes").isChecked());
    // Looked up after the filter is set, because changing the filter can relist the heroes and so
    // alter HeroBoxIndex. If the hero has no item, the box keeps its current one and that hero is
    // opened.
    const int hero = HeroOfPortrait(sender->objectName().toStdString());
    if (hero < static_cast<int>(Heroes.count))
        if (const auto item = state_.HeroBoxIndex.itemOf(static_cast<std::uint8_t>(hero))) heroes.setCurrentIndex(*item);
    if (heroes.currentIndex() < 0) return;  // no hero listed to show
    heroPage_.FindHeroButtonClick();
}

void StatisticsPage::CastleImageClick(QObject* sender) {
    const int castle = helpContextOf(sender);
    // Checked before the narrowing cast below, where 256 would otherwise turn into castle 0.
    if (castle < 0 || castle >= static_cast<int>(Castles.count)) return;
    // The castle list holds the castles present, so its items and the records differ.
    const auto item = state_.CastleBoxIndex.itemOf(static_cast<std::uint8_t>(castle));
    // Returns before any tab is switched, so a click on a castle that is not listed changes
    // nothing.
    if (!item) return;
    showTab(control<QTabWidget>("PageControl"), control<QWidget>("CastleTab"));
    showTab(control<QTabWidget>("PageControl3"), control<QWidget>("CastleBuildingsPage"));
    // FindCastleButtonClick takes no argument, so the box has to be set first.
    control<QComboBox>("CastleNameBox").setCurrentIndex(*item);
    castlePage_.FindCastleButtonClick();
}

void StatisticsPage::Reset() {
    for (const char* name : {CastleTable.humanButton, HeroTable.humanButton}) {
        auto& human = control<QToolButton>(name);
        human.setIcon(QIcon());
        setHint(human, {});
    }
    for (const char* name : {CastleTable.humanButton, HeroTable.humanButton, HeroTable.allButton, CastleTable.allButton})
        control<QToolButton>(name).setChecked(false);
    for (const char* text : {HeroTable.noRecordsText, CastleTable.noRecordsText}) control<QWidget>(text).hide();
    for (const char* name : {HeroTable.scrollBox, CastleTable.scrollBox}) {
        auto& box = control<ScrollBox>(name);
        box.scrollToStart();
        coverChildren(box);
    }
}

QPixmap StatisticsPage::picture(const char* source) const { return shownPicture(control<QLabel>(source)); }

}  // namespace z2
