// Browsing the questions of one topic, with the right answer set in bold and
// marked. Paging stops at the first and the last question.
#include "platform/platform.h"
#include "questions/topics.h"
#include "shell/frame.h"
#include "shell/parse_decimal.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace {

enum : int {
  kQuestionText = 11,  // answers a, b, c follow as 12, 13, 14
  kPreviousQuestion = 15,
  kNextQuestion = 16,
  kFirstMark = 22,  // marks of answers a, b, c: 22, 23, 24
};

const TopicBinding kBindings[] = {
    {1, "Allgemeine Fischkunde - Fragen und Antworten anschauen"},
    {2, "Spezielle Fischkunde - Fragen und Antworten anschauen"},
    {3, "Gewässerkunde und Fischhege - Fragen und Antworten anschauen"},
    {4, "Natur und Tierschutz - Fragen und Antworten anschauen"},
    {5, "Gerätekunde - Fragen und Antworten anschauen"},
    {6, "Gesetzteskunde - Fragen und Antworten anschauen"},
};

const TopicBinding* gBinding = &kBindings[0];

void DrawQuestion() {
  const TextRow& row = QuestionRow(gBinding->topic, CurrentItem);
  CreateStyledLabel(kQuestionText, 40, 30, 500, 80, row[1], kCentred | kSunken);
  ApplyGadgetFont(kQuestionText, GetFontHandle(EmphasisFont));
  for (int answer = 1; answer <= 3; ++answer) {
    CreateStyledLabel(kQuestionText + answer, 40, 50 + 100 * answer, 500, 80, row[1 + answer],
                      kCentred | kSunken);
  }

  const std::int32_t right = ParseDecimal(row[5]);
  if (right >= 1 && right <= 3) {
    ApplyGadgetFont(kQuestionText + right, GetFontHandle(EmphasisFont));
    for (int answer = 1; answer <= 3; ++answer) {
      CreatePictureView(kFirstMark + answer - 1, 560, 50 + 100 * answer, 80, 80,
                        GetImageHandle(answer == right ? CorrectMark : WrongMark));
    }
  } else {
    // No answer is named right: no marks, also none left from the question
    // shown before.
    for (int answer = 1; answer <= 3; ++answer) FreeGadget(kFirstMark + answer - 1);
  }

  CreateBottomRow(kPreviousQuestion, "<== Vorherige Frage", kNextQuestion, "Nächste Frage ==>");
}

void StartAtFirstQuestion() { CurrentItem = 1; }

void OnGadgetEvent() {
  if (NextScreen == kPreviousQuestion) StepStopping(-1);
  if (NextScreen == kNextQuestion) StepStopping(+1);
}

// The browse screen of the topic that gBinding names. Every visit starts at
// the topic's first question.
void BrowseQuestions() {
  ItemLimit = static_cast<std::int8_t>(QuestionCount[gBinding->topic]);
  RunTrainerScreen({.caption = gBinding->caption,
                    .onOpen = StartAtFirstQuestion,
                    .draw = DrawQuestion,
                    .onGadgetEvent = OnGadgetEvent});
}

void BrowseTopic(int topic) {
  gBinding = &kBindings[topic - 1];
  BrowseQuestions();
}

}  // namespace

void BrowseTopic1() { BrowseTopic(1); }
void BrowseTopic2() { BrowseTopic(2); }
void BrowseTopic3() { BrowseTopic(3); }
void BrowseTopic4() { BrowseTopic(4); }
void BrowseTopic5() { BrowseTopic(5); }
void BrowseTopic6() { BrowseTopic(6); }
