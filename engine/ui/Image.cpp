/*
 * Draws a sprite or a plain coloured rect as a mesh, reports the size it prefers in layout, and
 * tests pointer hits against the texture's alpha. Setters skip unchanged values and otherwise only
 * mark state dirty; OnPopulateMesh later rebuilds the whole mesh, choosing a builder by type_. The
 * builders and Raycast share DrawingRect and AdjustedBorder, and Raycast inverts the
 * position-to-pixel mapping that the mesh draws. A change to how the simple or sliced mesh is laid
 * out therefore needs the matching change in Raycast.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
namespace {

// A quad from min to max with uvs from uvMin to uvMax: corners bottom-left, top-left,
// top-right, bottom-right, triangles (0, 1, 2) and (2, 3, 0).
void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin,
             Vector2 uvMax) {
  // Triangle indices count from the vertices already present, because sliced and radial meshes
  // append several quads to one helper.
  const std::int32_t start = vh.CurrentVertCount();
  vh.AddVert(Vector3{min.x, min.y, 0.0f}, color, Vector2{uvMin.x, uvMin.y});
  vh.AddVert(Vector3{min.x, max.y, 0.0f}, color, Vector2{uvMin.x, uvMax.y});
  vh.AddVert(Vector3{max.x, max.y, 0.0f}, color, Vector2{uvMax.x, uvMax.y});
  vh.AddVert(Vector3{max.x, min.y, 0.0f}, color, Vector2{uvMax.x, uvMin.y});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// A quad of four given corners (positions and uvs), same triangles.
void AddQuad(VertexHelper& vh, const Vector2 (&xy)[4], const Vector2 (&uv)[4], Color32 color) {
  const std::int32_t start = vh.CurrentVertCount();
  for (int i = 0; i < 4; ++i) vh.AddVert(Vector3{xy[i].x, xy[i].y, 0.0f}, color, uv[i]);
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

// The point on the square [-1, 1]² seen from its centre in the direction `phi` degrees past
// `from` towards `to` (two unit axes, 90° apart); exact at 0, 45 and 90.
Vector2 SquarePoint(Vector2 from, Vector2 to, double phi) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  // Splitting at 45 degrees keeps the tangent within 0..1, since it would run to infinity towards
  // 90. At 30 degrees the result is from + 0.577 to; at 60 it is 0.577 from + to.
  if (phi <= 45.0) {
    const auto t = static_cast<float>(std::tan(phi * kDegree));
    return from + to * t;
  }
  const auto t = static_cast<float>(std::tan((90.0 - phi) * kDegree));
  return from * t + to;
}

}  // namespace

// ---- Settings ----

void Image::SetSprite(Ref<Engine::Sprite> sprite) {
  // The assigned state is compared as well as the pointer, so two references that yield the same
  // pointer but differ in being assigned still count as a change.
  if (sprite.Get() == sprite_.Get() && sprite.IsAssigned() == sprite_.IsAssigned()) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Image::Type value) {
  if (value == type_) return;
  type_ = value;
  SetVerticesDirty();
  // The preferred size depends on the type: Sliced and Tiled report only the border, the others
  // the whole sprite rect.
  SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (value == preserveAspect_) return;
  preserveAspect_ = value;
  // Layout is left alone because the preferred sizes do not depend on this setting.
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  if (value == fillCenter_) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::SetFillMethod(Image::FillMethod value) {
  if (value == fillMethod_) return;
  fillMethod_ = value;
  SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
  // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing and
  // triggers no rebuild.
  const float amount = Mathf::Clamp01(value);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (value == fillClockwise_) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::SetFillOrigin(std::int32_t value) {
  if (value == fillOrigin_) return;
  // Stored as given. Radial fills wrap it into 0..3, while Horizontal and Vertical treat any value
  // other than 1 as left or bottom.
  fillOrigin_ = value;
  SetVerticesDirty();
}

void Image::OnFieldsChanged() {
  // Repeats the clamp of SetFillAmount, which a direct change to the field does not pass through,
  // before the base class reacts.
  fillAmount_ = Mathf::Clamp01(fillAmount_);
  MaskableGraphic::OnFieldsChanged();
}

// ---- Derived ----

float Image::PixelsPerUnit() const {
  // A sprite at 200 pixels per unit gives 2, so 200 of its pixels span 100 canvas units.
  return sprite_ ? sprite_->PixelsPerUnit() / kReferencePixelsPerUnit : 1.0f;
}

bool Image::HasBorder() const {
  if (!sprite_) return false;
  const Vector4 border = sprite_->Border();
  return border.x != 0.0f || border.y != 0.0f || border.z != 0.0f || border.w != 0.0f;
}

float Image::PreferredWidth() const {
  if (!sprite_) return 0.0f;
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const Vector4 border = sprite_->Border();
    // The middle can stretch to any size, so only the left and right borders ask for room: 10 + 10
    // pixels at 100 pixels per unit prefer 20.
    return (border.x + border.z) / PixelsPerUnit();
  }
  return sprite_->Rect().Width() / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  if (!sprite_) return 0.0f;
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const Vector4 border = sprite_->Border();
    return (border.y + border.w) / PixelsPerUnit();
  }
  return sprite_->Rect().Height() / PixelsPerUnit();
}

Ref<Texture> Image::MainTexture() const {
  if (!sprite_) return {};
  return sprite_->GetTexture();
}

// ---- Geometry ----

Rect Image::DrawingRect() const {
  Engine::Rect rect = GetPixelAdjustedRect();
  const bool fits = type_ == Type::Simple || type_ == Type::Filled;
  if (!preserveAspect_ || !fits || !sprite_) return rect;
  const Vector2 size = sprite_->Rect().Size();
  // Both ratios below divide by a height, so empty sizes leave the rect unfitted; the negated
  // comparisons also catch NaN.
  if (!(size.x > 0.0f) || !(size.y > 0.0f) || !(rect.Height() > 0.0f)) return rect;
  const Ref<Engine::RectTransform> transform = RectTransform();
  const Vector2 pivot = transform ? transform->Pivot() : Vector2{0.5f, 0.5f};
  const float spriteRatio = size.x / size.y;
  const float rectRatio = rect.Width() / rect.Height();
  if (spriteRatio > rectRatio) {
    // Wider than the rect: full width, the height shrinks about the pivot.
    const float height = rect.Width() / spriteRatio;
    // The shift needs the old height, so it comes before SetHeight. A 200 by 100 sprite in a 100
    // by 100 rect becomes 50 high, and a pivot of 0.5 raises its bottom edge by 25.
    rect.SetY(rect.Y() + (rect.Height() - height) * pivot.y);
    rect.SetHeight(height);
  } else {
    const float width = rect.Height() * spriteRatio;
    rect.SetX(rect.X() + (rect.Width() - width) * pivot.x);
    rect.SetWidth(width);
  }
  return rect;
}

Vector4 Image::OuterUv() const {
  if (!sprite_) return {0.0f, 0.0f, 1.0f, 1.0f};
  const Ref<Texture2D> texture = sprite_->GetTexture();
  if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
  const auto w = static_cast<float>(texture->Width());
  const auto h = static_cast<float>(texture->Height());
  const Engine::Rect r = sprite_->Rect();
  // Packed as left, bottom, right, top, the order the builders unpack. A sprite covering pixels 64
  // to 128 of a 256 wide texture spans 0.25 to 0.5.
  return {r.XMin() / w, r.YMin() / h, r.XMax() / w, r.YMax() / h};
}

Vector4 Image::InnerUv() const {
  if (!sprite_) return {0.0f, 0.0f, 1.0f, 1.0f};
  const Ref<Texture2D> texture = sprite_->GetTexture();
  if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
  const auto w = static_cast<float>(texture->Width());
  const auto h = static_cast<float>(texture->Height());
  const Engine::Rect r = sprite_->Rect();
  const Vector4 b = sprite_->Border();
  // The border is packed as left, bottom, right, top, so the low sides are added and the high
  // sides subtracted.
  return {(r.XMin() + b.x) / w, (r.YMin() + b.y) / h, (r.XMax() - b.z) / w,
          (r.YMax() - b.w) / h};
}

Vector4 Image::AdjustedBorder(const Engine::Rect& rect) const {
  Vector4 border = sprite_ ? sprite_->Border() / PixelsPerUnit() : Vector4();
  // A rect smaller than both borders together shrinks them in proportion, so they never
  // overlap.
  const float horizontal = border.x + border.z;
  if (horizontal > 0.0f && rect.Width() < horizontal) {
    // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, which fill it exactly. A
    // negative width counts as 0, so the borders never turn negative.
    const float ratio = std::max(rect.Width(), 0.0f) / horizontal;
    border.x *= ratio;
    border.z *= ratio;
  }
  const float vertical = border.y + border.w;
  if (vertical > 0.0f && rect.Height() < vertical) {
    const float ratio = std::max(rect.Height(), 0.0f) / vertical;
    border.y *= ratio;
    border.w *= ratio;
  }
  return border;
}

// ---- The mesh ----

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  switch (type_) {
    case Type::Sliced:
    case Type::Tiled:
      if (HasBorder()) {
        PopulateSliced(vh);
      } else {
        PopulateSimple(vh, GetPixelAdjustedRect());
      }
      return;
    case Type::Filled:
      PopulateFilled(vh);
      return;
    case Type::Simple:
    // A type value outside the enum still draws, as Simple.
    default:
      PopulateSimple(vh, DrawingRect());
      return;
  }
}

void Image::PopulateSimple(VertexHelper& vh, const Engine::Rect& rect) const {
  const Vector4 uv = OuterUv();
  AddQuad(vh, rect.Min(), rect.Max(), VertexHelper::ToColor32(Color()), {uv.x, uv.y},
          {uv.z, uv.w});
}

void Image::PopulateSliced(VertexHelper& vh) const {
  const Engine::Rect rect = GetPixelAdjustedRect();
  const Vector4 border = AdjustedBorder(rect);
  const Vector4 outer = OuterUv();
  const Vector4 inner = InnerUv();
  // Four cuts per axis, matched index for index with the uv cuts below; cell (x, y) spans cuts x
  // to x + 1 and y to y + 1. The positions use the shrunk border but the uvs the full one, so a
  // cramped border is squeezed, not cropped.
  const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
  const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  const Color32 color = VertexHelper::ToColor32(Color());
  // Columns left to right, each bottom to top.
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color, {us[x], vs[y]},
              {us[x + 1], vs[y + 1]});
    }
  }
}

void Image::PopulateFilled(VertexHelper& vh) const {
  // An empty fill leaves the mesh without vertices, as OnPopulateMesh has already cleared it.
  if (fillAmount_ <= 0.0f) return;
  Engine::Rect rect = DrawingRect();
  Vector4 uv = OuterUv();
  const Color32 color = VertexHelper::ToColor32(Color());
  if (fillMethod_ == FillMethod::Horizontal) {
    const float width = rect.Width() * fillAmount_;
    // The uv range is cut by the same fraction as the rect, so the picture is cropped and not
    // squashed. A fill of 0.25 from the right on a 200 wide rect starts at 150 and, for uvs 0 to
    // 1, at u = 0.75.
    const float uvWidth = (uv.z - uv.x) * fillAmount_;
    if (fillOrigin_ == static_cast<std::int32_t>(OriginHorizontal::Right)) {
      rect.SetXMin(rect.XMax() - width);
      uv.x = uv.z - uvWidth;
    } else {
      rect.SetXMax(rect.XMin() + width);
      uv.z = uv.x + uvWidth;
    }
  } else if (fillMethod_ == FillMethod::Vertical) {
    const float height = rect.Height() * fillAmount_;
    const float uvHeight = (uv.w - uv.y) * fillAmount_;
    if (fillOrigin_ == static_cast<std::int32_t>(OriginVertical::Top)) {
      rect.SetYMin(rect.YMax() - height);
      uv.y = uv.w - uvHeight;
    } else {
      rect.SetYMax(rect.YMin() + height);
      uv.w = uv.y + uvHeight;
    }
  } else if (fillAmount_ < 1.0f) {
    PopulateRadial(vh, rect, uv);
    return;
  }
  AddQuad(vh, rect.Min(), rect.Max(), color, {uv.x, uv.y}, {uv.z, uv.w});
}

// A pie from the centre: the fill's sweep (fillAmount of a turn) from the origin's edge
// midpoint, cut into the four quadrants around the centre, in sweep order. Angles are those
// of the rect squashed to a square, so a quarter fill is exactly one quadrant whatever the
// aspect. Each piece is a quad: the centre, where the sweep enters the quadrant's outer
// edges, the quadrant's outer corner (or the exit point again when the sweep stops short of
// it) and where it leaves, counter-clockwise.
void Image::PopulateRadial(VertexHelper& vh, const Engine::Rect& rect, Vector4 uv) const {
  const Color32 color = VertexHelper::ToColor32(Color());
  const Vector2 centre = rect.Center();
  const Vector2 half = rect.Size() * 0.5f;
  const Vector2 uvCentre{(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f};
  const Vector2 uvHalf{(uv.z - uv.x) * 0.5f, (uv.w - uv.y) * 0.5f};
  // Quadrant q spans [90q, 90q + 90] degrees: from axis `from` towards axis `to`.
  const Vector2 axes[4] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
  // In C++ the remainder keeps the sign of the dividend, so an origin of -1 stays -1 here and the
  // next line turns it into 3.
  std::int32_t origin = fillOrigin_ % 4;
  if (origin < 0) origin += 4;
  // Bottom, right, top, left: the start directions -90, 0, 90, 180 degrees.
  const double start = -90.0 + 90.0 * origin;
  const double sweep = 360.0 * static_cast<double>(fillAmount_);
  // Angles grow counter-clockwise, so a clockwise fill extends downwards from start. Origin 0 with
  // amount 0.25 covers -180 to -90, the bottom-left quadrant.
  const double lo = fillClockwise_ ? start - sweep : start;
  const double hi = fillClockwise_ ? start : start + sweep;
  // The quadrant the sweep starts in, then on in the fill's direction.
  const std::int32_t first = fillClockwise_ ? (origin + 2) % 4 : (origin + 3) % 4;
  for (std::int32_t step = 0; step < 4; ++step) {
    // Adding 4 keeps the index from going negative when counting down, as first - step can reach
    // -3.
    const std::int32_t q = fillClockwise_ ? (first - step + 4) % 4 : (first + step) % 4;
    // The sweep can lie anywhere from -450 to 540 degrees, so each quadrant is tried at four
    // whole-turn offsets. The start is a multiple of 90 and the sweep is under a full turn, so at
    // most one offset per quadrant yields a piece.
    for (int wrap = -2; wrap <= 1; ++wrap) {
      const double qlo = 90.0 * q + 360.0 * wrap;
      const double a = std::max(lo, qlo);
      const double b = std::min(hi, qlo + 90.0);
      // Drops quadrants the sweep misses or merely touches, including slivers left by rounding.
      if (!(b - a > 1e-9)) continue;
      const Vector2 from = axes[q];
      const Vector2 to = axes[(q + 1) % 4];
      const Vector2 enter = SquarePoint(from, to, a - qlo);
      const Vector2 leave = SquarePoint(from, to, b - qlo);
      // The outer corner lies at 45 degrees within the quadrant.
      const bool corner = a - qlo < 45.0 && b - qlo > 45.0;
      // A piece from 0 to 30 degrees never reaches the corner, so the exit point is used twice and
      // the second triangle has no area. From 0 to 60 the corner is a vertex of its own.
      const Vector2 middle = corner ? from + to : leave;
      const Vector2 square[4] = {Vector2::Zero(), enter, middle, leave};
      Vector2 xy[4];
      Vector2 uvs[4];
      for (int i = 0; i < 4; ++i) {
        // The same square point scales both the rect's and the uv's half size, so the picture
        // stays in place as the pie opens.
        xy[i] = centre + square[i] * half;
        uvs[i] = uvCentre + square[i] * uvHalf;
      }
      AddQuad(vh, xy, uvs, color);
    }
  }
}

// ---- The hit test ----

bool Image::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  const float threshold = alphaHitTestMinimumThreshold_;
  if (threshold <= 0.0f) return true;
  // Texel alpha never exceeds full, so no texel could pass and the texture need not be read.
  if (threshold > 1.0f) return false;
  // Without a sprite or texture there is no alpha to test, so the whole rect counts as hit; an
  // unusable transform or projection further down counts as a miss instead.
  if (!sprite_) return true;
  const Ref<Texture2D> texture = sprite_->GetTexture();
  if (!texture) return true;
  if (!texture->IsReadable()) {
    throw InvalidOperationError("Image '" + Name() + "': alphaHitTestMinimumThreshold " +
                                std::to_string(threshold) + " reads the alpha of texture '" +
                                texture->Name() + "', which is not readable");
  }
  const Ref<Engine::RectTransform> transform = RectTransform();
  if (!transform) return false;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*transform, screenPoint, eventCamera);
  if (!local) return false;
  // The same choice as in OnPopulateMesh: without a border these types are drawn as one stretched
  // quad.
  const bool sliced = (type_ == Type::Sliced || type_ == Type::Tiled) && HasBorder();
  const Engine::Rect rect = sliced ? GetPixelAdjustedRect() : DrawingRect();
  if (!(rect.Width() > 0.0f) || !(rect.Height() > 0.0f)) return false;
  // The upper edges are excluded, so offsets into the rect stay below its width and height.
  if (local->x < rect.XMin() || local->x >= rect.XMax() || local->y < rect.YMin() ||
      local->y >= rect.YMax()) {
    return false;  // the margins a preserved aspect leaves show nothing
  }
  const Engine::Rect spriteRect = sprite_->Rect();
  Vector2 pixel;  // in the sprite's rect, from its bottom-left
  if (sliced) {
    // The first border is in sprite pixels, the second in local units as drawn; the mapping needs
    // both to convert between them.
    const Vector4 border = sprite_->Border();
    const Vector4 drawn = AdjustedBorder(rect);
    // Per axis: a border maps onto its pixels, the middle stretches over the rest.
    const auto map = [](float p, float size, float drawnLow, float drawnHigh, float low,
                        float high, float spriteSize) {
      if (p < drawnLow) return drawnLow > 0.0f ? p / drawnLow * low : 0.0f;
      if (p >= size - drawnHigh) {
        return drawnHigh > 0.0f ? spriteSize - (size - p) / drawnHigh * high : spriteSize;
      }
      const float middle = size - drawnLow - drawnHigh;
      // When the borders use up the whole size there is no middle to divide by, so the low
      // border's inner edge is taken.
      const float t = middle > 0.0f ? (p - drawnLow) / middle : 0.0f;
      return low + t * (spriteSize - low - high);
    };
    pixel.x = map(local->x - rect.XMin(), rect.Width(), drawn.x, drawn.z, border.x, border.z,
                  spriteRect.Width());
    pixel.y = map(local->y - rect.YMin(), rect.Height(), drawn.y, drawn.w, border.y, border.w,
                  spriteRect.Height());
  } else {
    pixel.x = (local->x - rect.XMin()) / rect.Width() * spriteRect.Width();
    pixel.y = (local->y - rect.YMin()) / rect.Height() * spriteRect.Height();
  }
  // Rounds down to a texel and keeps it inside the sprite's own part of the texture, so a
  // neighbouring sprite is never read. For a rect from 64 to 128 the last column is 127.
  const auto clampTo = [](float value, float low, float high) {
    return static_cast<std::int32_t>(std::clamp(std::floor(value), low, high));
  };
  const std::int32_t x = clampTo(spriteRect.XMin() + pixel.x, spriteRect.XMin(),
                                 std::ceil(spriteRect.XMax()) - 1.0f);
  const std::int32_t y = clampTo(spriteRect.YMin() + pixel.y, spriteRect.YMin(),
                                 std::ceil(spriteRect.YMax()) - 1.0f);
  // The texel's alpha is a byte, so the threshold is scaled to match: 0.5 becomes 127.5, which 128
  // passes and 127 does not.
  return texture->GetPixel(x, y).a >= threshold * 255.0f;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Image)
