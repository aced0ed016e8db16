#pragma once
// The group activity's menu bar and link setup:
//   ActivityMenuBarA  the bar of the group activity: its key and prefix, its bundle pair, the
//                     detail panel's action and both actions; it plays its highlight once the
//                     entry has loaded
//   ActivityLinkSetup hands the group activity's key, a second key, a count and an exit to two
//                     linked components of its scene
// Owned by: their GameObjects (components of their scenes). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "Tarv.UI/Kit/MenuBar/MenuBars.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ActivityMenuBarA final : public HighlightedMenuBar {
  ENGINE_COMPONENT(ActivityMenuBarA, HighlightedMenuBar)

 public:
  void Init() override;
};

// What ActivityLinkSetup configures; the components of the scene implement them.
class ActivityLinkTargetA {
 public:
  virtual ~ActivityLinkTargetA() = default;
  virtual void Configure(std::string activityKey, std::string secondKey, std::int32_t count,
                         std::function<void()> exit) = 0;
};
class ActivityLinkTargetB {
 public:
  virtual ~ActivityLinkTargetB() = default;
  virtual void Configure(std::string activityKey) = 0;
};

class ActivityLinkSetup final : public Engine::Behaviour {
  ENGINE_COMPONENT(ActivityLinkSetup, Engine::Behaviour)
  ENGINE_FIELDS(linkedA_, linkedB_)

 public:
  ActivityLinkSetup() = default;

  void Init();
  static void Exit();

 protected:
  void Start() override { Init(); }

 private:
  Engine::Ref<Engine::Behaviour> linkedA_;
  Engine::Ref<Engine::Behaviour> linkedB_;
};

}  // namespace Tarv::UI
