// The spin wheel over the loopback backend. The spin answer is held on the backend until the
// test releases it, so the time between press and answer is exactly the virtual time the
// test stepped (frames do not move while the network settles): an answer within 2 s keeps
// the idle turn for the rest of the 2 s, a later one decelerates at once, and the prize the
// backend granted is credited exactly once, also when the idle turn was stopped meanwhile.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.UI/Rewards/Prizes/PrizeTexts.h"
#include "Tarv.UI/Rewards/Prizes/SpinWheelPopup.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = PrizeTexts;
namespace Keys = Config::KeyTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;

std::string Segment(int s) {
  return std::string(Keys::kWheelSegments[static_cast<std::size_t>(s)]);
}
std::string Result(std::string_view kind, const std::string& segment, int amount) {
  return R"({"kind":")" + std::string(kind) + R"(","segmentKey":")" + segment + R"(","amount":)" +
         std::to_string(amount) + "}";
}
std::string State(int tier, int spins) {
  return R"({"tier":)" + std::to_string(tier) + R"(,"spinsLeft":)" + std::to_string(spins) + "}";
}

class SpinWheelPopupTest : public Testing::ActionPopupFixture {
 protected:
  SpinWheelPopupTest() {
    popup_ = registry_->GetByName<SpinWheelPopup>(PopupNames::kSpinWheelPopup);
    auto texture = Engine::Texture2D::Create(2, 2);
    for (int i = 0; i < 7; ++i)
      sprites_.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2)));
    popup_->SetTierSprites(sprites_);
  }
  ~SpinWheelPopupTest() override { Release(); }

  void OpenWith(int tier, int spins) {
    session_.Route("GET", std::string(Paths::kWheel), SessionAnswer::Json(State(tier, spins)));
    popup_->Show();
    Settle();
  }
  // The spin's answer waits on the backend until Release.
  void HoldSpin(SessionAnswer answer) {
    release_ = std::make_shared<std::promise<void>>();
    std::shared_future<void> gate = release_->get_future().share();
    session_.Route("POST", std::string(Paths::kWheel), [gate, answer](const SessionRequest&) {
      gate.wait_for(std::chrono::seconds(20));  // bounds a hang only
      return answer;
    });
  }
  void Release() {
    if (release_) release_->set_value();
    release_.reset();
  }
  // Releases the held answer and lets it arrive without moving any clock.
  void ReleaseAndDeliver() {
    Release();
    ASSERT_TRUE(world_.SettleNetwork());
  }
  float WheelZ() const { return popup_->Wheel()->EulerAngles().z; }

  Engine::Ref<SpinWheelPopup> popup_;
  std::vector<Engine::Ref<Engine::Sprite>> sprites_;
  std::shared_ptr<std::promise<void>> release_;
};

TEST_F(SpinWheelPopupTest, SegmentKeysMapToTheirIndexAndEndAngle) {
  const int index[] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(popup_->TargetAngle(Segment(s)),
                    -(36.0f * static_cast<float>(index[s]) + 2160.0f));
  }
  EXPECT_FLOAT_EQ(popup_->TargetAngle(Segment(6)), -2304.0f);  // segment index 4
  EXPECT_THROW((void)popup_->TargetAngle("S10"), Engine::KeyNotFoundError);
}

TEST_F(SpinWheelPopupTest, TheTierPicksTheSpriteAndTierSixTheWideRect) {
  struct Case {
    int tier;
    int sprite;  // -1: kept
    Engine::Vector2 size, position;
  };
  const Engine::Vector2 narrow(147.14f, 697.26f), narrowAt(-16.33f, -319.46f);
  const Engine::Vector2 wide(180.3f, 697.26f), wideAt(-19.35f, -319.46f);
  const std::vector<Case> cases = {
      {1, 0, narrow, narrowAt}, {5, 4, narrow, narrowAt},  {6, 5, wide, wideAt},
      {7, 6, narrow, narrowAt}, {0, -1, narrow, narrowAt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    popup_->TierImage()->SetSprite(sprites_[2]);
    OpenWith(c.tier, 1);
    ASSERT_TRUE(popup_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup_->TierImage()->Sprite(), c.sprite < 0 ? sprites_[2] : sprites_[c.sprite]);
    auto rect = popup_->TierImage()->RectTransform();
    EXPECT_EQ(rect->SizeDelta(), c.size);
    EXPECT_EQ(rect->AnchoredPosition(), c.position);
  }
}

TEST_F(SpinWheelPopupTest, AnEarlyAnswerKeepsTheIdleTurnUntilTwoSecondsAndALateOneStopsAtOnce) {
  struct Case {
    const char* name;
    int answerFrames;     // virtual frames between press and answer
    int idleFramesAfter;  // frames after the answer in which the idle turn still runs
  };
  const std::vector<Case> cases = {
      {"answer after 0.5 s", 30, 90},
      {"answer after 3 s", 180, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(1, 3);
    account_->Balance = 0;
    HoldSpin(SessionAnswer::Json(Result(Keys::kGrantBalance, Segment(6), 40)));
    popup_->Spin();
    EXPECT_TRUE(popup_->Spinning());
    world_.StepFrames(c.answerFrames);
    EXPECT_TRUE(popup_->IdleTween().IsActive());
    ReleaseAndDeliver();
    EXPECT_EQ(popup_->SpinsLeft(), 2);
    if (c.idleFramesAfter > 0) {
      world_.StepFrames(c.idleFramesAfter - 1);
      EXPECT_TRUE(popup_->IdleTween().IsActive());
      world_.StepFrames(2);
    }
    EXPECT_FALSE(popup_->IdleTween().IsActive());
    EXPECT_EQ(account_->Balance, 0);  // credited when the wheel has stopped
    world_.StepFrames(3 * 60 + 2);
    EXPECT_FALSE(popup_->Spinning());
    EXPECT_EQ(account_->Balance, 40);
    EXPECT_TRUE(popup_->ResultGroup()->ActiveSelf());
    EXPECT_EQ(popup_->BalancePrizeText()->GetText(), "40");
    EXPECT_NEAR(WheelZ(), 216.0f, 0.01f);  // -2304 degrees is 216 on the dial
    EXPECT_TRUE(world_.RunForSettled(0.2));
  }
}

// The prize kinds, each shown and credited once; an unknown kind shows and credits nothing.
TEST_F(SpinWheelPopupTest, EachPrizeKindIsShownAndCreditedOnce) {
  struct Case {
    const char* name;
    std::string kind;
    std::int64_t balance, walletB, walletA;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"balance", std::string(Keys::kGrantBalance), 15, 0, 100, "15"},
      {"wallet B", std::string(Keys::kGrantWalletB), 0, 15, 100, "15"},
      {"percent", std::string(Keys::kWheelPercentKind), 0, 0, 115,
       "15" + std::string(Texts::kPercentSuffix)},
      {"unknown", "mystery", 0, 0, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(1, 1);
    account_->Balance = 0;
    state_->Profile->WalletB = 0;
    state_->SetWalletValueA(100);
    session_.Route("POST", std::string(Paths::kWheel),
                   SessionAnswer::Json(Result(c.kind, Segment(2), 15)));
    popup_->Spin();
    ASSERT_TRUE(world_.SettleNetwork());
    world_.StepFrames(5 * 60 + 5);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueA(), c.walletA);
    std::string shown;
    for (const auto& text :
         {popup_->BalancePrizeText(), popup_->WalletBPrizeText(), popup_->PercentPrizeText()}) {
      if (text->GetGameObject()->GetTransform()->Parent()->GetGameObject()->ActiveSelf())
        shown = text->GetText();
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(popup_->Spinning());
    EXPECT_EQ(popup_->SpinsLeft(), 0);
  }
}

// A Show (or Reset) while the answer is pending stops the idle turn: the granted prize is
// still credited and shown, once, without the deceleration.
TEST_F(SpinWheelPopupTest, APrizeAnsweredAfterTheIdleTurnWasStoppedIsStillCreditedOnce) {
  struct Case {
    const char* name;
    bool byShow;
  };
  for (const Case& c : {Case{"Reset", false}, Case{"Show", true}}) {
    SCOPED_TRACE(c.name);
    OpenWith(1, 2);
    account_->Balance = 0;
    HoldSpin(SessionAnswer::Json(Result(Keys::kGrantBalance, Segment(1), 70)));
    popup_->Spin();
    world_.StepFrames(6);
    if (c.byShow) {
      session_.Route("GET", std::string(Paths::kWheel), SessionAnswer::Json(State(1, 5)));
      popup_->Show();
    } else {
      popup_->Reset();
    }
    EXPECT_FALSE(popup_->IdleTween().IsActive());
    ReleaseAndDeliver();
    world_.StepFrames(6 * 60);
    EXPECT_EQ(account_->Balance, 70);
    EXPECT_FALSE(popup_->Spinning());
    EXPECT_TRUE(popup_->ResultGroup()->ActiveSelf());
    EXPECT_EQ(popup_->BalancePrizeText()->GetText(), "70");
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(SpinWheelPopupTest, PressesThatCannotSpinSendNothing) {
  OpenWith(1, 0);
  popup_->Spin();
  EXPECT_EQ(AlertMessage(), Texts::kNoSpinsLeft);
  EXPECT_FALSE(popup_->Spinning());
  CloseAlert();
  OpenWith(1, 2);
  HoldSpin(SessionAnswer::Json(Result(Keys::kGrantBalance, Segment(3), 1)));
  popup_->Spin();
  popup_->Spin();  // while spinning: nothing
  ReleaseAndDeliver();
  world_.StepFrames(6 * 60);
  EXPECT_EQ(Sent("POST", Paths::kWheel), 1u);
  EXPECT_EQ(popup_->SpinsLeft(), 1);
  EXPECT_EQ(account_->Balance, 1);
}

// A failed or unreadable spin answer stops the wheel and spends nothing; a segment key the
// wheel does not have credits the granted prize without turning, with an error line.
TEST_F(SpinWheelPopupTest, BadSpinAnswersSpendNothingOrCreditWithALogLine) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::int32_t spinsLeft;
    std::int64_t balance;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"server error", SessionAnswer::Error(400, "BOOM", "x"), 2, 0, "HTTP status 400"},
      {"empty answer", SessionAnswer::Empty(), 2, 0, "no spin result"},
      {"amount beyond 32 bits",
       SessionAnswer::Json(R"({"kind":"x","segmentKey":"seg1","amount":9000000000000})"), 2, 0, ""},
      {"unknown segment", SessionAnswer::Json(Result(Keys::kGrantBalance, "S10", 9)), 1, 9, "S10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(1, 2);
    account_->Balance = 0;
    world_.ClearLog();
    session_.Route("POST", std::string(Paths::kWheel), c.answer);
    popup_->Spin();
    ASSERT_TRUE(world_.SettleNetwork());
    world_.StepFrames(6 * 60);
    EXPECT_EQ(popup_->SpinsLeft(), c.spinsLeft);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_FALSE(popup_->Spinning());
    EXPECT_FALSE(popup_->IdleTween().IsActive());
    if (*c.log) {
      EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, c.log) ||
                  world_.Logged(Engine::LogType::Error, c.log));
    }
    EXPECT_EQ(NoticeA(), 0);
  }
}

TEST_F(SpinWheelPopupTest, AFailedOrBadLoadLeavesThePopupHidden) {
  struct Case {
    const char* name;
    SessionAnswer answer;
  };
  const std::vector<Case> cases = {
      {"server error", SessionAnswer::Error(400, "BOOM", "x")},
      {"no state", SessionAnswer::Empty()},
      {"tier beyond the art", SessionAnswer::Json(State(8, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup_->GetGameObject()->SetActive(false);
    session_.Route("GET", std::string(Paths::kWheel), c.answer);
    popup_->Show();
    Settle();
    EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(NoticeA(), 0);
  }
}

}  // namespace
}  // namespace Tarv::UI
