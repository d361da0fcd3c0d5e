#pragma once

#include "savegame/editing/editor_state.h"
#include "platform/component_registry.h"

#include <QString>

class QObject;

namespace z2 {

// Switches the interface between Russian and English. It reaches the controls
// through the component registry only, so pages built later, and controls they
// create at run time, are switched without changes here.
class LanguageSwitch {
public:
    // loadedFileName is the open dialog's file name: empty while no file is loaded.
    LanguageSwitch(EditorState& state, ComponentRegistry& controls, QString loadedFileName);

    // OnClick of the four language controls. EnglishLanguageButton and
    // EnglishLangMenu choose English, any other sender Russian; a sender whose
    // language is already active (Tag 1) changes nothing.
    void ChangeLanguage(QObject* sender);

    // Sets the active language's texts again, for controls built since the
    // last switch.
    void Reapply();

private:
    void switchTo(std::uint8_t langIndex);
    void setLanguage(std::uint8_t langIndex);
    void setFixedHints();
    void setHeadingItems();
    void setHeroHints();
    void setLighthouseHint();
    void setSkillHints();
    void setSpellBookHints();
    void setArtifactHints();
    void setCastleHints();
    void setSphinxRewardHints();
    void setStatisticsHints();
    void setNoFileTexts();
    void setLoadedFileTexts();

    EditorState& state_;
    ComponentRegistry& controls_;
    const QString loadedFileName_;
};

}  // namespace z2
