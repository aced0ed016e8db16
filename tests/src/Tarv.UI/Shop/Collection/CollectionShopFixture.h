#pragma once
// What the collection shop tests share: the panel from its shipped prefab document over the
// loopback backend (real session envelopes), the catalogue answered from the records the
// client reads, and the items' definitions (name, category, the level their offer needs)
// served by the content system under the owned-content family.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/CollectionPanelRecord370.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRecord371.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Shop/Collection/CollectionShopPanel.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::ShopsTesting {

using TestSupport::SessionAnswer;

inline const std::string kEmblem(ShopsTexts::kOpenCategoryA);
inline const std::string kBanner(ShopsTexts::kOpenCategoryB);
inline const std::string kCrest = "crest";  // a tab of the document that needs the profile
inline const std::string kCatalogPath = "collection-panel/370";
inline const std::string kPurchasePath = "collection-panel/371";

struct Row {
  std::string item;
  std::optional<std::string> offer;  // the offer's id (none: no offer)
  std::string kind = "coin";
  std::int32_t price = 100;
  bool available = true;
  bool owned = false;
  std::int32_t progress = 1;
  std::int32_t goal = 4;
};

// Serves owned-content definitions (Skills/<id>.def) with a name, a category and a value.
class CollectionContent {
 public:
  CollectionContent() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
  }
  void Serve(const std::string& id, const std::string& category, std::int64_t value = 0) {
    files_["Skills/" + id + ".def"] = R"({"type":"DefinitionKind5","fields":{"Id":")" + id +
                                      R"(","Name":"Name of )" + id + R"(","Category":")" +
                                      category + R"(","Value":)" + std::to_string(value) + "}}";
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    int n = 0;
    for (const auto& [address, json] : files_) {
      packager.AddTextFile("items", "d" + std::to_string(n++) + ".asset.json", json, address);
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }

 private:
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::map<std::string, std::string> files_;
};

class CollectionShopFixture : public Testing::SessionScreenFixture {
 protected:
  CollectionShopFixture() {
    StartSession();
    AddOverlayPopupEntries(*registry_);
    AnswerPurchase(true);
  }

  // The rows in the catalogue, each item served in the category (the offer named by the item
  // carries the level in its value).
  void Answer(const std::vector<Row>& rows) {
    Dto::CollectionPanelRecord370 answer;
    auto& entries = answer.entries.emplace();
    std::int32_t id = 0;
    for (const Row& row : rows) {
      Dto::CollectionEntryRecord record;
      record.id = ++id;
      record.open = row.available;
      record.done = row.owned;
      record.tag = Dto::EntryTagRecord{row.item, 0};
      record.progress = Dto::EntryProgressRecord{row.progress, row.goal};
      if (row.offer) record.grant = Dto::EntryGrantRecord{*row.offer, 1, row.kind, row.price};
      entries.push_back(std::move(record));
    }
    session_.Route("GET", kCatalogPath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  void AnswerPurchase(bool success) {
    Dto::CollectionPanelRecord371 answer;
    answer.success = success;
    session_.Route("POST", kPurchasePath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  // n purchasable items of the category, each its own offer at level 0.
  std::vector<Row> Items(const std::string& category, int n, const std::string& prefix = "i") {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
      const std::string id = prefix + std::to_string(i);
      content_.Serve(id, category);
      rows.push_back(Row{id, id});
    }
    return rows;
  }

  // Makes the panel (its Start loads the catalogue) and runs until the load ended.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kCollectionPrefab);
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<CollectionShopPanel>();
    ASSERT_TRUE(panel_);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel_->Catalog().has_value(); }, 10));
    Settle();
  }
  void SetFunds(std::int64_t balance, std::int64_t walletB, std::int64_t walletE) {
    account_->SetBalance(balance);
    state_->AddWalletValueB(walletB - state_->WalletValueB());
    state_->SetWalletValueE(walletE);
  }

  std::int32_t ShownCells() const {
    std::int32_t shown = 0;
    for (const auto& cell : panel_->Cells()) shown += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  bool ActionShown() const { return panel_->ActionButton()->GetGameObject()->ActiveSelf(); }
  Engine::Ref<InfoPopup> Info() { return registry_->GetByName<InfoPopup>(PopupNames::kInfoPopup); }
  Engine::Ref<NoticePopup> Notice() {
    return registry_->GetByName<NoticePopup>(PopupNames::kNoticePopup);
  }
  bool InfoOpen() { return Info()->GetGameObject()->ActiveSelf(); }
  // The info popup's message while it is open, else "".
  std::string InfoMessage() {
    if (!InfoOpen()) return {};
    return Info()
        ->GetGameObject()
        ->GetTransform()
        ->Find("Panel/Message")
        ->GetGameObject()
        ->GetComponent<Engine::Text>()
        ->GetText();
  }
  // Selects the entry of the item, clicks the action and confirms the notice.
  void BuyAndConfirm(const std::string& item) {
    panel_->SelectEntryById(item);
    ASSERT_TRUE(ActionShown());
    panel_->OnActionClicked();
    ASSERT_TRUE(Notice()->GetGameObject()->ActiveSelf());
    Notice()->OnConfirm();
    Settle();
  }

  CollectionContent content_;
  Engine::Ref<CollectionShopPanel> panel_;
};

}  // namespace Tarv::UI::ShopsTesting
