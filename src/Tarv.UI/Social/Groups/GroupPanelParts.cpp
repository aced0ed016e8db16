#include "Tarv.UI/Social/Groups/GroupPanelParts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.UI/Social/Groups/GroupPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {
namespace {

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}
void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- GroupEntryRow

void GroupEntryRow::Awake() {
  if (joinButton_)
    joinButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GroupEntryRow::OnJoin));
  if (acceptButton_)
    acceptButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GroupEntryRow::OnAccept));
  if (declineButton_) {
    declineButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupEntryRow::OnDecline));
  }
}

void GroupEntryRow::OnDestroy() {
  if (joinButton_)
    joinButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &GroupEntryRow::OnJoin));
  if (acceptButton_) {
    acceptButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &GroupEntryRow::OnAccept));
  }
  if (declineButton_) {
    declineButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &GroupEntryRow::OnDecline));
  }
}

void GroupEntryRow::OnJoin() {
  if (joinCallback) joinCallback(groupId_);
}
void GroupEntryRow::OnAccept() {
  if (acceptCallback) acceptCallback(entry_);
}
void GroupEntryRow::OnDecline() {
  if (declineCallback) declineCallback(entry_);
}

void GroupEntryRow::SetPending(std::int32_t index, std::shared_ptr<const PendingGroupEntry> entry,
                               bool hasGroup, bool leaderMayAccept) {
  entry_ = std::move(entry);
  if (!entry_) return;
  const bool kindK = entry_->kind == GroupTexts::kEntryKindK;
  SetText(firstText_, kindK ? std::to_string(entry_->number) : std::to_string(index));
  SetText(secondText_, (kindK ? entry_->secondName : entry_->firstName).value_or(std::string()));
  SetText(thirdText_,
          kindK ? entry_->valueText.value_or(std::string()) : std::to_string(entry_->count));
  if (thirdText_) thirdText_->GetGameObject()->SetActive(true);
  SetActive(acceptButton_, !hasGroup || (leaderMayAccept && kindK));
  SetActive(declineButton_, true);
}

void GroupEntryRow::SetSearchResult(std::int32_t index, std::int64_t groupId,
                                    const std::string& name, std::int64_t memberCount,
                                    bool hasGroup) {
  groupId_ = groupId;
  SetText(firstText_, std::to_string(index));
  SetText(secondText_, name);
  SetText(thirdText_, std::to_string(memberCount));
  if (thirdText_) thirdText_->GetGameObject()->SetActive(true);
  SetActive(acceptButton_, false);
  SetActive(declineButton_, false);
  SetActive(joinButton_, !hasGroup);
}

// ---- GroupPanelTab

void GroupPanelTab::OnClick() {
  if (owner_) owner_->SelectTab(index_);
}

void GroupPanelTab::SetOwner(Engine::Ref<GroupPanel> owner, std::int32_t index) {
  owner_ = std::move(owner);
  index_ = index;
}

void GroupPanelTab::SetSelected(bool selected) {
  if (marker_) marker_->GetGameObject()->SetActive(selected);
}

void GroupPanelTab::SetMarkerAlpha(float alpha) {
  if (!marker_) return;
  Engine::Color colour = marker_->Color();
  colour.a = alpha;
  marker_->SetColor(colour);
}

Engine::Coroutine GroupPanelTab::FadeIn(float duration) {
  float elapsed = 0.0f;
  SetMarkerAlpha(0.0f);
  while (elapsed < duration) {
    elapsed += Engine::Time::DeltaTime();
    SetMarkerAlpha(std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_yield nullptr;
  }
  SetMarkerAlpha(1.0f);
}

Engine::Coroutine GroupPanelTab::FadeOut(float duration) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += Engine::Time::DeltaTime();
    SetMarkerAlpha(1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_yield nullptr;
  }
  SetMarkerAlpha(0.0f);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupEntryRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupPanelTab)
