/*
 * Runs the question loop and scores it once at the end. Start wires the buttons and option
 * toggles, then Init either shows the intro or leaves for the hub. The option toggles feed
 * OnOptionChanged, which keeps the current choice in selectedIndex_ and selectedToggle_; Submit
 * stores that choice in answers_ under questionIndex_ and moves on. SubmitResult reads answers_
 * back and relies on every question having passed through Submit first. Options and questions are
 * counted from 0 throughout and gain 1 only when put on screen.
 */
#include "Tarv.UI/Battle/Stages/QuizPanel.h"

#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/Endpoints/AccountRequest415Entry.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Stages/StageTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = StageTexts;

void SetQuizActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- QuizQuestionBank

QuizQuestionBank::QuizQuestionBank() {
  for (std::size_t i = 0; i < Texts::kQuestions.size(); ++i) {
    const Texts::QuizQuestionText& text = Texts::kQuestions[i];
    QuizQuestion question;
    question.correct = text.correct;
    question.question = std::string(text.question);
    // The target array holds five strings, so a question text may not carry more options than
    // that.
    for (std::size_t o = 0; o < text.options.size(); ++o) {
      question.options[o] = std::string(text.options[o]);
    }
    // The position in kQuestions becomes the key, which is what lets questionIndex_ and the slots
    // of answers_ serve directly as lookup numbers.
    questions_.emplace(static_cast<std::int32_t>(i), std::move(question));
  }
}

// ---- QuizOptionToggle

void QuizOptionToggle::Awake() {
  if (!toggle_) return;
  // The listener keeps a Ref and tests it on every call instead of capturing the bare this
  // pointer.
  Engine::Ref<QuizOptionToggle> self(this);
  toggle_->OnValueChanged().AddListener(Engine::Delegate<bool>([self](bool on) {
    if (self) self->Relay(on);
  }));
}

void QuizOptionToggle::Relay(bool on) { changed_.Invoke(on); }

void QuizOptionToggle::SetLabel(const std::string& text) {
  if (label_) label_->SetText(text);
}

void QuizOptionToggle::Deselect() {
  if (toggle_) toggle_->SetIsOn(false);
}

// ---- AnswerRowView

void AnswerRowView::Set(const std::string& text, std::int32_t first, std::int32_t second,
                        bool right) {
  if (textLabel_) textLabel_->SetText(text);
  // Both numbers are printed as given, so the caller passes them already counted from 1.
  if (firstLabel_) firstLabel_->SetText(std::string(Texts::kCorrectPrefix) + std::to_string(first));
  if (secondLabel_) {
    secondLabel_->SetText(std::string(Texts::kChosenPrefix) + std::to_string(second));
  }
  if (markImage_) markImage_->SetSprite(right ? rightSprite_ : wrongSprite_);
}

// ---- QuizPanel

void QuizPanel::Start() {
  if (startButton_) {
    startButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &QuizPanel::BeginQuiz));
  }
  if (submitButton_) {
    submitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &QuizPanel::Submit));
  }
  if (exitButton_) {
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &QuizPanel::ExitToHub));
  }
  Engine::Ref<QuizPanel> self(this);
  for (std::size_t i = 0; i < optionToggles_.size(); ++i) {
    if (!optionToggles_[i]) continue;
    // Each handler captures its own copy of the position, so the panel learns which option changed
    // without searching the list.
    const auto index = static_cast<std::int32_t>(i);
    optionToggles_[i]->Changed().Add([self, index](bool on) {
      if (self) self->OnOptionChanged(index, on);
    });
  }
  Init();
}

void QuizPanel::Init() {
  // Every way into the stage names it in the pending context (its content key); without one
  // the stage was opened with nothing pending.
  const std::shared_ptr<Managers::ScreenSelection>& pending = Managers::ScreenStateStore::Selection;
  if (!pending || pending->TextC.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  Core::LoadingOverlay::HideShared();
  SetQuizActive(introObject_, true);
  SetQuizActive(quizObject_, false);
  SetQuizActive(resultObject_, false);
  questionIndex_ = 0;
}

void QuizPanel::BeginQuiz() {
  SetQuizActive(introObject_, false);
  SetQuizActive(quizObject_, true);
  SetQuizActive(resultObject_, false);
  questionIndex_ = 0;
  ShowQuestion();
}

// Gives null when no bank is assigned or the number has no entry. The pointer leads into the
// bank's map, which is filled in the constructor and only read afterwards.
const QuizQuestion* QuizPanel::Question(std::int32_t index) const {
  if (!questionBank_) return nullptr;
  auto found = questionBank_->Questions().find(index);
  return found == questionBank_->Questions().end() ? nullptr : &found->second;
}

void QuizPanel::ShowQuestion() {
  const QuizQuestion* question = Question(questionIndex_);
  if (!question) return;
  if (counterLabel_) {
    // A question was found, so questionBank_ is set here and needs no second check. With five
    // questions, index 0 shows as 1 of 5.
    counterLabel_->SetText(std::string(Texts::kCounterPrefix) + std::to_string(questionIndex_ + 1) +
                           std::string(Texts::kCounterSeparator) +
                           std::to_string(questionBank_->Questions().size()));
  }
  if (questionLabel_) questionLabel_->SetText(question->question);
  // Stops at the shorter of the two lists, so a scene with fewer toggles than options still works.
  for (std::size_t i = 0; i < question->options.size() && i < optionToggles_.size(); ++i) {
    if (optionToggles_[i]) optionToggles_[i]->SetLabel(question->options[i]);
  }
}

void QuizPanel::OnOptionChanged(std::int32_t index, bool on) {
  // Turning the previous choice off raises this handler again with on = false, which clears
  // the selection; a toggle that is off already raises nothing.
  if (selectedToggle_) selectedToggle_->Deselect();
  // Must follow the Deselect above. Going from option 1 to option 3, the nested call for option 1
  // resets the selection to -1, and only then is 3 stored; in the other order the nested call
  // would wipe the new choice.
  if (on && index >= 0 && static_cast<std::size_t>(index) < optionToggles_.size()) {
    selectedToggle_ = optionToggles_[static_cast<std::size_t>(index)];
    selectedIndex_ = index;
  } else {
    selectedIndex_ = -1;
    selectedToggle_ = {};
  }
}

void QuizPanel::Submit() {
  if (selectedIndex_ == -1) {
    if (Engine::Ref<AlertPopup> alert =
            PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(Texts::kSelectTitle), std::string(Texts::kSelectMessage));
    }
    return;
  }
  // Once the last answer is in, questionIndex_ equals the size of answers_, and this check keeps a
  // further submit from writing past the end.
  if (questionIndex_ < 0 || questionIndex_ >= static_cast<std::int32_t>(answers_.size())) return;
  answers_[static_cast<std::size_t>(questionIndex_)] = selectedIndex_;
  ++questionIndex_;
  selectedIndex_ = -1;
  if (questionIndex_ < Texts::kQuestionCount) {
    // The selection is emptied before the toggle goes off, so the handler this raises finds no
    // previous toggle to deselect and merely sets -1 again. The next question then starts with no
    // choice.
    Engine::Ref<QuizOptionToggle> previous = std::move(selectedToggle_);
    selectedToggle_ = {};
    if (previous) previous->Deselect();
    ShowQuestion();
    return;
  }
  SetQuizActive(introObject_, false);
  SetQuizActive(quizObject_, false);
  SetQuizActive(resultObject_, true);
  SubmitResult();
}

void QuizPanel::SubmitResult() {
  bool allRight = true;
  std::vector<Dto::AccountRequest415Entry> records;
  for (std::int32_t i = 0; i < Texts::kQuestionCount; ++i) {
    const QuizQuestion* question = Question(i);
    // A missing question ends the method before the pass or fail view is set and before anything
    // is sent.
    if (!question) return;
    const std::int32_t answer = answers_[static_cast<std::size_t>(i)];
    const bool right = question->correct == answer;
    if (static_cast<std::size_t>(i) < answerRows_.size() && answerRows_[static_cast<std::size_t>(i)]) {
      // With correct = 2 and answer = 4 the row reads 3 and 5 with the wrong mark, while the
      // record below keeps the uncounted-up 4.
      answerRows_[static_cast<std::size_t>(i)]->Set(question->question, question->correct + 1,
                                                   answer + 1, right);
    }
    Dto::AccountRequest415Entry record;
    record.number = answer;
    record.text = question->question;
    records.push_back(std::move(record));
    allRight = allRight && right;
  }
  SetQuizActive(failObject_, !allRight);
  SetQuizActive(passObject_, allRight);
  if (!allRight) return;
  // Read now and captured by value, so the request does not depend on the pending selection still
  // being there when it runs.
  const std::string battleId = Managers::ScreenStateStore::Selection
                                   ? Managers::ScreenStateStore::Selection->TextA
                                   : std::string();
  // The pass view is already showing at this point, which leaves the success callback with nothing
  // to do.
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kQuizReportId)).FailWithHandle(),
      [battleId, records = std::move(records)] {
        return Http::ActionPanelApiB::Call1073(
            battleId, std::string(Texts::kReportItemA),
            Dto::TextArray(std::vector<std::optional<std::string>>{
                std::string(Texts::kReportIds[0]), std::string(Texts::kReportIds[1])}),
            std::string(Texts::kReportItemB), std::nullopt, Texts::kReportValue, records);
      },
      [](auto) {})
      .Forget();
}

void QuizPanel::ExitToHub() { Core::ScreenNavigator::OpenHomeScene(); }

void QuizPanel::Restart() {
  questionIndex_ = 0;
  ShowQuestion();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::QuizOptionToggle)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::AnswerRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::QuizPanel)
