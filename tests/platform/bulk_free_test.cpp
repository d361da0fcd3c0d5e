/*
 * Tests that freeControls takes a batch of registered controls out of a scroll box: they leave the
 * display, the box's area and the registry at once, while the objects themselves may wait for the
 * event loop to be deleted. Box builds numbered labels and frees the same choice each time, label
 * 1 and those from 5 on, so 0, 2, 3 and 4 have to stay in order. The QPointers tell a deleted
 * control from one that still waits, and runEventLoopOnce marks the point after which none may be
 * left.
 */
#include "platform/bulk_free.h"

#include "platform/component_registry.h"
#include "platform/scroll_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// A shown scroll box holding `count` registered labels under one another.
struct Box {
    explicit Box(int count) {
        // Each label is 20 high, so 600 of them make an area of 12000 and 6 one of 120. Both are
        // higher than the box, which leaves room to scroll to 10.
        box.resize(200, 100);
        for (int i = 0; i < count; ++i) {
            auto* label = new QLabel(QString::number(i), box.widget());
            // Set before add(), because the registry finds the component by this name.
            label->setObjectName("Label" + QString::number(i));
            label->setGeometry(0, 20 * i, 50, 20);
            registry.add(label, Kind::Label);
            labels.emplace_back(label);
        }
        box.widget()->resize(50, 20 * count);
        box.show();
    }
    // Lists the labels in the order of the area's children. isHidden() tells a label's own
    // setting, so labels in a hidden window get no "h", while one hidden by itself reads as "3h".
    QStringList captions() const {
        QStringList shown;
        for (QObject* child : box.widget()->children())
            if (auto* label = qobject_cast<QLabel*>(child)) shown << label->text() + (label->isHidden() ? "h" : "");
        return shown;
    }
    // Frees 596 of 600 labels, or 2 of 6, with label 1 named last so that the batch is not in
    // creation order. The result holds QPointers, which turn null when their label is deleted.
    std::vector<QPointer<QWidget>> freeFrom5AndLabel1() {
        std::vector<QPointer<QWidget>> freed;
        for (std::size_t i = 5; i < labels.size(); ++i) freed.push_back(labels[i]);
        freed.push_back(labels[1]);
        std::vector<QWidget*> controls(freed.begin(), freed.end());
        controls.push_back(nullptr);  // skipped
        freeControls(registry, controls);
        return freed;
    }
    // Declared before the box so that it is destroyed after it: the labels can still leave the
    // registry when the box deletes them.
    ComponentRegistry registry;
    ScrollBox box;
    std::vector<QPointer<QWidget>> labels;
};

void runEventLoopOnce() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(BulkFree, ManyInOneScrollBoxGoAndTheRestStayInOrderWhereTheyWere) {
    // Enough for the new area, and few enough to go one by one.
    for (const int count : {600, 6}) {
        Box b(count);
        b.labels[3]->hide();
        auto& staying = static_cast<QLabel&>(*b.labels[4]);
        // One buddy is freed and the other stays, so the first link must be cleared and the second
        // kept.
        staying.setBuddy(b.labels[5]);
        static_cast<QLabel&>(*b.labels[2]).setBuddy(b.labels[0]);
        b.box.verticalScrollBar()->setValue(10);
        const std::vector<QPointer<QWidget>> freed = b.freeFrom5AndLabel1();

        EXPECT_EQ(b.captions(), (QStringList{"0", "2", "3h", "4"})) << count;
        for (const QPointer<QWidget>& control : freed) {
            // A control freed on the spot is already null here; the checks are for those that
            // wait.
            if (!control) continue;
            EXPECT_FALSE(control->isVisible()) << count;
            EXPECT_FALSE(b.box.widget()->isAncestorOf(control)) << count;
        }
        // New controls take the names of the freed ones at once.
        EXPECT_EQ(b.registry.find("Label5"), nullptr) << count;
        EXPECT_EQ(b.registry.find("Label1"), nullptr) << count;
        EXPECT_EQ(b.registry.find("Label4"), b.labels[4]) << count;
        EXPECT_EQ(b.registry.size(), 4u) << count;
        EXPECT_EQ(staying.buddy(), nullptr) << "names nothing, free to name a new control";
        EXPECT_EQ(static_cast<QLabel&>(*b.labels[2]).buddy(), b.labels[0]) << count;
        runEventLoopOnce();
        for (const QPointer<QWidget>& control : freed) EXPECT_TRUE(control.isNull()) << count;
        EXPECT_EQ(b.labels[4]->geometry(), QRect(0, 80, 50, 20));
        EXPECT_TRUE(b.labels[4]->isVisible());
        EXPECT_EQ(b.box.widget()->size(), QSize(50, 20 * count)) << "the area keeps its size until covered again";
        EXPECT_EQ(b.box.verticalScrollBar()->value(), 10) << count;
        EXPECT_TRUE(b.box.widget()->testAttribute(Qt::WA_StaticContents));
    }
}

TEST(BulkFree, ControlsOutOfSightStayOutOfSightShouldTheirBoxShowBeforeTheyAreFreed) {
    // Declared before b, so the box is destroyed first and leaves its parent. The page must not
    // delete a box that is a member of b.
    QWidget page;
    Box b(600);
    b.box.setParent(&page);
    // setParent() hides a widget, so the box has to be shown again to appear with its page.
    b.box.show();
    page.show();
    page.hide();
    const std::vector<QPointer<QWidget>> freed = b.freeFrom5AndLabel1();
    EXPECT_EQ(b.captions(), (QStringList{"0", "2", "3", "4"}));
    EXPECT_EQ(b.registry.find("Label5"), nullptr);
    page.show();
    for (const QPointer<QWidget>& control : freed) EXPECT_FALSE(control && control->isVisible());
    EXPECT_TRUE(b.labels[4]->isVisible());
    runEventLoopOnce();
    for (const QPointer<QWidget>& control : freed) EXPECT_TRUE(control.isNull());
}

TEST(BulkFree, WhatWaitsForTheEventLoopGoesWithItsBoxShouldTheBoxGoFirst) {
    std::vector<QPointer<QWidget>> freed;
    {
        Box b(600);
        freed = b.freeFrom5AndLabel1();
        // The event loop has not run, so label 5 still exists. The end of the block destroys the
        // box, which has to take the waiting controls along.
        ASSERT_FALSE(freed.front().isNull()) << "a scroll box losing many frees them later";
    }
    for (const QPointer<QWidget>& control : freed) EXPECT_TRUE(control.isNull());
}

}  // namespace
}  // namespace z2
