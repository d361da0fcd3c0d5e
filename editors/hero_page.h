#pragma once

#include "editors/formation_pictures.h"
#include "editors/hero_artifacts.h"
#include "editors/page_frame.h"
#include "editors/rename_editor.h"
#include "platform/component_registry.h"
#include "savegame/editing/control_values.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

#include <cstdint>

class QComboBox;
class QWidget;

namespace z2 {

class SpinEdit;
struct ItemCanvas;

// The hero page: the hero selector and the sub-tabs of the hero shown, which
// the page fills from CurrentHero and whose edits go back into it. The date
// fields of the save stand on it too. The controls are found in the window's
// registry.
class HeroPage : public QObject {
public:
    HeroPage(EditorState& state, ComponentRegistry& controls, PageFrame& frame);

    // Loads the hero chosen in HeroNameBox into CurrentHero and shows it,
    // first asking about unsaved edits of the hero shown.
    void FindHeroButtonClick();
    void FillHeroForm();
    // Refills HeroNameBox and state.HeroBoxIndex, heeding OnlyVisible.
    void FillHeroBoxWithHeronames();
    void OnlyVisibleClick();
    void MovementMouseMove();

    void HeroesCharacteristicsChange(QObject* sender);
    void HeroMonsterTypeSlotSelect(int slot, int item);
    void HeroMonsterSlotQtyChange(int slot);
    void CheckAttackDefenceOverlimit(bool attack, bool defence);
    void FormationClick(QObject* sender);
    void DateChange(QObject* sender);

    // Skill1Change .. Skill8Change.
    void SkillChange(int slot);
    // Shows the skill CurrentHero holds in the slot and returns its SkillId.
    std::uint8_t FindSkill(int slot);
    void SkillLevelChange();

    // Paints item `canvas.index` of HeroNameBox: the flag of the hero's
    // kingdom, his portrait and his name.
    void HeroNameBoxDrawItem(ItemCanvas& canvas) const;

    // The skill lists and the spell book as a save reads them.
    HeroControls ControlValues() const;
    HeroArtifacts& artifacts() { return artifacts_; }

    // The no-file state of the hero page, as the window's reset leaves it.
    void Reset();

private:
    void designControls();
    void connectHandlers();
    void showHeroMarks(std::size_t hero);
    void showArmySlot(int slot);
    void showSkillHint(int slot, std::uint8_t skill);
    void heroChanged();

    template <class T>
    T& control(const QString& name) const {
        return controls_.get<T>(name);
    }
    QComboBox& skillList(int slot) const;
    QComboBox& skillLevel(int slot) const;

    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
    HeroArtifacts artifacts_;
    RenameEditor rename_;
    int PrevHeroIndex = 0;  // the item of HeroNameBox whose hero was loaded last
};

}  // namespace z2
