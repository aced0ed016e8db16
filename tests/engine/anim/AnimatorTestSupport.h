#pragma once
// Components and assets for the animation tests: Puppet has one field of every kind a clip
// animates and counts its refreshes; Listener journals the animation events it receives
// and the animation message; Driver runs an action in Update or LateUpdate; Token is an
// asset an object curve can point at.
// Owned by: the tests. Thread: the test's thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace Engine::AnimTests {

// Everything that happened, in order, as "label.What".
class Journal {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void Clear() { Lines().clear(); }
  static void Note(std::string line) { Lines().push_back(std::move(line)); }
};

class Token final : public Object {
 public:
  static std::shared_ptr<Token> Create(std::string name) {
    auto token = std::make_shared<Token>();
    token->SetName(std::move(name));
    return token;
  }
  std::string TypeName() const override { return "Token"; }
};

class Puppet : public Behaviour {
  ENGINE_COMPONENT(Puppet, Behaviour)
  ENGINE_FIELDS_INLINE(alpha_, offset_, tint_, shown_, token_, count_)

 public:
  float alpha_ = 0.0f;
  Vector3 offset_;
  Color tint_ = Color::White();
  bool shown_ = false;
  Ref<Token> token_;
  std::int32_t count_ = 0;
  int refreshes = 0;
  float alphaAtRefresh = -1.0f;

 protected:
  void OnFieldsChanged() override {
    ++refreshes;
    alphaAtRefresh = alpha_;
  }
};

class Listener : public Behaviour {
  ENGINE_COMPONENT(Listener, Behaviour)
  ENGINE_INVOKABLE(Hit, Count, Level, Say, Take)

 public:
  std::string label = "L";
  std::function<void()> onHit;

  void Hit() {
    Journal::Note(label + ".Hit");
    if (onHit) onHit();
  }
  void Count(std::int32_t n) { Journal::Note(label + ".Count " + std::to_string(n)); }
  void Level(float x) { Journal::Note(label + ".Level " + std::to_string(x)); }
  void Say(std::string text) { Journal::Note(label + ".Say " + text); }
  void Take(Ref<Object> object) {
    Journal::Note(label + ".Take " + (object ? object->Name() : std::string("none")));
  }

 protected:
  void OnDidApplyAnimationProperties() override { Journal::Note(label + ".Applied"); }
};

// Runs a test's action in its Update or LateUpdate.
class Driver : public Behaviour {
  ENGINE_COMPONENT(Driver, Behaviour)

 public:
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

}  // namespace Engine::AnimTests
