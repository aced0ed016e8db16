// The battle stage's turn highlights and the clearing of a formation slot.

#include <gtest/gtest.h>

#include "Tarv.Game/Board/TurnHighlighter.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/src/Tarv.Game/Board/Presenter/FakeBoardViews.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

using Orlith::Testing::FakeUnit;

TEST(BoardTurnHighlighterTest, EachHighlightMovesOffTheUnitThatHadIt) {
  TestWorld world;
  auto highlighter = world.CreateWith<Tarv::Game::Board::TurnHighlighter>("Highlighter");
  FakeUnit a("a"), b("b");
  highlighter->ShowActor(&a);
  highlighter->ShowTarget(&b);
  highlighter->ShowActor(&b);
  highlighter->ShowActor(nullptr);  // nothing for none
  highlighter->ShowTarget(&a);
  EXPECT_EQ(a.Calls, (std::vector<std::string>{"ShowTurnHighlight", "HideTurnHighlight",
                                               "ShowTargetHighlight"}));
  EXPECT_EQ(b.Calls, (std::vector<std::string>{"ShowTargetHighlight", "ShowTurnHighlight",
                                               "HideTargetHighlight"}));
  highlighter->Clear();
  EXPECT_EQ(a.Calls.back(), "HideTargetHighlight");
  EXPECT_EQ(b.Calls.back(), "HideTurnHighlight");
  EXPECT_EQ(highlighter->Actor(), nullptr);
}

class PresenterKeptView final : public FakeViewBase<SlotUnitView> {
  ENGINE_COMPONENT(PresenterKeptView, SlotUnitView)

 public:
  bool keep = false;
  bool KeepInSlot() const override { return keep; }
  bool TurnBlocked() const override { return false; }
  Engine::Ref<Engine::Transform> GetEffectAnchor() override { return nullptr; }
  void StartTurnCountdown(std::function<void()>) override {}
  void PauseTurnCountdown() override {}
  void ResumeTurnCountdown() override {}
  void StopTurnCountdown() override {}
  void ShowTurnCountdown() override {}
  void SetUnitId(const std::string&) override {}
  Engine::Task<void> LoadAsync(std::shared_ptr<Tarv::Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }
};

TEST(BoardClearSlotViewsTest, DeactivatesTheViewsUnderTheSlotThatDoNotKeepIt) {
  TestWorld world;
  auto slot = world.CreateObject("slot");
  auto make = [&](const char* name, bool keep, bool active) {
    auto object = world.CreateObject(name);
    object->GetTransform()->SetParent(slot->GetTransform());
    object->AddComponent<PresenterKeptView>()->keep = keep;
    object->SetActive(active);
    return object;
  };
  auto plain = make("plain", false, true);
  auto kept = make("kept", true, true);
  auto hidden = make("hidden", false, false);
  auto outside = world.CreateObject("outside");
  outside->AddComponent<PresenterKeptView>();
  EXPECT_EQ(ClearSlotViews(slot), 3);
  EXPECT_FALSE(plain->ActiveSelf());
  EXPECT_TRUE(kept->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_TRUE(outside->ActiveSelf());
  EXPECT_EQ(ClearSlotViews(nullptr), 0);
}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
