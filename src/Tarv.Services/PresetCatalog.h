#pragma once
// The catalogue of presets (ready-made looks), each an id and a name, and the icons of
// presets, made the first time an id is asked for and shared by every catalogue.
// Owned by: the content system (a loaded data asset); the icon cache owns the icons it made
// until the static reset. Thread: main thread (a capture happens inside one call).
//
// A preset's icon is its preview, captured off-screen: a hidden root far from any scene
// content holds a hidden orthographic camera and a world-space canvas of one world unit,
// which the camera renders once into a 256 by 256 render texture; the pixels are read back
// into the icon's texture. The preview is a tile (kTileColor) with the entry's name (its id
// when the name is empty) centred on it in kNameColor, in the engine's default font, sized
// to fit. The catalogue lists no more of a preset than its id and name, so that is what the
// picture shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::Services {

struct PresetEntry {
  ENGINE_STRUCT_FIELDS(Id, Name)
  std::optional<std::string> Id;
  std::optional<std::string> Name;
};

class PresetCatalog final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(PresetCatalog, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Entries)

 public:
  static constexpr std::int32_t kIconSize = 256;
  // Far from what a scene (or the text style previews, at y -20000) holds, so the hidden
  // camera sees only the preview.
  static constexpr Engine::Vector3 kOrigin = Engine::Vector3(0.0f, -30000.0f, 0.0f);
  static constexpr Engine::Color kTileColor = Engine::Color(0.16f, 0.19f, 0.27f, 1.0f);
  static constexpr Engine::Color kNameColor = Engine::Color(0.97f, 0.93f, 0.80f, 1.0f);

  PresetCatalog() = default;

  // The first entry whose id equals the id exactly, searched front to back.
  std::optional<PresetEntry> TryGetEntry(std::optional<std::string_view> id) const;
  // None for a missing or destroyed catalogue or a none or empty id; else the cached icon of
  // the id while it lives, or a newly captured one that is then cached. An id the catalogue
  // does not list has nothing to show: none, and nothing is cached. A failed capture leaves
  // no hidden object or render texture behind and reaches the caller; nothing is cached.
  // The icon's texture is made no longer readable: its pixel copy in ordinary memory goes.
  static Engine::Ref<Engine::Sprite> GetIcon(const Engine::Ref<PresetCatalog>& catalog,
                                             std::optional<std::string_view> id);
  static void ResetStatics();

  std::vector<PresetEntry> Entries;
};

}  // namespace Tarv::Services
