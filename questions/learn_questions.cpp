// Learning the questions of one topic: the candidate clicks an answer and
// hears whether it was right. A right answer moves on, a wrong one stays.
// Paging wraps at both ends; the start is a random question.
#include "platform/platform.h"
#include "questions/topics.h"
#include "shell/frame.h"
#include "shell/parse_decimal.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/state.h"

namespace {

enum : int {
  kQuestionButton = 11,  // answers a, b, c follow as 12, 13, 14
  kPreviousQuestion = 15,
  kNextQuestion = 16,
};

const TopicBinding kBindings[] = {
    {1, "Allgemeine Fischkunde"}, {2, "Spezielle Fischkunde"},
    {3, "Gewässerkunde und Fischhege"}, {4, "Natur- und Tierschutz"},
    {5, "Gerätekunde"}, {6, "Gesetzeskunde"},
};

const TopicBinding* gBinding = &kBindings[0];

void DrawQuestion() {
  const TextRow& row = QuestionRow(gBinding->topic, CurrentItem);
  for (int i = 0; i <= 3; ++i) {
    CreateStyledButton(kQuestionButton + i, 30, 30 + (i == 0 ? 0 : 20 + 100 * i), 500, 80,
                       row[1 + i], kMultiLine);
  }
  ApplyGadgetFont(kQuestionButton, GetFontHandle(EmphasisFont));
  for (int i = 1; i <= 3; ++i) ApplyGadgetFont(kQuestionButton + i, GetFontHandle(LargeFont));
  CreateBottomRow(kPreviousQuestion, "<== Vorherige Frage", kNextQuestion, "Nächste Frage ==>");
}

void Answer(std::uint8_t answer) {
  ChosenAnswer = answer;
  const TextRow& row = QuestionRow(gBinding->topic, CurrentItem);
  if (ParseDecimal(row[5]) == ChosenAnswer) {
    PlayAnswerSound(1);
    CurrentItem = static_cast<std::int8_t>(CurrentItem + 1);
  } else {
    PlayAnswerSound(2);
  }
}

void OnGadgetEvent() {
  switch (NextScreen) {
    case kQuestionButton + 1:
    case kQuestionButton + 2:
    case kQuestionButton + 3:
      Answer(static_cast<std::uint8_t>(NextScreen - kQuestionButton));
      break;
    case kPreviousQuestion:
      StepWrapping(-1);
      break;
    case kNextQuestion:
      StepWrapping(+1);
      break;
    default:
      break;
  }
  // A right answer on the last question stays on it.
  if (CurrentItem > ItemLimit) CurrentItem = ItemLimit;
}

// The learn screen of the topic that gBinding names.
void LearnQuestions() {
  ItemLimit = static_cast<std::int8_t>(QuestionCount[gBinding->topic]);
  ChooseRandomStartItem();
  ChosenAnswer = 0;
  RunTrainerScreen(
      {.caption = gBinding->caption, .draw = DrawQuestion, .onGadgetEvent = OnGadgetEvent});
  ChosenAnswer = 0;
}

void LearnTopic(int topic) {
  gBinding = &kBindings[topic - 1];
  LearnQuestions();
}

}  // namespace

void LearnTopic1() { LearnTopic(1); }
void LearnTopic2() { LearnTopic(2); }
void LearnTopic3() { LearnTopic(3); }
void LearnTopic4() { LearnTopic(4); }
void LearnTopic5() { LearnTopic(5); }
void LearnTopic6() { LearnTopic(6); }
