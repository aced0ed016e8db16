/*
 * Looks a style up by name, pushes its font, material and colour into the text component beside
 * it, and fills in gradient coordinates while the text's mesh is prepared. SetStyle can run before
 * OnEnable because it fetches the text itself when none is cached. OnEnable hooks OnPreRender to
 * the text's event and OnDisable unhooks it, so the event drives the gradient pass only between
 * the two. OnPreRender passes the text's current material to WriteGradientCoordinates, which works
 * on its arguments alone.
 */
#include "Tarv.Core/Rendering/StyledText.h"

#include <algorithm>
#include <limits>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

bool StyledText::SetStyle(std::string_view name) {
  // Stored before the checks, so a name given too early is still there for OnEnable to apply.
  styleName_ = std::string(name);
  if (!styleSet) return false;
  const TextStyle* style = styleSet->Find(name);
  if (style == nullptr) return false;
  if (!text_) text_ = GetGameObject()->GetComponent<Engine::Text>();
  const Engine::Ref<Engine::Text> text = text_;
  if (!text) return false;
  if (styleSet->font) text->SetFont(styleSet->font);
  if (style->material) text->SetFontSharedMaterial(style->material);
  text->SetColor(style->colour);
  text->SetEnableVertexGradient(false);
  return true;
}

bool StyledText::SetStyle(const Engine::Ref<TextStyleSet>& set, std::string_view name) {
  styleSet = set;
  return SetStyle(name);
}

void StyledText::OnEnable() {
  text_ = GetGameObject()->GetComponent<Engine::Text>();
  if (!text_) return;
  preRenderToken_ =
      text_->OnPreRenderText().Add([self = Engine::Ref<StyledText>(this)](Engine::TextInfo& info) {
        if (self) self->OnPreRender(info);
      });
  // A text laid out before this was enabled gets its coordinates at once.
  text_->SetVerticesDirty();
  // The copy is needed: SetStyle replaces styleName_ and then reads its argument again, so a view
  // of styleName_ itself could point at replaced storage.
  SetStyle(std::string(styleName_));
}

void StyledText::OnDisable() {
  if (!text_) return;
  text_->OnPreRenderText().Remove(preRenderToken_);
  preRenderToken_ = {};
  text_->SetVerticesDirty();
}

void StyledText::OnPreRender(Engine::TextInfo& info) {
  if (!text_) return;
  const Engine::Ref<Engine::Material> material = text_->FontSharedMaterial();
  WriteGradientCoordinates(info, material.Get());
}

void StyledText::WriteGradientCoordinates(Engine::TextInfo& info,
                                          const Engine::Material* material) {
  if (material == nullptr || !material->HasProperty(kGradientProperty)) return;
  float minX = std::numeric_limits<float>::infinity();
  float minY = minX;
  float maxX = -minX;
  float maxY = -minX;
  bool any = false;
  for (const Engine::TextCharacterInfo& character : info.characterInfo) {
    if (!character.isVisible) continue;
    any = true;
    for (const Engine::Vector3& corner :
         {character.bottomLeft, character.topLeft, character.topRight, character.bottomRight}) {
      minX = std::min(minX, corner.x);
      maxX = std::max(maxX, corner.x);
      minY = std::min(minY, corner.y);
      maxY = std::max(maxY, corner.y);
    }
  }
  if (!any) return;
  const float width = std::max(maxX - minX, kMinimumBlockSide);
  const float height = std::max(maxY - minY, kMinimumBlockSide);
  for (const Engine::TextCharacterInfo& character : info.characterInfo) {
    // Sprites counted towards the block's bounds above, but get no coordinates of their own.
    if (!character.isVisible || character.elementType == Engine::TextElementType::Sprite) continue;
    if (character.vertexIndex < 0 || character.materialReferenceIndex < 0 ||
        static_cast<std::size_t>(character.materialReferenceIndex) >= info.meshInfo.size()) {
      continue;
    }
    Engine::TextMeshInfo& mesh =
        info.meshInfo[static_cast<std::size_t>(character.materialReferenceIndex)];
    const auto first = static_cast<std::size_t>(character.vertexIndex);
    // All four corners must fit: a glyph starting at 98 of 100 vertices is skipped, as 98 + 4
    // exceeds 100.
    if (first + 4 > mesh.vertices.size()) continue;
    if (mesh.uv1.size() < mesh.vertices.size()) mesh.uv1.resize(mesh.vertices.size());
    for (std::size_t k = first; k < first + 4; ++k) {
      const Engine::Vector3& position = mesh.vertices[k];
      // In a block from x = 10 to 210, a corner at x = 60 gets (60 - 10) / 200 = 0.25.
      mesh.uv1[k] = Engine::Vector2((position.x - minX) / width, (position.y - minY) / height);
    }
  }
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::StyledText)
