#include "platform/bulk_free.h"

#include "platform/window_builder.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// A shown scroll box holding `count` labels under one another.
struct Box {
    explicit Box(int count) {
        box.setWidget(newScrollBoxArea());
        box.resize(200, 100);
        for (int i = 0; i < count; ++i) {
            auto* label = new QLabel(QString::number(i), box.widget());
            label->setGeometry(0, 20 * i, 50, 20);
            labels.emplace_back(label);
        }
        box.widget()->resize(50, 20 * count);
        box.show();
    }
    QStringList captions() const {
        QStringList shown;
        for (QObject* child : box.widget()->children())
            if (auto* label = qobject_cast<QLabel*>(child)) shown << label->text() + (label->isHidden() ? "h" : "");
        return shown;
    }
    QScrollArea box;
    std::vector<QPointer<QWidget>> labels;
};

TEST(BulkFree, ManyInOneScrollBoxGoAndTheRestStayInOrderWhereTheyWere) {
    // Enough for the new area, and few enough to go one by one.
    for (const int count : {600, 6}) {
        Box b(count);
        b.labels[3]->hide();
        b.box.verticalScrollBar()->setValue(10);
        std::vector<QPointer<QWidget>> freed;
        for (int i = 5; i < count; ++i) freed.push_back(b.labels[static_cast<std::size_t>(i)]);
        freed.push_back(b.labels[1]);
        freed.emplace_back(nullptr);  // already gone
        freeControls(freed);

        EXPECT_EQ(b.captions(), (QStringList{"0", "2", "3h", "4"})) << count;
        for (std::size_t i : {5u, 1u}) EXPECT_TRUE(b.labels[i].isNull()) << count;
        EXPECT_EQ(b.labels[4]->geometry(), QRect(0, 80, 50, 20));
        EXPECT_TRUE(b.labels[4]->isVisible());
        EXPECT_EQ(b.box.widget()->size(), QSize(50, 20 * count)) << "the area keeps its size until covered again";
        EXPECT_EQ(b.box.verticalScrollBar()->value(), 10) << count;
        EXPECT_TRUE(b.box.widget()->testAttribute(Qt::WA_StaticContents));
    }
}

}  // namespace
}  // namespace z2
