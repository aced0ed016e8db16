/*
 * Gives the unlock tests a started session with the unlock popups registered, and puts HeldIcons
 * in place of both icon loaders so that a card's icon stays pending until a test answers it. Data
 * comes in two forms: EntryJson and ListJson write the hub list for the loopback backend, while
 * Sub, Entry and Own build records directly. MakeCard and MakeDetailView wire components by hand,
 * and ShownKeys reads back which cards a view shows. State a screen needs when it is enabled has
 * to be set before its root is activated.
 */
#pragma once
// What the unlock screen tests share: the screen session fixture with the unlock popups'
// prefab documents in its registry, icon loaders the test answers by hand, and builders for
// cards, detail views and entries.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Unlocks/UnlockDetailView.h"
#include "Tarv.UI/Kit/Popups/UnlockPopupEntries.h"
#include "Tarv.UI/Character/Unlocks/UnlockStandins.h"
#include "Tarv.UI/Character/Unlocks/UnlockSubRecordCard.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

// Icon loads that wait until the test answers them, in the order they were asked for.
class HeldIcons {
 public:
  // Shared between the list and the test, so the key can be checked and the source answered long
  // after the request was made.
  struct Load {
    std::string key;
    Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>> source;
  };
  // Both loaders feed the same list, so Loads() counts requests to either. A later assignment
  // replaces them, as UnlockPanelTest's constructor does, and its loads then never reach this
  // list.
  HeldIcons() {
    UnlockIconSource::Icon() = [this](std::string key) { return Hold(std::move(key)); };
    UnlockIconSource::Plain() = [this](std::string key) { return Hold(std::move(key)); };
  }
  // Ends the loads still pending with an empty sprite, so nothing awaiting them is left hanging
  // when the test ends.
  ~HeldIcons() {
    for (auto& load : loads_) load->source.TrySetResult(Engine::Ref<Engine::Sprite>());
  }
  // Answers every load not answered yet with a sprite.
  void AnswerAll(const Engine::Ref<Engine::Sprite>& sprite) {
    // Answered loads stay in the list, so repeated calls pass over them again; TrySetResult leaves
    // their first result in place. Because nothing is removed, a test can compare Loads().size()
    // before and after an action.
    for (auto& load : loads_) load->source.TrySetResult(sprite);
  }
  std::vector<std::shared_ptr<Load>>& Loads() { return loads_; }

 private:
  Engine::Task<Engine::Ref<Engine::Sprite>> Hold(std::string key) {
    auto load = std::make_shared<Load>();
    load->key = std::move(key);
    // Recorded before the task is handed back, so a test finds the load as soon as the screen has
    // asked for it.
    loads_.push_back(load);
    return load->source.GetTask();
  }
  std::vector<std::shared_ptr<Load>> loads_;
};

// An entry of the hub list as the backend writes it; each gets two sub-records <key>_a, _b.
struct EntrySpec {
  // Not explicit, so a braced list of keys converts: {"path_mage"} is a rare entry at 100 in the
  // balance currency with no status required. An empty title becomes "Entry path_mage" in the
  // JSON.
  EntrySpec(std::string k, std::int64_t p = 100,
            std::string c = std::string(UnlockTexts::kCurrencyBalance), bool s = false,
            std::string t = "rare", std::string n = "")
      : key(std::move(k)),
        price(p),
        currency(std::move(c)),
        status(s),
        type(std::move(t)),
        title(std::move(n)) {}
  std::string key;
  std::int64_t price;
  std::string currency;
  bool status;
  std::string type;
  std::string title;
};

// Strings are pasted in unescaped, so keys, titles and currencies must hold no quotes or
// backslashes. Every sub-record gets a single level step, 0.
inline std::string EntryJson(const EntrySpec& e, const std::vector<std::string>& subs) {
  std::string json = R"({"key1167":")" + e.key + R"(","title1167":")" +
                     (e.title.empty() ? "Entry " + e.key : e.title) + R"(","price1167":)" +
                     std::to_string(e.price) + R"(,"currency1167":")" + e.currency +
                     R"(","type1167":")" + e.type + R"(","statusRequired1167":)" +
                     (e.status ? "true" : "false") + R"(,"description1167":"About )" + e.key +
                     R"(","subRecords1167":[)";
  for (std::size_t i = 0; i < subs.size(); ++i) {
    json += (i ? "," : "") + std::string(R"({"key":")") + subs[i] + R"(","levels":[{"level":0}]})";
  }
  return json + "]}";
}

inline std::string ListJson(const std::vector<EntrySpec>& entries) {
  std::string json = "[";
  // The comma goes before each entry but the first, so no entries give "[]" and one entry gives no
  // stray comma.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    json += (i ? "," : "") + EntryJson(entries[i], {entries[i].key + "_a", entries[i].key + "_b"});
  }
  return json + "]";
}

class UnlockFixture : public SessionScreenFixture {
 protected:
  // icons_ is a member, so the held loaders are already in place when this body runs.
  UnlockFixture() {
    StartSession();
    AddUnlockPopupEntries(*registry_);
  }

  Engine::Ref<Engine::Sprite> MakeSprite() {
    auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
    // The fixture keeps a shared_ptr to each sprite, so it lives as long as the test whatever the
    // returned Ref does.
    sprites_.push_back(sprite);
    return Engine::Ref<Engine::Sprite>(sprite);
  }

  // ---- records
  static std::shared_ptr<UnlockSubRecord> Sub(std::string key, std::vector<std::int32_t> levels,
                                              std::vector<std::string> prerequisites = {}) {
    auto sub = std::make_shared<UnlockSubRecord>();
    sub->key = key;
    sub->title = "Title " + key;
    sub->text = "Text " + key;
    // The level list is present even when no levels are given, whereas empty prerequisites leave
    // that field absent.
    sub->levels.emplace();
    for (std::int32_t level : levels) sub->levels->push_back({level, 0, 0, std::nullopt});
    if (!prerequisites.empty()) {
      sub->prerequisites.emplace();
      for (auto& p : prerequisites) sub->prerequisites->push_back({p});
    }
    return sub;
  }
  static std::shared_ptr<UnlockEntry> Entry(std::string key,
                                            std::vector<std::shared_ptr<UnlockSubRecord>> subs) {
    auto entry = std::make_shared<UnlockEntry>();
    entry->key = key;
    entry->title = "Entry " + key;
    entry->subRecords.emplace();
    for (auto& sub : subs) entry->subRecords->push_back(sub);
    return entry;
  }
  // Adds the record without a purchase request. The map sorts the levels by sub-record key, so
  // {w_strike, 3}, {w_guard, 1} is stored with w_guard first.
  void Own(std::string key, std::map<std::string, std::int32_t> levels = {}) {
    OwnedUnlock owned;
    owned.key = key;
    owned.levels.emplace();
    for (auto& [sub, level] : levels) owned.levels->push_back({sub, level});
    state_->AddOwnedUnlock(std::move(owned));
  }
  void SetWalletE(std::int64_t e) { state_->Profile->WalletE = e; }

  // ---- objects
  struct CardParts {
    Engine::Ref<UnlockSubRecordCard> card;
    Engine::Ref<Engine::Button> upgrade, maximum;
  };
  // A card with its icon, level group, level text and the two buttons, under parent.
  CardParts MakeCard(const Engine::Ref<Engine::GameObject>& parent = {}) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Card");
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    // Inactive while it is wired, so the activation at the end finds the icon, the level group and
    // both buttons in place.
    object->SetActive(false);
    CardParts parts;
    parts.card = object->AddComponent<UnlockSubRecordCard>();
    parts.card->icon_ = Child(object, "Icon")->AddComponent<Engine::Image>();
    parts.card->levelGroup_ = Child(object, "Level");
    parts.card->levelText_ = Child(parts.card->levelGroup_, "Text")->AddComponent<Engine::Text>();
    parts.upgrade = Child(parts.card->levelGroup_, "Upgrade")->AddComponent<Engine::Button>();
    parts.maximum = Child(parts.card->levelGroup_, "Maximum")->AddComponent<Engine::Button>();
    parts.card->upgradeButton_ = parts.upgrade;
    parts.card->maximumButton_ = parts.maximum;
    object->SetActive(true);
    return parts;
  }
  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        std::string name) {
    Engine::Ref<Engine::GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  // A detail view with slots, each holding a card on a child.
  Engine::Ref<UnlockDetailView> MakeDetailView(std::size_t slots,
                                               const Engine::Ref<Engine::GameObject>& parent = {}) {
    // The view is not deactivated while its slots are added; a caller that needs them there on
    // enable passes an inactive parent, as the Build methods do.
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Detail");
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    Engine::Ref<UnlockDetailView> view = object->AddComponent<UnlockDetailView>();
    for (std::size_t i = 0; i < slots; ++i) {
      Engine::Ref<Engine::GameObject> slot = Child(object, "Slot" + std::to_string(i));
      MakeCard(slot);
      view->slots_.push_back(slot);
    }
    return view;
  }
  static std::vector<std::string> ShownKeys(const Engine::Ref<UnlockDetailView>& view) {
    std::vector<std::string> keys;
    for (const auto& slot : view->slots_) {
      // ActiveSelf ignores the parents, so the keys can be read even when the view itself is
      // hidden. A shown slot without a card or record gives "?".
      if (!slot->ActiveSelf()) continue;
      auto card = slot->GetComponentInChildren<UnlockSubRecordCard>();
      keys.push_back(card && card->SubRecord() ? card->SubRecord()->key.value_or("?") : "?");
    }
    return keys;
  }

  // Destroyed before the base fixture, so pending loads are ended while the world still exists.
  HeldIcons icons_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

}  // namespace Tarv::UI::Testing
