// docs/menu-names.md against the code: every row of its table is one the code holds (the
// types and entries named on the right are the ones the small menus use), and the table holds
// exactly these rows, so a new name or a changed mapping updates both.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Crafting/UpgradeTexts.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Shop/Bundles/SelectableEntryList.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/AccountRecord418.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord503.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/MenuBar/MenuPresets.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyPanel.h"
#include "Tarv.UI/Crafting/UpgradeScreen.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/UiKitTexts.h"

namespace Tarv::UI {
namespace {

// What the right-hand names are, checked where the compiler can.
static_assert(std::is_same_v<decltype(AppearanceOfferSelected::offer), AppearanceOffer>);
// Only the member's type is read here, because decltype names it without an object. The table
// lists `PreviewFlag` beside `Key` as the has-preview flag, and a change from bool to, say, an
// optional or an integer would stop the build at this line.
static_assert(std::is_same_v<decltype(AppearanceOffer::PreviewFlag), bool>);
// The postfix `.offers` binds before the `*`, so this dereferences the member of a temporary
// record. Nothing is evaluated inside decltype, so an empty `offers` does no harm. The dereference
// yields a reference, possibly const, and remove_cvref_t strips it so that the comparison is with
// the plain vector type.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(*Dto::MenuListRecord525{}.offers)>,
                             std::vector<Dto::BundleOfferEntry>>);
// The table says the target is held by `KeyListHolder`, and this ties the two names together.
// is_base_of_v needs both types complete, which is why MenuPresets.h is included, and it would
// also accept a private base.
static_assert(std::is_base_of_v<KeyListTarget, KeyListHolder>);
static_assert(std::is_base_of_v<MenuButtonBar, PresetMenuButtonBar>);
// The index counts from zero: buttons 0 and 1 come first, so 2 is the third button. The table's
// row for `FirstAction` spells out "the third button", so moving the first action means rewording
// that row as well.
static_assert(MenuButtonBar::kFirstAction == 2, "the third button is the first action");
// The optional matters to the mapping: the row for `ModeText` says that with none stored the first
// mode key applies, and a plain string could not tell "none stored" from an empty text.
static_assert(std::is_same_v<decltype(Managers::ScreenStateStore::ModeText), std::optional<std::string>>);
// Checks two things at once: `From` accepts a temporary `MenuPanelRecord502`, and it returns a
// `ModeStatus` by value. A reference, pointer or optional as the return type would fail is_same_v.
// The call is not run, so what the conversion copies is outside this check.
static_assert(std::is_same_v<decltype(ModeStatus::From(Dto::MenuPanelRecord502{})), ModeStatus>);
static_assert(std::is_same_v<decltype(ModeRankRow::From(Dto::ModeRankEntry503{})), ModeRankRow>);
// Ties the row type to its record, as the table does with "in `Dto::MenuPanelRecord503`". As with
// the offers above, the dereference is unevaluated and its reference is stripped before comparing.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(*Dto::MenuPanelRecord503{}.rows)>,
                             std::vector<Dto::ModeRankEntry503>>);
// The element type carries the number 418 of its record. `BundleOfferEntry` above is a different
// offer type, so a mix-up of the two offer lists stops the build here.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(*Dto::AccountRecord418{}.offers)>,
                             std::vector<Dto::UpgradeOfferEntry418>>);
// The wire entry and the screen's `UpgradeOffer` are separate types joined by `From`. The
// assertion fixes the direction, from wire entry to screen type, and the return by value.
static_assert(std::is_same_v<decltype(UpgradeOffer::From(Dto::UpgradeOfferEntry418{})), UpgradeOffer>);
static_assert(std::is_base_of_v<LinkPopupBase, ScreenLinkPopup>);
// Equal pointer types mean the two openers share class, parameters and return type, so they can
// stand in for each other in a table of callbacks. It does not show that they open the same scene.
// Adding an overload to either name makes `&` ambiguous inside decltype and breaks the build here.
static_assert(std::is_same_v<decltype(&Core::ScreenNavigator::OpenMenuItemScene1),
                             decltype(&Core::ScreenNavigator::OpenModeRunBattleScene)>);
// The table describes `Id` as an elapsed value rather than an identifier, so the name alone
// misleads. The 64-bit width is fixed here; narrowing it would change the range the entry can
// carry.
static_assert(std::is_same_v<decltype(Dto::MenuActionsEntry::Id), std::int64_t>);
// `FloatB` is the second of the pair the table gives as touch pressure and radius, in that order.
// Swapping the two fields would still compile, since this checks the type and not the meaning.
static_assert(std::is_same_v<decltype(Dto::MenuActionsEntry::FloatB), float>);
// Unlike the `offers` and `rows` members above, this one is compared without a dereference: it is
// a plain vector, so a record with no levels is shown by an empty list and not by a missing one.
static_assert(std::is_same_v<decltype(Dto::MenuActionsRecord582::facilityLevels),
                             std::vector<std::int32_t>>);
// Calling `Working()` without an object requires it to be static. The slots are
// `std::shared_ptr<void>`, so the compiler can confirm that there are three of them but not what
// they point to. That each holds a `std::string`, and which index means what, is recorded in the
// table's text alone; code that casts a slot back has to use the type that was stored.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(Game::ModeSessionState::Working())>,
                             std::array<std::shared_ptr<void>, 3>>);
// Being a `Behaviour` is what the relay needs to be attached to an object as a component, in the
// place the table gives to the lobby's refresh trigger.
static_assert(std::is_base_of_v<Engine::Behaviour, CallbackRelay>);

// Reads the document's table into (left cell, right cell) pairs, keeping backticks and all other
// characters as written. A set is returned, so the order of the rows in the document does not
// matter and a row repeated word for word collapses into one. Two rows may share a left cell as
// long as their right cells differ.
std::set<std::pair<std::string, std::string>> DocumentRows() {
  // The build has to define the macro as a string literal, since it is passed straight to
  // std::string. The path goes up one level from that directory, so docs must lie beside it.
  std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/../docs/menu-names.md");
  // An ASSERT cannot be used in a function that returns a value, so a file that does not open is
  // reported here and the run goes on. The loop then reads nothing, the returned set is empty, and
  // the comparison in the test fails too.
  EXPECT_TRUE(file) << "docs/menu-names.md";
  std::set<std::pair<std::string, std::string>> rows;
  std::string line;
  while (std::getline(file, line)) {
    // Lines of prose are skipped because a row must begin with a pipe and a space. The rule under
    // the header has to be written as `|---`; in the form `| --- | --- |` it would pass both tests
    // and be taken for a row.
    if (line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    // The search starts at 2, behind the opening pipe and space, and stops at the first divider. A
    // cell on the left therefore cannot contain a spaced pipe, and a third column would end up
    // inside the right-hand text.
    const std::size_t middle = line.find(" | ", 2);
    if (middle == std::string::npos) continue;
    // For "| `A` | `B` |" the divider is found at 5, so the left cell is the 3 characters from
    // index 2, "`A`". The right part starts at index 8 and is "`B` |" before its end is cut.
    std::string left = line.substr(2, middle - 2);
    std::string right = line.substr(middle + 3);
    // Drops the closing space and pipe: "`B` |" has 5 characters and keeps 3. The cut goes by
    // length and not by content, so a trailing blank after the last pipe, or a carriage return
    // left by the line reading, would leave a wrong cell and fail the comparison.
    if (right.size() >= 2) right = right.substr(0, right.size() - 2);
    // Recognises the header row by the exact text of its left cell. If that heading is reworded in
    // the document, the header enters the set as an extra row, so this text has to follow it.
    if (left == "described as") continue;
    rows.emplace(std::move(left), std::move(right));
  }
  return rows;
}

// The constants are checked first because several rows quote their values in words, such as
// "(gear, costume, pet, mount)"; the row texts alone would not notice a changed value. After that
// the whole table is compared in both directions.
TEST(MenuNamesTable, TheDocumentHoldsTheNamesTheCodeUses) {
  // These compare text as long as the constants are string class types; for two plain char
  // pointers EXPECT_EQ would compare addresses. The order matters as well, since the table maps
  // item categories 1 to 4 onto gear, costume, pet and mount by position.
  EXPECT_EQ(Data::DataTexts::kCategory1, "gear");
  EXPECT_EQ(Data::DataTexts::kCategory2, "costume");
  EXPECT_EQ(Data::DataTexts::kCategory3, "pet");
  EXPECT_EQ(Data::DataTexts::kCategory4, "mount");
  // Only the difference is required, not the values. With equal keys the two modes could not be
  // told apart by the stored mode text.
  EXPECT_NE(Config::KeyTexts::kModeKeyFirst, Config::KeyTexts::kModeKeySecond);
  EXPECT_EQ(UiKitTexts::kRewardKindB, "battle");
  // std::size takes the count from the array or container itself. Adding or removing a material id
  // fails here and points to the row that describes the material lookup over these ids.
  EXPECT_EQ(std::size(UpgradeTexts::kUpgradeMaterials), 5u);
  // A row whose names have no assertion above is held as text only, so renaming such a symbol in
  // the code has to be carried by hand into this list and the document. Literals split over
  // several lines are joined without a separator, so the space at a break must be inside one of
  // them. Characters such as the ellipsis compare as bytes, so both files need the same encoding.
  const std::set<std::pair<std::string, std::string>> expected = {
      {"`EntryFocusedMessage`",
       "`AppearanceOfferSelected` (src/Tarv.UI/Shop/Bundles/SelectableEntryList.h)"},
      {"shop entry record (id, has-preview flag)", "`AppearanceOffer` (`Key`, `PreviewFlag`)"},
      {"`OfferEntry` (a bundle offer)",
       "`Dto::BundleOfferEntry` (src/Tarv.Dto/Endpoints/MenuListRecord525.h)"},
      {"`OfferCatalogue`", "`Dto::MenuListRecord525`"},
      {"`MenuButtonBar.DataKey`", "`MenuButtonBar::EntryKey`"},
      {"`MenuButtonBar.LoadedCallback`", "`MenuButtonBar::OnLoaded`"},
      {"`MenuButtonBar.Button3Callback`",
       "`MenuButtonBar::FirstAction` (the third button, `kFirstAction`)"},
      {"`ContentGetters.GetDefinition10053Async`", "`ContentGetters::GetStackableDefinitionAsync`"},
      {"`ContentGetters.GetFolderAsset3948Async`", "`OfferPictures::GetFolderAsset3948Async`"},
      {"`ScreenNavigator.OpenBuiltIn17490`", "`ScreenNavigator::OpenHomeScene`"},
      {"`ScreenNavigator.OpenBuiltIn5503`, `OpenBuiltIn5504`",
       "`ScreenNavigator::OpenLinkOnlyScene1`"},
      {"`ScreenNavigator.OpenBuiltIn5505`", "`ScreenNavigator::OpenLinkOnlyScene2`"},
      {"the key list presets' target", "`KeyListTarget` (held by `KeyListHolder`)"},
      {"the bundle slots' item categories 1 to 4",
       "`Data::DataTexts::kCategory1` … `kCategory4` (gear, costume, pet, mount)"},
      {"body variant B's text", "`Config::BattleKeys::VariantB`"},
      {"`BattleModeController` (the battle-mode family)",
       "`UI::BattleModes::ModeBattleController` (`Tarv::UI::Panels::BattleModeController` is the series battles' launch; names register bare)"},
      {"a mode's Instances row",
       "`ModeRow` (log tag, return scene, HUD binding) plus the controller's `ReadPending` / `RunFlowAsync` / `OnFinished` / `OnVictory` / `OnExit`"},
      {"`GroupBattleController.LevelBonusPercent`, the bonus rule",
       "`ModeBattleController::BonusPercent`, `WithBonus`"},
      {"`GroupBattleController.RunFlow`, `Initialize`",
       "`ModeBattleController::Initialize` (the guard) over the mode's `RunFlowAsync`"},
      {"`GroupBattleController.ReturnToHub`",
       "`GroupBattleController::ReturnToHub` (the group home, `OpenDataListScene`)"},
      {"`BattleSetup.GetSlotUnit` (side key, position)",
       "`ModeBattleController::SlotUnit` (the setup's party slots, or its opponent slots)"},
      {"`StepSequence.Begin`, `StepSequence.RunAsync` (the intro)",
       "`RunStageIntroAsync` (BattleModeStage.h: `BattleStageFlow::Begin`, then the script's opening lines)"},
      {"`BattleController.SetBattleKey`",
       "`BattleHost::SetReportSessionId`"},
      {"`BattleController.PlayerSideModifier` / `OpponentSideModifier`",
       "`BattleHost::GetPartySideState()` / `GetOpponentSideState()` `.attackPercent`"},
      {"`BattleController.Begin`",
       "`BattleHost::BeginBattleAsync`"},
      {"`PlayerMaxHpChanged`, `PlayerMaxPoolChanged`",
       "`Game::StageLeaderValueA`, `Game::StageLeaderValueB`"},
      {"`PlayerHpChanged`, `PlayerPoolChanged`",
       "`DataGame::PartyHpChanged`, `DataGame::PartyEnergyChanged`"},
      {"`ContentGetters.GetDefinition10056/10050/10052/10051/10049Async` (a unit's five definitions)",
       "the profile's `SourceC` / `SourceA` / `BodyItem` / `BaseVisualItem` / `SourceB`, loaded by `BattlePrep::PrepLoaders::LoadDefinition` (primary part, part 2, part 4, part 3, base)"},
      {"`StatFormulas.CollectListEffects`, `EntrySetBuilder.BuildAsync`, `DtoConversion.Row3403`",
       "`BattlePrep::BuildPlayerUnitAsync` / `BuildUnitsAsync` over `UnitEntryFromWire`"},
      {"`GroupBattleResult`",
       "`Dto::MenuActionsRecord582`"},
      {"`DuelModeController.OnError`",
       "the battle modes' set-up guard (every start failure leads to the hub)"},
      {"`FeatureStatePanel.HideStates`",
       "`UI::FeatureStatePanel::HideStates` (src/Tarv.UI/Battle/Modes)"},
      // The battle modes' names (their types are checked in tests/src/Tarv.UI/Battle/Modes).
      {"`GameSessionState.ModeContentKey`", "`Managers::ScreenStateStore::StageKey`"},
      {"`GameSessionState.PendingStageRunId`", "`Managers::ScreenStateStore::ListNumber->Number`"},
      {"the challenge's `GameSessionState.StageKey`",
       "`Managers::ScreenStateStore::SharedHolder->Text`"},
      {"`ClientState.BattleSceneKey` (the stage battle's content key)",
       "`Managers::BattleSceneKey::Value` (src/Tarv.Managers/BattleSceneKey.h; "
       "`ScreenStateStore::Reset` empties it)"},
      {"`GameSessionState.ChallengeEventKey`, `ChallengeEntryId`",
       "`Managers::ScreenStateStore::ListPair->TextA`, `TextB`"},
      {"`ContentGetters.GetDefinition10957Async`",
       "`ContentGetters::GetBattleDefinitionAsync`, read as `Game::BattlePrep::StageDefinitionAsset` "
       "(`KindNumber`, `BackdropKey`)"},
      {"`ContentGetters.GetFolderAsset3952Async`", "`ContentGetters::GetSpriteSetGAsync`"},
      {"`BattleModeController.CameraZoomFactor`",
       "`BattleModes::StageModeRules::CameraZoomFactor`"},
      {"the stage-played modes' `StepSequence.Begin`, `PreloadAsync`, `Advance`",
       "`UI::RunStageFlowAsync` (src/Tarv.UI/Battle/Launch/StageFlowLaunch.h)"},
      {"`ModeRunStart`, `ModeRunEntry`", "`Dto::PlayerDataRecord742`, `Dto::OpponentStatEntry`"},
      {"`ModeRunResult`", "`Dto::MenuPanelRecord507`"},
      {"the stage run record, the stage record",
       "`Dto::MessageLinkRecord892`, `Dto::StageStatRecord892`"},
      {"the stage result record", "`Dto::MessageLinkRecord893`"},
      {"`ChallengeRecord`, `ChallengeResult`",
       "`Dto::PlayerDataRecord770`, `Dto::PlayerDataRecord743`"},
      {"`UnitStatRecord` of a stage's stat table (fields 2, 3, 4, 5, 8)",
       "`DataGame::EnemyDefinition` in `ChoiceScript::EnemyOverrides` (`FirstValue`, `Speed`, "
       "`MaxHp`, `FurtherA`, `FurtherD`)"},
      {"`RewardPopup.FillItems` with the grant applier's lines", "`RewardPopup::FillLines`"},
      // the group scenes
      {"`SessionCounters` (the current group)",
       "`Game::ModeSessionState` (src/Tarv.Game/Grants/ModeSessionState.h)"},
      {"`GroupRecord`",
       "`Game::ModeStatusRecord` (id `Value1`, name `Text1`, owner `Value2`/`Text2`, notice `Text3`, slots E, C, D, A, B, F `Counter1`…`Counter6`, `Flag`, facility levels `KeyedValues`, numbers `SmallValue1`/`SmallValue2`, `PictureAddress`)"},
      {"`GroupMemberRecord` (the player's member part)",
       "`Game::ModeCapacityRecord` (energy `Current`, cap `Maximum`, counter `Values[0]`, notice and popup flags `FlagA`, `FlagB`)"},
      {"`GroupTimedRecord`",
       "`Game::ModeEntry` (end time `Timestamp`)"},
      {"`GroupStateResponse`",
       "`Dto::MenuActionsRecord573` (a `Dto::ModeStateRecord`)"},
      {"`StoreGroupState`, `SetSessionValues`, `SetRefillTerms`, `ClearCache`",
       "`ModeSessionState::LoadFrom`, `SetLinkedObjects`, `SetCost`, `ClearRecords`"},
      {"`SetCapped`, `SetCap`, `SetLevel`",
       "`ModeCapacityRecord::SetCurrentCapped`, `SetMaximum`, `ModeStatusRecord::SetKeyedValue`"},
      {"`GroupSlotEChanged`, `GroupSlotsCDChanged`, `GroupSlotAChanged`, `GroupSlotBChanged`, `GroupSlotFChanged`",
       "`ModeCounter1Changed`, `ModeCounters23Changed`, `ModeCounter4Changed`, `ModeCounter5Changed`, `ModeCounter6Changed`"},
      {"`GroupLevelChanged`, `GroupNumber1Changed`, `GroupNumber2Changed`, `MemberCurrentChanged`, `MemberCapChanged`",
       "`ModeKeyedValuesChanged`, `ModeSmallValue1Changed`, `ModeSmallValue2Changed`, `ModeCurrentChanged`, `ModeMaximumChanged`"},
      {"the four facility keys",
       "`GroupTexts::kFacilityKeys` (`ProtocolTexts::kModeValueKey1`…`4`)"},
      {"`NoticePopup` (the group's)",
       "`GroupNoticePopup` (the kit's `NoticePopup` is another)"},
      {"`GroupListEntry`",
       "`Tarv::UI::GroupListEntry`, copied from `Dto::MenuActionsRecord576`"},
      {"`SceneLoader.MarkReady`",
       "`SceneLoader::ReportReady`"},
      {"`ScreenNavigator.OpenContent5536`, `OpenContent5538`",
       "`ScreenNavigator::OpenDataListScene`, `OpenSessionTabScene2`"},
      {"`GameSessionState.SelectedModeKey`",
       "`Managers::ScreenStateStore::ModeText` (none stored: `Config::KeyTexts::kModeKeyFirst`)"},
      {"the two mode keys", "`Config::KeyTexts::kModeKeyFirst`, `kModeKeySecond`"},
      {"`DtoConversion.Row3334`", "`ModeStatus::From` (src/Tarv.UI/Battle/Modes/ModeLobbyPanel.h)"},
      {"`DtoConversion.Row3351`", "`ModeRankRow::From`"},
      {"the mode status record", "`Dto::MenuPanelRecord502`"},
      {"the ranking answer's row", "`Dto::ModeRankEntry503` (in `Dto::MenuPanelRecord503`)"},
      {"`ScreenNavigator.OpenContent4544`", "`ScreenNavigator::OpenMenuItemScene1`"},
      {"`ScreenNavigator.OpenBuiltIn4545`", "`ScreenNavigator::OpenModeRunBattleScene`"},
      {"`RewardPopup.Show`'s victory key", "`UiKitTexts::kRewardKindB`"},
      {"the offer wire record", "`Dto::UpgradeOfferEntry418` (in `Dto::AccountRecord418`)"},
      {"`PlayerInventory.GetMaterialEntries`",
       "`PlayerInventory::FindStackablesIn` over the ids of `UpgradeTexts::kUpgradeMaterials`"},
      {"`UnitLoadout.ReplaceEquippedAsync`",
       "`UnitLoadout::SetEquippedAsync` (old id, new id, category)"},
      {"the upgrade category", "`Data::DataTexts::kCategory1` (gear)"},
      {"the balance and wallet-B payment kinds",
       "`Config::KeyTexts::kGrantBalance`, `kGrantWalletB`"},
      {"`LinkPopup.ShowSimple` (the sibling link popup)",
       "`ScreenLinkPopup::Show` (`PopupNames::kScreenLinkPopup`)"},
      {"`InputActivitySample`",
       "`Dto::MenuActionsEntry` (elapsed `Id`, pointer `IntA`, `IntB`, since press `IntC`, source `TextA`, input kind `TextB`, screen `IntD`, `IntE`, since sample `IntF`, distance `IntG`, since move `IntH`, touch pressure and radius `FloatA`, `FloatB`)"},
      {"`SessionCounters.PendingBattleId`, `PendingEventKey`, `PendingOwnGroupName`, `PendingOpponentGroupName`",
       "`Game::ModeSessionState::Context()`, `Working()[0]`, `[1]`, `[2]` (each a `std::shared_ptr<std::string>`)"},
      {"`GroupBattleLobbyScreen.RefreshTrigger`",
       "`CallbackRelay` (src/Tarv.UI/Kit/Controls/Switchers.h)"},
      // The collection scene's names.
      {"`CounterBadgeView` (the purchase panel's quantity stepper)",
       "`QuantityStepper` (src/Tarv.UI/Kit/Controls/StepperControls.h; `SetMaxShown` = `SetMax`, a "
       "limit over 99 ignored)"},
      {"`TwoSidedPartDefinition`, `TintedPartDefinition`, `BaseVisualDefinition`, "
       "`BodyPartDefinition`",
       "`ContentGetters::EquipmentADefinition`, `EquipmentBDefinition`, `EquipmentDDefinition`, "
       "`EquipmentCDefinition`"},
      {"`StackableItemDefinition` (with its kind text)", "`Data::DefinitionKind5` (`Subkind`)"},
      {"a collection item's price, required value and requires-status flag",
       "`DataDefinition::WalletPrice`, `RequiredLevel`, `StatusOnly`"},
      {"wallet values C, E and F",
       "`PlayerStateManager::WalletValueC`, `WalletValueE`, `WalletValueF` (raised by "
       "`AddWalletValueC`, `AddWalletValueF`)"},
      {"`AccountApi.PostPurchase`", "`AccountApi::Post406` (body `Dto::AccountRequest404`)"},
      {"the player's appearance record (two-sided, tinted, base visual, fifth and body part ids)",
       "`UnitLoadout` (`CategoryAId`, `CategoryBId`, `CategoryDId`, `CategoryEId`, `CategoryCId`)"},
      {"`LinkPopup.ShowSimple` (the collection's shortage popup)",
       "`LinkPopup::Show`, by `PopupNames::kLinkPopup`"},
      {"the collection's success dialog",
       "the registry's `MessageDialog` (`PopupNames::kMessageDialog`) unless the screen holds one"},
  };
  // Set equality catches a row missing on either side, and a row edited on one side shows up as
  // one missing and one extra. GoogleTest prints just the first 32 elements of a container, and
  // this table is longer, so the differing row may lie beyond what the failure message shows.
  EXPECT_EQ(DocumentRows(), expected);
}

}  // namespace
}  // namespace Tarv::UI
