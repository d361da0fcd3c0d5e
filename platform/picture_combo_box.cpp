#include "platform/picture_combo_box.h"

#include "platform/error_guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace z2 {

void ItemCanvas::fill() const { painter.fillRect(rect, brush); }

void ItemCanvas::drawPicture(const QPixmap& picture, QPoint topLeft) const {
    if (!picture.isNull()) painter.drawPixmap(topLeft, picture);
}

void ItemCanvas::drawText(QPoint topLeft, const QString& text) const {
    // Only the text's own box is filled, measured in the painter's current font; a handler that
    // changes canvas.brush changes this background too.
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect bounds(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(bounds, brush);
    painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

namespace {

class ItemPainter : public QStyledItemDelegate {
public:
    explicit ItemPainter(PictureComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        box_.paintItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected,
                       option.state & QStyle::State_HasFocus);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), box_.itemHeight()};
    }

private:
    PictureComboBox& box_;
};

// The application's style, except that an open list is a list that shows
// maxVisibleItems() items and scrolls, never a menu over the box.
class ListPopupStyle : public QProxyStyle {
public:
    ListPopupStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for all picture lists, made with the first and freed with the application.
QStyle* listPopupStyle() {
    static QPointer<QStyle> shared;
    if (!shared) {
        shared = new ListPopupStyle;
        shared->setParent(qApp);
    }
    return shared;
}

}  // namespace

PictureComboBox::PictureComboBox(QWidget* parent) : QComboBox(parent) {
    const auto itemsChanged = [this] { failureReported_ = false; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, itemsChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, itemsChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, itemsChanged);
}

void PictureComboBox::makeList() {
    if (listMade_) return;
    listMade_ = true;
    // Setting the painter makes the open list, under the application style,
    // which gives it its frame and scroll bar; the list style comes after.
    setItemDelegate(new ItemPainter(*this));
    setStyle(listPopupStyle());
    // A disabled box passes its state on to its list, but only to a list it
    // already has: one made now is disabled as that one would be, so that it
    // follows the box again when the box is enabled.
    if (!isEnabled()) {
        QWidget& list = *view()->window();
        list.setEnabled(false);
        list.setAttribute(Qt::WA_ForceDisabled, false);
    }
    emit listMade(view());
}

void PictureComboBox::showPopup() {
    makeList();
    QComboBox::showPopup();
}

void PictureComboBox::showEvent(QShowEvent* event) {
    makeList();
    QComboBox::showEvent(event);
}

void PictureComboBox::setItemHeight(int pixels) {
    itemHeight_ = pixels;
    updateGeometry();
}

void PictureComboBox::paintItem(QPainter& painter, int index, const QRect& rect, bool selected, bool focused) {
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(font());
    const QPalette::ColorRole text = selected ? QPalette::HighlightedText : QPalette::Text;
    const QPalette::ColorRole back = selected ? QPalette::Highlight : QPalette::Base;
    painter.setPen(palette().color(text));
    ItemCanvas canvas{painter, index, rect, selected, palette().color(back)};
    painter.fillRect(rect, canvas.brush);
    if (drawItem_) {
        try {
            drawItem_(canvas);
        } catch (...) {
            // An exception must not pass through Qt's paint code, so it stops here. Until the rows
            // change, later failures are dropped, since each repaint could raise the same one
            // again.
            if (!failureReported_) routeCurrentExceptionLater();
            failureReported_ = true;
        }
    }
    // Runs after a failed handler too, and lifts the clip, font and pen before the focus frame is
    // drawn.
    painter.restore();
    if (focused) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void PictureComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Focus stands for selection here: the closed box shows its item highlighted while it has the
    // focus.
    paintItem(painter, currentIndex(), field, hasFocus(), hasFocus());
}

}  // namespace z2
