#pragma once
// The hub's navigation bars:
//   MenuButtonBar     (least stand-in of the shared bar) nine buttons; Init wires them and shows
//                     the loading overlay; the load sends ActivityKey to PlayerDataApi::Get733
//                     and keeps the records, and ActionA runs after it ended and the overlay is
//                     hidden. The third button runs ActionB and the eighth ActionC when set,
//                     else both open the home scene. The first sub-panel takes a key prefix and
//                     a data callback, the second a MenuSubPanelRecord.
//   HubMenuBar, ActivityMenuBarA, ActivityMenuBarB
//                     configurations of the bar for one activity each: key, prefix, record,
//                     button actions and a highlight played by name when the load has ended
//   ActivityLinkSetup hands the group activity's key, a second key, a count and an exit to two
//                     linked components of its scene
// Owned by: their GameObjects (components of their scenes). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord733.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

struct MenuSubPanelEntry {
  std::optional<std::string> text1, text2, text3, text4, text5;
  std::shared_ptr<MenuSubPanelEntry> nested;
};

struct MenuSubPanelRecord {
  MenuSubPanelEntry first;
  MenuSubPanelEntry second;
};

class MenuButtonBar : public Engine::Behaviour {
  ENGINE_COMPONENT(MenuButtonBar, Engine::Behaviour)
  ENGINE_FIELDS(buttons_)

 public:
  static constexpr std::size_t kButtons = 9;

  MenuButtonBar() = default;

  virtual void Init();
  void SetPrefix(std::string prefix);
  void SetSubPanelData(std::function<void()> callback) { subPanelData_ = std::move(callback); }
  void SetSubPanelRecord(MenuSubPanelRecord record) { subPanelRecord_ = std::move(record); }
  void Press(std::size_t index);

  std::string ActivityKey;
  std::function<void()> ActionA;
  std::function<void()> ActionB;
  std::function<void()> ActionC;

  // The first sub-panel's three keys (empty before a prefix is set), its data callback and the
  // second sub-panel's record.
  const std::vector<std::string>& SubPanelKeys() const { return subPanelKeys_; }
  const std::function<void()>& SubPanelData() const { return subPanelData_; }
  const std::optional<MenuSubPanelRecord>& SubPanelRecord() const { return subPanelRecord_; }
  const std::shared_ptr<Dto::PlayerDataRecord733>& Records() const { return records_; }
  const std::vector<Engine::Ref<Engine::Button>>& Buttons() const { return buttons_; }

 protected:
  void Start() override;

 private:
  void LoadAsync();

  std::vector<Engine::Ref<Engine::Button>> buttons_;
  std::vector<std::string> subPanelKeys_;
  std::function<void()> subPanelData_;
  std::optional<MenuSubPanelRecord> subPanelRecord_;
  std::shared_ptr<Dto::PlayerDataRecord733> records_;
};

// The highlight of the configured bars: played by name on the bar's animator when it has one.
class HighlightedMenuBar : public MenuButtonBar {
  ENGINE_ABSTRACT_COMPONENT(HighlightedMenuBar, MenuButtonBar)
  ENGINE_FIELDS(animator_)

 public:
  void PlayHighlight();

 protected:
  HighlightedMenuBar() = default;

 private:
  Engine::Ref<Engine::Animator> animator_;
};

class HubMenuBar final : public HighlightedMenuBar {
  ENGINE_COMPONENT(HubMenuBar, HighlightedMenuBar)

 public:
  void Init() override;
};

class ActivityMenuBarA final : public HighlightedMenuBar {
  ENGINE_COMPONENT(ActivityMenuBarA, HighlightedMenuBar)

 public:
  void Init() override;
};

class ActivityMenuBarB final : public HighlightedMenuBar {
  ENGINE_COMPONENT(ActivityMenuBarB, HighlightedMenuBar)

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
