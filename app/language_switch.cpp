#include "app/language_switch.h"
#include "app/ui_text.h"

#include "app/caption_table.h"
#include "app/condition_texts.h"
#include "app/info_page.h"
#include "app/language_text.h"
#include "editors/hero_artifacts.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/window_builder.h"
#include "savegame/hero/skills.h"
#include "savegame/ids.h"
#include "savegame/layout.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/names.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace z2 {

namespace {

// Labels take a row whose name they contain, so run-time labels named after a
// row plus an index take its caption too; the other captioned kinds need the
// exact name. Every other kind keeps what it shows (an image its picture).
enum class NameMatch { Contains, Exact, None };

NameMatch nameMatchOf(Kind kind) {
    switch (kind) {
    case Kind::Label: return NameMatch::Contains;
    case Kind::GroupBox:
    case Kind::MenuItem:
    case Kind::TabSheet:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::SpeedButton:
    case Kind::StaticText: return NameMatch::Exact;
    default: return NameMatch::None;
    }
}

// Applying the rows in order leaves on a component the last row that reaches it.
const CaptionRow* lastRowReaching(const Component& component) {
    const NameMatch match = nameMatchOf(component.kind);
    if (match == NameMatch::None) return nullptr;
    for (auto row = CaptionTable.rbegin(); row != CaptionTable.rend(); ++row) {
        const QLatin1StringView name(row->componentName.data(), static_cast<qsizetype>(row->componentName.size()));
        if (match == NameMatch::Contains ? component.name.contains(name, Qt::CaseSensitive) : component.name == name)
            return &*row;
    }
    return nullptr;
}

void applyCaptionTable(const ComponentRegistry& controls, int langIndex) {
    std::vector<CaptionChange> changes;
    for (const Component& component : controls.components())
        if (const CaptionRow* row = lastRowReaching(component)) changes.push_back({&component, fromUtf8(row->caption(langIndex))});
    setCaptions(changes);
}

// The hints that carry no data of the save, and the text each takes. A page
// built later switches its controls here by being in the registry.
struct FixedHint {
    const char* control;
    const TwoLanguageTable<1>& text;
};
constexpr FixedHint kFixedHints[] = {
    {"CheaterBox", HintCheatCodes},
    {"GrailButton", HintGrailButton},
    {"MapViewButton", TxtMapPreview},
    {"AttackAttantionImage", MsgAttackDefenceExceed},
    {"DefenceAttantionImage", MsgAttackDefenceExceed},
    {"ArmySpreadFormation", TxtSpreadArmies},
    {"ArmyGrouppedFormation", TxtBunchArmy},
    {"CaptainSpreadFormation", TxtSpreadArmies},
    {"CaptainGroupedFormation", TxtBunchArmy},
    {"OpenFileButton", HintOpenFile},
    {"SaveButton", HintSaveFile},
    {"ViewPuzzle", TxtOpenPuzzle},
};

// The Info fields that show the loaded file; they stand on the Info page.
constexpr const char* kInfoFields[] = {"MapPath", "GameNameLabel", "GameTypeLabel", "MapSize",
                                       "GameHard", "MapHard", "RatingValue", "DaysSpentValue"};

}  // namespace

LanguageSwitch::LanguageSwitch(EditorState& state, ComponentRegistry& controls, QString loadedFileName)
    : state_(state), controls_(controls), loadedFileName_(std::move(loadedFileName)) {}

void LanguageSwitch::ChangeLanguage(QObject* sender) {
    if (tagOf(sender) == 1) return;
    const bool english = sender == controls_.find("EnglishLanguageButton") || sender == controls_.find("EnglishLangMenu");
    switchTo(english ? 1 : 0);
}

void LanguageSwitch::Reapply() { switchTo(state_.LangIndex); }

void LanguageSwitch::switchTo(std::uint8_t langIndex) {
    state_.EditsEnabled = false;
    setLanguage(langIndex);
    setFixedHints();
    setHeadingItems();
    if (auto* coordinates = qobject_cast<QLabel*>(controls_.find("GrailCoord")))
        coordinates->setText(fromUtf8(text(TxtCoordinates, state_.LangIndex)));
    applyCaptionTable(controls_, state_.LangIndex);
    if (loadedFileName_.isEmpty())
        setNoFileTexts();
    else
        setLoadedFileTexts();
    state_.EditsEnabled = true;
}

// Presses the toolbar button of the language (its group releases the other)
// and marks the active language's button and menu item with Tag 1.
void LanguageSwitch::setLanguage(std::uint8_t langIndex) {
    state_.LangIndex = langIndex;
    setPictureLanguage(langIndex);
    // The picture lists paint their items on demand: the next paint shows the new names.
    for (const Component& c : controls_.components())
        if (c.kind == Kind::PictureComboBox) qobject_cast<QWidget*>(c.object)->update();
    const bool english = langIndex == 1;
    controls_.get<QAbstractButton>(english ? "EnglishLanguageButton" : "RussianLanguageButton").setChecked(true);
    setTag(&controls_.get<QAbstractButton>("RussianLanguageButton"), english ? 0 : 1);
    setTag(&controls_.get<QAction>("RussianLangMenu"), english ? 0 : 1);
    setTag(&controls_.get<QAbstractButton>("EnglishLanguageButton"), english ? 1 : 0);
    setTag(&controls_.get<QAction>("EnglishLangMenu"), english ? 1 : 0);
}

void LanguageSwitch::setFixedHints() {
    for (const FixedHint& fixed : kFixedHints)
        if (QObject* control = controls_.find(fixed.control)) setHint(*control, fromUtf8(text(fixed.text, state_.LangIndex)));
}

// The heading list keeps the heading chosen, none staying none.
void LanguageSwitch::setHeadingItems() {
    auto* headings = qobject_cast<QComboBox*>(controls_.find("Direction"));
    if (!headings) return;
    const int chosen = headings->currentIndex();
    headings->clear();
    for (std::string_view name : DirectionNames.entries(state_.LangIndex)) headings->addItem(fromUtf8(name));
    headings->setCurrentIndex(chosen);
}

void LanguageSwitch::setNoFileTexts() {
    const QString none = fromUtf8(text(TxtNone, state_.LangIndex));
    for (const char* name : kInfoFields)
        if (controls_.find(name)) controls_.get<QLineEdit>(name).setText(none);
    controls_.get<QAction>("CloseMenu").setText(closeMenuCaption(state_.LangIndex, {}));
}

void LanguageSwitch::setLoadedFileTexts() {
    controls_.get<QAction>("CloseMenu").setText(closeMenuCaption(state_.LangIndex, loadedFileName_));
    const SaveImage& image = state_.Game.image;
    auto& loss = controls_.get<QObject>("LooseConditionImage");
    setHint(loss, fromUtf8(translateLossHint(hint(loss).toStdString(), image.get(LossCondition), state_.LangIndex)));
    // Rebuilt rather than translated: its names and numbers come from the
    // save. A range error stops the switch here.
    setHint(controls_.get<QObject>("WinConditionImage"), victoryHintText(image, state_.LangIndex));
    setLighthouseHint();
    nameKingdomColours(controls_, image, state_.LangIndex);
    setHeroHints();
    setSpellBookHints();
    setArtifactHints();
    // The hints that carry data of the save on the other pages are
    // re-translated here with those pages.
    setSkillHints();
    setCastleHints();
    setSphinxRewardHints();
    setStatisticsHints();
}

void LanguageSwitch::setHeroHints() {
    if (QObject* experience = controls_.find("Expirience"))
        setHint(*experience, fromUtf8(replaceFirstOccurrence(hint(*experience).toStdString(),
                                                             text(TxtNextLevel, 1 - state_.LangIndex),
                                                             text(TxtNextLevel, state_.LangIndex))));
    if (QObject* boat = controls_.find("HeroCommonPageInBoatImage"))
        setHint(*boat, fromUtf8(text(HeroStateHints, state_.LangIndex, 1)));
}

void LanguageSwitch::setLighthouseHint() {
    QObject* lighthouse = controls_.find("LighthouseImage");
    if (!lighthouse) return;
    const int lang = state_.LangIndex;
    setHint(*lighthouse, fromUtf8(exchangeForEnding(hint(*lighthouse).toStdString(), text(TxtOnSea, 1 - lang),
                                                    text(TxtOnSea, lang))));
}

// The Town Portal a Battle Garb gives, and the spell-book boxes that scrolls mark.
void LanguageSwitch::setSpellBookHints() {
    if (QObject* garbPortal = controls_.find("TownPortalSpellEx"))
        setHint(*garbPortal, fromUtf8(text(HintBattleGarbSpell, state_.LangIndex)));
    auto* heroes = qobject_cast<QComboBox*>(controls_.find("HeroNameBox"));
    if (!heroes || heroes->currentIndex() < 0) return;
    for (std::size_t spell = 0; spell < SpellCount; ++spell) {
        QCheckBox& box = SpellBox(controls_, state_, spell);
        if (HasScrollMark(box))
            setHint(box, fromUtf8(translateEntry(hint(box).toStdString(), SpellScrollSpellHints, state_.LangIndex)));
    }
}

void LanguageSwitch::setArtifactHints() {
    for (std::string_view name : ArtSlotComponentNames) {
        auto* slot = qobject_cast<QComboBox*>(controls_.find(fromUtf8(name)));
        if (!slot) continue;
        const std::string shown = hint(*slot).toStdString();
        const int lang = state_.LangIndex;
        setHint(*slot, fromUtf8(slot->currentIndex() == ArtSpellScroll ? translateArtifactHint(shown, lang)
                                                                        : translateEntry(shown, ArtifactHints, lang)));
    }
}

// The skills chosen stay as the user left them, saved or not: only the hints
// of the slots that show one follow the language.
void LanguageSwitch::setSkillHints() {
    for (int slot = 1; slot <= SkillSlotCount; ++slot) {
        auto* skill = qobject_cast<QComboBox*>(controls_.find(QString("Skill%1").arg(slot)));
        if (!skill || skill->currentIndex() <= 0 || !showsHint(*skill)) continue;
        setHint(*skill, fromUtf8(SkillHint(state_.LangIndex, static_cast<std::uint8_t>(skill->currentIndex()))));
    }
}

// The sphinxes' reward artifacts.
void LanguageSwitch::setSphinxRewardHints() {
    for (const Component& c : controls_.components())
        if (c.kind == Kind::Image && c.name.contains("SphinxPageUltArtImage"))
            setHint(*c.object, fromUtf8(translateEntry(hint(*c.object).toStdString(), ArtifactHints, state_.LangIndex)));
}

// The pictures of the statistics rows, whose hints hold the next level's
// experience, a skill, an artifact or a hero's state; the last also reaches
// the hero page's jail mark.
void LanguageSwitch::setStatisticsHints() {
    const int lang = state_.LangIndex;
    for (const Component& c : controls_.components()) {
        if (c.kind != Kind::Image) continue;
        const std::string old = hint(*c.object).toStdString();
        std::string shown = replaceFirstOccurrence(old, text(TxtNextLevel, 1 - lang), text(TxtNextLevel, lang));
        if (c.name.contains("SkillsStatisticsPage")) shown = translateEntry(shown, SkillHints, lang);
        if (c.name.contains("ArtsStatisticsPage")) shown = translateArtifactHint(shown, lang);
        if (c.name.contains("InJailImage") && !shown.empty()) shown = translateEntry(shown, HeroStateHints, lang);
        if (shown != old) setHint(*c.object, fromUtf8(shown));
    }
}

// The forbidden castle's mark and the spells of the castle shown.
void LanguageSwitch::setCastleHints() {
    for (const Component& c : controls_.components())
        if (c.kind == Kind::RadioButton && captionOf(c) == "Castle" && !hint(*c.object).isEmpty())
            setHint(*c.object, fromUtf8(text(MsgTentNoCastle, state_.LangIndex)));
    const auto* castles = qobject_cast<QComboBox*>(controls_.find("CastleNameBox"));
    if (!castles || castles->currentIndex() < 0) return;
    for (std::string_view name : GuildSpellComponentNames) {
        QObject* spell = controls_.find(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (spell) setHint(*spell, fromUtf8(translateEntry(hint(*spell).toStdString(), SpellHints, state_.LangIndex)));
    }
}

}  // namespace z2
