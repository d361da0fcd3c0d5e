/*
 * Scans the loaded map for barriers and lays out one row for each one reported, then carries
 * clicks on the visit boxes back into the save image in memory. The scan callback drives the
 * painting, and the controls made are also recorded in the shared run-time lists, row by row. Each
 * box carries its kingdom and colour in its tag, so the click handler needs no lookup by row. The
 * kingdoms' colour pictures must exist first, because the boxes take their columns from them.
 */
#include "world/barriers_page.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/info/info_values.h"
#include "savegame/map/barriers.h"
#include "savegame/tables/barriers.h"
#include "savegame/tables/two_language_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

namespace z2 {

namespace {

// Row r lies 30 * r pixels below row 0: row 2 has its picture at y = 63 + 60 = 123 and its word at
// 71 + 60 = 131.
constexpr int RowPitch = 30;
constexpr int ImageLeft = 55, ImageTop = 63;
constexpr int WordLeft = 168, WordTop = 71;  // the visit boxes stand on the word's line
constexpr int WordPointSize = 10;
constexpr int VisitBoxWidth = 14;

}  // namespace

BarriersPage::BarriersPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime,
                           QWidget& window, PageFrame& frame)
    : state_(state), controls_(controls), runTime_(runTime), window_(window), frame_(frame) {
    for (const char* heading : {"BarrierPassLabel", "BarriersTeamsVisitLabel"})
        controls_.get<QLabel>(heading).setAlignment(Qt::AlignCenter);
}

template <class T>
T* BarriersPage::create(const QString& name, Kind kind, QRect geometry, int tag) {
    // The cast gives nullptr when T is not the widget class made for the kind, and callers use the
    // result unchecked, so the two must agree.
    return qobject_cast<T*>(createRunTimeControl(controls_, window_, name, kind, "BarriersInfoTab", geometry, tag));
}

void BarriersPage::FindBarrierPasswords() {
    std::uint8_t rows = 0;
    // The row number counts reported barriers from 0 and is independent of the colour, which picks
    // the picture and the name.
    ScanBarriers(state_.Game.map, [&](const BarrierRow& barrier) {
        state_.BarrierFound[barrier.colour] = true;
        PaintBarrier(rows++, barrier.colour, barrier.word);
    });
    if (rows == 0)
        setTabShown(controls_.get<QTabWidget>("PageControl"), controls_.get<QWidget>("BarriersInfoTab"), false);
}

void BarriersPage::PaintBarrier(std::uint8_t row, std::uint8_t colour, std::string_view word) {
    const int r = row;
    const ImageList& pictures = imageList("BarriersImageList");
    const QRect imagePlace{{ImageLeft, ImageTop + RowPitch * r}, pictures.cellSize()};
    auto* image = create<QLabel>(QString("BarriersImage%1").arg(r), Kind::Image, imagePlace);
    runTime_.BarrierImages.push_back(image);
    image->setPixmap(pictures.picture(colour));
    image->setEnabled(false);
    setHint(*image, fromUtf8(entry(BarrierNames, colour)));
    setShowHint(*image, true);

    const int lineTop = WordTop + RowPitch * r;
    auto* label = create<QLabel>(QString("PasswordLabel%1").arg(r), Kind::Label, {WordLeft, lineTop, 0, 0});
    runTime_.BarrierLabels.push_back(label);
    QFont font = label->font();
    font.setPointSize(WordPointSize);
    label->setFont(font);
    label->setText(fromUtf8(word));
    // The label was made with no size, so it is fitted only after its font and word are set; the
    // boxes below take their height from it.
    label->adjustSize();

    // Each box is in its row before its state is set, so that the teardown
    // frees it whatever stops the build; its handler comes last, so that the
    // state read from the save records no edit.
    auto& boxes = runTime_.BarrierVisitChecks.emplace_back();
    const std::size_t kingdoms = KingdomsInPlay(state_.Game.image);
    for (std::size_t p = 0; p < kingdoms; ++p) {
        const TentVisit visit{p, colour};
        // at() throws if there are fewer colour pictures than kingdoms in play.
        const QLabel* column = runTime_.BarrierColorImages.at(p);
        auto* box = create<QCheckBox>(QString("VisitCheckBox%1%2").arg(r).arg(p), Kind::CheckBox,
                                      {column->x(), lineTop, VisitBoxWidth, label->height()}, TentVisitTag(visit));
        boxes.push_back(box);
        box->setText(" ");
        // Read as the barrier's password and the kingdom whose visit it marks.
        box->setAccessibleName(label->text() + ' ' + hint(*column));
        box->setChecked(TentVisited(state_.Game.image, visit));
        onCheckedChange(*box, this, [this, box] { BarrierVisitedClick(box); });
    }
}

void BarriersPage::BarrierVisitedClick(QObject* sender) {
    // The record is flipped, not set from the box, so box and record must agree before the first
    // click; PaintBarrier sees to that by checking the box from the record.
    if (const auto visit = TentVisitOfTag(tagOf(sender))) ToggleTentVisit(state_.Game.image, *visit);
    state_.Modified.MapChanged = true;
    frame_.SetSaveButtonState(true);
}

}  // namespace z2
