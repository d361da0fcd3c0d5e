#pragma once

#include "savegame/tables/two_language_table.h"

namespace z2 {

// Words and messages of the interface, Russian then English.

// Pieces of the victory and loss texts of the Info page.
inline constexpr TwoLanguageTable<1> TxtWeek{" Недели ", " Week "};
inline constexpr TwoLanguageTable<1> TxtDay{" Дня ", " Day "};
inline constexpr TwoLanguageTable<1> TxtOfGold{" золота", " of gold in your treasury"};
inline constexpr TwoLanguageTable<1> TxtMustDefeat{" должны победить ", " must defeat "};
inline constexpr TwoLanguageTable<1> TxtDefeatEnemyAlliance{" Победить альянс врагов", "To defeat the enemy alliance"};

inline constexpr TwoLanguageTable<1> MsgSaveChanges{"Сохранить изменения?", "Save changes?"};
// Asked before another hero is shown while the shown one has unsaved edits.
inline constexpr TwoLanguageTable<1> MsgSaveHeroChanges{"Сохранить предыдущие изменения данных о Герое?",
                                                        "Save previous Hero information changes?"};
inline constexpr TwoLanguageTable<1> MsgSaveResourceChanges{"Сохранить изменения ресурсов?", "Save Resources changes?"};
// Before the hero's full movement points in the hint of the movement field.
inline constexpr TwoLanguageTable<1> TxtOutOf{"из ", "out of "};
// Caption of File, Close; the file name follows it.
inline constexpr TwoLanguageTable<1> TxtClose{"Закрыть", "Close"};
// What the Info-page fields show while no file is open.
inline constexpr TwoLanguageTable<1> TxtNone{"(Нет)", "(None)"};
// Suffix of the lighthouse hint.
inline constexpr TwoLanguageTable<1> TxtOnSea{" по морю", " on sea"};
inline constexpr TwoLanguageTable<1> TxtCoordinates{"Координаты: ", "Coordinates: "};
inline constexpr TwoLanguageTable<1> TxtNextLevel{"Следующий уровень: ", "Next level: "};
// Hint of the Town Portal box while the Battle Garb gives the spell.
inline constexpr TwoLanguageTable<1> HintBattleGarbSpell{
    "Это заклинание дает Battle Garb.\r\nЧтобы убрать его, снимите Артефакт.",
    "The Battle Garb provides this Spell.\r\nRemove the Artifact to uncheck."};
inline constexpr TwoLanguageTable<1> MsgTentNoCastle{"По условиям игры нельзя посторить Замок",
                                                     "The Tent can not be upgraded to a Castle due to game rules"};
inline constexpr TwoLanguageTable<1> MsgNotASaveFile{
    "Файл не является сохранением Одиночной игры или Кампании\r\n"
    "                    Zorvak II: Vantreth\r\n"
    "                                         или\r\n"
    "                    Zorvak II: Orlimund",
    "Neither a Zorvak II: Vantreth\r\n"
    "                           nor\r\n"
    "          Zorvak II: Orlimund\r\n"
    "Campaign or Standart Game save file"};

// The Map menu's message after a reveal: what was revealed, the player's
// name, then TxtIsVisible.
inline constexpr TwoLanguageTable<1> TxtEntireMapFor{"Вся карта для ", "The entire map for "};
inline constexpr TwoLanguageTable<1> TxtEntireWaterFor{"Вся водная поверхность для ", "The entire water surface for "};
inline constexpr TwoLanguageTable<1> TxtPuzzleFor{"Вся Карта-Загадка для ", "The Puzzle for "};
inline constexpr TwoLanguageTable<1> TxtIsVisible{" открыта", " is visible"};
// In place of the riddle of a sphinx that has been answered.
inline constexpr TwoLanguageTable<1> TxtAbandoned{"Уже посещен", "Abandoned"};

// Victory text by WinCondition 0..5; entry 6 follows one when the standard
// victory counts too.
inline constexpr TwoLanguageTable<7> WinConditionTexts{
    "Победить всех Героев противника и захватить все Замки противника",
    "Захватить Замок ",
    "Победить Героя ",
    "Найти Артефакт ",
    "Ваш альянс должен победить альянс противника",
    "Накопить ",
    ", или можете выиграть, победив всех Героев противника и захватив все вражеские Города и Замки",

    "Defeat all enemy Heroes and capture all enemy Town and Castles",
    "Capture the Castle ",
    "Defeat the Hero ",
    "Find the ",
    "Your Team must defeat the opposit Team",
    "Accumulate ",
    ", or you may win by defeating all enemy Heroes and capturing all enemy Towns and Castles"};

// Loss text by LossCondition 0..3.
inline constexpr TwoLanguageTable<4> LossConditionTexts{
    "Потерять всех своих Героев, все Города и Замки",
    "Потерять Город ",
    "Потерять Героя ",
    "Не успеть до конца Месяца ",

    "Lose all your Heroes and Castles",
    "Lose the Castle ",
    "Lose the Hero ",
    "Fail to win by the end of Month "};

// 0 the hero is in jail, 1 the hero is sailing.
inline constexpr TwoLanguageTable<2> HeroStateHints{
    "Герой находится в тюрьме", "Герой плывет на лодке",
    "The Hero is jailed", "The Hero is sailing a boat"};

// A spell that a Spell Scroll gives: 0 known from the scroll only, 1 also learned.
inline constexpr TwoLanguageTable<2> SpellScrollSpellHints{
    "Spell Scroll даёт это заклинание.\r\nПри удалении Spell Scroll оно исчезнет из Книги Магии",
    "Это Заклинание выучено в Башне Магии.\r\nSpell Scroll также даёт это заклинание.\r\n"
    "При удалении Spell Scroll оно останется в Книге Магии",

    "The Spell Scroll provides this Spell.\r\nIt disappears from the Magic Book in case of the Spell Scroll removal",
    "This Spell is learned in the Magic Guild.\r\nThe Spell Scroll also provides this Spell.\r\n"
    "It stays in the Magic Book in case of the Spell Scroll removal"};

// Pieces of the alliance texts: the human's side (0 one ally, 1 several)...
inline constexpr TwoLanguageTable<2> TxtYouAndAllies{
    "Вы и Ваш союзник ", "Вы и Ваши союзники ",
    "You and your ally ", "You and your allies "};
// ...0 the human alone, 1 the word before the last name of a list...
inline constexpr TwoLanguageTable<2> TxtYouAnd{"Вы", " и ", "You", " and "};
// ...and the enemy's side (0 one player, 1 several).
inline constexpr TwoLanguageTable<2> TxtTheEnemy{
    "врага - ", "альянс врагов ",
    "the enemy - ", "the enemy alliance of "};

}  // namespace z2
