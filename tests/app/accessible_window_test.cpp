// What a screen reader reads of the main window.
#include "info_fixture.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "tests/fixtures/map_save.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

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

class AccessibleWindow : public InfoPageTest {};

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
// included, reads a name no other control of the page reads, in both languages.
TEST_F(AccessibleWindow, EveryPageTellsItsControlsApartInBothLanguages) {
    read(fixtures::mapSave());
    form->show();
    form->resourcesPage().ResColorButtonClick(&control<QObject>("ResColors1"));
    for (const char* language : {"RussianLanguageButton", "EnglishLanguageButton"}) {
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

class AccessibleLanguage : public FormTest {};

TEST_F(AccessibleLanguage, NamesAndDescriptionsFollowHintsAndTheLanguage) {
    struct NameCase {
        const char* control;
        const char* russian;
        const char* english;
    };
    const NameCase names[] = {
        {"OpenFileButton", "Открыть файл", "Open file"},          // its hint
        {"GrailButton", "Нажмите и удерживайте, чтобы посмотреть координаты Ultimate Artifact",
         "Press and hold to view the Ultimate Artifact coordinates"},
        {"RussianLanguageButton", "RU", "RU"},                     // its caption, though it has a hint
        {"MapPath", "Путь:", "Path:"},                             // the label before it
        {"MonthInput", "Месяц:", "Month:"},
        {"WinConditionImage", "Условия победы:", "Win Condition:"},  // no hint while no file is open
        {"HeroNameBox", "Имя Героя:", "Hero Name:"},                // the label before it
        {"Skill1Level", "Навыки 1", "Skills 1"},                    // nothing before it: its tab sheet
        {"Skill2Level", "Навыки 2", "Skills 2"},
        {"Art2", "Слот 2:", "Slot 2:"},                             // its label above, past the slot beside it
        {"HeroPortrait0w0", "Герои 6", "Heroes 6"},                 // in a scroll box on its sheet
        {"WoodQty", "Wood", "Wood"},                                // the picture before it
        {"SawMilImage", "Sawmill", "Sawmill"},                      // what the picture shows
        {"WoodMineValue", "Sawmill 0", "Sawmill 0"},                // the picture of what it counts
        {"ResCastle", "Castle", "Castle"},
        {"ResPageTentsNum", "Tent 0", "Tent 0"},
        {"Attack", "Attack", "Attack"},
    };
    const auto expectNames = [&](bool english) {
        for (const NameCase& c : names) {
            QObject& control = this->control<QObject>(c.control);
            EXPECT_EQ(accessibleText(control, QAccessible::Name), QString::fromUtf8(english ? c.english : c.russian))
                << c.control;
            EXPECT_EQ(accessibleText(control, QAccessible::Description), hintLines(hint(control))) << c.control;
        }
    };
    start();
    expectNames(false);
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    expectNames(true);
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    expectNames(false);

    auto& picture = control<QObject>("WinConditionImage");
    setHint(picture, "Capture the town\r\nof Dunmoor");
    EXPECT_EQ(accessibleText(picture, QAccessible::Name), "Capture the town");
    EXPECT_EQ(accessibleText(picture, QAccessible::Description), "Capture the town\nof Dunmoor");
}

}  // namespace
}  // namespace z2
