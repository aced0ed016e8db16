/*
 * Runs one unit stat query at a time for the battle HUD and shows its answer as bubbles over the
 * opposing units. A true event from the action bar sends a probe with a new id; OnQueryReply
 * accepts the reply carrying that id, fills the bubbles and starts their icon loads. Update
 * watches for a timeout, a lost connection or an unusable local unit. Nearly every way out goes
 * through ResetBubbles, which clears the shared query state and raises the generation that waiting
 * icon loads compare against.
 */
#include "Tarv.UI/Live/HudStatBubbles.h"

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

constexpr std::string_view kActiveLog = "HudStatBubbles: active {0}, pending {1}, shown {2}";
constexpr std::string_view kNoUnitWarning = "HudStatBubbles: no query: unit missing {0}, blocked {1}";
constexpr std::string_view kReplyLog = "HudStatBubbles: reply {0}, pending {1}, shown {2}";
constexpr std::string_view kEntriesLog = "HudStatBubbles: {0} stat entries";
constexpr std::string_view kNotComponentWarning = "HudStatBubbles: the view of {0} is not a component";
constexpr std::string_view kNoBubbleWarning = "HudStatBubbles: the view of {0} has no bubble";
constexpr std::string_view kShownLog = "HudStatBubbles: bubble of {0} shown, active {1}";
constexpr std::string_view kIconsLog = "HudStatBubbles: icons of {0}: {1}";
constexpr std::string_view kIconsSetLog = "HudStatBubbles: {0} icons set for {1}";
constexpr std::string_view kReplyError = "HudStatBubbles: the stat reply failed: ";

// Without a panel in the registry slot the text is dropped silently.
void Notice(std::string_view text) {
  if (auto panel = Core::SceneReferenceRegistry::GetSlot5()) panel->ShowText(std::string(text));
}

// The live board presenter as the bubbles see it.
class PresenterBoard final : public IStatBubbleBoard {
 public:
  bool LocalUnitPresent() const override { return static_cast<bool>(Own()); }
  // A missing unit counts as not blocked, so callers must also ask LocalUnitPresent, as
  // LocalUnitUsable does.
  bool LocalUnitBlocked() const override {
    auto own = Own();
    return own && (own->IsDefeated() || own->TurnBlocked());
  }
  std::string LocalOwnerKey() const override {
    auto own = Own();
    return own ? own->Side() : std::string();
  }
  // Returns a snapshot: the flags and owner are those of the moment of the call and do not follow
  // the unit afterwards.
  std::optional<View> FindView(const std::string& unitId) const override {
    auto presenter = Game::Board::BattleBoardPresenter::Instance();
    if (!presenter) return std::nullopt;
    auto view = presenter->GetView(unitId);
    if (!view) return std::nullopt;
    return View{view->GetGameObject(), view->IsDefeated(), view->Side(), view->SlotNumber()};
  }

 private:
  // Looks the presenter up on each call instead of keeping it, so a presenter that goes away or is
  // replaced is noticed.
  static Engine::Ref<Game::Board::SlotUnitView> Own() {
    auto presenter = Game::Board::BattleBoardPresenter::Instance();
    return presenter ? presenter->OwnView() : Engine::Ref<Game::Board::SlotUnitView>();
  }
};

}  // namespace

std::shared_ptr<IStatBubbleBoard> HudStatBubbles::Board() {
  // The default is made on first use. Passing null to SetBoard therefore brings the live presenter
  // back on the next call.
  if (!board_) board_ = std::make_shared<PresenterBoard>();
  return board_;
}

bool HudStatBubbles::LocalUnitUsable() {
  auto board = Board();
  return board->LocalUnitPresent() && !board->LocalUnitBlocked();
}

void HudStatBubbles::Attach(Engine::Ref<BattleActionBar> bar) {
  // Must run before bar_ is replaced, because Detach removes the old token from the bar still
  // stored there. It also keeps a repeated Attach from subscribing twice.
  Detach();
  bar_ = std::move(bar);
  Engine::Ref<HudStatBubbles> self(this);
  if (bar_) barToken_ = bar_->ActiveChanged.Add([self](bool active) {
    if (self) self->OnBarActiveChanged(active);
  });
  if (auto client = Game::RealtimeClient::TryGetInstance()) {
    replyToken_ = client->ProbeReplied.Add([self](const Models::RealtimeReply& reply) {
      if (self) self->OnQueryReply(reply).Forget();
    });
  }
  attached_ = true;
}

void HudStatBubbles::Detach() {
  if (!attached_) return;
  attached_ = false;
  if (bar_) bar_->ActiveChanged.Remove(barToken_);
  if (auto client = Game::RealtimeClient::TryGetInstance()) client->ProbeReplied.Remove(replyToken_);
}

void HudStatBubbles::OnBarActiveChanged(bool active) {
  Engine::Debug::Log(Engine::Format(kActiveLog, active, pendingId_.value_or(""), bubblesActive_));
  if (!active) {
    ResetBubbles();
    return;
  }
  // bubblesActive_ stays true after the reply has cleared the id, so repeated true events send
  // nothing new while a query is waiting or its bubbles are up.
  if (pendingId_ || bubblesActive_) return;
  auto board = Board();
  if (!board->LocalUnitPresent() || board->LocalUnitBlocked()) {
    Engine::Debug::LogWarning(
        Engine::Format(kNoUnitWarning, !board->LocalUnitPresent(), board->LocalUnitBlocked()));
    return;
  }
  // The state is complete before the send, so that a reply can be matched however soon it comes.
  // If there is no client or the send fails, the reset undoes it and a later true event can try
  // again.
  bubblesActive_ = true;
  pendingId_ = Engine::Guid::NewGuid().ToString();
  querySentAt_ = Engine::Time::RealtimeSinceStartup();
  auto client = Game::RealtimeClient::TryGetInstance();
  if (!client || !client->SendProbe(*pendingId_)) ResetBubbles();
}

Engine::Task<void> HudStatBubbles::OnQueryReply(Models::RealtimeReply reply) {
  Engine::Debug::Log(Engine::Format(kReplyLog, reply.RequestId.value_or(""), pendingId_.value_or(""),
                                    bubblesActive_));
  // Both sides are optionals and pendingId_ is known to be set here, so a reply without an id
  // never matches.
  if (!bubblesActive_ || !pendingId_ || reply.RequestId != pendingId_) co_return;
  // Clearing the id ends the timeout check in Update and makes a second reply with the same id
  // fall out above.
  pendingId_.reset();
  if (!reply.Ok) {
    ResetBubbles();
    Notice(Game::KeyTextMap::Get(reply.Error.value_or("")));
    co_return;
  }
  Engine::Ref<HudStatBubbles> self(this);
  // Taken before any wait; each icon load compares it with the current value when its definitions
  // have arrived.
  const std::int32_t generation = generation_;
  std::string failure;
  try {
    auto payload = Models::RealtimeMessage::GetPayload<Models::UnitStatsPayload>(reply);
    const auto entries = payload && payload->Entries ? *payload->Entries
                                                     : std::vector<std::shared_ptr<Models::UnitStatEntry>>();
    Engine::Debug::Log(Engine::Format(kEntriesLog, entries.size()));
    auto board = Board();
    const std::string ownKey = board->LocalOwnerKey();
    std::vector<Engine::Task<void>> loads;
    for (const auto& entry : entries) {
      if (!entry || !entry->UnitId) continue;
      const std::string& id = *entry->UnitId;
      auto view = board->FindView(id);
      // Unknown units, units out of play and those of the local owner get no bubble.
      if (!view || view->outOfPlay || view->ownerKey == ownKey) continue;
      if (!view->object) {
        Engine::Debug::LogWarning(Engine::Format(kNotComponentWarning, id));
        continue;
      }
      auto bubble = view->object->GetComponentInChildren<UnitStatBubble>(true);
      if (!bubble) {
        Engine::Debug::LogWarning(Engine::Format(kNoBubbleWarning, id));
        continue;
      }
      bubble->SetAnchorIndex(view->anchorIndex);
      // Shown without icons at first, so the values do not wait for content; LoadBubbleIconsAsync
      // adds the icons later.
      bubble->Show(entry->A, entry->B, entry->C, entry->D, {});
      Engine::Debug::Log(Engine::Format(kShownLog, id, bubble->GetGameObject()->ActiveInHierarchy()));
      // Recorded before the wait below, so a reset during the icon loads can hide it.
      bubbles_.push_back(bubble);
      loads.push_back(LoadBubbleIconsAsync(bubble, entry, generation));
    }
    co_await Engine::WhenAll(std::move(loads));
  } catch (const std::exception& error) {
    failure = error.what();
    if (failure.empty()) failure = "?";
  }
  if (!failure.empty() && self) {
    ResetBubbles();
    Engine::Debug::LogError(std::string(kReplyError) + failure);
  }
}

std::vector<std::string> HudStatBubbles::IconKeys(const Models::UnitStatEntry& entry) {
  std::vector<std::string> keys;
  if (!entry.SkillKeys) return keys;
  std::set<std::string, std::less<>> seen;
  // Empty and repeated keys use up no place. With a limit of four, the keys a, a, empty, b, c, d,
  // e give a, b, c, d.
  for (const auto& key : *entry.SkillKeys) {
    if (keys.size() >= UnitStatBubble::kMaxIcons) break;
    if (!key || key->empty() || !seen.insert(*key).second) continue;
    keys.push_back(*key);
  }
  return keys;
}

Engine::Task<void> HudStatBubbles::LoadBubbleIconsAsync(Engine::Ref<UnitStatBubble> bubble,
                                                        std::shared_ptr<Models::UnitStatEntry> entry,
                                                        std::int32_t generation) {
  if (!entry) co_return;
  const auto keys = IconKeys(*entry);
  if (keys.empty()) co_return;
  std::string joined;
  for (const auto& key : keys) joined += (joined.empty() ? "" : ", ") + key;
  const std::string id = entry->UnitId.value_or("");
  Engine::Debug::Log(Engine::Format(kIconsLog, id, joined));
  Engine::Ref<HudStatBubbles> self(this);
  // A local copy, so replacing the loader during the wait does not affect the loads already
  // started.
  IconLoader loader = loader_ ? loader_ : IconLoader([](const std::string& key) {
    return Services::ContentGetters::GetSkillDefinitionAsync(key);
  });
  std::vector<Engine::Task<Engine::Ref<Engine::ScriptableObject>>> loads;
  loads.reserve(keys.size());
  // The loader takes its key by reference; keys stays in this coroutine's frame until the loads
  // are done, which keeps those references valid.
  for (const auto& key : keys) loads.push_back(loader(key));
  auto definitions = co_await Engine::WhenAll(std::move(loads));
  // The HUD, the bubble and this query must all still be there.
  if (!self || !bubble || !self->bubblesActive_ || self->generation_ != generation) co_return;
  // Definitions that came back empty are left out and the rest close up in order: if the second of
  // three is empty, the bubble gets two icons.
  std::vector<Engine::Ref<Engine::ScriptableObject>> loaded;
  for (auto& definition : definitions) {
    if (definition) loaded.push_back(std::move(definition));
  }
  bubble->SetIcons(loaded);
  Engine::Debug::Log(Engine::Format(kIconsSetLog, loaded.size(), id));
}

void HudStatBubbles::ResetBubbles() {
  // Raised even when nothing is shown, so icon loads still waiting find a different number and
  // leave the bubbles alone.
  ++generation_;
  pendingId_.reset();
  bubblesActive_ = false;
  for (const auto& bubble : bubbles_) {
    // A bubble may have been destroyed together with its unit, hence the test.
    if (bubble) bubble->Hide();
  }
  bubbles_.clear();
}

void HudStatBubbles::Update() {
  // Applies only while the reply is outstanding; icon loads have no time limit here. The reset
  // clears the id, so the notice appears once per query.
  if (pendingId_ && Engine::Time::RealtimeSinceStartup() - querySentAt_ > kQueryTimeoutSeconds) {
    ResetBubbles();
    Notice(kTimeoutNotice);
  }
  // Also covers the wait for the reply, since the flag is set when the query is sent. After a
  // timeout it is already false.
  if (bubblesActive_) {
    auto client = Game::RealtimeClient::TryGetInstance();
    if (!LocalUnitUsable() || !client || !client->IsConnected()) ResetBubbles();
  }
}

void HudStatBubbles::OnDisable() {
  // Unsubscribing first means no bar event or reply can start new work after the reset. The HUD
  // then stays silent until Attach is called again.
  Detach();
  ResetBubbles();
}

}  // namespace Tarv::UI
