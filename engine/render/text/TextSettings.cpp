/*
 * Holds the settings in use in one function-local static, and an empty object is made when
 * Instance finds none. Every setter and the static reset store first and then call
 * FontSetupChanged, so fallback choices and measurements made with the old values are not reused.
 */
#include "engine/render/text/TextSettings.h"

#include "engine/render/text/internal/TextCacheState.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

std::shared_ptr<TextSettings>& Current() {
  static std::shared_ptr<TextSettings> current;
  return current;
}

ENGINE_STATIC_RESET("TextSettings", {
  Current().reset();
  detail::FontSetupChanged();
})

}  // namespace

std::shared_ptr<TextSettings> TextSettings::Create(std::string name) {
  auto settings = std::make_shared<TextSettings>();
  settings->SetName(std::move(name));
  return settings;
}

Ref<TextSettings> TextSettings::Instance() {
  std::shared_ptr<TextSettings>& current = Current();
  // No FontSetupChanged here: the new object is as empty as having none.
  if (!current) current = Create();
  return Ref<TextSettings>(current);
}

void TextSettings::SetInstance(std::shared_ptr<TextSettings> settings) {
  Current() = std::move(settings);
  detail::FontSetupChanged();
}

void TextSettings::SetFallbackFontAssets(std::vector<Ref<FontAsset>> list) {
  fallback_ = std::move(list);
  detail::FontSetupChanged();
}

void TextSettings::SetDefaultSpriteAsset(Ref<TextSpriteAsset> asset) {
  defaultSpriteAsset_ = std::move(asset);
  detail::FontSetupChanged();
}

}  // namespace Engine
