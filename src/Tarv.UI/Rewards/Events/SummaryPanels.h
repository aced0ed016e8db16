#pragma once
// Two event panels the hub's link router opens:
//   NoticeKindPanel     shows, of five object groups in its prefab (NoticeKindGroups, one per
//                       notice key of GrantNoticeTable in table order), exactly the group of the
//                       given notice key, then plays its show; a key of no notice changes nothing
//   TimedSummaryPanel   fetches the player's timed summary each time it opens and shows its
//                       title, picture, three numbers, one StatRowView per entry (rebuilt from
//                       nothing) and the time left, refreshed at most once a second
// NoticeKindGroups is also how the item spend screen switches its looks by notice key.
// Owned by: their prefabs. Thread: main thread.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/GrantNoticeTable.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord884.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class NoticeKindGroups final : public Engine::Behaviour {
  ENGINE_COMPONENT(NoticeKindGroups, Engine::Behaviour)
  ENGINE_FIELDS(groupA_, groupB_, groupC_, groupD_, groupE_)

 public:
  // Each group's objects active exactly when the key is that group's notice key; the groups
  // are set in table order, so an object listed twice ends with the later group's state.
  void Apply(std::string_view key);
  void Apply(const Core::GrantNoticeEntry& entry) { Apply(entry.Key); }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> groupA_;
  std::vector<Engine::Ref<Engine::GameObject>> groupB_;
  std::vector<Engine::Ref<Engine::GameObject>> groupC_;
  std::vector<Engine::Ref<Engine::GameObject>> groupD_;
  std::vector<Engine::Ref<Engine::GameObject>> groupE_;
};

class NoticeKindPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NoticeKindPanel, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  // Whether the key was a notice key (and the panel shown).
  bool Show(std::string_view key);
  void Close();

 protected:
  void Awake() override { EnsureParts(); }

 private:
  // The router shows the panel while its placed object is still inactive (before its Awake).
  void EnsureParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<NoticeKindGroups> groups_;
};

class TimedSummaryView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedSummaryView, Engine::Behaviour)
  ENGINE_FIELDS(image_, titleText_, numberAText_, numberBText_, numberCText_, remainingText_,
                entryContainer_, entryPrefab_)

 public:
  void Bind(const Dto::MessageLinkRecord884& record);
  const std::string& EndTime() const { return endTime_; }

 protected:
  void Update() override;

 private:
  Engine::Task<void> LoadImage(std::string key);

  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> numberAText_;
  Engine::Ref<Engine::Text> numberBText_;
  Engine::Ref<Engine::Text> numberCText_;
  Engine::Ref<Engine::Text> remainingText_;
  Engine::Ref<Engine::Transform> entryContainer_;
  Engine::Ref<Engine::GameObject> entryPrefab_;
  std::string endTime_;
  float nextRefresh_ = 0.0f;
};

class TimedSummaryPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedSummaryPanel, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  // The load under the overlay; the task ends when it has (a failure reported, the panel not
  // shown). OpenAgain is the router's second route into the same load.
  Engine::Task<void> Open();
  Engine::Task<void> OpenAgain() { return Open(); }
  void Close();

 protected:
  void Awake() override { EnsureParts(); }

 private:
  void EnsureParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<TimedSummaryView> view_;
};

}  // namespace Tarv::UI
