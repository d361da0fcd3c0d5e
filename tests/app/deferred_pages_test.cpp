// The pages other than Info are built after the window first paints, or
// before anything could meet them missing; the window then is the one built at once.
#include "tests/app/form_fixture.h"
#include "tests/fixtures/map_save.h"
#include "tests/fixtures/temp_file.h"

#include "platform/hints.h"
#include "platform/window_builder.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace z2 {
namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);

void dumpAccessible(QAccessibleInterface* node, QStringList& out, int depth) {
    if (!node) return;
    const QObject* object = node->object();
    out << QString("%1%2 [%3] [%4] {%5} %6")
               .arg(QString(depth, ' '))
               .arg(node->role())
               .arg(node->text(QAccessible::Name), node->text(QAccessible::Description),
                    object ? object->objectName() : QString())
               .arg(node->childCount());
    for (int i = 0; i < node->childCount(); ++i) dumpAccessible(node->child(i), out, depth + 1);
}

// What a user and a screen reader meet, and what the program looks up: every
// component in creation order with its name, kind, Tag, caption, hint and
// state, the Tab chain, and the accessible tree.
QStringList whatTheWindowIs(TForm1& form) {
    QStringList out;
    for (const Component& c : form.components().components()) {
        const auto* widget = qobject_cast<const QWidget*>(c.object);
        out << QString("%1 %2 %3 [%4] [%5] %6%7")
                   .arg(c.name)
                   .arg(static_cast<int>(c.kind))
                   .arg(tagOf(c.object))
                   .arg(captionOf(c), hint(*c.object))
                   .arg(widget && widget->isVisibleTo(&form) ? "shown" : "hidden",
                        widget && widget->isEnabled() ? " enabled" : "");
    }
    out << "Tab chain:";
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) out << w->objectName();
    out << "Accessible tree:";
    dumpAccessible(QAccessible::queryAccessibleInterface(&form), out, 0);
    return out;
}

// Runs the pending build by the event loop alone, as after the first paint.
void buildWhileIdle(TForm1& form) {
    form.show();
    for (int i = 0; i < 10 && form.components().hasPendingBuild(); ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(form.components().hasPendingBuild());
}

class DeferredPages : public ::testing::TestWithParam<QLocale> {};

// Built at once, as a screen reader on at start has it.
void buildAtOnce(OwnWindow& window) { window.form->components().buildPending(); }

TEST_P(DeferredPages, BuiltAfterTheFirstPaintTheWindowIsTheOneBuiltAtOnce) {
    OwnWindow deferred(GetParam());
    EXPECT_TRUE(deferred.form->components().hasPendingBuild());
    buildWhileIdle(*deferred.form);

    OwnWindow atOnce(GetParam());
    buildAtOnce(atOnce);
    EXPECT_EQ(whatTheWindowIs(*deferred.form), whatTheWindowIs(*atOnce.form));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DeferredPages, ::testing::Values(Russian, English));

// Records whether the pages stood when an event reached its target.
class EventProbe : public QObject {
public:
    EventProbe(const ComponentRegistry& registry, QEvent::Type type) : registry_(registry), type_(type) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && !seen) {
            seen = true;
            builtWhenSeen = !registry_.hasPendingBuild();
        }
        return false;
    }
    bool seen = false;
    bool builtWhenSeen = false;

private:
    const ComponentRegistry& registry_;
    QEvent::Type type_;
};

QTabBar& mainTabBar(TForm1& form) { return *form.components().get<QTabWidget>("PageControl").findChild<QTabBar*>(); }

struct Trigger {
    const char* name;
    // The event the trigger delivers, None for a call; and where it goes.
    QEvent::Type event;
    std::function<QObject&(TForm1&)> target;
    std::function<void(TForm1&, const std::string& save)> act;
};

void deliver(QObject& target, QEvent&& event) { QCoreApplication::sendEvent(&target, &event); }

const QPointF FirstTab{10, 10};

const Trigger Triggers[] = {
    {"MousePressOnATab", QEvent::MouseButtonPress, mainTabBar,
     [](TForm1& f, const std::string&) {
         deliver(mainTabBar(f), QMouseEvent(QEvent::MouseButtonPress, FirstTab, FirstTab, Qt::LeftButton,
                                            Qt::LeftButton, Qt::NoModifier));
     }},
    {"WheelOverTheTabs", QEvent::Wheel, mainTabBar,
     [](TForm1& f, const std::string&) {
         deliver(mainTabBar(f), QWheelEvent(FirstTab, FirstTab, {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                                            Qt::NoScrollPhase, false));
     }},
    {"KeyPress", QEvent::KeyPress, mainTabBar,
     [](TForm1& f, const std::string&) {
         deliver(mainTabBar(f), QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
     }},
    {"Shortcut", QEvent::ShortcutOverride, [](TForm1& f) -> QObject& { return f; },
     [](TForm1& f, const std::string&) {
         deliver(f, QKeyEvent(QEvent::ShortcutOverride, Qt::Key_O, Qt::ControlModifier));
     }},
    {"ContextMenu", QEvent::ContextMenu, [](TForm1& f) -> QObject& { return f; },
     [](TForm1& f, const std::string&) {
         deliver(f, QContextMenuEvent(QContextMenuEvent::Keyboard, {10, 40}, {10, 40}));
     }},
    {"WindowClosed", QEvent::Close, [](TForm1& f) -> QObject& { return f; },
     [](TForm1& f, const std::string&) { f.close(); }},
    {"ScreenReaderComesOn", QEvent::None, nullptr,
     [](TForm1&, const std::string&) {
         QAccessible::setActive(true);
         QAccessible::setActive(false);
     }},
    {"LookupOfAPageControl", QEvent::None, nullptr,
     [](TForm1& f, const std::string&) { EXPECT_NE(f.components().find("HeroNameBox"), nullptr); }},
    {"WalkOverTheComponents", QEvent::None, nullptr, [](TForm1& f, const std::string&) { f.components().size(); }},
    {"PageObjectAsked", QEvent::None, nullptr, [](TForm1& f, const std::string&) { f.statisticsPage(); }},
    {"LanguageSwitch", QEvent::None, nullptr,
     [](TForm1& f, const std::string&) {
         // Found past the registry, so that the switch, not a lookup, meets the pending pages.
         f.ChangeLanguage(f.findChild<QObject*>("EnglishLangMenu"));
     }},
    {"OpenGivenAFileName", QEvent::None, nullptr,
     [](TForm1& f, const std::string& save) {
         f.OpenDialog().FileName = FilePath::fromNative(QByteArray::fromStdString(save));
         f.OpenFileProcedure();
     }},
    {"FilesDropped", QEvent::None, nullptr,
     [](TForm1& f, const std::string& save) { f.WMDropFiles({QByteArray::fromStdString(save)}); }},
};

class DeferredPagesTrigger : public ::testing::TestWithParam<Trigger> {};

// The pages stand before the trigger acts, so that it leaves the window as
// it leaves one whose pages were built at once.
TEST_P(DeferredPagesTrigger, BuildsThePagesBeforeItActs) {
    const Trigger& trigger = GetParam();
    const fixtures::TempFile save(fixtures::mapSave().build());

    OwnWindow deferred(Russian);
    ASSERT_TRUE(deferred.form->components().hasPendingBuild());
    EventProbe probe(deferred.form->components(), trigger.event);
    if (trigger.target) trigger.target(*deferred.form).installEventFilter(&probe);
    trigger.act(*deferred.form, save.path());
    EXPECT_FALSE(deferred.form->components().hasPendingBuild());
    if (trigger.target) {
        EXPECT_TRUE(probe.seen);
        EXPECT_TRUE(probe.builtWhenSeen);
    }

    const QStringList errors = deferred.prompter.errors();
    const QStringList window = whatTheWindowIs(*deferred.form);
    // It gives the file up for the other window to open.
    deferred.form.reset();
    deferred.state.SaveStream.release();

    OwnWindow atOnce(Russian);
    buildAtOnce(atOnce);
    trigger.act(*atOnce.form, save.path());
    EXPECT_EQ(errors, atOnce.prompter.errors());
    EXPECT_EQ(window, whatTheWindowIs(*atOnce.form));
}

INSTANTIATE_TEST_SUITE_P(Triggers, DeferredPagesTrigger, ::testing::ValuesIn(Triggers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace z2
