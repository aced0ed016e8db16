#pragma once
// Plays a queue of announcements one after another: each entry picks one of two layouts,
// shows its title with the player's name put in for the placeholder and spawns its visual
// under the layout's anchor; Next (once AllowNext was called) advances, and after the last
// entry the panel hides, empties the caller's list and calls the completion callback once.
// Every Show starts at the first entry of the list it is given. Exists once, and is the
// holder of scene slot 11.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct AnnouncementEntry {
  std::optional<std::string> title;
  bool useLayoutB = false;
  Engine::Ref<Engine::GameObject> visualPrefab;
};

class AnnouncementPanel final : public Core::SingletonBehaviour<AnnouncementPanel>,
                                public Core::IAnnouncementPanelSlot {
  ENGINE_COMPONENT(AnnouncementPanel, Core::SingletonBehaviour<AnnouncementPanel>)
  ENGINE_FIELDS(root_, layoutA_, layoutB_)
  ENGINE_INVOKABLE(Next, AllowNext)

 public:
  using Entries = std::vector<AnnouncementEntry>;
  AnnouncementPanel() = default;

  // The list is the caller's: the panel reads it as it advances and empties it at the end.
  void Show(std::shared_ptr<Entries> entries, std::function<void()> onDone);
  // The scene slot's form: one layout-A entry per title, without a visual.
  void Show(const std::vector<std::string>& titles, std::function<void()> done) override;
  void Next();
  void AllowNext() { canAdvance_ = true; }
  std::string FormatTitle(const std::optional<std::string>& title) const;

  std::size_t Index() const { return index_; }
  const Engine::Ref<Engine::GameObject>& Root() const { return root_; }
  const Engine::Ref<Engine::GameObject>& LayoutA() const { return layoutA_; }
  const Engine::Ref<Engine::GameObject>& LayoutB() const { return layoutB_; }
  const Engine::Ref<Engine::GameObject>& VisualAnchor() const { return visualAnchor_; }
  const Engine::Ref<Engine::GameObject>& VisualInstance() const { return visualInstance_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SelectLayout(bool useLayoutB);
  void SpawnVisual(const Engine::Ref<Engine::GameObject>& prefab);
  void ShowEntry(const AnnouncementEntry& entry);

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::GameObject> layoutA_;
  Engine::Ref<Engine::GameObject> layoutB_;
  Engine::Ref<Engine::Animator> animator_;
  std::function<void()> onDone_;
  Engine::Ref<Engine::GameObject> visualAnchor_;
  Engine::Ref<Engine::GameObject> visualInstance_;
  bool canAdvance_ = false;
  std::size_t index_ = 0;
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
  Engine::Ref<Engine::Text> titleText_;
};

}  // namespace Tarv::UI
