#include "Tarv.Core/Text/FontFeatureReset.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/CoreToolTexts.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSettings.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"

namespace Tarv::Core {
namespace {

namespace T = CoreToolTexts;

// Depth first through the fallback tables. Fallback tables may form cycles, so each asset
// is visited once (by identity); an asset already off is still walked further.
void DisableFontFeatures(const Engine::Ref<Engine::FontAsset>& asset,
                         std::unordered_set<const void*>& visited) {
  if (!asset || !visited.insert(asset.Identity()).second) return;
  if (asset->FontFeatures()) asset->SetFontFeatures(false);
  // A copy: switching the option off may lead whoever watches the asset to touch its table.
  const std::vector<Engine::Ref<Engine::FontAsset>> table = asset->FallbackFontAssetTable();
  for (const Engine::Ref<Engine::FontAsset>& fallback : table)
    DisableFontFeatures(fallback, visited);
}

}  // namespace

void FontFeatureReset::Initialize() {
  if (const Engine::Ref<Engine::TextSettings> settings = Engine::TextSettings::Instance()) {
    std::unordered_set<const void*> visited;
    const std::vector<Engine::Ref<Engine::FontAsset>> list = settings->FallbackFontAssets();
    for (const Engine::Ref<Engine::FontAsset>& asset : list) DisableFontFeatures(asset, visited);
  }
  ResetNamedFonts(T::kResetReasonStartup);
  const Engine::Delegate<Engine::Scene, Engine::LoadSceneMode> handler(
      &FontFeatureReset::OnSceneLoaded);
  Engine::SceneManager::SceneLoaded().Remove(handler);
  Engine::SceneManager::SceneLoaded().Add(handler);
}

void FontFeatureReset::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
  ResetNamedFonts(std::string(T::kResetReasonSceneLoadedPrefix) + scene.Name());
}

void FontFeatureReset::ResetNamedFonts(std::string_view) {
  for (const Engine::Ref<Engine::FontAsset>& asset : Engine::FontAsset::LoadedFontAssets()) {
    if (asset && IsNamedFont(asset->Name()) && asset->FontFeatures()) asset->SetFontFeatures(false);
  }
}

bool FontFeatureReset::IsNamedFont(std::string_view name) {
  for (std::string_view named : T::kNamedFontAssets)
    if (name == named) return true;
  return false;
}

}  // namespace Tarv::Core

// After the first scene's load, as the program's start-up hooks run by default: its font
// assets are then loaded, and later loads come through the subscription.
ENGINE_STARTUP_HOOK(Engine::StartupPhase::AfterSceneLoad, &Tarv::Core::FontFeatureReset::Initialize)
