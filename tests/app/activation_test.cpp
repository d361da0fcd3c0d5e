// Every control that acts on a click, with the mouse, through the
// accessibility tree as a screen reader finds it and with the keyboard alone:
// a click, its accessible action and Space with the focus on it run the same
// handler; a press that its handler refuses leaves the button as it was.
#include "tests/editors/page_fixture.h"

#include "platform/popup_menu.h"
#include "savegame/hero/formation.h"
#include "savegame/records.h"
#include "tests/accessible_action.h"
#include "tests/fixtures/castle_save.h"
#include "world/map_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <set>
#include <tuple>

namespace z2 {
namespace {

// Drives the main window's clickable controls through three kinds of input and checks that the
// click handler's effect follows. ActivationTest opens a castle save and holds the helpers;
// press() turns an Input value into a mouse click, an accessible action or Tab focus plus Space.
// The Cases table feeds one parameterized test, which prepares the page, looks the control up,
// presses it and checks the result, in that order. The other tests cover what one press can't
// show: a button held down, reach by Tab, popup menus, and handlers that refuse.
enum class Input { MouseClick, ReaderAction, SpaceKey };

// The main window, shown and active, with a castle save open. The cases of the
// table below act through it.
class ActivationTest : public PageTest {
public:
    using PageTest::pick;
    using PageTest::save;
    using PageTest::savedImage;
    using PageTest::shown;
    using PageTest::type;
    using PageTest::value;
    using FormTest::control;
    using FormTest::form;
    using FormTest::prompter;
    using FormTest::state;

    // The window is shown and made active last, once the save is read: keyboard focus goes only to
    // a widget of the active window. The locale is fixed because the tests compare English texts
    // such as "Coordinates: (30;33).".
    void SetUp() override {
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(fixtures::castleSave());
        showActive();
    }

    // The user picks a tab of a page control: its change handler runs.
    void chooseTab(const char* pages, const char* sheet) {
        // Qt signals a change only when the sheet differs from the current one, so choosing the
        // tab already in front runs no handler.
        control<QTabWidget>(pages).setCurrentWidget(&control<QWidget>(sheet));
    }
    // Looks in the map preview's own registry, not the main window's. The preview must be open
    // first, so the case that uses it clicks MapViewButton in its prepare step.
    template <class T = QWidget>
    T& inPreview(const char* name) {
        return form->mapPreview().MapViewForm()->components().get<T>(QString::fromLatin1(name));
    }
    // The pictures exist only after a statistics button has built its table; before that, at()
    // throws. In the table of all heroes the row is the hero's number, so row 7 is hero 7.
    QLabel& heroPicture(std::size_t row, std::size_t column) { return *form->runTime().StatHeroImages.at(row).at(column); }
    QLabel& castlePicture(std::size_t row, std::size_t column) {
        return *form->runTime().StatCastleImages.at(row).at(column);
    }
    // Both halves matter: the hero page must be in front, and the record on it must be the one
    // asked for, since a hero loaded earlier could still be there.
    bool heroShown(std::size_t hero) {
        return control<QTabWidget>("PageControl").currentWidget() == &control<QWidget>("CommonHeroInfoTab") &&
               state.CurrentHero.loadedFrom() == hero;
    }
    bool checked(const char* button) { return control<QAbstractButton>(button).isChecked(); }

    // The control's node, found as a screen reader finds it: down the tree of
    // its window, through controls that show.
    static QAccessibleInterface* nodeOf(QAccessibleInterface& node, const QObject& control) {
        // Compared before the visibility test, so an invisible parent cuts the search short while
        // the control's own state doesn't.
        if (node.object() == &control) return &node;
        // An invisible node ends its whole branch. A control on a tab sheet that isn't in front is
        // therefore not found, and a case has to choose its tab first.
        if (node.state().invisible) return nullptr;
        for (int i = 0; i < node.childCount(); ++i)
            if (QAccessibleInterface* found = nodeOf(*node.child(i), control)) return found;
        return nullptr;
    }

    // What the screen reader does: the action of the control's node.
    void readerAction(QWidget& control, const QString& action) {
        // The search starts at the control's own window, so a button of the map preview is looked
        // for in the preview's tree and not in the main window's.
        QAccessibleInterface* node = nodeOf(*QAccessible::queryAccessibleInterface(control.window()), control);
        // A failed ASSERT returns from this helper only, not from the test that called it; the
        // failure is recorded and the caller goes on.
        ASSERT_TRUE(node) << control.objectName().toStdString() << " is not in the tree";
        // Checked first so that a control that doesn't offer the action fails here by name, not
        // later through a missing effect.
        ASSERT_TRUE(node->actionInterface()->actionNames().contains(action)) << control.objectName().toStdString();
        node->actionInterface()->doAction(action);
        // The action is carried out after doAction() returns, through a posted event. Without this
        // line the caller would check the effect before the handler had run.
        QCoreApplication::sendPostedEvents();
    }

    // What the keyboard user does: Tab to the control, then the key.
    void focusOn(QWidget& control) {
        const std::string name = control.objectName().toStdString();
        ASSERT_TRUE(control.isVisible()) << name << " does not show";
        // setFocus() gives focus whatever the policy says, so only this check shows that Tab would
        // stop at the control.
        ASSERT_TRUE(control.focusPolicy() & Qt::TabFocus) << name << " takes no Tab";
        // The user brings its window to the front, the map preview's too.
        QApplication::setActiveWindow(control.window());
        control.setFocus(Qt::TabFocusReason);
        // The focus can still go elsewhere, for instance to a focus proxy or nowhere in an
        // inactive window, and the key would then test another widget.
        ASSERT_EQ(QApplication::focusWidget(), &control)
            << name << "; the focus is on " << QApplication::focusWidget()->objectName().toStdString();
    }
    // The one place where an Input value becomes events. The action is used by ReaderAction alone;
    // the mouse and the keyboard ignore it.
    void press(QWidget& control, Input input, const QString& action) {
        if (input == Input::MouseClick) {
            // QTest hands the event straight to the widget, so visibility has to be asked for
            // separately.
            ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString() << " does not show";
            QTest::mouseClick(&control, Qt::LeftButton);
            return;
        }
        if (input == Input::ReaderAction) {
            readerAction(control, action);
            return;
        }
        focusOn(control);
        // Sent to whatever has the focus, as a real key would be, and not to the control by
        // reference.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
};

// Qt offers Toggle on a checkable button and Press on a plain one, so a case must name the one
// that fits its control. The Cases table copies both strings during static initialization, which
// runs in order of definition, so they have to stay above it.
const QString Press = QAccessibleActionInterface::pressAction();
const QString Toggle = QAccessibleActionInterface::toggleAction();

// One row of the table. The steps are functions taking the fixture because the table is built
// before any test, while the window is new for each one.
struct ActivationCase {
    const char* what;
    std::function<void(ActivationTest&)> prepare;
    // A lookup and not a name: some controls are pictures made while the page is built, or belong
    // to the preview window, and can be found only after prepare has run.
    std::function<QWidget&(ActivationTest&)> control;
    QString action;
    std::function<void(ActivationTest&)> expect;  // the effect of the click handler
};

using T = ActivationTest;

// The tab comes first, then the castle, as a user would do it; item 0 of the box is castle 0.
void showKiev(T& t) {
    t.chooseTab("PageControl", "CastleTab");
    t.pick("CastleNameBox", 0);
}
void buildAllHeroes(T& t) {
    t.chooseTab("PageControl", "StatisticsTab");
    t.control<QAbstractButton>("AllHeroes").click();
}
// The castle statistics lie on a page control inside the statistics sheet, so the outer tab is
// chosen before the inner one.
void buildAllCastles(T& t) {
    t.chooseTab("PageControl", "StatisticsTab");
    t.chooseTab("PageControl1", "StatisticsCastleTab");
    t.control<QAbstractButton>("AllCastles").click();
}

// A new name typed into the name box of the hero or castle shown.
void startRenaming(T& t, const char* command, const char* box) {
    t.control<QAction>(command).trigger();
    // The text is left pending: OK then puts "Zed" into the list, while Cancel leaves "Kiev"
    // there.
    t.control<QLineEdit>(box).setText("Zed");
}

// Kiev (castle 0, item 0) has Lord Kilburn (hero 0) visiting and a captain
// whose army is grouped; Thundax (hero 7) is kingdom 1's only hero.
const ActivationCase Cases[] = {
    {"the map preview button", [](T&) {}, [](T& t) -> QWidget& { return t.control<QWidget>("MapViewButton"); }, Toggle,
     [](T& t) {
         EXPECT_TRUE(t.form->mapPreview().MapViewForm());
         EXPECT_TRUE(t.checked("MapViewButton"));
     }},
    {"a kingdom's hero statistics button", [](T& t) { t.chooseTab("PageControl", "StatisticsTab"); },
     [](T& t) -> QWidget& { return t.control<QWidget>("StatisticsHeroPageComp1"); }, Toggle,
     [](T& t) {
         EXPECT_TRUE(t.checked("StatisticsHeroPageComp1"));
         // One row per hero, and Thundax is the only one kingdom 1 has.
         EXPECT_EQ(t.form->runTime().StatHeroImages.size(), 1u);
     }},
    {"the button of all castles",
     [](T& t) {
         t.chooseTab("PageControl", "StatisticsTab");
         t.chooseTab("PageControl1", "StatisticsCastleTab");
     },
     [](T& t) -> QWidget& { return t.control<QWidget>("AllCastles"); }, Toggle,
     [](T& t) {
         EXPECT_TRUE(t.checked("AllCastles"));
         EXPECT_EQ(t.form->runTime().StatCastleImages.size(), 6u);
     }},
    {"a kingdom button of the resources page", [](T& t) { t.chooseTab("PageControl", "ResourcesTab"); },
     [](T& t) -> QWidget& { return t.control<QWidget>("ResColors2"); }, Toggle,
     [](T& t) {
         EXPECT_TRUE(t.checked("ResColors2"));
         EXPECT_FALSE(t.checked("ResColorButton"));
         // The wood amounts tell the kingdoms apart: 30 is kingdom 2's. After 77 is typed and
         // saved, kingdom 2 holds 77 and kingdom 0 still holds 20, so the edit went to the kingdom
         // whose button was pressed.
         EXPECT_EQ(t.value("WoodQty"), 30);
         t.type("WoodQty", "77");
         t.save();
         EXPECT_EQ(t.savedImage().get(Kingdoms.at(2) + kingdom::KingdomResources[0]), 77);
         EXPECT_EQ(t.savedImage().get(Kingdoms.at(0) + kingdom::KingdomResources[0]), 20);
     }},
    {"the puzzle button",
     [](T& t) {
         t.chooseTab("PageControl", "ResourcesTab");
         t.control<QAbstractButton>("ResColorButton").click();
     },
     [](T& t) -> QWidget& { return t.control<QWidget>("ViewPuzzle"); }, Press,
     [](T& t) { EXPECT_TRUE(t.state.Modified.MapChanged); }},
    {"the army's formation picture",
     [](T& t) {
         t.chooseTab("PageControl", "CommonHeroInfoTab");
         t.pick("HeroNameBox", 0);
         // Guards the starting point: if hero 0's army were grouped already, the check after the
         // press would pass without the press doing anything.
         ASSERT_FALSE(IsGrouped(t.state.CurrentHero));
         t.chooseTab("PageControl2", "ArmyTab");
     },
     [](T& t) -> QWidget& { return t.control<QWidget>("ArmyGrouppedFormation"); }, Press,
     [](T& t) {
         EXPECT_TRUE(IsGrouped(t.state.CurrentHero));
         EXPECT_TRUE(t.state.Modified.HeroChanged);
     }},
    {"the captain's formation picture", showKiev,
     [](T& t) -> QWidget& { return t.control<QWidget>("CaptainSpreadFormation"); }, Press,
     [](T& t) {
         // The captain starts out grouped, so the 0 here, the spread formation, can only come from
         // the press.
         EXPECT_EQ(t.state.CurrentCastle.get(castle::CaptainFormation), 0);
         EXPECT_TRUE(t.state.Modified.CastleChanged);
     }},
    {"the castle's visiting hero", showKiev,
     [](T& t) -> QWidget& { return t.control<QWidget>("HeroInCastleImage"); }, Press,
     [](T& t) { EXPECT_TRUE(t.heroShown(0)); }},
    {"a copied portrait of the statistics", buildAllHeroes,
     [](T& t) -> QWidget& { return t.heroPicture(7, 0); }, Press, [](T& t) { EXPECT_TRUE(t.heroShown(7)); }},
    {"a copied castle picture of the statistics", buildAllCastles,
     [](T& t) -> QWidget& { return t.castlePicture(1, 11); }, Press,
     [](T& t) { EXPECT_EQ(t.state.CurrentCastle.loadedFrom(), std::optional<std::size_t>(1)); }},
    {"a visiting hero of the statistics", buildAllCastles,
     [](T& t) -> QWidget& { return t.castlePicture(0, 13); }, Press, [](T& t) { EXPECT_TRUE(t.heroShown(0)); }},
    {"the Russian language button", [](T&) {},
     [](T& t) -> QWidget& { return t.control<QWidget>("RussianLanguageButton"); }, Toggle,
     [](T& t) {
         // Language 0 is Russian. The two buttons exclude each other, so the English one must come
         // up as this one goes down.
         EXPECT_EQ(t.state.LangIndex, 0);
         EXPECT_TRUE(t.checked("RussianLanguageButton"));
         EXPECT_FALSE(t.checked("EnglishLanguageButton"));
     }},
    {"the OK button of the hero's name box",
     [](T& t) {
         t.chooseTab("PageControl", "CommonHeroInfoTab");
         t.pick("HeroNameBox", 0);
         startRenaming(t, "RenameHero", "NewHeroName");
     },
     [](T& t) -> QWidget& { return t.control<QWidget>("NewHeroNameOKButton"); }, Press,
     [](T& t) {
         EXPECT_EQ(t.control<QComboBox>("HeroNameBox").itemText(0), "Zed");
         // isHidden() asks whether the widget itself was hidden, so a sheet that merely isn't in
         // front can't make this pass.
         EXPECT_TRUE(t.control<QWidget>("NewHeroName").isHidden());
         EXPECT_TRUE(t.control<QWidget>("NewHeroNameOKButton").isHidden());
     }},
    {"the Cancel button of the castle's name box",
     [](T& t) {
         showKiev(t);
         startRenaming(t, "RenameCastle", "NewCastleName");
     },
     [](T& t) -> QWidget& { return t.control<QWidget>("NewCastleNameCancelButton"); }, Press,
     [](T& t) {
         EXPECT_EQ(t.control<QComboBox>("CastleNameBox").itemText(0), "Kiev");
         EXPECT_TRUE(t.control<QWidget>("NewCastleName").isHidden());
         EXPECT_TRUE(t.control<QWidget>("NewCastleNameCancelButton").isHidden());
     }},
    {"a toggle of the map preview", [](T& t) { t.control<QAbstractButton>("MapViewButton").click(); },
     [](T& t) -> QWidget& { return t.inPreview("HeroesDrawButton"); }, Toggle,
     [](T& t) {
         EXPECT_TRUE(t.inPreview<QAbstractButton>("HeroesDrawButton").isChecked());
         EXPECT_FALSE(t.inPreview("HeroesMapViewImage0").isHidden());
     }},
};

// The parameter is an index into Cases plus the input, not the case itself.
class Activation : public ActivationTest, public ::testing::WithParamInterface<std::tuple<int, Input>> {};

TEST_P(Activation, RunsWhatAClickRuns) {
    const ActivationCase& c = Cases[std::get<0>(GetParam())];
    // The generated test names carry only numbers; this adds the case's description to a failure
    // message.
    SCOPED_TRACE(c.what);
    c.prepare(*this);
    // The control is looked up here, after prepare: heroPicture(7, 0), for example, would throw
    // while the table isn't built.
    press(c.control(*this), std::get<1>(GetParam()), c.action);
    c.expect(*this);
}

// Range() leaves out its end, so 15 cases give the indexes 0 to 14 and, with three inputs, 45
// tests. A row added to Cases is picked up by itself.
INSTANTIATE_TEST_SUITE_P(EveryControl, Activation,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(Cases))),
                                            ::testing::Values(Input::MouseClick, Input::ReaderAction,
                                                              Input::SpaceKey)));

class HeldActivation : public ActivationTest, public ::testing::WithParamInterface<Input> {};

// A screen reader cannot hold a button: its Press holds it until its next Press.
TEST_P(HeldActivation, TheUltimateArtifactShowsWhileGrailButtonIsHeld) {
    auto& grail = control<QWidget>("GrailButton");
    // Presses without releasing, so that the state in between can be checked; press() would do
    // both at once.
    const auto hold = [&] {
        if (GetParam() == Input::MouseClick) {
            QTest::mousePress(&grail, Qt::LeftButton);
        } else if (GetParam() == Input::ReaderAction) {
            readerAction(grail, Press);
        } else {
            focusOn(grail);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
        }
    };
    // Mirrors hold() branch by branch. The key release goes to the focused widget, which is still
    // the button that took the key press.
    const auto letGo = [&] {
        if (GetParam() == Input::MouseClick)
            QTest::mouseRelease(&grail, Qt::LeftButton);
        else if (GetParam() == Input::ReaderAction)
            readerAction(grail, Press);
        else
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    };
    hold();
    EXPECT_EQ(control<QLabel>("GrailCoord").text(), "Coordinates: (30;33).");
    EXPECT_TRUE(shown("GrailCoord"));
    EXPECT_TRUE(shown("GrailImage"));
    // The held state must also reach the accessibility interface, or a reader's user couldn't tell
    // that a second Press is needed.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&grail)->state().pressed);
    letGo();
    EXPECT_FALSE(shown("GrailCoord"));
    EXPECT_FALSE(shown("GrailImage"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&grail)->state().pressed);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, HeldActivation,
                         ::testing::Values(Input::MouseClick, Input::ReaderAction, Input::SpaceKey));

// Every control of every page that a screen reader can press or toggle, the
// copies of the statistics included, is reached by Tab too.
TEST_F(ActivationTest, TabReachesEveryControlAScreenReaderCanPress) {
    // Sheets of an inner page control come after the outer sheet that holds them: ArmyTab after
    // CommonHeroInfoTab, the two statistics sheets after StatisticsTab. Otherwise the walk would
    // find them invisible and skip them.
    const struct {
        const char* pages;
        const char* sheet;
    } pages[] = {{"PageControl", "CommonGameInfoTab"}, {"PageControl", "CommonHeroInfoTab"},
                 {"PageControl2", "ArmyTab"},          {"PageControl", "ResourcesTab"},
                 {"PageControl", "CastleTab"},         {"PageControl", "BarriersInfoTab"},
                 {"PageControl", "SphinxInfoTab"},     {"PageControl", "StatisticsTab"},
                 {"PageControl1", "StatisticsHeroTab"}, {"PageControl1", "StatisticsCastleTab"}};
    // Fills the pages before the walk: a hero, a kingdom and a castle are chosen and both
    // statistics tables built, so that the controls depending on them are there to be visited.
    chooseTab("PageControl", "CommonHeroInfoTab");
    pick("HeroNameBox", 0);
    control<QAbstractButton>("ResColorButton").click();
    showKiev(*this);
    buildAllHeroes(*this);
    buildAllCastles(*this);
    std::set<QString> pressable;
    // A std::function, because the lambda calls itself by name.
    const std::function<void(QAccessibleInterface&)> visit = [&](QAccessibleInterface& node) {
        if (node.state().invisible) return;
        const QStringList actions = node.actionInterface() ? node.actionInterface()->actionNames() : QStringList{};
        auto* widget = qobject_cast<QWidget*>(node.object());
        // Nodes without a widget of their own, such as menu items or single tabs, have no focus
        // policy to check.
        if (widget && (actions.contains(Press) || actions.contains(Toggle))) {
            // The whole window is walked once per sheet, so controls outside the sheets turn up
            // again and again; the set keeps one entry for each name.
            pressable.insert(widget->objectName());
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << widget->objectName().toStdString();
        }
        for (int i = 0; i < node.childCount(); ++i) visit(*node.child(i));
    };
    for (const auto& page : pages) {
        chooseTab(page.pages, page.sheet);
        visit(*QAccessible::queryAccessibleInterface(form.get()));
    }
    // Without these names the test would also pass if the walk had reached nothing at all.
    for (const char* name : {"MapViewButton", "GrailButton", "ResColors2", "ViewPuzzle", "ArmyGrouppedFormation",
                             "CaptainSpreadFormation", "HeroInCastleImage", "StatisticsHeroPageComp1", "AllCastles"})
        EXPECT_TRUE(pressable.count(name)) << name;
    EXPECT_TRUE(pressable.count(heroPicture(7, 0).objectName()));
    EXPECT_TRUE(pressable.count(castlePicture(1, 11).objectName()));
}

// The menus a right click opens, from the keyboard with the focus on their
// control, and for a screen reader where the control is a picture or a button.
TEST_F(ActivationTest, PopupMenusOpenFromTheKeyboard) {
    const struct {
        const char* control;
        const char* menu;
        const char* sheet;  // of PageControl, then of the sheet's own page control
        const char* page;
        bool readerAction;
    } menus[] = {
        {"Teams1", "PersonalityPopupMenu", "CommonGameInfoTab", nullptr, true},
        {"GrailButton", "UltimateArtifactPopUpMenu", "CommonGameInfoTab", nullptr, true},
        {"HeroImage", "HeroPopUpMenu", "CommonHeroInfoTab", nullptr, true},
        {"HeroNameBox", "HeroPopUpMenu", "CommonHeroInfoTab", nullptr, false},
        {"Art1", "ArtPopupMenu", "CommonHeroInfoTab", "ArtifactsTab", false},
        {"CastleGlyth", "CastlePopupMenu", "CastleTab", nullptr, true},
        {"CastleNameBox", "CastlePopupMenu", "CastleTab", nullptr, false},
    };
    chooseTab("PageControl", "CommonHeroInfoTab");
    pick("HeroNameBox", 0);
    chooseTab("PageControl", "CastleTab");
    pick("CastleNameBox", 0);
    // The order counts: the loop below runs the first two for each control and the third, the
    // screen reader's, only where the row's readerAction is true.
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& control) { QTest::keyClick(&control, Qt::Key_Menu); },
        [](QWidget& control) { QTest::keyClick(&control, Qt::Key_F10, Qt::ShiftModifier); },
        [this](QWidget& control) { readerAction(control, QAccessibleActionInterface::showMenuAction()); },
    };
    for (const auto& m : menus) {
        auto& control = this->control<QWidget>(m.control);
        auto& menu = this->control<QMenu>(m.menu);
        chooseTab("PageControl", m.sheet);
        if (m.page) chooseTab("PageControl2", m.page);
        for (std::size_t way = 0; way < (m.readerAction ? 3u : 2u); ++way) {
            focusOn(control);
            ways[way](control);
            EXPECT_TRUE(menu.isVisible()) << m.control << " " << way;
            // One menu can serve several controls, as HeroPopUpMenu does for the picture and the
            // name box, so being open isn't enough: it must know which control it was opened for.
            EXPECT_EQ(popupComponent(menu), &control) << m.control << " " << way;
            // Closed before the next way is tried, or the menu left open would satisfy that check
            // as well.
            menu.hide();
        }
    }
}

class RefusedActivation : public ActivationTest, public ::testing::WithParamInterface<Input> {};

TEST_P(RefusedActivation, CancelInThePromptKeepsTheKingdomShownAndItsButtonDown) {
    chooseTab("PageControl", "ResourcesTab");
    control<QAbstractButton>("ResColors1").click();
    type("WoodQty", "99");
    // Queued before the press, because the question is asked and answered while the press is being
    // handled.
    prompter.answer(Answer::Cancel);
    press(control<QWidget>("ResColors2"), GetParam(), Toggle);
    EXPECT_EQ(prompter.questions().size(), 1);
    // A checkable button changes its own state on a click before the handler has its say, so a
    // refusal has to put both buttons back.
    EXPECT_TRUE(checked("ResColors1"));
    EXPECT_FALSE(checked("ResColors2"));
    EXPECT_EQ(state.ResColorTag, 1001);
    // The typed 99 is still there: Cancel neither saves the edit nor throws it away.
    EXPECT_EQ(value("WoodQty"), 99);
}

TEST_P(RefusedActivation, ABusyTableKeepsItsButtonDown) {
    chooseTab("PageControl", "StatisticsTab");
    auto& all = control<QAbstractButton>("AllHeroes");
    bool pressedWhileBusy = false;
    // Queued before the click below. Building the table lets events run, so the timer fires in the
    // middle of all.click().
    QTimer::singleShot(0, form.get(), [&] {
        ASSERT_TRUE(form->statisticsPage().StatHeroPageBusy);
        // The button is already down, so an ordinary toggle would raise it; during the build it
        // has to stay down.
        press(all, GetParam(), Toggle);
        EXPECT_TRUE(all.isChecked());
        if (GetParam() == Input::ReaderAction) {
            // The other buttons wait, disabled, also for a screen reader.
            doAccessibleAction(control<QObject>("StatisticsHeroPageComp1"), Toggle);
            EXPECT_FALSE(checked("StatisticsHeroPageComp1"));
        }
        // Set last, so a failed ASSERT above, which leaves only this lambda, keeps it false.
        pressedWhileBusy = true;
    });
    all.click();
    // Checked right after click() returns: true means that the second press came during the build
    // and not after it.
    EXPECT_TRUE(pressedWhileBusy);
    EXPECT_TRUE(all.isChecked());
    // A complete table of 54 rows, so the press in between neither cut the build short nor added
    // rows twice.
    EXPECT_EQ(form->runTime().StatHeroImages.size(), 54u);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, RefusedActivation,
                         ::testing::Values(Input::MouseClick, Input::ReaderAction, Input::SpaceKey));

}  // namespace
}  // namespace z2
