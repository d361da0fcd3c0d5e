#pragma once

#include "platform/component_registry.h"

#include <QAccessible>
#include <QObject>
#include <QTimer>

class QWidget;

namespace z2 {

// Builds the registry's pending controls in the first idle moment after the
// window first paints, so that the window shows sooner. It builds them at once,
// before the event acts, when a key, mouse button, wheel, drop or close reaches
// any window, and when a screen reader is on or comes on: a user or a reader
// never meets a page still to be built.
class DeferredBuild : public QObject, public QAccessible::ActivationObserver {
public:
    DeferredBuild(ComponentRegistry& registry, QWidget& window);
    ~DeferredBuild() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void accessibilityActiveChanged(bool active) override;

private:
    void buildNow();

    ComponentRegistry& registry_;
    QWidget& window_;
    // Times out once the events waiting, the paint flushed among them, are done.
    QTimer idle_;
};

}  // namespace z2
