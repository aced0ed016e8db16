#pragma once
// Engine::LayoutOverlapAllowed: marks a subtree whose overlap with the rest of the screen is
// meant (a badge laid over a button's corner, a tutorial hand over what it points at). The
// layout check then reports no overlapping selectables, covered texts or unreachable
// selectables between anything in the subtree and anything else; the other checks (text
// that does not fit, things off the screen, placeholder texts) still apply to it.
// A plain tag: it has no settings and does nothing at run time. In documents
// {"type": "LayoutOverlapAllowed"}.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Component.h"

namespace Engine {

class LayoutOverlapAllowed final : public Component {
  ENGINE_COMPONENT(LayoutOverlapAllowed, Component)

 public:
  LayoutOverlapAllowed() = default;
};

}  // namespace Engine
