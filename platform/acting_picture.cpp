/*
 * Keeps the actions of a picture as bits in a value stored on it, and sets its focus policy by
 * them. One event filter, shared by the pictures that act, draws the focus frame and turns a press
 * key into an activation event. That event is sent straight to the picture, so its handler has run
 * by the time activatePicture returns.
 */
#include "platform/acting_picture.h"

#include "platform/control_values.h"

#include "platform/accessible_actions.h"
#include "platform/events.h"
#include "platform/focus_frame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace z2 {

namespace {

unsigned actionsOf(const QObject& picture) { return valueOf(picture, ControlValue::PictureActions).toUInt(); }

// The keys and the focus frame of every acting picture.
class PictureKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& picture = *static_cast<QWidget*>(watched);
        // Calling event() directly passes by the filters; sending the event again would bring it
        // back here without end. Returning true keeps the picture from painting again over the
        // frame.
        if (event->type() == QEvent::Paint && picture.hasFocus()) {
            // The picture paints itself first; the frame goes over it.
            static_cast<QObject&>(picture).event(event);
            QPainter painter(&picture);
            drawFocusFrame(painter, picture);
            return true;
        }
        if (event->type() != QEvent::KeyPress || !hasPictureAction(picture, PictureAction::Click)) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A key held down acts once, not at each repeat.
        if (!isPressKey(key) || key.isAutoRepeat()) return false;
        activatePicture(picture);
        return true;
    }
};

// One filter for all pictures, freed with the application.
PictureKeys& pictureKeys() {
    // Turns null when the application frees the filter, so no dangling pointer is handed out.
    static QPointer<PictureKeys> keys;
    if (!keys) keys = new PictureKeys(QCoreApplication::instance());
    return *keys;
}

}  // namespace

void setPictureAction(QWidget& picture, PictureAction action, bool acts) {
    const auto bit = static_cast<unsigned>(action);
    // With both actions set (3), clearing Click leaves 2 and Tab still reaches the picture;
    // clearing Menu too leaves 0 and takes the focus away.
    const unsigned actions = acts ? actionsOf(picture) | bit : actionsOf(picture) & ~bit;
    setValueOf(picture, ControlValue::PictureActions, actions);
    picture.setFocusPolicy(actions ? Qt::TabFocus : Qt::NoFocus);
    if (!actions) return;
    picture.installEventFilter(&pictureKeys());
    useAccessiblePicture(picture);
}

bool hasPictureAction(const QObject& picture, PictureAction action) {
    return actionsOf(picture) & static_cast<unsigned>(action);
}

bool isActingPicture(const QObject& picture) { return actionsOf(picture) != 0; }

void activatePicture(QWidget& picture) {
    QEvent activation(pictureActivation());
    QCoreApplication::sendEvent(&picture, &activation);
}

QEvent::Type pictureActivation() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace z2
