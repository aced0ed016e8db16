/*
 * Turns the records behind a data key into text lines and shows them in a popup window. Each
 * OpenAsync counts the call and gives ScreenAction::Run a request and a success step. The success
 * step builds the lines and ends in the shared ShowLines, which keeps them, fills the text and
 * activates the objects. It holds a Ref to the popup and tests it first, since the popup may be
 * gone when the answer arrives.
 */
#include "Tarv.UI/Activities/PlayerDataPopups.h"

#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Actions/ScreenAction.h"

namespace Tarv::UI {
namespace {

// "<kind> <id> x<amount>", the id left out when it has none.
std::string RewardLine(const Dto::PlayerDataRecord751& reward) {
  std::string line = reward.Kind.value_or(std::string());
  // Kind "gem", id "blue" and amount 3 give "gem blue x3"; a null or empty id gives "gem x3",
  // without a double space.
  if (reward.Id && !reward.Id->empty()) line += " " + *reward.Id;
  return line + " x" + std::to_string(reward.Amount);
}

}  // namespace

void PlayerDataPopupBase::Close() { GetGameObject()->SetActive(false); }

void PlayerDataPopupBase::ShowLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  if (linesText_) {
    std::string joined;
    // The break goes in front of a line and only once there is text, so none trails at the end. No
    // lines leave the text empty, which selects the placeholder.
    for (const std::string& line : lines_) joined += (joined.empty() ? "" : "\n") + line;
    linesText_->SetText(joined.empty() ? std::string(kNothingText) : joined);
  }
  // Close deactivates only the popup's own object, but IsShown needs the window active too, so
  // both are switched on.
  GetGameObject()->SetActive(true);
  if (window_) window_->SetActive(true);
}

Engine::Task<void> PlayerDataPopupA::OpenAsync() {
  ++openCount_;
  Engine::Ref<PlayerDataPopupA> self(this);
  using Rows = std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord746>>>;
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kLoadAction)).FailWithHandle(),
      [key = DataKey()] { return Http::PlayerDataApi::Get746(key); },
      [self](Rows rows) {
        if (!self) return;
        std::vector<std::string> lines;
        // A missing list counts as an empty one and ends in the placeholder.
        for (const auto& row : rows.value_or(Rows::value_type())) {
          if (!row) continue;
          lines.push_back(row->key.value_or(std::string()) + ": " + std::to_string(row->valueA) +
                          " / " + std::to_string(row->valueB));
        }
        self->ShowLines(std::move(lines));
      });
}

Engine::Task<void> PlayerDataPopupB::OpenAsync() {
  ++openCount_;
  Engine::Ref<PlayerDataPopupB> self(this);
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kLoadAction)).FailWithHandle(),
      [key = DataKey()] { return Http::PlayerDataApi::Get750(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord750> table) {
        if (!self) return;
        std::vector<std::string> lines;
        if (table) {
          // The order A, B, C decides what a long table loses: the rewards at the end go first.
          for (const auto* list : {&table->listA, &table->listB, &table->listC}) {
            if (!*list) continue;
            for (const Dto::PlayerDataRecord751& reward : **list) lines.push_back(RewardLine(reward));
          }
        }
        // A long table ends in a count of what the window leaves out.
        if (lines.size() > kMaxLines) {
          // The count takes a line itself, hence the + 1: 10 rewards with room for 8 keep 7 and
          // end in "+3 more". Exactly 8 stay whole.
          const std::size_t more = lines.size() - kMaxLines + 1;
          lines.resize(kMaxLines - 1);
          lines.push_back("+" + std::to_string(more) + std::string(kMoreSuffix));
        }
        self->ShowLines(std::move(lines));
      });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PlayerDataPopupBase)
