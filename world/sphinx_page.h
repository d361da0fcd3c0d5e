#pragma once

#include "platform/component_registry.h"
#include "platform/run_time_controls.h"
#include "savegame/editing/editor_state.h"
#include "savegame/map/sphinxes.h"

#include <QAccessible>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace z2 {

class ScrollBox;

// The sphinx page: a row for each sphinx on the map with its place and
// picture and, until it has been answered, its riddle, the answers it accepts
// and its reward. Read only; the rows are made once per read. The page also
// scrolls its box and the statistics tables' boxes by the mouse wheel.
//
// A read lays out every row and sizes the box's area for all of them, but
// makes a row's controls only when it is needed: the rows in the box's view
// at the read; then, always in order, each row that scrolling brings into
// view and the next row with memos once the focus is on a memo, so that Tab
// goes on to it; and, once the page has been shown, the rest while the
// program waits for the user, a few milliseconds at a time. A row comes out
// as it would at the read: the same names, numbers, places, texts, hints,
// pictures (those of the language of the read) and accessible names, in the
// same place of the registry, the run-time arrays, the box's children and
// the Tab order. While a screen reader (any accessibility client) is on,
// every row is made at the read.
class SphinxPage : public QObject {
public:
    SphinxPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window);
    ~SphinxPage() override;

    // Builds the rows, or hides the tab of a map without sphinxes.
    void FindSphinxRiddles();

    // The no-file state of the page: its picture stands for no sphinx.
    void Reset();
    void PaintSphinx(const std::vector<SphinxOnMap>& sphinxes);

    void ScrollBoxMouseWheelDown(QObject* sender);
    void ScrollBoxMouseWheelUp(QObject* sender);

    // Makes every row of the read not made yet.
    void makeEveryRow();
    // How many rows of the read are made, from the first; none once the
    // run-time controls are freed.
    std::size_t rowsMade() const { return live() ? made_ : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowPlan;
    class ReaderWatch;

    template <class T>
    T* create(const QString& name, Kind kind, QRect geometry, const std::function<void(T&)>& beforeShown = {});
    QLabel* appendLabel(const char* prefix, int numberOffset, QRect geometry);
    QLabel* appendImage(const char* prefix, int numberOffset, QRect geometry);

    RowPlan planRow(const SphinxOnMap& sphinx, int n, QRect first, std::size_t mapWidth);
    QSize abandonedSize();
    void coverEveryRow();
    void makeRow(const RowPlan& row, int n, std::vector<QWidget*>& chained);
    void makeRowsThrough(std::size_t last);
    void makeRowsInView();
    void makeRowsWhileIdle();
    void memoFocused(QPlainTextEdit& memo, Qt::FocusReason reason);
    bool live() const;

    EditorState& state_;
    ComponentRegistry& controls_;
    RunTimeControls& runTime_;
    QWidget& window_;
    ScrollBox& box_;

    // The rows of the last read, the first made_ of them made.
    std::vector<RowPlan> rows_;
    std::size_t made_ = 0;
    std::uint64_t generation_ = 0;  // RunTimeControls::generation of the read
    int firstTop_ = 0;              // the top of the first row
    bool reading_ = false;          // the rows made now join the Tab order with the read's
    bool covering_ = false;         // the box's area is being sized
    std::optional<QSize> abandonedSize_;
    std::exception_ptr failure_;  // what stopped the layout of the last row, if anything
    // The pictures and picture names of the language of the read.
    QPixmap sphinxPicture_;
    QString sphinxName_;
    std::array<std::optional<std::pair<QPixmap, QString>>, 7> resourcePictures_;  // by ResourceId
    // The last control of the made rows in the Tab order.
    QPointer<QWidget> chainEnd_;
    std::unique_ptr<ReaderWatch> readerWatch_;
    QTimer idle_;
};

}  // namespace z2
