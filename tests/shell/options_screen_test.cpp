// The options screen as the candidate meets it: its gadgets with the
// volumes, the levels following the track bars on every movement, the sound
// test as it is heard, the volumes kept after leaving and on the learn
// screen, the banners' pages and the banners' sizes across visits.
//
// The sound output is OpenAL's wave writer, so that the sound test can be
// measured in what it recorded; a program of its own for that reason, since
// OpenAL reads its configuration once per process.
#include <unistd.h>

#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

#include "content/embedded.h"
#include "platform/internal.h"  // ReleaseSounds: the recording ends when the output closes
#include "screen_fixture.h"
#include "sound_recording.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/volumes.h"

namespace {

using namespace screen_test;

const std::string kCaption =
    "www.quandel-angelsport.example und Optionen - Auf den entsprechenden Button Drücken um zur "
    "Homepage zu gelangen";
const std::string kNewsPage = "http://www.quandel-angelsport.example/new/index.php?id=65";
const std::string kShopPage = "http://www.quandel-angelsport.example";
const std::string kOutletPage = "http://www.angel-outlet.example/";

using sound_recording::kRate;
constexpr int kWindow = kRate / 100;  // 10 ms
constexpr double kSilence = 1e-4;     // -80 dB of full scale

const auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new sound_recording::WaveOutput("options_screen_test"));

// ---- What was heard ---------------------------------------------------------

// The RMS of 10 ms windows of one channel.
using Envelope = std::vector<double>;

Envelope EnvelopeOf(const std::vector<double>& samples, std::size_t start, std::size_t window,
                    std::size_t count = SIZE_MAX) {
  Envelope envelope;
  for (std::size_t at = start; at + window <= samples.size() && envelope.size() < count;
       at += window) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += samples[i] * samples[i];
    envelope.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  return envelope;
}

// What the output played: the left channel (the sounds are the same on both)
// and its envelope.
struct Recording {
  std::vector<double> samples;
  Envelope envelope;
};

Recording ReadRecording() {
  Recording recording;
  const sound_recording::Recorded recorded = sound_recording::ReadRecording();
  if (!recorded.found) {
    ADD_FAILURE() << "no recording in " << sound_recording::gRecording;
    return recording;
  }
  recording.samples.assign(recorded.left.begin(), recorded.left.end());
  recording.envelope = EnvelopeOf(recording.samples, 0, kWindow);
  return recording;
}

// The spoken phrase of "Soundtest" as its file holds it, at full level: a
// mono 16-bit file with its samples right behind a 44-byte header.
Envelope PhraseEnvelope() {
  const EmbeddedFile file = FindEmbeddedFile("correct.wav");
  if (file.data == nullptr || file.size < 44) {
    ADD_FAILURE() << "correct.wav is not compiled in";
    return {};
  }
  std::uint32_t rate;
  std::memcpy(&rate, file.data + 24, 4);
  std::vector<double> samples((file.size - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t sample;
    std::memcpy(&sample, file.data + 44 + 2 * i, 2);
    samples[i] = sample / 32768.0;
  }
  return EnvelopeOf(samples, 0, rate / 100);
}

// Where something sounds, by window index; pauses between words shorter than
// 0.3 s belong to the same utterance.
struct Utterance {
  std::size_t first;
  std::size_t last;
  double seconds() const { return static_cast<double>(last - first + 1) / 100.0; }
};
std::vector<Utterance> Utterances(const Envelope& envelope) {
  std::vector<Utterance> found;
  for (std::size_t i = 0; i < envelope.size(); ++i) {
    if (envelope[i] <= kSilence) continue;
    if (!found.empty() && i - found.back().last <= 30) {
      found.back().last = i;
    } else {
      found.push_back({i, i});
    }
  }
  return found;
}

double Energy(const Envelope& envelope, std::size_t first, std::size_t last) {
  double sum = 0;
  for (std::size_t i = first; i <= last && i < envelope.size(); ++i) {
    sum += envelope[i] * envelope[i];
  }
  return sum;
}

// How far the end of `heard` differs from the whole phrase: the energy of
// the difference of the two envelopes relative to the phrase's, at the best
// alignment (to the millisecond) near the end of `heard`. Small when the
// phrase ended the utterance alone and whole, from its beginning; large when
// anything else sounded with it.
double MismatchOfPhraseAtEnd(const Recording& recording, const Utterance& heard,
                             const Envelope& phrase) {
  const std::vector<Utterance> own = Utterances(phrase);
  if (own.empty()) return 1e9;
  const std::size_t length = own.front().last - own.front().first + 1;
  const double phraseEnergy = Energy(phrase, own.front().first, own.front().last);
  const long end = static_cast<long>(heard.last + 1) * kWindow;
  double best = 1e9;
  for (long start = end - static_cast<long>(length + 3) * kWindow;
       start <= end - static_cast<long>(length - 3) * kWindow; start += kWindow / 10) {
    if (start < 0) continue;
    const Envelope heardPart =
        EnvelopeOf(recording.samples, static_cast<std::size_t>(start), kWindow, length);
    if (heardPart.size() < length) continue;
    double difference = 0;
    for (std::size_t k = 0; k < length; ++k) {
      const double d = heardPart[k] - phrase[own.front().first + k];
      difference += d * d;
    }
    best = std::min(best, difference / phraseEnergy);
  }
  return best;
}

double Decibels(double energyRatio) { return 10 * std::log10(energyRatio); }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// ---- Acting on the screen ----------------------------------------------------

QSlider* Bar(int id) { return dynamic_cast<QSlider*>(FindGadget(ScreenWindow, id)); }

int BarValue(int id) {
  QSlider* bar = Bar(id);
  return bar ? bar->value() : -1;
}

void PressKeyOn(int id, Qt::Key key) {
  QSlider* bar = Bar(id);
  ASSERT_NE(bar, nullptr);
  QTest::keyClick(bar, key);
}

// The middle of a track bar's thumb, as the style draws it.
QPoint ThumbCentre(QSlider* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  return bar->style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar)
      .center();
}

// The free space left and right of the dark ink of a gadget as it is drawn,
// in pixels; {-1, -1} when it shows no ink.
std::pair<int, int> SpaceBesideInk(int id) {
  QWidget* gadget = FindGadget(ScreenWindow, id);
  if (gadget == nullptr) return {-1, -1};
  const QImage shown = gadget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int left = shown.width(), right = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (qGray(shown.pixel(x, y)) < 100) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  if (right < 0) return {-1, -1};
  const double ratio = gadget->devicePixelRatioF();
  return {static_cast<int>(left / ratio), static_cast<int>((shown.width() - 1 - right) / ratio)};
}

// ---- The fixture -------------------------------------------------------------

class OptionsScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The pictures as the splash leaves them: the outlet banner at 800 x 200.
    LoadInterfacePictures();
    RescaleImage(IntroBanner, 800, 200);
    RescaleImage(OutletBanner, 800, 200);
    // Each test records on its own: the output opens here and writes a new file.
    ASSERT_TRUE(OpenSoundOutput());
    LoadInterfaceSounds();
    BackgroundVolume = 10;
    VoiceVolume = 30;
    ApplyVolumes();
    opened_.clear();
    SetShellCapture([this](const std::string& address) { opened_.push_back(address); });
  }
  void TearDown() override {
    SetShellCapture(nullptr);
    ReleaseSounds();
    ScreenTest::TearDown();
  }

  // Closes the output, which finishes the recording, and returns it.
  static Recording FinishRecording() {
    ReleaseSounds();
    return ReadRecording();
  }

  std::vector<std::string> opened_;
};

struct Gadget {
  int id;
  QRect box;
  const char* text;  // nullptr: a track bar or a banner
};
const Gadget kGadgets[] = {
    {3, {40, 40, 250, 20}, "Hintergrundlautstärke nur Windows Version"},
    {9, {40, 60, 250, 20}, nullptr},
    {13, {40, 100, 250, 20}, "Lautstärke der Sprachausgabe"},
    {19, {40, 120, 250, 20}, nullptr},
    {99, {560, 530, 200, 40}, "Zurück zum Hauptmenu"},
    {88, {300, 80, 60, 40}, "Soundtest"},
    {40, {380, 10, 380, 130}, nullptr},
    {42, {40, 150, 720, 180}, nullptr},
    {41, {40, 340, 720, 180}, nullptr},
};

struct BannerCase {
  int button;
  int picture;
  QSize size;
  std::string page;
};
const BannerCase kBanners[] = {
    {40, NewsBanner, {380, 130}, kNewsPage},
    {42, ShopBanner, {720, 180}, kShopPage},
    {41, OutletBanner, {720, 180}, kOutletPage},
};

TEST_F(OptionsScreenTest, FirstVisitShowsTheStartVolumesAndAppliesThem) {
  // Levels that the screen must replace by the volumes as soon as it stands.
  for (int sound : {BackgroundSound, CorrectSound, WrongSound}) SetSoundLevel(sound, 100);
  NextScreen = kOptions;
  Run(OptionsScreen, {[] {
        EXPECT_EQ(Caption(), kCaption);
        QWidget* window = FindWindowWidget(ScreenWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(800, 600));
        EXPECT_EQ(NextScreen, 0);

        int children = 0;
        for (QObject* child : window->children()) children += child->isWidgetType();
        EXPECT_EQ(children, static_cast<int>(std::size(kGadgets)));
        for (const Gadget& g : kGadgets) {
          SCOPED_TRACE(testing::Message() << "gadget " << g.id);
          ASSERT_NE(FindGadget(ScreenWindow, g.id), nullptr);
          EXPECT_TRUE(FindGadget(ScreenWindow, g.id)->isVisible());
          EXPECT_EQ(Geometry(g.id), g.box);
          if (g.text != nullptr) {
            EXPECT_EQ(GadgetText(ScreenWindow, g.id), g.text);
            EXPECT_EQ(FontOf(g.id), kDefaultFontSeen);
          }
        }
        for (int id : {3, 13, 99}) EXPECT_TRUE(GadgetTextFits(ScreenWindow, id)) << id;
        // "Soundtest" fills its narrow button nearly from edge to edge, but
        // whole, inside the button's frame.
        const auto [soundTestLeft, soundTestRight] = SpaceBesideInk(88);
        EXPECT_GE(soundTestLeft, 3);
        EXPECT_GE(soundTestRight, 3);
        for (int id : {3, 13}) {
          SCOPED_TRACE(testing::Message() << "centred text " << id);
          const auto [left, right] = SpaceBesideInk(id);
          EXPECT_GT(left, 10);
          EXPECT_NEAR(left, right, 2);
        }

        for (int id : {9, 19}) {
          ASSERT_NE(Bar(id), nullptr);
          EXPECT_EQ(Bar(id)->orientation(), Qt::Horizontal);
          EXPECT_EQ(Bar(id)->minimum(), 0);
          EXPECT_EQ(Bar(id)->maximum(), 100);
        }
        EXPECT_EQ(BarValue(9), 10);
        EXPECT_EQ(BarValue(19), 30);
        EXPECT_FLOAT_EQ(SoundGain(BackgroundSound), 0.10f);
        EXPECT_FLOAT_EQ(SoundGain(CorrectSound), 0.30f);
        EXPECT_FLOAT_EQ(SoundGain(WrongSound), 0.30f);

        for (const BannerCase& b : kBanners) {
          SCOPED_TRACE(testing::Message() << "banner " << b.button);
          EXPECT_NE(dynamic_cast<QPushButton*>(FindGadget(ScreenWindow, b.button)), nullptr);
          const QImage face = ShownPicture(b.button);
          EXPECT_EQ(face.size(), b.size);
          EXPECT_EQ(face, NumberedImage(b.picture));
        }
        ClickGadget(ScreenWindow, LeaveButton);
      }});
  EXPECT_EQ(NextScreen, kMainMenu);
}

// Each movement of a thumb, by key or by dragging, is one event; the level
// must have followed it by the time the screen waits for the next one.
TEST_F(OptionsScreenTest, TheLevelsFollowTheTrackBarsOnEveryMovement) {
  constexpr int kWhereTheThumbIs = -1;
  struct Movement {
    const char* what;
    std::function<void()> act;
    int bar;
    int value;  // the bar's value afterwards, or kWhereTheThumbIs in a drag
  };
  QPoint grip;
  const auto press = [&] {
    grip = ThumbCentre(Bar(9));
    QTest::mousePress(Bar(9), Qt::LeftButton, {}, grip);
  };
  const auto dragTo = [&](int dx) {
    return [&, dx] { QTest::mouseMove(Bar(9), grip + QPoint(dx, 0)); };
  };
  const auto key = [](int bar, Qt::Key k) { return [bar, k] { PressKeyOn(bar, k); }; };
  const Movement movements[] = {
      {"Right on the background bar", key(9, Qt::Key_Right), 9, 11},
      {"Page Up on the background bar", key(9, Qt::Key_PageUp), 9, 31},
      {"End on the background bar", key(9, Qt::Key_End), 9, 100},
      {"Left on the background bar", key(9, Qt::Key_Left), 9, 99},
      {"Home on the background bar", key(9, Qt::Key_Home), 9, 0},
      {"Right on the voice bar", key(19, Qt::Key_Right), 19, 31},
      {"End on the voice bar", key(19, Qt::Key_End), 19, 100},
      {"Home on the voice bar", key(19, Qt::Key_Home), 19, 0},
      {"Page Up on the voice bar", key(19, Qt::Key_PageUp), 19, 20},
      {"press on the background thumb", press, 9, kWhereTheThumbIs},
      {"drag 30 pixels right", dragTo(30), 9, kWhereTheThumbIs},
      {"drag 60 pixels right", dragTo(60), 9, kWhereTheThumbIs},
      {"drag 120 pixels right", dragTo(120), 9, kWhereTheThumbIs},
      {"drag back to 60 pixels right", dragTo(60), 9, kWhereTheThumbIs},
      {"release", [&] { QTest::mouseRelease(Bar(9), Qt::LeftButton, {}, grip + QPoint(60, 0)); }, 9,
       kWhereTheThumbIs},
  };

  int background = 10, voice = 30;
  std::vector<int> dragged;  // the background volume after each step of the drag
  // Step i checks what movement i - 1 left, then makes movement i.
  std::vector<Step> script;
  const auto check = [&](const Movement& m) {
    SCOPED_TRACE(m.what);
    ASSERT_NE(Bar(m.bar), nullptr);
    int& volume = m.bar == 9 ? background : voice;
    volume = m.value == kWhereTheThumbIs ? Bar(m.bar)->sliderPosition() : m.value;
    if (m.value == kWhereTheThumbIs) dragged.push_back(volume);
    EXPECT_EQ(BarValue(m.bar), volume);
    EXPECT_EQ(BackgroundVolume, background);
    EXPECT_EQ(VoiceVolume, voice);
    EXPECT_FLOAT_EQ(SoundGain(BackgroundSound), background / 100.0f);
    EXPECT_FLOAT_EQ(SoundGain(CorrectSound), voice / 100.0f);
    EXPECT_FLOAT_EQ(SoundGain(WrongSound), voice / 100.0f);
  };
  for (std::size_t i = 0; i < std::size(movements); ++i) {
    script.push_back([&, i] {
      if (i > 0) check(movements[i - 1]);
      movements[i].act();
    });
  }
  script.push_back([&] {
    check(movements[std::size(movements) - 1]);
    EXPECT_NE(FindWindowWidget(ScreenWindow), nullptr);
    RequestWindowClose(ScreenWindow);
  });
  Run(OptionsScreen, script);

  // The thumb went right with the mouse and back, and the volume with it.
  ASSERT_EQ(dragged.size(), 6u);
  EXPECT_LT(dragged[0], dragged[1]);
  EXPECT_LT(dragged[1], dragged[2]);
  EXPECT_LT(dragged[2], dragged[3]);
  EXPECT_GT(dragged[3], dragged[4]);
  EXPECT_EQ(dragged[4], dragged[5]) << "the release keeps the level";
  EXPECT_EQ(BackgroundVolume, dragged[5]);
}

TEST_F(OptionsScreenTest, SoundTestIsSilentAtVoiceZeroAndAtFullLevelAtHundred) {
  Run(OptionsScreen, {[] { PressKeyOn(19, Qt::Key_Home); },
                      [] {
                        EXPECT_FLOAT_EQ(SoundGain(CorrectSound), 0.0f);
                        ClickGadget(ScreenWindow, 88);
                      },
                      [] {
                        EXPECT_TRUE(SoundIsPlaying(CorrectSound));
                        Sleep(2.0);
                        PressKeyOn(19, Qt::Key_End);
                      },
                      [] { ClickGadget(ScreenWindow, 88); },
                      [] {
                        Sleep(2.0);
                        RequestWindowClose(ScreenWindow);
                      }});
  EXPECT_EQ(SoundStartCount(CorrectSound), 2);
  EXPECT_EQ(SoundStartCount(WrongSound), 0);
  EXPECT_EQ(SoundStartCount(BackgroundSound), 0);

  const Recording recording = FinishRecording();
  const Envelope phrase = PhraseEnvelope();
  const std::vector<Utterance> heard = Utterances(recording.envelope);
  ASSERT_EQ(heard.size(), 1u) << "the test at voice 0 must not be heard";
  const Utterance& full = heard[0];
  EXPECT_NEAR(full.seconds(), Utterances(phrase).front().seconds(), 0.05);
  EXPECT_NEAR(Decibels(Energy(recording.envelope, full.first, full.last) /
                       Energy(phrase, 0, phrase.size() - 1)),
              0.0, 0.5)
      << "voice 100 plays the phrase at its own level";
  EXPECT_LT(MismatchOfPhraseAtEnd(recording, full, phrase), 0.02);
}

TEST_F(OptionsScreenTest, ASecondSoundTestStartsThePhraseAgainFromItsBeginning) {
  VoiceVolume = 100;
  std::chrono::steady_clock::time_point first, second;
  Run(OptionsScreen, {[&] {
                        first = std::chrono::steady_clock::now();
                        ClickGadget(ScreenWindow, 88);
                      },
                      [&] {
                        Sleep(0.5);
                        second = std::chrono::steady_clock::now();
                        ClickGadget(ScreenWindow, 88);
                      },
                      [] {
                        Sleep(2.2);
                        RequestWindowClose(ScreenWindow);
                      }});
  EXPECT_EQ(SoundStartCount(CorrectSound), 2);

  const Recording recording = FinishRecording();
  const Envelope phrase = PhraseEnvelope();
  const std::vector<Utterance> heard = Utterances(recording.envelope);
  ASSERT_EQ(heard.size(), 1u);
  const double gap = std::chrono::duration<double>(second - first).count();
  const double alone = Utterances(phrase).front().seconds();
  // The phrase ran on for its whole length after the second press ...
  EXPECT_GT(heard[0].seconds(), alone + gap - 0.15);
  // ... and alone: the first one stopped when the second began.
  EXPECT_LT(MismatchOfPhraseAtEnd(recording, heard[0], phrase), 0.02);
}

TEST_F(OptionsScreenTest, LeavingKeepsTheVolumesAsLastReadAndTheNextVisitShowsThem) {
  struct Leave {
    const char* how;
    Step step;
    std::int32_t lastEvent;
  };
  const Leave leaves[] = {
      {"Zurück zum Hauptmenu", [] { ClickGadget(ScreenWindow, LeaveButton); }, GadgetEvent},
      {"close box", [] { RequestWindowClose(ScreenWindow); }, CloseRequest},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.how);
    BackgroundVolume = 10;
    VoiceVolume = 30;
    NextScreen = kOptions;
    Run(OptionsScreen, {[] {
                          for (int i = 0; i < 5; ++i) PressKeyOn(9, Qt::Key_Right);
                          PressKeyOn(19, Qt::Key_PageUp);
                        },
                        leave.step});
    EXPECT_EQ(NextScreen, kMainMenu);
    EXPECT_EQ(LastEvent, leave.lastEvent);
    EXPECT_EQ(FindWindowWidget(ScreenWindow), nullptr) << "window 1 still open";
    EXPECT_EQ(BackgroundVolume, 15);
    EXPECT_EQ(VoiceVolume, 50);
    EXPECT_FLOAT_EQ(SoundGain(BackgroundSound), 0.15f);
    EXPECT_FLOAT_EQ(SoundGain(CorrectSound), 0.50f);
    EXPECT_FLOAT_EQ(SoundGain(WrongSound), 0.50f);

    Run(OptionsScreen, {[] {
          EXPECT_EQ(BarValue(9), 15);
          EXPECT_EQ(BarValue(19), 50);
          RequestWindowClose(ScreenWindow);
        }});
    EXPECT_EQ(BackgroundVolume, 15);
    EXPECT_EQ(VoiceVolume, 50);
  }
}

TEST_F(OptionsScreenTest, TheVoiceVolumeReachesTheLearnScreensAnswerSounds) {
  Run(OptionsScreen, {[] {
                        PressKeyOn(19, Qt::Key_End);
                        PressKeyOn(19, Qt::Key_PageDown);
                        PressKeyOn(9, Qt::Key_Home);
                      },
                      [] { ClickGadget(ScreenWindow, LeaveButton); }});
  ASSERT_EQ(VoiceVolume, 80);
  ASSERT_EQ(BackgroundVolume, 0);

  SetQuestions(1, {{"Frage eins", "a) eins a", "b) eins b", "c) eins c", "1"},
                   {"Frage zwei", "a) zwei a", "b) zwei b", "c) zwei c", "1"},
                   {"Frage drei", "a) drei a", "b) drei b", "c) drei c", "1"}});
  SetRandomSource([](int) { return 2; });
  Run(LearnTopic1, {[] { ClickGadget(ScreenWindow, 13); },  // wrong
                    [] {
                      EXPECT_EQ(SoundStartCount(WrongSound), 1);
                      EXPECT_FLOAT_EQ(SoundGain(WrongSound), 0.80f);
                      ClickGadget(ScreenWindow, 12);  // right
                    },
                    [] {
                      EXPECT_EQ(SoundStartCount(CorrectSound), 1);
                      EXPECT_FLOAT_EQ(SoundGain(CorrectSound), 0.80f);
                      EXPECT_FLOAT_EQ(SoundGain(BackgroundSound), 0.0f);
                      RequestWindowClose(ScreenWindow);
                    }});
}

TEST_F(OptionsScreenTest, EachBannerOpensItsOwnPageOncePerClickAndTheScreenStays) {
  std::vector<Step> script;
  for (const BannerCase& b : kBanners) {
    script.push_back([&] { ClickGadget(ScreenWindow, b.button); });
    script.push_back([&] {
      ASSERT_FALSE(opened_.empty());
      EXPECT_EQ(opened_.back(), b.page);
      EXPECT_NE(FindWindowWidget(ScreenWindow), nullptr);
      EXPECT_EQ(NextScreen, b.button);
      // Nothing but a click opens a page: not a mouse move, not the backdrop.
      SendMouseMove(ScreenWindow, 400, 300);
    });
  }
  script.push_back([] { ClickGadget(BackdropWindow, 0); });
  script.push_back([] {
    EXPECT_EQ(NextScreen, 0);
    ClickGadget(ScreenWindow, 41);
  });
  script.push_back([] { ClickGadget(ScreenWindow, 41); });
  script.push_back([] { RequestWindowClose(ScreenWindow); });
  Run(OptionsScreen, script);
  EXPECT_EQ(opened_, (std::vector<std::string>{kNewsPage, kShopPage, kOutletPage, kOutletPage,
                                               kOutletPage}));
  EXPECT_EQ(NextScreen, kMainMenu);
}

TEST_F(OptionsScreenTest, TheBannersKeepTheirStretchedSizesAcrossVisits) {
  ASSERT_EQ(NumberedImage(OutletBanner).size(), QSize(800, 200));
  std::vector<QImage> afterFirst;
  Run(OptionsScreen, {[] { ClickGadget(ScreenWindow, LeaveButton); }});
  for (const BannerCase& b : kBanners) {
    EXPECT_EQ(NumberedImage(b.picture).size(), b.size) << "picture " << b.picture;
    afterFirst.push_back(NumberedImage(b.picture));
  }
  Run(OptionsScreen, {[&] {
        for (std::size_t i = 0; i < std::size(kBanners); ++i) {
          EXPECT_EQ(ShownPicture(kBanners[i].button), afterFirst[i]);
        }
        RequestWindowClose(ScreenWindow);
      }});
  for (std::size_t i = 0; i < std::size(kBanners); ++i) {
    EXPECT_EQ(NumberedImage(kBanners[i].picture), afterFirst[i])
        << "a second visit changed picture " << kBanners[i].picture;
  }
}

}  // namespace
