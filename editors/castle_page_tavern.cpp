// The castle page's tavern heroes: the two heroes the castle's kingdom offers.
#include "editors/castle_page.h"

#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/castle/tavern.h"
#include "savegame/info/field_text.h"
#include "savegame/info/selector_looks.h"

#include <QComboBox>

namespace z2 {

void CastlePage::FillTavernaHeroesBoxNames() {
    const SaveImage& image = state_.Game.image;
    const std::uint8_t owner = state_.CurrentCastle.get(castle::OwnerKingdom);
    const TavernListing listing = ListTavernHeroes(image, owner);
    state_.TavernWork.load(image, owner);
    state_.TavernBoxIndex.assign(listing.heroes.begin(), listing.heroes.end());
    // Each fill starts afresh: a list whose hero is not listed shows none, and
    // never a hero of an earlier castle.
    TavernPrevHero = listing.offered;
    for (int list = 1; list <= 2; ++list) {
        QComboBox& box = tavernList(list);
        box.clear();
        // The lists show portraits; the names are there for screen readers.
        for (std::uint8_t hero : listing.heroes) box.addItem(fromUtf8(Decode1251Text(HeroName(image, hero))));
        box.setCurrentIndex(TavernPrevHero[static_cast<std::size_t>(list - 1)].value_or(-1));
    }
}

void CastlePage::TavernaHeroComboBoxSelect(int list, int item) {
    QComboBox& chosen = tavernList(list);
    const QComboBox& other = tavernList(3 - list);
    const auto field = static_cast<std::size_t>(list - 1);
    const std::optional<int> otherItem =
        other.currentIndex() < 0 ? std::nullopt : std::optional<int>(other.currentIndex());
    const std::optional<int> landed = TavernChoiceItem(item, otherItem, chosen.count());
    if (!landed) {
        // The other list holds the only hero there is: nothing changes.
        chosen.setCurrentIndex(TavernPrevHero[field].value_or(-1));
        return;
    }
    chosen.setCurrentIndex(*landed);
    const std::size_t hero = state_.TavernBoxIndex.at(static_cast<std::size_t>(*landed));
    ChooseTavernHero(state_.TavernWork, field, hero, state_.Game.image.get(Heroes.at(hero) + hero::HeroId));
    TavernPrevHero[field] = landed;
    castleChanged();
}

void CastlePage::TavernaHeroDraw(PictureComboBox& list, ItemCanvas& canvas) const {
    const SelectorItemLook look = TavernItemLook(state_.Game.image, state_.TavernBoxIndex,
                                                 static_cast<std::size_t>(canvas.index), Decode1251Text);
    if (look.portrait) canvas.drawPicture(imageList("HeroesImageList").picture(*look.portrait), canvas.rect.topLeft());
    // The list describes the hero painted last: the chosen one once it is closed.
    if (look.hint) setHint(list, fromUtf8(*look.hint));
    if (!look.fault.empty()) throw RangeError(look.fault);
}

}  // namespace z2
