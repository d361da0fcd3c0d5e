#include "world/sphinx_page.h"

#include "platform/accessible_names.h"
#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/scroll_box.h"
#include "platform/tab_order.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/layout.h"
#include "savegame/map/tiles.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace z2 {

namespace {

constexpr int RowPitch = 96;  // from one sphinx's row to the next
constexpr int CoordinatesTop = 48, CoordinatesWidth = 45;
constexpr int AbandonedGap = 60, AbandonedPointSize = 12;
constexpr int RiddleGap = 5;
constexpr QSize MemoSize{144, 87}, AnswersSize{105, 87};
constexpr int MemoGap = 10;  // also between the answers and the reward
constexpr int LabelHeight = 16;
constexpr int WheelStepPixels = 10;
// The rows the page makes while the program waits for the user: as many as
// take about this long, then the user's events come first again.
constexpr int IdleSliceMilliseconds = 4;

// The reward column: the artifact first, then the resources, four a line.
constexpr QSize ArtifactSize{26, 28};
constexpr int ArtifactDrop = 5;
constexpr QSize ResourceSize{32, 28};
constexpr int ResourceGap = 10, SecondLineGap = 16, AmountGap = 4;
// An amount is centred under its picture, as wide as the picture and the gap
// beside it, so that five digits fit.
constexpr int AmountWidth = ResourceSize.width() + ResourceGap;
constexpr int PicturesPerLine = 4;

constexpr const char* WheelScrolledBoxes[] = {"SphinxContainer", "ScrollBox1", "ScrollBox2"};

void scrollBy(QObject* box, int pixels) {
    QScrollBar* bar = qobject_cast<ScrollBox*>(box)->verticalScrollBar();
    bar->setValue(bar->value() + pixels);
}

// Sets a flag for as long as it lives.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ~ScopedFlag() { flag_ = was_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool was_;
};

void setPointSize(QWidget& control, int points, bool bold) {
    // Works on a copy of the control's font, so the family and other attributes are kept.
    QFont font = control.font();
    font.setPointSize(points);
    font.setBold(bold);
    control.setFont(font);
}

// An abandoned sphinx's label in its font: the language switch changes its
// text, so it fits the text in both languages.
QSize abandonedLabelSize(QLabel& label) {
    setPointSize(label, AbandonedPointSize, true);
    const QFontMetrics metrics = label.fontMetrics();
    int width = 0;
    for (int lang = 0; lang < LanguageCount; ++lang)
        width = std::max(width, metrics.horizontalAdvance(fromUtf8(text(TxtAbandoned, lang))));
    return {width, metrics.height()};
}

}  // namespace

// What a row shows, read and placed at the read; its controls are made from it.
struct SphinxPage::RowPlan {
    // Where the layout of the row stopped on an error of the save: the row
    // is made up to there, as far as the read made it.
    enum class Stop { None, BeforeCoordinates, BeforeAnswers };
    struct Resource {
        int resource;
        std::int32_t amount;
        QRect picture, amountPlace;
    };

    Stop stop = Stop::None;
    QRect coordinates, picture;  // the picture of the first row is the page's own
    QString place;
    bool waiting = false;
    QPoint abandonedAt;
    QSize abandonedSize;  // the label's size once it holds its text
    QRect riddle, answers;
    QString riddleText, answerLines;
    std::optional<std::uint8_t> artifact;
    QRect artifactPicture;
    QPixmap artifactImage;
    std::vector<Resource> resources;

    // The places of the row's controls in the order they are made, each once
    // it has been shown; an abandoned label is sized only after that.
    template <class F>
    void eachPlace(F&& f) const {
        f(coordinates, coordinates);
        if (stop == Stop::BeforeCoordinates) return;
        if (!picture.isNull()) f(picture, picture);
        if (!waiting) {
            f(QRect(abandonedAt, QSize(0, 0)), QRect(abandonedAt, abandonedSize));
            return;
        }
        f(riddle, riddle);
        f(answers, answers);
        if (stop == Stop::BeforeAnswers) return;
        if (artifact) f(artifactPicture, artifactPicture);
        for (const Resource& r : resources) {
            f(r.picture, r.picture);
            f(r.amountPlace, r.amountPlace);
        }
    }
};

// Makes every row once an accessibility client comes on.
class SphinxPage::ReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ReaderWatch(SphinxPage& page) : page_(page) { QAccessible::installActivationObserver(this); }
    ~ReaderWatch() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        on_ = active;
        if (active) guarded([this] { page_.makeEveryRow(); });
    }
    // Whether a client is on, as the platform says now or said last.
    bool on() const { return on_ || QAccessible::isActive(); }

private:
    SphinxPage& page_;
    bool on_ = false;
};

SphinxPage::SphinxPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window)
    : state_(state),
      controls_(controls),
      runTime_(runTime),
      window_(window),
      box_(controls.get<ScrollBox>("SphinxContainer")) {
    for (const char* heading : {"RiddleLabe", "RiddleAnswerLabel", "RewardLabel"})
        controls_.get<QLabel>(heading).setAlignment(Qt::AlignCenter);
    box_.setFrameShape(QFrame::NoFrame);
    Reset();
    for (const char* name : WheelScrolledBoxes) {
        auto* scrolled = &controls_.get<ScrollBox>(name);
        onWheelStep(*scrolled, [this, scrolled](bool down) {
            if (down)
                ScrollBoxMouseWheelDown(scrolled);
            else
                ScrollBoxMouseWheelUp(scrolled);
        });
    }
    // The rows that come into view are made before they are painted.
    connectGuarded(box_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeRowsInView(); });
    box_.viewport()->installEventFilter(this);
    readerWatch_ = std::make_unique<ReaderWatch>(*this);
    idle_.setInterval(0);
    connectGuarded(&idle_, &QTimer::timeout, this, [this] { makeRowsWhileIdle(); });
}

SphinxPage::~SphinxPage() = default;

template <class T>
T* SphinxPage::create(const QString& name, Kind kind, QRect geometry, const std::function<void(T&)>& beforeShown) {
    std::function<void(QWidget&)> setUp;
    if (beforeShown) setUp = [&](QWidget& widget) { beforeShown(*qobject_cast<T*>(&widget)); };
    return qobject_cast<T*>(
        createRunTimeControl(controls_, window_, name, kind, "SphinxContainer", geometry, 0, setUp));
}

// Labels and images are numbered by how many the page holds once the new one
// is in, plus `numberOffset`.
QLabel* SphinxPage::appendLabel(const char* prefix, int numberOffset, QRect geometry) {
    // All label prefixes share one count. On an empty page the first coordinates get 0 + 1 + 1 =
    // 2, and an amount created right after them gets 1 + 1 - 1 = 1.
    const int number = static_cast<int>(runTime_.SphinxLabels.size()) + 1 + numberOffset;
    auto* label = create<QLabel>(QString("%1%2").arg(prefix).arg(number), Kind::Label, geometry);
    runTime_.SphinxLabels.push_back(label);
    return label;
}

QLabel* SphinxPage::appendImage(const char* prefix, int numberOffset, QRect geometry) {
    const int number = static_cast<int>(runTime_.SphinxRewardImages.size()) + 1 + numberOffset;
    auto* image = create<QLabel>(QString("%1%2").arg(prefix).arg(number), Kind::Image, geometry);
    runTime_.SphinxRewardImages.push_back(image);
    // The picture is stretched to the geometry given, whatever size it has in its list.
    image->setScaledContents(true);
    return image;
}

void SphinxPage::Reset() {
    // A new file's rows start at the top, as in a new window.
    box_.scrollToStart();
    showListPicture(controls_.get<QLabel>("SphinxImage"), imageList("SphinxImageList"), 0);
}

void SphinxPage::FindSphinxRiddles() {
    const std::vector<SphinxOnMap> sphinxes = FindSphinxes(state_.Game.map);
    state_.SphinxFound = !sphinxes.empty();
    if (state_.SphinxFound)
        PaintSphinx(sphinxes);
    else
        setTabShown(controls_.get<QTabWidget>("PageControl"), controls_.get<QWidget>("SphinxInfoTab"), false);
}

void SphinxPage::PaintSphinx(const std::vector<SphinxOnMap>& sphinxes) {
    rows_.clear();
    made_ = 0;
    failure_ = nullptr;
    chainEnd_ = nullptr;
    abandonedSize_.reset();
    generation_ = runTime_.generation;
    const ImageList& pictures = imageList("SphinxImageList");
    sphinxPicture_ = pictures.picture(0);
    sphinxName_ = pictures.label(0);
    resourcePictures_.fill(std::nullopt);

    const QRect first = controls_.get<QLabel>("SphinxImage").geometry();
    firstTop_ = first.y();
    const std::size_t mapWidth = state_.Game.image.get(MapWidth);
    rows_.reserve(sphinxes.size());
    for (std::size_t n = 0; n < sphinxes.size() && !failure_; ++n)
        rows_.push_back(planRow(sphinxes[n], static_cast<int>(n), first, mapWidth));

    {
        const ScopedFlag covering(covering_);
        coverEveryRow();
    }
    {
        const ScopedFlag reading(reading_);
        // A row that the save stops is made at once, with those before it.
        if (failure_ || readerWatch_->on())
            makeEveryRow();
        else
            makeRowsInView();
    }
    if (failure_) std::rethrow_exception(failure_);
    if (box_.isVisible()) idle_.start();
}

// Reads what row n shows and places its controls as the read makes them. An
// error of the save stops the layout where it stands; the row keeps what
// came before it.
SphinxPage::RowPlan SphinxPage::planRow(const SphinxOnMap& sphinx, int n, QRect first, std::size_t mapWidth) {
    RowPlan row;
    const int top = first.y() + RowPitch * n;
    row.coordinates = {first.x(), top + CoordinatesTop, CoordinatesWidth, LabelHeight};
    try {
        const TilePlace place = PlaceOfTile(sphinx.tile, mapWidth);
        row.place = QString("(%1,%2)").arg(place.x).arg(place.y);
    } catch (...) {
        row.stop = RowPlan::Stop::BeforeCoordinates;
        failure_ = std::current_exception();
        return row;
    }
    if (n > 0) row.picture = first.translated(0, RowPitch * n);

    const SphinxRiddleRecord& record = sphinx.record;
    row.waiting = record.waiting();
    if (!row.waiting) {
        row.abandonedAt = {first.right() + 1 + AbandonedGap, top + first.height() / 2};
        row.abandonedSize = abandonedSize();
        return row;
    }

    row.riddle = {{first.right() + 1 + RiddleGap, top}, MemoSize};
    row.answers = {{row.riddle.right() + 1 + MemoGap, top}, AnswersSize};
    row.riddleText = fromUtf8(Decode1251Text(record.riddle()));
    try {
        QStringList lines;
        for (const std::string& answer : record.answers()) lines << fromUtf8(Decode1251Text(answer));
        row.answerLines = lines.join('\n');
    } catch (...) {
        row.stop = RowPlan::Stop::BeforeAnswers;
        failure_ = std::current_exception();
        return row;
    }

    const int x0 = row.answers.right() + 1 + MemoGap;
    int pictures = 0;
    if (const auto artifact = record.rewardArtifact()) {
        pictures = 1;
        row.artifact = artifact;
        row.artifactPicture = {{x0, top + ArtifactDrop}, ArtifactSize};
        row.artifactImage = imageList("ArtifactsImageList").picture(*artifact);
    }
    // The resources page's pictures, the first seven of its list by ResourceId.
    const ImageList& resources = imageList("ResourcesPageImageList");
    for (std::size_t resource = 0; resource < sphinx::SphinxRewardResources.count; ++resource) {
        const std::int32_t amount = record.rewardAmount(resource);
        if (amount == 0) continue;
        ++pictures;
        const int column = (pictures - 1) % PicturesPerLine;
        const int line = pictures > PicturesPerLine ? ResourceSize.height() + SecondLineGap : 0;
        const QRect picture{{x0 + column * (ResourceSize.width() + ResourceGap), top + line}, ResourceSize};
        const int amountLeft = picture.x() + (ResourceSize.width() - AmountWidth) / 2;
        const QRect amountPlace{amountLeft, picture.bottom() + 1 + AmountGap, AmountWidth, LabelHeight};
        auto& shown = resourcePictures_.at(resource);
        const int index = static_cast<int>(resource);
        if (!shown) shown.emplace(resources.picture(index), resources.label(index));
        row.resources.push_back({index, amount, picture, amountPlace});
    }
    return row;
}

// The size an abandoned sphinx's label takes, measured once a read on a
// label made as a row makes it: in the box's area, and polished as shown.
QSize SphinxPage::abandonedSize() {
    if (!abandonedSize_) {
        QLabel probe(box_.widget());
        probe.ensurePolished();
        abandonedSize_ = abandonedLabelSize(probe);
    }
    return *abandonedSize_;
}

// The box's area covers exactly what it covered with every row made at the
// read: first the box's other children alone, as the read's first control
// found them, then each control as it stands once every row is made, but for
// the last control made, which counts as it was shown (an abandoned label
// gets its size only after that).
void SphinxPage::coverEveryRow() {
    coverChildren(box_);
    QWidget& area = *box_.widget();
    QRect covered = area.childrenRect() | QRect(0, 0, 1, 1);
    std::optional<std::pair<QRect, QRect>> previous;  // as shown, as it stands
    for (const RowPlan& row : rows_)
        row.eachPlace([&](const QRect& shown, const QRect& final) {
            if (previous) covered |= previous->second;
            previous.emplace(shown, final);
        });
    if (previous) covered |= previous->first;
    area.resize(covered.right() + 1, covered.bottom() + 1);
}

void SphinxPage::makeRow(const RowPlan& row, int n, std::vector<QWidget*>& chained) {
    QLabel* coordinates = appendLabel("ShpinxCoordinats", 1, row.coordinates);
    coordinates->setAlignment(Qt::AlignCenter);
    if (row.stop == RowPlan::Stop::BeforeCoordinates) return;
    coordinates->setText(row.place);

    // Each row's picture, and the riddle it names, is read with the sphinx's place.
    QLabel& rowPicture = n > 0 ? *appendImage("SphinxImage", 1, row.picture) : controls_.get<QLabel>("SphinxImage");
    setPicture(rowPicture, sphinxPicture_);
    setPictureName(rowPicture, sphinxName_ + ' ' + coordinates->text());
    chained.push_back(&rowPicture);

    if (!row.waiting) {
        QLabel* abandoned = appendLabel("ShpinxAbandoned", -1, {row.abandonedAt, QSize()});
        abandoned->resize(abandonedLabelSize(*abandoned));
        abandoned->setText(fromUtf8(text(TxtAbandoned, state_.LangIndex)));
        return;
    }

    const auto entry = static_cast<std::size_t>(n);
    runTime_.SphinxRiddleMemos.resize(entry + 1);
    runTime_.SphinxAnswerMemos.resize(entry + 1);
    // A memo is set up before it shows: shown first, in a page already
    // shown, it would lay itself out again for each setting.
    const auto memo = [&](const char* prefix, QRect place, const QString* text) {
        return create<QPlainTextEdit>(QString("%1%2").arg(prefix).arg(n), Kind::Memo, place, [&](QPlainTextEdit& made) {
            made.setReadOnly(true);
            made.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            made.installEventFilter(this);
            if (text) made.setPlainText(*text);
        });
    };
    auto* riddle = memo("ShpinxRiddleText", row.riddle, &row.riddleText);
    runTime_.SphinxRiddleMemos[entry] = riddle;
    const bool answered = row.stop != RowPlan::Stop::BeforeAnswers;
    auto* answers = memo("ShpinxRiddleAnswersText", row.answers, answered ? &row.answerLines : nullptr);
    runTime_.SphinxAnswerMemos[entry] = answers;
    // Read with their own row's place, whatever stands beside or above them.
    nameUnderHeading(*riddle, controls_.get<QLabel>("RiddleLabe"), row.place);
    nameUnderHeading(*answers, controls_.get<QLabel>("RiddleAnswerLabel"), row.place);
    chained.push_back(riddle);
    chained.push_back(answers);
    if (!answered) return;

    if (row.artifact) {
        QLabel* image = appendImage("SphinxPageUltArtImage", 1, row.artifactPicture);
        image->setPixmap(row.artifactImage);
        setHint(*image, fromUtf8(text(ArtifactHints, state_.LangIndex, *row.artifact)));
        setShowHint(*image, true);
        chained.push_back(image);
    }
    for (const RowPlan::Resource& reward : row.resources) {
        QLabel* image = appendImage("SphinxPageResImage", -1, reward.picture);
        const auto& [picture, name] = *resourcePictures_.at(static_cast<std::size_t>(reward.resource));
        setPicture(*image, picture);
        setPictureName(*image, name);
        chained.push_back(image);
        QLabel* quantity = appendLabel("ShpinxResQty", -1, reward.amountPlace);
        quantity->setAlignment(Qt::AlignCenter);
        nameValueLabel(*quantity, *image);
        showValue(*quantity, QString::number(reward.amount));
    }
}

bool SphinxPage::live() const { return !rows_.empty() && generation_ == runTime_.generation; }

// Rows are made in order, so that each is numbered, named and placed as it
// would be with every row before it made at the read.
void SphinxPage::makeRowsThrough(std::size_t last) {
    if (!live()) return;
    last = std::min(last, rows_.size() - 1);
    while (made_ <= last) {
        const std::size_t n = made_++;
        std::vector<QWidget*> chained;
        makeRow(rows_[n], static_cast<int>(n), chained);
        // The read chains the rows it made with the rest of the window; a
        // row made later joins the chain after the row before it.
        if (reading_ || !chainEnd_) {
            if (!chained.empty()) chainEnd_ = inReadingOrder(std::move(chained)).back();
        } else {
            chainEnd_ = chainAfter(*chainEnd_, std::move(chained));
        }
    }
}

void SphinxPage::makeEveryRow() {
    if (live()) makeRowsThrough(rows_.size() - 1);
}

// Once the page has been shown, the rows not made yet are made while the
// program waits for the user, a slice at a time, so that a jump to the end
// finds them made and a screen reader that walks the page finds every row.
void SphinxPage::makeRowsWhileIdle() {
    QElapsedTimer slice;
    slice.start();
    while (live() && made_ < rows_.size()) {
        makeRowsThrough(made_);
        if (slice.hasExpired(IdleSliceMilliseconds)) return;
    }
    idle_.stop();
}

// Every row that the box's view reaches, or may reach once the box is shown
// (a hidden box's view may not have its size yet: the box's own size bounds it).
void SphinxPage::makeRowsInView() {
    if (covering_ || !live() || made_ == rows_.size()) return;
    const int bottom = box_.verticalScrollBar()->value() + std::max(box_.height(), box_.viewport()->height()) - 1;
    if (bottom < firstTop_) return;
    makeRowsThrough(static_cast<std::size_t>((bottom - firstTop_) / RowPitch));
}

// Tab goes on from a memo to the next row's: that row is made. Shift+Tab from
// past the page comes back to the last memo made; the page's last memo is
// meant, so every row is made and the focus goes on to it.
void SphinxPage::memoFocused(QPlainTextEdit& memo, Qt::FocusReason reason) {
    if (!live()) return;
    const auto row = static_cast<std::size_t>(std::max(0, (memo.y() - firstTop_) / RowPitch));
    std::size_t next = row + 1;
    while (next < rows_.size() && !rows_[next].waiting) ++next;
    if (next >= rows_.size()) return;
    if (reason == Qt::BacktabFocusReason && next >= made_ && runTime_.SphinxAnswerMemos.size() == row + 1 &&
        runTime_.SphinxAnswerMemos[row] == &memo) {
        makeEveryRow();
        QPointer<QPlainTextEdit> from = &memo, to = runTime_.SphinxAnswerMemos.back();
        QMetaObject::invokeMethod(
            this,
            [from, to] {
                if (from && to && QApplication::focusWidget() == from) to->setFocus(Qt::BacktabFocusReason);
            },
            Qt::QueuedConnection);
        return;
    }
    makeRowsThrough(next);
}

bool SphinxPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            guarded([&] { memoFocused(*memo, reason); });
        }
    } else if (watched == box_.viewport()) {
        if (event->type() == QEvent::Resize) guarded([this] { makeRowsInView(); });
        if (event->type() == QEvent::Show && live() && made_ < rows_.size()) idle_.start();
    }
    return QObject::eventFilter(watched, event);
}

// A larger scroll value moves the content up, so wheel down adds the step and wheel up subtracts
// it.
void SphinxPage::ScrollBoxMouseWheelDown(QObject* sender) { scrollBy(sender, WheelStepPixels); }

void SphinxPage::ScrollBoxMouseWheelUp(QObject* sender) { scrollBy(sender, -WheelStepPixels); }

}  // namespace z2
