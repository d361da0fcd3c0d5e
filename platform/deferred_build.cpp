/*
 * Chooses the moment at which the registry's pending controls are built. The window's paint starts
 * a zero timer; input to any window or accessibility coming on builds without waiting for it.
 * Whichever comes first stops the timer and takes the event filter off the application.
 */
#include "platform/deferred_build.h"

#include "platform/error_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace z2 {

namespace {

// What a user or the system does to a window: none of it may meet a page still to be built.
bool actsOnWindow(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

}  // namespace

DeferredBuild::DeferredBuild(ComponentRegistry& registry, QWidget& window) : registry_(registry), window_(window) {
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, [this] { buildNow(); });
    QAccessible::installActivationObserver(this);
    // With accessibility already active the build runs inside the constructor, outside guarded(),
    // and the event filter is never installed.
    if (QAccessible::isActive())
        registry_.buildPending();
    else
        QCoreApplication::instance()->installEventFilter(this);
}

DeferredBuild::~DeferredBuild() {
    QAccessible::removeActivationObserver(this);
    // The application object may already be gone when this is destroyed.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool DeferredBuild::eventFilter(QObject* watched, QEvent* event) {
    if (actsOnWindow(event->type())) {
        // An application filter runs before the event reaches its target, so the target already
        // finds the controls built.
        buildNow();
    } else if (watched == &window_ && event->type() == QEvent::Paint && !idle_.isActive()) {
        idle_.start();
    }
    // False lets the event go on to its target.
    return false;
}

void DeferredBuild::accessibilityActiveChanged(bool active) {
    if (active) buildNow();
}

void DeferredBuild::buildNow() {
    idle_.stop();
    // Removed before the build, so events sent while it runs do not come back here. Calling this
    // again is harmless: the registry then has nothing pending.
    QCoreApplication::instance()->removeEventFilter(this);
    guarded([this] { registry_.buildPending(); });
}

}  // namespace z2
