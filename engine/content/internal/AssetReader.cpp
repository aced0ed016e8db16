#include "engine/content/internal/AssetReader.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ScriptableObject.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSettings.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SerializedFields.h"

namespace Engine::detail {
namespace {

struct Ending {
  std::string_view text;
  AssetFormat format;
};

// Longer endings first: "x.sprite.json" is a sprite description, not a text file.
constexpr Ending kEndings[] = {
    {".textsettings.json", AssetFormat::TextSettingsJson},
    {".textsprites.json", AssetFormat::TextSpritesJson},
    {".font.json", AssetFormat::FontAssetJson},
    {".spriteatlas.json", AssetFormat::SpriteAtlasJson},
    {".controller.json", AssetFormat::AnimatorControllerJson},
    {".anim.json", AssetFormat::AnimationClipJson},
    {".material.json", AssetFormat::MaterialJson},
    {".sprite.json", AssetFormat::SpriteJson},
    {".asset.json", AssetFormat::DataAsset},
    {".prefab.json", AssetFormat::Prefab},
    {".scene.json", AssetFormat::Scene},
    {".png", AssetFormat::Image},
    {".jpg", AssetFormat::Image},
    {".jpeg", AssetFormat::Image},
    {".wav", AssetFormat::Wav},
    {".ttf", AssetFormat::FontFile},
    {".otf", AssetFormat::FontFile},
    {".txt", AssetFormat::Text},
    {".json", AssetFormat::Text},
    {".bytes", AssetFormat::Text},
};

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

const Ending* EndingOf(std::string_view path) {
  for (const Ending& ending : kEndings) {
    if (EndsWith(path, ending.text)) return &ending;
  }
  return nullptr;
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

FieldValue ParseJson(std::span<const std::uint8_t> bytes, std::string_view label) {
  try {
    return FieldValue::FromJson(AsText(bytes));
  } catch (const FormatError& error) {
    throw FormatError(std::string(label) + ": " + error.what());
  }
}

void CollectGuids(const FieldValue& value, std::vector<std::string>& out,
                  std::unordered_set<std::string>& seen) {
  if (value.GetKind() == FieldValue::Kind::Array) {
    for (const FieldValue& item : value.Items()) CollectGuids(item, out, seen);
    return;
  }
  if (value.GetKind() != FieldValue::Kind::Object) return;
  if (value.Members().size() == 1 && value.Members()[0].first == "guid" &&
      value.Members()[0].second.GetKind() == FieldValue::Kind::String) {
    const std::string& guid = value.Members()[0].second.AsString();
    if (!guid.empty() && seen.insert(guid).second) out.push_back(guid);
    return;
  }
  for (const auto& member : value.Members()) CollectGuids(member.second, out, seen);
}

// Reads the fields of data assets: references to other assets by guid, none by local id.
class DataAssetReader final : public FieldReadContext {
 public:
  DataAssetReader(std::string_view label, const GuidResolver& resolve) : resolve_(resolve) {
    SetPath(std::string(label));
  }
  Ref<Object> ResolveLocal(std::int64_t) override {
    Fail("a data asset has no local ids to refer to");
  }
  Ref<Object> ResolveAsset(std::string_view guid) override {
    Ref<Object> found = resolve_ ? resolve_(guid) : Ref<Object>();
    if (!found) Fail("asset " + std::string(guid) + " was not found");
    return found;
  }

 private:
  const GuidResolver& resolve_;
};

[[noreturn]] void Fail(std::string_view label, const std::string& what) {
  throw FormatError(std::string(label) + ": " + what);
}

const FieldValue& Need(const FieldValue& object, std::string_view member, std::string_view label) {
  const FieldValue* found =
      object.GetKind() == FieldValue::Kind::Object ? object.Find(member) : nullptr;
  if (found == nullptr) Fail(label, "needs \"" + std::string(member) + "\"");
  return *found;
}

std::vector<float> Floats(const FieldValue& value, std::size_t count, std::string_view label,
                          std::string_view member) {
  if (value.GetKind() != FieldValue::Kind::Array || value.Items().size() != count) {
    Fail(label,
         "\"" + std::string(member) + "\" must be a list of " + std::to_string(count) + " numbers");
  }
  std::vector<float> out;
  for (const FieldValue& item : value.Items()) {
    if (!item.IsNumber()) Fail(label, "\"" + std::string(member) + "\" must hold numbers");
    out.push_back(static_cast<float>(item.AsDouble()));
  }
  return out;
}

std::shared_ptr<Object> SharedOf(const Ref<Object>& object) {
  return object ? object.Get()->shared_from_this() : nullptr;
}

Ref<Object> ResolveReference(const FieldValue& value, const GuidResolver& resolve,
                             std::string_view label, std::string_view member) {
  const FieldValue* guid =
      value.GetKind() == FieldValue::Kind::Object ? value.Find("guid") : nullptr;
  if (guid == nullptr || guid->GetKind() != FieldValue::Kind::String) {
    Fail(label, "\"" + std::string(member) + "\" must be a reference {\"guid\": \"...\"}");
  }
  Ref<Object> found = resolve ? resolve(guid->AsString()) : Ref<Object>();
  if (!found) Fail(label, "asset " + guid->AsString() + " was not found");
  return found;
}

std::shared_ptr<Texture2D> TextureOf(const Ref<Object>& object, std::string_view label) {
  if (auto sprite = object.As<Sprite>()) {
    Ref<Texture2D> texture = sprite->GetTexture();
    if (texture) return std::static_pointer_cast<Texture2D>(SharedOf(texture));
  }
  if (auto texture = object.As<Texture2D>()) {
    return std::static_pointer_cast<Texture2D>(SharedOf(texture));
  }
  Fail(label, "\"texture\" names a " + object->TypeName() + ", not a texture");
}

// The items of a list member, each checked by the caller; a member that is not a list fails.
const std::vector<FieldValue>& ListOf(const FieldValue& value, std::string_view label,
                                      std::string_view member) {
  if (value.GetKind() != FieldValue::Kind::Array) {
    Fail(label, "\"" + std::string(member) + "\" must be a list");
  }
  return value.Items();
}

std::int64_t WholeNumber(const FieldValue& value, std::int64_t max, std::string_view label,
                         std::string_view member) {
  if (value.GetKind() != FieldValue::Kind::Integer || value.AsInteger() < 0 ||
      value.AsInteger() > max) {
    Fail(label, "\"" + std::string(member) + "\" must hold whole numbers from 0 to " +
                    std::to_string(max));
  }
  return value.AsInteger();
}

// "mesh": {"vertices": [[x, y], ...] in the rect's pixels, "triangles": [i, ...]}.
void ReadSpriteMesh(const FieldValue& mesh, Sprite& sprite, std::string_view label) {
  if (mesh.GetKind() != FieldValue::Kind::Object) Fail(label, "\"mesh\" must be an object");
  std::vector<Vector2> vertices;
  for (const FieldValue& item : ListOf(Need(mesh, "vertices", label), label, "mesh.vertices")) {
    const std::vector<float> v = Floats(item, 2, label, "mesh.vertices");
    vertices.emplace_back(v[0], v[1]);
  }
  std::vector<std::uint16_t> triangles;
  for (const FieldValue& item : ListOf(Need(mesh, "triangles", label), label, "mesh.triangles")) {
    triangles.push_back(
        static_cast<std::uint16_t>(WholeNumber(item, 65535, label, "mesh.triangles")));
  }
  sprite.OverrideGeometry(vertices, triangles);
}

// "bones": {"bindPoses": [[16 numbers, row by row], ...],
//           "weights": [[w0, w1, w2, w3, i0, i1, i2, i3], ...] one per vertex}.
void ReadSpriteBones(const FieldValue& bones, Sprite& sprite, std::string_view label) {
  if (bones.GetKind() != FieldValue::Kind::Object) Fail(label, "\"bones\" must be an object");
  std::vector<Matrix4x4> bindPoses;
  for (const FieldValue& item : ListOf(Need(bones, "bindPoses", label), label, "bones.bindPoses")) {
    const std::vector<float> m = Floats(item, 16, label, "bones.bindPoses");
    Matrix4x4 pose;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) pose(row, column) = m[row * 4 + column];
    }
    bindPoses.push_back(pose);
  }
  std::vector<BoneWeight> weights;
  for (const FieldValue& item : ListOf(Need(bones, "weights", label), label, "bones.weights")) {
    const std::vector<float> w = Floats(item, 8, label, "bones.weights");
    for (std::size_t i = 4; i < 8; ++i) {
      WholeNumber(item.Items()[i], 65535, label, "bones.weights (bone indices)");
    }
    weights.push_back({w[0], w[1], w[2], w[3], static_cast<std::int32_t>(w[4]),
                       static_cast<std::int32_t>(w[5]), static_cast<std::int32_t>(w[6]),
                       static_cast<std::int32_t>(w[7])});
  }
  sprite.SetBones(std::move(bindPoses), std::move(weights));
}

ReadAsset ReadSprite(std::span<const std::uint8_t> bytes, std::string_view label, std::string name,
                     const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  std::shared_ptr<Texture2D> texture = TextureOf(
      ResolveReference(Need(document, "texture", label), resolve, label, "texture"), label);
  Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
            static_cast<float>(texture->Height()));
  if (const FieldValue* value = document.Find("rect")) {
    auto v = Floats(*value, 4, label, "rect");
    rect = Rect(v[0], v[1], v[2], v[3]);
  }
  Vector2 pivot(0.5f, 0.5f);
  if (const FieldValue* value = document.Find("pivot")) {
    auto v = Floats(*value, 2, label, "pivot");
    pivot = Vector2(v[0], v[1]);
  }
  float ppu = 100.0f;
  if (const FieldValue* value = document.Find("ppu"))
    ppu = Floats(FieldValue::Array({*value}), 1, label, "ppu")[0];
  Vector4 border;
  if (const FieldValue* value = document.Find("border")) {
    auto v = Floats(*value, 4, label, "border");
    border = Vector4(v[0], v[1], v[2], v[3]);
  }
  try {
    auto sprite = Sprite::Create(std::move(texture), rect, pivot, ppu, border, std::move(name));
    if (const FieldValue* mesh = document.Find("mesh")) ReadSpriteMesh(*mesh, *sprite, label);
    if (const FieldValue* bones = document.Find("bones")) ReadSpriteBones(*bones, *sprite, label);
    return {sprite, Ref<Object>(sprite)};
  } catch (const ArgumentError& error) {
    Fail(label, error.what());
  }
}

ReadAsset ReadAtlas(std::span<const std::uint8_t> bytes, std::string_view label, std::string name,
                    const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  std::string tag = name;
  if (const FieldValue* value = document.Find("tag")) {
    if (value->GetKind() != FieldValue::Kind::String) Fail(label, "\"tag\" must be a text");
    tag = value->AsString();
  }
  std::vector<std::shared_ptr<Sprite>> sprites;
  const FieldValue& list = Need(document, "sprites", label);
  if (list.GetKind() != FieldValue::Kind::Array) Fail(label, "\"sprites\" must be a list");
  for (const FieldValue& item : list.Items()) {
    Ref<Object> found = ResolveReference(item, resolve, label, "sprites");
    auto sprite = found.As<Sprite>();
    if (!sprite) Fail(label, "\"sprites\" names a " + found->TypeName() + ", not a sprite");
    sprites.push_back(std::static_pointer_cast<Sprite>(SharedOf(sprite)));
  }
  auto atlas = SpriteAtlas::Create(std::move(tag), std::move(sprites));
  atlas->SetName(std::move(name));
  return {atlas, Ref<Object>(atlas)};
}

// ---- Text: font assets, text sprite assets, text settings ----

template <class T>
std::shared_ptr<T> AssetOf(const FieldValue& value, const GuidResolver& resolve,
                           std::string_view label, std::string_view member,
                           std::string_view kind) {
  Ref<Object> found = ResolveReference(value, resolve, label, member);
  auto typed = found.As<T>();
  if (!typed) {
    Fail(label, "\"" + std::string(member) + "\" names a " + found->TypeName() + ", not a " +
                    std::string(kind));
  }
  return std::static_pointer_cast<T>(SharedOf(typed));
}

// An optional list of font assets; it refers to them, it does not own them.
std::vector<Ref<FontAsset>> FontAssetList(const FieldValue& document, std::string_view member,
                                          const GuidResolver& resolve, std::string_view label) {
  std::vector<Ref<FontAsset>> list;
  const FieldValue* value = document.Find(member);
  if (value == nullptr) return list;
  if (value->GetKind() != FieldValue::Kind::Array) {
    Fail(label, "\"" + std::string(member) + "\" must be a list");
  }
  for (const FieldValue& item : value->Items()) {
    list.emplace_back(AssetOf<FontAsset>(item, resolve, label, member, "font asset"));
  }
  return list;
}

ReadAsset ReadFontAsset(std::span<const std::uint8_t> bytes, std::string_view label,
                        std::string name, const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  auto face = AssetOf<Font>(Need(document, "face", label), resolve, label, "face", "font");
  std::shared_ptr<Font> boldFace;
  if (const FieldValue* value = document.Find("boldFace"); value != nullptr && !value->IsNull()) {
    boldFace = AssetOf<Font>(*value, resolve, label, "boldFace", "font");
  }
  auto asset = FontAsset::Create(std::move(name), std::move(face), std::move(boldFace));
  if (const FieldValue* value = document.Find("fontFeatures")) {
    if (value->GetKind() != FieldValue::Kind::Bool) {
      Fail(label, "\"fontFeatures\" must be true or false");
    }
    asset->SetFontFeatures(value->AsBool());
  }
  asset->SetFallbackFontAssetTable(FontAssetList(document, "fallback", resolve, label));
  return {asset, Ref<Object>(asset)};
}

ReadAsset ReadTextSprites(std::span<const std::uint8_t> bytes, std::string_view label,
                          std::string name, const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  const FieldValue& list = Need(document, "sprites", label);
  if (list.GetKind() != FieldValue::Kind::Array) Fail(label, "\"sprites\" must be a list");
  std::vector<TextSpriteAsset::NamedSprite> sprites;
  for (const FieldValue& item : list.Items()) {
    const FieldValue& spriteName = Need(item, "name", label);
    if (spriteName.GetKind() != FieldValue::Kind::String) {
      Fail(label, "a sprite's \"name\" must be a text");
    }
    sprites.push_back({spriteName.AsString(), AssetOf<Sprite>(Need(item, "sprite", label),
                                                              resolve, label, "sprite", "sprite")});
  }
  try {
    auto asset = TextSpriteAsset::Create(std::move(name), std::move(sprites));
    return {asset, Ref<Object>(asset)};
  } catch (const ArgumentError& error) {
    Fail(label, error.what());
  }
}

ReadAsset ReadTextSettings(std::span<const std::uint8_t> bytes, std::string_view label,
                           std::string name, const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  auto settings = TextSettings::Create(std::move(name));
  settings->SetFallbackFontAssets(FontAssetList(document, "fallback", resolve, label));
  if (const FieldValue* value = document.Find("defaultSpriteAsset");
      value != nullptr && !value->IsNull()) {
    settings->SetDefaultSpriteAsset(Ref<TextSpriteAsset>(AssetOf<TextSpriteAsset>(
        *value, resolve, label, "defaultSpriteAsset", "text sprite asset")));
  }
  return {settings, Ref<Object>(settings)};
}

ReadAsset ReadDataAsset(std::span<const std::uint8_t> bytes, std::string_view label,
                        std::string name, const GuidResolver& resolve) {
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  const FieldValue& type = Need(document, "type", label);
  if (type.GetKind() != FieldValue::Kind::String) Fail(label, "\"type\" must be a text");
  std::shared_ptr<ScriptableObject> asset;
  try {
    asset = ScriptableObject::CreateInstance(type.AsString());
  } catch (const Error& error) {
    Fail(label, error.what());
  }
  asset->SetName(std::move(name));
  if (const FieldValue* fields = document.Find("fields")) {
    if (fields->GetKind() != FieldValue::Kind::Object)
      Fail(label, "\"fields\" must be a JSON object");
    DataAssetReader reader(std::string(label) + ".fields", resolve);
    asset->ReadFields(*fields, reader);
  }
  return {asset, Ref<Object>(asset)};
}

ReadAsset ReadPrefab(std::span<const std::uint8_t> bytes, std::string_view label, std::string name,
                     const GuidResolver& resolve, bool scene) {
  std::shared_ptr<PrefabData> prefab;
  try {
    PrefabData::AssetResolver resolver;
    if (resolve) resolver = [&resolve](std::string_view guid) { return resolve(guid); };
    prefab = PrefabData::FromJson(AsText(bytes), std::move(name), resolver);
  } catch (const FormatError& error) {
    Fail(label, error.what());
  }
  if (scene) return {prefab, Ref<Object>(prefab)};
  try {
    Ref<GameObject> root = prefab->Root();
    return {prefab, Ref<Object>(root)};
  } catch (const InvalidOperationError& error) {
    Fail(label, error.what());
  }
}

// Controllers and clips read themselves; their errors name the place in the document.
template <class Asset>
ReadAsset ReadAnimation(std::span<const std::uint8_t> bytes, std::string_view label,
                        std::string name, const GuidResolver& resolve) {
  try {
    auto asset = Asset::FromJson(AsText(bytes), std::move(name), [&resolve](std::string_view guid) {
      return resolve ? resolve(guid) : Ref<Object>();
    });
    return {asset, Ref<Object>(asset)};
  } catch (const FormatError& error) {
    Fail(label, error.what());
  }
}

// ---- Materials ----

// A member of one of the material's value tables: its place in the document names errors.
std::string MaterialPlace(std::string_view table, std::string_view property) {
  return std::string(table) + "." + std::string(property);
}

// The members of a value table ({"<property>": value, ...}); absent reads as empty.
const std::vector<std::pair<std::string, FieldValue>>& TableOf(const FieldValue& document,
                                                               std::string_view table,
                                                               std::string_view label) {
  static const std::vector<std::pair<std::string, FieldValue>> kNone;
  const FieldValue* value = document.Find(table);
  if (value == nullptr) return kNone;
  if (value->GetKind() != FieldValue::Kind::Object) {
    Fail(label, "\"" + std::string(table) + "\" must be a JSON object of property values");
  }
  return value->Members();
}

ReadAsset ReadMaterial(std::span<const std::uint8_t> bytes, std::string_view label,
                       std::string name, const GuidResolver& resolve) {
  static constexpr std::string_view kMembers[] = {"shader", "name",    "floats",   "ints",
                                                  "colors", "vectors", "textures", "keywords"};
  const FieldValue document = ParseJson(bytes, label);
  if (document.GetKind() != FieldValue::Kind::Object) Fail(label, "must be a JSON object");
  for (const auto& member : document.Members()) {
    if (std::find(std::begin(kMembers), std::end(kMembers), member.first) == std::end(kMembers)) {
      Fail(label, "unknown member \"" + member.first + "\"");
    }
  }
  const FieldValue& shaderName = Need(document, "shader", label);
  if (shaderName.GetKind() != FieldValue::Kind::String || shaderName.AsString().empty()) {
    Fail(label, "\"shader\" must be a shader's name");
  }
  Ref<Shader> shader = Shader::Find(shaderName.AsString());
  if (!shader) Fail(label, "shader: no shader is named '" + shaderName.AsString() + "'");
  auto material = Material::Create(shader);
  if (const FieldValue* value = document.Find("name")) {
    if (value->GetKind() != FieldValue::Kind::String) Fail(label, "\"name\" must be a text");
    name = value->AsString();
  }
  material->SetName(std::move(name));

  for (const auto& [property, value] : TableOf(document, "floats", label)) {
    const std::string place = MaterialPlace("floats", property);
    material->SetFloat(property, Floats(FieldValue::Array({value}), 1, label, place)[0]);
  }
  for (const auto& [property, value] : TableOf(document, "ints", label)) {
    if (value.GetKind() != FieldValue::Kind::Integer ||
        value.AsInteger() < std::numeric_limits<std::int32_t>::min() ||
        value.AsInteger() > std::numeric_limits<std::int32_t>::max()) {
      Fail(label, "\"" + MaterialPlace("ints", property) + "\" must be a 32-bit whole number");
    }
    material->SetInt(property, static_cast<std::int32_t>(value.AsInteger()));
  }
  for (const auto& [property, value] : TableOf(document, "colors", label)) {
    const auto c = Floats(value, 4, label, MaterialPlace("colors", property));
    material->SetColor(property, Color(c[0], c[1], c[2], c[3]));
  }
  for (const auto& [property, value] : TableOf(document, "vectors", label)) {
    const auto v = Floats(value, 4, label, MaterialPlace("vectors", property));
    material->SetVector(property, Vector4(v[0], v[1], v[2], v[3]));
  }
  for (const auto& [property, value] : TableOf(document, "textures", label)) {
    const std::string place = MaterialPlace("textures", property);
    if (value.IsNull()) {
      material->SetTexture(property, nullptr);
      continue;
    }
    Ref<Object> found = ResolveReference(value, resolve, label, place);
    Ref<Texture> texture = found.As<Texture>();
    if (auto sprite = found.As<Sprite>()) texture = sprite->GetTexture();
    if (!texture) {
      Fail(label, "\"" + place + "\" names a " + found->TypeName() + ", not a texture");
    }
    material->SetTexture(property, texture);
  }
  if (const FieldValue* value = document.Find("keywords")) {
    std::vector<std::string> keywords;
    for (const FieldValue& item : ListOf(*value, label, "keywords")) {
      if (item.GetKind() != FieldValue::Kind::String || item.AsString().empty()) {
        Fail(label, "\"keywords\" must hold non-empty texts");
      }
      keywords.push_back(item.AsString());
    }
    material->SetShaderKeywords(std::move(keywords));
  }
  return {material, Ref<Object>(material)};
}

}  // namespace

AssetFormat FormatOfPath(std::string_view path) {
  const Ending* ending = EndingOf(path);
  return ending == nullptr ? AssetFormat::Unknown : ending->format;
}

std::string AssetNameOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (const Ending* ending = EndingOf(file)) file.remove_suffix(ending->text.size());
  return std::string(file);
}

std::string DefaultTypeOf(AssetFormat format) {
  switch (format) {
    case AssetFormat::Image:
      return "Texture2D";
    case AssetFormat::SpriteJson:
      return "Sprite";
    case AssetFormat::Prefab:
      return "GameObject";
    case AssetFormat::Scene:
      return "Scene";
    case AssetFormat::Wav:
      return "AudioClip";
    case AssetFormat::Text:
      return "TextAsset";
    case AssetFormat::FontFile:
      return "Font";
    case AssetFormat::FontAssetJson:
      return "FontAsset";
    case AssetFormat::TextSpritesJson:
      return "TextSpriteAsset";
    case AssetFormat::TextSettingsJson:
      return "TextSettings";
    case AssetFormat::SpriteAtlasJson:
      return "SpriteAtlas";
    case AssetFormat::AnimatorControllerJson:
      return "RuntimeAnimatorController";
    case AssetFormat::AnimationClipJson:
      return "AnimationClip";
    case AssetFormat::MaterialJson:
      return "Material";
    case AssetFormat::DataAsset:
    case AssetFormat::Unknown:
      break;
  }
  return {};
}

std::vector<std::string> ReferencedGuids(std::span<const std::uint8_t> bytes, AssetFormat format,
                                         std::string_view label) {
  std::vector<std::string> guids;
  switch (format) {
    case AssetFormat::SpriteJson:
    case AssetFormat::DataAsset:
    case AssetFormat::Prefab:
    case AssetFormat::Scene:
    case AssetFormat::FontAssetJson:
    case AssetFormat::TextSpritesJson:
    case AssetFormat::TextSettingsJson:
    case AssetFormat::SpriteAtlasJson:
    case AssetFormat::AnimatorControllerJson:
    case AssetFormat::AnimationClipJson:
    case AssetFormat::MaterialJson: {
      std::unordered_set<std::string> seen;
      CollectGuids(ParseJson(bytes, label), guids, seen);
      break;
    }
    default:
      break;
  }
  return guids;
}

ReadAsset ReadAssetFile(std::span<const std::uint8_t> bytes, std::string_view path,
                        std::string_view type, std::string_view label,
                        const GuidResolver& resolve) {
  std::string name = AssetNameOfPath(path);
  switch (FormatOfPath(path)) {
    case AssetFormat::Image: {
      std::shared_ptr<Texture2D> texture;
      try {
        texture = Texture2D::FromImage(bytes, name);
      } catch (const FormatError& error) {
        Fail(label, error.what());
      }
      if (type == "Sprite") {
        auto sprite = Sprite::Create(texture,
                                     Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                                          static_cast<float>(texture->Height())),
                                     Vector2(0.5f, 0.5f), 100.0f, Vector4(), name);
        return {sprite, Ref<Object>(sprite)};
      }
      return {texture, Ref<Object>(texture)};
    }
    case AssetFormat::SpriteJson:
      return ReadSprite(bytes, label, std::move(name), resolve);
    case AssetFormat::SpriteAtlasJson:
      return ReadAtlas(bytes, label, std::move(name), resolve);
    case AssetFormat::DataAsset:
      return ReadDataAsset(bytes, label, std::move(name), resolve);
    case AssetFormat::Prefab:
      return ReadPrefab(bytes, label, std::move(name), resolve, false);
    case AssetFormat::Scene:
      return ReadPrefab(bytes, label, std::move(name), resolve, true);
    case AssetFormat::Wav: {
      try {
        auto clip = AudioClip::FromWav(bytes, name);
        return {clip, Ref<Object>(clip)};
      } catch (const FormatError& error) {
        Fail(label, error.what());
      }
    }
    case AssetFormat::FontFile: {
      try {
        auto font = Font::FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), name);
        return {font, Ref<Object>(font)};
      } catch (const FormatError& error) {
        Fail(label, error.what());
      }
    }
    case AssetFormat::FontAssetJson:
      return ReadFontAsset(bytes, label, std::move(name), resolve);
    case AssetFormat::TextSpritesJson:
      return ReadTextSprites(bytes, label, std::move(name), resolve);
    case AssetFormat::TextSettingsJson:
      return ReadTextSettings(bytes, label, std::move(name), resolve);
    case AssetFormat::Text: {
      auto text = TextAsset::Create(bytes, std::move(name));
      return {text, Ref<Object>(text)};
    }
    case AssetFormat::AnimatorControllerJson:
      return ReadAnimation<AnimatorController>(bytes, label, std::move(name), resolve);
    case AssetFormat::AnimationClipJson:
      return ReadAnimation<AnimationClip>(bytes, label, std::move(name), resolve);
    case AssetFormat::MaterialJson:
      return ReadMaterial(bytes, label, std::move(name), resolve);
    case AssetFormat::Unknown:
      break;
  }
  Fail(label, "the file kind of '" + std::string(path) + "' is not a content format");
}

}  // namespace Engine::detail
