/*
 * Draws a textured quad and marks only what a change affects: a new texture marks vertices and
 * material, a new UV rect the vertices alone.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/VertexHelper.h"

namespace Engine {

void RawImage::SetTexture(Ref<Engine::Texture> texture) {
  // References with equal pointers but different assigned states still count as a change.
  if (texture.Get() == texture_.Get() && texture.IsAssigned() == texture_.IsAssigned()) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
  SetMaterialDirty();
}

void RawImage::SetUvRect(Engine::Rect value) {
  if (value == uvRect_) return;
  uvRect_ = value;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Engine::Rect r = GetPixelAdjustedRect();
  const Color32 color = VertexHelper::ToColor32(Color());
  // Corners run bottom-left, top-left, top-right, bottom-right. With start 0 the triangles are 0,
  // 1, 2 and 2, 3, 0, sharing a diagonal.
  const std::int32_t start = vh.CurrentVertCount();
  vh.AddVert(Vector3{r.XMin(), r.YMin(), 0.0f}, color, Vector2{uvRect_.XMin(), uvRect_.YMin()});
  vh.AddVert(Vector3{r.XMin(), r.YMax(), 0.0f}, color, Vector2{uvRect_.XMin(), uvRect_.YMax()});
  vh.AddVert(Vector3{r.XMax(), r.YMax(), 0.0f}, color, Vector2{uvRect_.XMax(), uvRect_.YMax()});
  vh.AddVert(Vector3{r.XMax(), r.YMin(), 0.0f}, color, Vector2{uvRect_.XMax(), uvRect_.YMin()});
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::RawImage)
