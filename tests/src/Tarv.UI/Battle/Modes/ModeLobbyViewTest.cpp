/*
 * Tests the lobby's reward track, first the window and fill arithmetic as static functions, then a
 * hand-wired ModeLobbyView in a test world. MakeTrack and Thresholds build the entries, State
 * wraps them in a lobby state, and MakeView supplies the slots, arrows, pips and buttons. Refresh
 * then puts the state into a fixed number of slots, of which slot i shows entry FirstIndex() + i.
 * The view tests refresh before they scroll or click, since the slots get their entries there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;

// The first `claimed` entries are marked claimed and the rest are not; a count past the end simply
// claims them all. Each entry gets its own reward object, so a test can swap one without touching
// the others.
TrackList MakeTrack(const std::vector<std::int32_t>& thresholds, std::size_t claimed) {
  TrackList track;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    auto entry = std::make_shared<TrackEntry>();
    entry->threshold = thresholds[i];
    entry->claimed = i < claimed;
    entry->reward = std::make_shared<GrantEntry>(
        GrantEntry{std::string(Tarv::Config::KeyTexts::kGrantBalance), "", 10});
    track.push_back(entry);
  }
  return track;
}

// Entry i gets threshold 10 * (i + 1): a count of 3 gives 10, 20, 30, and 0 gives an empty track.
std::vector<std::int32_t> Thresholds(int count) {
  std::vector<std::int32_t> values;
  for (int i = 1; i <= count; ++i) values.push_back(10 * i);
  return values;
}

// The expected index is the claimed count minus 1, held between 0 and count - window. With 10
// entries, 4 slots and 8 claimed, 7 is cut to 6, so the last slot shows entry 9. A track shorter
// than the window has no room to move and stays at 0.
TEST(ModeLobbyTrackTest, TheWindowStartsOneBeforeTheFirstUnclaimedEntry) {
  struct Case {
    int count;
    std::int32_t window;
    std::size_t claimed;
    std::int32_t first;
  };
  const Case cases[] = {
      {10, 4, 3, 2},                  // entries 0-2 claimed
      {10, 4, 10, 6},                 // all claimed: never past the end
      {10, 4, 0, 0},                  // none claimed
      {10, 4, 1, 0},  {10, 4, 8, 6},  // clamped to count - window
      {3, 4, 2, 0},                   // shorter than the window
      {0, 4, 0, 0},                   // empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.claimed));
    EXPECT_EQ(ModeLobbyView::InitialFirstIndex(MakeTrack(Thresholds(c.count), c.claimed), c.window),
              c.first);
  }
}

// Slot i sits at stops[i], and progress between two thresholds moves the fill evenly between their
// stops. 15 is half of 10..20, so the fill is 0.2 + 0.5 * 0.3 = 0.35. Below the first threshold it
// runs from 0 to the first stop: 5 of 10 gives 0.1. Reaching the last threshold fills the bar to
// 1, not just to its stop at 0.8.
TEST(ModeLobbyTrackTest, TheFillInterpolatesBetweenTheStopsOfTheWindow) {
  const std::vector<float> stops = {0.2f, 0.5f, 0.8f};
  struct Case {
    std::vector<std::int32_t> thresholds;
    std::int32_t first;
    std::int32_t progress;
    float fill;
  };
  const Case cases[] = {
      {{10, 20, 30}, 0, 15, 0.35f},
      {{10, 20, 30}, 0, 30, 1.0f},
      {{10, 20, 30}, 0, 0, 0.0f},
      {{10, 20, 30}, 0, 5, 0.1f},
      {{10, 20, 30}, 0, 25, 0.65f},
      // A window at 2 takes entry 1's threshold (20) as the lower end: 25 is half of 20..30.
      {{10, 20, 30, 40, 50}, 2, 25, 0.1f},
      {{10, 10, 30}, 0, 10, 0.5f + 0.3f * 0.0f},  // equal thresholds: no division by zero
      {{10, 20, 30}, 3, 50, 0.0f},                // nothing in the window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.progress));
    EXPECT_NEAR(
        ModeLobbyView::ComputeTrackFill(MakeTrack(c.thresholds, 0), c.first, c.progress, stops),
        c.fill, 1e-6f);
  }
}

class ModeLobbyViewTest : public testing::Test {
 protected:
  Ref<TrackEntryView> MakeItem(int i) {
    Ref<Engine::GameObject> object = world_.CreateObject("Item" + std::to_string(i));
    // Slots rest 100 apart, so slot 1 rests at x = 100, the value the scrolling test measures its
    // slide against.
    object->AddComponent<Engine::RectTransform>()->SetAnchoredPosition({100.0f * i, 0.0f});
    // The item stays inactive while its parts are attached, so activation never meets a half-wired
    // one. MakeView does the same for the view.
    object->SetActive(false);
    Ref<TrackEntryView> item = object->AddComponent<TrackEntryView>();
    item->thresholdText_ = world_.CreateWith<Engine::Text>("Threshold");
    item->rewardButton_ = CellParts::MakeRewardCellButton(world_);
    item->canvasGroup_ = object->AddComponent<Engine::CanvasGroup>();
    item->lockedMark_ = world_.CreateObject("Locked");
    item->claimedMark_ = world_.CreateObject("Claimed");
    item->claimableMark_ = world_.CreateObject("Claimable");
    item->claimButton_ = world_.CreateWith<Engine::Button>("Claim");
    object->SetActive(true);
    return item;
  }
  Ref<ModeLobbyView> MakeView(int windowSize) {
    Ref<Engine::GameObject> object = world_.CreateObject("Lobby");
    object->SetActive(false);
    Ref<ModeLobbyView> view = object->AddComponent<ModeLobbyView>();
    for (int i = 0; i < windowSize; ++i) view->trackItems_.push_back(MakeItem(i));
    view->trackFill_ = world_.CreateWith<Engine::Image>("Fill");
    // One stop per slot for a window of four; the fill expected in the refresh test is worked out
    // from the first two.
    view->fillStops_ = {0.1f, 0.4f, 0.7f, 0.9f};
    view->prevButton_ = world_.CreateWith<Engine::Button>("Prev");
    view->nextButton_ = world_.CreateWith<Engine::Button>("Next");
    view->playButton_ = world_.CreateWith<Engine::Button>("Play");
    Ref<PipRow> pips = world_.CreateWith<PipRow>("Pips");
    filled_ = sprites_.Make();
    empty_ = sprites_.Make();
    pips->filledSprite_ = filled_;
    pips->emptySprite_ = empty_;
    // One pip more than the maxEntries of 4 that State sets, so a refresh has a surplus pip to
    // hide.
    for (int i = 0; i < 5; ++i) pips->pips_.push_back(world_.CreateWith<Engine::Image>("Pip"));
    view->pips_ = pips;
    view->balanceText_ = world_.CreateWith<Engine::Text>("Balance");
    object->SetActive(true);
    return view;
  }
  // Fills in the title, totals and track that a default-built state lacks; Refresh throws on such
  // a bare state.
  ModeLobbyState State(int trackCount, std::size_t claimed, std::int32_t entries,
                       std::int32_t progress) {
    ModeLobbyState state;
    state.open = true;
    state.entries = entries;
    state.maxEntries = 4;
    state.progress = progress;
    state.title = std::make_shared<ModeLobbyState::Title>(ModeLobbyState::Title{"Title"});
    state.totals = std::make_shared<ModeLobbyState::Totals>();
    state.trackEntries = MakeTrack(Thresholds(trackCount), claimed);
    return state;
  }

  // Members are destroyed in reverse order, so the world, declared first, outlives the content,
  // the sprites and the references below it.
  Orlith::Testing::TestWorld world_;
  OfferTesting::ItemContent content_;
  CellParts::Sprites sprites_;
  Ref<Engine::Sprite> filled_;
  Ref<Engine::Sprite> empty_;
};

TEST_F(ModeLobbyViewTest, RefreshDrawsPipsTrackAndMarks) {
  Ref<ModeLobbyView> view = MakeView(4);
  // Three of ten entries are claimed, so the window starts at 3 - 1 = 2 and the last claimed entry
  // stays in view beside the open ones.
  view->Refresh(State(10, 3, 2, 35));
  EXPECT_EQ(view->FirstIndex(), 2);
  for (std::size_t i = 0; i < 5; ++i) {
    const Ref<Engine::Image>& pip = view->pips_->pips_[i];
    // Pips up to maxEntries are shown, and the first `entries` of them, here two, use the filled
    // sprite.
    EXPECT_EQ(pip->GetGameObject()->ActiveSelf(), i < 4) << i;
    if (i < 4) {
      EXPECT_TRUE(pip->Sprite() == (i < 2 ? filled_ : empty_)) << i;
    }
  }
  EXPECT_TRUE(view->playButton_->Interactable());
  // The slots show entries 2..5 (thresholds 30..60) at progress 35.
  const Ref<TrackEntryView>& claimed = view->trackItems_[0];  // threshold 30, claimed
  EXPECT_TRUE(claimed->claimedMark_->ActiveSelf());
  EXPECT_FALSE(claimed->claimButton_->GetGameObject()->ActiveSelf());
  const Ref<TrackEntryView>& locked = view->trackItems_[1];  // threshold 40 > 35
  EXPECT_TRUE(locked->lockedMark_->ActiveSelf());
  EXPECT_FALSE(locked->claimedMark_->ActiveSelf());
  EXPECT_FALSE(locked->claimableMark_->ActiveSelf());
  // Only the locked slot is dimmed; a claimed one keeps full opacity and is told apart by its
  // mark.
  EXPECT_FLOAT_EQ(locked->canvasGroup_->Alpha(), 0.55f);
  EXPECT_FLOAT_EQ(claimed->canvasGroup_->Alpha(), 1.0f);
  EXPECT_EQ(locked->thresholdText_->GetText(), "40");
  // Lower end 20 (entry 1), first slot 30 at 0.1, second 40 at 0.4: 35 is half way.
  EXPECT_NEAR(view->trackFill_->FillAmount(), 0.25f, 1e-6f);

  // No entries left turns the play button off. With nothing claimed the window goes back to 0, and
  // progress 10 against threshold 10 shows that an exact match counts as reached.
  ModeLobbyState none = State(10, 0, 0, 10);
  view->Refresh(none);
  EXPECT_FALSE(view->playButton_->Interactable());
  const Ref<TrackEntryView>& claimable = view->trackItems_[0];  // threshold 10 reached
  EXPECT_TRUE(claimable->claimableMark_->ActiveSelf());
  EXPECT_TRUE(claimable->claimButton_->GetGameObject()->ActiveSelf());

  ModeLobbyState broken;
  EXPECT_THROW(view->Refresh(broken), Engine::NullReferenceError);
}

TEST_F(ModeLobbyViewTest, ScrollingStopsAtTheEndsAndSlidesInBetween) {
  Ref<ModeLobbyView> view = MakeView(4);
  // Six entries in four slots leave the first index a range of 0 to 2.
  view->Refresh(State(6, 0, 1, 0));
  // At an end of a longer track the arrow stays visible but cannot be pressed.
  EXPECT_TRUE(view->prevButton_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->prevButton_->Interactable());
  EXPECT_TRUE(view->nextButton_->Interactable());
  const Ref<Engine::RectTransform> rect =
      view->trackItems_[1]->GetGameObject()->GetComponent<Engine::RectTransform>();

  view->Scroll(-1);  // at the start: nothing, no slide
  EXPECT_EQ(view->FirstIndex(), 0);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.0f);

  // The index changes at once while the slots are pushed 60 to the side and return to their
  // resting place, so slots are reused for new entries instead of travelling along the track.
  view->Scroll(1);
  EXPECT_EQ(view->FirstIndex(), 1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 160.0f);  // pushed by 60, tweening back
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.0f);
  // A step too large is cut to the last valid index: 1 + 5 becomes 2, and slot 3 then shows entry
  // 5 with threshold 60.
  view->Scroll(5);
  EXPECT_EQ(view->FirstIndex(), 2);
  EXPECT_FALSE(view->nextButton_->Interactable());
  EXPECT_EQ(view->trackItems_[3]->Entry()->threshold, 60);

  // A track shorter than the window: arrows hidden, the last slots hidden.
  view->Refresh(State(2, 0, 1, 0));
  EXPECT_FALSE(view->prevButton_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->nextButton_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->trackItems_[2]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->trackItems_[3]->GetGameObject()->ActiveSelf());
}

TEST_F(ModeLobbyViewTest, ClicksAreForwardedAsEvents) {
  Ref<ModeLobbyView> view = MakeView(2);
  std::vector<std::int32_t> claimedThresholds;
  std::vector<std::string> rewards;
  // The owned reward refers to "skin", so its definition has to be served before Refresh asks for
  // it.
  content_.Serve({"skin"}, "DefinitionKind5", "Skills/");
  int plays = 0;
  view->EntryClicked.Add(
      [&](std::shared_ptr<TrackEntry> e) { claimedThresholds.push_back(e->threshold); });
  // A payload without an id is recorded as "?", which fails the comparison below instead of
  // throwing inside the handler.
  view->RewardClicked.Add(
      [&](RewardCellButton::Payload d) { rewards.push_back(d->Id.value_or("?")); });
  view->PlayRequested.Add([&] { ++plays; });
  // Progress 15 reaches threshold 10 but not 20. The first slot can therefore be claimed, while
  // the second is still locked and its reward can be clicked all the same.
  ModeLobbyState state = State(3, 0, 1, 15);
  state.trackEntries[1]->reward = std::make_shared<GrantEntry>(
      GrantEntry{std::string(Tarv::Config::KeyTexts::kGrantOwned), "skin", 1});
  view->Refresh(state);
  const Ref<RewardCellButton> itemButton = view->trackItems_[1]->rewardButton_;
  // The payload arrives some time after Refresh, so the click has to wait for it.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return static_cast<bool>(itemButton->ClickPayload()); },
                                      10));
  view->trackItems_[0]->claimButton_->OnClick().Invoke();
  // The balance reward of the first entry is not clickable; the owned one is.
  view->trackItems_[0]->rewardButton_->Button()->OnClick().Invoke();
  itemButton->Button()->OnClick().Invoke();
  view->playButton_->OnClick().Invoke();
  EXPECT_EQ(claimedThresholds, std::vector<std::int32_t>{10});
  // Exactly one id also proves that the click on the balance reward raised no event.
  EXPECT_EQ(rewards, std::vector<std::string>{"skin"});
  EXPECT_EQ(plays, 1);

  // Destroying the view takes its forwarding handlers off the buttons it does not own.
  EXPECT_TRUE(itemButton->HasClickedHandlers());
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(view->GetGameObject()));
  EXPECT_FALSE(itemButton->HasClickedHandlers());
}

}  // namespace
