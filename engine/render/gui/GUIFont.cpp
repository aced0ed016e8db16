#include <functional>
#include <utility>

#include "engine/render/gui/GUI.h"

// The default font's source lives apart from the GUI pass: the area that supplies it (the
// built-in fonts) is linked into far more programs than draw an immediate-mode GUI, and a
// reference into the pass's own source would link the pass, and its OnGUI, into all of them.

namespace Engine {

namespace {

std::function<Ref<FontAsset>()>& FontSource() {
  static std::function<Ref<FontAsset>()> source;
  return source;
}

}  // namespace

Ref<FontAsset> GUI::DefaultFont() {
  const auto& source = FontSource();
  return source ? source() : Ref<FontAsset>();
}

void GUI::SetDefaultFontSource(std::function<Ref<FontAsset>()> source) {
  FontSource() = std::move(source);
}

}  // namespace Engine
