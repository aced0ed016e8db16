#pragma once
// The third popup of a map spot: the spot's name over the entry list (one GET, the same list
// for every spot) in pooled MarkedEntryRows, the player's position among them, a picture drawn
// at random from a fixed list and an enter button that runs the attempts check. Its generation
// is raised by every show, hide, close through its close control and destruction: a late answer
// of an older show changes nothing, reports nothing and leaves the overlay to the newer one.
// MarkedEntryRow is one row: a number, a name, a number in the amount format and a mark.
// Owned by: its prefab (reached by its PopupNames.h name). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkRecord883.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Maps/AttemptsGate.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MarkedEntryRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(MarkedEntryRow, Engine::Behaviour)
  ENGINE_FIELDS(firstText_, secondText_, thirdText_, mark_)

 public:
  // First number as decimal text, the name, the second number in the amount format; the mark
  // shown exactly when the entry is marked. Each part only when the row has it.
  void Set(const Dto::ResultEntry883& entry);
  static void SetTextIfPresent(const Engine::Ref<Engine::Text>& text, const std::string& value);

 private:
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Text> thirdText_;
  Engine::Ref<Engine::GameObject> mark_;
};

class EntryListView final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryListView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, rowsContainer_, scroll_, rowPrefab_, positionText_, picture_, pictures_,
                enterButton_)

 public:
  void SetTitle(const std::string& title);
  // Rows i < the number of entries shown and filled, the rest hidden (the pool never
  // shrinks); the layout rebuilt at once and the list scrolled to its top.
  void SetEntries(const std::vector<std::shared_ptr<Dto::ResultEntry883>>* entries);
  void SetPosition(std::int32_t position, std::int32_t total, bool answered);
  void SetRandomPicture();
  void OnEnterClicked();

  const PooledRows<MarkedEntryRow>& Rows() const { return rows_; }
  std::function<void()> onEnter;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::RectTransform> rowsContainer_;
  Engine::Ref<Engine::ScrollRect> scroll_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::Text> positionText_;
  Engine::Ref<Engine::Image> picture_;
  std::vector<Engine::Ref<Engine::Sprite>> pictures_;
  Engine::Ref<Engine::Button> enterButton_;
  PooledRows<MarkedEntryRow> rows_;
};

class EntryListPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryListPopup, Engine::Behaviour)
  ENGINE_FIELDS(attempts_)
  ENGINE_INVOKABLE(Hide, Close)

 public:
  void Show(std::int32_t spotId, std::string title);
  void Hide();
  // The close control: the show-hide's close callback (which raises the generation), then hide.
  void Close();
  bool IsCurrent(std::int64_t generation) const { return generation_.IsCurrent(generation); }
  // The attempts check, then the spot's content scene with the spot id (enterSpot).
  void OnEnterConfirmed();

  std::int32_t SpotId() const { return spotId_; }
  const GenerationCounter& Generation() const { return generation_; }
  const Engine::Ref<EntryListView>& View() const { return view_; }
  void SetAttempts(Engine::Ref<AttemptsRecord> attempts) { attempts_ = std::move(attempts); }

  // What the recovery prompt's confirmation runs, handed to the attempts check.
  std::function<void()> recovery;
  // Enters the spot's content with its id once the attempts check passed.
  std::function<void(std::int32_t)> enterSpot;

 protected:
  void Awake() override { EnsureReferences(); }
  void OnDestroy() override;

 private:
  void EnsureReferences();
  void OnHidden() { generation_.Raise(); }
  static Engine::Task<void> LoadAndShow(Engine::Ref<EntryListPopup> self, std::string title, std::int64_t generation);

  Engine::Ref<AttemptsRecord> attempts_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<EntryListView> view_;
  std::int32_t spotId_ = 0;
  GenerationCounter generation_;
  std::int64_t latestLoad_ = 0;
  Engine::EventToken hiddenToken_;
};

}  // namespace Tarv::UI
