#pragma once
// The overlay a highlighted action plays: its figures are dressed as the acting unit, their
// sprites go to the presentation kit's sprite-group effects, the actor's view object is lifted
// just above the other unit's, the animator plays and an optional sound sounds. The animation
// reports the reached moment (MarkReached) and the finished one (Finish); a watchdog finishes
// the cut-in when the animation does not, and a failing show finishes it too. Reached always
// comes before finished, each exactly once; then the sibling order is restored and the cut-in
// destroys itself.
// Owned by: its GameObject (instantiated by the battle code; destroys itself). Thread: main.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.DataGame/Figures/CutInListener.h"
#include "Tarv.DataGame/Figures/EffectPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class ActionCutIn final : public Engine::Behaviour, public EffectPlayer {
  ENGINE_COMPONENT(ActionCutIn, Engine::Behaviour)
  ENGINE_FIELDS(mainAppearance_, soundDelay_, sound_, extraAppearances_, useFade_, cutInAnimator_,
                listener_)
  ENGINE_INVOKABLE(PlaySound, MarkReached, Finish)

 public:
  ActionCutIn() = default;

  // ---- Setup ----
  Engine::Ref<CharacterAppearance> MainAppearance() const { return mainAppearance_; }
  void SetMainAppearance(Engine::Ref<CharacterAppearance> appearance) {
    mainAppearance_ = std::move(appearance);
  }
  std::vector<Engine::Ref<CharacterAppearance>>& ExtraAppearances() { return extraAppearances_; }
  void SetSound(Engine::Ref<Engine::AudioClip> sound, float delaySeconds);
  void SetUseFade(bool value) { useFade_ = value; }
  Engine::Ref<Engine::Animator> CutInAnimator() const { return cutInAnimator_; }
  void SetCutInAnimator(Engine::Ref<Engine::Animator> animator) {
    cutInAnimator_ = std::move(animator);
  }
  Engine::Ref<CutInListener> Listener() const { return listener_; }

  // ---- State ----
  bool Reached() const { return reached_; }
  bool Finished() const { return finished_; }
  const std::string& Caption() const { return caption_; }
  Engine::Ref<Engine::GameObject> Target() const { return target_; }
  Engine::Ref<Engine::GameObject> Reference() const { return reference_; }
  Engine::Ref<Engine::GameObject> Anchor() const { return anchor_; }
  std::int32_t SavedSiblingIndex() const { return savedSiblingIndex_; }
  // Seconds the watchdog waits: the longest clip of the animator's controller over
  // max(0.01, |animator speed|), plus 2 (0 without an animator or controller, plus 2).
  float WatchdogSeconds() const;

  // ---- EffectPlayer ----
  void SetOnReached(Moment callback) override { onReached_ = std::move(callback); }
  void SetOnFinished(Moment callback) override { onFinished_ = std::move(callback); }
  // Runs ShowAsync; when it fails the failure is logged and the cut-in finishes.
  void Show(std::string presentationKey, UnitView* unitA, UnitView* unitB, std::string caption,
            Engine::Ref<Engine::GameObject> anchor) override;

  // The presentation key is accepted and not used. Fails without an animator
  // (InvalidOperationError), without a unit (ArgumentNullError) or when dressing fails.
  Engine::Task<void> ShowAsync(std::string presentationKey, UnitView* unitA, UnitView* unitB,
                               std::string caption, Engine::Ref<Engine::GameObject> anchor);

  // Sound (now or after its delay), animation from its start, watchdog, lift.
  void Play();
  void PlaySound();
  // Animation event: the reached moment, unless reached or finished already.
  void MarkReached();
  // Animation event, watchdog or failure: reached (when it was not), finished, restore, and
  // the cut-in's object goes. Nothing when finished already.
  void Finish();
  // The actor's view right after the other unit's among their siblings, from either side.
  void LiftTarget();
  void RestoreTarget();

 private:
  static Engine::Task<void> ShowSteps(Engine::Ref<ActionCutIn> self, UnitView* unitA,
                                      UnitView* unitB, std::string caption,
                                      Engine::Ref<Engine::GameObject> anchor);
  static Engine::Task<void> ShowGuarded(Engine::Ref<ActionCutIn> self, Engine::Task<void> show);
  void BindSprites();
  Engine::Coroutine Watchdog();

  Engine::Ref<CharacterAppearance> mainAppearance_;
  float soundDelay_ = 0.0f;
  Engine::Ref<Engine::AudioClip> sound_;
  std::vector<Engine::Ref<CharacterAppearance>> extraAppearances_;
  bool useFade_ = false;
  Engine::Ref<Engine::Animator> cutInAnimator_;
  Engine::Ref<CutInListener> listener_;
  bool reached_ = false;
  bool finished_ = false;
  Moment onFinished_;
  Moment onReached_;
  std::int32_t savedSiblingIndex_ = 0;
  std::string caption_;
  Engine::Ref<Engine::GameObject> target_;
  Engine::Ref<Engine::GameObject> reference_;
  Engine::Ref<Engine::GameObject> anchor_;
};

}  // namespace Tarv::DataGame
