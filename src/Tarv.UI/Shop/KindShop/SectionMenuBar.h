#pragma once
// The kind shop section's navigation:
//   SectionMenuBar    the common menu bar configured for the section (its entry key, the detail
//                     panel's prefix and action), with six buttons into the section's content
//                     scenes, two into the player's data popups, and the notice popup opened
//                     whenever a SectionNoticeArrived message is published while it is enabled
//   SectionListSetup  hands the section's keys and list size to two components of its scene
// Owned by: their GameObjects (components of the kind shop's document). Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.UI/Kit/MenuBar/MenuBars.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ActionPopupD;

// Published when new notices for the section arrived; the bar opens its notice popup. It
// carries nothing: the popup reads the notices itself.
struct SectionNoticeArrived {};

class SectionMenuBar final : public MenuButtonBar {
  ENGINE_COMPONENT(SectionMenuBar, MenuButtonBar)
  ENGINE_FIELDS(busPopup_)
  ENGINE_INVOKABLE(OpenPopupA, OpenPopupB, OpenContentScene1, OpenContentScene2,
                   OpenContentScene3, OpenContentScene4, OpenContentScene5, OpenContentScene6)

 public:
  SectionMenuBar() = default;

  void Init() override;
  void OnBusMessage(const SectionNoticeArrived& message);
  // The player's two data popups, from the registry by name.
  void OpenPopupA();
  void OpenPopupB();
  // The section's content scenes, each through its navigator entry (docs/scenes.md).
  void OpenContentScene1();
  void OpenContentScene2();
  void OpenContentScene3();
  void OpenContentScene4();
  void OpenContentScene5();
  void OpenContentScene6();

  const std::string& SectionKey() const { return sectionKey_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The document's popup, else the registry's.
  Engine::Ref<ActionPopupD> NoticePopup() const;

  Engine::Ref<ActionPopupD> busPopup_;
  std::string sectionKey_;
};

// What SectionListSetup configures; the components of the section's scene implement them.
class SectionListTargetA {
 public:
  virtual ~SectionListTargetA() = default;
  virtual void SetSectionList(std::string firstKey, std::string secondKey, std::int32_t count) = 0;
};
class SectionListTargetB {
 public:
  virtual ~SectionListTargetB() = default;
  virtual void SetSectionKey(std::string key) = 0;
};

class SectionListSetup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SectionListSetup, Engine::Behaviour)
  ENGINE_FIELDS(firstTarget_, secondTarget_)

 public:
  SectionListSetup() = default;

  void Apply();

 protected:
  void Start() override { Apply(); }

 private:
  Engine::Ref<Engine::Behaviour> firstTarget_;
  Engine::Ref<Engine::Behaviour> secondTarget_;
};

}  // namespace Tarv::UI
