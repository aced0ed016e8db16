/*
 * Drives a summoned unit's visual through its actions and reactions and reports back through
 * callbacks. BeginAction decides whether the view will move to its owner and saves the pose to
 * return to, so it has to come before PlayAction for such an action. PlayAction then starts the
 * state, and either animation events or timers lead to the hit and to FinishAction, which brings
 * the view home before raising OnFinished. The saved home pose and the lent prop are shared by
 * nearly all paths, and resets, finishes and resumes put them back. Two generation counters make
 * outdated timers do nothing.
 */
#include "Tarv.DataGame/Battle/SummonActionView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;

namespace {

// Without animation the hit comes this long after the start, and the end as long again.
constexpr float kTimedHitSeconds = 0.8f;
constexpr float kTimedFinishSeconds = 0.8f;
// A reaction without its state ends this long after it started.
constexpr float kReactionSeconds = 0.7f;
// An action state whose clip is not found is given this long.
constexpr float kNoClipSeconds = 0.8f;
// Slack after the clip before the view gives up on the animation's own end event.
constexpr float kClipSlackSeconds = 0.15f;
// A stopped animator (speed 0) still ends its actions.
constexpr float kSlowestSpeed = 0.01f;
// Compared with a squared length, so a PropScale shorter than 0.00001 counts as not set.
constexpr float kMinPropScaleSqr = 1e-10f;

constexpr std::string_view kActionNotEnded = "SummonActionView: the action did not end by itself: ";
constexpr std::string_view kNoProp = "SummonActionView: no prop for the action ";
constexpr std::string_view kPropOutside =
    "SummonActionView: the prop is not inside the view, action ";

// A skill without a presentation key matches nothing.
bool SamePresentation(const std::optional<std::string>& key, std::string_view expected) {
  // Summon skill records keep the presentation name lower-cased; the key texts are not.
  return key && Engine::Utf8::ToLowerInvariant(*key) == Engine::Utf8::ToLowerInvariant(expected);
}

// The depth (z) is kept, so an offset shifts the object only within the x and y plane.
Engine::Vector3 Offset3(Engine::Vector3 position, Engine::Vector2 offset) {
  return {position.x + offset.x, position.y + offset.y, position.z};
}

}  // namespace

// ---- binding and set-up ------------------------------------------------------------------

void SummonActionView::Bind(std::shared_ptr<SummonState> state,
                            std::shared_ptr<Engine::RandomStream> random) {
  // Checked before any member changes, so a failed call leaves the earlier binding intact.
  if (!state) throw Engine::ArgumentNullError("SummonActionView.Bind: state");
  state_ = std::move(state);
  definition_ = state_->Definition();
  if (!random) random = std::make_shared<Engine::RandomStream>();
  behaviour_ = std::make_shared<SummonBehaviour>(state_, std::move(random));
}

void SummonActionView::CacheComponents() {
  // The search includes inactive parents and ends at the first host. When none is found, host_
  // keeps its value, so a host handed over through SetHost survives a later Setup; one that is
  // found replaces it.
  GetGameObject()->VisitComponentsInParents(true, [this](Engine::Component& component) {
    if (auto* host = dynamic_cast<SummonViewHost*>(&component)) {
      host_ = host;
      hostComponent_ = Engine::Ref<Engine::Component>(&component);
      return false;
    }
    return true;
  });
  animator_ = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void SummonActionView::SetHost(SummonViewHost* host) {
  host_ = host;
  // A host that is not an engine component leaves the reference unassigned. Host() then returns
  // the bare pointer without a life check, so such a host must outlive the view or be cleared with
  // SetHost(nullptr).
  auto* component = dynamic_cast<Engine::Component*>(host);
  hostComponent_ = component != nullptr ? Engine::Ref<Engine::Component>(component)
                                        : Engine::Ref<Engine::Component>();
}

SummonViewHost* SummonActionView::Host() const {
  // A host that is an engine object counts only while it lives.
  if (hostComponent_.IsAssigned() && !hostComponent_) return nullptr;
  return host_;
}

void SummonActionView::Setup() {
  CacheComponents();
  ResetPose();
}

void SummonActionView::ResetPose() {
  ReleaseProp();
  RestoreHome();
  // With busy_ clear, a FinishAction still pending returns at once and raises no callback.
  busy_ = false;
  if (HasIdleState) PlayState(Keys::IdleState);
}

bool SummonActionView::ResetPosePreferAlt() {
  CacheComponents();
  return ResetPosePreferAltKeepCache();
}

// Without an animator or controller the answer is whether a home pose was restored. Otherwise it
// is true, even when PlayState finds neither idle state to play. Unlike ResetPose, this does not
// look at HasIdleState.
bool SummonActionView::ResetPosePreferAltKeepCache() {
  ReleaseProp();
  const bool restored = RestoreHome();
  busy_ = false;
  if (!animator_ || !animator_->RuntimeAnimatorController()) return restored;
  const bool hasAlt = animator_->HasState(0, Engine::Animator::StringToHash(Keys::AltIdleState));
  PlayState(hasAlt ? Keys::AltIdleState : Keys::IdleState);
  return true;
}

// ---- actions -----------------------------------------------------------------------------

void SummonActionView::BeginAction(const SummonSkillRecord* skill, std::string_view sideKey) {
  // The earlier action is undone before its home pose is dropped. Otherwise a view still on the
  // stage would have its stage pose saved below as its home.
  ReleaseProp();
  RestoreHome();
  home_.reset();
  suspended_ = false;
  if (skill == nullptr) throw Engine::ArgumentNullError("SummonActionView.BeginAction: skill");
  aimedAtOwner_ = skill->IsKind20();
  unmirroredSide_ = sideKey == Keys::FacingTextB;
  const auto& presentation = skill->PresentationKey();
  movesToOwner_ = aimedAtOwner_ && (SamePresentation(presentation, Keys::PresentationKeyA) ||
                                    SamePresentation(presentation, Keys::PresentationKeyC));
  staysInPlace_ = aimedAtOwner_ && SamePresentation(presentation, Keys::PresentationKeyE);
  currentKey_ = skill->AnimationKey();
  // Only an action that moves saves a home here. For the others home_ stays empty, and
  // CompleteAction asks the host to bring the view back instead.
  if (movesToOwner_) {
    const auto transform = GetTransform();
    home_ = SavedPose{transform->Parent(), transform->LocalPosition(), transform->LocalRotation(),
                      transform->LocalScale(), transform->GetSiblingIndex()};
  }
}

// The saved pose is kept after use, so the finish, a late end event and a resume may each call
// this with the same result. Only the next BeginAction drops it.
bool SummonActionView::RestoreHome() {
  if (!home_) return false;
  const auto transform = GetTransform();
  // A parent destroyed since is not brought back; the pose still is.
  if (home_->parent) transform->SetParent(home_->parent, false);
  transform->SetLocalPosition(home_->localPosition);
  transform->SetLocalRotation(home_->localRotation);
  transform->SetLocalScale(home_->localScale);
  transform->SetSiblingIndex(home_->siblingIndex);
  return true;
}

// Leaves movesToOwner_, staysInPlace_ and home_ as they are; those belong to BeginAction. The
// flags are set before anything is played or scheduled, because the events and timers test them.
void SummonActionView::PlayAction(std::string_view key, bool aimedAtOwner,
                                  std::string_view sideKey) {
  ReleaseProp();
  currentKey_ = std::string(key);
  aimedAtOwner_ = aimedAtOwner;
  unmirroredSide_ = sideKey == Keys::FacingTextB;
  inProgress_ = true;
  hitFired_ = false;
  busy_ = true;
  // Stops the wait of an earlier action (and every stand-in scheduled for it).
  const std::uint64_t generation = ++actionGeneration_;

  Engine::Ref<SummonActionView> self(this);
  if (!PlaysImmediately) {
    Core::CoroutineHost::RunAfter(
        [self, generation] {
          if (self && self->actionGeneration_ == generation) self->OnHitThenFinish();
        },
        kTimedHitSeconds);
    return;
  }

  PlayState(key);
  // The wait is a fallback for a clip that never raises its end event. A missing state takes this
  // way too: nothing plays, and the action ends after 0.8 + 0.15 = 0.95 s with a warning.
  const float seconds = ClipSeconds(key) + kClipSlackSeconds;
  const std::uint64_t wait = ++waitGeneration_;
  // The key is copied into the callback because the view it was passed as may be gone when the
  // wait ends.
  Core::CoroutineHost::RunAfter(
      [self, generation, wait, key = std::string(key)] {
        // Three things cancel the wait: the view was destroyed, a newer action or timed reaction
        // began, or this action was finished or suspended in the meantime.
        if (!self || self->actionGeneration_ != generation || self->waitGeneration_ != wait) return;
        if (!self->busy_) return;
        Engine::Debug::LogWarning(std::string(kActionNotEnded) + key, self.Get());
        self->FinishAction();
      },
      seconds);
}

float SummonActionView::ClipSeconds(std::string_view key) const {
  if (!animator_) return kNoClipSeconds;
  const auto controller = animator_->RuntimeAnimatorController();
  if (!controller) return kNoClipSeconds;
  for (const auto& clip : controller->AnimationClips()) {
    if (clip && clip->Name() == key) {
      // The clip is matched by the action key, and its length is corrected for playback speed: 1.2
      // s at speed 1.5 (or -1.5) gives 0.8 s. At speed 0 the divisor is 0.01, which gives 120 s
      // rather than a division by zero.
      return clip->Length() / std::max(kSlowestSpeed, std::fabs(animator_->Speed()));
    }
  }
  return kNoClipSeconds;
}

void SummonActionView::PlayState(std::string_view state) {
  if (!animator_) animator_ = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
  // Without an animator (a headless visual) or the state, there is nothing to play: the
  // timed paths carry the action.
  if (!animator_ || !animator_->HasState(0, Engine::Animator::StringToHash(state))) return;
  // Starts at time 0, so playing the state that is already running restarts it.
  animator_->Play(state, 0, 0.0f);
}

void SummonActionView::OnHitThenFinish() {
  if (inProgress_ && !hitFired_) {
    // Set before the callback runs, so a FireHit or FinishAction called from inside OnHit cannot
    // raise a second hit.
    hitFired_ = true;
    if (OnHit) OnHit();
  }
  const std::uint64_t generation = actionGeneration_;
  Engine::Ref<SummonActionView> self(this);
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (self && self->actionGeneration_ == generation) self->FinishAction();
      },
      kTimedFinishSeconds);
}

// Reached from the end event, the clip wait, the timed path and timed reactions. The busy_ test
// lets the first of them through and turns the later ones away, so OnFinished is raised once.
void SummonActionView::FinishAction() {
  if (!busy_) return;
  // Every action reports exactly one hit, even one whose animation never raised it.
  if (inProgress_ && !hitFired_) {
    hitFired_ = true;
    if (OnHit) OnHit();
  }
  // Remembered because the flag is cleared before the return home: an action goes through
  // CompleteAction, a reaction only restores a saved home pose.
  const bool wasAction = inProgress_;
  inProgress_ = false;
  busy_ = false;
  ++waitGeneration_;
  ReleaseProp();
  if (wasAction) {
    CompleteAction();
  } else {
    RestoreHome();
  }
  // Comes last, when the flags are clear and the view is home, so the callback can start the next
  // action straight away.
  if (OnFinished) OnFinished();
}

void SummonActionView::CompleteAction() {
  // The visual is hidden while it jumps back to rest, so no frame shows the step.
  struct Hidden {
    // Held as a reference that is tested again in giveBack, since a renderer may be destroyed by
    // the calls made while it is hidden. The earlier setting is kept so that a renderer already
    // forced off stays off.
    Engine::Ref<Engine::Renderer> renderer;
    bool forcedOff = false;
  };
  std::vector<Hidden> hidden;
  for (const auto& renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
    hidden.push_back(Hidden{renderer, renderer->ForceRenderingOff()});
    renderer->SetForceRenderingOff(true);
  }
  auto giveBack = [&hidden] {
    for (auto& entry : hidden) {
      if (entry.renderer) entry.renderer->SetForceRenderingOff(entry.forcedOff);
    }
  };

  try {
    if (!animator_) animator_ = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
    if (HasIdleState && animator_ && animator_->RuntimeAnimatorController()) {
      PlayState(Keys::IdleState);
      // A zero-length update applies the idle pose now; otherwise the last pose of the action
      // would show until the animator's next update.
      animator_->Update(0.0f);
    }
    auto* host = Host();
    // The host is asked only when no home pose was saved, so the two ways back never both apply.
    if (!RestoreHome() && host != nullptr) host->ReturnHome();
    if (host != nullptr) host->RestoreSorting();
    if (OnReturned) OnReturned();
  } catch (...) {
    // Without this an exception from the host or from OnReturned would leave the unit invisible.
    giveBack();
    throw;
  }
  giveBack();
}

void SummonActionView::PlayDefinitionAction(const SummonSkillDefinition* definition) {
  if (definition == nullptr) {
    throw Engine::ArgumentNullError("SummonActionView.PlayDefinitionAction: definition");
  }
  auto* host = Host();
  const std::string side = host != nullptr ? host->GetSideKey() : std::string(Keys::FacingTextA);
  PlayAction(definition->GetAnimationKey(), definition->TargetStyle == Keys::TargetOwner, side);
}

// With the state playing, nothing is scheduled here, and busy_ stays set until FinishAction or a
// pose reset clears it. The timed end takes a new action generation, so it also cancels the timers
// of an action still running; its FinishAction then closes that action as well, with its hit if
// that is missing.
void SummonActionView::PlayReaction(bool hasState, std::string_view state) {
  busy_ = true;
  if (!animator_) animator_ = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
  // The flag says the animator has the state; a visual without it (a headless one) would
  // never end the reaction, so it takes the timed end as if the flag were clear.
  if (hasState && animator_ && animator_->HasState(0, Engine::Animator::StringToHash(state))) {
    PlayState(state);
    return;
  }
  const std::uint64_t generation = ++actionGeneration_;
  Engine::Ref<SummonActionView> self(this);
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (self && self->actionGeneration_ == generation) self->FinishAction();
      },
      kReactionSeconds);
}

void SummonActionView::PlayDefeat() { PlayReaction(HasDefeatState, Keys::DefeatState); }
// Evading plays the wait state and depends on that state's flag.
void SummonActionView::PlayEvade() { PlayReaction(HasWaitState, Keys::WaitState); }
void SummonActionView::PlayHurt() { PlayReaction(HasHurtState, Keys::HurtState); }

void SummonActionView::MoveToOwnerStage() {
  if (staysInPlace_) return;
  EnterStage();
}

void SummonActionView::EnterStage() {
  auto focus = Core::SceneReferenceRegistry::GetSlot3();
  if (!focus) return;
  focus->Present(GetGameObject());
  if (auto* host = Host()) host->KeepWorldScale();
  if (OnArrived) OnArrived();
  // Added to the world position the view has after Present and OnArrived, so this step has to
  // follow them. An action without an ActionOffset gets a zero offset and stays where it was put.
  if (movesToOwner_) {
    const auto offset = FindOffset();
    const auto transform = GetTransform();
    transform->SetPosition(Offset3(transform->Position(), OffsetFor(offset.get())));
  }
}

// ---- animation events --------------------------------------------------------------------

void SummonActionView::OnHitMoment() {
  // Does not raise OnHit; FireHit does that. This event only stages the action, by sending the
  // prop out with a slide or by moving the view itself to the stage.
  if (!movesToOwner_) {
    AttachProp(true);
  } else {
    MoveToOwnerStage();
  }
}

void SummonActionView::OnActionEnd() {
  if (inProgress_) {
    FinishAction();
    return;
  }
  // Outside an action, a saved home pose is enough to return. Only a view without one leaves
  // through the stage, and then its world scale has to be kept across the change of parent.
  if (RestoreHome()) return;
  auto focus = Core::SceneReferenceRegistry::GetSlot3();
  if (!focus) return;
  focus->Leave(GetGameObject());
  if (auto* host = Host()) host->KeepWorldScale();
  if (OnArrived) OnArrived();
}

void SummonActionView::FireHit() {
  if (!inProgress_ || hitFired_) return;
  hitFired_ = true;
  if (OnHit) OnHit();
}

void SummonActionView::ReleasePropAndReturn() {
  ReleaseProp();
  // The action stays in progress: its hit and its end are still to be reported.
  if (movesToOwner_) RestoreHome();
}

void SummonActionView::StopAnimation() {
  if (animator_) animator_->StopPlayback();
}

// ---- props -------------------------------------------------------------------------------

std::shared_ptr<ActionOffset> SummonActionView::FindOffset() const {
  // The first matching entry wins when two share a number; null entries are skipped.
  for (const auto& entry : ActionOffsets) {
    if (!entry) continue;
    const std::string key = std::string(Keys::SkillAnimationPrefix) +
                            Engine::NumberFormat::ToString(entry->Number, Keys::SkillNumberFormat);
    if (key == currentKey_) return entry;
  }
  return nullptr;
}

// For example, Offset (1, 0.5) with a mirrored owner offset of (-0.25, 0) gives (0.75, 0.5) when
// aimed at the owner, and (1, 0.5) otherwise.
Engine::Vector2 SummonActionView::OffsetFor(const ActionOffset* entry) const {
  if (entry == nullptr) return {};
  Engine::Vector2 result = entry->Offset;
  if (aimedAtOwner_) {
    const auto owner = unmirroredSide_ ? entry->OwnerOffsetUnmirrored : entry->OwnerOffsetMirrored;
    result = Engine::Vector2(result.x + owner.x, result.y + owner.y);
  }
  return result;
}

void SummonActionView::AttachProp(bool animate) {
  const auto entry = FindOffset();
  const auto prop = entry ? entry->Prop : Engine::Ref<Engine::GameObject>();
  if (!prop) {
    Engine::Debug::LogWarning(std::string(kNoProp) + currentKey_, this);
    return;
  }
  auto focus = Core::SceneReferenceRegistry::GetSlot3();
  if (!focus) return;
  // Must come before the parent check and the saving of the pose. If the same prop is still lent,
  // it sits under the stage: the check would reject it.
  ReleaseProp();

  const auto view = GetTransform();
  const auto propTransform = prop->GetTransform();
  bool inside = false;
  // The walk starts at the prop's parent, so the view itself does not pass as its own prop.
  for (auto parent = propTransform->Parent(); parent; parent = parent->Parent()) {
    if (parent == view) {
      inside = true;
      break;
    }
  }
  if (!inside) {
    Engine::Debug::LogWarning(std::string(kPropOutside) + currentKey_, this);
    return;
  }

  prop_.object = prop;
  prop_.wasActive = prop->ActiveSelf();
  // Pose, world position and world scale are all read before Attach moves the prop to another
  // parent, which changes them.
  prop_.pose = SavedPose{propTransform->Parent(), propTransform->LocalPosition(),
                         propTransform->LocalRotation(), propTransform->LocalScale(),
                         propTransform->GetSiblingIndex()};
  const Engine::Vector3 worldPosition = propTransform->Position();
  const Engine::Vector3 worldScale = propTransform->LossyScale();

  const bool ownScale = entry->PropScale.SqrMagnitude() >= kMinPropScaleSqr;
  const Engine::Vector3 viewScale = view->LocalScale();
  const Engine::Vector2 scale2 =
      ownScale ? entry->PropScale : Engine::Vector2(viewScale.x, viewScale.y);
  focus->Attach(prop, scale2);

  Engine::Vector3 localScale{scale2.x, scale2.y, 1.0f};
  if (!ownScale) {
    const auto parent = propTransform->Parent();
    const Engine::Vector3 parentScale =
        parent ? parent->LossyScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
    auto axis = [](float world, float parentAxis, float viewAxis) {
      // A parent flattened on an axis gives no size to keep there.
      if (std::fabs(parentAxis) <= Engine::Mathf::Epsilon) return 0.0f;
      // Keeps the world size under the new parent and takes the sign from the view: world size 2
      // under a parent scaled 4 gives 0.5, or -0.5 when the view is flipped on that axis.
      const float size = std::fabs(world / parentAxis);
      return viewAxis < 0.0f ? -size : size;
    };
    localScale.x = axis(worldScale.x, parentScale.x, viewScale.x);
    localScale.y = axis(worldScale.y, parentScale.y, viewScale.y);
  }
  if (aimedAtOwner_) localScale.x = -localScale.x;
  propTransform->SetLocalScale(localScale);

  const Engine::Vector3 goal = Offset3(propTransform->Position(), OffsetFor(entry.get()));
  // An inactive object cannot run the coroutine, so the prop is then placed at its goal directly.
  if (animate && entry->MoveSeconds > 0.0f && GetGameObject()->ActiveInHierarchy()) {
    propTransform->SetPosition(worldPosition);
    slideRoutine_ = StartCoroutine(SlideRoutine(worldPosition, goal, entry->MoveSeconds));
  } else {
    propTransform->SetPosition(goal);
  }

  if (auto viewGroup = GetComponent<Engine::SortingGroup>()) {
    auto group = prop->GetComponent<Engine::SortingGroup>();
    if (!group) {
      group = prop->AddComponent<Engine::SortingGroup>();
      // Disabled before its values are saved, so ReleaseProp hands the added group back switched
      // off. The component itself stays on the prop.
      group->SetEnabled(false);
    }
    propSorting_ = SavedSorting{group, group->SortingLayerName(), group->SortingOrder(),
                                group->Enabled(), group->SortAtRoot()};
    group->SetSortingLayerName(viewGroup->SortingLayerName());
    group->SetSortingOrder(viewGroup->SortingOrder());
    // Sorts the prop on its own, with the view's layer and order, and not inside a sorting group
    // of its new parents.
    group->SetSortAtRoot(true);
    group->SetEnabled(true);
  }
  // Shown last, once scale, position and sorting are set.
  prop->SetActive(true);
}

Engine::Coroutine SummonActionView::SlideRoutine(Engine::Vector3 from, Engine::Vector3 goal,
                                                 float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds && prop_.object) {
    // Time advances before the prop is placed, so the last step lands exactly on the goal: 0.5 s
    // with frames of 0.2 s gives t = 0.4, 0.8 and then 1.2 clamped to 1.
    elapsed += Engine::Time::DeltaTime();
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    prop_.object->GetTransform()->SetPosition(Engine::Vector3(from.x + (goal.x - from.x) * t,
                                                              from.y + (goal.y - from.y) * t,
                                                              from.z + (goal.z - from.z) * t));
    co_yield nullptr;
  }
  slideRoutine_ = Engine::CoroutineHandle();
}

void SummonActionView::StopSlide() {
  if (slideRoutine_.IsRunning()) StopCoroutine(slideRoutine_);
  slideRoutine_ = Engine::CoroutineHandle();
}

void SummonActionView::ReleaseProp() {
  // The slide looks up prop_.object on each step, so one left running would drag the next prop
  // along the old path.
  StopSlide();
  if (propSorting_) {
    if (auto group = propSorting_->group) {
      group->SetSortingLayerName(propSorting_->layer);
      group->SetSortingOrder(propSorting_->order);
      group->SetSortAtRoot(propSorting_->sortAtRoot);
      group->SetEnabled(propSorting_->enabled);
    }
    propSorting_.reset();
  }
  if (prop_.object) {
    const auto transform = prop_.object->GetTransform();
    // The parent comes first, because the local values and the sibling index are relative to it.
    if (prop_.pose.parent) transform->SetParent(prop_.pose.parent, false);
    transform->SetLocalPosition(prop_.pose.localPosition);
    transform->SetLocalRotation(prop_.pose.localRotation);
    transform->SetLocalScale(prop_.pose.localScale);
    transform->SetSiblingIndex(prop_.pose.siblingIndex);
    prop_.object->SetActive(prop_.wasActive);
  }
  prop_ = LentProp{};
}

// ---- messages ----------------------------------------------------------------------------

void SummonActionView::OnDisable() { Suspend(); }
void SummonActionView::OnEnable() { Resume(); }

// The prop stays lent until Resume. Only the clip wait is cancelled; actionGeneration_ is
// untouched, so the timed path and timed reactions still run to their end.
void SummonActionView::Suspend() {
  suspended_ = true;
  StopSlide();
  ++waitGeneration_;
}

void SummonActionView::Resume() {
  // An enable without an earlier suspension changes nothing, and BeginAction also clears the mark,
  // so a newly prepared action is not undone here.
  if (!suspended_) return;
  suspended_ = false;
  ReleaseProp();
  RestoreHome();
}

void SummonActionView::OnDestroy() {
  // A prop still lent to the stage is no longer under the view: it would outlive it.
  if (!prop_.object) return;
  bool inside = false;
  for (auto parent = prop_.object->GetTransform()->Parent(); parent; parent = parent->Parent()) {
    if (parent == GetTransform()) {
      inside = true;
      break;
    }
  }
  // A prop still below the view is destroyed together with it and needs no call.
  if (!inside) Engine::Object::Destroy(prop_.object);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::SummonActionView)
