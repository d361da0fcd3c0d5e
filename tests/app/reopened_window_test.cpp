// Whatever comes after a save the user went through page by page (another
// save, a file that is refused, File, Close), the window must look and read
// exactly as a fresh window does after the same step.
#include "file_fixture.h"

#include "platform/hints.h"
#include "platform/spin_edit.h"
#include "platform/window_builder.h"
#include "savegame/kingdom/income.h"
#include "savegame/records.h"
#include "tests/fixtures/castle_save.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace z2 {
namespace {

using fixtures::castleSave;

// The first save: something on every page, and every mark a page shows only
// for some heroes, castles or kingdoms.
SaveBuilder firstSave() {
    SaveBuilder b = castleSave();
    b.kingdom(1).set(kingdom::DaysWithoutCastle, 3);
    // Thundax: three skills, and attack and defence that his dragons take past the limit.
    b.hero(7)
        .set(hero::HeroAttack, 120)
        .set(hero::HeroDefence, 120)
        .set(hero::ArmyTypes[2], 37)
        .set(hero::ArmyCounts[2], 1)
        .set(hero::SkillSlots[3], 1)
        .set(hero::SkillLevels[3], 3)
        .set(hero::SkillSlots[10], 2)
        .set(hero::SkillLevels[10], 1)
        .set(hero::SkillSlots[14], 3)
        .set(hero::SkillLevels[14], 2);
    b.hero(19).set(hero::HeroStateFlags, HeroSailing);
    b.image().set(CaptureObjects.at(4) + captureobject::OwnerKingdom, std::uint8_t{0});
    b.image().set(CaptureObjects.at(4) + captureobject::CaptureType, LighthouseType);
    b.barrier(10, 2, 7, 5).sphinx(20, 5, fixtures::SphinxEntry{});
    return b;
}

// The second save holds little: one player with one hero, who has one army
// slot filled and nothing else, and one tent with nothing built.
SaveBuilder secondSave() {
    SaveBuilder b(SaveFileKind::BaseSingle, 36);
    b.playerCount(1).player(0, "Solo");
    b.kingdom(0).set(kingdom::DaysWithoutCastle, 0xFF);
    b.hero(0)
        .text(hero::HeroNameText, "Lone")
        .set(hero::OwnerKingdom, 0)
        .set(hero::PosX, 5)
        .set(hero::PosY, 5)
        .set(hero::ArmyTypes[1], 4)
        .set(hero::ArmyCounts[1], 2);
    for (std::size_t slot = 2; slot <= 5; ++slot) b.hero(0).set(hero::ArmyTypes[slot], 0xFF);
    for (std::size_t slot = 1; slot <= 14; ++slot) b.hero(0).set(hero::ArtifactSlots[slot], 0xFF);
    b.castle(0)
        .text(castle::CastleNameText, "Outpost")
        .set(castle::CastlePresent, 1)
        .set(castle::OwnerKingdom, 0)
        .set(castle::CastleRace, 2)
        .set(castle::GuestHero, 0xFF)
        .set(castle::BuildingBits, 0x20);
    for (std::size_t slot = 1; slot <= 5; ++slot) b.castle(0).set(castle::GarrisonTypes[slot], 0xFF);
    return b;
}

// A main window of its own, in English or Russian.
struct Window : OwnWindow {
    explicit Window(bool english)
        : OwnWindow(english ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::Russian, QLocale::Russia)) {}
    void switchLanguage(bool english) {
        form->ChangeLanguage(&control<QToolButton>(english ? "EnglishLanguageButton" : "RussianLanguageButton"));
    }
    void pickEach(const char* list) {
        auto& box = control<QComboBox>(list);
        for (int item = 0; item < box.count(); ++item) {
            box.setCurrentIndex(item);
            emit box.activated(item);
        }
    }
    void pick(const char* list, const char* item) {
        auto& box = control<QComboBox>(list);
        box.setCurrentIndex(box.findText(item));
        emit box.activated(box.currentIndex());
    }
    // The mouse comes to rest over the control.
    void pointAt(const char* name) {
        auto& target = control<QWidget>(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &move);
    }
    void clickEach(const char* designed, const ControlRowOf<QToolButton>& runTime) {
        control<QToolButton>(designed).click();
        for (QToolButton* button : runTime)
            if (button) button->click();
    }
    // What a user does who looks at everything: each hero, all 54 listed,
    // a hero's movement, each castle, each kingdom's resources and
    // statistics, the map preview and the ultimate artifact's place.
    void visitEveryPage() {
        auto& pages = control<QTabWidget>("PageControl");
        for (int tab = 0; tab < pages.count(); ++tab) pages.setCurrentIndex(tab);
        control<QCheckBox>("OnlyVisible").setChecked(false);
        pickEach("HeroNameBox");
        pick("HeroNameBox", "Thundax");  // last, with the most to show: skills, warnings, days without a castle
        pointAt("Movement");
        pickEach("CastleNameBox");
        RunTimeControls& rt = form->runTime();
        clickEach("ResColorButton", rt.ResColorButtons);
        clickEach("StatisticsPageHeroHumanTeam", rt.StatHeroColorButtons);
        control<QToolButton>("AllHeroes").click();
        clickEach("StatisticsPageCastleHumanTeam", rt.StatCastleColorButtons);
        control<QToolButton>("AllCastles").click();
        control<QToolButton>("GrailButton").click();
        control<QToolButton>("MapViewButton").click();
    }
};

// The tab sheets a user can bring up now: the window keeps some closed while
// nothing is loaded into them. Tried by choosing each, as a user does.
std::set<const QWidget*> reachableSheets(const ComponentRegistry& components) {
    std::set<const QWidget*> reachable;
    for (const Component& c : components.components()) {
        if (c.kind != Kind::TabSheet) continue;
        auto* sheet = qobject_cast<QWidget*>(c.object);
        QTabWidget& tabs = *qobject_cast<QTabWidget*>(sheet->parentWidget()->parentWidget());
        if (!tabs.isTabVisible(tabs.indexOf(sheet))) continue;
        tabs.setCurrentWidget(sheet);
        if (tabs.currentWidget() == sheet) reachable.insert(sheet);
    }
    return reachable;
}

bool isTabPage(const QWidget& widget) {
    return qobject_cast<const QStackedWidget*>(widget.parentWidget()) &&
           qobject_cast<const QTabWidget*>(widget.parentWidget()->parentWidget());
}

// False when the control, or a control it stands on, is hidden, or stands on
// a tab sheet the user cannot bring up.
bool shown(const QWidget& control, const std::set<const QWidget*>& reachable) {
    for (const QWidget* w = &control; w && !w->isWindow(); w = w->parentWidget()) {
        if (isTabPage(*w) ? !reachable.count(w) : w->isHidden()) return false;
    }
    return true;
}

// A menu item is reached through menus that are shown and enabled.
bool shown(const QAction& item) {
    if (!item.isVisible()) return false;
    for (QObject* holder : item.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            if (!menu->menuAction()->isEnabled() || !shown(*menu->menuAction())) return false;
    return true;
}

QString pictureOf(const QLabel& label) {
    const QImage picture = label.pixmap().toImage();
    return picture.isNull() ? QString() : QString::number(qHashBits(picture.constBits(), picture.sizeInBytes()), 16);
}

// What a user sees of a component and what a screen reader reads of it;
// empty for one that is not shown or shows and says nothing of its own.
QString describe(const Component& c, const std::set<const QWidget*>& reachable) {
    QStringList own{captionOf(c)};
    QStringList looks;
    if (auto* item = qobject_cast<QAction*>(c.object)) {
        if (!shown(*item)) return {};
        looks << QString("enabled %1 checked %2").arg(item->isEnabled()).arg(item->isChecked());
    } else if (auto* widget = qobject_cast<QWidget*>(c.object)) {
        if (c.kind == Kind::TabSheet || !shown(*widget, reachable)) return {};
        if (auto* label = qobject_cast<QLabel*>(widget)) own << pictureOf(*label);
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && c.kind == Kind::Edit) own << edit->text();
        if (auto* spin = qobject_cast<SpinEdit*>(widget)) own << spin->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) own << memo->toPlainText();
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
            own << list->currentText() << items.join(", ");
            if (c.kind == Kind::PictureComboBox) own << QString("item %1").arg(list->currentIndex());
        }
        own << (showsHint(*widget) ? hint(*widget) : QString());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        own << reader->text(QAccessible::Description);
        looks << "name " + reader->text(QAccessible::Name) << QString("enabled %1").arg(widget->isEnabled())
              << "font " + widget->font().toString() + " " + widget->palette().color(widget->foregroundRole()).name();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) looks << QString("checked %1").arg(button->isChecked());
    }
    if (std::all_of(own.begin(), own.end(), [](const QString& text) { return text.isEmpty(); })) return {};
    return (own + looks).join(" | ");
}

using Snapshot = std::map<QString, QString>;

Snapshot snapshot(TForm1& form) {
    const std::set<const QWidget*> reachable = reachableSheets(form.components());
    Snapshot seen{{"window title", form.windowTitle()}};
    const auto& components = form.components().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component& c = components[i];
        if (QString looks = describe(c, reachable); !looks.isEmpty())
            seen[c.name.isEmpty() ? QString("component %1").arg(i) : c.name] = looks;
    }
    return seen;
}

// The components that differ, each with what both windows show of it.
QStringList differences(const Snapshot& fresh, const Snapshot& reopened) {
    QStringList found;
    const auto seen = [](const Snapshot& in, const QString& name) {
        const auto at = in.find(name);
        return at == in.end() ? QString("(nothing)") : at->second;
    };
    std::set<QString> names;
    for (const Snapshot* shown : {&fresh, &reopened})
        for (const auto& entry : *shown) names.insert(entry.first);
    for (const QString& name : names)
        if (seen(fresh, name) != seen(reopened, name))
            found << name + "\n    fresh:    " + seen(fresh, name) + "\n    reopened: " + seen(reopened, name);
    return found;
}

// What the user does after going through the first save.
struct NextStep {
    const char* name;
    Bytes (*file)();  // of the file opened next; none for File, Close
    bool opens;       // with a hero, a castle and a kingdom to look at
};
void PrintTo(const NextStep& step, std::ostream* out) { *out << step.name; }
const NextStep NextSteps[] = {
    {"Save", [] { return secondSave().build(); }, true},
    {"SameSaveAgain", [] { return firstSave().build(); }, true},
    // Refused after the reset: the window is left in its no-file state.
    {"NoSave", [] { return Bytes(FileHeaderSize + 500, 0x5A); }, false},
    // Long enough for the header of either edition: the reader resets the
    // pages and stops in the map part of this base-edition save.
    {"CutInTheMapPart",
     [] {
         Bytes bytes = secondSave().build();
         bytes.resize(FileHeaderSize + 100);
         return bytes;
     },
     false},
    {"Close", nullptr, false},
};

struct LanguageCase {
    const char* name;
    bool startEnglish;
    bool nextEnglish;  // the language of the step after the first save
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }
const LanguageCase LanguageCases[] = {
    {"Russian", false, false},
    {"English", true, true},
    {"RussianAfterEnglish", true, false},
    {"EnglishAfterRussian", false, true},
};

class ReopenedWindow : public ::testing::TestWithParam<std::tuple<NextStep, LanguageCase>> {};

TEST_P(ReopenedWindow, ShowsAndReadsWhatAFreshWindowDoes) {
    const auto& [next, language] = GetParam();
    const TempFile first(firstSave().build());
    std::optional<TempFile> second;
    if (next.file) second.emplace(next.file());
    // Once it is open, the user looks at its hero, its castle and its kingdom.
    const auto lookAtSecond = [](Window& window) {
        window.pickEach("HeroNameBox");
        window.pickEach("CastleNameBox");
        window.control<QToolButton>("ResColorButton").click();
    };

    Snapshot fresh, freshLookedAt;
    {
        Window window(language.startEnglish);
        if (language.nextEnglish != language.startEnglish) window.switchLanguage(language.nextEnglish);
        if (second) window.open(second->path());
        fresh = snapshot(*window.form);
        if (next.opens) {
            lookAtSecond(window);
            freshLookedAt = snapshot(*window.form);
        }
    }
    Window window(language.startEnglish);
    window.open(first.path());
    ASSERT_TRUE(window.prompter.errors().isEmpty()) << window.prompter.errors().join("; ").toStdString();
    window.visitEveryPage();
    if (language.nextEnglish != language.startEnglish) window.switchLanguage(language.nextEnglish);
    if (second)
        window.open(second->path());
    else
        window.form->MenuCloseClick();

    QStringList found = differences(fresh, snapshot(*window.form));
    EXPECT_TRUE(found.isEmpty()) << found.size() << " differ at first:\n" << found.join("\n").toStdString();
    if (!next.opens) return;
    lookAtSecond(window);
    found = differences(freshLookedAt, snapshot(*window.form));
    EXPECT_TRUE(found.isEmpty()) << found.size() << " differ once its pages are shown:\n" << found.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Steps, ReopenedWindow,
                         ::testing::Combine(::testing::ValuesIn(NextSteps), ::testing::ValuesIn(LanguageCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace z2
