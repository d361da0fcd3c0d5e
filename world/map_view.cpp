/*
 * Shows the map as one picture label with small marker labels laid over it. The constructor builds
 * the controls, takes the cell size from the map's width, paints the map and creates the markers
 * hidden; the three toggles then show or hide them by group through ShowOnMap and DrawObjectOnMap.
 * The map picture and the hero and castle markers are made once for each window, while Translate
 * and ShowUltimateArtifact update texts and the grail marker in place. Closing the window deletes
 * the markers and then reports through the callback.
 */
#include "world/map_view.h"

#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/speed_button.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/layout.h"
#include "savegame/map/map_markers.h"
#include "savegame/map/map_picture.h"
#include "savegame/map/ultimate_artifact.h"
#include "savegame/tables/ultimate_artifact_texts.h"
#include "world/window_tables.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <span>

namespace z2 {

namespace {

// Each toggle is a group of its own, so that each may be up or down alone.
constexpr const char* kToggles[] = {"CastleDrawButton", "HeroesDrawButton", "ShowGrailOnMap"};
// Equals the height of Image1 and Image2 in the window's table. At 12 pixels a picture, their
// widths of 72 and 84 hold six and seven pictures.
constexpr int LegendPictureSide = 12;
constexpr int LegendTextPixels = 11;

// The pictures of a list side by side, each scaled to the legend's height.
QPixmap pictureRow(const ImageList& list) {
    QPixmap row(LegendPictureSide * list.count(), LegendPictureSide);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    for (int i = 0; i < list.count(); ++i)
        painter.drawPixmap(QRect(i * LegendPictureSide, 0, LegendPictureSide, LegendPictureSide), list.picture(i));
    return row;
}

}  // namespace

// The order matters: the controls must exist before they are looked up, cell_ must be set before
// markers are placed, and MapImage must have its final size before drawMap. The markers are
// created after MapImage because later siblings lie on top in Qt.
TMapViewForm::TMapViewForm(const EditorState& state, QWidget& owner, std::function<void()> formClosed)
    : QWidget(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), formClosed_(std::move(formClosed)) {
    setObjectName("MapViewForm");
    buildControls(components_, *this, MapViewRows);
    const QPixmap grail = imageList("MapViewGrailImageList").picture(0);
    // In the order of kToggles, castles, heroes, grail, because the loop below pairs the two
    // arrays by index.
    const QPixmap icons[] = {imageList("MapViewCastlesColorsImageList").picture(UnownedCastlePicture),
                             imageList("MapViewHeroesColorsImageList").picture(0), grail};
    for (int i = 0; i < 3; ++i) {
        auto& toggle = control<SpeedButton>(kToggles[i]);
        toggle.setGroupIndex(i + 1);
        toggle.setAllowAllUp(true);
        toggle.setIcon(icons[i]);
        setShowHint(toggle, true);
        onClick(toggle, this, [this, &toggle] { ShowOnMap(&toggle); });
    }
    control<QLabel>("ShowOnMapGrailImage").setPixmap(grail);
    control<QLabel>("Image2").setPixmap(pictureRow(imageList("MapViewHeroesColorsImageList")));
    control<QLabel>("Image1").setPixmap(pictureRow(imageList("MapViewCastlesColorsImageList")));
    // The legend's captions stand between its pictures: a small font fits them there.
    auto& legend = control<QWidget>("Legenda");
    QFont small = legend.font();
    small.setPixelSize(LegendTextPixels);
    legend.setFont(small);
    QFont underlined = small;
    underlined.setUnderline(true);
    control<QLabel>("LegendaLabel").setFont(underlined);

    const UltimateArtifact& work = state_.UltimateArtifactWork;
    auto& showGrail = control<SpeedButton>("ShowGrailOnMap");
    showGrail.setEnabled(HasUltimateArtifact(work.id));
    Translate();

    const std::size_t width = state_.Game.image.get(MapWidth);
    cell_ = z2::MapCellSize(width);
    const int side = static_cast<int>(MapPictureSide(width));
    // Centres the legend with a small shift to the left. With a side of 362 and a legend 265 wide
    // this is 184 - 132 - 5 = 47.
    legend.move(((side + 6) >> 1) - legend.width() / 2 - 5, legend.y());
    auto& map = control<QLabel>("MapImage");
    // drawMap takes the size of its picture from this label, so the resize comes first.
    map.resize(side, side);
    drawMap();

    addMarkers(HeroMarkers(state_.Game.image, cell_, Decode1251Text), "MapViewHeroesColorsImageList",
               "HeroesMapViewImage", MapHeroMarks);
    addMarkers(CastleMarkers(state_.Game.image, cell_, Decode1251Text), "MapViewCastlesColorsImageList",
               "CastleMapViewImage", MapCastleMarks);
    // Made even when there is no artifact, so that ShowUltimateArtifact can place and name it
    // later. Its real position comes from placeGrailMark.
    MapGrailMark = addMarker("UltimateArtifactMapViewImage", grail, {}, {});
    placeGrailMark(work);
    // Translate ran before the marker existed, so the marker gets its name here.
    setGrailHints(work, true);

    // As wide as the map and ending at its lower edge: with the map's top at 87 and a side of 362,
    // the height is 449.
    setFixedSize(side, map.y() + side);
}

// Turns a position inside the map picture into one in the window, whose child each marker is. With
// MapImage at (0, 87), the point (10, 20) becomes (10, 107).
QPoint TMapViewForm::onMap(int left, int top) const {
    const QLabel& map = control<QLabel>("MapImage");
    return {left + map.x(), top + map.y()};
}

QLabel* TMapViewForm::addMarker(const QString& name, const QPixmap& picture, QPoint place, const QString& hint) {
    auto* marker =
        qobject_cast<QLabel*>(createRunTimeControl(components_, *this, name, Kind::Image, "", {place, picture.size()}, 0));
    marker->setPixmap(picture);
    // Markers start hidden because their toggles start released.
    marker->hide();
    setHint(*marker, hint);
    setShowHint(*marker, true);
    return marker;
}

// Marker k of a kind is named after the kind and k.
void TMapViewForm::addMarkers(const std::vector<MapMarker>& markers, const char* pictures, const char* prefix,
                              std::vector<QLabel*>& marks) {
    // The number is the count before the new marker is added, so names start at 0, as in
    // HeroesMapViewImage0.
    for (const MapMarker& marker : markers)
        marks.push_back(addMarker(QString("%1%2").arg(prefix).arg(marks.size()),
                                  imageList(pictures).picture(marker.picture),
                                  onMap(marker.place.left, marker.place.top), fromUtf8(marker.hint)));
}

void TMapViewForm::drawMap() {
    const std::size_t width = state_.Game.image.get(MapWidth);
    auto& map = control<QLabel>("MapImage");
    QImage picture(map.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const std::size_t stride = static_cast<std::size_t>(picture.bytesPerLine()) / sizeof(std::uint32_t);
    auto* bits = reinterpret_cast<std::uint32_t*>(picture.bits());
    // The span covers the full stride on each line, so the drawing code can address a pixel as
    // line * stride + column.
    DrawMapPicture(state_.Game.map, width, std::span(bits, stride * static_cast<std::size_t>(picture.height())),
                   stride);
    map.setPixmap(QPixmap::fromImage(std::move(picture)));
}

void TMapViewForm::placeGrailMark(const UltimateArtifact& work) {
    const MarkerPlace place = GrailMarkPlace(work.x, work.y, cell_);
    MapGrailMark->move(onMap(place.left, place.top));
}

// The button's hint says whether there is an artifact to show; the marker
// carries the artifact's name when `nameMarker`.
void TMapViewForm::setGrailHints(const UltimateArtifact& work, bool nameMarker) {
    const int lang = state_.LangIndex;
    const bool present = HasUltimateArtifact(work.id);
    setHint(control<SpeedButton>("ShowGrailOnMap"), fromUtf8(text(present ? HintShowGrail : TxtGrailDigged, lang)));
    // The marker is null during the constructor's first Translate. With no artifact it keeps its
    // previous hint, which cannot be seen while it is hidden.
    if (nameMarker && MapGrailMark && present) setHint(*MapGrailMark, fromUtf8(ArtifactName(work.id, lang)));
}

void TMapViewForm::Translate() {
    const int lang = state_.LangIndex;
    setHint(control<SpeedButton>("CastleDrawButton"), fromUtf8(text(HintShowCastles, lang)));
    setHint(control<SpeedButton>("HeroesDrawButton"), fromUtf8(text(HintShowHeroes, lang)));
    const char* legend[] = {"LegendaLabel", "LegendaHeroesLabel", "LegendaCastlesLabel"};
    for (std::size_t i = 0; i < std::size(legend); ++i) {
        auto& label = control<QLabel>(legend[i]);
        label.setText(fromUtf8(text(LegendTexts, lang, i)));
        // The texts differ in length between languages, so each label is fitted again.
        label.adjustSize();
    }
    // The marker keeps the name it has while it is not shown.
    setGrailHints(state_.UltimateArtifactWork, control<SpeedButton>("ShowGrailOnMap").isChecked());
    setWindowTitle(fromUtf8(text(CaptionMapPreview, lang)));
}

void TMapViewForm::ShowOnMap(QObject* sender) {
    // Reacts only to the three toggles; any other sender matches no name and changes nothing.
    for (const char* name : kToggles)
        if (sender == components_.find(name)) {
            auto* button = qobject_cast<QAbstractButton*>(sender);
            DrawObjectOnMap(*button, button->isChecked());
        }
}

void TMapViewForm::DrawObjectOnMap(const QAbstractButton& button, bool show) {
    if (&button == &control<SpeedButton>("ShowGrailOnMap")) {
        MapGrailMark->setVisible(show);
        return;
    }
    // The grail has returned above, so whatever is not the heroes' button is treated as the
    // castles' button.
    const bool heroes = &button == &control<SpeedButton>("HeroesDrawButton");
    for (QLabel* marker : heroes ? MapHeroMarks : MapCastleMarks) marker->setVisible(show);
}

void TMapViewForm::ShowUltimateArtifact(const UltimateArtifact& work) {
    auto& showGrail = control<SpeedButton>("ShowGrailOnMap");
    if (HasUltimateArtifact(work.id)) {
        // The marker's visibility is left alone: a pressed button keeps showing it at the new
        // place, a released one keeps it hidden.
        placeGrailMark(work);
        showGrail.setEnabled(true);
    } else {
        // setChecked does not emit clicked, so DrawObjectOnMap will not run and the marker has to
        // be hidden here as well.
        showGrail.setChecked(false);
        showGrail.setEnabled(false);
        MapGrailMark->hide();
    }
    setGrailHints(work, true);
}

// Runs when the window is closed, not when its owner deletes it, since a QWidget being destroyed
// sends no close event.
void TMapViewForm::closeEvent(QCloseEvent* event) {
    for (std::vector<QLabel*>* marks : {&MapCastleMarks, &MapHeroMarks}) {
        qDeleteAll(*marks);
        // Cleared together with the deletion, so that no pointer to a deleted label stays behind.
        marks->clear();
    }
    delete MapGrailMark;
    MapGrailMark = nullptr;
    event->accept();
    // Comes last because the callback hands the window over for destruction.
    if (formClosed_) formClosed_();
}

}  // namespace z2
