// The offer page from its shipped prefab document: texts and price at once, pictures and
// item cells when their loads finish (only the newest Show's), the countdown, the buy button's
// balance check, the bundle line and the requirement line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Offers/OfferPage.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;
using OfferTesting::ItemId;
using OfferTesting::MakeOffer;

// Runs one page in a test world whose picture loads stay pending until a test finishes or fails
// them by key. That lets a test choose the order in which overlapping loads end. The checks read
// the page's own widgets, so they depend on the prefab having those wired.
class OfferPageTest : public testing::Test {
 protected:
  // The kit resources and registry come first, since the prefab load and the popups opened later
  // rely on them. The player state is reached through a shared instance, so it gets a new profile
  // for each test. The prefab is checked with EXPECT because gtest's ASSERT macros return from the
  // function and cannot be used in a constructor.
  OfferPageTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    content_.Serve({ItemId("a"), ItemId("b"), ItemId("c")});
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferPagePrefab);
    EXPECT_TRUE(prefab);
    page_ = Engine::Object::Instantiate(prefab)->GetComponent<OfferPage>();
    world_.Step();
  }
  // Shows the offer and lets its loads finish (its picture answered with a sprite).
  void ShowAndFinish(const OfferRecord& offer, bool owned = false) {
    // Show must come before Finish, which answers the request that Show made. The picture is
    // requested under the offer's key, so a page that uses an image set needs its set keys
    // finished instead.
    page_->Show(offer, owned);
    pictures_.Finish(offer.Key.value_or(""));
    Settle();
  }
  void Settle() { ASSERT_TRUE(world_.RunForSettled(0.3)); }
  std::vector<std::string> CellNames() const {
    std::vector<std::string> names;
    for (const auto& cell : page_->Cells()) names.push_back(cell->NameText()->GetText());
    return names;
  }
  // Counts the container's children rather than the page's cell list, so an object left behind by
  // an earlier or overtaken show is noticed even when the list looks right.
  std::size_t CellObjects() const {
    return static_cast<std::size_t>(page_->itemContainer_->ChildCount());
  }
  // A popup that was never opened may not be registered yet; that counts as not shown.
  bool LinkPopupShown() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }

  // Declared first so that it is destroyed last: members are destroyed in reverse order, and the
  // references below must go before the world they belong to.
  Orlith::Testing::TestWorld world_;
  OfferTesting::ItemContent content_;
  OfferTesting::HeldPictures pictures_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<OfferPage> page_;
};

TEST_F(OfferPageTest, ShowsTheOfferTextsAndOneCellPerItemThatExists) {
  // Slot 5's category is the stackable one; a key in another slot names no item there.
  OfferRecord offer = MakeOffer("k1", 1250, {"", "", ItemId("a"), "", ItemId("b"), ""});
  // With both format flags at their prefab values, the title and subtitle are upper-cased, the
  // description keeps its case and the price has no separators. Of the two keys only the one in
  // the fifth place gives a cell, so the count uses the single-item text.
  ShowAndFinish(offer);
  EXPECT_EQ(page_->titleText_->GetText(), "OFFER K1");
  EXPECT_EQ(page_->subtitleText_->GetText(), "SUB K1");
  EXPECT_EQ(page_->descriptionText_->GetText(), "About k1");
  EXPECT_EQ(page_->priceText_->GetText(), "1250");
  EXPECT_EQ(CellNames(), (std::vector<std::string>{ItemId("b")}));
  EXPECT_EQ(page_->itemCountText_->GetText(), std::string(Texts::kSingleItem));
  EXPECT_EQ(page_->OfferKey(), "k1");

  // The flags are set before the next Show because that call writes the title and price: "Offer
  // k2" keeps its case and 1250 becomes "1,250". Without item keys the earlier cell goes away and
  // the count reads "0 items".
  page_->keepTitleCase_ = true;
  page_->useNumberFormat_ = true;
  ShowAndFinish(MakeOffer("k2", 1250));
  EXPECT_EQ(page_->titleText_->GetText(), "Offer k2");
  EXPECT_EQ(page_->priceText_->GetText(), "1,250");
  EXPECT_TRUE(CellNames().empty());
  EXPECT_EQ(page_->itemCountText_->GetText(), "0 items");
}

TEST_F(OfferPageTest, OnlyTheNewestShowPlacesPicturesAndCells) {
  // Neither load is finished between the two calls, so both are pending when the second one takes
  // over.
  page_->Show(MakeOffer("old", 10, {"", "", "", "", ItemId("a")}), false);
  page_->Show(MakeOffer("new", 20, {"", "", "", "", ItemId("b")}), false);
  // Texts of the newer call are there at once.
  EXPECT_EQ(page_->titleText_->GetText(), "OFFER NEW");
  // The newer load ends first and the older one last. This is the order in which a late result
  // would overwrite the newer picture and cells if the page did not drop it.
  Engine::Ref<Engine::Sprite> newer = pictures_.Finish("new");
  Settle();
  pictures_.Finish("old");
  Settle();
  EXPECT_EQ(page_->mainImage_->Sprite(), newer);
  EXPECT_TRUE(page_->mainImage_->Enabled());
  EXPECT_EQ(CellNames(), (std::vector<std::string>{ItemId("b")}));
  EXPECT_EQ(CellObjects(), 1u);
  // The generation goes up with each Show, here 1 then 2, whether or not its loads have finished.
  EXPECT_EQ(page_->ShowGeneration(), 2);

  // A later show replaces the cells of the earlier one.
  ShowAndFinish(MakeOffer("third", 5, {"", "", "", "", ItemId("c")}));
  // One more frame, so that the replaced cell's object has left the container before the children
  // are counted.
  world_.Step();
  EXPECT_EQ(CellNames(), (std::vector<std::string>{ItemId("c")}));
  EXPECT_EQ(CellObjects(), 1u);
}

TEST_F(OfferPageTest, AFailedPictureLoadIsLoggedAndKeepsTheEarlierPicturesAndCells) {
  ShowAndFinish(MakeOffer("good", 1, {"", "", "", "", ItemId("a")}));
  Engine::Ref<Engine::Sprite> shown = page_->mainImage_->Sprite();
  // Cleared so that the log check below can only match the failure of this load.
  world_.ClearLog();
  page_->Show(MakeOffer("bad", 1, {"", "", "", "", ItemId("b")}), false);
  pictures_.Fail("bad");
  Settle();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "no picture bad"));
  // The item of the failed offer could be loaded, yet its cell is not placed either: pictures and
  // cells change together or not at all.
  EXPECT_EQ(page_->mainImage_->Sprite(), shown);
  EXPECT_EQ(CellNames(), (std::vector<std::string>{ItemId("a")}));
}

TEST_F(OfferPageTest, ImageSetsReplaceTheMainPictureOnlyWhenThePageHasSetImages) {
  // The set gives key "k" one picture, "k_1", and the layout gives the position and size that the
  // main image's rectangle takes for that key.
  page_->imageSets_ = {ImageSet{"k", {"k_1"}}};
  page_->imageLayouts_ = {ImageLayout("k", Engine::Vector2(12, 34), Engine::Vector2(56, 78))};
  page_->Show(MakeOffer("k", 1), false);
  Engine::Ref<Engine::Sprite> first = pictures_.Finish("k_1");
  Settle();
  // With a set in use the plain picture is not even requested, which is why this part finishes
  // "k_1" itself instead of calling ShowAndFinish.
  EXPECT_EQ(pictures_.Requested("k"), 0u);
  EXPECT_FALSE(page_->mainImage_->Enabled());
  EXPECT_EQ(page_->setImages_[0]->Sprite(), first);
  EXPECT_TRUE(page_->setImages_[0]->Enabled());
  // Fewer pictures than set images: the rest are off.
  EXPECT_FALSE(page_->setImages_[1]->Enabled());
  EXPECT_EQ(page_->mainImage_->RectTransform()->AnchoredPosition(), Engine::Vector2(12, 34));
  EXPECT_EQ(page_->mainImage_->RectTransform()->SizeDelta(), Engine::Vector2(56, 78));

  // The image set for "k" is still configured, but with no images to hold it the page falls back
  // to the single picture under the plain key.
  page_->setImages_.clear();
  ShowAndFinish(MakeOffer("k", 1));
  EXPECT_TRUE(page_->mainImage_->Enabled());
  EXPECT_TRUE(page_->mainImage_->Sprite());
}

TEST_F(OfferPageTest, TheCountdownShowsTheTimeLeftOrTheEndedText) {
  const Engine::DateTime now = Engine::DateTime::Parse("2026-03-01T10:00:00Z");
  // The clock is frozen, so the world steps below move frames and timers but not the time left.
  // From 10:00:00 on the 1st to 14:05:06 on the 3rd is 2 days, 4 hours, 5 minutes and 6 seconds.
  // The short text drops the seconds, so 30 seconds left reads "0d 0h 0m" and not "Ended".
  Engine::Clock::SetSource([now] { return now; });
  struct Case {
    const char* name;
    std::optional<std::string> end;
    bool longFormat;
    std::string remaining;
    std::string shortText;
  };
  const std::vector<Case> cases = {
      {"two days ahead", "2026-03-03T14:05:06Z", false, "2d 04:05:06", "2d 4h 5m"},
      {"long format", "2026-03-03T14:05:06Z", true, "2 days 04 hours 05 minutes 06 seconds",
       "2d 4h 5m"},
      {"no zone is universal time", "2026-03-01T10:00:30", false, "0d 00:00:30", "0d 0h 0m"},
      {"in the past", "2026-03-01T09:59:59Z", false, "Ended", "Ended"},
      {"exactly now", "2026-03-01T10:00:00Z", false, "Ended", "Ended"},
      {"unreadable", "next tuesday", false, "Ended", "Ended"},
      {"absent", std::nullopt, false, "Ended", "Ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfferRecord offer = MakeOffer("t", 1);
    offer.EndTime = c.end;
    page_->longRemainingFormat_ = c.longFormat;
    ShowAndFinish(offer);
    // Steps past a full second so that the countdown has had time to refresh before its texts are
    // read.
    world_.Step(1.1);
    world_.Step();
    EXPECT_EQ(page_->remainingText_->GetText(), c.remaining);
    EXPECT_EQ(page_->remainingShortText_->GetText(), c.shortText);
  }
  // The clock source is global, so it is reset here to keep the frozen time out of later tests.
  Engine::Clock::SetSource({});
}

TEST_F(OfferPageTest, BuyNeedsABalanceThatCoversThePrice) {
  ShowAndFinish(MakeOffer("p", 300));
  std::vector<std::string> bought;
  page_->buyCallback = [&](const OfferRecord& o) { bought.push_back(o.Key.value_or("")); };
  struct Case {
    std::int64_t balance;
    std::size_t bought;
    bool link;
  };
  // The bought numbers are running totals, since the list is not cleared between cases: 299 is one
  // short and adds nothing, 300 exactly covers the price and makes 1, and 5000000000, a balance
  // beyond 32 bits, makes 2.
  for (const Case& c : {Case{299, 0, true}, Case{300, 1, false}, Case{5000000000, 2, false}}) {
    SCOPED_TRACE(c.balance);
    // Closes the popup left by the case before; otherwise the 300 case would still find the one
    // that 299 opened.
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    Managers::AccountManager::Instance()->Balance = c.balance;
    page_->OnBuyClicked();
    EXPECT_EQ(bought.size(), c.bought);
    EXPECT_EQ(LinkPopupShown(), c.link);
  }
  page_->SetOwnedState(true);
  EXPECT_TRUE(page_->ownedObject_->ActiveSelf());
  EXPECT_FALSE(page_->buyButton_->GetGameObject()->ActiveSelf());
}

TEST_F(OfferPageTest, TheBundleLineShowsTheSavingOnTheBundleAndTheHintElsewhere) {
  ShowAndFinish(MakeOffer("b", 90));
  struct Case {
    const char* name;
    BundleSlotInfo info;
    bool bundleOwned;
    bool badge;
    bool hint;
  };
  // Parts of 120 against a bundle price of 90 save 30 / 120 = 25 percent. At 90 against 90 the
  // saving is 0 and the badge stays off even on the bundle's own page. Other pages show the hint
  // only while the bundle is not owned.
  const std::vector<Case> cases = {
      {"the bundle page", BundleSlotInfo(true, 0, 120, 90), false, true, false},
      {"the bundle page without a saving", BundleSlotInfo(true, 0, 90, 90), false, false, false},
      {"another page", BundleSlotInfo(false, 0, 120, 90), false, false, true},
      {"another page, bundle owned", BundleSlotInfo(false, 0, 120, 90), true, false, false},
      {"no bundle", BundleSlotInfo::None, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_->ApplyBundleInfo(c.info, c.bundleOwned);
    EXPECT_EQ(page_->discountBadge_->ActiveSelf(), c.badge);
    EXPECT_EQ(page_->bundleHintButton_->GetGameObject()->ActiveSelf(), c.hint);
    if (c.badge) {
      EXPECT_EQ(page_->discountText_->GetText(), "-25%");
      EXPECT_EQ(page_->partsTotalText_->GetText(), "120");
    }
    if (c.hint) {
      EXPECT_EQ(page_->bundleHintText_->GetText(), "Get everything for 90 and save 25%");
    }
  }
  int bundleJumps = 0;
  // The second action reaches the page's owner only through this callback.
  page_->bundleCallback = [&] { ++bundleJumps; };
  page_->RaiseSecondAction();
  EXPECT_EQ(bundleJumps, 1);
}

TEST_F(OfferPageTest, TheRequirementLineShowsUntilTheRequiredOfferIsBought) {
  ShowAndFinish(MakeOffer("r", 1));
  // Read before the first SetStatusText call, because the last two cases expect this text again
  // after the first two have set the requirement label.
  const std::string initialLabel = page_->requirementLabel_->GetText();
  struct Case {
    std::optional<std::string> title;
    bool met;
    bool shown;
    std::string label;
  };
  // An empty or absent title means there is no requirement, so the line stays hidden even though
  // met is false.
  const std::vector<Case> cases = {
      {"Starter", false, true, std::string(Texts::kRequirementLabel)},
      {"Starter", true, false, std::string(Texts::kRequirementLabel)},
      {"", false, false, initialLabel},
      {std::nullopt, false, false, initialLabel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.value_or("(none)"));
    page_->SetStatusText(c.title, c.met);
    EXPECT_EQ(page_->requirementObject_->ActiveSelf(), c.shown);
    EXPECT_EQ(page_->requirementLabel_->GetText(), c.label);
    if (c.shown) {
      EXPECT_EQ(page_->requirementText_->GetText(), "Requires Starter first");
    }
  }
}

}  // namespace
}  // namespace Tarv::UI
