/*
 * Each panel turns a call into one text and appends it to a list in its base class, so the order
 * and arguments of the hub's calls can be read back afterwards. Two macros generate the panels
 * that differ only in name, and the rest are written out because their arguments differ. Traffic
 * in the other direction goes through public std::function members, which MapHubScreen fills in
 * Start and empties in OnDestroy; invoking one plays the user's action on that panel. The board
 * flag is separate from the panels and passes a single request to the next completed load.
 */
#pragma once
// Least stand-ins for the map hub's seventeen child panels and its one-shot board flag
// (their content belongs to the hub panels): each records the calls the hub makes, as
// texts ("Show", "Show:key", ...), so that the hub can be wired and tested now.
// Owned by: their GameObjects (PendingBoardEntry: static state, reset with the engine's
// statics). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/MapRecords.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

// The protected constructor and the abstract registration leave only the derived panels to be
// created.
class HubPanelStandin : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(HubPanelStandin, Engine::Behaviour)

 public:
  // Holds the calls in the order made, repeats included; nothing here clears it. A link result
  // that is shown and then closed gives "ShowResult:1", "Hide".
  std::vector<std::string> calls;

 protected:
  HubPanelStandin() = default;
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

// Keep line comments out of the macro body: the trailing backslash would pull the next line into
// the comment.
#define TARV_HUB_PLAIN_PANEL(Name)            \
  class Name final : public HubPanelStandin { \
    ENGINE_COMPONENT(Name, HubPanelStandin)   \
                                              \
   public:                                    \
    Name() = default;                         \
    void Show() { Record("Show"); }           \
  };

#define TARV_HUB_KEY_PANEL(Name)                                                                   \
  class Name final : public HubPanelStandin {                                                      \
    ENGINE_COMPONENT(Name, HubPanelStandin)                                                        \
                                                                                                   \
   public:                                                                                         \
    Name() = default;                                                                              \
    void Show(const std::optional<std::string>& key) { Record("Show:" + key.value_or("<none>")); } \
  };

// The key panels and the payload panels have the same form but get different values from the hub:
// the key panels the info's key, the payload panels the content's state key.
TARV_HUB_PLAIN_PANEL(HubPlainPanelA)
TARV_HUB_PLAIN_PANEL(HubPlainPanelB)
TARV_HUB_PLAIN_PANEL(HubPlainPanelC)
TARV_HUB_KEY_PANEL(HubKeyPanelA)
TARV_HUB_KEY_PANEL(HubKeyPanelB)
TARV_HUB_KEY_PANEL(HubPayloadPanelA)
TARV_HUB_KEY_PANEL(HubPayloadPanelB)
TARV_HUB_KEY_PANEL(HubPayloadPanelC)

#undef TARV_HUB_PLAIN_PANEL
#undef TARV_HUB_KEY_PANEL

class HubContentPanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubContentPanel, HubPanelStandin)

 public:
  HubContentPanel() = default;
  // Records only the state key, in the same form as the key panels.
  void Show(const Dto::MapHubContent& content) {
    Record("Show:" + content.stateKey.value_or("<none>"));
  }
};

class HubResultPanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubResultPanel, HubPanelStandin)

 public:
  HubResultPanel() = default;
  // The hub calls this for kinds 1 and 2 only, so the kind is enough to tell the calls apart.
  void ShowResult(const Dto::LinkResult& result) {
    Record("ShowResult:" + std::to_string(result.kind));
  }
  void Hide() { Record("Hide"); }

  // Empty before the hub's Start and after its OnDestroy. Calling an empty std::function throws,
  // so test it first.
  std::function<void()> closed;
};

class HubDetailPanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubDetailPanel, HubPanelStandin)

 public:
  HubDetailPanel() = default;
  void ShowDetail(const std::optional<std::string>& text, std::int32_t first, std::int32_t second,
                  const std::optional<std::string>& payload) {
    // Missing texts become empty here: text "a", numbers 2 and 5 and no payload give
    // "ShowDetail:a:2:5:".
    Record("ShowDetail:" + text.value_or("") + ":" + std::to_string(first) + ":" +
           std::to_string(second) + ":" + payload.value_or(""));
  }
  void OpenForInfo(const Dto::MapHubInfo& info) { Record("OpenForInfo:" + info.key.value_or("")); }
};

class HubProgressPanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubProgressPanel, HubPanelStandin)

 public:
  HubProgressPanel() = default;
  void Show(const Dto::MapHubProgress& progress) {
    Record("Show:" + std::to_string(progress.progressCount));
  }
};

class HubKeyProgressPanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubKeyProgressPanel, HubPanelStandin)

 public:
  HubKeyProgressPanel() = default;
  void Show(const std::optional<std::string>& key, const Dto::MapHubProgress& progress) {
    // Key "k" with a count of 4 gives "Show:k:4"; without a key it is "Show::4".
    Record("Show:" + key.value_or("") + ":" + std::to_string(progress.progressCount));
  }
};

class HubStagePanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubStagePanel, HubPanelStandin)

 public:
  HubStagePanel() = default;
  void Show(const Dto::MapHubInfo& info, const Dto::MapHubProgress& progress,
            const std::shared_ptr<Dto::MapStageRecord>& stage) {
    // The stage is recorded only as present or not, for example "Show:k:4:none" for a null stage.
    Record("Show:" + info.key.value_or("") + ":" + std::to_string(progress.progressCount) + ":" +
           (stage ? "stage" : "none"));
  }
};

class HubChoicePanel final : public HubPanelStandin {
  ENGINE_COMPONENT(HubChoicePanel, HubPanelStandin)

 public:
  HubChoicePanel() = default;
  void Show() { Record("Show"); }

  // Receives the number of the chosen option; the hub acts on 1 and 2.
  std::function<void(std::int32_t)> choice;
};

class HubBoardView final : public HubPanelStandin {
  ENGINE_COMPONENT(HubBoardView, HubPanelStandin)

 public:
  HubBoardView() = default;
  void ShowBoard() { Record("ShowBoard"); }

  std::function<void()> callback;
  // Copied from the hub's boardRefs_ in Start and cleared in OnDestroy, so the view does not hold
  // on to those objects.
  std::vector<Engine::Ref<Engine::Object>> references;
};

class HubMessageView final : public HubPanelStandin {
  ENGINE_COMPONENT(HubMessageView, HubPanelStandin)

 public:
  HubMessageView() = default;
  Engine::Task<void> OpenAsync() {
    Record("OpenAsync");
    // The task is already complete, so the call is on record before the hub lets go of the task.
    return Engine::CompletedTask();
  }
};

// A one-shot flag another screen sets so that the hub opens its board once loaded.
struct PendingBoardEntry {
  // Setting it twice before a load still opens the board once.
  static void Set() { Flag() = true; }
  // Reads the flag and clears it.
  static bool Take();
  // Gives direct access without clearing; use Take to consume the request.
  static bool& Flag();
};

}  // namespace Tarv::UI
