// The unlock sub-record card and the detail view: only the newest icon load sets the icon, the
// level state and the upgrade rule follow the player's owned levels, the buttons open the two
// popups, the tooltip record is plain or levelled, and the view shows the cards in the fixed
// order of the entry's key.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Character/Unlocks/UnlockMath.h"
#include "tests/src/Tarv.UI/Character/Unlocks/UnlockFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;

// Checks the unlock card and the detail view against a faked icon loader, the player's owned
// levels and the popup registry, all held by the shared fixture. A card is first given its
// sub-record with Show, which starts an icon load, and then its entry with SetUpgradeState, which
// looks up the owned level and decides the text, the buttons and the levelled tooltip. Tests
// finish the icon loads by hand, so they choose the order. The detail view sits on top and hands
// an entry's sub-records to the cards in its slots.
class UnlockCardTest : public Testing::UnlockFixture {};

TEST_F(UnlockCardTest, OnlyTheNewestIconLoadSetsTheIconWhateverOrderTheyFinishIn) {
  for (bool newerFirst : {false, true}) {
    SCOPED_TRACE(newerFirst ? "newer finishes first" : "older finishes first");
    CardParts parts = MakeCard();
    parts.card->LoadIcon("a");
    parts.card->LoadIcon("b");
    // The fixture's load list goes on growing across both passes, so the pair just started is
    // counted from the end and not from the front.
    auto& loads = icons_.Loads();
    ASSERT_GE(loads.size(), 2u);
    auto older = loads[loads.size() - 2];
    auto newer = loads[loads.size() - 1];
    EXPECT_EQ(older->key, "a");
    const Engine::Ref<Engine::Sprite> oldSprite = MakeSprite();
    const Engine::Ref<Engine::Sprite> newSprite = MakeSprite();
    // Both finishing orders must end with the sprite of "b". Finishing "b" first is the harder
    // case, because the late result of "a" would otherwise overwrite it.
    if (newerFirst) {
      newer->source.SetResult(newSprite);
      older->source.SetResult(oldSprite);
    } else {
      older->source.SetResult(oldSprite);
      EXPECT_FALSE(parts.card->icon_->Sprite()) << "an overtaken load sets nothing";
      newer->source.SetResult(newSprite);
    }
    EXPECT_EQ(parts.card->icon_->Sprite(), newSprite);
    EXPECT_TRUE(parts.card->icon_->PreserveAspect());
  }
}

TEST_F(UnlockCardTest, ACardDestroyedWhileItsIconLoadsSetsNothingAndAFailureKeepsTheSprite) {
  CardParts parts = MakeCard();
  // Show alone starts a load under the sub-record's key and leaves the level group hidden; the
  // group appears once SetUpgradeState has run.
  parts.card->Show(Sub("w_strike", {0, 1}), true);
  EXPECT_FALSE(parts.card->levelGroup_->ActiveSelf());
  ASSERT_EQ(icons_.Loads().back()->key, "w_strike");
  // The image reference is copied out first, because the card cannot be asked for it once it is
  // destroyed. A reference to a destroyed object tests false, which the check below relies on.
  Engine::Ref<Engine::Image> icon = parts.card->icon_;
  Engine::Object::DestroyImmediate(parts.card->GetGameObject());
  icons_.Loads().back()->source.SetResult(MakeSprite());
  EXPECT_FALSE(icon);  // gone with the card; the completion touched nothing

  CardParts other = MakeCard();
  const Engine::Ref<Engine::Sprite> first = MakeSprite();
  other.card->SetIcon(first);
  other.card->LoadIcon("broken");
  // The failure surfaces only as a logged exception and does not reach the caller of LoadIcon; the
  // sprite set beforehand must survive it.
  icons_.Loads().back()->source.TrySetException(
      std::make_exception_ptr(Engine::InvalidOperationError("no such asset")));
  EXPECT_EQ(other.card->icon_->Sprite(), first);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "no such asset"));
}

// The level text and buttons, and whether the upgrade button may be used.
TEST_F(UnlockCardTest, LevelStateAndUpgradeRuleFollowTheOwnedLevels) {
  struct Case {
    const char* name;
    std::map<std::string, std::int32_t> owned;  // levels of the owned entry "path_warrior"
    bool ownsEntry;
    const char* levelText;  // "" when the card keeps its text
    bool upgradeShown, maximumShown, interactable;
  };
  // The owned level is shown over the highest level among the steps. The prerequisite "w_strike"
  // allows the upgrade at 5 and blocks it at 4 or when it has no owned level. At 3/3 the upgrade
  // button gives way to the maximum one, whatever the prerequisite says.
  const Case cases[] = {
      {"below the maximum, prerequisite at 5",
       {{"w_guard", 2}, {"w_strike", 5}},
       true,
       "2/3",
       true,
       false,
       true},
      {"prerequisite at 4 blocks",
       {{"w_guard", 2}, {"w_strike", 4}},
       true,
       "2/3",
       true,
       false,
       false},
      {"prerequisite missing blocks", {{"w_guard", 0}}, true, "0/3", true, false, false},
      {"at the maximum", {{"w_guard", 3}, {"w_strike", 5}}, true, "3/3", false, true, false},
      {"no level record: state kept, no owned list", {}, false, "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->OwnedUnlocks.clear();
    if (c.ownsEntry) Own("path_warrior", c.owned);
    // The steps are out of order on purpose: the expected maximum is 3, which is neither the last
    // step (2) nor the number of steps (4).
    auto guard = Sub("w_guard", {0, 1, 3, 2}, {"w_strike"});
    auto entry = Entry("path_warrior", {Sub("w_strike", {0, 5}), guard});
    CardParts parts = MakeCard();
    // Marker text and two hidden buttons are set beforehand, so the case without a level record
    // can tell a card that was left alone from one that was redrawn.
    parts.card->levelText_->SetText("kept");
    parts.upgrade->GetGameObject()->SetActive(false);
    parts.maximum->GetGameObject()->SetActive(false);
    parts.card->Show(guard, true);
    parts.card->SetUpgradeState(entry);
    EXPECT_TRUE(parts.card->levelGroup_->ActiveSelf());
    EXPECT_EQ(parts.card->levelText_->GetText(), *c.levelText ? c.levelText : "kept");
    EXPECT_EQ(parts.upgrade->GetGameObject()->ActiveSelf(), c.upgradeShown);
    EXPECT_EQ(parts.maximum->GetGameObject()->ActiveSelf(), c.maximumShown);
    EXPECT_EQ(parts.upgrade->Interactable(), c.interactable);
  }
}

TEST_F(UnlockCardTest, TheButtonsOpenTheMaximumOrTheUpgradePopupAndDoneRedrawsTheCard) {
  auto sub = Sub("w_guard", {0, 1, 2});
  auto entry = Entry("path_warrior", {sub});
  CardParts parts = MakeCard();
  parts.card->Show(sub, true);
  parts.card->SetUpgradeState(entry);
  parts.card->OnButtonClicked();  // no level record: nothing opens
  auto upgrade = registry_->GetByName<UnlockUpgradePopup>(PopupNames::kUnlockUpgradePopup);
  auto maximum = registry_->GetByName<UnlockMaxLevelPopup>(PopupNames::kUnlockMaxLevelPopup);
  ASSERT_TRUE(upgrade && maximum);
  EXPECT_FALSE(upgrade->IsShown());
  EXPECT_FALSE(maximum->IsShown());

  Own("path_warrior", {{"w_guard", 1}});
  // The first call found no owned level, so the state is set again now that the player has one.
  parts.card->SetUpgradeState(entry);
  parts.card->OnButtonClicked();
  ASSERT_TRUE(upgrade->IsShown());
  EXPECT_EQ(upgrade->UnlockKey(), "path_warrior");
  EXPECT_EQ(upgrade->SubRecord(), sub);
  EXPECT_EQ(icons_.Loads().back()->key, "w_guard") << "the popup's card loads the icon";
  // The owned level is changed before Complete, because the redraw reads it from the player's
  // state. The test does not call SetUpgradeState again, so the new text can only come from the
  // popup's completion.
  state_->OwnedUnlocks.front().levels->front().level = 2;  // the upgrade raised it
  upgrade->Complete();
  EXPECT_EQ(parts.card->levelText_->GetText(), "2/2");
  EXPECT_TRUE(parts.maximum->GetGameObject()->ActiveSelf());

  // The same click handler now leads to the other popup, since the level has reached 2 of 2.
  parts.card->OnButtonClicked();
  EXPECT_TRUE(maximum->IsShown());
  EXPECT_EQ(maximum->SubRecord(), sub);
}

// A card pressed in the frame it became active (before its first frame) already answers.
TEST_F(UnlockCardTest, TheButtonsAnswerAPressBeforeTheFirstFrame) {
  auto sub = Sub("w_guard", {0, 1, 2});
  auto entry = Entry("path_warrior", {sub});
  Own("path_warrior", {{"w_guard", 1}});
  auto upgrade = registry_->GetByName<UnlockUpgradePopup>(PopupNames::kUnlockUpgradePopup);
  auto maximum = registry_->GetByName<UnlockMaxLevelPopup>(PopupNames::kUnlockMaxLevelPopup);
  ASSERT_TRUE(upgrade && maximum);

  CardParts parts = MakeCard();
  parts.card->Show(sub, true);
  parts.card->SetUpgradeState(entry);
  // No frame is stepped between making the card and this press, so the listeners must already be
  // attached by then.
  parts.upgrade->OnClick().Invoke();
  EXPECT_TRUE(upgrade->IsShown());
  // Closed here so that the later check on this popup shows that the maximum button did not open
  // it.
  upgrade->Close();

  state_->OwnedUnlocks.front().levels->front().level = 2;
  CardParts atMaximum = MakeCard();
  atMaximum.card->Show(sub, true);
  atMaximum.card->SetUpgradeState(entry);
  // Counted after Show, which has already loaded the card's own icon; the one load added
  // afterwards belongs to the popup's card.
  const std::size_t loadsBefore = icons_.Loads().size();
  atMaximum.maximum->OnClick().Invoke();
  EXPECT_TRUE(maximum->IsShown());
  EXPECT_FALSE(upgrade->IsShown());
  // One listener per button: one press opens the popup once (its card loads one icon).
  EXPECT_EQ(icons_.Loads().size(), loadsBefore + 1);
}

TEST_F(UnlockCardTest, TheTooltipIsPlainInModeOneAndLevelledOtherwise) {
  auto sub = Sub("w_guard", {1, 2});
  // For the owned level 2 this template is filled from the second step and its grant: {1a} becomes
  // 1.5, {1c} becomes 3 and {1b}, which the grant leaves unset, becomes 0. {value} takes the
  // step's 40, not the sub-record's 77, which goes to Number3 instead.
  sub->description = "Deals {1a} x{1c} ({1b}) at {level}, base {value}";
  sub->value = 77;
  (*sub->levels)[1].baseA = 250;
  (*sub->levels)[1].baseB = 40;
  (*sub->levels)[1].grants = std::vector<Dto::UnlockGrant>{
      {std::string(Texts::kMarkedGrantKey), 3, 1.5, std::nullopt, std::nullopt}};
  auto entry = Entry("path_warrior", {sub});
  // This acts as a percentage on the step's two base numbers, so 250 gives 32 and 40 gives 5.
  state_->Profile->WalletE = 13;
  Own("path_warrior", {{"w_guard", 2}});
  CardParts parts = MakeCard();
  parts.card->SetTooltipEnabled(true);
  EXPECT_FALSE(parts.card->HasTooltipData()) << "only after Show with the flag";
  parts.card->Show(sub, true);
  EXPECT_TRUE(parts.card->HasTooltipData());
  parts.card->tooltipAllowed_ = false;
  EXPECT_FALSE(parts.card->HasTooltipData());

  std::optional<Core::DisplayRecord> plain = parts.card->GetTooltipData();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Mode, 1);
  EXPECT_EQ(plain->Title, "Title w_guard");
  // The plain record does not use the template set above; its text comes from elsewhere and holds
  // no level numbers.
  EXPECT_EQ(plain->Description, "Text w_guard");
  EXPECT_FALSE(plain->Category);

  parts.card->displayMode_ = 2;
  EXPECT_FALSE(parts.card->GetTooltipData()->Title) << "no entry kept yet: an empty record";
  parts.card->SetUpgradeState(entry);
  std::optional<Core::DisplayRecord> levelled = parts.card->GetTooltipData();
  ASSERT_TRUE(levelled);
  EXPECT_EQ(levelled->Mode, 0);
  EXPECT_EQ(levelled->Category, std::string(CategoryKeys::kLevelled));
  EXPECT_EQ(levelled->Value, 2);
  EXPECT_EQ(levelled->Number1, 32) << "250 x 13 / 100 truncates 32.5";
  EXPECT_EQ(levelled->Number2, 5) << "40 x 13 / 100";
  EXPECT_EQ(levelled->Number3, 77);
  EXPECT_TRUE(levelled->FlagA) << "a grant line of the marked key";
  EXPECT_TRUE(levelled->FlagB);
  EXPECT_EQ(levelled->Description, "Deals 1.5 x3 (0) at 2, base 40");

  // The steps stop at level 2, so level 7 matches none and the result is a record without a title,
  // not the nearest step.
  state_->OwnedUnlocks.front().levels->front().level = 7;  // no step of that level
  EXPECT_FALSE(parts.card->GetTooltipData()->Title);
}

TEST(UnlockMathTest, PercentOfTruncatesAndHoldsAtTheLimits) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The result is a times b over 100, cut toward zero, so -250 x 13 gives -32 and not -33. For
  // kMax x 100 the product does not fit in 64 bits although the answer does, so it must come out
  // exact. When the answer itself does not fit, it is held at the limit of its sign, as in kMax x
  // kMax and kMin x kMax.
  const struct {
    std::int64_t a, b, expected;
  } cases[] = {{250, 13, 32},      {-250, 13, -32},       {0, kMax, 0},
               {kMax, 100, kMax},  {kMax, 1, kMax / 100}, {kMax, kMax, kMax},
               {kMin, kMax, kMin}, {kMin, 1, kMin / 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(UnlockMath::PercentOf(c.a, c.b), c.expected) << c.a << " x " << c.b;
  }
}

class UnlockDetailViewTest : public Testing::UnlockFixture {};

TEST_F(UnlockDetailViewTest, CardsFollowTheTableOrderOfTheEntrysKey) {
  struct Case {
    const char* name;
    std::string key;
    std::vector<std::string> subs;  // in the entry's order
    std::size_t slots;
    std::vector<std::string> shown;
  };
  // The order comes from a table chosen by the entry's key, not from the entry. For "art_frost"
  // the unlisted "zz" is dropped without leaving a gap, so two of three slots are filled. For
  // "path_mage" the two slots take the first two in table order and the rest are not shown.
  const Case cases[] = {
      {"unknown key: all hidden", "nobody", {"w_strike"}, 6, {}},
      {"four of six, in table order",
       "path_warrior",
       {"w_last", "w_guard", "w_strike", "w_roar"},
       6,
       {"w_strike", "w_guard", "w_roar", "w_last"}},
      {"foreign sub-records dropped",
       "art_frost",
       {"fr_frozen", "zz", "fr_chill"},
       3,
       {"fr_chill", "fr_frozen"}},
      {"more cards than slots",
       "path_mage",
       {"m_bolt", "m_ward", "m_focus", "m_nova"},
       2,
       {"m_bolt", "m_ward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<UnlockSubRecord>> subs;
    for (const auto& key : c.subs) subs.push_back(Sub(key, {0}));
    Engine::Ref<UnlockDetailView> view = MakeDetailView(c.slots);
    // With false the cards get no upgrade state, so each shown card must keep its level group
    // hidden.
    view->Show(Entry(c.key, subs), false);
    EXPECT_EQ(ShownKeys(view), c.shown);
    for (const auto& slot : view->slots_) {
      if (!slot->ActiveSelf()) continue;
      EXPECT_FALSE(
          slot->GetComponentInChildren<UnlockSubRecordCard>(true)->levelGroup_->ActiveSelf());
    }
  }
}

TEST_F(UnlockDetailViewTest, WithUpgradeStateEveryShownCardGetsItsLevel) {
  Own("art_storm", {{"st_gust", 1}, {"st_shock", 0}});
  Engine::Ref<UnlockDetailView> view = MakeDetailView(3);
  // The entry lists "st_shock" first but the table puts "st_gust" first. The levels differ (1 and
  // 0), so a level matched by position instead of by key would show up in the texts below.
  view->Show(Entry("art_storm", {Sub("st_shock", {0, 1}), Sub("st_gust", {0, 1})}), true);
  ASSERT_EQ(ShownKeys(view), (std::vector<std::string>{"st_gust", "st_shock"}));
  auto card = [&](std::size_t i) {
    // Without the flag for inactive objects, this finds a card only in a shown slot, so it is used
    // for the first two alone.
    return view->slots_[i]->GetComponentInChildren<UnlockSubRecordCard>();
  };
  EXPECT_EQ(card(0)->levelText_->GetText(), "1/1");
  EXPECT_EQ(card(1)->levelText_->GetText(), "0/1");
  EXPECT_FALSE(view->slots_[2]->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
