// The fill of the statistics rows: each row shows its hero or castle as the
// save image holds it, never as an editor's working copy has it.
#include "world/statistics_page.h"

#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/hero/spell_scrolls.h"
#include "savegame/statistics/castle_row.h"
#include "savegame/statistics/hero_row.h"

#include <QLabel>
#include <QLocale>

namespace z2 {

namespace {

// The text is stored even when it is not to be shown, so a hint left by the previous record does
// not linger.
void showHint(QLabel& image, const std::string& text, bool shown) {
    setHint(image, fromUtf8(text));
    setShowHint(image, shown);
}

// Cells n of a row, from image column firstImage and label column firstLabel
// on (labels none: cells without a label): the picture `pictureOf` gives, or
// the empty cell's, with the cell's hint shown only beside a picture.
template <std::size_t N, class PictureOf>
void showCells(const std::array<StatCell, N>& cells, const ControlRowOf<QLabel>& images, std::size_t firstImage,
               const ControlRowOf<QLabel>* labels, std::size_t firstLabel, PictureOf pictureOf, const QPixmap& empty) {
    // N comes from the cell array, and the row must have that many columns after firstImage and,
    // with labels, after firstLabel.
    for (std::size_t n = 0; n < N; ++n) {
        const StatCell& cell = cells[n];
        QLabel& image = *images[firstImage + n];
        // The image's size goes along because monster cells are made to measure.
        setPicture(image, cell.picture ? pictureOf(*cell.picture, image.size()) : empty);
        showHint(image, cell.hint, cell.picture.has_value());
        // Written for empty cells too, which clears the previous record's text.
        if (labels) (*labels)[firstLabel + n]->setText(fromUtf8(cell.label));
    }
}

}  // namespace

// Works out the whole row from the save image before touching a control, so a bad record cannot
// leave a half-painted row.
void StatisticsPage::FillStatisticsHeroPage(std::size_t row, std::size_t h) {
    StatHeroRow hero;
    try {
        hero = StatisticsHeroRow(state_.Game.image, h, state_.LangIndex, KeepsScrollSpells(state_.Game.gameEdition),
                                 QLocale().groupSeparator().toStdString(), Decode1251Text);
    } catch (...) {
        // build has already made the row's controls, which may still show another record; hiding
        // them keeps that from passing for this one. The rethrow then ends the build.
        hideRow(HeroTable, row);
        throw;
    }
    const ControlRowOf<QLabel>& I = runTime_.StatHeroImages.at(row);
    const ControlRowOf<QLabel>& L = runTime_.StatHeroLabels.at(row);
    // Blanks the row first, so a label that nothing below sets does not keep old text.
    for (QLabel* label : L) label->setText(" ");
    for (std::size_t i = 0; i < hero.characteristics.size(); ++i) L[i]->setText(QString::number(hero.characteristics[i]));
    L[17]->setText(fromUtf8(hero.experience));
    setHint(*L[17], fromUtf8(hero.nextLevelHint));
    setHint(*I[32], fromUtf8(hero.nextLevelHint));
    L[18]->setText(fromUtf8(hero.name));
    // Changes a copy of the label's own font, keeping its size and family.
    QFont bold = L[18]->font();
    bold.setBold(true);
    L[18]->setFont(bold);
    L[19]->setText(fromUtf8(text(TxtLevel, state_.LangIndex)));
    L[20]->setText(QString::number(hero.level));
    setPicture(*I[0], imageList("HeroesImageList").picture(hero.portrait));
    setHint(*I[0], fromUtf8(hero.race));

    // The list is looked up once for each group of cells; the size is ignored because list
    // pictures are used as they are.
    const auto fromList = [](const char* list) {
        return [&pictures = imageList(list)](int index, QSize) { return pictures.picture(index); };
    };
    const auto monster = [this](int id, QSize size) { return monsterCells_.cell(id, size); };
    // Cell 2 of the skills, for example, lands in image 7 and label 11. Artifacts pass nullptr
    // because they have no labels.
    showCells(hero.skills, I, 5, &L, 9, fromList("SkillsImageList"), picture("BackUpSkills"));
    showCells(hero.artifacts, I, 13, nullptr, 0, fromList("ArtifactsImageList"), picture("BackUpArts"));
    showCells(hero.army, I, 27, &L, 4, monster, picture("BackUpMonsters"));
    setPicture(*I[33], hero.flag ? imageList("PlayerColorsImageList").picture(*hero.flag) : QPixmap());

    QLabel& mark = *I[34];
    // Hidden and cleared first, since row 0 may still carry the mark of an earlier build's hero.
    mark.hide();
    setPicture(mark, QPixmap());
    if (hero.mark != HeroMark::None) {
        // None has been ruled out above, so what is not Jail gets the boat.
        setPicture(mark, picture(hero.mark == HeroMark::Jail ? "StatisticsHeroPageJailImage" : "StatisticsPageBoatImage"));
        setHint(mark, fromUtf8(hero.markHint));
        mark.show();
    }
}

void StatisticsPage::FillStatisticsCastlePage(std::size_t row, std::size_t c) {
    StatCastleRow castle;
    try {
        castle = StatisticsCastleRow(state_.Game.image, c, Decode1251Text);
    } catch (...) {
        // As for heroes: hide the row, then let the error end the build.
        hideRow(CastleTable, row);
        throw;
    }
    const ControlRowOf<QLabel>& I = runTime_.StatCastleImages.at(row);
    const ControlRowOf<QLabel>& L = runTime_.StatCastleLabels.at(row);
    L[11]->setText(fromUtf8(castle.name));
    setPicture(*I[11], imageList("CastleImageList").picture(castle.picture));
    const auto monster = [this](int id, QSize size) { return monsterCells_.cell(id, size); };
    showCells(castle.recruits, I, 0, &L, 0, monster, picture("BackUpMonsters"));
    // Starts at column 6 for images and labels alike, so the recruits must fit in columns 0 to 5.
    showCells(castle.garrison, I, 6, &L, 6, monster, picture("BackUpMonsters"));
    setPicture(*I[12], castle.flag ? imageList("PlayerColorsImageList").picture(*castle.flag) : QPixmap());

    QLabel& guest = *I[13];
    if (castle.guest) {
        showHint(guest, castle.guest->name, true);
        setPicture(guest, imageList("HeroesImageList").picture(castle.guest->portrait));
        // Replaces the castle number copyColumns gave this picture, so the number here is the
        // visiting hero's. That is why the fill must come after the copy.
        setHelpContext(&guest, castle.guest->hero);
        guest.show();
    } else {
        // Undoes everything the other branch sets, as row 0 may still show the guest of an earlier
        // castle.
        guest.hide();
        setShowHint(guest, false);
        setPicture(guest, QPixmap());
        setHelpContext(&guest, 0);
    }
}

}  // namespace z2
