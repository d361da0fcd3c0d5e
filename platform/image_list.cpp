/*
 * Draws the program's pictures as coloured cells, most with a label, when they are first asked
 * for, and keeps them by index. imageLists() builds the fixed set of lists once; picture() serves
 * from a list's own store and has draw() fill a gap, with the text from label(). The lists share
 * one language, and setPictureLanguage() drops the pictures that depend on it. Pixmaps need a
 * living application, so a post routine empties the stores when it ends.
 */
#include "platform/image_list.h"

#include "platform/fitted_text.h"
#include "savegame/errors.h"
#include "savegame/ids.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/barriers.h"
#include "savegame/tables/guild_spells.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/names.h"
#include "savegame/tables/object_name.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace z2 {

namespace {

// Kingdom colours by KingdomColor; the seventh stands for no owner.
const QColor kKingdomColours[] = {
    {40, 80, 200}, {40, 150, 60}, {200, 40, 40}, {230, 200, 40}, {230, 130, 30}, {130, 50, 170}, {128, 128, 128},
};

// Names shrink down to this size before they are broken inside words.
constexpr int kSmallestTextPixels = 8;
// The gap between a cell's frame and its text.
constexpr int kTextMargin = 1;

// Read by label() while drawing, so a stored picture keeps the language it was drawn in until it
// is dropped.
int pictureLanguage = 0;
// True while the post routine waits to run. The routine clears it, so that a later application in
// the same process registers it again.
bool cleanupRegistered = false;

// Pixmaps must go before the application does; the lists live longer.
void forgetAllPictures() {
    for (const ImageList& list : imageLists()) list.forgetPictures();
    cleanupRegistered = false;
}

// The length is passed along because a string_view need not end in a null character.
QString fromTable(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

QString artifactName(int index, int lang) { return fromTable(ObjectName(text(ArtifactHints, lang, at(index)))); }

QString skillName(int index, int lang) { return fromTable(ObjectName(text(SkillHints, lang, at(index)))); }

// The language is taken only to match the signature the lists expect, as in the other functions
// that leave it unnamed. The index for no monster gives an empty name, which draw() shows as a
// pale cell.
QString monsterName(int index, int) {
    return index == MonsterNone ? QString() : fromTable(entry(MonsterValues, at(index)).name);
}

QString raceName(int index, int) { return fromTable(entry(RaceNames, at(index))); }

QString primarySkillName(int index, int) { return fromTable(entry(PrimarySkillNames, at(index))); }

// The heroes' marks: the attack or defence warning, jailed, sailing, and experience.
QString heroMarkName(int index, int) { return QStringList{"!", "Jail", "Boat", "Exp"}.value(index); }

// The pictures of the resources page: the resources, their mines, the towns,
// the lighthouse, the obelisk and the puzzle.
constexpr auto ResourcesPagePictures = std::to_array<const char*>({
    "Wood",     "Mercury",   "Ore",        "Sulfur",      "Crystals",     "Gems",     "Gold",
    "Sawmill",  "Alchemist's Lab", "Ore Mine", "Sulfur Mine", "Crystal Mine", "Gem Mine", "Gold Mine",
    "Castle",   "Tent",      "Lighthouse", "Obelisk",     "Puzzle"});
QString resourcesPageName(int index, int) { return QString::fromLatin1(entry(ResourcesPagePictures, at(index))); }

// QStringList::value() gives an empty string for an index outside the list, so there is no range
// test here.
QString formationName(int index, int) { return QStringList{"Spread", "Group"}.value(index); }

QString barrierName(int index, int) { return fromTable(entry(BarrierNames, at(index))); }

QString sphinxName(int, int) { return QStringLiteral("Sphinx"); }

QString ultimateArtifactMarkName(int, int) { return QStringLiteral("UA"); }

// Picture i of a guild level's list is the i-th spell that level teaches.
template <int Level>
QString guildSpellName(int index, int lang) {
    // Levels count from 1 and rows from 0, so level 3 reads row 2. The value found there is the
    // spell's number, which then picks the hint.
    const std::uint8_t spell = GuildLevelSpells[Level - 1][at(index)];
    return fromTable(ObjectName(text(SpellHints, lang, spell)));
}

// The lists count in int, and their braced initialisers would reject the narrowing from
// std::size_t.
int countOf(std::size_t tableSize) { return static_cast<int>(tableSize); }

// The picture list of the spells guild level `Level` teaches.
template <int Level>
ImageList guildSpellList() {
    // A name function is given only an index and a language, so the level is fixed as its template
    // argument and each level gets a function of its own.
    return {QString("Level%1SpellsImageList").arg(Level), {58, 53}, countOf(GuildLevelSpells[Level - 1].size()),
            ImageList::Look::NamedByLanguage, {170, 190, 240}, guildSpellName<Level>};
}

// An item that stands for nothing gets a pale cell, so that it reads as empty.
QColor emptyCellColour(const QColor& colour) {
    // The hue stays, so the cell still belongs to its list; a third of the saturation and a
    // lightness of 235 out of 255 make it pale.
    return QColor::fromHsl(colour.hslHue(), colour.hslSaturation() / 3, 235);
}

}  // namespace

// An empty face means that the picture fills its cell. The store starts with `count` null pixmaps,
// and null marks a picture not drawn yet.
ImageList::ImageList(QString name, QSize cellSize, int count, Look look, QColor colour, NameOf names, QSize face)
    : name_(std::move(name)), cellSize_(cellSize), count_(count), look_(look), colour_(colour), names_(names),
      face_(face.isEmpty() ? cellSize : face), pictures_(static_cast<std::size_t>(count)) {}

QPixmap ImageList::picture(int index) const {
    // An index outside the list gives a null pixmap, not an error, so callers need no test of
    // their own.
    if (!contains(index)) return {};
    QPixmap& cached = pictures_[static_cast<std::size_t>(index)];
    if (cached.isNull()) {
        // Registered at the first drawing, before there is a pixmap to drop; the flag keeps the
        // routine from being added again for each further picture.
        if (!cleanupRegistered) {
            qAddPostRoutine(forgetAllPictures);
            cleanupRegistered = true;
        }
        cached = draw(index);
    }
    return cached;
}

QString ImageList::label(int index) const {
    if (!contains(index)) return {};
    switch (look_) {
        case Look::Numbered: return QString::number(index);
        case Look::Named:
        // Both kinds pass the language, but the functions of plainly named lists ignore it, so
        // only the others must be redrawn when it changes.
        case Look::NamedByLanguage: return names_(index, pictureLanguage);
        case Look::Colours: return {};
    }
    return {};
}

QPixmap ImageList::draw(int index) const {
    QPixmap pixmap(cellSize_);
    pixmap.fill(Qt::transparent);
    const QString text = label(index);
    const bool colours = look_ == Look::Colours;
    // A list of colours has no text either, so it must be told apart before the test for empty
    // text. Otherwise even items keep the list's colour and odd ones are a quarter brighter, which
    // sets neighbours apart.
    const QColor fill = colours          ? kKingdomColours[index % std::size(kKingdomColours)]
                        : text.isEmpty() ? emptyCellColour(colour_)
                                         : colour_.lighter(index % 2 == 0 ? 100 : 125);
    // The face starts at the top left, and the rest of the cell stays transparent: a monster's 75
    // pixel face leaves 20 of its 95 pixel cell clear on the right.
    const QRect face({0, 0}, face_);
    QPainter painter(&pixmap);
    painter.fillRect(face, fill);
    painter.setPen(fill.darker(160));
    // An outline one pixel wide reaches one pixel past the rectangle's size to the right and
    // below, so the rectangle is drawn one smaller to keep the frame inside the face.
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    if (text.isEmpty()) return pixmap;
    QFont font = painter.font();
    font.setStretch(QFont::Condensed);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // One pixel for the frame plus the gap makes 2 on each side, so a 20 pixel face leaves 16 for
    // text.
    const int margin = 1 + kTextMargin;
    // The largest size is a third of the face's height, held between 8 and 16: a height of 64
    // gives 21, cut to 16, and 20 gives 6, raised to 8. Faces up to 26 high thus start at the
    // smallest size and cannot shrink further.
    drawFittedText(painter, face.adjusted(margin, margin, -margin, -margin), text,
                   std::clamp(face_.height() / 3, kSmallestTextPixels, 16), kSmallestTextPixels);
    return pixmap;
}

const std::vector<ImageList>& imageLists() {
    using Look = ImageList::Look;
    // Built at the first call and not changed in length afterwards, so references to its lists
    // stay valid. Counts come from the tables where the names do, which keeps the indexes in
    // range; no picture is drawn here.
    static const std::vector<ImageList> lists = {
        {"ArtifactsImageList", {62, 64}, countOf(ArtifactHints.count), Look::NamedByLanguage, {220, 190, 120},
         artifactName},
        {"SkillsImageList", {75, 65}, countOf(SkillHints.count), Look::NamedByLanguage, {150, 200, 230}, skillName},
        // The castle page shows a monster in a 75 x 95 image: the name must fit there.
        {"MonstersImageList", {95, 95}, countOf(MonsterHintCount), Look::Named, {200, 170, 150}, monsterName,
         {75, 95}},
        {"HeroesImageList", {50, 46}, 71, Look::Numbered, {210, 200, 170}},
        {"HeroTypeList", {50, 46}, countOf(RaceNames.size()), Look::Named, {200, 210, 160}, raceName},
        {"PrimarySkillsImageList", {64, 24}, countOf(PrimarySkillNames.size()), Look::Named, {230, 210, 150},
         primarySkillName},
        {"HeroMarksImageList", {20, 20}, 4, Look::Named, {240, 200, 120}, heroMarkName},
        {"FormationImageList", {30, 20}, 2, Look::Named, {200, 220, 200}, formationName},
        {"ResourcesPageImageList", {40, 32}, countOf(ResourcesPagePictures.size()), Look::Named,
         {200, 215, 190}, resourcesPageName},
        {"CastleImageList", {48, 48}, 16, Look::Numbered, {180, 180, 210}},
        {"BarriersImageList", {31, 28}, countOf(BarrierNames.size()), Look::Named, {190, 160, 210}, barrierName},
        {"SphinxImageList", {52, 44}, 1, Look::Named, {215, 195, 140}, sphinxName},
        {"VictoryConditionImageList", {16, 16}, 6, Look::Numbered, {150, 220, 150}},
        {"LooseConditionImageList", {16, 16}, 4, Look::Numbered, {230, 150, 150}},
        guildSpellList<1>(), guildSpellList<2>(), guildSpellList<3>(), guildSpellList<4>(), guildSpellList<5>(),
        {"PlayerColorsImageList", {16, 16}, 7, Look::Colours, {}},
        {"MapViewHeroesColorsImageList", {12, 12}, 6, Look::Colours, {}},
        {"MapViewCastlesColorsImageList", {16, 16}, 7, Look::Colours, {}},
        // The map preview's picture of the ultimate artifact, in its legend and as its marker.
        {"MapViewGrailImageList", {18, 18}, 1, Look::Named, {240, 200, 40}, ultimateArtifactMarkName},
    };
    return lists;
}

const ImageList& imageList(const QString& name) {
    const std::vector<ImageList>& lists = imageLists();
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const ImageList& l) { return l.name() == name; });
    // An unknown name throws, so the reference returned is to a list that exists.
    if (found == lists.end()) throw EditorError("No picture list named " + name.toStdString());
    return *found;
}

void setPictureLanguage(int lang) {
    if (lang < 0 || lang >= LanguageCount) throw RangeError("interface language out of range");
    // Setting the same language again keeps the stored pictures.
    if (lang == pictureLanguage) return;
    pictureLanguage = lang;
    for (const ImageList& list : imageLists()) {
        // Only the stores are emptied. Pixmaps handed out before are copies that keep the old
        // text, so a control showing one must ask for its picture again.
        if (list.followsLanguage()) list.forgetPictures();
    }
}

}  // namespace z2
