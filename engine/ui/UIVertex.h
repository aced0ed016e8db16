#pragma once
// Engine::UIVertex: one vertex of a UI mesh: position in the graphic's local space, an 8-bit
// colour, four uv sets and a normal and tangent (what text effects and the game's shaders
// read; the default UI shader uses the position, colour and uv0).
// Owned by: a plain value. Thread: any.

#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  // A white vertex at the origin facing the viewer.
  static UIVertex SimpleVert() { return {}; }

  friend bool operator==(const UIVertex& a, const UIVertex& b) {
    return a.position == b.position && a.normal == b.normal && a.tangent == b.tangent &&
           a.color == b.color && a.uv0 == b.uv0 && a.uv1 == b.uv1 && a.uv2 == b.uv2 &&
           a.uv3 == b.uv3;
  }
};

}  // namespace Engine
