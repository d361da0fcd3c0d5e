#include "platform/window_messages.h"

#include "platform/error_guard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace z2 {

namespace {

class CloseQueryFilter : public QObject {
public:
    CloseQueryFilter(QWidget& window, std::function<void(bool&)> query) : QObject(&window), query_(std::move(query)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::Close) return false;
        bool canClose = true;
        try {
            query_(canClose);
        } catch (...) {
            canClose = false;
            routeCurrentException();
        }
        if (canClose) return false;  // the window's own handling closes it
        event->ignore();
        return true;
    }

private:
    std::function<void(bool&)> query_;
};

// The names of a drag's local files as bytes: a file URL spells them
// percent-encoded, also bytes that read as no text.
QList<QByteArray> localFilesOf(const QMimeData* data) {
    QList<QByteArray> files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return files;
}

bool isDragEvent(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// Watches the drags over every widget of the application and takes those of
// files over the window or any control on it, before an editable control can
// take the file's name as text.
class FileDropFilter : public QObject {
public:
    FileDropFilter(QWidget& window, std::function<void(const QList<QByteArray>&)> dropped)
        : QObject(&window), window_(window), dropped_(std::move(dropped)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!isDragEvent(type) || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        auto& drag = *static_cast<QDropEvent*>(event);
        const QList<QByteArray> files = localFilesOf(drag.mimeData());
        if (files.isEmpty()) return false;
        if (!window_.acceptDrops()) {
            drag.ignore();
            return true;
        }
        // A copy: a move would let the drag source delete the file.
        drag.setDropAction(Qt::CopyAction);
        drag.accept();
        if (type == QEvent::Drop)
            QMetaObject::invokeMethod(this, [this, files] { guarded([&] { dropped_(files); }); }, Qt::QueuedConnection);
        return true;
    }

private:
    QWidget& window_;
    std::function<void(const QList<QByteArray>&)> dropped_;
};

}  // namespace

void onCloseQuery(QWidget& window, std::function<void(bool& canClose)> query) {
    window.installEventFilter(new CloseQueryFilter(window, std::move(query)));
}

void onFilesDropped(QWidget& window, std::function<void(const QList<QByteArray>& files)> dropped) {
    // Freed with the window, which also takes it off the application.
    QCoreApplication::instance()->installEventFilter(new FileDropFilter(window, std::move(dropped)));
}

}  // namespace z2
