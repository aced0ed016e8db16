#pragma once
// Dressing a figure in one part at a time, for the previews that let the player try parts on
// (the shop's and the collection's). Each part kind (the definition's class) loads its prefab
// on its own; only the newest request of a kind installs its part, whatever order the loads
// finish in. The busy tracker is told only while the content cache really loads something for
// a current request (a part served from memory never shows it). Stop makes every request in
// flight stale.
// Owned by: the preview component that holds it; a load in flight holds it too, so it may
// outlive its owner and then installs nothing. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class PartTryOn : public std::enable_shared_from_this<PartTryOn> {
 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using Kind = std::type_index;
  using PrefabLoad = Engine::Task<Engine::Ref<Engine::GameObject>>;
  // (id, called only when the cache really starts a load)
  using PrefabLoader = std::function<PrefabLoad(std::string id, std::function<void()> onLoad)>;
  using Install = void (DataGame::CharacterAppearance::*)(const Engine::Ref<Engine::GameObject>&);
  // Where a definition's part comes from and how the figure puts it on.
  struct Route {
    const PrefabLoader* loader = nullptr;
    Install install = nullptr;
  };
  // The prefab getter of each family of part a figure wears, in the order the routes take them.
  struct Loaders {
    PrefabLoader twoSided;
    PrefabLoader tinted;
    PrefabLoader baseVisual;
    PrefabLoader bodyPart;
  };
  // The route of a definition by its class: one class per family, in the order of Loaders
  // (two-sided, tinted, base visual, body part), each family put on by its own figure setter;
  // a definition of none of them has no route. The previews differ in the classes they take.
  template <class TwoSided, class Tinted, class BaseVisual, class BodyPart>
  static Route RouteOf(const Loaders& loaders, const Data::DataDefinition* definition) {
    if (dynamic_cast<const TwoSided*>(definition)) {
      return {&loaders.twoSided, &DataGame::CharacterAppearance::SetTwoSidedPart};
    }
    // The tinted part is the figure's posed part.
    if (dynamic_cast<const Tinted*>(definition)) {
      return {&loaders.tinted, &DataGame::CharacterAppearance::SetPosedPart};
    }
    if (dynamic_cast<const BaseVisual*>(definition)) {
      return {&loaders.baseVisual, &DataGame::CharacterAppearance::SetBaseVisualDirect};
    }
    if (dynamic_cast<const BodyPart*>(definition)) {
      return {&loaders.bodyPart, &DataGame::CharacterAppearance::SetBodyPart};
    }
    return {};
  }
  // The figure of the owner, read when a load ends (it may have changed or gone meanwhile).
  using FigureOf = std::function<Engine::Ref<DataGame::CharacterAppearance>()>;

  // owner: the preview whose life and enabled state the requests follow; failureLog: the error
  // line of a part that could not load.
  static std::shared_ptr<PartTryOn> Create(Engine::Ref<Engine::Behaviour> owner, FigureOf figure,
                                           PendingRequestTracker<Kind> tracker,
                                           std::string_view failureLog);

  // Fire-and-forget: a failed load is logged and the figure keeps its part. A definition no
  // route takes does nothing.
  void Request(Definition definition, Route route);
  // Every request in flight goes stale; the busy state ends.
  void Stop();
  bool IsCurrent(Kind kind, std::int32_t token) const;
  bool IsBusy() const { return tracker_.IsBusy(); }

 private:
  struct Load {
    Load(std::weak_ptr<PartTryOn> owner, Kind partKind, std::int32_t requestToken)
        : tryOn(std::move(owner)), kind(partKind), token(requestToken) {}
    // Weak: a loader may keep its load callback longer than the request lives.
    std::weak_ptr<PartTryOn> tryOn;
    Kind kind;
    std::int32_t token = 0;
    std::int32_t busyToken = 0;
  };

  PartTryOn(Engine::Ref<Engine::Behaviour> owner, FigureOf figure,
            PendingRequestTracker<Kind> tracker, std::string_view failureLog);
  static Engine::Task<void> RunRequest(std::shared_ptr<PartTryOn> self, Definition definition,
                                       Route route, Kind kind, std::int32_t token);
  static Engine::Task<void> LoadPartAsync(std::shared_ptr<PartTryOn> self, Definition definition,
                                          Route route, Kind kind, std::int32_t token);
  static void OnLoadStarted(Load& load);

  Engine::Ref<Engine::Behaviour> owner_;
  FigureOf figure_;
  PendingRequestTracker<Kind> tracker_;
  std::string failureLog_;
  std::unordered_map<Kind, std::int32_t> latestTokens_;
  std::int32_t requestCounter_ = 0;
};

}  // namespace Tarv::UI
