#include "platform/window_messages.h"

#include "platform/error_guard.h"

#include <QCloseEvent>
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

QStringList localFilesOf(const QMimeData* data) {
    QStringList files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

class FileDropFilter : public QObject {
public:
    FileDropFilter(QWidget& window, std::function<void(const QStringList&)> dropped)
        : QObject(&window), dropped_(std::move(dropped)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != parent() || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
            return false;
        if (!static_cast<QWidget*>(watched)->acceptDrops()) return false;
        auto& drag = *static_cast<QDropEvent*>(event);
        const QStringList files = localFilesOf(drag.mimeData());
        if (files.isEmpty()) return false;
        // A copy: a move would let the drag source delete the file.
        drag.setDropAction(Qt::CopyAction);
        drag.accept();
        if (type == QEvent::Drop)
            QMetaObject::invokeMethod(this, [this, files] { guarded([&] { dropped_(files); }); }, Qt::QueuedConnection);
        return true;
    }

private:
    std::function<void(const QStringList&)> dropped_;
};

}  // namespace

void onCloseQuery(QWidget& window, std::function<void(bool& canClose)> query) {
    window.installEventFilter(new CloseQueryFilter(window, std::move(query)));
}

void onFilesDropped(QWidget& window, std::function<void(const QStringList& files)> dropped) {
    window.installEventFilter(new FileDropFilter(window, std::move(dropped)));
}

}  // namespace z2
