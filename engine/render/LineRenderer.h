#pragma once
// Engine::LineRenderer: a line through a list of points, drawn as a strip of quads, one per
// segment, each lying in the world's xy plane across its segment (this game's cameras look
// along +z, so a line faces them whatever its points' z). Width and colour go from their
// start values at the first point to their end values at the last, in proportion to the
// distance along the line. Joints are plain: consecutive quads simply overlap.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class LineRenderer final : public Renderer {
  ENGINE_COMPONENT(LineRenderer, Renderer)
  ENGINE_FIELDS(positions_, useWorldSpace_, startWidth_, endWidth_, startColor_, endColor_)

 public:
  // ---- Points ----
  std::int32_t PositionCount() const { return static_cast<std::int32_t>(positions_.size()); }
  // Keeps the first `count` points; new ones are at the origin. ArgumentOutOfRangeError below 0.
  void SetPositionCount(std::int32_t count);
  // ArgumentOutOfRangeError outside 0..PositionCount() - 1.
  Vector3 GetPosition(std::int32_t index) const;
  void SetPosition(std::int32_t index, Vector3 position);
  // Every point at once: the count becomes the list's size.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& Positions() const { return positions_; }

  // True: the points are world positions. False: they are in the object's space and follow
  // its transform (the widths stay in world units).
  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool value) {
    SceneChanges::Mark();
    useWorldSpace_ = value;
  }

  // ---- Look (widths in world units; a negative width draws as 0) ----
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float width) {
    SceneChanges::Mark();
    startWidth_ = width;
  }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float width) {
    SceneChanges::Mark();
    endWidth_ = width;
  }
  Engine::Color StartColor() const { return startColor_; }
  void SetStartColor(Engine::Color colour) {
    SceneChanges::Mark();
    startColor_ = colour;
  }
  Engine::Color EndColor() const { return endColor_; }
  void SetEndColor(Engine::Color colour) {
    SceneChanges::Mark();
    endColor_ = colour;
  }

 protected:
  // The box around the strip's corners, in the object's space; the empty box of Renderer
  // without a segment to draw.
  Engine::Bounds DrawnLocalBounds() const override;
  bool HasSomethingToDraw() const override { return positions_.size() >= 2; }
  // One quad per segment in world space, uvs u along the line (0..1) and v across (0..1),
  // vertex colours the interpolated colours.
  void DrawScene(const SceneDrawContext& context) override;
  std::string_view DefaultShaderName() const override;

 private:
  struct Strip {
    std::vector<VertexInput> vertices;
    std::vector<std::int32_t> indices;
  };
  // The quads in world space.
  Strip BuildStrip() const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Engine::Color startColor_ = Engine::Color::White();
  Engine::Color endColor_ = Engine::Color::White();
};

}  // namespace Engine
