/*
 * Lays a string out into glyph quads and feeds them to the graphic's mesh. Most setters store a
 * value and mark the text dirty, which queues an active text for the Texts stage. There Rebuild
 * calls Regenerate, which fills textInfo_, settles the sub-mesh materials, lets the pre-render
 * handlers edit the result and then has BuildMesh send it through OnPopulateMesh. Changes that can
 * alter the wanted size also mark the layout, which can measure through GetPreferredValues without
 * touching textInfo_. Font materials are shared between texts through one static table.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/content/BuiltinFonts.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
namespace {

// The table's key is a raw pointer, which says nothing about whether the font still lives; the ref
// kept here does.
struct FontMaterialEntry {
  Ref<FontAsset> font;
  std::shared_ptr<Material> material;
};

// Font asset -> its material; entries of dead fonts go when a new one is made.
std::unordered_map<const FontAsset*, FontMaterialEntry>& FontMaterials() {
  static std::unordered_map<const FontAsset*, FontMaterialEntry> materials;
  return materials;
}

// A static reset empties the table, so a material made before it is not handed out afterwards.
ENGINE_STATIC_RESET("Engine::Text font materials", { FontMaterials().clear(); })

bool IsSupported(TextAlignmentOptions value) {
  // A value outside these nine, such as a cast integer, drops out of the switch to false, which
  // SetAlignment turns into an exception.
  switch (value) {
    case TextAlignmentOptions::TopLeft:
    case TextAlignmentOptions::Top:
    case TextAlignmentOptions::TopRight:
    case TextAlignmentOptions::Left:
    case TextAlignmentOptions::Center:
    case TextAlignmentOptions::Right:
    case TextAlignmentOptions::BottomLeft:
    case TextAlignmentOptions::Bottom:
    case TextAlignmentOptions::BottomRight:
      return true;
  }
  return false;
}

// Comparing IsAssigned too keeps an empty ref apart from an assigned one that yields the same
// pointer, so swapping one for the other still counts as a change.
bool SameRef(const Ref<Object>& a, const Ref<Object>& b) {
  return a.Get() == b.Get() && a.IsAssigned() == b.IsAssigned();
}

// Scales each channel by a factor held to 0..1, so a tint can darken but not brighten. The added
// 0.5 rounds to nearest: 255 by 0.5 is 127.5 + 0.5 = 128, where plain truncation would give 127.
Color32 Multiply(Color32 a, Color c) {
  const auto channel = [](std::uint8_t value, float factor) {
    return static_cast<std::uint8_t>(
        std::clamp(static_cast<float>(value) * std::clamp(factor, 0.0f, 1.0f) + 0.5f, 0.0f, 255.0f));
  };
  return Color32(channel(a.r, c.r), channel(a.g, c.g), channel(a.b, c.b), channel(a.a, c.a));
}

}  // namespace

Text::~Text() = default;

// ---- Settings ----

void Text::SetText(std::string value) {
  // Comes before the early return, so assigning the string the text already has still records that
  // one was set.
  textSet_ = true;
  if (value == text_) return;
  text_ = std::move(value);
  SetSizeDirty();
}

void Text::SetFont(Ref<FontAsset> font) {
  if (SameRef(font, font_)) return;
  font_ = std::move(font);
  SetSizeDirty();
  SetMaterialDirty();  // the font's material, when none is set
}

// The result can still be empty when there is no default font either; GetPreferredValues,
// Regenerate and FontMaterial each check for that.
Ref<FontAsset> Text::FontOrDefault() const {
  if (font_) return font_;
  return BuiltinFonts::Default();
}

Ref<Material> Text::FontSharedMaterial() const {
  if (Material()) return Material();
  return FontMaterial(FontOrDefault());
}

// With auto sizing on, this is the size the last generation settled on, so it lags behind a setter
// until the next regeneration. Before the first one, or when that size is not positive, the set
// size is returned.
float Text::FontSize() const {
  if (enableAutoSizing_ && generated_ && textInfo_.fontSize > 0.0f) return textInfo_.fontSize;
  return fontSize_;
}

void Text::SetFontSize(float value) {
  // Compares with the stored size, not FontSize(), which may be reporting the auto-sized one.
  if (value == fontSize_) return;
  fontSize_ = value;
  SetSizeDirty();
}

void Text::SetFontStyle(FontStyles value) {
  if (value == fontStyle_) return;
  fontStyle_ = value;
  SetSizeDirty();
}

void Text::SetAlignment(TextAlignmentOptions value) {
  // Checked before anything is stored, so a rejected value leaves the text as it was.
  if (!IsSupported(value)) {
    throw ArgumentOutOfRangeError("Text.alignment: " +
                                  std::to_string(static_cast<std::int32_t>(value)) +
                                  " is not an alignment the text engine lays out");
  }
  if (value == alignment_) return;
  alignment_ = value;
  // Alignment is treated as moving glyphs within the rect without changing the wanted size, so the
  // layout is not marked.
  SetVerticesDirty();
}

void Text::SetRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  SetSizeDirty();
}

void Text::SetEnableAutoSizing(bool value) {
  if (value == enableAutoSizing_) return;
  enableAutoSizing_ = value;
  SetSizeDirty();
}

void Text::SetFontSizeMin(float value) {
  if (value == fontSizeMin_) return;
  fontSizeMin_ = value;
  SetSizeDirty();
}

void Text::SetFontSizeMax(float value) {
  if (value == fontSizeMax_) return;
  fontSizeMax_ = value;
  SetSizeDirty();
}

void Text::SetTextWrappingMode(TextWrappingModes value) {
  if (value != TextWrappingModes::NoWrap && value != TextWrappingModes::Normal) {
    throw ArgumentOutOfRangeError("Text.textWrappingMode: " +
                                  std::to_string(static_cast<std::int32_t>(value)) +
                                  " (0 no wrapping, 1 normal)");
  }
  if (value == textWrappingMode_) return;
  textWrappingMode_ = value;
  SetSizeDirty();
}

void Text::SetOverflowMode(TextOverflowModes value) {
  if (value != TextOverflowModes::Overflow && value != TextOverflowModes::Ellipsis) {
    throw ArgumentOutOfRangeError("Text.overflowMode: " +
                                  std::to_string(static_cast<std::int32_t>(value)) +
                                  " (0 overflow, 1 ellipsis)");
  }
  if (value == overflowMode_) return;
  overflowMode_ = value;
  SetVerticesDirty();
}

void Text::SetMargin(Vector4 value) {
  if (value.x == margin_.x && value.y == margin_.y && value.z == margin_.z &&
      value.w == margin_.w) {
    return;
  }
  margin_ = value;
  SetSizeDirty();
}

void Text::SetCharacterSpacing(float value) {
  if (value == characterSpacing_) return;
  characterSpacing_ = value;
  SetSizeDirty();
}

void Text::SetSpriteAsset(Ref<TextSpriteAsset> asset) {
  if (SameRef(asset, spriteAsset_)) return;
  spriteAsset_ = std::move(asset);
  SetSizeDirty();
}

void Text::SetEnableVertexGradient(bool value) {
  if (value == enableVertexGradient_) return;
  enableVertexGradient_ = value;
  SetVerticesDirty();
}

void Text::SetColorGradient(const VertexGradient& value) {
  if (value == colorGradient_) return;
  colorGradient_ = value;
  // With the gradient off the new colours are only stored; SetEnableVertexGradient asks for the
  // regeneration that first uses them.
  if (enableVertexGradient_) SetVerticesDirty();
}

void Text::SetPushMaterialChangesToSubMeshes(bool value) {
  if (value == pushMaterialChangesToSubMeshes_) return;
  pushMaterialChangesToSubMeshes_ = value;
  // Only switching on needs a regeneration, since that is where the copy happens. Switching off
  // stops later copies and leaves the properties already copied in place.
  if (value) SetVerticesDirty();
}

TextGenerationSettings Text::GenerationSettings() const {
  TextGenerationSettings settings;
  settings.text = text_;
  settings.fontAsset = FontOrDefault();
  // The set size goes in rather than FontSize(), so an auto-sized result is not fed back into the
  // next layout.
  settings.fontSize = fontSize_;
  settings.fontStyle = fontStyle_;
  settings.alignment = alignment_;
  settings.color = Color();
  settings.richText = richText_;
  settings.enableAutoSizing = enableAutoSizing_;
  settings.fontSizeMin = fontSizeMin_;
  settings.fontSizeMax = fontSizeMax_;
  settings.textWrappingMode = textWrappingMode_;
  settings.overflowMode = overflowMode_;
  settings.margin = margin_;
  settings.characterSpacing = characterSpacing_;
  settings.spriteAsset = spriteAsset_;
  return settings;
}

// ---- Measuring ----

Vector2 Text::GetPreferredValues(const std::string& text, float width, float height) const {
  TextGenerationSettings settings = GenerationSettings();
  // Without any font (a broken install) the text wants no room rather than failing layout.
  if (!settings.fontAsset) return Vector2{0.0f, 0.0f};
  // Only the string is replaced: the text is measured with this object's own font, style, margin
  // and wrapping.
  settings.text = text;
  return TextGenerator::GetPreferredValues(settings, width, height);
}

Vector2 Text::GetPreferredValues(float width, float height) const {
  return GetPreferredValues(text_, width, height);
}

float Text::PreferredWidth() const { return GetPreferredValues(0.0f, 0.0f).x; }

float Text::PreferredHeight() const {
  // At the width the rect has now: in a layout pass, the width the horizontal round set.
  return GetPreferredValues(GetPixelAdjustedRect().Width(), 0.0f).y;
}

// ---- Regeneration ----

void Text::SetVerticesDirty() {
  // The graphic's own mesh rebuild runs from the regeneration, in the Texts stage.
  textDirty_ = true;
  // An inactive text keeps the dirty flag but is not queued.
  if (IsActiveAndEnabled()) CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Texts, *this);
}

void Text::SetMaterialDirty() {
  MaskableGraphic::SetMaterialDirty();
  // Pre-render handlers read the material (a style's gradient needs its property), and the
  // push copies it to the sub-meshes: both happen in a regeneration.
  SetVerticesDirty();
}

void Text::SetLayoutDirty() {
  MaskableGraphic::SetLayoutDirty();
  if (const Ref<Engine::RectTransform> rect = RectTransform()) {
    LayoutRebuilder::MarkLayoutForRebuild(rect);
  }
}

// For changes that may alter the preferred size: the glyphs are laid out again and the parent
// layout is asked to measure again. Changes that only move or recolour glyphs call
// SetVerticesDirty alone.
void Text::SetSizeDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::Rebuild(CanvasUpdateStage stage) {
  if (stage != CanvasUpdateStage::Texts) {
    MaskableGraphic::Rebuild(stage);
    return;
  }
  // Both are tested again because the text may have been disabled, or already regenerated, since
  // it was queued.
  if (textDirty_ && IsActiveAndEnabled()) Regenerate();
}

void Text::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing) {
  (void)forceTextReparsing;
  // Past this test the text is regenerated whether or not it is marked dirty.
  if (!ignoreActiveState && !IsActiveAndEnabled()) return;
  // Current now: the next update has nothing left to do for it.
  CanvasUpdateRegistry::UnregisterForRebuild(CanvasUpdateStage::Texts, *this);
  // Follows the unregistering, so a request that a pre-render handler makes during this call stays
  // queued for the next update.
  Regenerate();
}

void Text::Regenerate() {
  if (regenerating_) {
    // From a pre-render handler: the text it asks for is laid out at the next update.
    SetVerticesDirty();
    return;
  }
  // Clears the flag on every way out, an exception from the generator or a handler included. A
  // flag left set would turn each later call into a mere request.
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(regenerating_);

  // Cleared before the handlers run, so a setter called from one of them can mark the text again.
  textDirty_ = false;
  ++generations_;
  const TextGenerationSettings settings = GenerationSettings();
  Engine::TextInfo info;
  // Without a font the info stays empty: the old glyphs are dropped, and the handlers still run.
  if (settings.fontAsset) info = TextGenerator::Generate(settings, GetPixelAdjustedRect());
  if (enableVertexGradient_) ApplyVertexGradient(info);
  textInfo_ = std::move(info);
  generated_ = true;
  // The materials come before the handlers, which may read them, and the mesh comes after, so that
  // a handler's edits to textInfo_ are drawn.
  UpdateSubMeshMaterials();
  onPreRenderText_.Invoke(textInfo_);
  BuildMesh();
}

// Tints each visible character's quad separately, so the gradient spans one character and not the
// whole text. Sprites keep their colours.
void Text::ApplyVertexGradient(Engine::TextInfo& info) const {
  for (const TextCharacterInfo& character : info.characterInfo) {
    if (!character.isVisible || character.elementType != TextElementType::Character ||
        character.vertexIndex < 0) {
      continue;
    }
    const auto sub = static_cast<std::size_t>(character.materialReferenceIndex);
    if (sub >= info.meshInfo.size()) continue;
    std::vector<Color32>& colors = info.meshInfo[sub].colors32;
    const auto first = static_cast<std::size_t>(character.vertexIndex);
    // The whole quad must fit: a vertexIndex of 8 needs at least 12 colours.
    if (first + 4 > colors.size()) continue;
    // Corners bottom-left, top-left, top-right, bottom-right.
    colors[first] = Multiply(colors[first], colorGradient_.bottomLeft);
    colors[first + 1] = Multiply(colors[first + 1], colorGradient_.topLeft);
    colors[first + 2] = Multiply(colors[first + 2], colorGradient_.topRight);
    colors[first + 3] = Multiply(colors[first + 3], colorGradient_.bottomRight);
  }
}

void Text::UpdateSubMeshMaterials() {
  const std::size_t count = textInfo_.meshInfo.size();
  // Slot 0 stays unused because the first sub-mesh draws with the graphic's own material. With
  // three sub-meshes there are three slots and the loop fills 1 and 2; slots beyond the new count
  // are dropped with their materials.
  subMaterials_.resize(std::max<std::size_t>(count, 1));
  const Ref<Engine::Material> main = MaterialForRendering();
  for (std::size_t i = 1; i < count; ++i) {
    const TextMeshInfo& mesh = textInfo_.meshInfo[i];
    SubMaterial& sub = subMaterials_[i];
    // A sub-mesh with the same font and sprite asset as last time keeps its material, so
    // regenerating does not create a new one each time.
    const bool same = sub.material && SameRef(sub.font, mesh.fontAsset) &&
                      SameRef(sub.sprite, mesh.spriteAsset);
    if (!same) {
      sub.font = mesh.fontAsset;
      sub.sprite = mesh.spriteAsset;
      if (mesh.spriteAsset) {
        sub.material = Engine::Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
        sub.material->SetName(mesh.spriteAsset->Name() + " Material");
      } else {
        // Created from the shared font material instead of using it directly, so properties pushed
        // below stay within this text.
        sub.material = Engine::Material::Create(FontMaterial(mesh.fontAsset));
      }
    }
    if (pushMaterialChangesToSubMeshes_ && main) sub.material->CopyPropertiesFromMaterial(main);
    if (mesh.spriteAsset) {
      // Set after the push, so the sprite's texture replaces one the copy may have brought from
      // the main material.
      sub.material->SetTexture(BuiltinShaders::kMainTex, mesh.spriteAsset->Texture());
    }
  }
}

void Text::BuildMesh() {
  // Reached when ForceMeshUpdate ignores the active state, or when a handler has just disabled the
  // text.
  if (!IsActiveAndEnabled()) {
    RebuildNow();
    return;
  }
  // The graphic's mesh rebuild is what runs the effects and tells the draw list; it is
  // asked for the Graphics stage, which has run (or runs later) in this update, so the mark
  // is taken back unless something else had asked for it.
  const bool queued = CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, *this);
  // Qualified on purpose: the text's own override would mark it dirty and queue another
  // regeneration from inside this one.
  MaskableGraphic::SetVerticesDirty();
  Graphic::Rebuild(CanvasUpdateStage::Graphics);
  if (!queued) CanvasUpdateRegistry::UnregisterForRebuild(CanvasUpdateStage::Graphics, *this);
}

// Joins the sub-meshes into one vertex stream. Each vertex carries its sub-mesh index in uv2.y,
// which tells them apart afterwards.
void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  for (std::size_t sub = 0; sub < textInfo_.meshInfo.size(); ++sub) {
    const TextMeshInfo& mesh = textInfo_.meshInfo[sub];
    // Which character each quad draws, for the glyph marks in uv2.
    std::vector<const TextCharacterInfo*> quadCharacter(mesh.vertices.size() / 4, nullptr);
    for (const TextCharacterInfo& character : textInfo_.characterInfo) {
      if (character.vertexIndex < 0 ||
          static_cast<std::size_t>(character.materialReferenceIndex) != sub) {
        continue;
      }
      // Vertices come four to a quad, so a character whose vertexIndex is 8 owns quad 2.
      const auto quad = static_cast<std::size_t>(character.vertexIndex) / 4;
      if (quad < quadCharacter.size()) quadCharacter[quad] = &character;
    }
    // Triangle indices count from the start of their own sub-mesh. If the first one added 8
    // vertices, triangle 0, 1, 2 of the second becomes 8, 9, 10.
    const std::int32_t base = vh.CurrentVertCount();
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
      UIVertex vertex;
      vertex.position = mesh.vertices[v];
      // A colour or uv list shorter than the vertex list leaves the remaining vertices at their
      // defaults.
      if (v < mesh.colors32.size()) vertex.color = mesh.colors32[v];
      if (v < mesh.uv0.size()) vertex.uv0 = Vector4{mesh.uv0[v].x, mesh.uv0[v].y, 0.0f, 0.0f};
      if (v < mesh.uv1.size()) vertex.uv1 = Vector4{mesh.uv1[v].x, mesh.uv1[v].y, 0.0f, 0.0f};
      if (const TextCharacterInfo* character = quadCharacter[v / 4]) {
        vertex.uv2 = Vector4{static_cast<float>(character->glyphIndex), static_cast<float>(sub),
                             character->boldFace ? 1.0f : 0.0f, character->pointSize};
      } else {
        // A quad no character claims still names its sub-mesh, with glyph and point size zero.
        vertex.uv2 = Vector4{0.0f, static_cast<float>(sub), 0.0f, 0.0f};
      }
      vh.AddVert(vertex);
    }
    const auto count = static_cast<std::int32_t>(mesh.vertices.size());
    // One or two indices left over at the end are ignored: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      const std::int32_t a = mesh.triangles[t];
      const std::int32_t b = mesh.triangles[t + 1];
      const std::int32_t c = mesh.triangles[t + 2];
      // A handler that shrank the vertex lists leaves triangles that name nothing.
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      vh.AddTriangle(base + a, base + b, base + c);
    }
  }
}

// ---- Sub-meshes ----

Ref<Material> Text::SubMeshMaterial(std::int32_t index) const {
  if (index < 0 || index >= SubMeshCount()) {
    throw IndexOutOfRangeError("Text.SubMeshMaterial: " + std::to_string(index) + " of " +
                               std::to_string(SubMeshCount()) + " sub-meshes");
  }
  if (index == 0) return MaterialForRendering();
  const auto at = static_cast<std::size_t>(index);
  // The list is sized before the pre-render handlers run, so an index beyond it yields an empty
  // ref instead of reading past the end.
  return at < subMaterials_.size() ? Ref<Engine::Material>(subMaterials_[at].material)
                                   : Ref<Engine::Material>();
}

Ref<Texture> Text::SubMeshTexture(std::int32_t index) const {
  if (index < 0 || index >= SubMeshCount()) {
    throw IndexOutOfRangeError("Text.SubMeshTexture: " + std::to_string(index) + " of " +
                               std::to_string(SubMeshCount()) + " sub-meshes");
  }
  const Ref<TextSpriteAsset>& sprite = textInfo_.meshInfo[static_cast<std::size_t>(index)].spriteAsset;
  // A sub-mesh that draws glyphs has no sprite asset and gets an empty ref.
  return sprite ? Ref<Engine::Texture>(sprite->Texture()) : Ref<Engine::Texture>();
}

// ---- For the renderer ----

float Text::DeviceScale() const {
  const Ref<Engine::Canvas> canvas = Canvas();
  if (!canvas) return 1.0f;
  const Ref<Engine::Canvas> root = canvas->RootCanvas();
  if (!root) return 1.0f;
  const float rootScale = root->GetTransform()->LossyScale().y;
  if (rootScale == 0.0f) return 1.0f;
  // The text's vertical scale relative to the root canvas, times that canvas's scale factor. A
  // text at 0.02 under a root at 0.01 with a factor of 2 gives 2 * 2 = 4.
  return GetTransform()->LossyScale().y / rootScale * root->ScaleFactor();
}

Ref<Material> Text::FontMaterial(const Ref<FontAsset>& font) {
  if (!font) return Graphic::DefaultGraphicMaterial();
  auto& materials = FontMaterials();
  auto found = materials.find(font.Get());
  // A match on the key is not enough, since a new font may sit at a dead one's address. The
  // entry's own font must still resolve to this one, and its material must still be alive.
  if (found != materials.end() && found->second.font.Get() == font.Get() && found->second.material &&
      Ref<Engine::Material>(found->second.material)) {
    return Ref<Engine::Material>(found->second.material);
  }
  std::erase_if(materials, [](const auto& entry) { return !entry.second.font; });
  // Glyph coverage (the glyph cache's, per quad) times vertex colour.
  auto material = Engine::Material::Create(Shader::Find(BuiltinShaders::kUiText));
  material->SetName(font->Name() + " Material");
  // Assigns rather than emplaces, so an entry that failed the test above is replaced.
  materials[font.Get()] = FontMaterialEntry{font, material};
  return Ref<Engine::Material>(material);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Text)
