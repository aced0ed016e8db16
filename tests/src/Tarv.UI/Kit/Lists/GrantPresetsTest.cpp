// The list screens' grant presets, each given the same answer: a balance, a wallet-B, a
// wallet-C, a status, an item and a missing item entry. What each credits, looks up, adds,
// shows (lines in answer order, the status line's picture, the item line's overlay) and
// where a missing definition stops it; then the bought-item content's variant ids.

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "engine/content/Addressables.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Stackable items with an icon and an extra picture (the definition's fourth field).
void ServeItems(const std::shared_ptr<Engine::MemoryContentSource>& source,
                const std::vector<std::string>& ids) {
  Engine::Addressables::SetContentSource(source);
  Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("items");
  packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
  packager.AddFile("items", ContentFixtures::Image("extra.png", "Sprites/extra"));
  for (const std::string& id : ids) {
    packager.AddTextFile("items", id + ".asset.json",
                         R"({"type":"DefinitionKind5","fields":{"Id":")" + id +
                             R"(","Name":")" + id +
                             R"(","Icon":{"guid":"@Sprites/icon"},"Extra":{"guid":"@Sprites/extra"}}})",
                         "Items/Stackable/" + id + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
}

class GrantPresetsTest : public Testing::SessionScreenFixture {
 protected:
  GrantPresetsTest() {
    // "token" is what a wallet-C entry resolves to when it is looked up as an item.
    ServeItems(source_, {"item_potion", "token", "item_p0", "item_p1", "item_p2"});
    StartSession();
    for (auto& sprite : sprites_) sprite = Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 4, 4));
    status_ = Engine::Ref<Engine::Sprite>(sprites_[0].get());
    picture_ = Engine::Ref<Engine::Sprite>(sprites_[1].get());
    balance_ = Engine::Ref<Engine::Sprite>(sprites_[2].get());
    walletB_ = Engine::Ref<Engine::Sprite>(sprites_[3].get());
  }

  void Reset() {
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    state_->Profile->WalletB = 0;
    state_->Profile->WalletC = 0;
    account_->Balance = 0;
    account_->Status.clear();
    world_.ClearLog();
  }

  // Runs the preset over entries; the lines, and the failure when it failed.
  std::vector<Services::RewardDisplayEntry> Apply(GrantRules rules, std::vector<GrantEntry> entries,
                                                  std::string* failure) {
    Engine::Task<std::vector<Services::RewardDisplayEntry>> task =
        GrantApplier::ApplyAsync(std::move(rules), std::move(entries));
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    if (task.IsFaulted()) {
      try {
        task.Result();
      } catch (const std::exception& e) {
        *failure = e.what();
      }
      return {};
    }
    failure->clear();
    return task.Result();
  }

  GrantIcons Icons() const {
    GrantIcons icons;
    icons.balance = balance_;
    icons.walletB = walletB_;
    icons.statusA = status_;
    icons.statusPicture = picture_;
    return icons;
  }

  static std::vector<GrantEntry> TheList() {
    return {GrantEntry{std::string(Keys::kGrantBalance), "", 25},
            GrantEntry{std::string(Keys::kGrantWalletB), "", 7},
            GrantEntry{std::string(Keys::kGrantWalletC), "any", 3},
            GrantEntry{std::string(Keys::kGrantStatusA), "", 1},
            GrantEntry{"item", "item_potion", 4},
            GrantEntry{"item", "item_gone", 1}};
  }

  std::int64_t Amount(const char* id) const {
    return state_->Inventory->GetAmount(std::string(id));
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(4, 4);
  std::array<std::shared_ptr<Engine::Sprite>, 4> sprites_;
  Engine::Ref<Engine::Sprite> status_, picture_, balance_, walletB_;
};

TEST_F(GrantPresetsTest, TheSameAnswerThroughEachPreset) {
  struct Case {
    const char* name;
    GrantRules rules;
    std::int64_t balance, walletB, walletC;
    bool statusA;
    std::int64_t tokens, potions;
    std::vector<std::string> lineKinds;  // empty when the preset shows nothing
    bool fails;
    bool missingLogged;
  };
  const std::vector<Case> cases = {
      // Display routing: C credited and also shown and added as an item; the missing item
      // skipped with an error line.
      {"item spend", GrantPresets::ItemSpend(Icons()), 25, 7, 3, true, 3, 4,
       {std::string(Keys::kGrantBalance), std::string(Keys::kGrantWalletB),
        std::string(Keys::kGrantWalletC), std::string(Keys::kGrantStatusA), "item"},
       false, true},
      // Plain routing: the three currencies; the status kind is outside its subset, so it is an
      // item, which the content lacks: the action fails there and the rest is not applied.
      {"plain routing", GrantPresets::PlainRouting(), 25, 7, 3, false, 0, 0, {}, true, false},
      // Bought content: everything but ownership is an item by its whole id; the balance entry
      // is none, so nothing at all is applied.
      {"bought content", GrantPresets::BoughtContent(), 0, 0, 0, false, 0, 0, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    std::string failure;
    const std::vector<Services::RewardDisplayEntry> lines = Apply(c.rules, TheList(), &failure);
    EXPECT_EQ(!failure.empty(), c.fails) << failure;
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(account_->HasStatusA(), c.statusA);
    EXPECT_EQ(Amount("token"), c.tokens);
    EXPECT_EQ(Amount("item_potion"), c.potions);
    EXPECT_EQ(world_.Logged(Engine::LogType::Error, "item_gone"), c.missingLogged);
    if (c.fails) continue;
    ASSERT_EQ(lines.size(), c.lineKinds.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Kind, c.lineKinds[i]) << i;
  }
}

TEST_F(GrantPresetsTest, TheItemSpendLinesCarryTheirIconsAndPictures) {
  Reset();
  std::string failure;
  const std::vector<Services::RewardDisplayEntry> lines =
      Apply(GrantPresets::ItemSpend(Icons()), TheList(), &failure);
  ASSERT_TRUE(failure.empty()) << failure;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].Icon, balance_);
  EXPECT_EQ(lines[0].Amount, 25);
  EXPECT_EQ(lines[1].Icon, walletB_);
  EXPECT_FALSE(lines[1].Overlay);
  EXPECT_EQ(lines[2].Id, "any") << "wallet C is shown as the item it names";
  EXPECT_EQ(lines[3].Icon, status_);
  EXPECT_EQ(lines[3].Overlay, picture_);
  EXPECT_EQ(lines[4].Id, "item_potion");
  ASSERT_TRUE(lines[4].Overlay) << "the item line's overlay is the definition's extra picture";
  EXPECT_NE(lines[4].Overlay, lines[4].Icon);
  // The landed inline form, otherwise the same, leaves the item's overlay empty.
  Reset();
  const std::vector<Services::RewardDisplayEntry> inlineLines =
      Apply(GrantPresets::PlayerInline(Icons(), true, true), TheList(), &failure);
  ASSERT_EQ(inlineLines.size(), 5u);
  EXPECT_FALSE(inlineLines[4].Overlay);
}

TEST_F(GrantPresetsTest, BoughtContentMarksOwnedAddsItemsAndKeepsEitherVariantSuffix) {
  const bool variantB = state_->Profile->IsVariantB();
  const std::string own = variantB ? "_a" : "_b";
  const std::string other = variantB ? "_b" : "_a";
  struct Case {
    const char* name;
    std::string id;        // of a variant category the content lacks
    std::string lookedUp;  // the id the failure names
    const char* item;      // an item before it (each case its own)
  };
  const std::vector<Case> cases = {
      {"no suffix: the player's is added", "cat", "cat" + own, "item_p0"},
      {"the other variant's suffix: unchanged", "cat" + other, "cat" + other, "item_p1"},
      {"the player's suffix: unchanged", "cat" + own, "cat" + own, "item_p2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    std::string failure;
    Apply(GrantPresets::BoughtContent(),
          {GrantEntry{std::string(Keys::kGrantOwned), "hat_1", 1},
           GrantEntry{"item", c.item, 2}, GrantEntry{"pet", c.id, 1},
           GrantEntry{"item", c.item, 5}},
          &failure);
    EXPECT_TRUE(state_->IsOwned("hat_1"));
    EXPECT_EQ(Amount(c.item), 2) << "entries after the failure are not applied";
    EXPECT_NE(failure.find("with id " + c.lookedUp), std::string::npos) << failure;
    EXPECT_EQ(failure.find("with id " + c.lookedUp + "_"), std::string::npos) << failure;
  }
}

// A rule answers only the kind it names, byte for byte and at full length; of two rules of one
// kind the first wins; no rule is no rule.
TEST(GrantRulesTest, FindAnswersTheFirstRuleOfExactlyTheKind) {
  GrantRules table;
  const std::array<std::string, 6> kinds = {"gem", "gel", "coin", "", "coins", "gem"};
  for (const std::string& kind : kinds) {
    GrantRule rule;
    rule.kind = kind;
    table.rules.push_back(rule);
  }
  struct Case {
    std::string_view kind;
    int rule;  // index into kinds, -1 for none
  };
  const Case cases[] = {
      {"gem", 0},  {"gel", 1},    {"coin", 2},  {"", 3},     {"coins", 4}, {"ge", -1},
      {"gemx", -1}, {"gex", -1},  {"mem", -1},  {"Gem", -1}, {"coil", -1}, {"cois", -1},
      {"coinsx", -1}, {"g", -1},
  };
  for (const Case& c : cases) {
    const GrantRule* found = table.Find(c.kind);
    EXPECT_EQ(found, c.rule < 0 ? nullptr : &table.rules[static_cast<std::size_t>(c.rule)])
        << '"' << c.kind << '"';
  }
  EXPECT_EQ(GrantRules().Find("gem"), nullptr);
}

}  // namespace
}  // namespace Tarv::UI
