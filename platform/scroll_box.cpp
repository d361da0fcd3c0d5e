#include "platform/scroll_box.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace z2 {

namespace {

QWidget* newArea(QWidget& viewport) {
    auto* area = new QWidget(&viewport);
    // Its controls paint themselves, so the area paints nothing anew when it
    // grows or shrinks: adding rows below the view repaints none of the rows in it.
    area->setAttribute(Qt::WA_StaticContents);
    area->resize(0, 0);
    return area;
}

// Scrolls one way so that first to last shows, of the `size` shown from `shownFirst`:
// what is too large for the frame shows its middle.
void scrollToShow(QScrollBar& bar, int first, int last, int shownFirst, int size) {
    if (last - first + 1 > size)
        bar.setValue((first + last) / 2 - size / 2);
    else if (last > shownFirst + size - 1)
        bar.setValue(last - size + 1);
    else if (first < shownFirst)
        bar.setValue(first);
}

}  // namespace

ScrollBox::ScrollBox(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::NoRole);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    setArea(newArea(*viewport()));
}

QWidget* ScrollBox::exchangeArea() {
    QWidget* old = area_;
    old->removeEventFilter(this);
    QWidget* area = newArea(*viewport());
    area->setGeometry(old->geometry());
    setArea(area);
    return old;
}

void ScrollBox::scrollToStart() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void ScrollBox::setArea(QWidget* area) {
    area_ = area;
    area->setAutoFillBackground(true);
    area->installEventFilter(this);
    updateScrollBars();
    area->show();
}

void ScrollBox::bringIntoView(const QWidget& child) {
    if (!area_->isAncestorOf(&child)) return;
    // A text control shows where its cursor is; others show whole.
    const QRect cursor = child.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect whole = child.QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QRect wanted = cursor != whole ? QRect(child.mapTo(area_, cursor.topLeft()), cursor.size())
                                   : QRect(child.mapTo(area_, QPoint(0, 0)), child.size());
    const QRect shown(-area_->pos(), viewport()->size());
    if (shown.contains(wanted)) return;
    constexpr int Margin = 50;
    wanted.adjust(-Margin, -Margin, Margin, Margin);

    scrollToShow(*horizontalScrollBar(), wanted.left(), wanted.right(), shown.left(), shown.width());
    scrollToShow(*verticalScrollBar(), wanted.top(), wanted.bottom(), shown.top(), shown.height());
}

bool ScrollBox::event(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutRequest) updateScrollBars();
    return QAbstractScrollArea::event(event);
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) updateScrollBars();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void ScrollBox::resizeEvent(QResizeEvent*) { updateScrollBars(); }

void ScrollBox::scrollContentsBy(int, int) { placeArea(); }

bool ScrollBox::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next)) return false;
    if (QWidget* focused = focusWidget()) bringIntoView(*focused);
    return true;
}

void ScrollBox::updateScrollBars() {
    QSize shown = viewport()->size();
    const QSize most = maximumViewportSize();
    // Bars only where the area is larger than the frame can show.
    if (most.expandedTo(area_->size()) == most) shown = most;
    const QSize size = area_->size();
    horizontalScrollBar()->setRange(0, size.width() - shown.width());
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, size.height() - shown.height());
    verticalScrollBar()->setPageStep(shown.height());
    placeArea();
}

void ScrollBox::placeArea() {
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect frame = viewport()->rect();
    const QSize size = area_->size();
    // An area smaller than the frame stands at its start; a larger one where it is scrolled to.
    const QRect scrolled =
        QStyle::visualRect(direction, frame, QRect(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), size));
    const QRect atStart = QStyle::alignedRect(direction, Qt::Alignment(), size, frame);
    area_->move(size.width() < frame.width() ? atStart.x() : scrolled.x(),
                size.height() < frame.height() ? atStart.y() : scrolled.y());
}

}  // namespace z2
