#pragma once
// Engine::BuiltinFonts: the font asset of the fonts that ship with the program, DejaVu Sans
// with its Bold face: the engine's default font. The files are built-in resources
// (<Resources root>/Fonts/DejaVuSans.ttf and DejaVuSans-Bold.ttf), copied there from
// fonts-dejavu-core by the content builder; nothing is read from the system's font folders
// at run time.
// Owned by: static state (the asset, made at first use), cleared by the static reset.
// Thread: main thread only.

#include <string_view>

#include "engine/render/text/FontAsset.h"
#include "engine/scene/Object.h"

namespace Engine {

class BuiltinFonts {
 public:
  BuiltinFonts() = delete;

  // The font asset's name, and the resource paths of its faces.
  static constexpr std::string_view kDefaultName = "DejaVuSans";
  static constexpr std::string_view kFacePath = "Fonts/DejaVuSans";
  static constexpr std::string_view kBoldFacePath = "Fonts/DejaVuSans-Bold";

  // Made once and kept for the run. Empty, with one logged error, when the face is not
  // among the built-in resources (a broken install); without the Bold file, bold text
  // uses the regular face.
  static Ref<FontAsset> Default();
};

}  // namespace Engine
