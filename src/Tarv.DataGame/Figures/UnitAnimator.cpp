/*
 * Plays a figure's animator states by name and hands its animation events on to whoever installed
 * callbacks. The plays all end in PlayHashed, which needs the animator that Init finds when the
 * component awakes. Dressing is separate from playing: it reads a look from the profile and passes
 * it to the appearance loader.
 */
#include "Tarv.DataGame/Figures/UnitAnimator.h"

#include <utility>

#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/FigureLook.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {

namespace Texts = DataGameTexts;

UnitAnimator::UnitAnimator()
    : stateA_(Texts::kAnimStateA),
      stateB_(Texts::kAnimStateB),
      stateC_(Texts::kAnimStateC),
      stateD_(Texts::kAnimStateD),
      stateE_(Texts::kAnimStateE),
      stateF_(Texts::kAnimStateF),
      stateG_(Texts::kAnimStateG) {}

// Only the capitals A to G name a state; 'H' or a lower-case 'a' throws.
const std::string& UnitAnimator::StateName(char letter) const {
  switch (letter) {
    case 'A':
      return stateA_;
    case 'B':
      return stateB_;
    case 'C':
      return stateC_;
    case 'D':
      return stateD_;
    case 'E':
      return stateE_;
    case 'F':
      return stateF_;
    case 'G':
      return stateG_;
    default:
      throw Engine::ArgumentOutOfRangeError(std::string("UnitAnimator: no state ") + letter);
  }
}

void UnitAnimator::SetStateName(char letter, std::string name) {
  // Casting const away is allowed here because this method is not const, so the object itself can
  // be changed. An unknown letter throws in StateName before any name is altered.
  const_cast<std::string&>(StateName(letter)) = std::move(name);
}

void UnitAnimator::Init() {
  animator_ = GetComponent<Engine::Animator>();
  // Without an animator on the object Init passes quietly, and the first play throws instead.
  if (animator_) animator_->SetKeepAnimatorStateOnDisable(true);
}

void UnitAnimator::PlayHashed(const std::string& stateName) {
  if (!animator_) {
    throw Engine::NullReferenceError("UnitAnimator on '" + Name() + "': no animator to play '" +
                                     stateName + "'");
  }
  // The explicit start time of 0 restarts the state even when it is already playing.
  animator_->Play(Engine::Animator::StringToHash(stateName), 0, 0.0f);
}

void UnitAnimator::PlayStateA() { PlayHashed(stateA_); }
void UnitAnimator::PlayStateB() { PlayHashed(stateB_); }
void UnitAnimator::PlayStateC() { PlayHashed(stateC_); }
void UnitAnimator::PlayStateD() { PlayHashed(stateD_); }
void UnitAnimator::PlayStateE() { PlayHashed(stateE_); }
void UnitAnimator::PlayStateF() { PlayHashed(stateF_); }
void UnitAnimator::PlayStateG() { PlayHashed(stateG_); }
void UnitAnimator::PlayStateGAlias() { PlayStateG(); }
void UnitAnimator::Play(std::string_view stateName) { PlayHashed(std::string(stateName)); }

void UnitAnimator::StopPlayback() {
  // Unlike the plays, this does nothing when there is no animator.
  if (animator_) animator_->StopPlayback();
}

void UnitAnimator::RaiseEventA() {
  // An event without a callback is ignored, so a figure can animate with no listener installed.
  if (eventA_) eventA_();
}
void UnitAnimator::RaiseEventB() {
  if (eventB_) eventB_();
}
void UnitAnimator::RaiseEventC() {
  if (eventC_) eventC_();
}

Engine::Ref<Engine::GameObject> UnitAnimator::BodyRoot() const {
  return appearance_ ? appearance_->BodyRoot() : Engine::Ref<Engine::GameObject>();
}

Engine::Task<void> UnitAnimator::ApplyProfileAsync(std::shared_ptr<Managers::UnitProfile> profile) {
  if (!profile) throw Engine::ArgumentNullError("UnitAnimator::ApplyProfileAsync: no profile");
  // The look lives in the coroutine's frame, so its strings stay valid until the dressing has
  // finished.
  const FigureLook look = FigureLook::FromProfile(*profile);
  co_await AppearanceLoader::ApplyAsync(appearance_, look.Variant, look.BaseVisualId,
                                        look.TwoSidedId, look.PosedId, look.BodyId, look.Colours,
                                        std::nullopt);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::UnitAnimator)
