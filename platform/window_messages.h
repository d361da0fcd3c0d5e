#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QWidget;

namespace z2 {

// Two messages a main window handles itself: the close query and dropped
// files. Both handlers run inside the error guard.

// Runs `query` whenever the window is asked to close (by the user or by
// close()), with canClose starting as true; the window closes only when it is
// still true afterwards. An error inside the query keeps the window open.
void onCloseQuery(QWidget& window, std::function<void(bool& canClose)> query);

// Hands the local files of a drop anywhere on the window, in the order the drag
// source names them and as the bytes of their names, to `dropped` once the
// drop event has finished, so that nothing it asks or opens runs inside the
// drag and drop. No control of the window takes dropped files as text. Drops
// that carry no local file are left to the controls. Takes files only while
// the window accepts drops.
void onFilesDropped(QWidget& window, std::function<void(const QList<QByteArray>& files)> dropped);

}  // namespace z2
