/*
 * Turns a link key into an open screen: OpenLink matches the key, ScreenIn finds the component
 * behind the matching slot, and the screen's own call opens it. The points shop differs from the
 * other routes, as it opens only when its status answer arrives. ScreenLinkButton feeds its key
 * into the same path.
 */
#include "Tarv.UI/PooledLists/ScreenLinkRouter.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.UI/Actions/ScreenAction.h"
#include "Tarv.UI/PooledLists/OfferShopScreen.h"
#include "Tarv.UI/PooledLists/OwnStatusScreen.h"
#include "Tarv.UI/PooledLists/PointsShopScreen.h"
#include "Tarv.UI/PooledLists/PooledListEvents.h"
#include "Tarv.UI/PooledLists/PooledListTexts.h"
#include "Tarv.UI/PooledLists/RankRewardTable.h"
#include "Tarv.UI/PooledLists/TokenExchangeScreen.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {
namespace Keys = Config::KeyTexts;
namespace Texts = PooledListTexts;
}  // namespace

// No slot, nothing placed and no such component on the placed object all end in one warning and an
// empty Ref, so callers only test the result.
template <class T>
Engine::Ref<T> ScreenLinkRouter::ScreenIn(const Engine::Ref<BuiltinPrefabSlot>& slot) const {
  Engine::Ref<Engine::GameObject> placed = slot ? slot->Placed() : Engine::Ref<Engine::GameObject>();
  Engine::Ref<T> screen = placed ? placed->GetComponent<T>() : Engine::Ref<T>();
  if (!screen) Engine::Debug::LogWarning(std::string(Texts::kRouterNoScreenLog) + std::string(T::StaticTypeName()), this);
  return screen;
}

bool ScreenLinkRouter::OpenLink(std::string_view key) {
  if (key == Keys::kLinkOfferShop) {
    Engine::Ref<OfferShopScreen> screen = ScreenIn<OfferShopScreen>(offerShopSlot_);
    if (screen) screen->Open(std::string(key));
    return static_cast<bool>(screen);
  }
  if (key == Keys::kLinkTokenExchange) {
    Engine::Ref<TokenExchangeScreen> screen = ScreenIn<TokenExchangeScreen>(tokenExchangeSlot_);
    if (screen) screen->Show(std::string(Texts::kExchangeEventKey));
    return static_cast<bool>(screen);
  }
  if (key == Keys::kLinkPointsShop) {
    // Checked first so that no status request goes out for a missing screen. The true below means
    // the request was started; the shop itself opens later in the callback.
    if (!ScreenIn<PointsShopScreen>(pointsShopSlot_)) return false;
    OpenPointsShop();
    return true;
  }
  if (key == Keys::kLinkRankRewards) {
    Engine::Ref<RankRewardTable> table = ScreenIn<RankRewardTable>(rankRewardSlot_);
    if (table) table->Open();
    return static_cast<bool>(table);
  }
  if (key == Keys::kLinkOwnStatus) {
    Engine::Ref<OwnStatusScreen> screen = ScreenIn<OwnStatusScreen>(ownStatusSlot_);
    if (screen) screen->Open();
    return static_cast<bool>(screen);
  }
  Engine::Debug::LogWarning(std::string(Texts::kRouterUnknownKeyLog) + std::string(key), this);
  return false;
}

// The status is fetched each time the shop opens, so its points are the backend's.
void ScreenLinkRouter::OpenPointsShop() {
  Engine::Ref<ScreenLinkRouter> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRouterStatusAction)).FailWithReport(),
      [] { return Http::PooledListApi::Get1198(); },
      [self](std::shared_ptr<Dto::PooledListRecord1198> status) {
        if (!self) return;
        // A null answer becomes a default record, so the reads of status_ below need no check.
        self->status_ = status ? std::move(status) : std::make_shared<Dto::PooledListRecord1198>();
        // Published before the screen is looked up, so listeners get the points even if the shop
        // is no longer there.
        Core::TypeEventBus::Publish(PointsChanged{self->status_->Points});
        if (Engine::Ref<PointsShopScreen> screen = self->ScreenIn<PointsShopScreen>(self->pointsShopSlot_)) {
          // The shop receives a fresh record with the points, not the status_ object the router
          // keeps.
          auto points = std::make_shared<PointsRecord>();
          points->Points = self->status_->Points;
          screen->Open(std::move(points));
        }
      })
      .Forget();
}

void ScreenLinkButton::Open() {
  if (!router_) {
    Engine::Debug::LogWarning(std::string(PooledListTexts::kRouterMissingLog) + key_, this);
    return;
  }
  // The result can be dropped because each false path in OpenLink has already logged a warning.
  router_->OpenLink(key_);
}

}  // namespace Tarv::UI
