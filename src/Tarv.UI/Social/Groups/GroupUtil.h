#pragma once
// What the group screens share: the owner test, the three-letter tag of a group's name and
// unit names tagged with it, the flag that lets one half hour's energy regeneration apply
// once; and two views that show a facility level from 0 to 3 by activating one of four
// prepared objects. GroupLevelIndicator maps a level outside 1..3 to the first object and
// forwards a click on the shown object; LevelStepView clamps a large level to the last step
// and shows nothing for a negative one.
// Owned by: static (GroupUtil); each view by its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class GroupUtil {
 public:
  GroupUtil() = delete;

  // Set while one half hour's regeneration has been applied; cleared 70 s later.
  static bool RegenAppliedFlag;

  // Whether the player's id (the profile's player id) is the current group's owner id; false
  // without a profile or a group.
  static bool IsOwner();
  // The group tag: the upper-cased initials of the first three words of a name of several
  // words, else the first three characters of the one word (the word itself when shorter).
  // Blank names give "".
  static std::string Abbreviate(std::optional<std::string_view> name);
  // The opening text, the group name's tag, the closing text and the name.
  static std::string TagName(std::string_view name, std::optional<std::string_view> groupName);
};

class GroupLevelIndicator final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupLevelIndicator, Engine::Behaviour)
  ENGINE_FIELDS(levelObjects_)

 public:
  GroupLevelIndicator() = default;

  // Run when the shown level's object is clicked; may be empty.
  std::function<void()> Clicked;

  void HideAll();
  // Shows the object of level 1, 2 or 3, else the first; a click on it raises Clicked. The
  // click is subscribed once per object however often a level is shown.
  void Show(std::int64_t level);
  void RaiseClicked();

  const std::vector<Engine::Ref<Engine::GameObject>>& LevelObjects() const {
    return levelObjects_;
  }
  void SetLevelObjects(std::vector<Engine::Ref<Engine::GameObject>> objects) {
    levelObjects_ = std::move(objects);
  }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> levelObjects_;
};

class LevelStepView final : public Engine::Behaviour {
  ENGINE_COMPONENT(LevelStepView, Engine::Behaviour)
  ENGINE_FIELDS(steps_)

 public:
  LevelStepView() = default;

  // Hides the four steps, then shows the level's (at most the fourth; none for a negative level).
  void ShowLevel(std::int64_t level);

  const std::vector<Engine::Ref<Engine::GameObject>>& Steps() const { return steps_; }
  void SetSteps(std::vector<Engine::Ref<Engine::GameObject>> steps) { steps_ = std::move(steps); }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> steps_;
};

}  // namespace Tarv::UI
