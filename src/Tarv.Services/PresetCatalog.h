#pragma once
// The catalogue of presets (ready-made looks), each an id and a name, and the icons of
// presets, made the first time an id is asked for and shared by every catalogue.
// Owned by: the content system (a loaded data asset); the icon cache owns the icons it made
// until the static reset. Thread: main thread.
//
// The program draws nothing (it runs headless), so an icon is a blank 256 by 256 sprite
// named after the preset: what the reward views need to tell icons apart and to reuse them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"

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

  PresetCatalog() = default;

  // The first entry whose id equals the id exactly, searched front to back.
  std::optional<PresetEntry> TryGetEntry(std::optional<std::string_view> id) const;
  // None for a missing or destroyed catalogue or a none or empty id; else the cached icon of
  // the id while it lives, or a newly made one that is then cached.
  static Engine::Ref<Engine::Sprite> GetIcon(const Engine::Ref<PresetCatalog>& catalog,
                                             std::optional<std::string_view> id);
  static void ResetStatics();

  std::vector<PresetEntry> Entries;
};

}  // namespace Tarv::Services
