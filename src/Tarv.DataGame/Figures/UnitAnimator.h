#pragma once
// The animation front of a unit figure: plays one of seven named animator states from its
// start, relays three animation events to callbacks and dresses the figure's appearance
// from a unit profile. Its animator keeps its state while the figure is disabled.
// Owned by: its GameObject. Thread: main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class UnitAnimator final : public Engine::Behaviour, public UnitFigure {
  ENGINE_COMPONENT(UnitAnimator, Engine::Behaviour)
  ENGINE_FIELDS(appearance_, stateA_, stateB_, stateC_, stateD_, stateE_, stateF_, stateG_,
                animator_)
  ENGINE_INVOKABLE(RaiseEventA, RaiseEventB, RaiseEventC, PlayStateA, PlayStateB, PlayStateC,
                   PlayStateD, PlayStateE, PlayStateF, PlayStateG, PlayStateGAlias)

 public:
  UnitAnimator();

  Engine::Ref<CharacterAppearance> Appearance() const { return appearance_; }
  void SetAppearance(Engine::Ref<CharacterAppearance> appearance) {
    appearance_ = std::move(appearance);
  }
  Engine::Ref<Engine::Animator> Animator() const { return animator_; }
  // The state names the seven plays use (content overrides them per prefab).
  const std::string& StateName(char letter) const;
  void SetStateName(char letter, std::string name);

  // Takes the animator of the same object and makes it keep its state while disabled.
  void Init();

  // ---- UnitFigure ----
  // Each plays its state from time 0 on layer 0; the animator must be set
  // (NullReferenceError otherwise).
  void PlayStateA() override;
  void PlayStateB() override;
  void PlayStateC() override;
  void PlayStateD() override;
  void PlayStateE() override;
  void PlayStateF() override;
  void PlayStateG() override;
  void PlayStateGAlias();
  void Play(std::string_view stateName) override;
  void StopPlayback();
  void SetEventA(Moment callback) override { eventA_ = std::move(callback); }
  void SetEventB(Moment callback) override { eventB_ = std::move(callback); }
  void SetEventC(Moment callback) override { eventC_ = std::move(callback); }
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Managers::UnitProfile> profile) override;

  // ---- Animation events ----
  void RaiseEventA();
  void RaiseEventB();
  void RaiseEventC();

  // The appearance's body root.
  Engine::Ref<Engine::GameObject> BodyRoot() const;

 protected:
  void Awake() override { Init(); }

 private:
  void PlayHashed(const std::string& stateName);

  Engine::Ref<CharacterAppearance> appearance_;
  std::string stateA_, stateB_, stateC_, stateD_, stateE_, stateF_, stateG_;
  Engine::Ref<Engine::Animator> animator_;
  Moment eventA_, eventB_, eventC_;
};

}  // namespace Tarv::DataGame
