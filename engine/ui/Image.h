#pragma once
// Engine::Image: a graphic that shows a sprite (or, without one, a plain rect in its
// colour), in one of three ways:
//   Simple   the sprite stretched over the rect; with preserveAspect it keeps the sprite's
//            aspect, as large as fits, the spare room split as the pivot says (a pivot of
//            0 puts it at the left or bottom edge, 0.5 centres it)
//   Sliced   nine quads: the sprite's border keeps its size (in canvas units, the border in
//            pixels divided by pixelsPerUnit / 100), the centre and edges stretch; borders
//            wider than the rect shrink in proportion; fillCenter off leaves the centre out;
//            a sprite without a border draws as Simple
//   Filled   part of the Simple quad: Horizontal from the left (fillOrigin 0) or the right
//            (1), Vertical from the bottom (0) or the top (1), Radial360 a pie from the
//            centre starting at the bottom (0), right (1), top (2) or left (3), clockwise
//            (fillClockwise, the default) or not; fillAmount (0..1) is the part shown
// The alpha hit test: with alphaHitTestMinimumThreshold above 0 a pointer hits the image
// only where the sprite's texel under it has at least that alpha (above 1 never); reading a
// texture that is not readable is an InvalidOperationError.
// As a layout element (priority 0): minimum 0, preferred the sprite's rect size (for Sliced
// the border's) divided by pixelsPerUnit, 0 without a sprite; flexible not set (-1).
// Tiled (drawn as Sliced) and the Radial90 and Radial180 fills (drawn as Radial360) are not
// built.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class Image : public MaskableGraphic, public ILayoutElement {
  ENGINE_COMPONENT(Image, MaskableGraphic)
  ENGINE_FIELDS(sprite_, type_, preserveAspect_, fillCenter_, fillMethod_, fillAmount_,
                fillClockwise_, fillOrigin_, alphaHitTestMinimumThreshold_)

 public:
  // The engine's numbering.
  enum class Type : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
  };
  // fillOrigin values per method.
  enum class OriginHorizontal : std::int32_t { Left = 0, Right = 1 };
  enum class OriginVertical : std::int32_t { Bottom = 0, Top = 1 };
  enum class Origin360 : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  // Sprite pixels per canvas unit at a sprite's own pixelsPerUnit (the engine's default
  // reference pixels per unit; canvases here have no setting for it).
  static constexpr float kReferencePixelsPerUnit = 100.0f;

  Image() = default;

  // ---- Settings (each marks what it changes dirty) ----
  Ref<Engine::Sprite> Sprite() const { return sprite_; }
  void SetSprite(Ref<Engine::Sprite> sprite);
  Image::Type GetType() const { return type_; }
  void SetType(Image::Type value);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value);
  Image::FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(Image::FillMethod value);
  // Clamped into 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float value);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value);
  std::int32_t FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(std::int32_t value);
  float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

  // ---- Derived ----
  // The sprite's pixels per unit over kReferencePixelsPerUnit (1 without a sprite).
  float PixelsPerUnit() const;
  bool HasBorder() const;

  // ---- ILayoutElement (see the header comment) ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  std::int32_t LayoutPriority() const override { return 0; }

  Ref<Engine::Texture> MainTexture() const override;
  // The alpha hit test (see the header comment).
  bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnFieldsChanged() override;

 private:
  // The rect the sprite is drawn into: the pixel-adjusted rect, fitted to the sprite's
  // aspect when preserveAspect applies (Simple and Filled).
  Engine::Rect DrawingRect() const;
  // The sprite's rect in uv space, and its rect less the border.
  Vector4 OuterUv() const;
  Vector4 InnerUv() const;
  // The border in local units, shrunk when the rect is too small for it.
  Vector4 AdjustedBorder(const Engine::Rect& rect) const;
  void PopulateSimple(VertexHelper& vh, const Engine::Rect& rect) const;
  void PopulateSliced(VertexHelper& vh) const;
  void PopulateFilled(VertexHelper& vh) const;
  void PopulateRadial(VertexHelper& vh, const Engine::Rect& rect, Vector4 uv) const;

  Ref<Engine::Sprite> sprite_;
  Image::Type type_ = Image::Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  Image::FillMethod fillMethod_ = Image::FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  std::int32_t fillOrigin_ = 0;
  float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace Engine
