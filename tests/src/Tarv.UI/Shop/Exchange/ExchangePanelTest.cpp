// The exchange panel over the loopback backend (real session envelopes): the catalogue built in
// the lists' order with the entries whose item is missing left out, filtered and paged through
// the view, a malformed requirement failing the load, and the exchange with its local change, a
// base item the player lacks, and a failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanel.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "tests/src/Tarv.UI/Shop/Exchange/ExchangeFixture.h"

namespace Tarv::UI {
namespace {

using namespace ExchangeTesting;
namespace PanelTexts = ExchangePanelTexts;

class ExchangePanelTest : public ExchangeFixture {
 protected:
  ExchangePanelTest() { AddOverlayPopupEntries(*registry_); }

  // Makes the panel from its document (its Start reads the end time and the catalogue).
  void OpenPanel(Engine::Ref<Engine::AudioClip> music = nullptr) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PanelTexts::kPanelPrefab);
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<ExchangePanel>();
    ASSERT_TRUE(panel_);
    panel_->SetMusic(std::move(music));
    Settle();
  }
  std::vector<std::string> FilteredIds() const {
    std::vector<std::string> ids;
    for (const ExchangeEntry& entry : panel_->FilteredEntries()) ids.push_back(entry.Id);
    return ids;
  }
  const ExchangeEntry* EntryOf(const std::string& id) const {
    for (const ExchangeEntry& entry : panel_->Entries()) {
      if (entry.Id == id) return &entry;
    }
    return nullptr;
  }
  Engine::Ref<NoticePopup> Notice() {
    return registry_->GetByName<NoticePopup>(PopupNames::kNoticePopup);
  }
  // The info popup's message while it is open, else "".
  std::string InfoMessage() {
    Engine::Ref<InfoPopup> info = registry_->GetByName<InfoPopup>(PopupNames::kInfoPopup);
    if (!info->GetGameObject()->ActiveSelf()) return {};
    return info->GetTransform()
        ->Find("Panel/Message")
        ->GetGameObject()
        ->GetComponent<Engine::Text>()
        ->GetText();
  }

  Engine::Ref<ExchangePanel> panel_;
};

// The six lists are read in the order A, D, B, C, F, E; an entry whose item has no definition is
// dropped; the tabs' categories are the entries'; a page beyond the last shows the last and a
// negative one the first (four cells a page).
TEST_F(ExchangePanelTest, TheCatalogueIsBuiltInListOrderFilteredAndPaged) {
  Serve(Texts::kCategoryTwoSided, {"a", "b", "c", "d", "e", "f"});
  Serve(Texts::kCategoryLevelled, {"u"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Offer("a", Texts::kCategoryTwoSided)};
  answer.offersB = std::vector{Offer("b", Texts::kCategoryTwoSided), Offer("gone", "gear")};
  answer.offersC = std::vector{Offer("c", Texts::kCategoryTwoSided)};
  answer.offersD = std::vector{Offer("d", Texts::kCategoryTwoSided)};
  answer.offersE = std::vector{Offer("u", Texts::kCategoryLevelled)};
  answer.offersF = std::vector{Offer("f", Texts::kCategoryTwoSided)};
  AnswerList(answer);
  OpenPanel();
  EXPECT_EQ(FilteredIds(), (std::vector<std::string>{"a", "d", "b", "c", "f", "u"}));
  EXPECT_EQ(panel_->Categories().size(), 2u);
  EXPECT_EQ(panel_->View()->PageSize(), 4);
  EXPECT_EQ(panel_->View()->PageLabel()->GetText(), "1/2");

  struct Case {
    std::string key;
    std::int32_t asked;
    std::int32_t shown;
    const char* label;
  };
  for (const Case& c : {Case{std::string(PanelTexts::kAllCategories), 5, 1, "2/2"},
                        Case{std::string(PanelTexts::kAllCategories), -3, 0, "1/2"},
                        Case{std::string(Texts::kCategoryLevelled), 1, 0, "1/1"}}) {
    SCOPED_TRACE(c.label);
    panel_->ShowPage(c.key, c.asked);
    EXPECT_EQ(panel_->CurrentPage(), c.shown);
    EXPECT_EQ(panel_->View()->PageLabel()->GetText(), c.label);
  }
  EXPECT_EQ(FilteredIds(), std::vector<std::string>{"u"});
}

// Nothing to trade: one page, the empty marker, no cell shown.
// The entry's music takes over when the panel starts; an entry without music keeps what plays.
TEST_F(ExchangePanelTest, TheEntrysMusicPlaysWhenThePanelStarts) {
  AnswerOffers({});
  const std::shared_ptr<Engine::AudioClip> hub = Engine::AudioClip::Create("hub", 30000, 1, 1000);
  const std::shared_ptr<Engine::AudioClip> trades =
      Engine::AudioClip::Create("trades", 30000, 1, 1000);
  Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::Instance();
  ASSERT_TRUE(audio);
  audio->PlayMusic(Engine::Ref<Engine::AudioClip>(hub));
  world_.Step();
  OpenPanel();
  EXPECT_TRUE(audio->CurrentMusicClip() == Engine::Ref<Engine::AudioClip>(hub));
  OpenPanel(Engine::Ref<Engine::AudioClip>(trades));
  EXPECT_TRUE(audio->CurrentMusicClip() == Engine::Ref<Engine::AudioClip>(trades));
}

TEST_F(ExchangePanelTest, AnEmptyCatalogueShowsOnePageAndTheEmptyMarker) {
  AnswerOffers({});
  OpenPanel();
  EXPECT_TRUE(panel_->Entries().empty());
  EXPECT_EQ(panel_->View()->PageLabel()->GetText(), "1/1");
  EXPECT_TRUE(panel_->View()->EmptyMarker()->ActiveSelf());
}

// A cost that does not read as material:count fails the whole load with one report; the
// overlay goes and nothing is listed.
TEST_F(ExchangePanelTest, AMalformedRequirementFailsTheLoadWithOneReport) {
  Serve(Texts::kCategoryTwoSided, {"a"});
  AnswerOffers({Offer("a", Texts::kCategoryTwoSided, {{"shard:x", 2}})});
  const int notices = NoticeA();
  OpenPanel();
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_TRUE(panel_->Entries().empty());
  EXPECT_FALSE(OverlayOpen());
}

// A confirmed trade sends the resolved id once, spends the tokens locally, adds the item, and
// draws the same page again with the tokens left; the info popup confirms.
TEST_F(ExchangePanelTest, ATradeSpendsTheTokensAddsTheItemAndRedraws) {
  Serve(Texts::kCategoryTwoSided, {"a", "b"});
  AnswerOffers({Offer("a", Texts::kCategoryTwoSided, {{kShard, 4}}),
                Offer("b", Texts::kCategoryTwoSided, {{kShard, 1}})});
  SetMaterial(kShard, 10);
  OpenPanel();
  EXPECT_EQ(panel_->Owned().at(kShard), 10);
  const ExchangeEntry* entry = EntryOf("a");
  ASSERT_TRUE(entry);
  panel_->OnExchangeRequested(*entry);
  ASSERT_TRUE(Notice()->GetGameObject()->ActiveSelf());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(Sent("POST", ExchangePath()), 1u);
  EXPECT_EQ(Material(kShard), 6);
  EXPECT_EQ(panel_->Owned().at(kShard), 6);
  EXPECT_TRUE(state_->Inventory->Has(std::string("a"), Texts::kCategoryTwoSided));
  EXPECT_EQ(InfoMessage(), PanelTexts::kDoneMessage);
  EXPECT_FALSE(OverlayOpen());
}

// A trade that upgrades an item the player lacks says so and sends nothing; a trade the backend
// refuses is reported and changes nothing locally.
TEST_F(ExchangePanelTest, AMissingBaseItemOrAFailedTradeChangesNothing) {
  Serve(Texts::kCategoryTwoSided, {"a", "base"});
  AnswerOffers({Offer("a", Texts::kCategoryTwoSided, {{kShard, 2}}, "base")});
  SetMaterial(kShard, 5);
  OpenPanel();
  const ExchangeEntry* entry = EntryOf("a");
  ASSERT_TRUE(entry);
  panel_->OnExchangeRequested(*entry);
  EXPECT_EQ(InfoMessage(), PanelTexts::kMissingBaseMessage);
  EXPECT_FALSE(Notice()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", ExchangePath()), 0u);

  session_.Route("POST", ExchangePath(), SessionAnswer::Error(400, "NOT_ENOUGH_ITEMS", "no"));
  const int notices = NoticeA();
  panel_->ExchangeAsync(*entry);
  Settle();
  EXPECT_EQ(Sent("POST", ExchangePath()), 1u);
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_EQ(Material(kShard), 5);
  EXPECT_FALSE(state_->Inventory->Has(std::string("a"), Texts::kCategoryTwoSided));
  EXPECT_FALSE(OverlayOpen());
}

// An owned look (kind "owned", its item the preset catalogue's entry) is listed beside a plain
// item; only its reward offers the preview, and a click shows the panel's own preview popup
// with the look's definition. Its trade unlocks it instead of adding an item, and its cell then
// shows it owned with no trade left to make.
TEST_F(ExchangePanelTest, AnOwnedLookOffersItsPreviewAndItsTradeUnlocksIt) {
  const std::string look = "res_look";
  const std::string owned(Config::KeyTexts::kGrantOwned);
  content_.ServeAsset("Items/Presets/catalog", "PresetCatalog",
                      R"({"Entries":[{"Id":"res_look","Name":"Look"}]})");
  content_.ServeAsset("Skills/res_look.def", "DefinitionKind5",
                      R"({"Id":"res_look","Name":"Look","KindKey":"costume"})");
  Serve(Texts::kCategoryTwoSided, {"a"});
  AnswerOffers({Offer("a", Texts::kCategoryTwoSided, {{kShard, 1}}),
                Offer(look, owned, {{kShard, 3}})});
  SetMaterial(kShard, 5);
  OpenPanel();
  ASSERT_EQ(FilteredIds(), (std::vector<std::string>{"a", look}));
  EXPECT_TRUE(panel_->Categories().contains(owned));
  const std::vector<Engine::Ref<RequirementCell>>& cells = panel_->View()->Cells();
  const Engine::Ref<RewardCellButton> plain = cells[0]->RewardCell();
  const Engine::Ref<RewardCellButton> reward = cells[1]->RewardCell();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return static_cast<bool>(reward->ClickPayload()); }, 10));
  EXPECT_FALSE(plain->Button()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(reward->Button()->GetGameObject()->ActiveSelf());

  Engine::Ref<ObjectPreviewPopup> popup =
      panel_->GetGameObject()->GetComponentInChildren<ObjectPreviewPopup>(true);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
  reward->Button()->OnClick().Invoke();
  EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
  ASSERT_TRUE(popup->Definition());
  EXPECT_EQ(popup->Definition()->Id, look);

  const ExchangeEntry* entry = EntryOf(look);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->IsOwned());
  panel_->OnExchangeRequested(*entry);
  ASSERT_TRUE(Notice()->GetGameObject()->ActiveSelf());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(Sent("POST", ExchangePath()), 1u);
  EXPECT_EQ(Material(kShard), 2);
  EXPECT_TRUE(state_->Inventory->GetUnlock(look));
  EXPECT_FALSE(state_->Inventory->Has(look, owned));
  EXPECT_TRUE(cells[1]->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(cells[1]->ExchangeButton()->GetGameObject()->ActiveSelf());
}

// The panel's open button shows in its document and opens the fixed content scene behind the
// loading overlay (the tests' catalogue has no such scene, so the navigator's line names it).
TEST_F(ExchangePanelTest, TheOpenButtonShowsAndOpensItsSceneBehindTheOverlay) {
  AnswerOffers({});
  OpenPanel();
  const Engine::Ref<Engine::Button> open = panel_->View()->OpenButton();
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->GetGameObject()->ActiveInHierarchy());
  std::vector<bool> overlayAtRequest;
  const Engine::EventToken token = Engine::Application::LogMessageReceived().Add(
      [&](const std::string& text, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Error && text.find("of 'FocusTarget'") != std::string::npos) {
          overlayAtRequest.push_back(OverlayOpen());
        }
      });
  open->OnClick().Invoke();
  world_.StepFrames(10);
  Engine::Application::LogMessageReceived().Remove(token);
  EXPECT_EQ(overlayAtRequest, std::vector<bool>{true});
  world_.ClearLog();
}

// An end time that cannot be read hides the countdown with a warning and no notice; a good one
// shows it.
TEST_F(ExchangePanelTest, TheEndTimeShowsOrHidesTheCountdown) {
  AnswerOffers({});
  AnswerEndTime("2030-01-01T00:00:00Z");
  OpenPanel();
  EXPECT_TRUE(panel_->View()->Countdown()->GetGameObject()->ActiveSelf());
  Engine::Object::DestroyImmediate(panel_->GetGameObject());

  session_.Route("GET", EndTimePath(), SessionAnswer::Error(400, "BOOM", "x"));
  const int notices = NoticeA();
  OpenPanel();
  EXPECT_FALSE(panel_->View()->Countdown()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(NoticeA(), notices);
}

}  // namespace
}  // namespace Tarv::UI
