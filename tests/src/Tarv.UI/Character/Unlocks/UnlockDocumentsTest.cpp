// The unlock screens as they ship (content/UI/Unlocks): the panel and the overview made from
// their prefab documents over the loopback backend, with the entry list written from the
// client's own records, clicked through the event system; and the popups' embedded cards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Character/Unlocks/UnlockOverviewPanel.h"
#include "Tarv.UI/Character/Unlocks/UnlockPanel.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Character/Unlocks/UnlockFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;
using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

const std::string kList(Http::EndpointPaths::kHub1167);
constexpr std::string_view kPanelPrefab = "UI/Unlocks/UnlockPanel";
constexpr std::string_view kOverviewPrefab = "UI/Unlocks/UnlockOverviewPanel";

// The sub-keys of an entry's cards, in card order.
std::vector<std::string> CardKeys(std::string_view entryKey) {
  for (const Texts::SubKeyRow& row : Texts::kSubKeyTable) {
    if (row.entryKey != entryKey) continue;
    return std::vector<std::string>(row.subKeys.begin(), row.subKeys.begin() + row.count);
  }
  return {};
}

// An entry as the backend lists it, its sub-records in the order given, each with levels 1 to 3.
UnlockEntry Listed(std::string_view key, std::string title, std::int64_t price,
                   std::vector<std::string> subKeys) {
  UnlockEntry entry;
  entry.key = std::string(key);
  entry.title = std::move(title);
  entry.description = "About " + std::string(key);
  entry.price = price;
  entry.currency = std::string(Texts::kCurrencyBalance);
  entry.type = "rare";
  entry.subRecords.emplace();
  for (std::string& sub : subKeys) {
    auto record = std::make_shared<UnlockSubRecord>();
    record->key = std::move(sub);
    record->title = "Card " + *record->key;
    record->text = *record->title;
    record->levels = std::vector<UnlockLevelStep>{{1, 10, 5, {}}, {2, 20, 10, {}}, {3, 30, 15, {}}};
    entry.subRecords->push_back(std::move(record));
  }
  return entry;
}

// Two primary entries (the warrior's cards listed backwards), one secondary and one of neither
// set, unsorted.
std::vector<UnlockEntry> Entries() {
  std::vector<std::string> warrior = CardKeys(Texts::kPrimaryKeys[0]);
  std::vector<std::string> backwards(warrior.rbegin(), warrior.rend());
  return {Listed(Texts::kPrimaryKeys[0], "Warrior path", 100, backwards),
          Listed("unlock_scout", "Scout", 80, {"scout_training"}),
          Listed(Texts::kSecondaryKeys[0], "Flame art", 80, CardKeys(Texts::kSecondaryKeys[0])),
          Listed(Texts::kPrimaryKeys[1], "Mage path", 120, CardKeys(Texts::kPrimaryKeys[1]))};
}

class UnlockDocumentsTest : public Testing::UnlockFixture {
 protected:
  UnlockDocumentsTest() {
    session_.Route("GET", kList, SessionAnswer::Json(Engine::ToJson(Entries())));
    Ref<GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }

  // Made from the document; runs until the list and every icon load it started have ended.
  Ref<GameObject> Open(std::string_view address) {
    Ref<GameObject> prefab = Engine::Resources::Load<GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    Ref<GameObject> root = Engine::Object::Instantiate(prefab);
    root->SetName(prefab->Name());
    EXPECT_TRUE(world_.RunUntilRealTime(
        [&] {
          icons_.AnswerAll(MakeSprite());
          return !OverlayOpen() && Sent("GET", kList) == 1;
        },
        20));
    EXPECT_TRUE(world_.RunForSettled(0.5));
    icons_.AnswerAll(MakeSprite());
    world_.Step();
    return root;
  }

  static Ref<GameObject> At(const Ref<GameObject>& root, std::string_view path) {
    Ref<Engine::Transform> found = root->GetTransform()->Find(path);
    return found ? found->GetGameObject() : Ref<GameObject>();
  }
  static std::string TextAt(const Ref<GameObject>& root, std::string_view path) {
    Ref<GameObject> object = At(root, path);
    Ref<Engine::Text> text = object ? object->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  static bool Shown(const Ref<GameObject>& root, std::string_view path) {
    Ref<GameObject> object = At(root, path);
    return object && object->ActiveInHierarchy();
  }
  // The keys of the entries whose cells a container shows.
  static std::vector<std::string> CellKeys(const Ref<UnlockPanel>& panel,
                                           const Ref<Engine::Transform>& container) {
    std::vector<std::string> keys;
    for (const Ref<UnlockEntryCell>& cell : panel->CellsOf(container)) {
      EXPECT_TRUE(cell->GetGameObject()->ActiveInHierarchy());
      keys.push_back(cell->Entry() ? cell->Entry()->key.value_or("?") : "?");
    }
    return keys;
  }
  // The detail view at the path: its cards' sub-record keys, each card's icon shown once the
  // icon loads it started have been answered.
  std::vector<std::string> CardsAt(const Ref<GameObject>& root, std::string_view path) {
    icons_.AnswerAll(MakeSprite());
    world_.Step();
    Ref<GameObject> object = At(root, path);
    if (!object || !object->ActiveInHierarchy()) return {};
    Ref<UnlockDetailView> view = object->GetComponent<UnlockDetailView>();
    EXPECT_TRUE(view) << path;
    if (!view) return {};
    for (const Ref<GameObject>& slot : view->slots_) {
      if (!slot->ActiveSelf()) continue;
      Ref<UnlockSubRecordCard> card = slot->GetComponentInChildren<UnlockSubRecordCard>();
      EXPECT_TRUE(card && card->icon_ && card->icon_->GetGameObject()->ActiveSelf() &&
                  card->icon_->Sprite())
          << path << ": a card without its icon";
    }
    return ShownKeys(view);
  }
};

TEST_F(UnlockDocumentsTest, ThePanelDocumentListsBothSetsAndShowsTheSelectedEntrysCards) {
  Ref<GameObject> root = Open(kPanelPrefab);
  ASSERT_TRUE(root);
  Ref<UnlockPanel> panel = root->GetComponent<UnlockPanel>();
  ASSERT_TRUE(panel);

  // The primary set: its cells in key order, the first selected with its details and cards.
  EXPECT_EQ(CellKeys(panel, panel->primaryContainer_),
            (std::vector<std::string>{"path_mage", "path_warrior"}));
  ASSERT_TRUE(panel->CurrentEntry());
  EXPECT_EQ(panel->CurrentEntry()->key, "path_mage");
  EXPECT_EQ(TextAt(root, "Main/Details/EntryTitle"), "Mage path");
  EXPECT_EQ(TextAt(root, "Main/Details/Description"), "About path_mage");
  EXPECT_TRUE(Shown(root, "Main/Details/BalancePrice"));
  EXPECT_FALSE(Shown(root, "Main/Details/WalletBPrice"));
  EXPECT_EQ(TextAt(root, "Main/Details/BalancePrice/Price"), "120");
  EXPECT_EQ(CardsAt(root, "Main/Details/PrimaryViews/View_path_mage"), CardKeys("path_mage"));
  EXPECT_TRUE(CardsAt(root, "Main/Details/PrimaryViews/View_path_warrior").empty());
  EXPECT_TRUE(panel->unlockButton_->Interactable());
  EXPECT_TRUE(Shown(root, "Main/PrimaryList"));
  EXPECT_FALSE(Shown(root, "Main/SecondaryList"));

  // A click on the other cell selects it; its cards keep the fixed order, not the list's.
  for (const Ref<UnlockEntryCell>& cell : panel->CellsOf(panel->primaryContainer_)) {
    cell->GetGameObject()->SetName(cell->Entry()->key.value_or("?"));
  }
  ASSERT_TRUE(world_.Click("UnlockPanel/Main/PrimaryList/PrimaryCells/path_warrior"));
  EXPECT_EQ(panel->CurrentEntry()->key, "path_warrior");
  EXPECT_EQ(TextAt(root, "Main/Details/EntryTitle"), "Warrior path");
  EXPECT_EQ(CardsAt(root, "Main/Details/PrimaryViews/View_path_warrior"), CardKeys("path_warrior"));

  // The set tabs reach the panel through the document's wiring; the secondary set opens at
  // wallet value E 50.
  SetWalletE(55);
  ASSERT_TRUE(world_.Click("UnlockPanel/Main/SetTabs/Tab_secondary"));
  EXPECT_EQ(panel->CurrentSet(), Texts::kSecondarySet);
  EXPECT_FALSE(Shown(root, "Main/PrimaryList"));
  EXPECT_TRUE(Shown(root, "Main/SecondaryList"));
  EXPECT_EQ(CellKeys(panel, panel->secondaryContainer_), (std::vector<std::string>{"art_flame"}));
  EXPECT_EQ(TextAt(root, "Main/Details/EntryTitle"), "Flame art");
  EXPECT_EQ(CardsAt(root, "Main/Details/SecondaryViews/View_arts"), CardKeys("art_flame"));
  ASSERT_TRUE(world_.Click("UnlockPanel/Main/SetTabs/Tab_primary"));
  EXPECT_EQ(panel->CurrentSet(), Texts::kPrimarySet);

  // The info button swaps the main view for the info view, whose own button is an exit.
  ASSERT_TRUE(world_.Click("UnlockPanel/Main/InfoButton"));
  EXPECT_FALSE(Shown(root, "Main"));
  EXPECT_TRUE(Shown(root, "Info/ExitButton"));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(UnlockDocumentsTest, TheOverviewDocumentShowsTheOwnedEntriesWithTheirLevels) {
  state_->Profile->WalletD = 7;
  SetWalletE(60);
  Own("path_warrior", {{"w_strike", 3}, {"w_guard", 1}});
  Own("art_flame", {{"fl_spark", 0}});
  Ref<GameObject> root = Open(kOverviewPrefab);
  ASSERT_TRUE(root);

  EXPECT_EQ(TextAt(root, "WalletText"), "7");
  EXPECT_EQ(TextAt(root, "Primary/PrimaryTitle"), "Warrior path");
  EXPECT_FALSE(Shown(root, "Primary/NoPrimary"));
  EXPECT_EQ(CardsAt(root, "Primary/Slot_path_warrior"), CardKeys("path_warrior"));
  EXPECT_TRUE(CardsAt(root, "Primary/Slot_path_mage").empty());
  // Levels against the maximum, with the upgrade or the maximum button.
  EXPECT_EQ(TextAt(root, "Primary/Slot_path_warrior/Slot0/Card/Level/LevelText"), "3/3");
  EXPECT_TRUE(Shown(root, "Primary/Slot_path_warrior/Slot0/Card/Level/MaximumButton"));
  EXPECT_FALSE(Shown(root, "Primary/Slot_path_warrior/Slot0/Card/Level/UpgradeButton"));
  EXPECT_EQ(TextAt(root, "Primary/Slot_path_warrior/Slot1/Card/Level/LevelText"), "1/3");
  EXPECT_TRUE(Shown(root, "Primary/Slot_path_warrior/Slot1/Card/Level/UpgradeButton"));

  // The cards' buttons, pressed through the event system, open the maximum and the upgrade
  // popups for their own sub-record.
  auto upgrade = registry_->GetByName<UnlockUpgradePopup>(PopupNames::kUnlockUpgradePopup);
  auto maximum = registry_->GetByName<UnlockMaxLevelPopup>(PopupNames::kUnlockMaxLevelPopup);
  ASSERT_TRUE(upgrade && maximum);
  const std::vector<std::string> keys = CardKeys("path_warrior");
  ASSERT_GE(keys.size(), 2u);
  ASSERT_TRUE(
      world_.Click("UnlockOverviewPanel/Primary/Slot_path_warrior/Slot0/Card/Level/MaximumButton"));
  ASSERT_TRUE(maximum->IsShown());
  EXPECT_FALSE(upgrade->IsShown());
  ASSERT_TRUE(maximum->SubRecord());
  EXPECT_EQ(maximum->SubRecord()->key, keys[0]);
  maximum->Close();
  ASSERT_TRUE(
      world_.Click("UnlockOverviewPanel/Primary/Slot_path_warrior/Slot1/Card/Level/UpgradeButton"));
  ASSERT_TRUE(upgrade->IsShown());
  EXPECT_FALSE(maximum->IsShown());
  EXPECT_EQ(upgrade->UnlockKey(), "path_warrior");
  ASSERT_TRUE(upgrade->SubRecord());
  EXPECT_EQ(upgrade->SubRecord()->key, keys[1]);
  upgrade->Close();

  // The first secondary slot holds the owned art; the second is open and marked available.
  EXPECT_EQ(TextAt(root, "Secondary1/Title"), "Flame art");
  EXPECT_EQ(CardsAt(root, "Secondary1/Detail"), CardKeys("art_flame"));
  EXPECT_FALSE(Shown(root, "Secondary1/Empty"));
  EXPECT_EQ(TextAt(root, "Secondary2/Title"), Texts::kSlotPlaceholder2);
  EXPECT_TRUE(Shown(root, "Secondary2/Empty"));
  EXPECT_TRUE(Shown(root, "Secondary2/Marker"));

  // The owned popup is the panel's own, and its close button closes it.
  ASSERT_TRUE(Shown(root, "OwnedButton"));
  ASSERT_TRUE(world_.Click("UnlockOverviewPanel/OwnedButton"));
  Ref<UnlockOverviewPanel> panel = root->GetComponent<UnlockOverviewPanel>();
  ASSERT_TRUE(panel->ownedPopup_);
  EXPECT_EQ(panel->ownedPopup_->ShowCount(), 1);
  ASSERT_TRUE(world_.Click("UnlockOverviewPanel/OwnedUnlockPopup/Panel/CloseButton"));
  EXPECT_FALSE(panel->ownedPopup_->IsShown());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// The popups that embed a card load its icon when they open: each document wires its card and
// the card's icon.
TEST_F(UnlockDocumentsTest, ThePopupsThatEmbedACardLoadItsIconWhenTheyOpen) {
  auto sub = Sub("w_guard", {0, 1, 2});
  auto upgrade = registry_->GetByName<UnlockUpgradePopup>(PopupNames::kUnlockUpgradePopup);
  auto maximum = registry_->GetByName<UnlockMaxLevelPopup>(PopupNames::kUnlockMaxLevelPopup);
  ASSERT_TRUE(upgrade && maximum);
  struct Case {
    Ref<UnlockPopupBase> popup;
    std::function<void()> show;
  };
  const Case cases[] = {
      {upgrade, [&] { upgrade->Show("path_warrior", sub, {}); }},
      {maximum, [&] { maximum->Show(sub); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup->GetGameObject()->Name());
    ASSERT_TRUE(c.popup->Card());
    ASSERT_TRUE(c.popup->Card()->icon_);
    const std::size_t before = icons_.Loads().size();
    c.show();
    ASSERT_EQ(icons_.Loads().size(), before + 1);
    EXPECT_EQ(icons_.Loads().back()->key, "w_guard");
    icons_.AnswerAll(MakeSprite());
    world_.Step();
    EXPECT_TRUE(c.popup->Card()->icon_->Sprite());
  }
}

}  // namespace
}  // namespace Tarv::UI
