#pragma once
// The one switch for a unit's selected and target highlight. On first use with a flag set it
// gives the unit the glow components of the presentation kit: the glow targets on the
// figure's appearance object, covering every socket of the figure, a glow builder configured
// from the built-in glow settings, and the glow highlight whose state it then sets. The
// selected state wins over the target state.
// Owned by: stateless (the components it adds belong to the unit's objects). Thread: main
// thread.

#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class UnitHighlight {
 public:
  UnitHighlight() = delete;

  // (false, false) switches the highlight off, (true, false) shows it selected, (false, true)
  // as a target. Nothing for a missing or destroyed object, and nothing while the object has
  // no highlight and both flags are off. A missing settings asset is logged as an error with
  // the object as context and leaves the object without highlight components; the next call
  // with a flag set tries again.
  static void Set(const Engine::Ref<Engine::GameObject>& unitObject, bool selected,
                  bool targeted);
};

}  // namespace Tarv::DataGame
