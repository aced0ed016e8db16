#pragma once
// Engine::TextSettings: the text engine's global settings resource: the global fallback
// list, searched after a font asset's own fallback table, and the default sprite asset of
// inline sprites. Instance() is the one in use.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// Instance() keeps the one in use alive. It only refers to the font and sprite assets (a
// destroyed one counts as absent). Thread: main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/scene/Object.h"

namespace Engine {

class TextSettings final : public Object {
 public:
  static std::shared_ptr<TextSettings> Create(std::string name = "TextSettings");

  // ---- The settings in use ----
  // An empty settings object until one is set; set again after the static reset.
  static Ref<TextSettings> Instance();
  // nullptr goes back to an empty one.
  static void SetInstance(std::shared_ptr<TextSettings> settings);

  // ---- Values ----
  const std::vector<Ref<FontAsset>>& FallbackFontAssets() const { return fallback_; }
  void SetFallbackFontAssets(std::vector<Ref<FontAsset>> list);
  Ref<TextSpriteAsset> DefaultSpriteAsset() const { return defaultSpriteAsset_; }
  void SetDefaultSpriteAsset(Ref<TextSpriteAsset> asset);

  std::string TypeName() const override { return "TextSettings"; }

  TextSettings() = default;  // use Create; public only for make_shared

 private:
  std::vector<Ref<FontAsset>> fallback_;
  Ref<TextSpriteAsset> defaultSpriteAsset_;
};

}  // namespace Engine
