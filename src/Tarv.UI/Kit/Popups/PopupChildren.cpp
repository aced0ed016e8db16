/*
 * Looks up a popup's children by path and turns a failed lookup into one FormatError text, which
 * the templates in the header share.
 */
#include "Tarv.UI/Kit/Popups/PopupChildren.h"

#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI::PopupChildren {

void ThrowMissing(const Engine::Component& popup, std::string_view path, std::string_view what) {
  throw Engine::FormatError(Engine::Format(UiKitTexts::kMissingChild, popup.GetGameObject()->Name(),
                                           std::string(path), std::string(what)));
}

Engine::Ref<Engine::GameObject> RequireObject(const Engine::Component& popup,
                                              std::string_view path) {
  Engine::Ref<Engine::Transform> child = popup.GetTransform()->Find(path);
  // ThrowMissing does not return, so child is set when the next line reads its object.
  if (!child) ThrowMissing(popup, path, "object");
  return child->GetGameObject();
}

}  // namespace Tarv::UI::PopupChildren
