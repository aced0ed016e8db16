#pragma once
// The online battle HUD's stat bubbles: while the action bar's active event reports true, one
// unit stat query goes out under a fresh request id; its reply fills the bubble of every
// opposing unit in play (two value pairs, up to four skill icons); the bubbles go again on a
// false event, a failed or late (10 s) answer, or when the local unit or the connection goes.
// Every reset raises a generation, so a reply or icon load of an earlier query never touches
// the bubbles of a later one. The HUD forwards its board, result, end and finished handlers'
// resets here.
// Owned by: the HUD's GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/UnitStatsPayload.h"
#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Live/UnitStatBubble.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// What the bubbles read of the board: the local unit and the unit views by id.
class IStatBubbleBoard {
 public:
  struct View {
    // The view's object; empty when the view is not an engine component.
    Engine::Ref<Engine::GameObject> object;
    bool outOfPlay = false;
    std::string ownerKey;
    std::int32_t anchorIndex = 0;
  };
  virtual ~IStatBubbleBoard() = default;
  virtual bool LocalUnitPresent() const = 0;
  virtual bool LocalUnitBlocked() const = 0;
  virtual std::string LocalOwnerKey() const = 0;
  virtual std::optional<View> FindView(const std::string& unitId) const = 0;
};

class HudStatBubbles final : public Engine::Behaviour {
  ENGINE_COMPONENT(HudStatBubbles, Engine::Behaviour)

 public:
  static constexpr float kQueryTimeoutSeconds = 10.0f;
  static constexpr std::string_view kTimeoutNotice = "The unit details did not arrive in time.";

  using IconLoader =
      std::function<Engine::Task<Engine::Ref<Engine::ScriptableObject>>(const std::string&)>;

  HudStatBubbles() = default;

  // The live board presenter by default.
  void SetBoard(std::shared_ptr<IStatBubbleBoard> board) { board_ = std::move(board); }
  // The skill definition getter by default.
  void SetIconLoader(IconLoader loader) { loader_ = std::move(loader); }
  // Subscribes the bar's active event and the client's query replies, each once.
  void Attach(Engine::Ref<BattleActionBar> bar);
  void Detach();

  void OnBarActiveChanged(bool active);
  Engine::Task<void> OnQueryReply(Models::RealtimeReply reply);
  Engine::Task<void> LoadBubbleIconsAsync(Engine::Ref<UnitStatBubble> bubble,
                                          std::shared_ptr<Models::UnitStatEntry> entry,
                                          std::int32_t generation);
  void ResetBubbles();

  const std::optional<std::string>& PendingId() const { return pendingId_; }
  bool BubblesActive() const { return bubblesActive_; }
  std::int32_t Generation() const { return generation_; }
  const std::vector<Engine::Ref<UnitStatBubble>>& Bubbles() const { return bubbles_; }

  // The distinct non-empty keys, at most four, in their order.
  static std::vector<std::string> IconKeys(const Models::UnitStatEntry& entry);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IStatBubbleBoard> Board();
  bool LocalUnitUsable();

  std::shared_ptr<IStatBubbleBoard> board_;
  IconLoader loader_;
  Engine::Ref<BattleActionBar> bar_;
  Engine::EventToken barToken_;
  Engine::EventToken replyToken_;
  bool attached_ = false;

  std::optional<std::string> pendingId_;
  float querySentAt_ = 0.0f;
  bool bubblesActive_ = false;
  std::int32_t generation_ = 0;
  std::vector<Engine::Ref<UnitStatBubble>> bubbles_;
};

}  // namespace Tarv::UI
