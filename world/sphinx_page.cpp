#include "world/sphinx_page.h"

#include "platform/accessible_names.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/layout.h"
#include "savegame/map/tiles.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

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
    QScrollBar* bar = qobject_cast<QScrollArea*>(box)->verticalScrollBar();
    bar->setValue(bar->value() + pixels);
}

void setPointSize(QWidget& control, int points, bool bold) {
    QFont font = control.font();
    font.setPointSize(points);
    font.setBold(bold);
    control.setFont(font);
}

}  // namespace

SphinxPage::SphinxPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window)
    : state_(state), controls_(controls), runTime_(runTime), window_(window) {
    for (const char* heading : {"RiddleLabe", "RiddleAnswerLabel", "RewardLabel"})
        controls_.get<QLabel>(heading).setAlignment(Qt::AlignCenter);
    controls_.get<QScrollArea>("SphinxContainer").setFrameShape(QFrame::NoFrame);
    Reset();
    for (const char* name : WheelScrolledBoxes) {
        auto* box = &controls_.get<QScrollArea>(name);
        onWheelStep(*box, [this, box](bool down) {
            if (down)
                ScrollBoxMouseWheelDown(box);
            else
                ScrollBoxMouseWheelUp(box);
        });
    }
}

template <class T>
T* SphinxPage::create(const QString& name, Kind kind, QRect geometry) {
    return qobject_cast<T*>(createRunTimeControl(controls_, window_, name, kind, "SphinxContainer", geometry, 0));
}

// Labels and images are numbered by how many the page holds once the new one
// is in, plus `numberOffset`.
QLabel* SphinxPage::appendLabel(const char* prefix, int numberOffset, QRect geometry) {
    const int number = static_cast<int>(runTime_.SphinxLabels.size()) + 1 + numberOffset;
    auto* label = create<QLabel>(QString("%1%2").arg(prefix).arg(number), Kind::Label, geometry);
    runTime_.SphinxLabels.push_back(label);
    return label;
}

QLabel* SphinxPage::appendImage(const char* prefix, int numberOffset, QRect geometry) {
    const int number = static_cast<int>(runTime_.SphinxRewardImages.size()) + 1 + numberOffset;
    auto* image = create<QLabel>(QString("%1%2").arg(prefix).arg(number), Kind::Image, geometry);
    runTime_.SphinxRewardImages.push_back(image);
    image->setScaledContents(true);
    return image;
}

void SphinxPage::Reset() {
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
    for (std::size_t n = 0; n < sphinxes.size(); ++n) paintRow(sphinxes[n], static_cast<int>(n));
}

void SphinxPage::paintRow(const SphinxOnMap& sphinx, int n) {
    QLabel& picture = controls_.get<QLabel>("SphinxImage");
    const QRect first = picture.geometry();
    const int top = first.y() + RowPitch * n;

    QLabel* coordinates =
        appendLabel("ShpinxCoordinats", 1, {first.x(), top + CoordinatesTop, CoordinatesWidth, LabelHeight});
    coordinates->setAlignment(Qt::AlignCenter);
    const TilePlace place = PlaceOfTile(sphinx.tile, state_.Game.image.get(MapWidth));
    coordinates->setText(QString("(%1,%2)").arg(place.x).arg(place.y));

    // Each row's picture, and the riddle it names, is read with the sphinx's place.
    QLabel& rowPicture = n > 0 ? *appendImage("SphinxImage", 1, first.translated(0, RowPitch * n)) : picture;
    const ImageList& sphinxes = imageList("SphinxImageList");
    setPicture(rowPicture, sphinxes.picture(0));
    setPictureName(rowPicture, sphinxes.label(0) + ' ' + coordinates->text());

    const SphinxRiddleRecord& record = sphinx.record;
    if (!record.waiting()) {
        const QPoint at{first.right() + 1 + AbandonedGap, top + first.height() / 2};
        QLabel* abandoned = appendLabel("ShpinxAbandoned", -1, {at, QSize()});
        setPointSize(*abandoned, AbandonedPointSize, true);
        // The language switch changes the text: the label fits it in both languages.
        const QFontMetrics metrics = abandoned->fontMetrics();
        int width = 0;
        for (int lang = 0; lang < LanguageCount; ++lang)
            width = std::max(width, metrics.horizontalAdvance(fromUtf8(text(TxtAbandoned, lang))));
        abandoned->resize(width, metrics.height());
        abandoned->setText(fromUtf8(text(TxtAbandoned, state_.LangIndex)));
        return;
    }

    const auto entry = static_cast<std::size_t>(n);
    runTime_.SphinxRiddleMemos.resize(entry + 1);
    runTime_.SphinxAnswerMemos.resize(entry + 1);
    auto* riddle = create<QPlainTextEdit>(QString("ShpinxRiddleText%1").arg(n), Kind::Memo,
                                          {{first.right() + 1 + RiddleGap, top}, MemoSize});
    runTime_.SphinxRiddleMemos[entry] = riddle;
    auto* answers = create<QPlainTextEdit>(QString("ShpinxRiddleAnswersText%1").arg(n), Kind::Memo,
                                           {{riddle->geometry().right() + 1 + MemoGap, top}, AnswersSize});
    runTime_.SphinxAnswerMemos[entry] = answers;
    for (QPlainTextEdit* memo : {riddle, answers}) {
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    riddle->setPlainText(fromUtf8(Decode1251Text(record.riddle())));
    QStringList lines;
    for (const std::string& answer : record.answers()) lines << fromUtf8(Decode1251Text(answer));
    answers->setPlainText(lines.join('\n'));

    paintReward(record, answers->geometry().right() + 1 + MemoGap, top);
}

void SphinxPage::paintReward(const SphinxRiddleRecord& record, int x0, int top) {
    int pictures = 0;
    if (const auto artifact = record.rewardArtifact()) {
        pictures = 1;
        QLabel* image = appendImage("SphinxPageUltArtImage", 1, {{x0, top + ArtifactDrop}, ArtifactSize});
        image->setPixmap(imageList("ArtifactsImageList").picture(*artifact));
        setHint(*image, fromUtf8(text(ArtifactHints, state_.LangIndex, *artifact)));
        setShowHint(*image, true);
    }
    // The resources page's pictures, the first seven of its list by ResourceId.
    const ImageList& resources = imageList("ResourcesPageImageList");
    for (std::size_t resource = 0; resource < sphinx::SphinxRewardResources.count; ++resource) {
        const std::int32_t amount = record.rewardAmount(resource);
        if (amount == 0) continue;
        ++pictures;
        const int column = (pictures - 1) % PicturesPerLine;
        const int line = pictures > PicturesPerLine ? ResourceSize.height() + SecondLineGap : 0;
        QLabel* image = appendImage("SphinxPageResImage", -1,
                                    {{x0 + column * (ResourceSize.width() + ResourceGap), top + line}, ResourceSize});
        showListPicture(*image, resources, static_cast<int>(resource));
        const int amountLeft = image->x() + (ResourceSize.width() - AmountWidth) / 2;
        QLabel* quantity = appendLabel(
            "ShpinxResQty", -1, {amountLeft, image->geometry().bottom() + 1 + AmountGap, AmountWidth, LabelHeight});
        quantity->setAlignment(Qt::AlignCenter);
        nameValueLabel(*quantity, *image);
        showValue(*quantity, QString::number(amount));
    }
}

void SphinxPage::ScrollBoxMouseWheelDown(QObject* sender) { scrollBy(sender, WheelStepPixels); }

void SphinxPage::ScrollBoxMouseWheelUp(QObject* sender) { scrollBy(sender, -WheelStepPixels); }

}  // namespace z2
