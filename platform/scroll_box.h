#pragma once

#include <QAbstractScrollArea>

namespace z2 {

// A frame with scroll bars over an area that holds its controls where the
// window's tables place them. The area keeps the size it is given; the bars
// scroll what lies beyond the frame into view, and Tab scrolls the control it
// reaches into view.
//
// Taking a widget from its parent visits all it holds, seen or not: the box
// gives up an old area where it stands instead, so that the controls on one
// out of sight need no visit before they are freed.
class ScrollBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScrollBox(QWidget* parent = nullptr);

    QWidget* widget() const { return area_; }

    // Puts a new empty area of the same place and size in front, keeping the
    // scroll position, and returns the old one, still a child of the box.
    // The caller frees it; until then it is out of the box's hands.
    QWidget* exchangeArea();

    // Shows the area from its start, as a new box does.
    void scrollToStart();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setArea(QWidget* area);
    // Scrolls so that `child` of the area shows, with a margin round it.
    void bringIntoView(const QWidget& child);
    void updateScrollBars();
    void placeArea();

    QWidget* area_ = nullptr;
};

}  // namespace z2
