#pragma once
// The online battle board's unit views: interface figures that the board presenter drives
// (BoardUnitView). Each view finds its parts by child name, so copies made from the battle
// document's templates work: "Figure" (an image tinted by the unit's state and moved by its
// animations), "Name" (the unit's name), "Health/Fill" (a filled image: the health fraction),
// "Target" (shown while the unit is the chosen target) and "Countdown" (the own unit's turn
// seconds). A button on the view's root is the player's click. Animations run on scaled time
// and report their moments as a unit figure does: the results moment halfway through an
// attack, the reaction done at the end of an attack, hit, heal, guard or wait.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "Tarv.UI/Live/LossAppearance.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Seconds of the views' animations (scaled time) and the own unit's turn.
struct LiveBoardTimings {
  static constexpr float kAttack = 0.6f;
  static constexpr float kAttackResults = 0.3f;
  static constexpr float kHit = 0.4f;
  static constexpr float kGuard = 0.5f;
  static constexpr float kWait = 0.3f;
  static constexpr float kDefeat = 0.8f;
  static constexpr float kTurn = 20.0f;
  // The replay of the own unit's appearance when a session ends as a loss.
  static constexpr float kAppearance = 0.6f;
  // How far an attack carries the figure towards the other side (canvas units).
  static constexpr float kLunge = 60.0f;
  static constexpr float kShake = 8.0f;
};

// The state a view shows and the timed steps of its animations; shared by both view roles.
class LiveBoardFigure {
 public:
  using Callback = std::function<void()>;

  float health = 1.0f;
  bool defeated = false;
  bool marked = false;
  bool targetable = false;
  bool defeatAnimating = false;
  std::string animation = "idle";

  // Starts an animation; one that cuts another short first runs the moments of the earlier
  // one (a moment lost would leave the board waiting for a completion that never comes).
  void Play(std::string name, float seconds, float resultsAt);
  void PlayDefeat();
  // Drops the running animation's moments without running them (the animation is stopped,
  // not cut short).
  void Stop() { steps_.clear(); }
  // Advances by dt seconds and runs the moments that are due.
  void Tick(float dt);
  // The figure's colour for its state, and its offset from home along x (direction +1 for
  // the first side, -1 for the second).
  Engine::Color Tint() const;
  float Offset(float direction) const;

  Callback reactionDone, resultsMoment, resultsMomentB;

 private:
  struct Step {
    float at = 0.0f;
    bool results = false;  // else: the end (reaction done)
  };
  void Run(const Step& step);
  void Flush();

  std::deque<Step> steps_;
  float elapsed_ = 0.0f;
  float length_ = 0.0f;
  float defeatLeft_ = 0.0f;
};

template <class Base>
class LiveBoardViewBase : public Base {
 public:
  using Callback = std::function<void()>;

  const LiveBoardFigure& Figure() const { return figure_; }
  // The player's click (the root's button; the board's click handlers hear it).
  void Click() {
    auto copy = clicks_;
    for (auto& [token, handler] : copy) handler();
  }

  std::string UnitId() const override { return unitId_; }
  bool IsDefeated() const override { return figure_.defeated; }
  void SetDefeated(bool value) override { figure_.defeated = value; }
  bool IsDefeatReady() const override { return true; }
  void SetMarked(bool value) override { figure_.marked = value; }
  bool IsDefeatAnimating() const override { return figure_.defeatAnimating; }
  void SetDefeatShown(bool) override {}
  std::uint64_t AddClickHandler(Callback handler) override {
    clicks_[nextToken_] = std::move(handler);
    return nextToken_++;
  }
  void RemoveClickHandler(std::uint64_t token) override { clicks_.erase(token); }
  std::string Side() const override { return side_; }
  std::string PlacementTag() const override { return side_; }
  std::int32_t SlotNumber() const override { return slot_; }
  Engine::Ref<Engine::GameObject> HighlightObject() override { return Part("Figure"); }
  Engine::Ref<Engine::GameObject> TimelinePortrait() override { return nullptr; }
  Engine::Ref<Engine::GameObject> RootObject() override { return this->GetGameObject(); }
  Game::Board::BoardAttackSettings Definition() override { return {}; }
  void SetHealthFraction(float value) override { figure_.health = value; }
  void ApplyStatus(const std::string&, const std::string&) override {}
  void ApplyStatusKindA(const std::string&) override {}
  void ApplyStatusKindB(const std::string&) override {}
  void ShowAsTarget() override {}
  void RefreshMarkers() override {}
  void SetTargetable(bool value) override { figure_.targetable = value; }
  void ResetPose() override {}
  void BeginAction() override {}
  void EndAction() override {}
  void ResetTransient() override {}
  void PlayAnimation(const std::string& name) override { PlayAttack(name); }
  void PlayHit() override { figure_.Play("hit", LiveBoardTimings::kHit, -1.0f); }
  void PlaySecondReaction() override { figure_.Play("heal", LiveBoardTimings::kHit, -1.0f); }
  void PlayDefeat() override { figure_.PlayDefeat(); }
  void FinishReaction() override {}
  void PlayKindC() override { figure_.Play("guard", LiveBoardTimings::kGuard, -1.0f); }
  void PlayKindD() override { figure_.Play("wait", LiveBoardTimings::kWait, -1.0f); }
  void OnReactionDone(Callback callback) override { figure_.reactionDone = std::move(callback); }
  void OnResultsMoment(Callback callback) override { figure_.resultsMoment = std::move(callback); }
  void OnResultsMomentB(Callback callback) override {
    figure_.resultsMomentB = std::move(callback);
  }
  void SetSide(const std::string& side) override { side_ = side; }
  void SetSlotNumber(std::int32_t slot) override { slot_ = slot; }

 protected:
  void PlayAttack(const std::string& name) {
    figure_.Play(name.empty() ? std::string("attack") : name, LiveBoardTimings::kAttack,
                 LiveBoardTimings::kAttackResults);
  }
  void SetName(const std::string& name) {
    if (auto text = PartComponent<Engine::Text>("Name")) text->SetText(name);
  }

  void Awake() override;
  void Update() override;

  Engine::Ref<Engine::GameObject> Part(const std::string& path) const {
    Engine::Ref<Engine::Transform> found = this->GetTransform()->Find(path);
    return found ? found->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  template <class T>
  Engine::Ref<T> PartComponent(const std::string& path) const {
    Engine::Ref<Engine::GameObject> part = Part(path);
    return part ? part->template GetComponent<T>() : Engine::Ref<T>();
  }
  virtual void UpdateExtras(float) {}

  LiveBoardFigure figure_;
  std::string unitId_;
  std::string side_;
  std::int32_t slot_ = 1;

 private:
  std::map<std::uint64_t, Callback> clicks_;
  std::uint64_t nextToken_ = 1;
  std::optional<Engine::Vector2> home_;
  std::optional<Engine::Color> baseColour_;
};

// The slot's own view of a unit of a side; the own unit's carries the turn countdown. It
// keeps its slot when a companion is spawned there.
class LiveSlotView final : public LiveBoardViewBase<Game::Board::SlotUnitView>,
                           public ILossAppearance {
  ENGINE_COMPONENT(LiveSlotView, Game::Board::SlotUnitView)

 public:
  using Callback = std::function<void()>;
  LiveSlotView() = default;

  bool KeepInSlot() const override { return true; }
  bool TurnBlocked() const override { return false; }
  Engine::Ref<Engine::Transform> GetEffectAnchor() override;
  void StartTurnCountdown(Callback onTimeout) override;
  void PauseTurnCountdown() override { countdownRunning_ = false; }
  void ResumeTurnCountdown() override { countdownRunning_ = countdownLeft_ > 0.0f; }
  void StopTurnCountdown() override;
  void ShowTurnCountdown() override { countdownShown_ = countdownLeft_ > 0.0f; }
  void SetUnitId(const std::string& unitId) override { unitId_ = unitId; }
  // The board resets its views when the battle ends: a turn countdown still running then
  // (the end came during the own turn) stops and hides, and its timeout never fires.
  void ResetTransient() override { StopTurnCountdown(); }
  // The profile's name, else the board stage's name of the unit, goes on the name label.
  Engine::Task<void> LoadAsync(std::shared_ptr<Managers::UnitProfile> profile) override;

  // ---- The loss sequence's appearance
  void StopRoutineAndHide() override {
    StopTurnCountdown();
    figure_.Stop();
  }
  void ResetStateValue() override { figure_.animation = "idle"; }
  void SetAppearanceDone(Callback done) override { figure_.reactionDone = std::move(done); }
  void ReplayAppearanceState() override {
    figure_.Play(figure_.animation, LiveBoardTimings::kAppearance, -1.0f);
  }
  void HideAppearance() override {
    if (Engine::Ref<Engine::GameObject> figure = Part("Figure")) figure->SetActive(false);
  }
  Engine::Ref<Engine::GameObject> AppearanceObject() override { return Part("Figure"); }

  bool CountdownRunning() const { return countdownRunning_; }
  float CountdownLeft() const { return countdownLeft_; }

 protected:
  void UpdateExtras(float dt) override;

 private:
  Callback onTimeout_;
  float countdownLeft_ = 0.0f;
  bool countdownRunning_ = false;
  bool countdownShown_ = false;
};

// A unit at a slot's placeholder (an opponent) or a companion; any action key is known and
// plays as an attack.
class LiveUnitView final : public LiveBoardViewBase<Game::Board::UnitView> {
  ENGINE_COMPONENT(LiveUnitView, Game::Board::UnitView)

 public:
  LiveUnitView() = default;

  std::string Kind() const override { return kind_; }
  void ApplyResult(const Game::Board::BoardResult& result) override;
  std::optional<Game::Board::UnitActionEntry> FindAction(const std::string& key) override;
  void PrepareForAction(const Game::Board::UnitActionEntry&,
                        const Engine::Ref<Engine::GameObject>&) override {}
  void KeepWorldScale() override {}
  void PlaySkillAnimation(const Game::Board::UnitActionEntry& skill) override {
    PlayAttack(skill.animationName);
  }
  Engine::Ref<Engine::GameObject> VisualRoot() override { return Part("Figure"); }
  bool HasRig() const override { return false; }
  bool RigInSpecialMode() const override { return false; }
  void RigReposition() override {}
  // The board stage's name of the unit goes on the name label.
  Engine::Task<void> LoadAsync(const Game::Board::UnitViewRequest& request,
                               std::int32_t option) override;

 private:
  std::string kind_;
};

}  // namespace Tarv::UI
