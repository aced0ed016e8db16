#pragma once
// The kind shop: loads the catalogue, the player's unlocks and item counters, shows the paged
// item list and the bar of the three selected-kind slots with wallet value E, and runs the
// purchase the detail panel asks for. A refused purchase shows the refusal in the alert; any
// other failure goes to ApiErrorHandler::Handle; neither changes anything locally.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {


// One selection slot: the kind's frame on its own image and the kind's icon on a child.
class KindSlotView final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindSlotView, Engine::Behaviour)
  ENGINE_FIELDS(frameSprites_, emptyFrame_, iconObject_, iconSprites_)

 public:
  void SetKind(std::string_view key);
  void Clear();
  void HideIcon();
  bool IconShown() const { return iconObject_ && iconObject_->ActiveSelf(); }

 private:
  std::vector<Engine::Ref<Engine::Sprite>> frameSprites_;
  Engine::Ref<Engine::Sprite> emptyFrame_;
  Engine::Ref<Engine::GameObject> iconObject_;
  std::vector<Engine::Ref<Engine::Sprite>> iconSprites_;
};

class KindSlotBar final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindSlotBar, Engine::Behaviour)
  ENGINE_FIELDS(slots_, walletText_)

 public:
  void SetWalletText(std::int64_t value);
  void Show(const std::optional<std::string>& k1, const std::optional<std::string>& k2,
            const std::optional<std::string>& k3, bool thirdAvailable);
  const std::vector<Engine::Ref<KindSlotView>>& Slots() const { return slots_; }
  const Engine::Ref<Engine::Text>& WalletText() const { return walletText_; }

 private:
  std::vector<Engine::Ref<KindSlotView>> slots_;
  Engine::Ref<Engine::Text> walletText_;
};

class KindShopScreen final : public Core::SingletonBehaviour<KindShopScreen> {
  ENGINE_COMPONENT(KindShopScreen, Core::SingletonBehaviour<KindShopScreen>)
  ENGINE_FIELDS(itemList_, resultDialog_, kindSlotButton_, exitButton_, timeSkipButton_,
                debugLog_)
  ENGINE_INVOKABLE(OpenKindSlots, OpenShareCode, OpenTimeSkip, OpenRewardShop, Exit)

 public:
  // Not awaited by its callers; onLoaded runs after a successful load.
  Engine::Task<void> LoadAsync(std::function<void()> onLoaded);
  Engine::Task<void> PurchaseAsync(Engine::Ref<KindShopItemDefinition> item);
  void RefreshWalletText();
  void RefreshKindSlots();
  void OpenKindSlots();
  // The menu bar's invite button: the share code popup above the shop.
  void OpenShareCode();
  // The menu bar's timer button: the time skip panel above the shop, anchored at the button.
  void OpenTimeSkip();
  // The menu bar's reward shop button: the reward shop popup above the shop.
  void OpenRewardShop();
  void Exit();

  // ---- The scene loader's staged loading (only when the loader opened this scene): not
  // ready and ready around every load; two frames after the first load ended, however it
  // ended, the loader's wait for this scene ends (once per screen).
  void ReportLoaderStatus(bool ready);
  void BeginReleaseLoader();
  Engine::Coroutine ReleaseLoaderRoutine();
  // One plain log line with the frame and the real time, while the switch is on.
  void DebugLog(std::string_view message) const;
  void SetDebugLog(bool on) { debugLog_ = on; }
  bool OpenedByLoader() const { return openedByLoader_; }
  bool ReleaseStarted() const { return releaseStarted_; }

  std::int32_t LoadCount() const { return loads_; }
  std::int32_t PurchaseCount() const { return purchases_; }
  const Engine::Ref<KindShopItemList>& ItemList() const { return itemList_; }
  const Engine::Ref<KindSlotBar>& SlotBar() const { return slotBar_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKindSlotsChanged();
  void SubscribeKindSlots();
  void ShowRefusal(std::exception_ptr error);
  void ApplyPurchase(const Engine::Ref<KindShopItemDefinition>& bought);

  Engine::Ref<KindShopItemList> itemList_;
  Engine::Ref<MessageDialog> resultDialog_;
  Engine::Ref<Engine::Button> kindSlotButton_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Button> timeSkipButton_;
  bool debugLog_ = true;
  bool releaseStarted_ = false;
  bool openedByLoader_ = false;
  std::int32_t loaderRequestId_ = 0;
  Engine::Ref<KindSlotBar> slotBar_;
  Engine::EventToken kindSlotsToken_;
  bool kindSlotsSubscribed_ = false;
  bool buying_ = false;
  std::int32_t loads_ = 0;
  std::int32_t purchases_ = 0;
};

}  // namespace Tarv::UI
