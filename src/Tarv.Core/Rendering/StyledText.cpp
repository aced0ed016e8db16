#include "Tarv.Core/Rendering/StyledText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

bool StyledText::SetStyle(std::string_view name) {
  styleName_ = std::string(name);
  if (!styleSet) return false;
  const TextStyle* style = styleSet->Find(name);
  if (style == nullptr) return false;
  const Engine::Ref<Engine::Text> text = GetGameObject()->GetComponent<Engine::Text>();
  if (!text) return false;
  if (style->font) text->SetFont(style->font);
  if (style->material) text->SetFontSharedMaterial(style->material);
  text->SetColor(style->colour);
  text->SetEnableVertexGradient(false);
  return true;
}

}  // namespace Tarv::Core
