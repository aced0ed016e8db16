#pragma once
// Engine::FontAsset: what a text names as its font: a face (and optionally its Bold face),
// the font-feature option and the fallback font table that supplies characters the face
// lacks. Every font asset made is listed, in creation order, by LoadedFontAssets().
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// it keeps its faces alive. The fallback table only refers to other font assets (a
// destroyed one counts as absent), so tables may form cycles. Thread: main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/scene/Object.h"

namespace Engine {

class FontAsset final : public Object {
 public:
  // ArgumentNullError without a face. boldFace may be null: bold text then uses the face.
  static std::shared_ptr<FontAsset> Create(std::string name, std::shared_ptr<Font> face,
                                           std::shared_ptr<Font> boldFace = nullptr);
  ~FontAsset() override;

  // ---- Faces ----
  // Empty once destroyed.
  Ref<Font> Face() const { return Ref<Font>(face_); }
  Ref<Font> BoldFace() const { return Ref<Font>(boldFace_); }

  // ---- Options ----
  // The font-feature option, on by default: while on, the faces' layout features apply
  // (kerning and mark positioning); off, glyphs keep their nominal advances.
  bool FontFeatures() const { return fontFeatures_; }
  void SetFontFeatures(bool value);
  // Searched in order, depth first, when the face lacks a character (Text model in
  // docs/ui.md). Empty when the asset has none.
  const std::vector<Ref<FontAsset>>& FallbackFontAssetTable() const { return fallback_; }
  void SetFallbackFontAssetTable(std::vector<Ref<FontAsset>> table);

  // ---- Every font asset ----
  // The font assets made since start-up (or the last static reset) that are neither freed
  // nor destroyed, in the order they were made.
  static std::vector<Ref<FontAsset>> LoadedFontAssets();

  std::string TypeName() const override { return "FontAsset"; }

  FontAsset() = default;  // use Create; public only for make_shared

 protected:
  // The end of a font asset changes what fallback choices and measurements were made of.
  void DestroyNow() override;

 private:
  std::shared_ptr<Font> face_;
  std::shared_ptr<Font> boldFace_;
  bool fontFeatures_ = true;
  std::vector<Ref<FontAsset>> fallback_;
};

}  // namespace Engine
