#pragma once
// The test board's unit views: BoardUnitViews that play timed stand-in animations on scaled
// time and report their moments as a unit figure does (the results moment halfway through an
// attack, the reaction done at the end of an attack, hit, heal, guard or wait), show the hit's
// health loss as a floating number through the popup presenter, and carry a glow host (child
// "Figure": sprite, mesh builder, glow targets and glow highlight) for the board's target and
// selection glow; the figure's colour shows the state on camera. Their parts are found by
// child name, so copies made from a prefab work.
// Owned by: their GameObjects. Thread: main thread.

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace Orlith::Testing::Board {

// Seconds of the stand-in animations (scaled time).
struct TraceTimings {
  static constexpr float kAttack = 0.6f;
  static constexpr float kAttackResults = 0.3f;
  static constexpr float kHit = 0.4f;
  static constexpr float kGuard = 0.5f;
  static constexpr float kWait = 0.3f;
  static constexpr float kDefeat = 0.8f;
};

// The colour of the hit numbers.
inline constexpr const char* kHitNumberColour = "#FF5040";

template <class Base>
class TraceViewBase : public Base {
 public:
  using Callback = std::function<void()>;

  // ---- What the trace reads ----
  float health = 1.0f;
  bool defeated = false;
  bool marked = false;
  bool targetable = false;
  bool defeatAnimating = false;
  bool countdownRunning = false;
  std::string animation = "idle";
  std::string statuses;

  // Clicks the view as the player does.
  void Click() {
    auto copy = clicks_;
    for (auto& [token, handler] : copy) handler();
  }

  std::string UnitId() const override { return unitId_; }
  bool IsDefeated() const override { return defeated; }
  void SetDefeated(bool value) override {
    defeated = value;
    Tint();
  }
  bool IsDefeatReady() const override { return true; }
  void SetMarked(bool value) override { marked = value; }
  bool IsDefeatAnimating() const override { return defeatAnimating; }
  void SetDefeatShown(bool) override {}
  std::uint64_t AddClickHandler(Callback handler) override {
    clicks_[nextToken_] = std::move(handler);
    return nextToken_++;
  }
  void RemoveClickHandler(std::uint64_t token) override { clicks_.erase(token); }
  std::string Side() const override { return side_; }
  // The side a view stands on is its placement.
  std::string PlacementTag() const override { return side_; }
  std::int32_t SlotNumber() const override { return slot_; }
  Engine::Ref<Engine::GameObject> HighlightObject() override { return Part("Figure"); }
  Engine::Ref<Engine::GameObject> TimelinePortrait() override { return nullptr; }
  Engine::Ref<Engine::GameObject> RootObject() override { return this->GetGameObject(); }
  Tarv::Game::Board::BoardAttackSettings Definition() override { return {}; }
  void SetHealthFraction(float value) override {
    before_ = health;
    health = value;
  }
  void ApplyStatus(const std::string& value, const std::string& tag) override {
    statuses += (statuses.empty() ? "" : ",") + tag + "=" + value;
  }
  void ApplyStatusKindA(const std::string& value) override { ApplyStatus(value, "A"); }
  void ApplyStatusKindB(const std::string& value) override { ApplyStatus(value, "B"); }
  void ShowAsTarget() override {}
  void RefreshMarkers() override {}
  // The board sets the glow before the targetable flags.
  void SetTargetable(bool value) override {
    targetable = value;
    Tint();
  }
  void ResetPose() override {}
  void BeginAction() override {}
  void EndAction() override {}
  void ResetTransient() override {}
  void PlayAnimation(const std::string& name) override { PlayAttack(name); }
  void PlayHit() override {
    const long lost = std::lround((before_ - health) * 100.0f);
    if (lost > 0) {
      if (auto* popup = Tarv::Core::SceneReferenceRegistry::GetSlot2().Get()) {
        if (Engine::Ref<Engine::GameObject> head = Part("Head"))
          popup->ShowNumber(head->GetTransform(), "-" + std::to_string(lost), kHitNumberColour);
      }
    }
    Play("hit", TraceTimings::kHit, -1.0f);
  }
  void PlaySecondReaction() override { Play("heal", TraceTimings::kHit, -1.0f); }
  void PlayDefeat() override {
    animation = "defeat";
    defeatAnimating = true;
    defeatLeft_ = TraceTimings::kDefeat;
  }
  void FinishReaction() override {
    if (!defeated && steps_.empty()) animation = "idle";
  }
  void PlayKindC() override { Play("guard", TraceTimings::kGuard, -1.0f); }
  void PlayKindD() override { Play("wait", TraceTimings::kWait, -1.0f); }
  void OnReactionDone(Callback callback) override { reactionDone_ = std::move(callback); }
  void OnResultsMoment(Callback callback) override { resultsMoment_ = std::move(callback); }
  void OnResultsMomentB(Callback callback) override { resultsMomentB_ = std::move(callback); }

  void SetSide(const std::string& side) override { side_ = side; }
  void SetSlotNumber(std::int32_t slot) override { slot_ = slot; }

 protected:
  void PlayAttack(const std::string& name) {
    Play(name.empty() ? std::string("attack") : name, TraceTimings::kAttack,
         TraceTimings::kAttackResults);
  }

  // A new animation first finishes the moments of the one it cuts short: a moment lost would
  // leave the board waiting for a completion that never comes.
  void Play(std::string name, float seconds, float resultsAt) {
    Flush();
    animation = std::move(name);
    elapsed_ = 0.0f;
    if (resultsAt >= 0.0f) steps_.push_back({resultsAt, true});
    steps_.push_back({seconds, false});
  }

  // The glow covers the figure's own sprite (a copy's references are its own children).
  void Awake() override {
    if (Engine::Ref<Engine::GameObject> figure = Part("Figure")) {
      if (auto targets = figure->GetComponent<Tarv::Core::SpriteGlowTargets>()) {
        targets->SetUseGroups(true);
        targets->TargetGroups() = {figure->GetTransform()};
      }
    }
  }

  void Update() override {
    const float dt = Engine::Time::DeltaTime();
    if (defeatAnimating) {
      defeatLeft_ -= dt;
      if (defeatLeft_ <= 0.0f) {
        defeatAnimating = false;
        animation = "down";
      }
    }
    Tint();
    if (steps_.empty()) return;
    elapsed_ += dt;
    while (!steps_.empty() && steps_.front().at <= elapsed_ + 1e-4f) {
      const Step step = steps_.front();
      steps_.pop_front();
      Run(step);
    }
  }

  // The figure's colour shows the view's state on camera: defeated dark, hit red, the target
  // glow's unit yellow, a targetable one light.
  // Runs every frame: the figure and its two components are looked up again only when one of
  // them went, no glow was found or the figure is no longer this view's (a copy of a view
  // starts with the handles of the one it was copied from), not by name and type each time.
  void Tint() {
    if (!tintRenderer_ || !tintGlow_ || !tintFigure_ ||
        tintFigure_->GetTransform()->Parent() != this->GetTransform()) {
      tintFigure_ = Part("Figure");
      if (!tintFigure_) return;
      tintRenderer_ = tintFigure_->GetComponent<Engine::SpriteRenderer>();
      tintGlow_ = tintFigure_->GetComponent<Tarv::Core::SpriteGlowHighlight>();
    }
    const Engine::Ref<Engine::SpriteRenderer>& renderer = tintRenderer_;
    if (!renderer) return;
    const Engine::Ref<Tarv::Core::SpriteGlowHighlight>& glow = tintGlow_;
    Engine::Color colour = Engine::Color::White();
    if (defeated)
      colour = Engine::Color(0.3f, 0.3f, 0.35f, 1.0f);
    else if (animation == "hit")
      colour = Engine::Color(1.0f, 0.35f, 0.3f, 1.0f);
    else if (glow && glow->SecondaryActive())
      colour = Engine::Color(1.0f, 0.95f, 0.3f, 1.0f);
    else if (glow && glow->PrimaryActive())
      colour = Engine::Color(0.5f, 0.8f, 1.0f, 1.0f);
    else if (targetable)
      colour = Engine::Color(0.9f, 0.9f, 0.75f, 1.0f);
    renderer->SetColor(colour);
  }

  Engine::Ref<Engine::GameObject> Part(const std::string& name) {
    Engine::Ref<Engine::Transform> found = this->GetTransform()->Find(name);
    return found ? found->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }

  std::string unitId_;
  std::string side_;
  std::int32_t slot_ = 1;
  Engine::Ref<Engine::GameObject> tintFigure_;
  Engine::Ref<Engine::SpriteRenderer> tintRenderer_;
  Engine::Ref<Tarv::Core::SpriteGlowHighlight> tintGlow_;

 private:
  struct Step {
    float at = 0.0f;
    bool results = false;  // else: the end (reaction done)
  };

  void Run(const Step& step) {
    if (step.results) {
      if (resultsMoment_) resultsMoment_();
      return;
    }
    if (!defeatAnimating) animation = defeated ? "down" : "idle";
    if (reactionDone_) reactionDone_();
  }
  void Flush() {
    while (!steps_.empty()) {
      const Step step = steps_.front();
      steps_.pop_front();
      Run(step);
    }
  }

  std::map<std::uint64_t, Callback> clicks_;
  std::uint64_t nextToken_ = 1;
  Callback reactionDone_, resultsMoment_, resultsMomentB_;
  std::deque<Step> steps_;
  float elapsed_ = 0.0f;
  float defeatLeft_ = 0.0f;
  float before_ = 1.0f;
};

// The slot's own view of a party unit (the own unit's carries the turn countdown). It keeps
// its slot when a companion is spawned there.
class TraceSlotView final : public TraceViewBase<Tarv::Game::Board::SlotUnitView> {
  ENGINE_COMPONENT(TraceSlotView, Tarv::Game::Board::SlotUnitView)

 public:
  TraceSlotView() = default;

  bool KeepInSlot() const override { return true; }
  bool TurnBlocked() const override { return false; }
  Engine::Ref<Engine::Transform> GetEffectAnchor() override {
    Engine::Ref<Engine::GameObject> head = Part("Head");
    return head ? head->GetTransform() : GetTransform();
  }
  void StartTurnCountdown(Callback onTimeout) override {
    countdownRunning = true;
    onTimeout_ = std::move(onTimeout);
  }
  void PauseTurnCountdown() override { countdownRunning = false; }
  void ResumeTurnCountdown() override { countdownRunning = true; }
  void StopTurnCountdown() override { countdownRunning = false; }
  void ShowTurnCountdown() override {}
  void SetUnitId(const std::string& unitId) override { unitId_ = unitId; }
  Engine::Task<void> LoadAsync(std::shared_ptr<Tarv::Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }

 private:
  Callback onTimeout_;
};

// A placeholder-kind unit (an opponent) or a companion; any action key is known and plays as
// an attack.
class TraceUnitView final : public TraceViewBase<Tarv::Game::Board::UnitView> {
  ENGINE_COMPONENT(TraceUnitView, Tarv::Game::Board::UnitView)

 public:
  TraceUnitView() = default;

  std::string Kind() const override { return kind_; }
  void ApplyResult(const Tarv::Game::Board::BoardResult& result) override;
  std::optional<Tarv::Game::Board::UnitActionEntry> FindAction(const std::string& key) override {
    Tarv::Game::Board::UnitActionEntry entry;
    entry.displayText = key;
    entry.animationName = "attack";
    return entry;
  }
  void PrepareForAction(const Tarv::Game::Board::UnitActionEntry&,
                        const Engine::Ref<Engine::GameObject>&) override {}
  void KeepWorldScale() override {}
  void PlaySkillAnimation(const Tarv::Game::Board::UnitActionEntry& skill) override {
    PlayAttack(skill.animationName);
  }
  Engine::Ref<Engine::GameObject> VisualRoot() override { return Part("Figure"); }
  bool HasRig() const override { return false; }
  bool RigInSpecialMode() const override { return false; }
  void RigReposition() override {}
  Engine::Task<void> LoadAsync(const Tarv::Game::Board::UnitViewRequest& request,
                               std::int32_t option) override;

  std::int32_t LoadOption() const { return option_; }

 private:
  std::string kind_;
  std::int32_t option_ = 0;
};

}  // namespace Orlith::Testing::Board
