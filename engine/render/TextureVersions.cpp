#include "engine/render/TextureVersions.h"

#include <unordered_map>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Target.h"

namespace Engine::TextureVersions {
namespace {

std::uint64_t& Counter() {
  static std::uint64_t counter = 0;
  return counter;
}

std::unordered_map<const Texture*, std::uint64_t>& Versions() {
  static auto* versions = new std::unordered_map<const Texture*, std::uint64_t>;
  return *versions;
}

}  // namespace

std::uint64_t Next() { return ++Counter(); }

void Touch(const Texture2D& texture) { Versions()[&texture] = Next(); }

void Forget(const Texture2D& texture) { Versions().erase(&texture); }

std::uint64_t Of(const Texture& texture, bool* renderTexture) {
  if (renderTexture != nullptr) *renderTexture = false;
  // A written 2D texture is found without asking its type (draws ask for every texture).
  const auto found = Versions().find(&texture);
  if (found != Versions().end()) return found->second;
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    if (renderTexture != nullptr) *renderTexture = true;
    // Sampling makes a released texture's surface again, so asking for it here changes
    // nothing the draw would not.
    return const_cast<RenderTexture*>(target)->Surface().Version();
  }
  if (dynamic_cast<const Texture2D*>(&texture) != nullptr) return 0;
  return Next();  // a kind of texture that keeps no number: never the same as before
}

}  // namespace Engine::TextureVersions
