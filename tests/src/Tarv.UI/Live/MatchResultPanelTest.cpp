// The match result panel: the rating, tier and grant lines as known answers (a fall of 20 with
// no plus sign, an unchanged rating, the currency total first), the shown and hidden lines of
// a result and of the retry view, the close callback running once per show, and the currency
// icon written only by the newest show, never into a destroyed panel.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Live/FlowTexts.h"
#include "Tarv.UI/Live/MatchResultPanel.h"
#include "Tarv.UI/Kit/Cells/CurrencyIconCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabBuilder.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace ResultTexts = FlowTexts;
using Dto::MatchGrant863;
using Dto::ValueChange863;
using Grants = std::optional<std::vector<std::shared_ptr<MatchGrant863>>>;

// The arguments fill the record by position, so the old value comes first. Both are 32-bit, which
// lets a case pass INT_MIN and INT_MAX unchanged.
std::shared_ptr<ValueChange863> Change(std::int32_t before, std::int32_t after) {
  return std::make_shared<ValueChange863>(ValueChange863{before, after});
}
// Both views are copied into owned strings, so a temporary passed as an argument need not outlive
// the call.
std::shared_ptr<MatchGrant863> Grant(std::string_view kind, std::string_view name,
                                     std::int32_t amount) {
  return std::make_shared<MatchGrant863>(
      MatchGrant863{std::string(kind), std::string(name), amount});
}
// Wraps the middle part in the style and the shared opening and closing. The caller passes
// separator, delta opening and sign inside `numbers`, so each case spells out the part it is
// about.
std::string Rating(std::string_view style, std::string_view numbers) {
  return std::string(ResultTexts::kRatingOpening) + std::string(style) + std::string(numbers) +
         std::string(ResultTexts::kRatingClosing);
}

// The expected lines are put together from the ResultTexts constants, so the test fixes the order
// of the parts, the style chosen and the sign, not the markup itself.
TEST(MatchResultFormat, RatingLinesCarryTheirStyleAndSign) {
  struct Case {
    std::shared_ptr<ValueChange863> change;
    std::string expected;
  };
  const std::string sep(ResultTexts::kRatingSeparator);
  const std::string open(ResultTexts::kRatingDeltaOpening);
  // 1180 - 1200 gives "-20" in the fall style, 1012 - 1000 gives "+12" in the rise style, and
  // equal values give a bare "0". INT_MAX - INT_MIN is 2147483647 + 2147483648 = 4294967295, which
  // a 32-bit subtraction could not hold. A null change gives an empty string.
  const std::vector<Case> cases = {
      {Change(1200, 1180), Rating(ResultTexts::kStyleFall, "1200" + sep + "1180" + open + "-20")},
      {Change(1000, 1000), Rating(ResultTexts::kStyleSame, "1000" + sep + "1000" + open + "0")},
      {Change(1000, 1012), Rating(ResultTexts::kStyleRise, "1000" + sep + "1012" + open + "+12")},
      // The whole 32-bit range: the difference is taken in 64 bits and keeps its sign.
      {Change(INT_MIN, INT_MAX),
       Rating(ResultTexts::kStyleRise, std::to_string(INT_MIN) + sep + std::to_string(INT_MAX) + open +
                                     "+4294967295")},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(MatchResultPanel::FormatRatingChange(c.change), c.expected);
  }
}

// A rise and a fall each have their own opening and closing around both numbers, while an
// unchanged tier shows its number once, without the separator. A null change gives nullopt here,
// where the rating formatter gives an empty string.
TEST(MatchResultFormat, TierLinesRiseFallOrStay) {
  const std::string sep(ResultTexts::kTierSeparator);
  EXPECT_EQ(MatchResultPanel::FormatTierChange(Change(2, 3)),
            std::string(ResultTexts::kTierRiseOpening) + "2" + sep + "3" + std::string(ResultTexts::kTierRiseClosing));
  EXPECT_EQ(MatchResultPanel::FormatTierChange(Change(3, 2)),
            std::string(ResultTexts::kTierFallOpening) + "3" + sep + "2" + std::string(ResultTexts::kTierFallClosing));
  EXPECT_EQ(MatchResultPanel::FormatTierChange(Change(4, 4)), std::string(ResultTexts::kTierSamePrefix) + "4");
  EXPECT_EQ(MatchResultPanel::FormatTierChange(nullptr), std::nullopt);
}

TEST(MatchResultFormat, GrantsPutTheCurrencyTotalFirst) {
  const std::string currency(Keys::kMatchGrantCurrency);
  const std::string heading(ResultTexts::kGrantsHeading);
  const std::string prefix(ResultTexts::kCurrencyPrefix);
  const std::string item = "Spark charm" + std::string(ResultTexts::kGrantLineSeparator) + "1";
  const std::string next(ResultTexts::kGrantsSeparator);
  struct Case {
    std::string name;
    Grants grants;
    // nullopt means there is no grants text at all, which is kept apart from an empty string.
    std::optional<std::string> text;
    bool currency;
  };
  // In the first case the item is listed before the coins, yet the two currency entries are merged
  // into one total, 30 + 20 = 50, and placed ahead of it. "B" before "A" shows that items are not
  // sorted. When no entry has a positive amount the result is nullopt, not a heading with nothing
  // under it. The last total is 2 * 2147483647 = 4294967294.
  const std::vector<Case> cases = {
      {"30 + 20 + an item",
       std::vector{Grant("item", "Spark charm", 1), Grant(currency, "Coins", 30),
                   Grant(currency, "Coins", 20)},
       heading + prefix + "50" + next + item, true},
      {"items only keep their order",
       std::vector{Grant("item", "B", 2), Grant("item", "A", 1)},
       heading + "B" + std::string(ResultTexts::kGrantLineSeparator) + "2" + next + "A" +
           std::string(ResultTexts::kGrantLineSeparator) + "1",
       false},
      {"zero and negative amounts and null entries", 
       std::vector<std::shared_ptr<MatchGrant863>>{Grant(currency, "Coins", 0), nullptr,
                                                   Grant("item", "X", -3)},
       std::nullopt, false},
      {"no list", std::nullopt, std::nullopt, false},
      // Totals beyond 32 bits do not wrap into a negative number.
      {"near the limit",
       std::vector{Grant(currency, "Coins", INT_MAX), Grant(currency, "Coins", INT_MAX)},
       heading + prefix + "4294967294", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as the opposite of the expected value, so a path that forgets to write the out
    // parameter fails, including the paths that return nullopt.
    bool hasCurrency = !c.currency;
    EXPECT_EQ(MatchResultPanel::FormatGrants(c.grants, hasCurrency), c.text);
    EXPECT_EQ(hasCurrency, c.currency);
  }
}

// Builds one panel from a prefab made in code and lets each test decide how icon loads are
// answered. The icon cache is static and outlives a fixture, so it is reset on both sides of every
// test.
class MatchResultPanelTest : public testing::Test {
 protected:
  MatchResultPanelTest() {
    CurrencyIconCache::ResetStatics();
    Engine::PrefabBuilder builder;
    auto root = builder.Root("MatchResultPanel");
    auto panel = root.Child("Panel");
    auto windowClose = panel.Child("WindowClose");
    auto windowCloseButton = windowClose.Add("Button");
    // Returns the handle of the Text component, not of the child holding it, because the panel's
    // fields are wired to components.
    auto text = [&](const char* name) { return panel.Child(name).Add("Text").GetHandle(); };
    const auto title = text("Title");
    const auto rating = text("Rating");
    const auto tier = text("Tier");
    const auto bonus = text("Bonus");
    const auto grants = text("Grants");
    const auto note = text("Note");
    const auto icon = panel.Child("Icon").Add("Image").GetHandle();
    const auto close = panel.Child("Close").Add("Button").GetHandle();
    // There are two close buttons: this one belongs to the window, while the panel gets the
    // separate "Close" child below. The callback test clicks the panel's own.
    auto window = root.Add("PopupWindow")
                      .Set("panel", panel.GetHandle())
                      .Set("closeButton", windowCloseButton.GetHandle());
    root.Add("MatchResultPanel")
        .Set("window", window.GetHandle())
        .Set("titleText", title)
        .Set("ratingText", rating)
        .Set("tierText", tier)
        .Set("bonusText", bonus)
        .Set("grantsText", grants)
        .Set("currencyIcon", icon)
        .Set("closeButton", close)
        .Set("noteText", note);
    // The builder only describes the objects; the live ones come from its JSON. A constructor
    // cannot use ASSERT macros, so a missing panel component is first caught by a test's own
    // check.
    object_ = world_.InstantiateJson(builder.ToJson());
    panel_ = object_->GetComponent<MatchResultPanel>();
  }
  // The destructor body runs before any member is destroyed, so the cache is reset while the
  // vectors used by the loader lambdas still exist.
  ~MatchResultPanelTest() override { CurrencyIconCache::ResetStatics(); }

  // The fixture keeps the shared pointers to texture and sprite, so both last until the test ends,
  // whatever the panel or the cache does with the returned reference.
  Engine::Ref<Engine::Sprite> MakeSprite() {
    auto texture = Engine::Texture2D::Create(4, 4);
    textures_.push_back(texture);
    sprites_.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4)));
    return Engine::Ref<Engine::Sprite>(sprites_.back());
  }
  // The icon loads are completed by the test.
  void HoldIconLoads() {
    // Each call of the loader adds one pending source, so loads_.size() counts the loads started
    // and the index gives their order. Nothing is answered until a test sets the result.
    CurrencyIconCache::SetLoader([this] {
      loads_.emplace_back();
      return loads_.back().GetTask();
    });
  }
  // The rating is fixed at 1200 to 1180, and tier and bonus stay unset, so those lines have
  // nothing to show unless a test fills them in.
  static std::shared_ptr<Dto::MessageScreenRecord863> Status(std::string outcome, Grants grants) {
    auto status = std::make_shared<Dto::MessageScreenRecord863>();
    status->Status = std::string(Keys::kLiveModeFinished);
    status->Outcome = std::move(outcome);
    status->Rating = Change(1200, 1180);
    status->Grants = std::move(grants);
    return status;
  }
  // Reads the text object's own active flag, so a line is judged apart from whether the whole
  // panel is open.
  static bool Shown(const Engine::Ref<Engine::Text>& text) {
    return text->GetGameObject()->ActiveSelf();
  }

  // Declared first and so destroyed last: the references and pending loads below go before the
  // world they belong to.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<MatchResultPanel> panel_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  std::vector<Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>>> loads_;
};

TEST_F(MatchResultPanelTest, AResultShowsItsLinesAndTheRetryViewHidesThem) {
  ASSERT_TRUE(panel_);
  // This loader answers without waiting for anything. It must be set before Show, because Show is
  // what asks for the icon.
  CurrencyIconCache::SetLoader([this]() -> Engine::Task<Engine::Ref<Engine::Sprite>> {
    co_return MakeSprite();
  });
  auto status = Status(std::string(Keys::kMatchOutcomeWin),
                       std::vector{Grant(Keys::kMatchGrantCurrency, "Coins", 30)});
  status->Bonus = std::make_shared<Dto::MatchBonus863>(Dto::MatchBonus863{"Streak", 2});
  panel_->Show(status, nullptr, "");
  world_.StepFrames(3);
  EXPECT_TRUE(object_->ActiveSelf());
  EXPECT_EQ(panel_->TitleText()->GetText(), ResultTexts::kTitleWin);
  // The expected text comes from the formatter itself, whose output has known answers in the
  // format tests; what is checked here is that the panel passes the record's rating to it.
  EXPECT_EQ(panel_->RatingText()->GetText(), MatchResultPanel::FormatRatingChange(Change(1200, 1180)));
  EXPECT_FALSE(Shown(panel_->TierText()));
  EXPECT_TRUE(Shown(panel_->BonusText()));
  EXPECT_EQ(panel_->BonusText()->GetText(), std::string(ResultTexts::kBonusOpening) + "Streak" +
                                                std::string(ResultTexts::kBonusSeparator) + "2" +
                                                std::string(ResultTexts::kBonusClosing));
  EXPECT_TRUE(Shown(panel_->GrantsText()));
  EXPECT_EQ(panel_->NoteText()->GetText(), ResultTexts::kDefaultNote);
  EXPECT_TRUE(panel_->CurrencyIcon()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(panel_->CurrencyIcon()->Sprite());

  // Titles by outcome.
  panel_->Show(Status(std::string(Keys::kMatchOutcomeDraw), std::nullopt), nullptr, "note");
  // The same panel is reused without being closed, so this show must also undo the grants line and
  // the icon left by the win before it.
  EXPECT_EQ(panel_->TitleText()->GetText(), ResultTexts::kTitleDraw);
  EXPECT_EQ(panel_->NoteText()->GetText(), "note");
  EXPECT_FALSE(Shown(panel_->GrantsText()));
  EXPECT_FALSE(panel_->CurrencyIcon()->GetGameObject()->ActiveSelf());
  panel_->Show(Status("loss", std::nullopt), nullptr, "");
  // "loss" has no title of its own and falls to the same title as a missing record.
  EXPECT_EQ(panel_->TitleText()->GetText(), ResultTexts::kTitleOther);
  // A missing record shows the other title and empty lines rather than failing.
  panel_->Show(nullptr, nullptr, "");
  EXPECT_EQ(panel_->TitleText()->GetText(), ResultTexts::kTitleOther);
  EXPECT_EQ(panel_->RatingText()->GetText(), "");

  panel_->ShowRetry(nullptr);
  EXPECT_EQ(panel_->TitleText()->GetText(), ResultTexts::kRetryTitle);
  // The retry view puts its message in the rating line, which is why that line is not among the
  // hidden ones.
  EXPECT_EQ(panel_->RatingText()->GetText(), ResultTexts::kRetryText);
  EXPECT_FALSE(Shown(panel_->TierText()));
  EXPECT_FALSE(Shown(panel_->BonusText()));
  EXPECT_FALSE(Shown(panel_->GrantsText()));
  EXPECT_EQ(panel_->NoteText()->GetText(), ResultTexts::kRetryNote);
}

TEST_F(MatchResultPanelTest, TheCallbackOfTheLastShowRunsOncePerShow) {
  int first = 0;
  int second = 0;
  panel_->Show(Status("win", std::nullopt), [&] { ++first; }, "");
  // Showing again while the panel is open replaces the callback without running the earlier one,
  // so `first` stays 0. The second Hide finds the callback already used, so `second` stops at 1.
  panel_->ShowRetry([&] { ++second; });
  panel_->Window()->Hide();
  panel_->Window()->Hide();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The panel's own close button closes through the window.
  panel_->Show(Status("win", std::nullopt), [&] { ++first; }, "");
  Engine::Ref<Engine::Transform> close = object_->GetTransform()->Find("Panel/Close");
  ASSERT_TRUE(close);
  // Invoke runs the click's listeners directly, so the callback and the hidden panel can be
  // checked without stepping the world.
  close->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(object_->ActiveSelf());
}

TEST_F(MatchResultPanelTest, OnlyTheNewestShowWritesTheIcon) {
  HoldIconLoads();
  const auto coins = std::vector{Grant(Keys::kMatchGrantCurrency, "Coins", 5)};
  panel_->Show(Status("win", coins), nullptr, "");
  ASSERT_EQ(loads_.size(), 1u);
  // While its icon is loading, the image is disabled so that no empty picture shows; a result
  // without currency deactivates the icon's whole object instead.
  EXPECT_FALSE(panel_->CurrencyIcon()->Enabled());
  // A second show without currency: the first load's answer must not bring the icon back.
  panel_->Show(Status("win", std::nullopt), nullptr, "");
  // The answer to the first show arrives after the second, and the step gives the waiting code its
  // chance to run before the checks.
  loads_[0].TrySetResult(MakeSprite());
  world_.Step();
  EXPECT_FALSE(panel_->CurrencyIcon()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->CurrencyIcon()->Sprite());

  // Two shows with currency share the load; the newest one writes the cached sprite.
  CurrencyIconCache::ResetStatics();
  // loads_ is not emptied, so it still holds the answered load of the first half. The next load is
  // therefore index 1, and a size of 2 means one new load.
  HoldIconLoads();
  panel_->Show(Status("win", coins), nullptr, "");
  panel_->Show(Status("win", coins), nullptr, "");
  ASSERT_EQ(loads_.size(), 2u);  // one new load for both shows
  const Engine::Ref<Engine::Sprite> sprite = MakeSprite();
  loads_[1].TrySetResult(sprite);
  world_.Step();
  EXPECT_EQ(panel_->CurrencyIcon()->Sprite(), sprite);
  EXPECT_TRUE(panel_->CurrencyIcon()->Enabled());
  // The sprite also has to stay in the cache, so that a later show can find it there.
  EXPECT_EQ(CurrencyIconCache::GetCached(), sprite);
}

TEST_F(MatchResultPanelTest, AnIconArrivingAfterThePanelWentIsDropped) {
  HoldIconLoads();
  panel_->Show(Status("win", std::vector{Grant(Keys::kMatchGrantCurrency, "Coins", 5)}), nullptr, "");
  ASSERT_EQ(loads_.size(), 1u);
  // The panel goes while its load is still pending, so the code waiting for the sprite resumes
  // with its target gone.
  Engine::Object::DestroyImmediate(object_);
  loads_[0].TrySetResult(MakeSprite());
  world_.Step();
  // A reference to a destroyed object tests as false. The log checks follow the step, since an
  // error or exception from the resumed code would appear only then.
  EXPECT_FALSE(panel_);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "MatchResultPanel"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Tarv::UI
