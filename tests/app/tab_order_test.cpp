// Tab goes through each page in reading order, the controls made for a save
// and the statistics rows included, and Shift+Tab goes back the same way.
#include "file_fixture.h"
#include "tab_round.h"

#include "platform/events.h"
#include "tests/fixtures/map_save.h"

#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace z2 {
namespace {

class TabOrder : public FileTest {
protected:
    void SetUp() override {
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        open(save.path());
        form->show();
        // Speed buttons and clickable pictures take Tab too; the chain holds them in place already.
        for (const Component& c : form->components().components())
            if (c.kind == Kind::SpeedButton || c.kind == Kind::Image)
                qobject_cast<QWidget*>(c.object)->setFocusPolicy(Qt::TabFocus);
    }

    // The registered control a focus stop belongs to (a spin edit's editor is its spin edit's).
    QWidget* registered(QWidget* widget) {
        while (widget && !form->components().contains(widget)) widget = widget->parentWidget();
        return widget;
    }

    // The stops Tab reaches on the page showing, in order.
    std::vector<QWidget*> stops(const QWidget& page) {
        std::vector<QWidget*> found;
        for (QWidget* w = form->nextInFocusChain(); w != form.get(); w = w->nextInFocusChain()) {
            // As Tab does: a control that passes the focus to another is no stop itself.
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisible() || !w->isEnabled() ||
                !page.isAncestorOf(w))
                continue;
            QWidget* stop = registered(w);
            if (stop && (found.empty() || found.back() != stop)) found.push_back(stop);
        }
        return found;
    }

    TempFile save{fixtures::mapSave().build()};
};

// The leaf sheets: those that hold no page control.
std::vector<QWidget*> leafSheets(const ComponentRegistry& registry) {
    std::vector<QWidget*> sheets;
    for (const Component& c : registry.components()) {
        auto* sheet = qobject_cast<QWidget*>(c.object);
        if (c.kind == Kind::TabSheet && !sheet->findChild<QTabWidget*>()) sheets.push_back(sheet);
    }
    return sheets;
}

// Where `a` and `b` part: the registered controls under their nearest common
// container that hold each, and that container.
struct Parting {
    QWidget* a;
    QWidget* b;
    QWidget* container;
};

Parting partingOf(const ComponentRegistry& registry, QWidget* a, QWidget* b) {
    for (QWidget* holder = a; holder; holder = holder->parentWidget()) {
        if (!holder->isAncestorOf(b) && holder != b) continue;
        const auto under = [&](QWidget* w) {
            QWidget* found = w;
            for (QWidget* up = w; up != holder; up = up->parentWidget())
                if (registry.contains(up)) found = up;
            return found;
        };
        return {under(a), under(b), holder};
    }
    return {a, b, nullptr};
}

bool readsBefore(const Parting& p) {
    const QRect a(p.a->mapTo(p.container, QPoint()), p.a->size());
    const QRect b(p.b->mapTo(p.container, QPoint()), p.b->size());
    const bool sameRow = b.top() <= a.center().y() && a.top() <= b.center().y();
    return sameRow ? b.left() > a.left() : b.top() > a.top();
}

TEST_F(TabOrder, GoesThroughEveryPageInReadingOrder) {
    form->statisticsPage().PrepareStatisticsHeroPage(&control<QObject>("AllHeroes"));
    for (QWidget* sheet : leafSheets(form->components())) {
        bringForward(*sheet);
        const std::vector<QWidget*> order = stops(control<QWidget>("PageControl"));
        const std::string name = sheet->objectName().toStdString();
        ASSERT_GT(order.size(), 1u) << name;
        for (std::size_t i = 1; i < order.size(); ++i) {
            const Parting parting = partingOf(form->components(), order[i - 1], order[i]);
            EXPECT_TRUE(readsBefore(parting)) << name << ": " << order[i - 1]->objectName().toStdString() << " before "
                                              << order[i]->objectName().toStdString();
        }
    }
}

TEST_F(TabOrder, GoesRoundTheSameStopsBothWaysOnEveryPage) {
    form->statisticsPage().PrepareStatisticsHeroPage(&control<QObject>("AllHeroes"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto& open = control<QWidget>("OpenFileButton");
    for (QWidget* sheet : leafSheets(form->components())) {
        bringForward(*sheet);
        const std::string name = sheet->objectName().toStdString();
        const std::vector<QWidget*> round = expectSameRoundBothWays(open, name);
        // The toolbar, the window's tabs and the sheet's own tabs (which are the window's on a main page).
        const QWidget* expected[] = {&control<QWidget>("RussianLanguageButton"),
                                     &control<QWidget>("EnglishLanguageButton"),
                                     control<QTabWidget>("PageControl").tabBar(),
                                     qobject_cast<QTabWidget*>(sheet->parentWidget()->parentWidget())->tabBar()};
        for (const QWidget* stop : expected)
            EXPECT_NE(std::find(round.begin(), round.end(), stop), round.end())
                << name << ": " << stopName(stop).toStdString();
    }
}

TEST_F(TabOrder, TakesTheKingdomsButtonsOfTheResourcesPageFirst) {
    bringForward(control<QWidget>("ResourcesTab"));
    form->resourcesPage().ResColorButtonClick(&control<QObject>("ResColorButton"));
    QStringList names;
    for (QWidget* stop : stops(control<QWidget>("ResourcesTab")))
        if (form->components().kindOf(stop) != Kind::Image) names << stop->objectName();
    EXPECT_EQ(names.join(' ').toStdString(),
              "ResColorButton ResColors1 ResColors2 WoodQty HgQty OreQty SulfurQty CrystalsQty ViewPuzzle GemsQty GoldQty");
}

}  // namespace
}  // namespace z2
