// The selectable entry list in its offer panel over the loopback backend: moves wrap at both
// ends, swipes follow the last horizontal delta, a list without cards or with one card stays
// put (no modulo or division by zero), a purchase marks every card of its key, takes the
// price locally and ends the busy state, and a failed purchase ends it too, so the timer runs
// again.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Shop/Bundles/EntryListTexts.h"
#include "Tarv.UI/Shop/Bundles/SelectableEntryList.h"
#include "engine/ui/PointerEventData.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = EntryListTexts;
using TestSupport::SessionAnswer;

constexpr const char* kLoadPath = "player/looks-a/772";
constexpr const char* kBuyPath = "player/looks-a/773";

std::string Offer(const std::string& key, int price, int statusPrice) {
  return R"({"key772":")" + key + R"(","name772":"Look )" + key + R"(","price772":)" +
         std::to_string(price) + R"(,"statusPrice772":)" + std::to_string(statusPrice) + "}";
}
std::string Offers(const std::vector<std::string>& offers, const std::string& owned = "[]") {
  std::string json = R"({"entries772":[)";
  for (std::size_t i = 0; i < offers.size(); ++i) json += (i ? "," : "") + offers[i];
  return json + R"(],"ownedIds772":)" + owned + "}";
}

class SelectableEntryListTest : public Testing::ActivityFixture {
 protected:
  SelectableEntryListTest() {
    session_.Route("POST", kBuyPath, SessionAnswer::Empty());
    Core::TypeEventBus::Subscribe(selected_);
  }
  ~SelectableEntryListTest() override { Core::TypeEventBus::Unsubscribe(selected_); }

  void Open(const std::string& answer) {
    session_.Route("GET", kLoadPath, SessionAnswer::Json(answer));
    panel_ = Instantiate<AppearanceOfferPanel>("UI/Activities/AppearanceOfferPanel");
    ASSERT_TRUE(panel_);
    list_ = panel_->GetGameObject()->GetComponentInChildren<SelectableEntryList>();
    ASSERT_TRUE(list_);
    *list_->FindField<Engine::Ref<Engine::GameObject>>("cardPrefab") =
        Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferPreviewCardPrefab);
    auto tab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferTabPrefab);
    ASSERT_TRUE(tab);
    *list_->FindField<Engine::Ref<OfferTabCard>>("indicatorPrefab") =
        tab->GetComponent<OfferTabCard>();
    *list_->FindField<Engine::Ref<MessageDialog>>("purchaseDialog") = Dialog();
    *list_->FindField<Engine::Ref<AlertPopup>>("successAlert") = Alert();
    world_.Step();
    Settle();
  }
  void Swipe(float dx) {
    Engine::PointerEventData data(nullptr);
    data.SetDelta(Engine::Vector2(dx, 0.0f));
    list_->OnSwipe(data);
  }
  OfferPreviewCard* Card(std::size_t i) const {
    return list_->Cards()[i]->GetComponent<OfferPreviewCard>().Get();
  }

  Engine::Ref<AppearanceOfferPanel> panel_;
  Engine::Ref<SelectableEntryList> list_;
  std::vector<std::string> published_;
  Core::TypeEventBus::Handler<AppearanceOfferSelected> selected_{
      [this](const AppearanceOfferSelected& e) {
        published_.push_back(e.offer.Key.value_or("?"));
      }};
};

TEST_F(SelectableEntryListTest, MovesWrapAtBothEndsAndSwipesFollowTheLastDelta) {
  Open(Offers({Offer("a", 10, 5), Offer("b", 20, 10), Offer("c", 30, 15)}));
  ASSERT_EQ(list_->Cards().size(), 3u);
  ASSERT_EQ(list_->Indicators().size(), 3u);
  EXPECT_EQ(list_->CurrentIndex(), 0);
  EXPECT_TRUE(published_.empty());  // the first selection waits for a move

  struct Step {
    const char* name;
    int move;  // 1 next, -1 previous, 2 swipe with dx
    float dx;
    std::int32_t index;
  };
  const Step steps[] = {
      {"previous from 0", -1, 0, 2},
      {"next from 2", 1, 0, 0},
      {"next", 1, 0, 1},
      {"swipe right", 2, 30.0f, 0},
      {"swipe left", 2, -30.0f, 1},
      {"swipe none", 2, 0.0f, 1},
      {"swipe right wraps", 2, 5.0f, 0},
      {"swipe right again", 2, 5.0f, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.move == 1) list_->Next();
    if (s.move == -1) list_->Previous();
    if (s.move == 2) Swipe(s.dx);
    EXPECT_EQ(list_->CurrentIndex(), s.index);
    world_.StepFrames(40);
  }
  EXPECT_EQ(published_, (std::vector<std::string>{"c", "a", "b", "a", "b", "b", "a", "c"}));
  EXPECT_EQ(list_->FindEntry("b")->Name, std::optional<std::string>("Look b"));
  EXPECT_FALSE(list_->FindEntry("zz"));
}

// Without cards nothing moves (the modulo would divide by zero); with one card every move
// keeps the position at the start (the target would be 0/0).
TEST_F(SelectableEntryListTest, NoCardsOrOneCardStayPut) {
  Open(Offers({}));
  EXPECT_TRUE(list_->Cards().empty());
  list_->Next();
  list_->Previous();
  Swipe(-10.0f);
  Swipe(10.0f);
  Swipe(0.0f);
  world_.StepFrames(300);  // the auto-advance timer runs over an empty list too
  EXPECT_EQ(list_->CurrentIndex(), 0);
  EXPECT_TRUE(published_.empty());
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.Step();

  Open(Offers({Offer("only", 10, 5)}));
  for (float dx : {-10.0f, 10.0f, 0.0f}) {
    Swipe(dx);
    world_.StepFrames(40);
    EXPECT_EQ(list_->CurrentIndex(), 0);
    const float position = list_->ScrollView()->HorizontalNormalizedPosition();
    EXPECT_FALSE(std::isnan(position));
  }
  list_->Next();
  EXPECT_EQ(published_.size(), 4u);
}

TEST_F(SelectableEntryListTest, APurchaseMarksEveryCardOfItsKeyAndTakesThePriceLocally) {
  Open(Offers({Offer("a", 10, 5), Offer("b", 20, 10), Offer("a", 10, 5)}, R"(["b"])"));
  account_->SetBalance(100);
  list_->OnBuyRequested(*list_->FindEntry("a"));
  EXPECT_TRUE(list_->Busy());
  EXPECT_EQ(Dialog()->Message()->GetText(), "Buy Look a for 10?");
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(Sent("POST", kBuyPath), 1u);
  EXPECT_FALSE(list_->Busy());
  EXPECT_EQ(account_->Balance, 90);
  EXPECT_EQ(list_->OwnedIds(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(AlertMessage(),
            std::string(Texts::kPurchasedPrefix) + "Look a" + std::string(Texts::kPurchasedSuffix));
  ASSERT_EQ(list_->Cards().size(), 3u);
  for (std::size_t i : {0u, 2u}) {
    ASSERT_TRUE(Card(i)->ownedMarker_);
    EXPECT_TRUE(Card(i)->ownedMarker_->ActiveSelf());
  }
}

// A purchase the backend refuses after the confirmation: a notice, nothing owned or paid,
// and the busy state ends so the automatic advance resumes.
TEST_F(SelectableEntryListTest, AFailedPurchaseEndsTheBusyStateAndTheTimerRunsAgain) {
  Open(Offers({Offer("a", 10, 5), Offer("b", 20, 10)}));
  account_->SetBalance(100);
  session_.Route("POST", kBuyPath, SessionAnswer::Error(409, "OWNED", "x"));
  const int notices = NoticeA();
  list_->OnBuyRequested(*list_->FindEntry("b"));
  // While the dialog is open the timer stands.
  const float timer = list_->Timer();
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(list_->Timer(), timer);
  Dialog()->Confirm();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(list_->Busy());
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(list_->OwnedIds().empty());
  world_.StepFrames(10);
  EXPECT_LT(list_->Timer(), timer);
  world_.StepFrames(300);
  EXPECT_FALSE(published_.empty());
}

}  // namespace
}  // namespace Tarv::UI
