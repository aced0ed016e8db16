// The floating text preview through a real hub, pool and emitter: which texts start on which
// anchor, in which order, colour and lane; the label from idle through playing to finished;
// a reset in the middle stops the texts for good; a preview without a hub says so.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextLanes.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextPreview.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::BattleView {
namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;

Ref<Engine::GameObject> MakeTextPrefab(TestWorld& world, const std::string& name) {
  Ref<Engine::GameObject> object = world.CreateObject(name);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  object->AddComponent<FloatingText>()->SetMainText(text);
  return object;
}

// One text as it started: its anchor's name, text, colour and lane.
struct Started {
  std::string text;
  Engine::Color colour;
  bool laneFlag = false;
};

class FloatingTextPreviewTest : public testing::Test {
 protected:
  void SetUp() override {
    Ref<Engine::GameObject> hubObject = world_.CreateObject("Hub");
    hubObject->SetActive(false);
    Ref<FloatingTextPool> pool = hubObject->AddComponent<FloatingTextPool>();
    pool->SetPrefabs(MakeTextPrefab(world_, "TextA"), MakeTextPrefab(world_, "TextB"));
    hub_ = hubObject->AddComponent<FloatingTextHub>();
    hubObject->SetActive(true);

    Ref<Engine::GameObject> unit = world_.CreateObject("Unit");
    emitter_ = unit->AddComponent<FloatingTextEmitter>();
    preview_ = world_.CreateWith<FloatingTextPreview>("Preview");
    preview_->hub_ = hub_;
    Ref<Engine::GameObject> label = world_.CreateObject("Label");
    label->AddComponent<Engine::RectTransform>();
    preview_->stateLabel_ = label->AddComponent<Engine::Text>();
    Ref<Engine::Component>* anchors[] = {&preview_->anchorA_, &preview_->anchorB_,
                                         &preview_->anchorC_, &preview_->anchorD_};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
      Ref<Engine::GameObject> anchor = world_.CreateObject(names[i]);
      anchor->GetTransform()->SetParent(unit->GetTransform(), false);
      *anchors[i] = anchor->GetTransform();
    }
    world_.Step();
  }

  std::string Label() const { return preview_->stateLabel_->GetText(); }

  // Steps frames until the label says finished (or seconds pass), recording every start by
  // anchor name: a start takes the oldest request of a lane and appends its text.
  std::map<std::string, std::vector<Started>> RecordUntilFinished(double seconds) {
    std::map<std::string, std::vector<Started>> started;
    std::map<const FloatingTextLane*, std::size_t> queued;
    auto snapshot = [&] {
      if (!emitter_->Lanes()) return;
      for (const auto& lane : emitter_->Lanes()->Lanes()) queued[lane.get()] = lane->QueuedCount();
    };
    snapshot();
    for (double t = 0.0; t < seconds && Label() != FloatingTextPreview::kFinishedLabel;
         t += TestWorld::kFrame) {
      world_.Step();
      if (!emitter_->Lanes()) continue;
      for (const auto& lane : emitter_->Lanes()->Lanes()) {
        if (lane->QueuedCount() + 1 != queued[lane.get()] || !lane->Anchor()) continue;
        const Ref<FloatingText> text = lane->ActiveAt(lane->ActiveCount() - 1);
        started[lane->Anchor()->Name()].push_back(
            {text->MainText()->GetText(), text->MainText()->Color(), lane->Flag()});
      }
      snapshot();
    }
    return started;
  }

  // The colour's hue only: the text fades by its alpha as it rises.
  static bool SameHue(Engine::Color shown, std::string_view html) {
    const Engine::Color wanted = Engine::ColorUtility::ParseHtmlString(std::string(html)).value();
    return shown.r == wanted.r && shown.g == wanted.g && shown.b == wanted.b;
  }

  TestWorld world_;
  Ref<FloatingTextHub> hub_;
  Ref<FloatingTextEmitter> emitter_;
  Ref<FloatingTextPreview> preview_;
};

TEST_F(FloatingTextPreviewTest, TheLongSequenceShowsEverySampleOnAAndBAndTheFixedTextsOnCAndD) {
  preview_->PlayLong();
  EXPECT_TRUE(preview_->Playing());
  EXPECT_EQ(Label(), FloatingTextPreview::kRunningLabel);
  std::map<std::string, std::vector<Started>> started = RecordUntilFinished(20.0);
  EXPECT_EQ(Label(), FloatingTextPreview::kFinishedLabel);
  EXPECT_FALSE(preview_->Playing());
  EXPECT_FALSE(hub_->AnyPlaying());

  const auto& samples = FloatingTextPreview::kSamples;
  const auto& styles = FloatingTextPreview::kStyles;
  ASSERT_EQ(started["A"].size(), samples.size());
  ASSERT_EQ(started["B"].size(), samples.size());
  for (std::size_t j = 0; j < samples.size(); ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(started["A"][j].text, samples[j]);
    EXPECT_TRUE(SameHue(started["A"][j].colour, styles[j % 2]));
    EXPECT_FALSE(started["A"][j].laneFlag);
    EXPECT_EQ(started["B"][j].text, samples[samples.size() - 1 - j]);
    EXPECT_TRUE(SameHue(started["B"][j].colour, styles[2]));
  }
  const auto& fixed = FloatingTextPreview::kFixedTexts;
  ASSERT_EQ(started["C"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(started["C"][i].text, fixed[i]);
    EXPECT_TRUE(started["C"][i].laneFlag);
    EXPECT_TRUE(SameHue(started["C"][i].colour, styles[i < 2 ? 3 : 4]));
  }
  ASSERT_EQ(started["D"].size(), 1u);
  EXPECT_EQ(started["D"][0].text, fixed[3]);
  // No emitter missing, nothing thrown (the test data has no font files: that error aside).
  for (const Engine::LogEntry& entry : world_.Logs()) {
    if (entry.type != Engine::LogType::Log && entry.type != Engine::LogType::Warning) {
      EXPECT_NE(entry.text.find("BuiltinFonts"), std::string::npos) << entry.text;
    }
  }
}

TEST_F(FloatingTextPreviewTest, TheShortSequenceShowsEightSamplesOnAAlone) {
  preview_->PlayShort();
  std::map<std::string, std::vector<Started>> started = RecordUntilFinished(20.0);
  EXPECT_EQ(Label(), FloatingTextPreview::kFinishedLabel);
  ASSERT_EQ(started["A"].size(), 8u);
  for (std::size_t j = 0; j < 8; ++j)
    EXPECT_EQ(started["A"][j].text, FloatingTextPreview::kSamples[j]);
  EXPECT_EQ(started.count("B") + started.count("C") + started.count("D"), 0u);
}

TEST_F(FloatingTextPreviewTest, AResetOrANewPlayStopsWhatRuns) {
  preview_->PlayLong();
  world_.StepFrames(30);
  ASSERT_TRUE(hub_->AnyPlaying());

  // A new play starts from nothing: only its own texts remain.
  preview_->PlayShort();
  EXPECT_EQ(emitter_->Lanes()->Pending(), 8);
  EXPECT_EQ(Label(), FloatingTextPreview::kRunningLabel);

  preview_->Reset();
  EXPECT_FALSE(hub_->AnyPlaying());
  EXPECT_FALSE(preview_->Playing());
  EXPECT_EQ(Label(), FloatingTextPreview::kIdleLabel);
  world_.StepFrames(10);
  // Nothing was playing when the texts ended: the label stays idle.
  EXPECT_EQ(Label(), FloatingTextPreview::kIdleLabel);
}

TEST_F(FloatingTextPreviewTest, WithoutAHubItWarnsAndStaysIdle) {
  preview_->hub_ = {};
  preview_->PlayLong();
  world_.Step();
  EXPECT_FALSE(preview_->Playing());
  EXPECT_EQ(Label(), FloatingTextPreview::kIdleLabel);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no hub"));
}

}  // namespace
}  // namespace Tarv::Game::BattleView
