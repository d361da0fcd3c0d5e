// What a screen reader reads of the main window.
#include "info_fixture.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "savegame/records.h"
#include "tests/fixtures/map_save.h"
#include "tests/fixtures/temp_file.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace z2 {
namespace {

QString accessibleText(QObject& control, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(&control)->text(kind);
}

// Menus open on demand, so their items count while the item is visible.
bool reachable(QAccessibleInterface& node) {
    if (auto* item = qobject_cast<QAction*>(node.object())) return item->isVisible();
    // A label that shows no text has nothing to read.
    if (node.role() == QAccessible::StaticText && node.text(QAccessible::Name).isEmpty()) return false;
    return !node.state().invisible || node.role() == QAccessible::PopupMenu;
}

// Controls that only hold others, frame them or scroll them, and are no stop of their own.
bool isContainer(QAccessible::Role role) {
    const QAccessible::Role containers[] = {QAccessible::Window,      QAccessible::Client,      QAccessible::Pane,
                                            QAccessible::LayeredPane, QAccessible::PageTabList, QAccessible::MenuBar,
                                            QAccessible::PopupMenu,   QAccessible::Border,      QAccessible::ScrollBar};
    return std::find(std::begin(containers), std::end(containers), role) != std::end(containers);
}

// The control's objectName; a part without an object of its own (a tab, a
// list item) goes by its role inside its parent's name.
QString idOf(QAccessibleInterface& node) {
    if (QObject* object = node.object()) return object->objectName() + " (" + object->metaObject()->className() + ")";
    return QString("role %1 in %2").arg(node.role()).arg(idOf(*node.parent()));
}

// A label or picture that names a control is read as part of that control.
bool namesAControl(const QAccessibleInterface& node) {
    const auto* label = qobject_cast<const QLabel*>(node.object());
    return label && label->buddy() && label->buddy()->isVisible();
}

struct Walk {
    QSet<QString> nameless;
    QSet<QString> named;
    QMap<QString, QStringList> byName;  // the controls of the page under each name

    void visit(QAccessibleInterface& node) {
        if (!reachable(node)) return;
        if (!isContainer(node.role())) {
            const QString name = node.text(QAccessible::Name);
            (name.isEmpty() ? nameless : named) << idOf(node);
            if (!name.isEmpty() && !namesAControl(node)) byName[name] << idOf(node);
        }
        for (int i = 0; i < node.childCount(); ++i) visit(*node.child(i));
    }

    QStringList sharedNames() const {
        QStringList shared;
        for (auto name = byName.begin(); name != byName.end(); ++name)
            if (name->size() > 1) shared << name.key() + ": " + name->join(", ");
        return shared;
    }
};

// The sheets a user ends on: those holding no page control of their own.
std::vector<QWidget*> leafSheets(const ComponentRegistry& components) {
    std::vector<QWidget*> sheets;
    for (const Component& c : components.components())
        if (c.kind == Kind::TabSheet && !qobject_cast<QWidget*>(c.object)->findChild<QTabWidget*>())
            sheets.push_back(qobject_cast<QWidget*>(c.object));
    return sheets;
}

// The sheet of the main page control that holds `sheet`.
QWidget& pageOf(QWidget& sheet) {
    QWidget* page = &sheet;
    while (page->parentWidget()->parentWidget()->objectName() != "PageControl") page = page->parentWidget();
    return *page;
}

// The map save with what slots and kingdoms are read by: four kingdoms of one
// personality, a first hero with three skills of one level, and a first castle
// with one creature in garrison slots 1 and 3 and spells in its guild.
fixtures::SaveBuilder slotsSave() {
    fixtures::SaveBuilder b = fixtures::mapSave();
    b.playerCount(4).player(3, "Computer 3", true);
    constexpr std::uint8_t Explorer = 2;
    for (std::size_t k = 0; k < 4; ++k) b.kingdom(k).set(kingdom::AIPersonality, Explorer);
    // Skills 1, 2 and 5 in slots 1, 2 and 3, all Advanced.
    constexpr std::uint8_t Advanced = 2;
    const std::pair<std::size_t, std::uint8_t> skillSlots[] = {{1, 1}, {2, 2}, {5, 3}};
    for (const auto& [skill, slot] : skillSlots)
        b.hero(0).set(hero::SkillSlots[skill], slot).set(hero::SkillLevels[skill], Advanced);
    b.castle(0)
        .set(castle::GarrisonTypes[1], 3)
        .set(castle::GarrisonCounts[1], 20)
        .set(castle::GarrisonTypes[3], 3)
        .set(castle::GarrisonCounts[3], 7);
    const std::uint8_t spells[2][4] = {{5, 9, 11, 14}, {2, 13, 17, 60}};
    for (std::size_t level = 1; level <= 2; ++level)
        for (std::size_t s = 0; s < 4; ++s) b.castle(0).set(castle::GuildSpells(level)[s], spells[level - 1][s]);
    return b;
}

class AccessibleWindow : public InfoPageTest {
protected:
    // The save opened as a file, its first hero and first castle shown as the
    // user picks them.
    void openSlots() {
        file.emplace(slotsSave().build());
        form->OpenDialog().FileName = FilePath::fromNative(QByteArray::fromStdString(file->path()));
        form->OpenFileProcedure();
        ASSERT_TRUE(prompter.errors().isEmpty()) << prompter.errors().join("; ").toStdString();
        for (const char* list : {"HeroNameBox", "CastleNameBox"}) {
            auto& box = control<QComboBox>(list);
            box.setCurrentIndex(0);
            emit box.activated(0);
        }
    }

    std::optional<fixtures::TempFile> file;
};

TEST_F(AccessibleWindow, NamesEveryControlAUserCanReachOnEveryTab) {
    read(fixtures::mapSave());
    form->show();
    Walk walk;
    for (const Component& c : form->components().components()) {
        if (c.kind != Kind::TabSheet) continue;
        bringForward(*qobject_cast<QWidget*>(c.object));
        walk.visit(*QAccessible::queryAccessibleInterface(form.get()));
    }
    EXPECT_TRUE(walk.nameless.isEmpty()) << walk.nameless.values().join(", ").toStdString();
    // The walk reached the spin edits and the controls made for the save.
    for (const char* id : {"MonthInput (z2::SpinEdit)", "Teams1 (QLabel)", "ResColors1 (z2::SpeedButton)",
                           "StatisticsCastlePageComp2 (z2::SpeedButton)", "CompBarrierColors0 (QLabel)",
                           "AllPuzzle2 (QAction)", "DescriptionBox (QPlainTextEdit)"})
        EXPECT_TRUE(walk.named.contains(id)) << id;
}

// Every control of a page, the kingdoms' buttons and the map pages' rows
// included, reads a name no other control of the page reads, in both
// languages and back: also kingdoms of one personality, skills of one level
// and garrison slots of one creature.
TEST_F(AccessibleWindow, EveryPageTellsItsControlsApartInBothLanguages) {
    openSlots();
    form->show();
    form->resourcesPage().ResColorButtonClick(&control<QObject>("ResColors1"));
    for (const char* language : {"RussianLanguageButton", "EnglishLanguageButton", "RussianLanguageButton"}) {
        form->ChangeLanguage(&control<QToolButton>(language));
        for (QWidget* sheet : leafSheets(form->components())) {
            bringForward(*sheet);
            Walk walk;
            walk.visit(*QAccessible::queryAccessibleInterface(&pageOf(*sheet)));
            EXPECT_TRUE(walk.sharedNames().isEmpty())
                << language << " " << sheet->objectName().toStdString() << "\n"
                << walk.sharedNames().join("\n").toStdString();
        }
    }
}

struct NameCase {
    const char* control;
    const char* russian;
    const char* english;
};

// Each control's name in Russian, in English and in Russian again.
void expectNamesInBothLanguages(TForm1& form, std::span<const NameCase> names) {
    const auto expectNames = [&](bool english) {
        for (const NameCase& c : names) {
            QObject& control = form.components().get<QObject>(c.control);
            EXPECT_EQ(accessibleText(control, QAccessible::Name), QString::fromUtf8(english ? c.english : c.russian))
                << c.control;
            EXPECT_EQ(accessibleText(control, QAccessible::Description), hintLines(hint(control))) << c.control;
        }
    };
    for (const char* language : {"RussianLanguageButton", "EnglishLanguageButton", "RussianLanguageButton"}) {
        form.ChangeLanguage(&form.components().get<QToolButton>(language));
        expectNames(std::string_view(language) == "EnglishLanguageButton");
    }
}

// The slots read their own number whatever they show, and the kingdoms their
// colour before their personality.
TEST_F(AccessibleWindow, SlotsAndKingdomsReadWhatTheyStandFor) {
    openSlots();
    const NameCase names[] = {
        {"HumanTeamImage", "Синий Explorer", "Blue Explorer"},
        {"Teams1", "Зелёный Explorer", "Green Explorer"},
        {"Teams3", "Жёлтый Explorer", "Yellow Explorer"},
        {"Skill2Level", "Навык 2: Уровень", "Skill 2: Level"},
        {"Skill3Level", "Навык 3: Уровень", "Skill 3: Level"},
        {"GarrisonMonster1Type", "Гарнизон: 1", "Garrison: 1"},
        {"GarrisonMonsterSlot1Qty", "Армия 1", "Troops 1"},
        {"GarrisonMonster3Type", "Гарнизон: 3", "Garrison: 3"},
        {"GarrisonMonsterSlot3Qty", "Армия 3", "Troops 3"},
        {"CastleReqruitMonsterSlot1Qty", "Доступно для набора: 1", "Available to recruit: 1"},
        {"Spell11", "Уровень 1: 1", "Level 1: 1"},
        {"Spell12", "Уровень 1: 2", "Level 1: 2"},
        {"Spell24", "Уровень 2: 4", "Level 2: 4"},
    };
    expectNamesInBothLanguages(*form, names);
    // What they show is their value.
    EXPECT_EQ(accessibleText(control<QObject>("Skill3Level"), QAccessible::Value), "Advanced");
    EXPECT_FALSE(hint(control<QObject>("GarrisonMonster3Type")).isEmpty());
    EXPECT_FALSE(hint(control<QObject>("Spell12")).isEmpty());
}

class AccessibleLanguage : public FormTest {};

TEST_F(AccessibleLanguage, NamesAndDescriptionsFollowHintsAndTheLanguage) {
    const NameCase names[] = {
        {"OpenFileButton", "Открыть файл", "Open file"},          // its hint
        {"GrailButton", "Нажмите и удерживайте, чтобы посмотреть координаты Ultimate Artifact",
         "Press and hold to view the Ultimate Artifact coordinates"},
        {"RussianLanguageButton", "RU", "RU"},                     // its caption, though it has a hint
        {"MapPath", "Путь:", "Path:"},                             // the label before it
        {"MonthInput", "Месяц:", "Month:"},
        {"WinConditionImage", "Условия победы:", "Win Condition:"},  // no hint while no file is open
        {"HeroNameBox", "Имя Героя:", "Hero Name:"},                // the label before it
        {"Skill1Level", "Навык 1: Уровень", "Skill 1: Level"},     // its slot's skill
        {"HeroMonsterSlot3Qty", "Армия 3", "Troops 3"},             // nothing before it: its tab sheet
        {"GarrisonMonster2Type", "Гарнизон: 2", "Garrison: 2"},     // its slot's number
        {"GarrisonMonsterSlot2Qty", "Армия 2", "Troops 2"},
        {"CastleReqruitMonsterSlot6Qty", "Доступно для набора: 6", "Available to recruit: 6"},
        {"Spell13", "Уровень 1: 3", "Level 1: 3"},
        {"HumanTeamImage", "Человек:", "Human:"},                   // no kingdom while no file is open
        {"Art2", "Слот 2:", "Slot 2:"},                             // its label above, past the slot beside it
        {"HeroPortrait0w0", "Герои 6", "Heroes 6"},                 // in a scroll box on its sheet
        {"WoodQty", "Wood", "Wood"},                                // the picture before it
        {"SawMilImage", "Sawmill", "Sawmill"},                      // what the picture shows
        {"WoodMineValue", "Sawmill 0", "Sawmill 0"},                // the picture of what it counts
        {"ResCastle", "Castle", "Castle"},
        {"ResPageTentsNum", "Tent 0", "Tent 0"},
        {"Attack", "Attack", "Attack"},
    };
    start();
    expectNamesInBothLanguages(*form, names);

    auto& picture = control<QObject>("WinConditionImage");
    setHint(picture, "Capture the town\r\nof Dunmoor");
    EXPECT_EQ(accessibleText(picture, QAccessible::Name), "Capture the town");
    EXPECT_EQ(accessibleText(picture, QAccessible::Description), "Capture the town\nof Dunmoor");
}

}  // namespace
}  // namespace z2
