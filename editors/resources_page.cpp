/*
 * Shows one kingdom's figures from the save image and collects edits of its resource amounts. A
 * click on a colour button first settles pending resource edits, then records the button's tag in
 * state_.ResColorTag and refills the page. Typed amounts stay in the spin boxes: ResQtyChange only
 * raises a flag and enables Save, and ControlValues reads the boxes when the amounts are wanted.
 * EditsEnabled in the shared state separates the page's own filling from the user's typing. Static
 * tables tie control names to pictures and record fields by position.
 */
#include "editors/resources_page.h"

#include "editors/switch_prompt.h"
#include "platform/accessible_names.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_control.h"
#include "platform/speed_button.h"
#include "platform/spin_edit.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/info/number_format.h"
#include "savegame/kingdom/income.h"
#include "savegame/records.h"
#include "savegame/tables/messages.h"

#include <QLabel>
#include <QLocale>

namespace z2 {

namespace {

// Tags number the kingdom buttons: 1000 is kingdom 0 and 1003 is kingdom 3. Subtracting this base
// gives the index used to reach the kingdom's record.
constexpr int FirstKingdomTag = 1000;  // + KingdomIndex
constexpr int KingdomCount = static_cast<int>(Kingdoms.count);
// The largest number of nine digits, in step with setMaxLength(9) in designControls.
constexpr int MaxAmount = 999999999;

// Each resource by ResourceId: its amount, the label counting its mines and
// their CaptureType, and the two pictures.
struct ResourceRow {
    const char* amount;
    const char* mineCount;
    std::uint8_t mineType;
    const char* picture;
    const char* minePicture;
};
// Row order matters, because the row number r also selects picture r, mine picture 7 + r,
// KingdomResources[r] and amounts[r]. GemsQty, for example, is row 5 and uses pictures 5 and 12.
constexpr ResourceRow Resources[] = {
    {"WoodQty", "WoodMineValue", 0, "WoodImage", "SawMilImage"},
    {"HgQty", "HgMineValue", 1, "HgImage", "HgLabImage"},
    {"OreQty", "OreMineValue", 2, "OreImage", "OreMineImage"},
    {"SulfurQty", "SulfurMineValue", 3, "SulfurImage", "SulfurMineImage"},
    {"CrystalsQty", "CrystalsMineValue", 4, "CrystalsImage", "CrystalsMineImage"},
    {"GemsQty", "GemsMineValue", 5, "GemsImage", "GemsMineImage"},
    {"GoldQty", "GoldMineValue", 6, "GoldImage", "GoldMineImage"},
};
// This catches a missing or extra row, but not two rows that have changed places.
static_assert(std::size(Resources) == kingdom::KingdomResources.count);

// Pictures of ResourcesPageImageList after the resources and their mines.
constexpr int MinePictures = 7;
// Seven resource pictures and seven mine pictures take 0 to 13, so these start at 14 and run on to
// PuzzlePicture at 18.
enum FactPicture : int { CastlePicture = 14, TentPicture, LighthousePicture, ObeliskPicture, PuzzlePicture };

// The kingdom's towns, lighthouses and obelisks: each picture and the label
// that counts what it shows.
struct FactRow {
    const char* picture;
    int pictureIndex;
    const char* count;
};
constexpr FactRow Facts[] = {
    {"ResCastle", CastlePicture, "ResPageCastlesNum"},
    {"ResTent", TentPicture, "ResPageTentsNum"},
    {"LighthouseImage", LighthousePicture, "LighthouseValue"},
    {"ObeliskImage", ObeliskPicture, "ObeliskVisitedValue"},
};

// The counts and texts the page shows while no kingdom is.
constexpr const char* CountLabels[] = {"ResPageCastlesNum", "ResPageTentsNum"};

}  // namespace

ResourcesPage::ResourcesPage(EditorState& state, ComponentRegistry& controls, PageFrame& frame)
    : state_(state), controls_(controls), frame_(frame) {
    // The ranges are set before the changed signals are connected below, so designing the controls
    // cannot count as an edit.
    designControls();
    auto& human = control<QAbstractButton>("ResColorButton");
    onClick(human, this, [this, sender = &human] { ResColorButtonClick(sender); });
    for (const ResourceRow& row : Resources)
        connectGuarded(&control<SpinEdit>(row.amount), &SpinEdit::changed, this, [this] { ResQtyChange(); });
}

void ResourcesPage::designControls() {
    // Each amount is read by the resource picture before it, each count by the
    // picture of what it counts, the income by its caption.
    const ImageList& pictures = imageList("ResourcesPageImageList");
    // Returning the label lets the same call set the picture and then serve as the caption that
    // names a value label.
    const auto show = [&](const char* name, int picture) -> QLabel& {
        auto& image = control<QLabel>(name);
        showListPicture(image, pictures, picture);
        return image;
    };
    for (std::size_t r = 0; r < std::size(Resources); ++r) {
        const int picture = static_cast<int>(r);
        show(Resources[r].picture, picture);
        nameValueLabel(control<QLabel>(Resources[r].mineCount), show(Resources[r].minePicture, MinePictures + picture));
        auto& amount = control<SpinEdit>(Resources[r].amount);
        amount.setMinValue(0);
        amount.setMaxValue(MaxAmount);
        amount.setMaxLength(9);
        amount.setTyping(SpinEdit::Typing::DigitKeysOnly);
        // The amounts stay disabled until FillKingdomResourcesPage has a kingdom to show in them.
        amount.setEnabled(false);
    }
    for (const FactRow& fact : Facts) nameValueLabel(control<QLabel>(fact.count), show(fact.picture, fact.pictureIndex));
    nameValueLabel(control<QLabel>("GoldPerDay"), control<QLabel>("GoldPerDayLabel"));
    auto& puzzle = control<SpeedButton>("ViewPuzzle");
    // Capturing the local reference binds to the image list itself, so the callback remains usable
    // after this method returns, as long as that list exists.
    puzzle.setIconOnShow([&pictures] { return pictures.picture(PuzzlePicture); });
    puzzle.setIconSize(pictures.cellSize());
    puzzle.setEnabled(false);
    control<QWidget>("LighthouseValue").hide();
}

// The button is passed on as the sender because the click handler learns the kingdom from its tag.
void ResourcesPage::connectKingdomButton(QAbstractButton& button) {
    onClick(button, this, [this, sender = &button] { ResColorButtonClick(sender); });
}

// Tag 1000 is the fixed ResColorButton, while 1003 is looked up as "ResColors3". The result is
// also nullptr when the tag is in range but no such button is registered, so callers must test it.
QAbstractButton* ResourcesPage::kingdomButton(int tag) const {
    if (tag == FirstKingdomTag) return &control<QAbstractButton>("ResColorButton");
    if (tag <= FirstKingdomTag || tag >= FirstKingdomTag + KingdomCount) return nullptr;
    return qobject_cast<QAbstractButton*>(controls_.find(QString("ResColors%1").arg(tag - FirstKingdomTag)));
}

void ResourcesPage::ResColorButtonClick(QObject* sender) {
    // ResColorTag still holds the old tag while the question is open, so this checks the button of
    // the kingdom whose amounts are on the page.
    const auto keepShown = [this] {
        if (QAbstractButton* shown = kingdomButton(state_.ResColorTag)) shown->setChecked(true);
    };
    const auto dropEdits = [this] {
        // Only the resource edits go: puzzle reveals stay pending with their own flag.
        state_.Modified.ResourcesChanged = false;
        // Other pages share the Save button, so it goes off only when no other edit is pending,
        // and it is left alone while saving is blocked.
        if (!state_.Modified.any() && !state_.SaveBlocked) frame_.SetSaveButtonState(false);
    };
    // Asked also while saving is blocked.
    if (state_.Modified.ResourcesChanged &&
        !AskBeforeSwitching(frame_, fromUtf8(text(MsgSaveResourceChanges, state_.LangIndex)), keepShown, dropEdits))
        return;
    // From here on the old kingdom's edits are either saved or dropped, so its amounts in the spin
    // boxes may be overwritten.
    const int tag = tagOf(sender);
    state_.ResColorTag = tag;
    // The puzzle opens into the file held; with none, the button stays off.
    auto& puzzle = control<QWidget>("ViewPuzzle");
    puzzle.setEnabled(state_.SaveStream.isOpen());
    setShowHint(puzzle, puzzle.isEnabled());
    // The puzzle button carries the bare kingdom index: tag 1003 gives 3.
    setTag(&puzzle, tag % FirstKingdomTag);
    // A tag outside the kingdom range is still recorded, but the figures on the page stay as they
    // were.
    if (tag >= FirstKingdomTag && tag < FirstKingdomTag + KingdomCount)
        FillKingdomResourcesPage(static_cast<std::size_t>(tag - FirstKingdomTag));
}

void ResourcesPage::FillKingdomResourcesPage(std::size_t k) {
    const SaveImage& image = state_.Game.image;
    // Setting the spin boxes below can raise their changed signal. With this flag off ResQtyChange
    // ignores it; otherwise merely showing a kingdom would mark it as edited.
    state_.EditsEnabled = false;
    for (const ResourceRow& row : Resources) control<QWidget>(row.amount).setEnabled(true);

    const KingdomIncome income = CalcKingdomGoldIncome(image, k, Decode1251Text);
    showValue(control<QLabel>("GoldPerDay"), fromUtf8(FormatNumber(income.gold, QLocale().groupSeparator().toStdString())));
    for (const auto& [picture, names] : {std::pair{"ResCastle", &income.castleNames}, {"ResTent", &income.tentNames}}) {
        auto& town = control<QLabel>(picture);
        setHint(town, fromUtf8(*names));
        setShowHint(town, true);
    }
    showValue(control<QLabel>("ObeliskVisitedValue"), fromUtf8(ObeliskVisitsText(image, k)));

    const auto owner = static_cast<std::uint8_t>(k);
    // Lighthouses are counted by the same function as mines, with their own type in place of a
    // row's mineType.
    const int lighthouses = CountKingdomMines(image, LighthouseType, owner);
    auto& lighthouseCount = control<QLabel>("LighthouseValue");
    showValue(lighthouseCount, QString::number(lighthouses));
    auto& lighthouse = control<QLabel>("LighthouseImage");
    setShownHint(lighthouse, lighthouses > 0 ? fromUtf8(LighthouseHint(lighthouses, state_.LangIndex)) : QString());
    lighthouseCount.show();

    for (std::size_t r = 0; r < std::size(Resources); ++r) {
        const ResourceRow& row = Resources[r];
        showValue(control<QLabel>(row.mineCount), QString::number(CountKingdomMines(image, row.mineType, owner)));
        // The field's place is the start of kingdom k's record plus the offset of resource r
        // within it.
        control<SpinEdit>(row.amount).setValue(image.get(Kingdoms.at(k) + kingdom::KingdomResources[r]));
    }
    showValue(control<QLabel>("ResPageTentsNum"), QString::number(income.tents));
    showValue(control<QLabel>("ResPageCastlesNum"), QString::number(income.castles));
    state_.EditsEnabled = true;
}

// Only the fact of an edit is noted here; the new amount stays in its spin box.
void ResourcesPage::ResQtyChange() {
    if (!state_.EditsEnabled) return;
    state_.Modified.ResourcesChanged = true;
    frame_.SetSaveButtonState(true);
}

// Values come from the controls, not from the image, so they belong to the kingdom last filled in.
// The result follows the row order of Resources.
ResourceQuantities ResourcesPage::ControlValues() const {
    ResourceQuantities amounts{};
    for (std::size_t r = 0; r < std::size(Resources); ++r) amounts[r] = control<SpinEdit>(Resources[r].amount).value();
    return amounts;
}

// Puts the controls back to their empty look. ResColorTag and EditsEnabled are not set here, so
// they remain the caller's concern.
void ResourcesPage::Reset() {
    control<QWidget>("LighthouseValue").hide();
    for (const ResourceRow& row : Resources) showValue(control<QLabel>(row.mineCount), "0");
    for (const char* name : CountLabels) showValue(control<QLabel>(name), "0");
    showValue(control<QLabel>("GoldPerDay"), {});
    showValue(control<QLabel>("ObeliskVisitedValue"), "-/-");
    auto& puzzle = control<QWidget>("ViewPuzzle");
    puzzle.setEnabled(false);
    setShowHint(puzzle, false);
    for (const char* name : {"LighthouseImage", "ResCastle", "ResTent"}) clearHint(control<QObject>(name));
    for (const ResourceRow& row : Resources) {
        auto& amount = control<SpinEdit>(row.amount);
        amount.setValue(0);
        amount.setEnabled(false);
    }
    auto& human = control<SpeedButton>("ResColorButton");
    human.setIcon(QIcon());
    setHint(human, {});
    human.setChecked(false);
}

}  // namespace z2
