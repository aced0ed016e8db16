#pragma once
// Builds asset objects from the files of the content formats (docs/content-format.md):
// PNG/JPEG textures and sprites, sprite descriptions, data assets, prefabs, scenes, WAV
// clips, text files, sprite atlases, animator controllers, animation clips and materials.
// Bundles and built-in resources both read through it.
// Owned by: stateless. Thread: main thread only (it makes engine objects).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine::detail {

enum class AssetFormat {
  Unknown,
  Image,
  SpriteJson,
  DataAsset,
  Prefab,
  Scene,
  Wav,
  Text,
  FontFile,
  FontAssetJson,
  TextSpritesJson,
  TextSettingsJson,
  SpriteAtlasJson,
  AnimatorControllerJson,
  AnimationClipJson,
  MaterialJson
};

// By the file name's ending.
AssetFormat FormatOfPath(std::string_view path);
// The asset's name: the file name without its folders and its format's ending.
std::string AssetNameOfPath(std::string_view path);
// The type text a file of this format has when the catalogue does not say ("Texture2D",
// "Sprite", "GameObject", "Scene", "AudioClip", "TextAsset", "SpriteAtlas",
// "RuntimeAnimatorController", "AnimationClip", "Material"); a data asset's type is the one
// its file names.
std::string DefaultTypeOf(AssetFormat format);

// The guids that a JSON asset file references as {"guid": "..."}, each once, in document
// order (what must be loaded before it). Empty for the other formats. FormatError for JSON
// that does not parse.
std::vector<std::string> ReferencedGuids(std::span<const std::uint8_t> bytes, AssetFormat format,
                                         std::string_view label);

struct ReadAsset {
  std::shared_ptr<Object> owner;  // what keeps the asset alive
  Ref<Object> result;             // what loads hand out (a prefab's root, the owner otherwise)
};

using GuidResolver = std::function<Ref<Object>(std::string_view guid)>;

// Builds the asset of a file. type is the catalogue's type text (an image becomes a
// Sprite when it says "Sprite"); resolve answers the referenced guids. FormatError naming
// the file ("<label>: ...") for anything malformed.
ReadAsset ReadAssetFile(std::span<const std::uint8_t> bytes, std::string_view path,
                        std::string_view type, std::string_view label, const GuidResolver& resolve);

}  // namespace Engine::detail
