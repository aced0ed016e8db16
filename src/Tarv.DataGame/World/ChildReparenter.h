#pragma once
// Moves a prop between two holders: Attach takes the first child of SourceRoot over to
// TargetRoot, Detach brings it back (as SourceRoot's last child). Both keep the world
// placement through the move and then seat the prop at its new holder's origin, unrotated.
// Bound by name in scenes and animations, so both take nothing and may come in any order.
// Owned by: its GameObject; the prop belongs to whichever holder it sits under.
// Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class ChildReparenter final : public Engine::Behaviour {
  ENGINE_COMPONENT(ChildReparenter, Engine::Behaviour)
  ENGINE_FIELDS(sourceRoot_, targetRoot_)
  ENGINE_INVOKABLE(Attach, Detach)

 public:
  ChildReparenter() = default;

  void SetRoots(Engine::Ref<Engine::GameObject> source, Engine::Ref<Engine::GameObject> target) {
    sourceRoot_ = std::move(source);
    targetRoot_ = std::move(target);
  }
  // The prop attached last, until Detach.
  Engine::Ref<Engine::GameObject> Attached() const { return attached_; }

  // NullReferenceError for a missing SourceRoot or TargetRoot, IndexOutOfRangeError when
  // SourceRoot has no child; nothing is changed before either.
  void Attach();
  // Nothing when nothing is attached; NullReferenceError for a missing SourceRoot then.
  void Detach();

 private:
  Engine::Ref<Engine::GameObject> sourceRoot_;
  Engine::Ref<Engine::GameObject> targetRoot_;
  Engine::Ref<Engine::GameObject> attached_;
};

}  // namespace Tarv::DataGame
