#pragma once
// OffersPanel: the hub's offer list: fetches one list from the backend and hands it to the
// carousel, or shows the empty state; its back button leaves for the hub scene. The overlay
// is shown by the first load only and hidden at the end of every load. A failed load keeps
// what the panel showed before.
// Owned by: its GameObject (in the hub scene). Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferBundle.h"
#include "Tarv.UI/Shop/Offers/PagedCarousel.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class OffersPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(OffersPanel, Engine::Behaviour)
  ENGINE_FIELDS(contentObject_, emptyObject_, carousel_, listId_, backButton_)
  ENGINE_INVOKABLE(Reload)

 public:
  OffersPanel() = default;

  // The load without the overlay (a control of the prefab may call it).
  void Reload();
  void SetEmpty(bool empty);
  static void GoBack();

  const std::vector<OfferRecord>& Offers() const { return offers_; }
  const std::vector<std::string>& PurchasedKeys() const { return purchasedKeys_; }
  const Engine::Ref<PagedCarousel>& Carousel() const { return carousel_; }
  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::GameObject>& EmptyObject() const { return emptyObject_; }
  void SetListId(std::int32_t id) { listId_ = id; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Load(bool showOverlay);

  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  Engine::Ref<PagedCarousel> carousel_;
  std::int32_t listId_ = 0;
  Engine::Ref<Engine::Button> backButton_;
  std::vector<OfferRecord> offers_;
  std::vector<std::string> purchasedKeys_;
  bool listening_ = false;
};

}  // namespace Tarv::UI
