#pragma once
// The one place screens get their popups and dialogs from: Get<T>() by component type,
// GetByName<T>(name) through a named entry. The first request instantiates the prefab under
// the registry's parent; later requests of the same type get that instance whatever name
// they give (the cache is keyed by the exact component type). Unknown types and names log
// an error and answer an empty Ref, which every caller tests; so does a named entry whose
// prefab lacks the asked component, which is then neither made nor cached (a stray instance
// under the type would answer nothing for the rest of the run). A second registry waking in
// the same scene takes over (the first is destroyed); one waking in another scene is
// destroyed and the first stays.
// Owned by: its GameObject (single instance); the instances it makes are its children.
// Thread: main thread.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

struct PopupEntry {
  ENGINE_STRUCT_FIELDS(name, prefab)
  std::string name;
  Engine::Ref<Engine::GameObject> prefab;
};

class PopupRegistry final : public Core::SingletonBehaviour<PopupRegistry> {
  ENGINE_COMPONENT(PopupRegistry, Core::SingletonBehaviour<PopupRegistry>)
  ENGINE_FIELDS(namedEntries_, prefabs_, parent_)

 public:
  PopupRegistry() = default;

  template <class T>
  Engine::Ref<T> Get() {
    Engine::Ref<Engine::GameObject> made =
        FindOrMake(typeid(T), T::StaticTypeName(), [](const Engine::GameObject& prefab) {
          return static_cast<bool>(prefab.template GetComponent<T>());
        });
    return made ? made->template GetComponent<T>() : Engine::Ref<T>();
  }

  template <class T>
  Engine::Ref<T> GetByName(std::string_view name) {
    Engine::Ref<Engine::GameObject> made =
        FindOrMakeNamed(typeid(T), TypeNameOf<T>(), name, [](const Engine::GameObject& prefab) {
          return static_cast<bool>(prefab.template GetComponent<T>());
        });
    return made ? made->template GetComponent<T>() : Engine::Ref<T>();
  }

  // ---- Set-up (the scene or the boot step fills these; tests too)
  std::vector<PopupEntry>& NamedEntries() { return namedEntries_; }
  std::vector<Engine::Ref<Engine::GameObject>>& Prefabs() { return prefabs_; }
  void SetParent(Engine::Ref<Engine::Transform> parent) { parent_ = std::move(parent); }
  // Adds the prefab at a built-in resource address as the named entry; a prefab that does not
  // load is logged and left out. Answers whether the entry was added.
  bool AddBuiltinEntry(std::string_view name, const std::string& address);
  // Adds a named entry for every kit popup of PopupNames.h, as AddBuiltinEntry does.
  void AddKitEntries();

  // How many instances the registry has made (for tests and diagnostics).
  std::size_t InstanceCount() const { return cache_.size(); }

 protected:
  bool ShouldReplace(const Engine::Ref<PopupRegistry>& existing) override;

 private:
  using HasComponent = bool (*)(const Engine::GameObject&);
  // The component's registered name; a base that is no registered component (asked for by
  // name, e.g. a popup family's base) goes by its language name.
  template <class T>
  static std::string_view TypeNameOf() {
    if constexpr (requires { T::StaticTypeName(); }) {
      return T::StaticTypeName();
    } else {
      return typeid(T).name();
    }
  }
  Engine::Ref<Engine::GameObject> FindOrMake(const std::type_info& type, std::string_view typeName,
                                             HasComponent has);
  Engine::Ref<Engine::GameObject> FindOrMakeNamed(const std::type_info& type,
                                                  std::string_view typeName, std::string_view name,
                                                  HasComponent has);
  Engine::Ref<Engine::GameObject> Cached(const std::type_info& type);
  Engine::Ref<Engine::GameObject> Make(const std::type_info& type,
                                       const Engine::Ref<Engine::GameObject>& prefab);
  std::string SceneName() const;

  std::vector<PopupEntry> namedEntries_;
  std::vector<Engine::Ref<Engine::GameObject>> prefabs_;
  Engine::Ref<Engine::Transform> parent_;
  std::unordered_map<std::type_index, Engine::Ref<Engine::GameObject>> cache_;
};

}  // namespace Tarv::UI
