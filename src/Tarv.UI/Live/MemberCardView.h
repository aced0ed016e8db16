/*
 * Declares the card as a set of references to scene objects plus the calls that switch and fill
 * them. Fill switches to the filled look by itself, so a caller needs no ShowFilled before it. The
 * progress bar stands apart from the looks: only ShowProgress and HideProgress address it.
 */
#pragma once
// MemberCardView: one member's card on the load board: empty (a placeholder), loading (the
// placeholder over the content with a loading mark) or filled (name, level, pictures,
// badges), and an optional load progress bar.
// Owned by: its GameObject. Thread: main thread only.

#include <utility>

#include "Tarv.Game/Session/ParticipantProgressTable.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Live/LoadProgressBar.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MemberCardView final : public Engine::Behaviour {
  ENGINE_COMPONENT(MemberCardView, Engine::Behaviour)
  ENGINE_FIELDS(flagObject_, nameText_, levelText_, childSwitcher_, mainImage_, firstBadge_,
                secondBadge_, placeholder_, content_, detail_, loading_, progressBar_)

 public:
  MemberCardView() = default;

  // Writes the member's fields once and keeps no reference to the record, so a later change to the
  // member needs another Fill.
  void Fill(const Models::ParticipantRecord& member);
  void ShowEmpty();
  // Content stays on here with whatever the last Fill wrote; of the four state objects only the
  // detail is off.
  void ShowLoading();
  void ShowFilled();
  void ShowProgress(const Game::ProgressEntry& progress);
  void HideProgress();

  void SetFlagObject(Engine::Ref<Engine::GameObject> value) { flagObject_ = std::move(value); }
  void SetNameText(Engine::Ref<Engine::Text> value) { nameText_ = std::move(value); }
  void SetLevelText(Engine::Ref<Engine::Text> value) { levelText_ = std::move(value); }
  // Takes the objects in the same order as SetStates takes its flags. All four are replaced
  // together, so an empty argument clears that reference.
  void SetStateObjects(Engine::Ref<Engine::GameObject> placeholder, Engine::Ref<Engine::GameObject> content,
                       Engine::Ref<Engine::GameObject> detail, Engine::Ref<Engine::GameObject> loading) {
    placeholder_ = std::move(placeholder);
    content_ = std::move(content);
    detail_ = std::move(detail);
    loading_ = std::move(loading);
  }
  void SetProgressBar(Engine::Ref<LoadProgressBar> value) { progressBar_ = std::move(value); }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& LevelText() const { return levelText_; }
  const Engine::Ref<Engine::GameObject>& Placeholder() const { return placeholder_; }
  const Engine::Ref<Engine::GameObject>& Content() const { return content_; }
  const Engine::Ref<Engine::GameObject>& Detail() const { return detail_; }
  const Engine::Ref<Engine::GameObject>& Loading() const { return loading_; }
  const Engine::Ref<LoadProgressBar>& ProgressBar() const { return progressBar_; }

 private:
  // Sets all four objects on each call. ShowLoading, for example, passes true, true, false, true:
  // placeholder, content and loading mark on, detail off.
  void SetStates(bool placeholder, bool content, bool detail, bool loading);

  Engine::Ref<Engine::GameObject> flagObject_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<ChildSwitcher> childSwitcher_;
  Engine::Ref<ImageSwitcher> mainImage_;
  Engine::Ref<ImageSwitcher> firstBadge_;
  Engine::Ref<ImageSwitcher> secondBadge_;
  // Empty turns on the placeholder alone; filled turns on content and detail.
  Engine::Ref<Engine::GameObject> placeholder_;
  Engine::Ref<Engine::GameObject> content_;
  Engine::Ref<Engine::GameObject> detail_;
  Engine::Ref<Engine::GameObject> loading_;
  Engine::Ref<LoadProgressBar> progressBar_;
};

}  // namespace Tarv::UI
