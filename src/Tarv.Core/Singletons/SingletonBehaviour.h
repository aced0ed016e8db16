#pragma once
// SingletonBehaviour<T>: the base of every component that exists once. Instance() answers the
// registered instance, else one found in the loaded scenes (inactive ones too), else a new
// one on an object of its own; while the program quits it answers nothing. Of two instances
// that awaken, the first stays unless the newcomer's ShouldReplace says otherwise. With
// Persistent set, the instance's object goes under one shared root that survives scene loads.
// OnRegistered runs exactly once per component, on whichever path made it the registered one
// (awakening, replacement, creation, or being found by the scene search before it awoke).
// The engine's OnApplicationPause(bool) is the flag hook that derived components override.
// Owned by: its GameObject; the statics per T hold only Refs. Thread: main thread.
//
//   class AudioPlayer : public SingletonBehaviour<AudioPlayer> {
//     ENGINE_COMPONENT(AudioPlayer, SingletonBehaviour<AudioPlayer>)
//    protected:
//     void OnRegistered() override;   // one-time set-up
//   };

#include <mutex>
#include <string>
#include <typeinfo>

#include "Tarv.Core/CoreServiceTexts.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {

template <class T>
class SingletonBehaviour : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(SingletonBehaviour, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(persistent_)

 public:
  // ---- Access ----
  // The live instance: registered, found (and then registered) or created. Nothing while
  // quitting.
  static Engine::Ref<T> Instance();
  // The registered instance, else any T in the loaded scenes (inactive ones included).
  // Never creates and never registers.
  static Engine::Ref<T> TryGetInstance();
  // Whether a live instance is registered.
  static bool HasInstance() { return static_cast<bool>(Statics().instance); }

  // ---- Settings ----
  bool Persistent() const { return persistent_; }
  void SetPersistent(bool value) { persistent_ = value; }

  // Registered instance, persistent root and quitting go back to their start values.
  static void ResetStatics();

 protected:
  SingletonBehaviour() = default;

  // Registration; derived components that override it call this first.
  void Awake() override;
  // Asked of a newly awakened instance while another is registered.
  virtual bool ShouldReplace(const Engine::Ref<T>& existing) {
    (void)existing;
    return false;
  }
  // Unregisters; derived components that override it call this.
  void OnDestroy() override;
  void OnApplicationQuit() override { Statics().quitting = true; }
  // One-time set-up of the registered instance.
  virtual void OnRegistered() {}

 private:
  struct StaticState {
    StaticState() {
      StaticResetRegistry::Register([] { SingletonBehaviour::ResetStatics(); });
    }
    std::recursive_mutex lock;  // a derived Awake may ask for Instance() again
    Engine::Ref<T> instance;
    bool quitting = false;
    Engine::Ref<Engine::GameObject> persistentRoot;
  };
  static StaticState& Statics() {
    static StaticState state;
    return state;
  }

  static Engine::Ref<T> CreateInstance();
  static Engine::Ref<Engine::GameObject> GetPersistentRoot();
  // Runs OnRegistered unless it ran for this component already.
  void NotifyRegistered();
  void ParentUnderPersistentRoot();
  T* Self() { return static_cast<T*>(this); }

  bool persistent_ = false;
  bool registeredNotified_ = false;
};

// ---- Implementation ------------------------------------------------------------------------

template <class T>
Engine::Ref<T> SingletonBehaviour<T>::Instance() {
  StaticState& s = Statics();
  if (s.quitting) return nullptr;
  if (s.instance) return s.instance;
  std::lock_guard guard(s.lock);
  if (s.quitting) return nullptr;
  if (s.instance) return s.instance;
  s.instance = Engine::Object::FindAnyObjectByType<T>(Engine::FindObjectsInactive::Include);
  if (s.instance) {
    // Found before its own Awake (an inactive object, say): it is set up now, so the first
    // caller never meets a half-made instance. Its Awake will find the set-up done.
    Engine::Ref<T> found = s.instance;
    found->NotifyRegistered();
    return found;
  }
  return CreateInstance();
}

template <class T>
Engine::Ref<T> SingletonBehaviour<T>::TryGetInstance() {
  StaticState& s = Statics();
  if (s.instance) return s.instance;
  return Engine::Object::FindAnyObjectByType<T>(Engine::FindObjectsInactive::Include);
}

template <class T>
Engine::Ref<T> SingletonBehaviour<T>::CreateInstance() {
  StaticState& s = Statics();
  if (s.quitting) return nullptr;
  if (s.instance) return s.instance;
  Engine::Ref<Engine::GameObject> object =
      Engine::GameObject::Create(std::string(CoreServiceTexts::kSingletonObjectPrefix) +
                                 Engine::detail::ShortTypeName(typeid(T)));
  Engine::Ref<T> component = object->template AddComponent<T>();
  s.instance = component;
  if (component && component->Persistent()) component->ParentUnderPersistentRoot();
  return component;
}

template <class T>
Engine::Ref<Engine::GameObject> SingletonBehaviour<T>::GetPersistentRoot() {
  StaticState& s = Statics();
  if (s.persistentRoot) return s.persistentRoot;
  s.persistentRoot = Engine::GameObject::Find(CoreServiceTexts::kPersistentRootName);
  if (!s.persistentRoot) {
    s.persistentRoot =
        Engine::GameObject::Create(std::string(CoreServiceTexts::kPersistentRootName));
    Engine::Object::DontDestroyOnLoad(s.persistentRoot);
    return s.persistentRoot;
  }
  // Content scenes have build index -1 too, so the surviving scene is told by its name.
  const Engine::Scene scene = s.persistentRoot->GetScene();
  const bool survives =
      scene.BuildIndex() == -1 && scene.Name() == Engine::SceneManager::kSurvivingSceneName;
  if (!survives) Engine::Object::DontDestroyOnLoad(s.persistentRoot);
  return s.persistentRoot;
}

template <class T>
void SingletonBehaviour<T>::ParentUnderPersistentRoot() {
  Engine::Ref<Engine::GameObject> root = GetPersistentRoot();
  if (root) GetTransform()->SetParent(root->GetTransform(), true);
}

template <class T>
void SingletonBehaviour<T>::NotifyRegistered() {
  if (registeredNotified_) return;
  registeredNotified_ = true;
  OnRegistered();
}

template <class T>
void SingletonBehaviour<T>::Awake() {
  StaticState& s = Statics();
  if (!s.instance) {
    s.instance = Engine::Ref<T>(Self());
    if (persistent_) ParentUnderPersistentRoot();
    NotifyRegistered();
    return;
  }
  if (s.instance.Get() == Self()) {
    NotifyRegistered();
    return;
  }
  if (ShouldReplace(s.instance)) {
    Engine::Ref<T> old = s.instance;
    s.instance = Engine::Ref<T>(Self());
    NotifyRegistered();
    // Deferred to the end of the frame, so a derived Awake after this call runs to its end.
    Engine::Object::Destroy(old->GetGameObject());
  } else {
    Engine::Object::Destroy(GetGameObject());
  }
}

template <class T>
void SingletonBehaviour<T>::OnDestroy() {
  StaticState& s = Statics();
  if (s.instance.Get() == Self()) s.instance.Reset();
}

template <class T>
void SingletonBehaviour<T>::ResetStatics() {
  StaticState& s = Statics();
  s.instance.Reset();
  s.persistentRoot.Reset();
  s.quitting = false;
}

}  // namespace Tarv::Core
