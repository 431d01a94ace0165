// Sound effects, fireworks and the home-run banner. The dice and pauses are taken exactly as
// the effects ask even when no sound file or player exists, so a game plays the same with or
// without sound hardware.
#include "toolkit/sounds.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

constexpr int kEffectPauseMs = 400;

// One file of the list at random (a name listed twice is twice as likely), then the pause.
void PlayEffect(std::initializer_list<const char*> files) {
  if (!Disp.SoundEffects) return;
  int32_t k = RandInt(static_cast<int32_t>(files.size()));
  PlayWav(*(files.begin() + (k - 1)));
  plat::SleepMs(kEffectPauseMs);
}

// Console colour for the banner's direct writes.
void SetConsoleColor(int32_t fg, int32_t bg) { con::SetColor(ColorAttr(fg, bg)); }

constexpr std::array<const char*, 15> kBanner = {
    "                                                 ",
    "   HHHH  HHHH   OOOOOO    MMMM  MMMM   EEEEEEEE  ",
    "    HH    HH   OO    OO   MM MMMM MM    EE       ",
    "    HHHHHHHH   OO    OO   MM  MM  MM    EEEEE    ",
    "    HH    HH   OO    OO   MM      MM    EE       ",
    "   HHHH  HHHH   OOOOOO   MMMM    MMMM  EEEEEEEE  ",
    "                                                 ",
    "        RRRRRRR   UUUU  UUUU  NNNN   NNNN        ",
    "         RR  RR    UU    UU    NN N   NN         ",
    "         RRRRRR    UU    UU    NN  N  NN         ",
    "         RR   R    UU    UU    NN   N NN         ",
    "        RRR   RR    UUUUUU    NNNN   NNNN        ",
    "                                                 ",
    "                                                 ",
    "                                                 ",
};

// A point of a ring, printed only inside the console (never wrapped).
void PlotRingPoint(int32_t row, int32_t col, char glyph, int32_t attr) {
  if (row > 0 && row < Geo.ConsoleRows && col > 0 && col < Geo.ConsoleCols)
    QPrint(row, col, std::string(1, glyph), attr);
}

}  // namespace

int32_t PlayWav(const std::string& file) {
  if (file.empty() || !plat::FileExists(file)) return 0;
  plat::PlayWavFile(plat::ResolvePath(file));
  return 0;
}

void WavBunt() { PlayEffect({"57435.wav", "57435.wav"}); }
void WavCatch() { PlayEffect({"3017.wav", "37979.wav"}); }
void WavCatchB() { PlayEffect({"37880.wav", "3017.wav"}); }
void WavFoul() { PlayEffect({"3017.wav", "57430.wav", "37979.wav", "hit.wav"}); }
void WavInPlay() { PlayEffect({"57430.wav", "hit.wav"}); }
void WavLiner() { PlayEffect({"57430.wav", "57430.wav", "3017.wav", "hit.wav"}); }
void WavRoller() { PlayEffect({"57435.wav", "37906.wav"}); }
void WavRollerB() { PlayEffect({"61400.wav", "61714.wav", "hit.wav"}); }
void WavStrikeOut() { PlayEffect({"21904.wav", "61817.wav"}); }
void WavWalk() { PlayEffect({"37909.wav", "37910.wav", "37910.wav", "60290.wav"}); }

void WavHomer() {
  if (!Disp.SoundEffects) return;
  PlayEffect({"37830.wav", "37830.wav", "57430.wav", "hit.wav"});
  // The user's own home-run sound follows the crack of the bat.
  if (Sit.HomeRunHit != 0 && IsSetText(Cfg.HomeRunWav)) PlayWav(Cfg.HomeRunWav);
}

void Fireworks(int32_t& bursts) {
  for (int32_t burst = 1; burst <= bursts; ++burst) {
    int32_t centreRow = RoundHalfEven(4 + RND() * static_cast<float>(Geo.ConsoleRows - 7));
    int32_t centreCol = RoundHalfEven(8 + RND() * static_cast<float>(Geo.ConsoleCols - 15));
    QPrint(centreRow, centreCol, "*", ColorAttr(7, 0));
    int32_t r = 2;
    int32_t rings = RoundHalfEven(5 + 5 * RND());
    int32_t c = Cfg.FireworksColor == "C" ? RoundHalfEven(10 + 6 * RND()) : 7;
    for (int32_t i = 1; i <= rings; ++i) {
      char glyph;
      int32_t colour;
      if (i == 1) {
        glyph = static_cast<char>(250);
        colour = c;
      } else if (i <= 3) {
        glyph = static_cast<char>(249);
        colour = c;
      } else if (i < rings) {
        glyph = '*';
        colour = c - 1;
      } else {
        glyph = static_cast<char>(15);
        colour = c - 2;
      }
      int32_t attr = ColorAttr(colour, 0);
      int32_t lo = RoundHalfEven(-0.707 * r), hi = RoundHalfEven(0.707 * r);
      // The ring is an ellipse flattened to 0.4 in the row direction: one pass by rows and
      // one by columns, so it has no gaps at either end.
      for (int32_t y = lo; y <= hi; ++y) {
        int32_t dx = RoundHalfEven(std::sqrt(static_cast<double>(r * r - y * y)));
        int32_t row = RoundHalfEven(0.4 * y + centreRow);
        PlotRingPoint(row, centreCol - dx, glyph, attr);
        PlotRingPoint(row, centreCol + dx, glyph, attr);
      }
      for (int32_t x = lo; x <= hi; ++x) {
        int32_t dy = RoundHalfEven(0.4 * std::sqrt(static_cast<double>(r * r - x * x)));
        PlotRingPoint(centreRow - dy, centreCol + x, glyph, attr);
        PlotRingPoint(centreRow + dy, centreCol + x, glyph, attr);
      }
      ++r;
    }
    if (RND() < 0.3f) plat::SleepMs(50);
  }
}

void GoneBanner() {
  if (Disp.DisplayOn) plat::SleepMs(2000);
  SetConsoleColor(12, 0);
  int32_t top = Geo.OriginRow + 6, left = Geo.OriginCol + 16;
  int32_t bottom = Geo.OriginRow + 22, right = Geo.OriginCol + 66;
  if (Geo.GfxOn) WinHole(30, top, left, bottom, right);
  DispWindow(top, left, bottom, right, Colors.AttrBox, "", "", 0, 0, 0);
  int32_t attr = ColorAttr(12, 0);
  for (int blink = 0; blink < 5; ++blink) {
    for (size_t i = 0; i < kBanner.size(); ++i)
      QPrint(Geo.OriginRow + 7 + static_cast<int32_t>(i), Geo.OriginCol + 17, kBanner[i], attr);
    plat::SleepMs(200);
    attr = attr == ColorAttr(12, 0) ? ColorAttr(0, 0) : ColorAttr(12, 0);
  }
  const std::string& batter = Teams.PlayerName[Sit.BatterSlot][Sit.it];
  QPrint(Geo.OriginRow + 20, Geo.OriginCol + 35, "...by " + FullName(batter), ColorAttr(12, 0));
  plat::SleepMs(3000);
  if (Cfg.FireworksOpt == "Y") {
    int32_t bursts = 6;
    Fireworks(bursts);
  }
  SetConsoleColor(Colors.SchemeFg, Colors.SchemeBg);
}
