/*
 * Draws texts of different lengths into small areas and checks both the font size chosen and that
 * no ink lands outside at the sides.
 */
#include "platform/fitted_text.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(FittedText, ShrinksUntilTheTextFitsAndBreaksWordsOnlyBelowTheSmallestSize) {
    const struct {
        const char* text;
        QSize area;
        int smallest;  // the pixel sizes it may be drawn at
        int largest;
    } cases[] = {
        {"Cure", {56, 50}, 16, 16},
        {"Summon Water Element", {56, 50}, 9, 15},
        {"Necromancer", {46, 42}, 8, 15},
        {"Supercalifragilistic", {20, 40}, 8, 8},
    };
    for (const auto& c : cases) {
        // The image is 20 pixels wider than the area, which leaves a white margin of 10 on each
        // side.
        QImage image(c.area + QSize(20, 0), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QRect area(QPoint(10, 0), c.area);
        drawFittedText(painter, area, c.text, 16, 8);
        // The painter keeps the font it drew with, which reveals the size chosen between 16 and 8.
        EXPECT_GE(painter.font().pixelSize(), c.smallest) << c.text;
        EXPECT_LE(painter.font().pixelSize(), c.largest) << c.text;
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            // For an area 56 wide these are columns 0, 9, 66 and 75: both edges of each margin.
            for (int x : {0, 9, area.right() + 1, image.width() - 1}) {
                ASSERT_EQ(image.pixelColor(x, y), Qt::white) << c.text << " spills out at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace z2
