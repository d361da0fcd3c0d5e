/*
 * Carries out the reveals of the Map menu and the puzzle button on the working state. A menu
 * item's object name picks a row of the Reveals table and its Tag picks the kingdom; the puzzle
 * button takes the kingdom from its own Tag. Both paths then mark the map as changed and enable
 * saving, but only the menu path ends with a message.
 */
#include "world/map_reveal.h"

#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/prompter.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "platform/window_builder.h"
#include "savegame/info/field_text.h"
#include "savegame/layout.h"
#include "savegame/map/reveal.h"
#include "savegame/tables/messages.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>

namespace z2 {

namespace {

// Each reveal of the Map menu: the name part of its kingdom items, its submenu,
// what it changes and the start of its message.
struct Reveal {
    // Looked for anywhere in the item's object name, so no part may occur in the name of another
    // reveal's item.
    const char* namePart;
    const char* submenu;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*reveal)(EditorState& state, std::size_t kingdom);
    const TwoLanguageTable<1>& message;
};

const Reveal Reveals[] = {
    {"AllMap", "MakeAllMapVisible", [](EditorState& s, std::size_t k) { RevealMap(s.Game.map, k); }, TxtEntireMapFor},
    {"AllWater", "MakeAllWaterVisible", [](EditorState& s, std::size_t k) { RevealWater(s.Game.map, k); },
     TxtEntireWaterFor},
    {"AllPuzzle", "MakeAllPuzzleVisible",
     [](EditorState& s, std::size_t k) { RevealPuzzle(s.ObeliskVisits, s.Game.image, k); }, TxtPuzzleFor},
};

// The message shows at most 20 characters of a player's name.
constexpr std::size_t ShownNameLength = 20;

// The Tag must be a zero-based kingdom index, since it goes straight into PlayerNames[k].
std::size_t kingdomOf(const QObject* sender) { return static_cast<std::size_t>(tagOf(sender)); }

}  // namespace

MapReveal::MapReveal(EditorState& state, ComponentRegistry& controls, PageFrame& frame)
    : state_(state), controls_(controls), frame_(frame) {
    onClick(controls_.get<QAbstractButton>("ViewPuzzle"), this, [this] { ViewPuzzleClick(); });
}

void MapReveal::connectKingdomItems() {
    // Connects just the actions the submenus hold at this moment, so the items must be made first.
    for (const Reveal& reveal : Reveals)
        for (QAction* item : submenuOf(controls_.get<QAction>(reveal.submenu)).actions())
            connectGuarded(item, &QAction::triggered, this, [this, item] { MakeVisible(item); });
}

void MapReveal::MakeVisible(QObject* sender) {
    const std::size_t k = kingdomOf(sender);
    const QString name = sender->objectName();
    QString prefix;
    for (const Reveal& reveal : Reveals) {
        if (!name.contains(QLatin1StringView(reveal.namePart))) continue;
        reveal.reveal(state_, k);
        prefix = fromUtf8(text(reveal.message, state_.LangIndex));
    }
    // Set without comparing, so a reveal that uncovers nothing new still counts as a change.
    state_.Modified.MapChanged = true;
    frame_.SetSaveButtonState(true);

    const TextField playerName{PlayerNames[k].offset, ShownNameLength};
    const QString player = fromUtf8(Decode1251Text(ConvertPChar2String(state_.Game.image, playerName)));
    const QString suffix = fromUtf8(text(TxtIsVisible, state_.LangIndex));
    frame_.prompter().showInformation(prefix + QLocale().toUpper(player) + suffix);
}

void MapReveal::ViewPuzzleClick() {
    const std::size_t k = kingdomOf(&controls_.get<QObject>("ViewPuzzle"));
    // The count that comes back fills both sides of the slash: 12 is shown as 12/12.
    const QString obelisks = QString::number(RevealPuzzle(state_.ObeliskVisits, state_.Game.image, k));
    controls_.get<QLabel>("ObeliskVisitedValue").setText(obelisks + "/" + obelisks);
    state_.Modified.MapChanged = true;
    frame_.SetSaveButtonState(true);
}

}  // namespace z2
