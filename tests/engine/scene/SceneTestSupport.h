#pragma once
// Components for the scene tests: Recorder writes every message it gets into one journal
// ("label.Message"), and can run a test's action inside a chosen message.
// Owned by: the tests. Thread: the test's thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine::SceneTests {

// The messages seen since the last Clear(), in order.
class Journal {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void Clear() { Lines().clear(); }
  static void Note(std::string line) { Lines().push_back(std::move(line)); }
  // Lines that start with the prefix ("A." for everything of A).
  static std::vector<std::string> Of(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : Lines()) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }
};

class Recorder : public Behaviour {
  ENGINE_COMPONENT(Recorder, Behaviour)
  ENGINE_FIELDS_INLINE(label_)
  ENGINE_INVOKABLE(Ping, Say)

 public:
  Recorder() : label_(NextLabel()) {}
  // The label the next Recorder is made with (so its first messages carry it).
  static std::string& NextLabel() {
    static std::string label = "R";
    return label;
  }
  void SetLabel(std::string label) { label_ = std::move(label); }
  const std::string& Label() const { return label_; }
  // Runs the action when the named message arrives (after it is journaled).
  void On(const std::string& message, std::function<void(Recorder&)> action) {
    actions_[message] = std::move(action);
  }

  void Ping() { Note("Ping"); }
  void Say(std::string text) { Note("Say " + text); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnTransformParentChanged() override { Note("OnTransformParentChanged"); }
  void OnTransformChildrenChanged() override { Note("OnTransformChildrenChanged"); }
  void OnDidApplyAnimationProperties() override { Note("OnDidApplyAnimationProperties"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnMouseEnter() override { Note("OnMouseEnter"); }
  void OnMouseExit() override { Note("OnMouseExit"); }
  void OnMouseDown() override { Note("OnMouseDown"); }
  void OnMouseUp() override { Note("OnMouseUp"); }
  void OnMouseUpAsButton() override { Note("OnMouseUpAsButton"); }

 private:
  void Note(const std::string& message) {
    Journal::Note(label_ + "." + message);
    auto it = actions_.find(message);
    if (it != actions_.end()) {
      auto action = it->second;  // the action may replace itself
      action(*this);
    }
  }

  std::string label_;
  std::map<std::string, std::function<void(Recorder&)>> actions_;
};

// A component with one field of each kind the scene tests copy and read.
class Holder : public Behaviour {
  ENGINE_COMPONENT(Holder, Behaviour)
  ENGINE_FIELDS_INLINE(target_, other_, targets_, count_, speed_, title_, offset_)

 public:
  Ref<GameObject> target_;
  Ref<Component> other_;
  std::vector<Ref<GameObject>> targets_;
  std::int32_t count_ = 0;
  float speed_ = 1.0f;
  std::string title_;
  Vector3 offset_;
};

}  // namespace Engine::SceneTests
