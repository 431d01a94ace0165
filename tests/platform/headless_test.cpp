// The headless backend: scripted input, end of input, the virtual clock, the screen read back,
// the log of beeps, sounds, programs and picture calls, and the program-main wrapper.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/truth.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {

namespace hl = plat::headless;

// Asking for more events than the script holds ends in EndOfInput, so n must not exceed what was
// pushed.
std::vector<int> ReadCodes(int n) {
  std::vector<int> codes;
  for (int i = 0; i < n; ++i) codes.push_back(plat::WaitEvent().Code());
  return codes;
}

TEST(Headless, ScriptedKeysComeInOrderThenInputEnds) {
  hl::PushKey('Y');
  // These bytes pass through the decoder: ESC [ B becomes one Down key, and the ESC with nothing
  // after it becomes the ESC key. With the keys around them that makes seven codes, the line feed
  // arriving as Enter.
  hl::PushBytes("\x1b[B\x1b");
  hl::PushKey(KeyF10);
  hl::PushText("ab\n");
  hl::PushClick(3, 7, 2);
  EXPECT_EQ(ReadCodes(7), (std::vector<int>{'Y', KeyDown, KeyEsc, KeyF10, 'a', 'b', KeyEnter}));
  plat::KeyEvent click = plat::WaitEvent();
  EXPECT_EQ(click.kind, plat::KeyEvent::Mouse);
  EXPECT_EQ(click.mouseKind, plat::kMousePressed);
  EXPECT_EQ(click.button, 2);
  EXPECT_EQ(click.row, 3);
  EXPECT_EQ(click.col, 7);
  EXPECT_THROW(plat::WaitEvent(), plat::EndOfInput);
  // The end is not used up by being reported, so a program that catches it once cannot go on
  // waiting.
  EXPECT_THROW(plat::WaitEvent(), plat::EndOfInput) << "and stays ended";
}

TEST(Headless, ShiftTabAndDoubleClickPushes) {
  hl::PushKey(KeyShiftTab);
  hl::PushClick(1, 1, 1, true);
  plat::KeyEvent ev = plat::WaitEvent();
  // The key has its own code and also carries the shift state, so both ways of testing for it
  // work.
  EXPECT_EQ(ev.Code(), KeyShiftTab);
  EXPECT_EQ(ev.ctrl, plat::kShift);
  EXPECT_EQ(plat::WaitEvent().mouseKind, plat::kMouseDouble);
}

TEST(Headless, PollAndTypeAheadKeepTheScript) {
  plat::KeyEvent ev;
  // An empty script makes a poll return false and not throw; the end is reported by a wait.
  EXPECT_FALSE(plat::PollEvent(ev));
  EXPECT_FALSE(plat::EventPending());
  hl::PushText("xy");
  // The script's keys count as typed only when read, so a discard of type-ahead keeps them.
  plat::FlushEvents();
  EXPECT_TRUE(plat::EventPending());
  ASSERT_TRUE(plat::PollEvent(ev));
  EXPECT_EQ(ev.Code(), 'x');
  ASSERT_TRUE(plat::WaitEventFor(ev, 1000));
  EXPECT_EQ(ev.Code(), 'y');
  EXPECT_EQ(plat::NowMs(), 0u) << "a pending key costs no time";
}

// A look that finds the script used up marks the run spent; each way of giving input must
// make the next look find it again.
TEST(Headless, InputGivenAfterASpentLookIsFound) {
  const struct {
    const char* how;
    void (*give)();
    // A click is no key, so its code is 0.
    int code;
  } cases[] = {
      {"a key", [] { hl::PushKey('k'); }, 'k'},
      {"a text", [] { hl::PushText("t"); }, 't'},
      {"bytes", [] { hl::PushBytes("b"); }, 'b'},
      {"a click", [] { hl::PushClick(2, 3); }, 0},
  };
  for (const auto& c : cases) {
    plat::KeyEvent ev;
    ASSERT_FALSE(plat::PollEvent(ev)) << c.how;
    ASSERT_FALSE(plat::PollEvent(ev)) << c.how << ": a second look finds nothing too";
    c.give();
    // This read uses up what was given, so the next case starts from an empty script again.
    ASSERT_TRUE(plat::PollEvent(ev)) << c.how;
    EXPECT_EQ(ev.Code(), c.code) << c.how;
  }
}

// The sum runs 1500 + 2500 = 4000, then 6000 more and a quarter second from Delay, which takes
// seconds, for 10250. A wait that times out costs its full length, and a negative sleep costs
// nothing.
TEST(Headless, VirtualClockCostsNoRealTime) {
  uint64_t realStart = plat::detail::RealMs();
  EXPECT_EQ(plat::NowMs(), 0u);
  plat::SleepMs(1500);
  EXPECT_EQ(plat::NowMs(), 1500u);
  plat::KeyEvent ev;
  EXPECT_FALSE(plat::WaitEventFor(ev, 2500));
  EXPECT_EQ(plat::NowMs(), 4000u);
  hl::AdvanceClock(6000);
  gfx::Delay(0.25);
  EXPECT_EQ(plat::NowMs(), 10250u);
  plat::SleepMs(-5);
  EXPECT_EQ(plat::NowMs(), 10250u);
  // More than ten virtual seconds have passed, so a real sleep anywhere above would break this
  // bound.
  EXPECT_LT(plat::detail::RealMs() - realStart, 1000u);
}

// The first loop waits 1000 virtual seconds and must be let through. The second would wait 100000,
// more than the 86400 of a day, so the limit is reached before it ends.
TEST(Headless, IdleWaitsWithNoInputLeftEndTheRun) {
  plat::KeyEvent ev;
  // A timed pop-up ends by itself many times over...
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(plat::WaitEventFor(ev, 1000));
  // ...but a loop that waits a whole virtual day for a key that never comes does not hang.
  EXPECT_THROW(
      {
        for (int i = 0; i < 100000; ++i) plat::WaitEventFor(ev, 1000);
      },
      plat::EndOfInput);
}

TEST(Headless, ScreenReadsBackAsUtf8AndAttributes) {
  con::WriteAt(1, 1, "\xC9\xCD\xBB", 0x1F);
  con::WriteAt(2, 1, "Hi \xFE\xF9", 0x70);
  auto text = hl::ScreenText();
  ASSERT_EQ(text.size(), 25u);
  // Each of these characters takes three bytes in UTF-8, so nine bytes cover three cells. In the
  // next row "Hi " takes three and the two buttons six.
  EXPECT_EQ(text[0].substr(0, 9), "\u2554\u2550\u2557");
  EXPECT_EQ(text[1].substr(0, 9), "Hi \u25A0\u2219");
  EXPECT_EQ(text[24], std::string(80, ' '));
  auto attrs = hl::ScreenAttrs();
  ASSERT_EQ(attrs.size(), 25u);
  EXPECT_EQ(attrs[0].size(), 160u);
  // Two hex digits a cell make 160 for a row. The fourth cell was not written and still has the
  // default 07.
  EXPECT_EQ(attrs[0].substr(0, 8), "1F1F1F07");
  EXPECT_EQ(attrs[1].substr(0, 4), "7070");
}

TEST(Headless, LogRecordsBeepsSoundsAndPrograms) {
  plat::Beep();
  plat::PlayWavFile("HOMERUN.WAV");
  plat::PlayMidiFile("usan.mid");
  plat::StopMidi();
  plat::StartDetached({"narrvox.exe", "Smith singles to left; Jones scores"});
  plat::RunForeground({"editor", "BASEBALL.CFG"});
  // A program's arguments are joined with blanks in the log. The list is compared before the
  // failing starts below, so it does not say whether those are logged.
  EXPECT_EQ(hl::Log(), (std::vector<std::string>{
                           "beep", "wav: HOMERUN.WAV", "midi: usan.mid",
                           "start: narrvox.exe Smith singles to left; Jones scores",
                           "run: editor BASEBALL.CFG"}));
  EXPECT_FALSE(plat::StartDetached({"no-such-program-corvantis"}));
  EXPECT_EQ(plat::RunForeground({"no-such-program-corvantis"}), -1);
}

TEST(Headless, PictureWindowOnlyWithTheRecorder) {
  EXPECT_FALSE(gfx::Available());
  gfx::GfxWindow(5);
  // Without the recorder a picture call is dropped and leaves no trace in the log.
  EXPECT_TRUE(hl::Log().empty());
  gfx::UseRecorder(true);
  EXPECT_TRUE(gfx::Available());
  gfx::ConsoleGfx(1, 6, 80, 24);
  EXPECT_EQ(gfx::GfxTextHole(3, 2, 3, 40, 10), 0);
  EXPECT_EQ(gfx::FillHole(3), 0);
  gfx::StretchImage("PARK.JPG", 1024, 512);
  gfx::DrawTextRow("Photo credit:  Ann Lee", 0);
  gfx::ConsoleTitle("Corvantis Simulator 4.9.4");
  EXPECT_EQ(hl::Log(), (std::vector<std::string>{
                           "gfx: ConsoleGfx 1 6 80 24", "gfx: GfxTextHole 3 2 3 40 10",
                           "gfx: FillHole 3", "gfx: StretchImage PARK.JPG 1024 512",
                           "gfx: DrawTextRow Photo credit:  Ann Lee 0",
                           "gfx: ConsoleTitle Corvantis Simulator 4.9.4"}));
  // The title is set on the console as well as logged.
  EXPECT_EQ(con::Title(), "Corvantis Simulator 4.9.4");
  // A new headless start turns the recorder off again.
  plat::StartHeadless(25, 80);
  EXPECT_FALSE(gfx::Available());
}

TEST(Headless, SystemVersionNumbers) {
  std::string v = plat::SystemVersion();
  EXPECT_EQ(v.rfind("Linux ", 0), 0u) << v;
  // A kernel release such as 6.1.0-13 has to be cut at the dash, so that the text agrees with the
  // three separate numbers. A fourth part does not exist and gives 0.
  EXPECT_EQ(v.find('-'), std::string::npos) << v;
  EXPECT_EQ(v, "Linux " + std::to_string(gfx::WindowsVersion(1)) + "." +
                   std::to_string(gfx::WindowsVersion(2)) + "." +
                   std::to_string(gfx::WindowsVersion(3)));
  EXPECT_EQ(gfx::WindowsVersion(4), 0);
  plat::LocalTime t = plat::Now();
  EXPECT_GE(t.year, 2024);
  double s = plat::TimeOfDaySeconds();
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, 86400.0);
}

TEST(Headless, ProgramMainTurnsEndOfInputIntoExitStatus3) {
  EXPECT_EQ(plat::RunProgramMain([] { return 0; }), 0);
  plat::StartHeadless(25, 80);
  EXPECT_EQ(plat::RunProgramMain([] { return 7; }), 7);
  plat::StartHeadless(25, 80);
  // The message goes to standard error, so it is captured both to compare it and to keep it out of
  // the test's own output.
  testing::internal::CaptureStderr();
  int status = plat::RunProgramMain([] {
    // Nothing was pushed, so this wait throws EndOfInput. The wrapper catches it, writes the
    // message and returns 3 in place of the 0 below.
    plat::WaitEvent();
    return 0;
  });
  EXPECT_EQ(status, 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "corvantis: input ended\n");
}

// Standard input through the decoder: a pipe stands in for the driver of a scripted run.
TEST(Headless, StandardInputFeedsTheDecoder) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // The real standard input is kept under another number, because dup2 closes it when the pipe
  // takes its place.
  int savedStdin = dup(STDIN_FILENO);
  ASSERT_GE(savedStdin, 0);
  dup2(pipeFds[0], STDIN_FILENO);
  close(pipeFds[0]);
  const std::string bytes = "n\x1b[6~\r\n\xe2\x95\x91";
  ASSERT_EQ(write(pipeFds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // The writing end must be closed, or the reader would wait for more bytes and never see the end
  // of input.
  close(pipeFds[1]);

  plat::StartHeadless(25, 80, true);
  std::vector<int> codes;
  bool ended = false;
  try {
    // Ten reads are more than the four keys in the pipe, so the loop is left by the exception. CR
    // LF counts as one Enter, and the last three bytes are one UTF-8 character, the double
    // vertical line of glyph 186.
    for (int i = 0; i < 10; ++i) codes.push_back(plat::WaitEvent().Code());
  } catch (const plat::EndOfInput&) {
    ended = true;
  }
  // Standard input is put back before anything is checked, so a failing check does not leave it on
  // the pipe.
  dup2(savedStdin, STDIN_FILENO);
  close(savedStdin);
  plat::StartHeadless(25, 80);  // no screen dump of this test at exit
  EXPECT_TRUE(ended);
  EXPECT_EQ(codes, (std::vector<int>{'n', KeyPgDn, KeyEnter, 186}));
}

TEST(Processes, OutsideProgramsRunFromAnArgumentVector) {
  using plat::detail::SpawnAndWait;
  // The program's own exit status is returned. -1 stands for a program that could not be started,
  // an empty argument list included.
  EXPECT_EQ(SpawnAndWait({"true"}), 0);
  EXPECT_EQ(SpawnAndWait({"sh", "-c", "exit 5"}), 5);
  // Text with shell characters reaches the program as one argument, never a command.
  EXPECT_EQ(SpawnAndWait({"test", "a; exit 9", "=", "a; exit 9"}), 0);
  EXPECT_EQ(SpawnAndWait({"no-such-program-corvantis"}), -1);
  EXPECT_EQ(SpawnAndWait({}), -1);
  EXPECT_TRUE(plat::detail::SpawnDetached({"true"}));
  EXPECT_FALSE(plat::detail::SpawnDetached({"no-such-program-corvantis"}));
  int pid = 0;
  // The process number is asked for so the test can end the program. Without the signal the wait
  // below would last the full 30 seconds.
  ASSERT_TRUE(plat::detail::SpawnDetached({"sleep", "30"}, &pid));
  EXPECT_GT(pid, 0);
  kill(pid, SIGTERM);
  int st = 0;
  // waitpid accepts just the caller's own children, so this also shows that the detached program
  // is a direct child, and it clears away the ended process.
  EXPECT_EQ(waitpid(pid, &st, 0), pid);
  // A bare name is searched for, while one with a slash is taken as a path.
  EXPECT_TRUE(plat::ProgramExists("sh"));
  EXPECT_FALSE(plat::ProgramExists("no-such-program-corvantis"));
  EXPECT_TRUE(plat::ProgramExists("/bin/sh"));
}

}  // namespace
