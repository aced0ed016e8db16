// The shop and claim cells: their marks at bind time, and their loads under the generation
// guard with a controllable content source (loads take frames; a picture loaded before is
// answered at once): a rebind whose answer comes first wins over the older bind finishing
// last, and a cell destroyed mid-load changes nothing and fails nothing.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Lists/ListCells.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// The kit's reward cell object, its ids moved by `shift` so several fit in one document.
std::string RewardCellObject(const std::string& name, int shift) {
  // Keeps the text between the first '[' and the last ']', which turns a document of its own into
  // an object that can stand in another object's children list.
  std::string json = Testing::kRewardCellJson;
  json = json.substr(json.find('[') + 1);
  json = json.substr(0, json.rfind(']'));
  // Only the first match is renamed, so a later part with the same name would keep it. The new
  // name is read as a replacement format, where a '$' has a special meaning.
  json = std::regex_replace(json, std::regex("\"name\": \"Cell\""), "\"name\": \"" + name + "\"",
                            std::regex_constants::format_first_only);
  std::string out;
  // Group 1 is the quoted word with its colon and space, group 3 the digits. Ids and refs are
  // moved by the same amount, so links inside the cell still meet: with shift 100, an id of 5 and
  // a ref to 5 both become 105. The pattern needs exactly one space after the colon.
  const std::regex number(R"re(("(id|ref)": )(\d+))re");
  // The iterator points into json and number, so both must live and stay unchanged during the
  // loop; the result is therefore built in a separate string.
  auto begin = std::sregex_iterator(json.begin(), json.end(), number);
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    // Copies the untouched text between the previous match and this one.
    out += json.substr(last, it->position() - last);
    out += (*it)[1].str() + std::to_string(std::stoi((*it)[3].str()) + shift);
    last = it->position() + it->length();
  }
  // Adds the text after the last match, or the whole text if nothing matched.
  out += json.substr(last);
  // The cell view itself gets an id (shift + 99), for the owners' references.
  const std::string view = "{\"type\": \"RewardCellView\", ";
  // The view's id goes in after the shift, so it isn't moved a second time. For shift 100 it
  // becomes 199, the number the set's itemCells refer to. If the text isn't found, the cell comes
  // back without this id.
  const std::size_t at = out.find(view);
  if (at != std::string::npos) {
    out.insert(at + view.size(), "\"id\": " + std::to_string(shift + 99) + ", ");
  }
  return out;
}

// Builds one document with a set cell, a grant cell and an exchange cell. The owners' own ids stay
// below 100 and the reward cells take blocks of a hundred, so no block runs into another as long
// as the ids in the cell template stay below 99. A new part needs an unused id in its owner's
// range.
std::string CellsJson() {
  // Reward cell ids: 100+ (set item 0), 200+ (set item 1), 300+ (grant), 400+ (exchange); each
  // cell view is its block + 99.
  return R"({"objects": [{"name": "Cells", "transform": {"type": "RectTransform"}, "children": [
    {"name": "Set", "transform": {"type": "RectTransform"},
     "components": [{"type": "RewardSetCell", "fields": {"titleText": {"ref": 2}, "priceText": {"ref": 3},
       "buyButton": {"ref": 4}, "ownedMark": {"ref": 5}, "itemCells": [{"ref": 199}, {"ref": 299}]}}],
     "children": [
      {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]},
      {"name": "Price", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
      {"name": "Buy", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 6},
        {"type": "Button", "id": 4, "fields": {"targetGraphic": {"ref": 6}}}]},
      {"name": "Owned", "id": 5},
      )" + RewardCellObject("Item0", 100) + "," + RewardCellObject("Item1", 200) + R"(]},
    {"name": "Grant", "transform": {"type": "RectTransform"},
     "components": [{"type": "GrantCell", "fields": {"requiredText": {"ref": 12}, "overlay": {"ref": 13},
       "lockedMark": {"ref": 14}, "claimedMark": {"ref": 15}, "itemCell": {"ref": 399}, "claimButton": {"ref": 16}}}],
     "children": [
      {"name": "Required", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 12}]},
      {"name": "Overlay", "id": 13}, {"name": "Locked", "id": 14}, {"name": "Claimed", "id": 15},
      {"name": "Claim", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 17},
        {"type": "Button", "id": 16, "fields": {"targetGraphic": {"ref": 17}}}]},
      )" + RewardCellObject("Item", 300) + R"(]},
    {"name": "Exchange", "transform": {"type": "RectTransform"},
     "components": [{"type": "ExchangeEntryCell", "fields": {"ownedMark": {"ref": 22}, "notOwnedObject": {"ref": 23},
       "buyButton": {"ref": 24}, "priceText": {"ref": 25}, "itemCell": {"ref": 499}}}],
     "children": [
      {"name": "Owned", "id": 22}, {"name": "NotOwned", "id": 23},
      {"name": "Buy", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 26},
        {"type": "Button", "id": 24, "fields": {"targetGraphic": {"ref": 26}}}]},
      {"name": "Price", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 25}]},
      )" + RewardCellObject("Item", 400) + R"(]}]}]})";
}

// Sets up three item definitions that share one icon, a player with an empty inventory, and the
// cells built from CellsJson. The tests reach the cells by path below root_ and compare binds that
// wait for a load with binds answered from the cache.
class ListCellsTest : public testing::Test {
 protected:
  ListCellsTest() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
    for (const char* id : {"item_a1", "item_a2", "item_b1"}) {
      const std::string key(id);
      // For item_a1 this packs item_a1.asset.json under Items/Stackable/item_a1.def, with the id
      // also used as the name.
      packager.AddTextFile("items", key + ".asset.json",
                           R"({"type":"DefinitionKind5","fields":{"Id":")" + key + R"(","Name":")" +
                               key + R"(","Icon":{"guid":"@Sprites/icon"}}})",
                           "Items/Stackable/" + key + ".def");
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    // Loads take five frames from here on, so a bind to an item that wasn't loaded before stays
    // open until a test steps the world.
    source_->SetFrames(5);
    // The state object comes from Instance(), so the profile and inventory are replaced for each
    // test and nothing is taken over from the one before.
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    root_ = world_.InstantiateJson(CellsJson());
    // Drops what was logged while the cells were built, so the later log checks see just what the
    // test itself causes.
    world_.ClearLog();
  }

  // Finds a part by its path below root_ and returns its component of type T. A wrong path fails
  // the test with the path in the message and gives a null reference, which the caller must not
  // use.
  template <class T>
  Engine::Ref<T> At(const char* path) {
    Engine::Ref<Engine::Transform> part = root_->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetGameObject()->GetComponent<T>() : Engine::Ref<T>();
  }
  // Reads the object's own active flag, whatever its parents are set to. The path must exist, as
  // the result of Find is used without a check.
  bool Active(const char* path) {
    return root_->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }
  // Loads an item definition to the end, so a later request for the same id is answered at once.
  // The ASSERT leaves just this helper when it fails; the calling test goes on.
  void Warm(const char* id) {
    auto load = Services::ContentGetters::GetItemAsync(std::string("item"), std::string(id));
    ASSERT_TRUE(world_.RunUntil([&] { return load.IsCompleted(); }, 5.0));
  }
  // Gives an empty string for a missing cell, a cell without a definition and a definition without
  // an id, so the tests can compare with "" to say that nothing is shown.
  static std::string ShownId(const Engine::Ref<RewardCellView>& cell) {
    return cell && cell->Definition() ? cell->Definition()->Id.value_or("") : "";
  }
  static GrantEntry Item(const char* id) { return GrantEntry{"item", id, 1}; }

  // Members are destroyed in reverse order, so the references go first, then the world, then this
  // hold on the source.
  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<Engine::GameObject> root_;
};

TEST_F(ListCellsTest, ARewardSetRebindWinsOverTheOlderBindFinishingLast) {
  Engine::Ref<RewardSetCell> cell = At<RewardSetCell>("Set");
  // Of the three items just item_b1 is loaded ahead. The first bind below must therefore wait for
  // both of its items, while the second can finish at once.
  Warm("item_b1");
  RewardSetRecord first{"a", "First", "", 120, true, {Item("item_a1"), Item("item_a2")}, false};
  RewardSetRecord second{"b", "Second", "", 80, true, {Item("item_b1")}, false};
  // Neither bind is waited for; waiting for the first would take away the overlap that this test
  // is about.
  cell->Set(first).Forget();
  cell->Set(second).Forget();
  EXPECT_EQ(ShownId(At<RewardCellView>("Set/Item0")), "item_b1") << "the cached answer came first";
  // Gives the first bind's slow loads time to finish. The checks that follow show that their late
  // answers left the second bind's content in place.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(ShownId(At<RewardCellView>("Set/Item0")), "item_b1");
  EXPECT_EQ(ShownId(At<RewardCellView>("Set/Item1")), "")
      << "the first bind's second item never landed; cells past the entries are not touched";
  EXPECT_EQ(At<Engine::Text>("Set/Title")->GetText(), "Second");
  // The price is the second record's 80, not the 120 of the first.
  EXPECT_EQ(At<Engine::Text>("Set/Price")->GetText(), "80");
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);

  // Marks: the buy button only for a purchasable set not owned.
  struct Marks {
    bool purchasable, owned, buyShown;
  };
  for (const Marks& m : {Marks{true, false, true}, Marks{true, true, false}, Marks{false, false, false}}) {
    // The marks are read right after the call with no frame stepped, so Set has to switch them
    // before it waits for anything. The item list is empty here because just the two flags matter.
    RewardSetRecord record{"c", "", "", 1, m.purchasable, {}, m.owned};
    cell->Set(record).Forget();
    EXPECT_EQ(Active("Set/Buy"), m.buyShown);
    EXPECT_EQ(Active("Set/Owned"), m.owned);
  }
  // A set counts as a single definition when it has exactly one entry and that entry is of the
  // owned kind. Two entries or an empty list give false.
  EXPECT_TRUE(RewardSetCell::IsSingleDefinition(
      {"d", "", "", 1, true, {GrantEntry{std::string(Keys::kGrantOwned), "hat", 1}}, false}));
  EXPECT_FALSE(RewardSetCell::IsSingleDefinition(
      {"d", "", "", 1, true, {GrantEntry{std::string(Keys::kGrantOwned), "hat", 1}, Item("item_a1")}, false}));
  EXPECT_FALSE(RewardSetCell::IsSingleDefinition({"d", "", "", 1, true, {}, false}));
}

TEST_F(ListCellsTest, AGrantsLookFollowsClaimAndProgressAndCurrenciesNeedNoLookup) {
  Engine::Ref<GrantCell> cell = At<GrantCell>("Grant");
  struct Case {
    const char* name;
    bool claimed;
    std::int32_t progress;
    bool overlay, locked, claimedMark, button;
  };
  // The record below requires 30. Progress of 30 is enough, so the limit itself counts as reached;
  // 29 is locked. A claimed grant shows the claimed mark and no lock, and its button is gone even
  // at 99.
  const Case cases[] = {
      {"claimable at the requirement", false, 30, false, false, false, true},
      {"one short: locked", false, 29, true, true, false, false},
      {"claimed, whatever the progress", true, 99, true, false, true, false},
  };
  // A balance grant of 250 with an empty id. The last number is the requirement, which the cell
  // later shows as "30".
  const ProgressGrantRecord record{std::string(Keys::kGrantBalance), "", 250, "g1", 30};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Task<void> set = cell->SetAsync(&record, c.claimed, c.progress);
    EXPECT_TRUE(set.IsCompleted()) << "the balance kind is shown by kind, with no lookup";
    EXPECT_EQ(Active("Grant/Overlay"), c.overlay);
    EXPECT_EQ(Active("Grant/Locked"), c.locked);
    EXPECT_EQ(Active("Grant/Claimed"), c.claimedMark);
    EXPECT_EQ(Active("Grant/Claim"), c.button);
    // The claim button is checked twice: it must be shown and accept input in the same cases.
    EXPECT_EQ(At<Engine::Button>("Grant/Claim")->Interactable(), c.button);
    EXPECT_TRUE(At<RewardCellView>("Grant/Item")->Currency());
  }
  EXPECT_EQ(At<Engine::Text>("Grant/Required")->GetText(), "30");
  Engine::Task<void> none = cell->SetAsync(nullptr, false, 0);
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_FALSE(cell->GetGameObject()->ActiveSelf()) << "no record hides the cell";
}

TEST_F(ListCellsTest, ExchangeEntriesOwnershipAndADestroyedCellMidLoad) {
  Engine::Ref<ExchangeEntryCell> cell = At<ExchangeEntryCell>("Exchange");
  // One item_a1 is put in the inventory before the first case, so that case proves that holding a
  // counted item doesn't make its entry owned.
  state_->Inventory->AddById("item_a1", "item", 1);
  struct Case {
    ExchangeListEntry entry;
    bool owned;
  };
  // The third entry is of the owned kind, but hat_3 hasn't been marked yet, so it still offers the
  // buy button.
  const Case cases[] = {
      {{"item", "item_a1", 1, 10}, false},  // the stackable category is counted: never owned
      {{std::string(Keys::kPooledCountedKindB), "t", 1, 10}, false},
      {{std::string(Keys::kGrantOwned), "hat_3", 1, 10}, false},
  };
  for (const Case& c : cases) {
    cell->SetAsync(c.entry).Forget();
    EXPECT_EQ(cell->IsOwned(), c.owned) << c.entry.Kind;
    EXPECT_EQ(Active("Exchange/Buy"), !c.owned);
  }
  // The same entry as in the third case is bound again after the mark is set. The cell must take
  // the new state on this bind and swap the buy button for the owned mark.
  state_->MarkOwned("hat_3");
  cell->SetAsync({std::string(Keys::kGrantOwned), "hat_3", 1, 10}).Forget();
  EXPECT_TRUE(cell->IsOwned());
  EXPECT_TRUE(Active("Exchange/Owned"));
  EXPECT_FALSE(Active("Exchange/Buy"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no definition cell"))
      << "an owned-kind entry on a cell without a definition cell";

  // The error just checked was expected. It is cleared so that the last check counts what happens
  // after the cell is destroyed.
  world_.ClearLog();
  // Nothing in this test has loaded item_a2, so its bind is still waiting when the next line
  // destroys the whole tree.
  cell->SetAsync({"item", "item_a2", 1, 10}).Forget();
  Engine::Object::DestroyImmediate(root_);
  // Lets the pending load finish with its cell gone. After this point just the log may be looked
  // at, because cell and root_ refer to destroyed objects.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI
