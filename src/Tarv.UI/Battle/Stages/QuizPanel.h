#pragma once
// The quiz stage of series A: five fixed questions of five options each, asked one after
// another; after the last answer one row per question shows the question, the right option's
// number, the chosen one's and a right or wrong mark. All right reports the clear with the
// series' result endpoint (ActionPanelApiB::Call1073, the answers attached); otherwise only the
// failure view shows. A failed report hides the overlay and goes to the error handler. The
// exit button returns to the hub in every phase.
// Owned by: their GameObjects (the stage scene ModeSpecial1). Thread: main thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tarv::UI::Panels {

struct QuizQuestion {
  std::int32_t correct = 0;
  std::string question;
  std::array<std::string, 5> options;
};

// The five questions by number 0 to 4.
class QuizQuestionBank final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuizQuestionBank, Engine::Behaviour)

 public:
  QuizQuestionBank();

  const std::map<std::int32_t, QuizQuestion>& Questions() const { return questions_; }

 private:
  std::map<std::int32_t, QuizQuestion> questions_;
};

class QuizOptionToggle final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuizOptionToggle, Engine::Behaviour)
  ENGINE_FIELDS(toggle_, label_)

 public:
  QuizOptionToggle() = default;

  void Relay(bool on);
  void SetLabel(const std::string& text);
  // Off, with the change event raised.
  void Deselect();

  Engine::Event<bool>& Changed() { return changed_; }
  const Engine::Ref<Engine::Toggle>& Toggle() const { return toggle_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> toggle_;
  Engine::Ref<Engine::Text> label_;
  Engine::Event<bool> changed_;
};

class AnswerRowView final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnswerRowView, Engine::Behaviour)
  ENGINE_FIELDS(textLabel_, firstLabel_, secondLabel_, markImage_, rightSprite_, wrongSprite_)

 public:
  AnswerRowView() = default;

  void Set(const std::string& text, std::int32_t first, std::int32_t second, bool right);

  const Engine::Ref<Engine::Text>& FirstLabel() const { return firstLabel_; }
  const Engine::Ref<Engine::Text>& SecondLabel() const { return secondLabel_; }
  const Engine::Ref<Engine::Image>& MarkImage() const { return markImage_; }
  const Engine::Ref<Engine::Sprite>& RightSprite() const { return rightSprite_; }

 private:
  Engine::Ref<Engine::Text> textLabel_;
  Engine::Ref<Engine::Text> firstLabel_;
  Engine::Ref<Engine::Text> secondLabel_;
  Engine::Ref<Engine::Image> markImage_;
  Engine::Ref<Engine::Sprite> rightSprite_;
  Engine::Ref<Engine::Sprite> wrongSprite_;
};

class QuizPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuizPanel, Engine::Behaviour)
  ENGINE_FIELDS(introObject_, quizObject_, resultObject_, startButton_, submitButton_, exitButton_,
                optionToggles_, answerRows_, questionBank_, counterLabel_, questionLabel_,
                passObject_, failObject_)
  ENGINE_INVOKABLE(BeginQuiz, Submit, ExitToHub, Restart)

 public:
  QuizPanel() = default;

  void Init();
  void BeginQuiz();
  void ShowQuestion();
  void OnOptionChanged(std::int32_t index, bool on);
  void SelectOption(std::int32_t index, bool on) { OnOptionChanged(index, on); }
  void Submit();
  void SubmitResult();
  void ExitToHub();
  void Restart();

  std::int32_t SelectedIndex() const { return selectedIndex_; }
  std::int32_t QuestionIndex() const { return questionIndex_; }
  const std::vector<Engine::Ref<QuizOptionToggle>>& OptionToggles() const { return optionToggles_; }
  const std::vector<Engine::Ref<AnswerRowView>>& AnswerRows() const { return answerRows_; }
  const Engine::Ref<Engine::GameObject>& PassObject() const { return passObject_; }
  const Engine::Ref<Engine::GameObject>& FailObject() const { return failObject_; }
  const Engine::Ref<Engine::GameObject>& ResultObject() const { return resultObject_; }
  const Engine::Ref<Engine::Text>& QuestionLabel() const { return questionLabel_; }
  const Engine::Ref<Engine::Text>& CounterLabel() const { return counterLabel_; }

 protected:
  void Start() override;

 private:
  const QuizQuestion* Question(std::int32_t index) const;

  Engine::Ref<Engine::GameObject> introObject_;
  Engine::Ref<Engine::GameObject> quizObject_;
  Engine::Ref<Engine::GameObject> resultObject_;
  Engine::Ref<Engine::Button> startButton_;
  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::Button> exitButton_;
  std::vector<Engine::Ref<QuizOptionToggle>> optionToggles_;
  std::vector<Engine::Ref<AnswerRowView>> answerRows_;
  Engine::Ref<QuizQuestionBank> questionBank_;
  Engine::Ref<Engine::Text> counterLabel_;
  Engine::Ref<Engine::Text> questionLabel_;
  Engine::Ref<Engine::GameObject> passObject_;
  Engine::Ref<Engine::GameObject> failObject_;

  // Every entry is written before it is read; -1 marks none.
  std::array<std::int32_t, 5> answers_{-1, -1, -1, -1, -1};
  Engine::Ref<QuizOptionToggle> selectedToggle_;
  std::int32_t selectedIndex_ = -1;
  std::int32_t questionIndex_ = 0;
};

}  // namespace Tarv::UI::Panels
