#pragma once
// FontFeatureReset: switches the font-feature option (kerning and mark positioning) off on
// every font asset reachable from the text settings' global fallback list, and on the two
// font assets named in CoreToolTexts::kNamedFontAssets wherever they are loaded: at start-up
// (a start-up hook, after the first scene's load) and after every scene load.
// Owned by: stateless apart from its scene-loaded subscription. Thread: main thread only.

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {

class FontFeatureReset {
 public:
  FontFeatureReset() = delete;

  // The start-up hook: walks the global fallback list, resets the named font assets, then
  // subscribes OnSceneLoaded (once, however often it runs).
  static void Initialize();
  // The scene-loaded handler: ResetNamedFonts with a reason naming the scene.
  static void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
  // Every loaded font asset (in the engine's order) whose name is a named font has the
  // option switched off. The reason only says why it ran.
  static void ResetNamedFonts(std::string_view reason);
  // The name equals one of the two named fonts (ordinal).
  static bool IsNamedFont(std::string_view name);
};

}  // namespace Tarv::Core
