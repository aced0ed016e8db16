/*
 * Turns a request for a component type, with or without an entry name, into one hidden popup
 * instance that later requests share. Both lookups try the cache first, then search the prefab
 * lists and hand the match to Make, which instantiates and caches it. The lists therefore have to
 * be filled before the first request that needs them, and changing them later does not affect a
 * type whose instance is still alive.
 */
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

// The null test comes first because the scene is read through existing; an empty one answers
// false.
bool PopupRegistry::ShouldReplace(const Engine::Ref<PopupRegistry>& existing) {
  return existing && existing->GetGameObject()->GetScene() == GetGameObject()->GetScene();
}

std::string PopupRegistry::SceneName() const { return GetGameObject()->GetScene().Name(); }

// An empty Ref means either never made or since destroyed, and the callers treat both alike by
// searching the lists again.
Engine::Ref<Engine::GameObject> PopupRegistry::Cached(const std::type_info& type) {
  auto found = cache_.find(std::type_index(type));
  if (found == cache_.end()) return {};
  if (!found->second) {
    // Destroyed by someone else: the type is made anew on request.
    cache_.erase(found);
    return {};
  }
  return found->second;
}

Engine::Ref<Engine::GameObject> PopupRegistry::Make(const std::type_info& type,
                                                    const Engine::Ref<Engine::GameObject>& prefab) {
  Engine::Ref<Engine::GameObject> made = parent_
                                             ? Engine::Object::Instantiate(prefab, parent_, false)
                                             : Engine::Object::Instantiate(prefab);
  // Made awake and hidden: a popup shows itself when asked to.
  made->SetActive(false);
  // The key is the type asked for, not the prefab, so requests for a base type and for its derived
  // type can make two instances of one prefab.
  cache_[std::type_index(type)] = made;
  return made;
}

Engine::Ref<Engine::GameObject> PopupRegistry::FindOrMake(const std::type_info& type,
                                                          std::string_view typeName,
                                                          HasComponent has) {
  if (Engine::Ref<Engine::GameObject> cached = Cached(type)) return cached;
  // Unnamed prefabs go before named entries and the first match in list order wins, so order
  // matters when several prefabs carry the type.
  for (const Engine::Ref<Engine::GameObject>& prefab : prefabs_) {
    if (prefab && has(*prefab)) return Make(type, prefab);
  }
  for (const PopupEntry& entry : namedEntries_) {
    if (entry.prefab && has(*entry.prefab)) return Make(type, entry.prefab);
  }
  Engine::Debug::LogError(Engine::Format(namedEntries_.empty() ? UiKitTexts::kRegistryNoListsLog
                                                               : UiKitTexts::kRegistryNoTypeLog,
                                         std::string(typeName), SceneName()),
                          this);
  return {};
}

Engine::Ref<Engine::GameObject> PopupRegistry::FindOrMakeNamed(const std::type_info& type,
                                                               std::string_view typeName,
                                                               std::string_view name,
                                                               HasComponent has) {
  if (Engine::Ref<Engine::GameObject> cached = Cached(type)) return cached;
  if (namedEntries_.empty()) {
    Engine::Debug::LogError(std::string(UiKitTexts::kRegistryNoEntriesLog) + std::string(name),
                            this);
    return {};
  }
  for (const PopupEntry& entry : namedEntries_) {
    // The first entry with the name decides, as every path below leaves the loop; a later
    // duplicate is not reached.
    if (entry.name != name) continue;
    // An entry without a prefab answers nothing rather than a stray instance.
    if (!entry.prefab) break;
    if (!has(*entry.prefab)) {
      Engine::Debug::LogError(
          Engine::Format(UiKitTexts::kRegistryEntryLacksTypeLog, std::string(name),
                         std::string(typeName)),
          this);
      return {};
    }
    return Make(type, entry.prefab);
  }
  Engine::Debug::LogError(std::string(UiKitTexts::kRegistryUnknownNameLog) + std::string(name),
                          this);
  return {};
}

bool PopupRegistry::AddBuiltinEntry(std::string_view name, const std::string& address) {
  Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address);
  if (!prefab) {
    Engine::Debug::LogWarning(Engine::Format(UiKitTexts::kRegistryPrefabMissingLog, address), this);
    return false;
  }
  // Names are not checked for duplicates here.
  namedEntries_.push_back({std::string(name), prefab});
  return true;
}

void PopupRegistry::AddKitEntries() {
  // AlertPopup, for example, loads from UI/Popups/AlertPopup. The result is ignored, so one prefab
  // that fails to load does not keep the rest out.
  for (std::string_view name : PopupNames::kKitPopups)
    AddBuiltinEntry(name, PopupNames::PrefabPath(name));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PopupRegistry)
