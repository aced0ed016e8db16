/*
 * Plays a cut-in for an acting unit: its figures are dressed in the unit's look, sprite effects
 * are bound to them, then the animator, the sound and a watchdog are started. Show reaches
 * ShowSteps through ShowGuarded, which turns an exception into a logged error and a Finish;
 * ShowSteps prepares everything and ends in Play. MarkReached and Finish report the two moments to
 * a callback and a listener, guarded by the flags reached_ and finished_. While it plays, the
 * actor's view sits right after the other unit's view among its siblings; Finish puts it back and
 * destroys the cut-in object.
 */
#include "Tarv.DataGame/Figures/ActionCutIn.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Rendering/SpriteGroupBackdrop.h"
#include "Tarv.Core/Rendering/SpriteGroupOutline.h"
#include "Tarv.Core/Rendering/SpriteGroupOverlay.h"
#include "Tarv.Core/Rendering/SpriteGroupTrail.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/FigureLook.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

namespace Texts = DataGameTexts;

// Set both before Play runs: the delay is read there once, while the clip is read when PlaySound
// runs.
void ActionCutIn::SetSound(Engine::Ref<Engine::AudioClip> sound, float delaySeconds) {
  sound_ = std::move(sound);
  soundDelay_ = delaySeconds;
}

float ActionCutIn::WatchdogSeconds() const {
  float longest = 0.0f;
  float speed = 0.0f;
  if (cutInAnimator_) {
    speed = cutInAnimator_->Speed();
    if (Engine::Ref<Engine::RuntimeAnimatorController> controller =
            cutInAnimator_->RuntimeAnimatorController()) {
      for (const auto& clip : controller->AnimationClips()) {
        if (clip) longest = std::max(longest, clip->Length());
      }
    }
  }
  return longest / std::max(0.01f, std::fabs(speed)) + 2.0f;
}

// ---- Showing ----

void ActionCutIn::Show(std::string presentationKey, UnitView* unitA, UnitView* unitB,
                       std::string caption, Engine::Ref<Engine::GameObject> anchor) {
  Engine::Ref<ActionCutIn> self(this);
  ShowGuarded(self, ShowAsync(std::move(presentationKey), unitA, unitB, std::move(caption),
                              std::move(anchor)))
      .Forget();
}

// Show forgets the task, so a failure has to be dealt with here. The cut-in may be destroyed by
// the time the task ends, hence the checks of self.
Engine::Task<void> ActionCutIn::ShowGuarded(Engine::Ref<ActionCutIn> self,
                                            Engine::Task<void> show) {
  std::exception_ptr failure;
  try {
    co_await std::move(show);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The battle waits for both moments: a cut-in that cannot show still reports them.
  Engine::Debug::LogException(failure, self ? self.Get() : nullptr);
  if (self) self->Finish();
}

// Completes once playback has started, not when the cut-in is over. A caller that awaits this
// directly receives the exceptions itself; only Show adds the Finish on failure.
Engine::Task<void> ActionCutIn::ShowAsync(std::string presentationKey, UnitView* unitA,
                                          UnitView* unitB, std::string caption,
                                          Engine::Ref<Engine::GameObject> anchor) {
  (void)presentationKey;
  return ShowSteps(Engine::Ref<ActionCutIn>(this), unitA, unitB, std::move(caption),
                   std::move(anchor));
}

// unitA is the actor, unitB the unit whose view it is placed after. Both pointers are read only
// before the wait for dressing; later steps use the views kept in target_ and reference_.
Engine::Task<void> ActionCutIn::ShowSteps(Engine::Ref<ActionCutIn> self, UnitView* unitA,
                                          UnitView* unitB, std::string caption,
                                          Engine::Ref<Engine::GameObject> anchor) {
  // The listener first: a cut-in that fails for want of an animator still tells it both
  // moments.
  if (!self->listener_) self->listener_ = self->GetComponent<CutInListener>();
  if (!self->cutInAnimator_) self->cutInAnimator_ = self->GetComponent<Engine::Animator>();
  if (!self->cutInAnimator_) {
    throw Engine::InvalidOperationError(std::string(Texts::kCutInNoAnimatorLead) + self->Name() +
                                        std::string(Texts::kCutInNoAnimatorTail));
  }
  // Held still while the figures are being dressed; Play enables it again.
  self->cutInAnimator_->SetEnabled(false);
  if (unitA == nullptr || unitB == nullptr) {
    throw Engine::ArgumentNullError("ActionCutIn::ShowAsync: both units are needed");
  }

  self->anchor_ = std::move(anchor);
  self->caption_ = std::move(caption);
  self->target_ = unitA->GetViewObject();
  self->reference_ = unitB->GetViewObject();
  if (!self->target_) throw Engine::NullReferenceError("ActionCutIn::ShowAsync: no actor view");
  // Saved before LiftTarget moves the view, for RestoreTarget.
  self->savedSiblingIndex_ = self->target_->GetTransform()->GetSiblingIndex();
  self->GetTransform()->SetLocalScale(Engine::Vector3(0.52f, 0.52f, 1.0f));

  const std::shared_ptr<Managers::UnitProfile> profile = unitA->GetProfile();
  if (!profile)
    throw Engine::NullReferenceError("ActionCutIn::ShowAsync: the actor has no profile");
  const FigureLook look = FigureLook::FromProfile(*profile);
  std::vector<Engine::Ref<CharacterAppearance>> figures{self->mainAppearance_};
  figures.insert(figures.end(), self->extraAppearances_.begin(), self->extraAppearances_.end());
  std::vector<Engine::Task<void>> dressing;
  for (const Engine::Ref<CharacterAppearance>& figure : figures) {
    if (!figure) continue;
    dressing.push_back(AppearanceLoader::ApplyAsync(figure, look.Variant, look.BaseVisualId,
                                                    look.TwoSidedId, look.PosedId, look.BodyId,
                                                    look.Colours, std::nullopt));
  }
  co_await Engine::WhenAll(std::move(dressing));
  // The object can be destroyed during the wait, and no member may be touched then.
  if (!self) co_return;

  // Comes after dressing because the effects take the renderers the figure has at this point.
  self->BindSprites();
  // With no stage focus in the scene the cut-in plays unregistered.
  if (auto focus = Core::SceneReferenceRegistry::GetSlot3())
    focus->Register(self->GetGameObject(), true);
  self->Play();
}

// Without a main figure no effect is bound. A trail takes precedence: the outline is looked for
// only when there is no trail and useFade_ is set.
void ActionCutIn::BindSprites() {
  if (!mainAppearance_) return;
  const Engine::Ref<Engine::Transform> figure = mainAppearance_->GetTransform();
  if (auto overlay = GetComponentInChildren<Core::SpriteGroupOverlay>(false)) {
    overlay->Begin(figure, mainAppearance_->GetAllSpriteRenderers());
  }
  if (auto backdrop = GetComponentInChildren<Core::SpriteGroupBackdrop>(false)) {
    backdrop->Begin(figure, mainAppearance_->GetAllSpriteRenderers());
  }
  if (auto trail = GetComponentInChildren<Core::SpriteGroupTrail>(false)) {
    trail->Begin(figure, mainAppearance_->GetPartSpriteRenderers());
  } else if (useFade_) {
    if (auto outline = GetComponentInChildren<Core::SpriteGroupOutline>(false)) {
      outline->SetTargets(mainAppearance_->GetOwnSpriteRenderers());
      outline->FadeIn(-1.0f);
    }
  }
  if (mainAppearance_) mainAppearance_->HideSecondSide();
}

// ---- Playing ----

void ActionCutIn::Play() {
  if (soundDelay_ > 0.0f) {
    // Invoked by name, so the text must stay equal to the method's name. A zero or negative delay
    // plays at once.
    Invoke(Texts::kCutInSoundMethodName, soundDelay_);
  } else {
    PlaySound();
  }
  cutInAnimator_->SetEnabled(true);
  cutInAnimator_->Play(0, 0, 0.0f);
  // Started before LiftTarget, which throws without the other unit's view, so the watchdog is
  // already running if that happens.
  StartCoroutine(Watchdog());
  LiftTarget();
}

// Without a clip or a player the cut-in goes on silently.
void ActionCutIn::PlaySound() {
  if (!sound_) return;
  if (Engine::Ref<Core::AudioPlayer> player = Core::AudioPlayer::Instance()) {
    player->PlaySound(sound_, 1.0f, 1.0f);
  }
}

Engine::Coroutine ActionCutIn::Watchdog() {
  co_yield Engine::WaitForSeconds(WatchdogSeconds());
  if (finished_) co_return;
  Engine::Debug::LogWarning(std::string(Texts::kCutInNotFinished) + Name(), this);
  Finish();
}

// The flag is set before the calls, so a callback that calls this again does nothing.
void ActionCutIn::MarkReached() {
  if (reached_ || finished_) return;
  reached_ = true;
  if (onReached_) onReached_();
  if (listener_) listener_->OnCutInReached();
}

// If MarkReached never ran, the reached moment is reported first, so those waiting for it are not
// left out. finished_ is set before its callbacks, so a Finish call from one of them returns at
// once.
void ActionCutIn::Finish() {
  if (finished_) return;
  if (!reached_) {
    reached_ = true;
    if (onReached_) onReached_();
    if (listener_) listener_->OnCutInReached();
  }
  finished_ = true;
  if (onFinished_) onFinished_();
  if (listener_) listener_->OnCutInFinished();
  // target_ is empty when showing failed before the actor's view was taken; no index was saved
  // then.
  if (target_) RestoreTarget();
  Engine::Object::Destroy(GetGameObject());
}

void ActionCutIn::LiftTarget() {
  if (!target_ || !reference_) {
    throw Engine::NullReferenceError(
        "ActionCutIn::LiftTarget: the actor and the other unit's "
        "views are needed");
  }
  const Engine::Ref<Engine::Transform> target = target_->GetTransform();
  const Engine::Ref<Engine::Transform> reference = reference_->GetTransform();
  const std::int32_t after = reference->GetSiblingIndex() + 1;
  // Moving a sibling from before the reference shifts the reference down by one: the index
  // right after it is then its own.
  const bool sameParent = target->Parent() == reference->Parent();
  const bool before = sameParent && target->GetSiblingIndex() < reference->GetSiblingIndex();
  // Under one parent with the actor at 1 and the reference at 4, after is 5, but the reference
  // slides to 3, so 4 is used. With the actor at 6 nothing shifts and 5 is right.
  target->SetSiblingIndex(before ? after - 1 : after);
}

void ActionCutIn::RestoreTarget() { target_->GetTransform()->SetSiblingIndex(savedSiblingIndex_); }

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ActionCutIn)
