/*
 * Gives the parts' tests two concrete board views, one for units in a slot or at a placeholder and
 * one for the slot itself. Both need the same set of overrides but derive from different bases, so
 * a macro pastes the shared body and its public recording fields into each class and is undefined
 * again at the end. Setters write to those fields and tests read them back directly. When a load
 * finishes is steered from outside through static members, which outlive a single test and so have
 * to be reset between tests.
 */
#pragma once
// Small board views for the parts' tests: they record what the spawner and the relay do to
// them and finish their load when the test says so.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Game/Board/BoardUnitView.h"
#include "engine/runtime/Task.h"

namespace Tarv::Game::Board::PartsTest {

// Every BoardUnitView operation, doing nothing.
#define PARTS_FAKE_BOARD_VIEW_BODY                                                  \
  std::string UnitId() const override { return unitId; }                            \
  bool IsDefeated() const override { return false; }                                \
  void SetDefeated(bool) override {}                                                \
  bool IsDefeatReady() const override { return true; }                              \
  void SetMarked(bool) override {}                                                  \
  bool IsDefeatAnimating() const override { return false; }                         \
  void SetDefeatShown(bool) override {}                                             \
  std::uint64_t AddClickHandler(Callback) override { return 1; }                    \
  void RemoveClickHandler(std::uint64_t) override {}                                \
  std::string Side() const override { return side; }                                \
  std::string PlacementTag() const override { return {}; }                          \
  std::int32_t SlotNumber() const override { return slot; }                         \
  Engine::Ref<Engine::GameObject> HighlightObject() override { return {}; }         \
  Engine::Ref<Engine::GameObject> TimelinePortrait() override { return {}; }        \
  void SetHealthFraction(float) override {}                                         \
  void ApplyStatus(const std::string&, const std::string&) override {}              \
  void ApplyStatusKindA(const std::string&) override {}                             \
  void ApplyStatusKindB(const std::string&) override {}                             \
  void ShowAsTarget() override {}                                                   \
  void RefreshMarkers() override {}                                                 \
  void SetTargetable(bool) override {}                                              \
  void ResetPose() override {}                                                      \
  void BeginAction() override {}                                                    \
  void EndAction() override {}                                                      \
  void ResetTransient() override {}                                                 \
  void PlayAnimation(const std::string&) override {}                                \
  void PlayHit() override {}                                                        \
  void PlaySecondReaction() override {}                                             \
  void PlayDefeat() override {}                                                     \
  void FinishReaction() override {}                                                 \
  void PlayKindC() override {}                                                      \
  void PlayKindD() override {}                                                      \
  void OnReactionDone(Callback) override {}                                         \
  void OnResultsMoment(Callback) override {}                                        \
  void OnResultsMomentB(Callback) override {}                                       \
  Engine::Ref<Engine::GameObject> RootObject() override { return GetGameObject(); } \
  BoardAttackSettings Definition() override { return {}; }                          \
  void SetSide(const std::string& value) override { side = value; }                 \
  void SetSlotNumber(std::int32_t value) override { slot = value; }                 \
  std::string unitId;                                                               \
  std::string side;                                                                 \
  std::int32_t slot = 0;                                                            \
  int loads = 0;

// Sits on the spawner test's prefab, so the views under test are clones of it. A test reaches the
// recorded values by casting the spawned view back to this type.
class PartsUnitView final : public UnitView {
  ENGINE_COMPONENT(PartsUnitView, UnitView)

 public:
  // Expands after the public label, so unitId, side, slot and loads are public here too. Callbacks
  // passed into the shared body are dropped and AddClickHandler answers 1 whatever it is given, so
  // no click or reaction ever arrives from this view.
  PARTS_FAKE_BOARD_VIEW_BODY
  std::string Kind() const override { return loadedKind; }
  void ApplyResult(const BoardResult&) override {}
  // An empty optional means that no action is found for any name, so code that looks one up takes
  // its "not found" path.
  std::optional<UnitActionEntry> FindAction(const std::string&) override { return {}; }
  void PrepareForAction(const UnitActionEntry&, const Engine::Ref<Engine::GameObject>&) override {}
  void KeepWorldScale() override {}
  void PlaySkillAnimation(const UnitActionEntry&) override {}
  // The same object that RootObject() gives, so a test needs no child object for the visuals.
  Engine::Ref<Engine::GameObject> VisualRoot() override { return GetGameObject(); }
  bool HasRig() const override { return false; }
  bool RigInSpecialMode() const override { return false; }
  void RigReposition() override {}
  // Its outcome is set by the two statics below. With failLoads on, a spawn ends faulted with
  // InvalidOperationError; with a gate set, the task stays open until the test completes the gate,
  // which leaves time to destroy the view in between.
  Engine::Task<void> LoadAsync(const UnitViewRequest& request, std::int32_t option) override;

  // Kind() answers with this field, so the view reports an empty kind until a value has been
  // recorded.
  std::string loadedKind;
  // Starts at -1, which differs from the options the tests pass (0, 3 and 7), so a view that was
  // not loaded can be told from one loaded with option 0.
  std::int32_t loadedOption = -1;
  // Clones are made by Instantiate, which copies no test fields: the load behaviour is the
  // test's, shared by all views (the fixtures set both).
  static inline bool failLoads = false;
  // When set, loads wait for it; otherwise they finish at once.
  static inline std::shared_ptr<Engine::TaskCompletionSource<>> gate;
};

// Stands for the view that already sits in a slot. The spawner test hands one instance to its site
// and expects the same instance back, so nothing is cloned here and the fields can be read
// straight from the fixture's reference.
class PartsSlotView final : public SlotUnitView {
  ENGINE_COMPONENT(PartsSlotView, SlotUnitView)

 public:
  PARTS_FAKE_BOARD_VIEW_BODY
  bool TurnBlocked() const override { return false; }
  // Falls back to the view's own transform while no anchor is set, so a caller gets a usable
  // position without any setup.
  Engine::Ref<Engine::Transform> GetEffectAnchor() override {
    return anchor ? anchor : GetTransform();
  }
  // Drops the callback, so a countdown started on this view does not run out by itself.
  void StartTurnCountdown(Callback) override {}
  void PauseTurnCountdown() override {}
  void ResumeTurnCountdown() override {}
  void StopTurnCountdown() override {}
  void ShowTurnCountdown() override {}
  // The id arrives through this setter, apart from the load, because LoadAsync takes only the
  // profile. A test can therefore check the id and the profile separately.
  void SetUnitId(const std::string& value) override { unitId = value; }
  Engine::Task<void> LoadAsync(std::shared_ptr<Managers::UnitProfile> profile) override;

  // Shares ownership of the profile, so a test can compare pointers and see that the very object
  // it passed in arrived, not an equal copy.
  std::shared_ptr<Managers::UnitProfile> loadedProfile;
  // Separate from PartsUnitView::gate: setting one does not hold back loads of the other type. It
  // is static, so a value left here carries over into the next test in the same process.
  static inline std::shared_ptr<Engine::TaskCompletionSource<>> gate;
  // Null by default; set it to a different transform when a test has to tell the anchor from the
  // view itself.
  Engine::Ref<Engine::Transform> anchor;
};

#undef PARTS_FAKE_BOARD_VIEW_BODY

}  // namespace Tarv::Game::Board::PartsTest
