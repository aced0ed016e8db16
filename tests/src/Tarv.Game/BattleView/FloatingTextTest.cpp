#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextLanes.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::BattleView {
namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;

constexpr double kFrame = TestWorld::kFrame;

// A text prefab: a rect with its text; the second style also has a label child.
Ref<Engine::GameObject> MakeTextPrefab(
    TestWorld& world, const std::string& name, bool withLabel,
    const std::shared_ptr<Engine::AnimatorController>& controller) {
  Ref<Engine::GameObject> object = world.CreateObject(name);
  object->SetActive(false);
  Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  if (withLabel) {
    Ref<Engine::GameObject> label = world.CreateObject("Label");
    label->GetTransform()->SetParent(object->GetTransform(), false);
    label->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(100.0f, 20.0f));
    label->AddComponent<Engine::Text>()->SetColor(Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
  }
  if (controller)
    object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller.get()));
  object->AddComponent<FloatingText>()->SetMainText(text);
  return object;
}

// A hub with its pool, and one unit carrying an emitter with two anchors.
class FloatingTextTest : public testing::Test {
 protected:
  void SetUp() override { Build(nullptr, poolSize_, controllerB_); }

  void Build(std::shared_ptr<const FloatingTextSettings> settings, std::int32_t poolSize,
             std::shared_ptr<Engine::AnimatorController> controllerB) {
    prefabA_ = MakeTextPrefab(world_, "TextA", false, nullptr);
    prefabB_ = MakeTextPrefab(world_, "TextB", true, controllerB);
    Ref<Engine::GameObject> hubObject = world_.CreateObject("Hub");
    hubObject->SetActive(false);
    pool_ = hubObject->AddComponent<FloatingTextPool>();
    pool_->SetPrefabs(prefabA_, prefabB_);
    pool_->SetSize(poolSize);
    hub_ = hubObject->AddComponent<FloatingTextHub>();
    hub_->SetSettings(std::move(settings));
    hubObject->SetActive(true);

    unit_ = world_.CreateObject("Unit");
    emitter_ = unit_->AddComponent<FloatingTextEmitter>();
    head_ = MakeAnchor(unit_, "Head");
    feet_ = MakeAnchor(unit_, "Feet");
  }

  Ref<Engine::Transform> MakeAnchor(const Ref<Engine::GameObject>& parent,
                                    const std::string& name) {
    Ref<Engine::GameObject> anchor = world_.CreateObject(name);
    anchor->GetTransform()->SetParent(parent->GetTransform(), false);
    return anchor->GetTransform();
  }

  FloatingTextLanes& Lanes() { return *emitter_->Lanes(); }

  // The texts shown under an anchor right now.
  std::vector<Ref<FloatingText>> Shown(const Ref<Engine::Transform>& anchor) const {
    std::vector<Ref<FloatingText>> shown;
    for (const auto& text : anchor->GetGameObject()->GetComponentsInChildren<FloatingText>(false))
      shown.push_back(text);
    return shown;
  }

  // Queued and shown texts of the anchor's lanes.
  std::size_t Queued(const Ref<Engine::Transform>& anchor) {
    std::size_t n = 0;
    for (const auto& lane : Lanes().Lanes())
      if (lane->Anchor() == Ref<Engine::Component>(anchor)) n += lane->QueuedCount();
    return n;
  }
  std::size_t Active(const Ref<Engine::Transform>& anchor) {
    std::size_t n = 0;
    for (const auto& lane : Lanes().Lanes())
      if (lane->Anchor() == Ref<Engine::Component>(anchor))
        n += static_cast<std::size_t>(lane->ActiveCount());
    return n;
  }

  // Steps frames until `seconds` of game time have passed, recording the time of every start
  // (a request leaving the anchor's queues) and the most texts shown at once.
  struct StartLog {
    std::vector<double> starts;
    std::size_t most = 0;
  };
  StartLog RecordStarts(const Ref<Engine::Transform>& anchor, double seconds) {
    StartLog log;
    std::size_t before = Queued(anchor);
    double t = 0.0;
    while (t < seconds) {
      world_.Step(kFrame);
      t += kFrame;
      const std::size_t now = Queued(anchor);
      for (std::size_t i = now; i < before; ++i) log.starts.push_back(t);
      log.most = std::max(log.most, Active(anchor));
      EXPECT_EQ(Active(anchor), Shown(anchor).size());
      before = now;
    }
    return log;
  }

  TestWorld world_;
  std::int32_t poolSize_ = FloatingTextPool::kDefaultSize;
  std::shared_ptr<Engine::AnimatorController> controllerB_;
  Ref<Engine::GameObject> prefabA_;
  Ref<Engine::GameObject> prefabB_;
  Ref<FloatingTextPool> pool_;
  Ref<FloatingTextHub> hub_;
  Ref<Engine::GameObject> unit_;
  Ref<FloatingTextEmitter> emitter_;
  Ref<Engine::Transform> head_;
  Ref<Engine::Transform> feet_;
};

// ---- settings

struct SettingsCase {
  const char* name;
  std::optional<FloatingTextSettings> settings;
  std::int32_t maxActive;
  float duration;
  float laneGap;
  float separation;
  float riseOffset;
  float spacing;
  std::int32_t capacity;
};

FloatingTextSettings With(const std::function<void(FloatingTextSettings&)>& change) {
  FloatingTextSettings s;
  change(s);
  return s;
}

TEST(FloatingTextLanesSettings, AreClampedAndDeriveSpacingAndCapacity) {
  const SettingsCase cases[] = {
      {"none", std::nullopt, 3, 1.6f, 0.22f, 28.0f, 60.0f, 0.37333f, 6},
      {"max active 0", With([](auto& s) { s.maxActive = 0; }), 1, 1.6f, 0.22f, 28.0f, 60.0f,
       0.37333f, 6},
      {"max active 5", With([](auto& s) { s.maxActive = 5; }), 3, 1.6f, 0.22f, 28.0f, 60.0f,
       0.37333f, 6},
      {"duration 0.1", With([](auto& s) { s.duration = 0.1f; }), 3, 0.4f, 0.22f, 28.0f, 60.0f,
       0.09333f, 6},
      {"negative gap and rise", With([](auto& s) {
         s.laneGap = -1.0f;
         s.riseOffset = -5.0f;
       }),
       3, 1.6f, 0.0f, 28.0f, 0.0f, 0.37333f, 6},
      // A wide separation leaves room for fewer texts than max active: max active wins.
      {"separation 10 and 200", With([](auto& s) { s.separation = 200.0f; }), 3, 1.6f, 0.22f,
       200.0f, 60.0f, 2.66667f, 3},
      {"separation below 28", With([](auto& s) { s.separation = 10.0f; }), 3, 1.6f, 0.22f, 28.0f,
       60.0f, 0.37333f, 6},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FloatingTextLanes lanes(nullptr, c.settings ? &*c.settings : nullptr);
    EXPECT_EQ(lanes.MaxActive(), c.maxActive);
    EXPECT_FLOAT_EQ(lanes.Duration(), c.duration);
    EXPECT_FLOAT_EQ(lanes.LaneGap(), c.laneGap);
    EXPECT_FLOAT_EQ(lanes.Separation(), c.separation);
    EXPECT_FLOAT_EQ(lanes.RiseOffset(), c.riseOffset);
    EXPECT_NEAR(lanes.Spacing(), c.spacing, 1e-4);
    EXPECT_EQ(lanes.Capacity(), c.capacity);
    ASSERT_EQ(lanes.Lanes().size(), 2u);
    EXPECT_TRUE(lanes.Lanes()[0]->IsFree());
  }
}

// ---- lanes through the hub

TEST_F(FloatingTextTest, AnUnflaggedLaneStartsItsTextsOneSpacingApartFromTheRiseOffset) {
  for (const char* text : {"12", "34", "56"}) hub_->Show(head_, text, "#ff0000");
  EXPECT_EQ(Lanes().Pending(), 3);
  const StartLog log = RecordStarts(head_, 1.2);
  ASSERT_EQ(log.starts.size(), 3u);
  EXPECT_NEAR(log.starts[0], kFrame, 1e-9);
  for (std::size_t i = 1; i < log.starts.size(); ++i)
    EXPECT_NEAR(log.starts[i] - log.starts[i - 1], Lanes().Spacing(), kFrame + 1e-6);
  // Unflagged texts are not limited by max active.
  EXPECT_EQ(log.most, 3u);
  for (const auto& text : Shown(head_)) EXPECT_FLOAT_EQ(text->Start().y, 60.0f);
}

TEST_F(FloatingTextTest, AFlaggedLaneStartsTextsAGapApartAndShowsAtMostThree) {
  for (int i = 0; i < 5; ++i) hub_->ShowLane(head_, std::to_string(i), "");
  const StartLog log = RecordStarts(head_, 2.4);
  ASSERT_EQ(log.starts.size(), 5u);
  EXPECT_NEAR(log.starts[1] - log.starts[0], 0.22, kFrame + 1e-6);
  EXPECT_NEAR(log.starts[2] - log.starts[1], 0.22, kFrame + 1e-6);
  // The fourth waits for the first to end (1.6 s after it started).
  EXPECT_NEAR(log.starts[3] - log.starts[0], 1.6, kFrame + 1e-6);
  EXPECT_EQ(log.most, 3u);
  for (const auto& text : Shown(head_)) EXPECT_FLOAT_EQ(text->Start().y, 0.0f);
}

TEST_F(FloatingTextTest, TheOtherFlagOnTheSameAnchorRunsInASecondLaneAtTheSameTime) {
  hub_->Show(head_, "plain", "");
  hub_->ShowLane(head_, "lane", "");
  hub_->Show(feet_, "feet", "");
  world_.Step(kFrame);
  EXPECT_EQ(Shown(head_).size(), 2u);
  EXPECT_EQ(Shown(feet_).size(), 1u);
  ASSERT_EQ(Lanes().Lanes().size(), 3u);  // two free lanes at start, a third when all were busy
  EXPECT_EQ(Lanes().Lanes()[0]->Anchor(), Ref<Engine::Component>(head_));
  EXPECT_FALSE(Lanes().Lanes()[0]->Flag());
  EXPECT_TRUE(Lanes().Lanes()[1]->Flag());
}

TEST_F(FloatingTextTest, AnAnchorThatGoesInactiveClearsItsLaneAtTheNextTick) {
  hub_->Show(head_, "a", "");
  hub_->Show(head_, "b", "");
  hub_->Show(feet_, "c", "");
  world_.Step(kFrame);
  std::vector<Ref<FloatingText>> shownAtHead = Shown(head_);
  ASSERT_EQ(shownAtHead.size(), 1u);
  head_->GetGameObject()->SetActive(false);
  world_.Step(kFrame);
  EXPECT_EQ(Lanes().Pending(), 1);  // the feet's text only
  EXPECT_FALSE(shownAtHead[0]->IsShowing());
  EXPECT_EQ(shownAtHead[0]->GetTransform()->Parent(), pool_->Container());
  EXPECT_TRUE(Lanes().Lanes()[0]->IsFree());
  EXPECT_TRUE(emitter_->IsPlaying());
  feet_->GetGameObject()->SetActive(false);
  world_.Step(kFrame);
  EXPECT_FALSE(emitter_->IsPlaying());
  EXPECT_FALSE(hub_->AnyPlaying());
}

TEST_F(FloatingTextTest, RequestsThatCannotShowAreDroppedWithoutAMessage) {
  hub_->Show(head_, "", "");  // empty text
  head_->GetGameObject()->SetActive(false);
  hub_->Show(head_, "hidden", "");  // inactive anchor
  hub_->Show(nullptr, "none", "");
  EXPECT_EQ(Lanes().Pending(), 0);
  EXPECT_FALSE(hub_->AnyPlaying());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);

  // An anchor without an emitter among its parents is an error, and nothing else.
  Ref<Engine::GameObject> loose = world_.CreateObject("Loose");
  hub_->Show(loose->GetTransform(), "x", "");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, BoardTexts::kErrorNoTextEmitter));
  EXPECT_FALSE(hub_->AnyPlaying());
}

class FloatingTextOnePoolTest : public FloatingTextTest {
 protected:
  FloatingTextOnePoolTest() { poolSize_ = 1; }
};

TEST_F(FloatingTextOnePoolTest, ARequestWaitsInItsQueueWhileItsPoolHasNoFreeText) {
  hub_->Show(head_, "first", "");
  hub_->Show(feet_, "second", "");
  world_.Step(kFrame);
  EXPECT_EQ(Shown(head_).size(), 1u);
  EXPECT_EQ(Shown(feet_).size(), 0u);
  EXPECT_EQ(Lanes().Pending(), 2);
  ASSERT_TRUE(world_.RunUntil([&] { return Shown(feet_).size() == 1u; }, 3.0));
  EXPECT_EQ(Shown(head_).size(), 0u);
}

// ---- the text

TEST_F(FloatingTextTest, APlainTextRisesAndFadesByItsKnownCurve) {
  Ref<FloatingText> text = pool_->GetFree(0);
  ASSERT_TRUE(text);
  text->Show(head_, pool_->Container(), "42", "#ff8000", false, false, 1.0f,
             Engine::Vector2(5, 10));
  const Ref<Engine::Text> main = text->MainText();
  EXPECT_FLOAT_EQ(main->FontSize(), 34.0f);
  EXPECT_TRUE(main->EnableAutoSizing());
  EXPECT_FLOAT_EQ(main->FontSizeMin(), 26.0f);
  EXPECT_FLOAT_EQ(main->FontSizeMax(), 34.0f);
  EXPECT_EQ(main->OverflowMode(), Engine::TextOverflowModes::Ellipsis);
  EXPECT_EQ(main->TextWrappingMode(), Engine::TextWrappingModes::NoWrap);
  EXPECT_FALSE(main->RaycastTarget());
  EXPECT_FLOAT_EQ(text->GetTransform()->LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(main->Color().a, 0.0f);

  struct Point {
    float elapsed;
    float y;
    float alpha;
  };
  // Cumulative: each row ticks from the one before.
  const Point points[] = {
      {0.04f, 10.0f + 0.04f * 120.0f, 0.5f},
      {0.08f, 10.0f + 0.08f * 120.0f, 1.0f},
      {0.5f, 70.0f, 1.0f},
      {0.89f, 10.0f + 0.89f * 120.0f, 0.5f},
  };
  float elapsed = 0.0f;
  for (const Point& p : points) {
    SCOPED_TRACE(p.elapsed);
    ASSERT_TRUE(text->Tick(p.elapsed - elapsed));
    elapsed = p.elapsed;
    EXPECT_NEAR(text->Rect()->AnchoredPosition().y, p.y, 1e-3);
    EXPECT_FLOAT_EQ(text->Rect()->AnchoredPosition().x, 5.0f);
    EXPECT_NEAR(main->Color().a, p.alpha, 1e-4);
    EXPECT_NEAR(main->Color().g, 128.0f / 255.0f, 1e-6);
  }
  EXPECT_FALSE(text->Tick(0.2f));
  EXPECT_FALSE(text->GetGameObject()->ActiveSelf());
  EXPECT_EQ(text->GetTransform()->Parent(), pool_->Container());
  EXPECT_FLOAT_EQ(text->GetTransform()->LocalScale().x, 1.0f);
}

// A text on its plateau skips the fade's arithmetic and takes 1: the plateau must be exactly
// where the curve gives 1, to the float, or a text would jump to full colour a step early or
// hold it a step too long. Checked at the float on either side of both edges, for short and
// long lives, through ticks that land on each edge, and along both ramps.
TEST_F(FloatingTextTest, ThePlateauIsExactlyWhereTheFadeCurveIsOne) {
  for (const float duration : {0.4f, 1.0f, 1.6f, 2.7f, 1.0e6f}) {
    SCOPED_TRACE(duration);
    Ref<FloatingText> text = pool_->GetFree(0);
    ASSERT_TRUE(text);
    text->Show(head_, pool_->Container(), "5", "#ffffff", false, false, duration,
               Engine::Vector2());
    const float start = text->PlateauStart();
    const float end = text->PlateauEnd();
    ASSERT_LT(start, end);
    const auto fadeAt = [duration](float elapsed) {
      return FloatingText::FadeOf(elapsed / duration);
    };
    const float below = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(fadeAt(start), 1.0f);
    EXPECT_LT(fadeAt(std::nextafter(start, below)), 1.0f);
    EXPECT_EQ(fadeAt(std::nextafter(end, below)), 1.0f);
    EXPECT_LT(fadeAt(end), 1.0f);

    // A tick landing on the float before each edge, and on the edge, writes the curve's value.
    const Ref<Engine::Text> main = text->MainText();
    for (const float at : {std::nextafter(start, below), start, std::nextafter(end, below), end}) {
      text->Show(head_, pool_->Container(), "5", "#ffffff", false, false, duration,
                 Engine::Vector2());
      ASSERT_TRUE(text->Tick(at));
      ASSERT_EQ(text->Elapsed(), at);
      EXPECT_EQ(main->Color().a, fadeAt(at)) << at;
    }
    // Through both ramps (where each computes only its own part) the curve's value too.
    for (int step = 1; step < 100; ++step) {
      const float at = duration * static_cast<float>(step) / 100.0f;
      text->Show(head_, pool_->Container(), "5", "#ffffff", false, false, duration,
                 Engine::Vector2());
      ASSERT_TRUE(text->Tick(at));
      EXPECT_EQ(main->Color().a, fadeAt(at)) << at;
    }
    text->Hide();
  }
}

TEST_F(FloatingTextTest, TheSecondStyleSizesItsLabelAndABadColourShowsWhite) {
  Ref<FloatingText> text = pool_->GetFree(1);
  ASSERT_TRUE(text);
  ASSERT_TRUE(text->SecondText());
  text->Show(head_, pool_->Container(), "99", "not a colour", true, true, 1.0f, Engine::Vector2());
  EXPECT_FALSE(text->IsAnimated());  // no animator clips
  const Ref<Engine::Text> main = text->MainText();
  EXPECT_FLOAT_EQ(main->FontSize(), 60.0f);
  EXPECT_FLOAT_EQ(main->FontSizeMin(), 18.0f);
  EXPECT_FLOAT_EQ(main->FontSizeMax(), 60.0f);
  EXPECT_EQ(main->OverflowMode(), Engine::TextOverflowModes::Overflow);
  EXPECT_EQ(text->Colour(), Engine::Color::White());
  const Ref<Engine::Text> label = text->SecondText();
  EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(label->FontSize(), 26.0f);
  const Engine::Vector2 size = label->GetTransform().As<Engine::RectTransform>()->SizeDelta();
  EXPECT_FLOAT_EQ(size.x, 260.0f);
  EXPECT_FLOAT_EQ(size.y, 47.43f);
  EXPECT_EQ(label->Color(), Engine::Color(1.0f, 0.8f, 0.25f, 1.0f));

  text->Show(head_, pool_->Container(), "1", "#00ff00", true, false, 1.0f, Engine::Vector2());
  EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

// The texts are written only when their fade changes; a text shown again (pooled texts come
// back used) starts from its fade-in whatever fade it had, and its label follows the same
// fade, a frame of no time included.
// A tick gives the text a colour only when the graphic would take it (outside its tolerance of
// the one it holds). Through small steps over both ramps, the first ones moving the alpha by
// less than that tolerance, the text must hold exactly what it would hold had every tick's
// colour been handed to it.
TEST_F(FloatingTextTest, TheTextHoldsWhatEveryTicksColourWouldHaveLeftIt) {
  const Engine::Color orange(1.0f, 128.0f / 255.0f, 0.0f, 1.0f);
  Ref<FloatingText> text = pool_->GetFree(0);
  ASSERT_TRUE(text);
  const Ref<Engine::Text> main = text->MainText();
  text->Show(head_, pool_->Container(), "9", "#ff8000", false, false, 1.0f, Engine::Vector2());
  // The graphic's own rule, applied to every colour it is handed: the show's two, then every
  // tick's.
  Engine::Color held = main->Color();
  const auto take = [&held](Engine::Color colour) {
    if (!(colour == held)) held = colour;
  };
  ASSERT_EQ(held.a, 0.0f);
  float elapsed = 0.0f;
  const auto tickTo = [&](float until, float step) {
    while (elapsed + step <= until) {
      ASSERT_TRUE(text->Tick(step));
      elapsed += step;
      const float fade = FloatingText::FadeOf(elapsed / 1.0f);
      take(Engine::Color(orange.r, orange.g, orange.b, orange.a * fade));
      const Engine::Color now = main->Color();
      ASSERT_TRUE(now.r == held.r && now.g == held.g && now.b == held.b && now.a == held.a)
          << "at " << elapsed << ": alpha " << now.a << ", expected " << held.a;
    }
  };
  const std::pair<float, float> phases[] = {
      {1e-4f, 1e-7f}, {0.1f, 1.0f / 4096.0f}, {0.75f, 1.0f / 64.0f}, {0.99f, 1.0f / 8192.0f}};
  for (const auto& [until, step] : phases) {
    tickTo(until, step);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(held.a, 0.0f);
  EXPECT_LT(held.a, 0.1f);
  text->Hide();
}

TEST_F(FloatingTextTest, ATextShownAgainAndItsLabelFollowTheFadeFromTheStart) {
  Ref<FloatingText> text = pool_->GetFree(1);
  ASSERT_TRUE(text && text->SecondText());
  const Ref<Engine::Text> main = text->MainText();
  const Ref<Engine::Text> label = text->SecondText();
  struct Step {
    float seconds;  // ticked from the step before
    float alpha;    // of the text and of its label
  };
  const struct Round {
    const char* name;
    std::vector<Step> steps;
  } rounds[] = {
      {"first show", {{0.0f, 0.0f}, {0.04f, 0.5f}, {0.46f, 1.0f}, {0.1f, 1.0f}}},
      // Straight into the hold: the same fade the text had before it was shown again.
      {"shown again", {{0.5f, 1.0f}, {0.39f, 0.5f}}},
      {"shown a third time", {{0.0f, 0.0f}, {0.02f, 0.25f}}},
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    text->Show(head_, pool_->Container(), "7", "#ff8000", false, true, 1.0f, Engine::Vector2());
    EXPECT_FLOAT_EQ(main->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(label->Color().a, 1.0f);
    float elapsed = 0.0f;
    for (const Step& step : round.steps) {
      elapsed += step.seconds;
      SCOPED_TRACE(elapsed);
      ASSERT_TRUE(text->Tick(step.seconds));
      EXPECT_NEAR(main->Color().a, step.alpha, 1e-4);
      EXPECT_NEAR(label->Color().a, step.alpha, 1e-4);
      EXPECT_FLOAT_EQ(label->Color().r, 1.0f);  // the label keeps its own colour
    }
  }
}

// Pool B's prefab has an animator whose controller has clips of 0.8 s and 1.2 s.
class FloatingTextAnimatedTest : public FloatingTextTest {
 protected:
  FloatingTextAnimatedTest() {
    poolSize_ = 2;
    controllerB_ = Engine::AnimatorController::Create("Pop");
    for (const auto& [name, length] : {std::pair{"short", 0.8f}, std::pair{"long", 1.2f}}) {
      clips_.push_back(Engine::AnimationClip::Create(name));
      clips_.back()->SetLength(length);
      controllerB_->AddState(name, clips_.back());
    }
  }
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
};

// Shown plain first (pooled texts come back used), its plateau found for a life of 5 s: the
// animated show after it must neither rise through that plateau nor outlive its clip in it.
TEST_F(FloatingTextAnimatedTest, ABigAnimatedTextLivesAsLongAsItsLongestClip) {
  Ref<FloatingText> text = pool_->GetFree(1);
  ASSERT_FLOAT_EQ(text->ClipLength(), 1.2f);
  text->Show(head_, pool_->Container(), "plain", "", false, true, 5.0f, Engine::Vector2());
  ASSERT_FALSE(text->IsAnimated());
  ASSERT_TRUE(text->Tick(1.0f));
  ASSERT_GT(text->PlateauStart(), 0.0f);
  ASSERT_LT(text->PlateauStart(), 0.5f);
  text->Show(head_, pool_->Container(), "crit", "", true, true, 5.0f, Engine::Vector2());
  EXPECT_TRUE(text->IsAnimated());
  EXPECT_FLOAT_EQ(text->Duration(), 1.2f);
  EXPECT_TRUE(text->Tick(0.5f));
  EXPECT_EQ(text->Rect()->AnchoredPosition().y, 0.0f);  // the animation places it, not a rise
  EXPECT_TRUE(text->Tick(0.69f));
  EXPECT_FALSE(text->Tick(0.02f));

  // The animation's end event hides an animated text at once.
  text->Show(head_, pool_->Container(), "crit", "", true, true, 5.0f, Engine::Vector2());
  text->OnAnimationEnd();
  EXPECT_FALSE(text->IsShowing());
}

// ---- the hub: gap, kept actions, time scale, slot 2

TEST(FloatingTextHubGap, IsClampedToThreeTenths) {
  struct Case {
    std::optional<float> gap;
    float expected;
  };
  const Case cases[] = {{std::nullopt, 0.2f}, {0.5f, 0.3f}, {-1.0f, 0.0f}, {0.1f, 0.1f}};
  TestWorld world;
  Ref<FloatingTextHub> hub = world.CreateWith<FloatingTextHub>("Hub");
  for (const Case& c : cases) {
    if (c.gap) {
      auto settings = std::make_shared<FloatingTextSettings>();
      settings->hubGap = *c.gap;
      hub->SetSettings(settings);
    } else {
      hub->SetSettings(nullptr);
    }
    EXPECT_FLOAT_EQ(hub->Gap(), c.expected);
  }
}

TEST_F(FloatingTextTest, IdleActionsRunOnceWhenTheLastTextEndsAndStopAllDropsThem) {
  int runs = 0;
  const FloatingTextHub::Action action =
      std::make_shared<const std::function<void()>>([&runs] { ++runs; });
  hub_->RunWhenIdle(action);
  EXPECT_EQ(runs, 1);  // idle: at once

  hub_->Show(head_, "5", "");
  EXPECT_TRUE(hub_->IsBusy());
  hub_->RunWhenIdle(action);
  hub_->CallWhenIdle(action);  // through the slot's form: the same action, still once
  EXPECT_EQ(hub_->IdleActionCount(), 1u);
  world_.StepFrames(30);
  EXPECT_EQ(runs, 1);
  ASSERT_TRUE(world_.RunUntil([&] { return runs == 2; }, 3.0));
  EXPECT_FALSE(hub_->AnyPlaying());
  world_.StepFrames(5);
  EXPECT_EQ(runs, 2);

  // Cancelled, or dropped by StopAll (the slot's Reset): never run.
  hub_->Show(head_, "6", "");
  hub_->CallWhenIdle(action);
  hub_->CancelCall(action);
  EXPECT_EQ(hub_->IdleActionCount(), 0u);
  hub_->RunWhenIdle(action);
  hub_->Reset();
  EXPECT_FALSE(hub_->AnyPlaying());
  world_.StepFrames(5);
  EXPECT_EQ(runs, 2);
}

TEST_F(FloatingTextTest, GapActionsWaitOnlyForTheStartGapOfTheLastText) {
  int runs = 0;
  const FloatingTextHub::Action action =
      std::make_shared<const std::function<void()>>([&runs] { ++runs; });
  hub_->Show(head_, "5", "");
  EXPECT_TRUE(hub_->IsBlocking());
  hub_->RunAfterGap(action);
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(world_.RunUntil([&] { return runs == 1; }, 1.0));
  EXPECT_NEAR(Engine::Time::UnscaledTime(), 0.2, 2 * kFrame);
  EXPECT_TRUE(hub_->AnyPlaying());  // the text still rises
}

TEST_F(FloatingTextTest, AtTimeScaleZeroTextsHoldStillAndTheHubStaysBusy) {
  hub_->Show(head_, "5", "");
  world_.Step(kFrame);
  const Ref<FloatingText> text = Shown(head_).at(0);
  const float y = text->Rect()->AnchoredPosition().y;
  Engine::Time::SetTimeScale(0.0f);
  // The start gap runs on unscaled time: a gap action still runs about 0.2 s later.
  int gapRuns = 0;
  hub_->Show(head_, "6", "");
  hub_->RunAfterGap(std::make_shared<const std::function<void()>>([&gapRuns] { ++gapRuns; }));
  EXPECT_EQ(gapRuns, 0);
  world_.StepFrames(15);
  EXPECT_EQ(gapRuns, 1);
  world_.StepFrames(600);  // ten seconds of frames
  EXPECT_TRUE(hub_->IsBusy());
  EXPECT_TRUE(text->IsShowing());
  EXPECT_FLOAT_EQ(text->Rect()->AnchoredPosition().y, y);
  Engine::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(world_.RunUntil([&] { return !hub_->IsBusy(); }, 4.0));
}

// The lanes move their texts' rects without marking the scene for each and mark it once after
// the tick. A tick that moved a text must leave the mark moved (else the screen keeps its
// stale frame); one that moved none must leave it alone (a paused board draws nothing new).
TEST_F(FloatingTextTest, ALaneTickMarksTheSceneWhenAndOnlyWhenItMovedAText) {
  hub_->Show(head_, "1", "");
  hub_->Show(head_, "2", "");
  hub_->ShowLane(feet_, "3", "");
  // Both head texts up (the second one spacing later, still fading in), the feet's on its
  // plateau, nothing left in a queue.
  world_.StepFrames(25);
  ASSERT_EQ(Shown(head_).size(), 2u);
  ASSERT_EQ(Shown(feet_).size(), 1u);
  ASSERT_EQ(Queued(head_) + Queued(feet_), 0u);
  std::vector<Ref<FloatingText>> texts = Shown(head_);
  texts.push_back(Shown(feet_).at(0));
  ASSERT_LT(texts[1]->Elapsed(), texts[1]->PlateauStart());
  ASSERT_GE(texts[2]->Elapsed(), texts[2]->PlateauStart());

  struct Case {
    const char* what;
    float delta;
    bool marks;
  };
  const Case cases[] = {
      {"a frame", 1.0f / 60.0f, true},
      {"no time", 0.0f, false},
      {"a frame after it", 1.0f / 60.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = Engine::SceneChanges::Generation();
    Lanes().Tick(c.delta);
    EXPECT_EQ(Engine::SceneChanges::Generation() != before, c.marks);
    for (const Ref<FloatingText>& text : texts) {
      ASSERT_TRUE(text->IsShowing());
      EXPECT_EQ(text->Rect()->AnchoredPosition().y,
                text->Start().y + text->Elapsed() / text->Duration() * FloatingText::kRiseUnits);
    }
  }
}

TEST_F(FloatingTextTest, TheHubHoldsSlotTwoAndTheSlotsShowsReachTheLanes) {
  auto slot = Core::SceneReferenceRegistry::GetSlot2();
  ASSERT_TRUE(slot.Holds(hub_.Get()));
  slot->ShowText(head_, "text", "");
  slot->ShowNumber(head_, "12", "");
  slot->ShowCriticalNumber(head_, "99", "");
  world_.Step(kFrame);
  // Text: unflagged, pool A; number: flagged, pool A; critical: flagged (same lane), pool B.
  ASSERT_GE(Lanes().Lanes().size(), 2u);
  EXPECT_FALSE(Lanes().Lanes()[0]->Flag());
  EXPECT_TRUE(Lanes().Lanes()[1]->Flag());
  EXPECT_EQ(Lanes().Lanes()[1]->QueuedCount() + Lanes().Lanes()[1]->ActiveCount(), 2u);
  const std::vector<Ref<FloatingText>> shown = Shown(head_);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FALSE(shown[0]->IsBig());
  EXPECT_TRUE(shown[1]->IsBig());

  Engine::Object::DestroyImmediate(hub_->GetGameObject());
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot2().IsAssigned());
}

TEST_F(FloatingTextTest, ThePoolMakesThirtyOfEachOnceAndTakesASavedContainersTexts) {
  EXPECT_EQ(pool_->PoolA().size(), 30u);
  EXPECT_EQ(pool_->PoolB().size(), 30u);
  EXPECT_EQ(pool_->Container()->Parent(), pool_->GetTransform());
  pool_->EnsurePool();
  EXPECT_EQ(pool_->PoolA().size(), 30u);

  // A second pool over the same container sorts the saved texts by prefab B's name.
  Ref<Engine::GameObject> other = world_.CreateObject("Other");
  other->SetActive(false);
  Ref<FloatingTextPool> saved = other->AddComponent<FloatingTextPool>();
  saved->SetPrefabs(prefabA_, prefabB_);
  saved->SetContainer(pool_->Container());
  other->SetActive(true);
  EXPECT_EQ(saved->PoolA().size(), 30u);
  EXPECT_EQ(saved->PoolB().size(), 30u);

  // Without prefabs: an error, and a pool that is not ready.
  Ref<Engine::GameObject> bare = world_.CreateObject("Bare");
  Ref<FloatingTextPool> unusable = bare->AddComponent<FloatingTextPool>();
  EXPECT_FALSE(unusable->IsReady());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, BoardTexts::kErrorTextPoolUnusable));
}

TEST_F(FloatingTextTest, RegisterAllFindsInactiveEmittersAndRebindingToAnotherHubStopsTexts) {
  Ref<Engine::GameObject> sleeper = world_.CreateObject("Sleeper");
  sleeper->SetActive(false);
  Ref<FloatingTextEmitter> inactive = sleeper->AddComponent<FloatingTextEmitter>();
  EXPECT_EQ(inactive->Lanes(), nullptr);
  hub_->RegisterAll();
  EXPECT_NE(inactive->Lanes(), nullptr);
  EXPECT_EQ(hub_->Emitters().size(), 2u);

  hub_->Show(head_, "x", "");
  world_.Step(kFrame);
  const Ref<FloatingText> text = Shown(head_).at(0);
  FloatingTextLanes* before = emitter_->Lanes();
  emitter_->Bind(hub_, pool_, nullptr);
  EXPECT_EQ(emitter_->Lanes(), before);  // the same hub: nothing
  Ref<FloatingTextHub> otherHub = world_.CreateWith<FloatingTextHub>("Other hub");
  emitter_->Bind(otherHub, pool_, nullptr);
  EXPECT_NE(emitter_->Lanes(), before);
  EXPECT_FALSE(text->IsShowing());
}

}  // namespace
}  // namespace Tarv::Game::BattleView
