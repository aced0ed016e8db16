#pragma once
// RecordingStageRunner: a stage runner for stage script tests. It follows the real runner's
// rule (each Advance adds 1 to CurrentStep and runs handler CurrentStep - 1; past the last
// handler the stage ends) and the announcement panel's way with OptionsA (it keeps the very
// list, and empties it after its last line, when the test says the panel is done), and
// journals every sink call and every published ScriptSignal. Tests add their own lines
// (marker states, list sizes) with Note.
// Owned by: the test. Thread: the test's thread.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "engine/runtime/Errors.h"

namespace Orlith::Testing {

class RecordingStageRunner final : public Tarv::DataGame::ChoiceSink {
 public:
  using Describe = std::function<std::string(const Tarv::DataGame::ChoiceOption&)>;

  // describe: how a shown entry is written into the journal (by default its text).
  explicit RecordingStageRunner(Engine::Ref<Tarv::DataGame::ChoiceScript> script,
                                Describe describe = {})
      : script_(std::move(script)), describe_(std::move(describe)) {
    Tarv::Core::TypeEventBus::Subscribe(SignalHandler());
  }
  ~RecordingStageRunner() override { Tarv::Core::TypeEventBus::Unsubscribe(SignalHandler()); }
  RecordingStageRunner(const RecordingStageRunner&) = delete;
  RecordingStageRunner& operator=(const RecordingStageRunner&) = delete;

  // The runner's begin: the script's Init with this runner as its sink.
  void Begin() { script_->Init(this); }

  void Advance() {
    Tarv::DataGame::ChoiceScript& script = *script_;
    script.CurrentStep += 1;
    const int step = script.CurrentStep;
    journal_.push_back("advance " + std::to_string(step));
    if (step < 1 || static_cast<std::size_t>(step) > script.Handlers.size()) {
      ended_ = true;
      journal_.push_back(" end");
      return;
    }
    // A copy: a handler may add handlers (a second Init) while it runs.
    const std::function<void()> action = script.Handlers[static_cast<std::size_t>(step - 1)].Action;
    if (action) action();
  }

  // ---- ChoiceSink
  void StartEncounter(const std::vector<std::string>& keys) override {
    std::string line = " start ";
    for (std::size_t i = 0; i < keys.size(); ++i) line += (i ? "," : "") + keys[i];
    if (keys.empty()) line += "-";
    journal_.push_back(line);
    encounters_.push_back(keys);
  }
  void ShowOptionsThen(std::function<void()> callback) override {
    const Tarv::DataGame::ChoiceOptionListPtr& list = script_->OptionsA;
    std::string line = " show";
    for (const auto& entry : *list) line += " " + (describe_ ? describe_(entry) : entry.Text);
    if (list->empty()) line += " -";
    journal_.push_back(line);
    if (list->empty()) {
      callback();
      return;
    }
    if (PanelShowing()) throw Engine::InvalidOperationError("the panel is already showing");
    panelList_ = list;
    panelDone_ = std::move(callback);
  }

  // ---- the panel
  bool PanelShowing() const { return panelList_ != nullptr; }
  // The panel's last line is done: it empties the list it was given, then continues.
  void FinishPanel() {
    if (!PanelShowing()) throw Engine::InvalidOperationError("the panel shows nothing");
    const Tarv::DataGame::ChoiceOptionListPtr list = std::exchange(panelList_, nullptr);
    const std::function<void()> done = std::exchange(panelDone_, nullptr);
    list->clear();
    done();
  }
  // The list the panel keeps while it shows (null when it shows nothing).
  const Tarv::DataGame::ChoiceOptionListPtr& PanelList() const { return panelList_; }

  // ---- the record
  void Note(std::string line) { journal_.push_back(std::move(line)); }
  const std::vector<std::string>& Journal() const { return journal_; }
  const std::vector<std::vector<std::string>>& Encounters() const { return encounters_; }
  bool Ended() const { return ended_; }

 private:
  Tarv::Core::TypeEventBus::Handler<Tarv::DataGame::ScriptSignal> SignalHandler() {
    return Tarv::Core::TypeEventBus::Handler<Tarv::DataGame::ScriptSignal>::Bind(
        this, &RecordingStageRunner::OnSignal);
  }
  void OnSignal(const Tarv::DataGame::ScriptSignal& signal) {
    journal_.push_back(" signal " + signal.Text);
  }

  Engine::Ref<Tarv::DataGame::ChoiceScript> script_;
  Describe describe_;
  std::vector<std::string> journal_;
  std::vector<std::vector<std::string>> encounters_;
  Tarv::DataGame::ChoiceOptionListPtr panelList_;
  std::function<void()> panelDone_;
  bool ended_ = false;
};

}  // namespace Orlith::Testing
