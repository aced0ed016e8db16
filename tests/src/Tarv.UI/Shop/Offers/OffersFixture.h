#pragma once
// The offers panel from its shipped prefab document over the loopback backend (real session
// envelopes): the offer list answered as JSON, purchases on their own route, items served by
// the content system, pictures held by the test.
// Owned by: each test. Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Shop/Offers/OffersPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Screen.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"

namespace Tarv::UI::OfferTesting {

// One offer as the backend writes it; empty texts are left out, "\"\"" writes an empty text.
struct OfferJson {
  OfferJson(std::string key, std::int32_t price, std::vector<std::string> keys = {},
            std::string required = "", std::string extra = "")
      : key(std::move(key)),
        price(price),
        keys(std::move(keys)),
        required(std::move(required)),
        extra(std::move(extra)) {}
  std::string key;
  std::int32_t price = 0;
  std::vector<std::string> keys;  // slots 1B, 2B, 3, 4, 5, 6
  std::string required;           // RequiredOfferKey
  std::string extra;              // more members, written as is
  std::string ToJson() const {
    static const char* slots[] = {"ItemKey1B", "ItemKey2B", "ItemKey3",
                                  "ItemKey4",  "ItemKey5",  "ItemKey6"};
    std::string json = R"({"Key":")" + key + R"(","Title":"Offer )" + key + R"(","Price":)" +
                       std::to_string(price);
    for (std::size_t i = 0; i < keys.size() && i < 6; ++i) {
      if (!keys[i].empty()) json += std::string(R"(,")") + slots[i] + R"(":")" + keys[i] + "\"";
    }
    if (required == "\"\"") {
      json += R"(,"RequiredOfferKey":"")";
    } else if (!required.empty()) {
      json += R"(,"RequiredOfferKey":")" + required + "\"";
    }
    if (!extra.empty()) json += "," + extra;
    return json + "}";
  }
};

inline std::string ListJson(const std::vector<OfferJson>& offers,
                            const std::vector<std::string>& purchased = {}) {
  std::string json = R"({"Offers":[)";
  for (std::size_t i = 0; i < offers.size(); ++i) json += (i ? "," : "") + offers[i].ToJson();
  json += R"(],"PurchasedKeys":[)";
  for (std::size_t i = 0; i < purchased.size(); ++i) {
    json += std::string(i ? "," : "") + "\"" + purchased[i] + "\"";
  }
  return json + "]}";
}

class OffersFixture : public Testing::ActionPopupFixture {
 protected:
  static constexpr std::int32_t kListId = 1;

  OffersFixture() {
    Engine::Screen::SetResolution(1000, 800, false);
    session_.Route("POST", std::string(Http::EndpointPaths::kMenuList529),
                   TestSupport::SessionAnswer::Empty());
    world_.ClearLog();
  }
  static std::string ListPath() {
    return Engine::Format(Http::EndpointPaths::kMenuList528, kListId);
  }
  void AnswerList(TestSupport::SessionAnswer answer) {
    session_.Route("GET", ListPath(), std::move(answer));
  }
  void AnswerList(const std::vector<OfferJson>& offers,
                  const std::vector<std::string>& purchased = {}) {
    AnswerList(TestSupport::SessionAnswer::Json(ListJson(offers, purchased)));
  }
  // Makes the panel (its Start loads the list) and waits for the load to end.
  void OpenPanel() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOffersPanelPrefab);
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<OffersPanel>();
    carousel_ = panel_->Carousel();
    ASSERT_TRUE(carousel_);
    Settle();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() { return Dialog()->GetGameObject()->ActiveSelf(); }
  // The carousel's object count under the page and tab parents once destroys have run.
  std::int32_t PageObjects() const { return carousel_->pageParent_->ChildCount(); }
  std::int32_t TabObjects() const { return carousel_->tabParent_->ChildCount(); }

  ItemContent content_;
  HeldPictures pictures_;
  Engine::Ref<OffersPanel> panel_;
  Engine::Ref<PagedCarousel> carousel_;
};

}  // namespace Tarv::UI::OfferTesting
