#include "engine/content/BuiltinFonts.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/gui/GUI.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine {
namespace {

struct BuiltinState {
  std::shared_ptr<FontAsset> defaultFont;
  bool looked = false;
};

BuiltinState& State() {
  static BuiltinState state;
  return state;
}

ENGINE_STATIC_RESET("BuiltinFonts", { State() = BuiltinState(); })

// The GUI's default font is the engine's built-in one (engine/render cannot reach it itself).
const bool guiFontSourceSet = [] {
  GUI::SetDefaultFontSource([] { return BuiltinFonts::Default(); });
  return true;
}();

std::shared_ptr<Font> SharedFont(const Ref<Font>& font) {
  return font ? std::static_pointer_cast<Font>(font.Get()->shared_from_this()) : nullptr;
}

}  // namespace

Ref<FontAsset> BuiltinFonts::Default() {
  BuiltinState& state = State();
  if (!state.looked) {
    state.looked = true;
    std::shared_ptr<Font> face = SharedFont(Resources::Load<Font>(kFacePath));
    if (!face) {
      Debug::LogError("BuiltinFonts: the built-in font " + std::string(kFacePath) +
                      ".ttf is missing from " + Resources::Root().string());
    } else {
      state.defaultFont = FontAsset::Create(std::string(kDefaultName), std::move(face),
                                            SharedFont(Resources::Load<Font>(kBoldFacePath)));
    }
  }
  return Ref<FontAsset>(state.defaultFont);
}

}  // namespace Engine
