#pragma once
// What the offer tests share: offers built from a few texts, item definitions served by the
// content system (stackable items, so both the page's slot lookup and the carousel's
// composite-id lookup find them), and pictures held on completion sources, so a test decides
// when each picture load finishes.
// Owned by: each test. Thread: main thread.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Shop/Offers/OfferBundle.h"
#include "Tarv.UI/Shop/Offers/OfferPictures.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"

namespace Tarv::UI::OfferTesting {

// Item ids the content serves carry the stackable category text, as composite ids do.
inline std::string ItemId(const std::string& name) {
  return std::string(Config::BattleKeys::StackableCategory) + "_" + name;
}

inline OfferRecord MakeOffer(const std::string& key, std::int32_t price,
                             std::vector<std::string> keys = {}) {
  OfferRecord offer;
  offer.Key = key;
  offer.Title = "Offer " + key;
  offer.Subtitle = "sub " + key;
  offer.Description = "About " + key;
  offer.Price = price;
  std::optional<std::string>* slots[] = {&offer.ItemKey1B, &offer.ItemKey2B, &offer.ItemKey3,
                                         &offer.ItemKey4,  &offer.ItemKey5,  &offer.ItemKey6};
  for (std::size_t i = 0; i < keys.size() && i < 6; ++i) *slots[i] = keys[i];
  return offer;
}

// Serves definitions: stackable ones by default (Name = id, Value = amount 1), or of another
// definition class under another family prefix. Every call adds to what is served.
class ItemContent {
 public:
  ItemContent() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
  }
  void Serve(const std::vector<std::string>& ids, const std::string& type = "DefinitionKind5",
             const std::string& prefix = "Items/Stackable/") {
    for (const std::string& id : ids) {
      files_[prefix + id + ".def"] = R"({"type":")" + type + R"(","fields":{"Id":")" + id +
                                     R"(","Name":")" + id + R"(","Value":1}})";
    }
    Publish();
  }
  // One asset of any class at its address, its fields as JSON.
  void ServeAsset(const std::string& address, const std::string& type,
                  const std::string& fields) {
    files_[address] = R"({"type":")" + type + R"(","fields":)" + fields + "}";
    Publish();
  }

 private:
  void Publish() {
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    int n = 0;
    for (const auto& [address, json] : files_) {
      packager.AddTextFile("items", "d" + std::to_string(n++) + ".asset.json", json, address);
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::map<std::string, std::string> files_;
};

// Picture loads that finish when the test says: every load of a key waits on that key's
// source (made on first use); Finish completes it with a sprite made for the key.
class HeldPictures {
 public:
  HeldPictures() {
    OfferPictures::SetLoader([this](std::string key) { return Source(key).GetTask(); });
  }
  ~HeldPictures() { OfferPictures::SetLoader({}); }
  Engine::Ref<Engine::Sprite> Finish(const std::string& key) {
    Engine::Ref<Engine::Sprite> sprite = sprites_.Make();
    Source(key).TrySetResult(sprite);
    made_[key] = sprite;
    return sprite;
  }
  void FinishEmpty(const std::string& key) { Source(key).TrySetResult({}); }
  void Fail(const std::string& key) {
    Source(key).TrySetException(std::make_exception_ptr(std::runtime_error("no picture " + key)));
  }
  std::size_t Requested(const std::string& key) const { return requested_.count(key); }

 private:
  Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>>& Source(const std::string& key) {
    requested_[key];
    return sources_[key];
  }
  std::map<std::string, Engine::TaskCompletionSource<Engine::Ref<Engine::Sprite>>> sources_;
  std::map<std::string, Engine::Ref<Engine::Sprite>> made_;
  std::map<std::string, int> requested_;
  CellParts::Sprites sprites_;
};

}  // namespace Tarv::UI::OfferTesting
