#include "Tarv.UI/Social/Chat/RealtimeEventSubscriber.h"

#include <string>
#include <utility>

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.UI/Social/Chat/ChatTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

using Managers::RealtimeChannel;

void RealtimeEventSubscriber::Start() {
  ChatLines::FillPool(linePool_, linePrefab_, lineParent_, kPoolSize);
  Engine::Ref<RealtimeEventSubscriber> self(this);
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RealtimeEventSubscriber::Hide));
  }
  if (sendButton_) {
    sendButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RealtimeEventSubscriber::SendMessage));
  }
  channel_ = RealtimeChannel::Instance();
  started_ = true;
  if (channel_) {
    auto call = [self](void (RealtimeEventSubscriber::*method)()) {
      return [self, method] {
        if (self) ((*self).*method)();
      };
    };
    Managers::ChannelFeed& feed = channel_->Feed();
    countToken_ = feed.CountChanged.Add([self](std::int32_t count) {
      if (self) self->OnCount(count);
    });
    addedToken_ = feed.EntryAdded.Add(call(&RealtimeEventSubscriber::Rebuild));
    replacedToken_ = feed.FeedReplaced.Add(call(&RealtimeEventSubscriber::Rebuild));
    rejectedToken_ = channel_->Rejected.Add([self] {
      if (!self) return;
      self->ready_ = false;
      self->UpdateLight();
    });
    acceptedToken_ = channel_->Accepted.Add([self] {
      if (!self) return;
      self->ready_ = true;
      self->UpdateLight();
    });
    closedToken_ = channel_->Disconnected.Add([self] {
      if (!self) return;
      self->ready_ = false;
      self->UpdateLight();
    });
    // Unconnected, the light and the count keep what the prefab shows until an event comes.
    if (channel_->IsConnected()) {
      Refresh();
    } else {
      channel_->Connect();
    }
  }
  if (scrollbar_) {
    scrollbar_->OnValueChanged().AddListener(Engine::Delegate<float>([self](float value) {
      if (self) self->OnScrolled(value);
    }));
  }
}

void RealtimeEventSubscriber::OnEnable() {
  // The first enable comes before start-up, which takes the channel and refreshes itself.
  if (started_) Refresh();
}

void RealtimeEventSubscriber::OnDestroy() {
  // Asking for the instance here would make a new channel; one that is gone needs nothing.
  Engine::Ref<RealtimeChannel> channel = RealtimeChannel::TryGetInstance();
  if (!channel || channel != channel_) return;
  Managers::ChannelFeed& feed = channel->Feed();
  feed.CountChanged.Remove(countToken_);
  feed.EntryAdded.Remove(addedToken_);
  feed.FeedReplaced.Remove(replacedToken_);
  channel->Rejected.Remove(rejectedToken_);
  channel->Accepted.Remove(acceptedToken_);
  channel->Disconnected.Remove(closedToken_);
}

void RealtimeEventSubscriber::Refresh() {
  if (!channel_) return;
  // An accepted hello of a socket that has closed since is not ready: a send would be dropped.
  ready_ = channel_->IsConnected() && channel_->HelloAccepted();
  Rebuild();
  UpdateLight();
  SetCountLabel(channel_->Feed().Count());
}

void RealtimeEventSubscriber::SetCountLabel(std::int32_t count) {
  if (countLabel_) countLabel_->SetText(std::string(ChatTexts::kCountPrefix) + std::to_string(count));
}

void RealtimeEventSubscriber::OnCount(std::int32_t count) { SetCountLabel(count); }

void RealtimeEventSubscriber::UpdateLight() {
  if (!statusLight_) return;
  const bool green = channel_ && channel_->IsConnected() && ready_;
  statusLight_->SetColor(green ? kGreen : kRed);
}

void RealtimeEventSubscriber::Rebuild() {
  rebuilding_ = true;
  // Fill turns off the lines it leaves unused and keeps the used ones on: switching every line
  // off first would only rebuild each one's state on the way back.
  static const ChatLines::Entries kNoEntries;
  const ChatLines::Entries& entries = channel_ ? channel_->Feed().Entries() : kNoEntries;
  // A snapshot may hold more than the pool: the newest entries are the ones shown.
  ChatLines::Fill(linePool_, entries, ChatLines::FirstShown(entries.size(), linePool_.size()));
  Engine::Ref<RealtimeEventSubscriber> self(this);
  Core::CoroutineHost::RunAfterUnscaled(
      [self] {
        if (!self) return;
        if (!self->scrolledAway_) ChatLines::ScrollToBottom(self->scrollbar_, self->scrollView_);
        self->rebuilding_ = false;
      },
      kScrollDelaySeconds);
}

void RealtimeEventSubscriber::OnScrolled(float value) {
  if (rebuilding_) return;
  scrolledAway_ = ChatLines::ScrolledAway(value);
}

void RealtimeEventSubscriber::ScrollToBottom() {
  if (!scrolledAway_) ChatLines::ScrollToBottom(scrollbar_, scrollView_);
}

void RealtimeEventSubscriber::SendMessage() {
  // The feed drops a text while the socket is closed; the input keeps it until it can go.
  if (!ready_ || !channel_ || !channel_->IsConnected()) return;
  if (!messageInput_ || messageInput_->Text().empty()) return;
  std::string text = messageInput_->Text();
  messageInput_->SetText("");
  if (sendButton_) sendButton_->SetInteractable(false);
  channel_->Feed().SendText(text);
  Engine::Ref<Engine::Button> button = sendButton_;
  Core::CoroutineHost::RunAfterUnscaled(
      [button] {
        if (button) button->SetInteractable(true);
      },
      kSendBlockSeconds);
}

void RealtimeEventSubscriber::Slide(Engine::Vector2 to, bool hideAtEnd) {
  ChatLines::Slide(slide_, GetGameObject()->GetComponent<Engine::RectTransform>(), to, hideAtEnd, panelRoot_);
}

void RealtimeEventSubscriber::Show() {
  if (panelRoot_) panelRoot_->SetActive(true);
  Slide(kShownPosition, false);
}

void RealtimeEventSubscriber::Hide() { Slide(kHiddenPosition, true); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RealtimeEventSubscriber)
