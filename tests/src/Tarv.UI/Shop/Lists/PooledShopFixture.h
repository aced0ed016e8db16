#pragma once
// What the pooled shop screens' tests share: the session over the loopback backend with the
// kit's and the list popups' entries, a screen made from its prefab document, and the popups
// the screens open, read back.
// Owned by: each test. Thread: main thread.

#include <string>

#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

class PooledShopFixture : public SessionScreenFixture {
 protected:
  PooledShopFixture() {
    StartSession();
    AddOverlayPopupEntries(*registry_);
    AddPooledListPopupEntries(*registry_);
  }

  template <class T>
  Engine::Ref<T> Make(const char* address) {
    Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
    made->SetActive(true);
    return made->GetComponent<T>();
  }
  bool LinkShown() {
    Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  Engine::Ref<NoticePopup> Notice() { return registry_->Get<NoticePopup>(); }
  bool NoticeWaiting() {
    Engine::Ref<NoticePopup> notice = Notice();
    return notice && notice->GetGameObject()->ActiveSelf() && notice->HasCallback();
  }
  bool InfoShown() {
    Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    return info && info->GetGameObject()->ActiveSelf();
  }
  void CloseInfo() {
    if (Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>()) info->Close();
  }
  std::string LastBody(const char* method, const char* path) const {
    auto requests = session_.Requests(method, path);
    return requests.empty() ? std::string() : requests.back().Json;
  }
};

}  // namespace Tarv::UI::Testing
