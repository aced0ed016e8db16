#pragma once
// What the map screen tests share: the signed-in session over the loopback backend with the
// popup registry (ActionPopupFixture), the map popups registered, node views built in code,
// and JSON builders of the map endpoints' answers.
// Owned by: each test. Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/MapEndpoints.h"
#include "Tarv.UI/Maps/MapNodeViews.h"
#include "Tarv.UI/Kit/Popups/MapPopupEntries.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"

namespace Tarv::UI::Testing {

namespace MapPaths = Http::MapPaths;

struct NodeJson {
  int index;
  std::string id;
  std::string stateKey;
  int a = 0, b = 0, c = 0, d = 0;
};

inline std::string NodeRecordJson(const NodeJson& n) {
  return "{\"index\":" + std::to_string(n.index) + ",\"id\":\"" + n.id +
         "\",\"rewardKind\":\"coin\",\"rewardId\":\"\",\"rewardAmount\":5,\"stateKey\":\"" +
         n.stateKey + "\",\"a\":" + std::to_string(n.a) + ",\"b\":" + std::to_string(n.b) +
         ",\"c\":" + std::to_string(n.c) + ",\"d\":" + std::to_string(n.d) + "}";
}

// A board state; nodes absent when the list is absent.
inline std::string BoardJson(int mode, const std::vector<NodeJson>* nodes,
                             const std::string& extra = "") {
  std::string json = "{\"mode\":" + std::to_string(mode) + ",\"eventName\":\"Event\"";
  if (nodes) {
    json += ",\"nodes\":[";
    for (std::size_t i = 0; i < nodes->size(); ++i) {
      json += (i ? "," : "") + NodeRecordJson((*nodes)[i]);
    }
    json += "]";
  }
  return json + extra + "}";
}

struct CountJson {
  int index;
  long long count;
  std::string text;
  int a = 0, b = 0, c = 0, d = 0;
  std::string stateKey = "live";
};

inline std::string CountsJson(const std::vector<CountJson>& entries) {
  std::string json = "{\"entries\":[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CountJson& e = entries[i];
    json += (i ? "," : "") + std::string("{\"index\":") + std::to_string(e.index) +
            ",\"count\":" + std::to_string(e.count) + ",\"text\":\"" + e.text +
            "\",\"stateKey\":\"" + e.stateKey + "\",\"a\":" + std::to_string(e.a) +
            ",\"b\":" + std::to_string(e.b) + ",\"c\":" + std::to_string(e.c) +
            ",\"d\":" + std::to_string(e.d) + "}";
  }
  return json + "]}";
}

class MapScreenFixture : public ActionPopupFixture {
 protected:
  MapScreenFixture() { AddMapPopupEntries(*registry_); }

  // A node with a sprite (for bounds and the detail panel), a state switch of the keys
  // "open", "done" and "live", and progress bars with two fills.
  Engine::Ref<MapNodeView> MakeNode(const std::string& name) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->SetActive(false);
    Engine::Ref<MapNodeView> node = object->AddComponent<MapNodeView>();
    Engine::Ref<Engine::GameObject> spriteObject = world_.CreateObject(name + "Sprite");
    spriteObject->GetTransform()->SetParent(object->GetTransform(), false);
    node->relay_ = spriteObject->AddComponent<SpriteClickRelay>();
    spriteObject->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprites_.Make());
    Engine::Ref<NodeStateSwitch> states = world_.CreateWith<NodeStateSwitch>(name + "States");
    for (const char* key : {"open", "done", "live"}) {
      states->entries_.push_back({key, world_.CreateObject(name + key)});
    }
    node->stateSwitch_ = states;
    Engine::Ref<Engine::GameObject> barsObject = world_.CreateObject(name + "Bars");
    barsObject->SetActive(false);
    Engine::Ref<DualProgressBars> bars = barsObject->AddComponent<DualProgressBars>();
    bars->fillA_ = world_.CreateWith<Engine::Image>(name + "FillA");
    bars->fillB_ = world_.CreateWith<Engine::Image>(name + "FillB");
    node->progressBars_ = bars;
    object->SetActive(true);
    return node;
  }

  static float FillA(const Engine::Ref<MapNodeView>& node) {
    return node->progressBars_->fillA_->FillAmount();
  }
  // Where the first bar is heading (a later value animates).
  static float TargetA(const Engine::Ref<MapNodeView>& node) {
    return node->progressBars_->BarA()->target;
  }
  static float FillB(const Engine::Ref<MapNodeView>& node) {
    return node->progressBars_->fillB_->FillAmount();
  }

  CellParts::Sprites sprites_;
};

}  // namespace Tarv::UI::Testing
