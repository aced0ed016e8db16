#pragma once
// ShopListScreen: the root of a shop list. Start shows the overlay, binds the back button (the
// hub) and the scene button, and loads the shop's catalogue and owned ids (PlayerDataApi::Get772
// with the shop key) into its SelectableEntryList, which shows, marks and sells the entries.
// While enabled it follows the list's focused entry and shows its preview picture (entry id and
// the preview suffix, OfferPictures), or the default picture when the entry has none or the
// picture is missing; without a default the image keeps what it shows. Only the newest focus
// writes the image: a slow earlier preview that lands later is dropped.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Shop/Bundles/SelectableEntryList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

class ShopListScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShopListScreen, Engine::Behaviour)
  ENGINE_FIELDS(shopKey_, entryList_, sceneButton_, backButton_, previewImage_, defaultPreview_)

 public:
  ShopListScreen() = default;

  void Reload() { LoadAsync(); }
  void OnEntryFocused(const AppearanceOfferSelected& message);
  static void GoHub();
  static void OpenScene();

  const std::vector<AppearanceOffer>& Entries() const { return entries_; }
  const std::vector<std::string>& OwnedIds() const { return ownedIds_; }
  const Engine::Ref<Engine::Image>& PreviewImage() const { return previewImage_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadAsync();
  void ShowDefaultPreview();

  std::string shopKey_;
  Engine::Ref<SelectableEntryList> entryList_;
  Engine::Ref<Engine::Button> sceneButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Image> previewImage_;
  Engine::Ref<Engine::Sprite> defaultPreview_;
  std::vector<AppearanceOffer> entries_;
  std::vector<std::string> ownedIds_;
  std::uint64_t previewGeneration_ = 0;
};

}  // namespace Tarv::UI
