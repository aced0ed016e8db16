// docs/menu-names.md against the code: every row of its table is one the code holds (the
// types and entries named on the right are the ones the small menus use), and the table holds
// exactly these rows, so a new name or a changed mapping updates both.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.UI/Activities/SelectableEntryList.h"
#include "Tarv.UI/MenuScreens/MenuPresets.h"

namespace Tarv::UI {
namespace {

// What the right-hand names are, checked where the compiler can.
static_assert(std::is_same_v<decltype(AppearanceOfferSelected::offer), AppearanceOffer>);
// Naming the members inside `decltype` makes a rename or a type change stop the build, so the shop
// entry row can't quietly go stale.
static_assert(std::is_same_v<decltype(AppearanceOffer::PreviewFlag), bool>);
// `decltype` never evaluates its operand, so no record is built and nothing is dereferenced at run
// time. The dereference yields a reference type, which `remove_cvref_t` strips before the
// comparison with the plain vector.
static_assert(std::is_same_v<std::remove_cvref_t<decltype(*Dto::MenuListRecord525{}.offers)>,
                             std::vector<Dto::BundleOfferEntry>>);
static_assert(std::is_base_of_v<KeyListTarget, KeyListHolder>);
static_assert(std::is_base_of_v<MenuButtonBar, PresetMenuButtonBar>);
// Button indices count from zero, so 2 is the third button; this ties the constant to the wording
// of the `MenuButtonBar::FirstAction` row.
static_assert(MenuButtonBar::kFirstAction == 2, "the third button is the first action");

// Turns each two-column table row into a (left, right) pair. Cells keep their backticks and any
// extra padding, because the comparison in the test is character for character.
std::set<std::pair<std::string, std::string>> DocumentRows() {
  std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/../docs/menu-names.md");
  // `ASSERT_TRUE` can't be used in a function that returns a value. After a failed open the loop
  // reads nothing, so the empty set also fails the comparison in the test.
  EXPECT_TRUE(file) << "docs/menu-names.md";
  std::set<std::pair<std::string, std::string>> rows;
  std::string line;
  while (std::getline(file, line)) {
    // Headings, prose and blank lines fall out here, as only lines that start with a pipe and a
    // space go on.
    if (line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    // The search starts at 2, just past the opening pipe and space. The first separator found
    // splits the row, so a left cell can't itself contain " | ".
    const std::size_t middle = line.find(" | ", 2);
    if (middle == std::string::npos) continue;
    // `middle` counts from the start of the line, hence the minus 2 for the length. With "| ab |
    // cd |", `middle` is 4, the left cell is "ab" and the rest is "cd |".
    std::string left = line.substr(2, middle - 2);
    std::string right = line.substr(middle + 3);
    // Cuts the closing " |", turning "cd |" into "cd". The two characters are not inspected, so a
    // row must end exactly there: a trailing space would leave "cd " and fail the comparison. The
    // size check keeps the unsigned subtraction from wrapping.
    if (right.size() >= 2) right = right.substr(0, right.size() - 2);
    // The column heading has the shape of a data row and is recognised only by its left cell;
    // rewording it in the document means changing this text too.
    if (left == "described as") continue;
    rows.emplace(std::move(left), std::move(right));
  }
  return rows;
}

TEST(MenuNamesTable, TheDocumentHoldsTheNamesTheCodeUses) {
  // The category row below spells these four values out as plain text, so these checks are what
  // link that text to the constants.
  EXPECT_EQ(Data::DataTexts::kCategory1, "gear");
  EXPECT_EQ(Data::DataTexts::kCategory2, "costume");
  EXPECT_EQ(Data::DataTexts::kCategory3, "pet");
  EXPECT_EQ(Data::DataTexts::kCategory4, "mount");
  // Most right-hand cells, file paths included, are compared only as text. Renaming something the
  // assertions above don't cover still compiles, and the row must then be updated here and in the
  // document by hand.
  const std::set<std::pair<std::string, std::string>> expected = {
      {"`EntryFocusedMessage`",
       "`AppearanceOfferSelected` (src/Tarv.UI/Activities/SelectableEntryList.h)"},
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
      // The collection scene's names.
      {"`CounterBadgeView` (the purchase panel's quantity stepper)",
       "`QuantityStepper` (src/Tarv.UI/Controls/StepperControls.h; `SetMaxShown` = `SetMax`, a "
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
  // Set equality works in both directions: a row missing from the document fails as surely as an
  // extra one, while the order of rows is free.
  EXPECT_EQ(DocumentRows(), expected);
}

}  // namespace
}  // namespace Tarv::UI
