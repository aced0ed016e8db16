#pragma once
// Small views of the group screens:
// - GroupTabButton: one tab of the group home's tab strip; its click runs the callback the tabs
//   panel assigns, and it shows the selected or the normal colour.
// - GroupHistoryEntry / GroupHistoryCell: one line of the group's history log. A line about
//   another group (its id differs from the current group's) reads one way in colour A; a line
//   about the current group with a second amount reads another way in colour B, and without
//   one a third way in the colour the cell's document gives it.
// - GroupContributionCell: one line of the contribution log, worded by its kind (an unknown
//   kind leaves the line empty; the time still shows).
// Times are shown in a fixed format; a time that does not parse is shown as received.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/MenuActionsRecord598.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord599.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GroupTabButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupTabButton, Engine::Behaviour)
  ENGINE_FIELDS(graphic_)
  ENGINE_INVOKABLE(RaiseClicked, Select, Deselect)

 public:
  GroupTabButton() = default;

  void Select();
  void Deselect();
  // Runs the callback when one is set (the button's click target).
  void RaiseClicked();

  const std::function<void()>& Clicked() const { return clicked_; }
  void SetClicked(std::function<void()> clicked) { clicked_ = std::move(clicked); }
  const Engine::Ref<Engine::Graphic>& Graphic() const { return graphic_; }

 private:
  Engine::Ref<Engine::Graphic> graphic_;
  std::function<void()> clicked_;
};

struct GroupHistoryEntry {
  std::int64_t GroupId = 0;
  std::string GroupText;
  std::string DetailText;
  std::int64_t Amount = 0;
  std::string MemberName;
  std::int64_t SecondAmount = 0;
  std::string Time;

  static GroupHistoryEntry From(const Dto::MenuActionsRecord599& record);
};

class GroupHistoryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupHistoryCell, Engine::Behaviour)
  ENGINE_FIELDS(timeLabel_, lineLabel_)

 public:
  GroupHistoryCell() = default;

  // Against the current group of the session state (none: id 0).
  void Set(const GroupHistoryEntry& entry);
  void Set(const GroupHistoryEntry& entry, std::int64_t currentGroupId);

  // The line's text and whether it takes colour A, colour B or keeps its own (0, 1, 2).
  static std::string LineText(const GroupHistoryEntry& entry, std::int64_t currentGroupId);
  static int LineForm(const GroupHistoryEntry& entry, std::int64_t currentGroupId);

 private:
  Engine::Ref<Engine::Text> timeLabel_;
  Engine::Ref<Engine::Text> lineLabel_;
};

struct ContributionAmount {
  std::int64_t Value = 0;
};

struct GroupContributionEntry {
  std::string Kind;
  ContributionAmount Amount;
  std::string Time;

  // An absent amount record counts as 0.
  static GroupContributionEntry From(const Dto::MenuActionsRecord598& record);
};

class GroupContributionCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupContributionCell, Engine::Behaviour)
  ENGINE_FIELDS(timeLabel_, lineLabel_)

 public:
  GroupContributionCell() = default;

  void Set(const GroupContributionEntry& entry);

  // The prefix, the amount and the kind's suffix; empty for a kind that is none of the five.
  static std::string LineText(std::string_view kind, std::int64_t amount);

 private:
  Engine::Ref<Engine::Text> timeLabel_;
  Engine::Ref<Engine::Text> lineLabel_;
};

// Shared by the log cells.
namespace GroupLogFormat {
// The time in the fixed display format; a text that does not parse as received.
std::string TimeText(std::string_view text);
// The HTML colour, or opaque white when it does not parse.
Engine::Color HtmlColour(std::string_view text);
}  // namespace GroupLogFormat

}  // namespace Tarv::UI
