#pragma once
// The scene's popup presenter (registry slot 2): units and the battle rules show texts
// through it; it finds each anchor's FloatingTextEmitter among the anchor's parents and hands
// the request on. While any emitter has texts it is busy, which holds the turn gauge and the
// board's queue; callbacks kept for idleness run in the frame the last text ends.
// The slot's operations:
//   IsBusy = AnyPlaying; CallWhenIdle / CancelCall = RunWhenIdle / CancelWhenIdle (the
//   argument-less CancelCall forgets every kept idle callback); Reset = StopAll;
//   ShowText = Show, ShowNumber = ShowLane, ShowCriticalNumber = ShowBig.
// The gap actions (RunAfterGap) wait only for the short start gap of the last text; the
// gap runs on unscaled time.
// Owned by: its GameObject (the pool sits on the same object). Thread: main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"

namespace Tarv::Game::BattleView {

class FloatingTextEmitter;
class FloatingTextPool;

class FloatingTextHub final : public Core::SingletonBehaviour<FloatingTextHub>,
                              public Core::IUnitPopupPresenterSlot {
  ENGINE_COMPONENT(FloatingTextHub, Core::SingletonBehaviour<FloatingTextHub>)

 public:
  // A kept action; the same pointer is kept once.
  using Action = Core::IUnitPopupPresenterSlot::IdleCallback;
  static constexpr float kDefaultGap = 0.2f;
  static constexpr float kMaxGap = 0.3f;

  FloatingTextHub();

  // ---- Set-up ----
  // The tuning (empty: the defaults); emitters bound later read it.
  void SetSettings(std::shared_ptr<const FloatingTextSettings> settings) {
    settings_ = std::move(settings);
  }
  const FloatingTextSettings* Settings() const { return settings_.get(); }
  // The hub's start gap in seconds: the settings' (clamped to 0..0.3), else 0.2.
  float Gap() const;

  // ---- Emitters ----
  // Every emitter in the loaded scenes, inactive ones included.
  void RegisterAll();
  // The pool on this object, made ready.
  void EnsurePool();
  // Adds (once) and binds the emitter; a missing one is a NullReferenceError.
  void Register(const Engine::Ref<FloatingTextEmitter>& emitter);
  void Unregister(const Engine::Ref<FloatingTextEmitter>& emitter);
  const std::vector<Engine::Ref<FloatingTextEmitter>>& Emitters() const { return emitters_; }
  Engine::Ref<FloatingTextPool> Pool() const { return pool_; }

  // ---- Busy state and kept actions ----
  // Active and enabled, and an emitter has texts.
  bool AnyPlaying() const;
  // AnyPlaying, and the last start's gap not over yet.
  bool IsBlocking() const;
  void RunWhenIdle(const Action& action);
  void CancelWhenIdle(const Action& action);
  void RunAfterGap(const Action& action);
  void CancelAfterGap(const Action& action);
  // Every emitter stopped, every kept action forgotten.
  void StopAll();
  // Every emitter stopped; kept actions stay.
  void StopEmitters();
  std::size_t IdleActionCount() const { return idleActions_.size(); }
  std::size_t GapActionCount() const { return gapActions_.size(); }

  // ---- Showing ----
  void Show(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
            const std::string& colorText);
  void ShowLane(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
                const std::string& colorText);
  void ShowBig(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
               const std::string& colorText);

  // ---- The slot's contract ----
  void ShowText(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
                const std::string& style) override;
  void ShowNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                  const std::string& style) override;
  void ShowCriticalNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) override;
  bool IsBusy() const override { return AnyPlaying(); }
  void CallWhenIdle(std::function<void()> callback) override;
  void CallWhenIdle(const IdleCallback& callback) override { RunWhenIdle(callback); }
  void CancelCall() override { idleActions_.clear(); }
  void CancelCall(const IdleCallback& callback) override { CancelWhenIdle(callback); }
  void Reset() override { StopAll(); }

 protected:
  void OnRegistered() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowCore(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
                const std::string& colorText, bool laneFlag, bool big);
  void TakeSlot();
  void Drain();

  std::shared_ptr<const FloatingTextSettings> settings_;
  Engine::Ref<FloatingTextPool> pool_;
  std::vector<Engine::Ref<FloatingTextEmitter>> emitters_;
  std::vector<Action> idleActions_;
  std::vector<Action> gapActions_;
  float busyUntil_ = 0.0f;
};

}  // namespace Tarv::Game::BattleView
