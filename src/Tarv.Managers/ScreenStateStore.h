#pragma once
// The values screens hand to each other across scene changes, and the current display-
// setting texts. A screen writes a field before it opens another scene and the screens of
// that scene read it; Reset (the sign-out) restores the session's fields and keeps the
// display settings, the jump texts and the return flag. The holders are replaced by new
// ones on Reset, so a holder kept from before shows the old values.
// Owned by: static state, back to its start values by the static reset. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Managers/ManagerTexts.h"

namespace Tarv::Managers {

// A text and a flag (the panel holder).
struct ScreenTextHolder {
  std::string Text;
  bool Flag = false;
};

// A text and a flag (the shared holder: the id text of the item a detail scene shows; the
// flag marks a pending request that the receiving screen clears).
struct SharedTextHolder {
  std::string Text;
  bool Flag = false;
};

struct ScreenTextPair {
  std::string TextA;
  std::string TextB;
};

struct ScreenNumberHolder {
  std::int32_t Number = 0;
};

// The selection that the action and marker panels fill from a backend record.
struct ScreenSelection {
  std::string TextA;
  std::string TextB;
  std::unordered_map<std::string, std::vector<std::string>> Lists;
  bool Flag = false;
  std::string TextC;
  std::string TextD;
};

struct ScreenObjectHolder {
  std::shared_ptr<void> Value;
};

class ScreenStateStore {
 public:
  ScreenStateStore() = delete;

  // ---- reset by Reset
  static inline std::string SectionText;
  static inline std::int32_t SectionNumber = 0;
  static inline std::int64_t PendingId = 0;
  static inline std::string PanelText;
  static inline std::shared_ptr<ScreenTextHolder> PanelHolder =
      std::make_shared<ScreenTextHolder>();
  static inline std::shared_ptr<SharedTextHolder> SharedHolder =
      std::make_shared<SharedTextHolder>();
  static inline std::shared_ptr<ScreenTextPair> ListPair = std::make_shared<ScreenTextPair>();
  static inline std::shared_ptr<ScreenNumberHolder> ListNumber =
      std::make_shared<ScreenNumberHolder>();
  static inline std::shared_ptr<ScreenSelection> Selection = std::make_shared<ScreenSelection>();
  static inline std::optional<std::string> ModeText;
  static inline std::string StageKey{ManagerTexts::kDefaultStageKey};
  static inline std::int64_t PendingIdB = 0;
  static inline std::shared_ptr<ScreenObjectHolder> SessionRecord =
      std::make_shared<ScreenObjectHolder>();
  static inline std::int32_t SessionMode = 0;
  static inline std::string SessionText;
  // The content code the flow-mode session screen plays (empty: none chosen), and whether a
  // flow-mode session screen is live. The account's other protected values are plain here
  // too: the code is no secret, only a choice.
  static inline std::string SessionCode;
  static inline bool FlowMode = false;
  // The pending encounter's content key: the encounter battle scene starts the encounter it
  // names and keeps it after the battle, so the scene opened again starts the same one.
  static inline std::string EncounterKey;
  // The running event's entries as the event entry popup last read them (its content scene
  // reads them).
  static inline std::vector<std::string> EventEntries;

  // ---- kept by Reset
  static inline std::string VolumeText{ManagerTexts::kDefaultVolume};
  static inline std::string FrameRateText{ManagerTexts::kDefaultFrameRate};
  static inline std::string ResolutionText{ManagerTexts::kDefaultResolution};
  static inline std::string QualityText{ManagerTexts::kDefaultQuality};
  static inline bool Fullscreen = false;
  static inline bool JumpPending = false;
  static inline std::optional<std::string> JumpTextA;
  static inline std::optional<std::string> JumpTextB;
  static inline bool ReturnFlag = true;

  // The sign-out reset: the fields marked above go back to their start values.
  static void Reset();
  // Every field back to its start value (the static reset list).
  static void ResetStatics();
};

}  // namespace Tarv::Managers
