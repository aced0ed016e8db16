#pragma once
// Engine::Text: the UI's text component, a maskable graphic that shows a text laid out by
// the text engine (TextGenerator, the model in docs/ui.md, "Text model"). One component
// serves every text of the program, rich or plain.
// Every setting marks the text for regeneration in the canvas update's Texts stage (once,
// however many settings changed); a regeneration lays the text out in its rect, keeps the
// result as TextInfo(), raises OnPreRenderText() with it, and then builds the mesh the
// canvas draws from it. Between regenerations TextInfo() describes the last one. Preferred
// sizes are computed on demand from the current settings and need no regeneration.
// Characters of several font or sprite assets draw in one sub-mesh per asset; the draw list
// carries the whole mesh with the main material, and each quad names its sub-mesh, glyph
// and size in uv2 (docs/ui.md, "Text: the component").
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/render/text/TextInfo.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

// The four corner colours of the vertex gradient; each character's quad takes them at its
// corners, times its own colour.
struct VertexGradient {
  ENGINE_STRUCT_FIELDS(topLeft, topRight, bottomLeft, bottomRight)

  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();

  friend bool operator==(const VertexGradient&, const VertexGradient&) = default;
};

class Text : public MaskableGraphic, public ILayoutElement {
  ENGINE_COMPONENT(Text, MaskableGraphic)
  ENGINE_FIELDS(text_, font_, fontSize_, fontStyle_, alignment_, richText_, enableAutoSizing_,
                fontSizeMin_, fontSizeMax_, textWrappingMode_, overflowMode_, margin_,
                characterSpacing_, spriteAsset_, enableVertexGradient_, colorGradient_,
                pushMaterialChangesToSubMeshes_)

 public:
  Text() = default;
  ~Text() override;

  // ---- Settings (each marks the text for regeneration when it changes) ----
  // UTF-8. (The package's `text`; a member cannot carry its class's name.)
  const std::string& GetText() const { return text_; }
  void SetText(std::string value);
  // Whether code has set the text since the component was made (SetText, even to the value
  // it had): a text the document left empty and nothing ever filled is a label still
  // waiting for its words, where one cleared in code is empty on purpose.
  bool TextWasSet() const { return textSet_; }
  // The font asset set; empty means the engine's default font (BuiltinFonts::Default()).
  Ref<FontAsset> Font() const { return font_; }
  void SetFont(Ref<FontAsset> font);
  // The font asset laid out with: the set one if it is alive, else the default font.
  Ref<FontAsset> FontOrDefault() const;
  // The material the main sub-mesh draws with: the graphic's `material` when set, else the
  // font's material (one per font asset, made on first use, shared by every text of that
  // font). Setting it sets the graphic's material.
  Ref<Engine::Material> FontSharedMaterial() const;
  void SetFontSharedMaterial(Ref<Engine::Material> material) { SetMaterial(std::move(material)); }
  // The set size; while auto-sizing, the size the last regeneration chose.
  float FontSize() const;
  void SetFontSize(float value);
  FontStyles FontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyles value);
  // The package's numbering (TopLeft 257 ... Center 514 ... BottomRight 1028);
  // ArgumentOutOfRangeError for a value the engine does not lay out.
  TextAlignmentOptions Alignment() const { return alignment_; }
  void SetAlignment(TextAlignmentOptions value);
  // Off: tags show as typed.
  bool RichText() const { return richText_; }
  void SetRichText(bool value);
  bool EnableAutoSizing() const { return enableAutoSizing_; }
  void SetEnableAutoSizing(bool value);
  float FontSizeMin() const { return fontSizeMin_; }
  void SetFontSizeMin(float value);
  float FontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMax(float value);
  // 0 no wrapping, 1 normal; ArgumentOutOfRangeError otherwise.
  TextWrappingModes TextWrappingMode() const { return textWrappingMode_; }
  void SetTextWrappingMode(TextWrappingModes value);
  // 0 Overflow, 1 Ellipsis; ArgumentOutOfRangeError otherwise.
  TextOverflowModes OverflowMode() const { return overflowMode_; }
  void SetOverflowMode(TextOverflowModes value);
  // Insets of the text area inside the rect: x left, y top, z right, w bottom.
  Vector4 Margin() const { return margin_; }
  void SetMargin(Vector4 value);
  // Added to every advance, in hundredths of an em.
  float CharacterSpacing() const { return characterSpacing_; }
  void SetCharacterSpacing(float value);
  // For <sprite name="x">; empty: the text settings' default sprite asset.
  Ref<TextSpriteAsset> SpriteAsset() const { return spriteAsset_; }
  void SetSpriteAsset(Ref<TextSpriteAsset> asset);
  // Off unless set: each character's quad takes the gradient's corner colours (times its
  // own colour). Inline sprites keep theirs.
  bool EnableVertexGradient() const { return enableVertexGradient_; }
  void SetEnableVertexGradient(bool value);
  const VertexGradient& ColorGradient() const { return colorGradient_; }
  void SetColorGradient(const VertexGradient& value);
  // While set, every regeneration copies the main material's property values to the
  // materials of the other sub-meshes (a sprite sub-mesh keeps its own texture).
  bool PushMaterialChangesToSubMeshes() const { return pushMaterialChangesToSubMeshes_; }
  void SetPushMaterialChangesToSubMeshes(bool value);

  // The settings a regeneration hands to the text engine now (the colour is the graphic's).
  TextGenerationSettings GenerationSettings() const;

  // ---- Measuring (on demand, no regeneration) ----
  // The size the text wants, margins included, laid out `width` wide (0: unbounded).
  Vector2 GetPreferredValues(const std::string& text, float width, float height) const;
  Vector2 GetPreferredValues(float width, float height) const;
  // Unbounded width; the height at the rect's current width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  // ---- The last regeneration ----
  // Lays the text out now (an inactive or disabled text only with ignoreActiveState) and
  // builds its mesh; the canvas's draw list takes it at the next update. Every
  // regeneration parses the text again, so forceTextReparsing changes nothing.
  void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
  const Engine::TextInfo& TextInfo() const { return textInfo_; }
  Engine::TextInfo& TextInfo() { return textInfo_; }
  // The rendered bounds: the box of the visible characters' corners, in local space.
  Bounds TextBounds() const { return textInfo_.textBounds; }
  // Raised at every regeneration, after the layout and before the mesh is built from the
  // text info: handlers may change the mesh data (the second uv set is theirs).
  Event<Engine::TextInfo&>& OnPreRenderText() { return onPreRenderText_; }
  // Regenerations since the component was made (tests prove nothing regenerates idly).
  std::int64_t GenerationCount() const { return generations_; }

  // ---- Sub-meshes (as of the last regeneration, indexed as TextInfo().meshInfo) ----
  // Sub-mesh 0 draws with MaterialForRendering(); every other one with a material of the
  // text's own, a copy of its font's material or of the sprite material.
  std::int32_t SubMeshCount() const { return static_cast<std::int32_t>(textInfo_.meshInfo.size()); }
  // IndexOutOfRangeError outside 0..SubMeshCount()-1.
  Ref<Engine::Material> SubMeshMaterial(std::int32_t index) const;
  // Empty for glyphs (their coverage is rasterised per quad); a sprite asset's texture.
  Ref<Engine::Texture> SubMeshTexture(std::int32_t index) const;

  // ---- For the renderer ----
  // Device pixels per local unit of the text, read now: the text's scale relative to its
  // root canvas times the canvas's scale factor (for an overlay or camera canvas, screen or
  // camera pixels; for a world canvas, canvas units). 1 without a canvas.
  float DeviceScale() const;
  // The material of every font asset when a text sets none (made on first use).
  static Ref<Engine::Material> FontMaterial(const Ref<FontAsset>& font);

  // ---- ILayoutElement (priority 0; min 0, flexible not set) ----
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float FlexibleHeight() const override { return -1.0f; }
  std::int32_t LayoutPriority() const override { return 0; }

  void Rebuild(CanvasUpdateStage stage) override;
  void SetVerticesDirty() override;
  void SetMaterialDirty() override;
  void SetLayoutDirty() override;
  Ref<Engine::Texture> MainTexture() const override { return {}; }

 protected:
  // The mesh of the last regeneration's text info.
  void OnPopulateMesh(VertexHelper& vh) override;
  Ref<Engine::Material> BaseMaterialForRendering() const override { return FontSharedMaterial(); }

 private:
  // A setting that changes the size the text wants.
  void SetSizeDirty();
  void Regenerate();
  void ApplyVertexGradient(Engine::TextInfo& info) const;
  void UpdateSubMeshMaterials();
  // Hands the text info's mesh to the graphic (its mesh rebuild, effects included).
  void BuildMesh();

  std::string text_;
  Ref<FontAsset> font_;
  float fontSize_ = 36.0f;
  FontStyles fontStyle_ = FontStyles::Normal;
  TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
  bool richText_ = true;
  bool enableAutoSizing_ = false;
  float fontSizeMin_ = 18.0f;
  float fontSizeMax_ = 72.0f;
  TextWrappingModes textWrappingMode_ = TextWrappingModes::Normal;
  TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;
  Vector4 margin_;
  float characterSpacing_ = 0.0f;
  Ref<TextSpriteAsset> spriteAsset_;
  bool enableVertexGradient_ = false;
  VertexGradient colorGradient_;
  bool pushMaterialChangesToSubMeshes_ = false;

  bool textSet_ = false;

  Engine::TextInfo textInfo_;
  bool generated_ = false;
  bool textDirty_ = false;
  bool regenerating_ = false;
  std::int64_t generations_ = 0;
  Event<Engine::TextInfo&> onPreRenderText_;
  // The materials of sub-meshes 1..n (entry 0 unused), owned by the text and kept while a
  // regeneration finds the same asset at the same index.
  struct SubMaterial {
    Ref<FontAsset> font;
    Ref<TextSpriteAsset> sprite;
    std::shared_ptr<Engine::Material> material;
  };
  std::vector<SubMaterial> subMaterials_;
};

}  // namespace Engine
