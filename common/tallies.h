// The per-game tallies (batting, pitching and fielding counters, team totals, line score, play
// log, substitution histories) and the run's diagnostic counters. Kept by game/tallies.cpp and
// every part of the game; read by the box score, score card and season statistics.
//
// Indexing, with an unused entry 0:
//   batting counters   [reference][team]            reference 0..51 (RefPtr), team 0..2
//   pitching counters  [slot][team]                 staff slots 10..35; sized to 52 so a
//                                                   position player pitching stays in range
//   PosPlayed          [reference][team][position]  position 1..12 (11 pinch-hit, 12 pinch-run)
//   PosPO, PosA        [reference][team][position]  position 1..10
//   InningRuns         [team][inning]               inning 1..30; later innings are not kept
//   iyp                [k][team]                    k 1..51, the k-th pitcher used
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

constexpr int32_t MaxPlayLog = 300;
constexpr int32_t MaxKeptInning = 30;
// Every one of a roster's 51 players can take the mound once (a pitcher who leaves never comes
// back), so the list of pitchers used keeps them all and never runs full.
constexpr int32_t MaxPitchersUsed = 51;

// A field of the play log: always Width characters, blank padded, held in place (a game writes
// about a hundred entries, none of which may cost a heap text) and read as a text.
template <size_t Width>
struct LogField {
  char chars[Width + 1];  // the characters and a terminating zero, for readers that want one

  constexpr LogField() : chars{} {
    for (size_t i = 0; i < Width; ++i) chars[i] = ' ';
  }
  // The text cut or blank-padded to the width.
  explicit LogField(std::string_view text) : LogField() { Assign(text); }
  void Assign(std::string_view text) {
    std::memset(chars, ' ', Width);
    const size_t n = text.size() < Width ? text.size() : Width;
    const char* const from = text.data();
    // The characters copied in two pieces of a fixed size that may overlap (texts are short;
    // a copy of any length would be a library call). The shortest come first: most entries
    // of the play log are a few characters.
    if (n <= 3) {
      if (n >= 2)
        Copy<2>(from, n);
      else if (n == 1)
        chars[0] = from[0];
    } else if (n < 8) {
      Copy<4>(from, n);
    } else if (n < 16) {
      Copy<8>(from, n);
    } else {
      Copy<16>(from, n);
    }
  }

  std::string_view View() const { return std::string_view(chars, Width); }
  operator std::string_view() const { return View(); }
  std::string Str() const { return std::string(chars, Width); }
  const char* c_str() const { return chars; }
  static constexpr size_t size() { return Width; }
  static constexpr bool empty() { return Width == 0; }
  char operator[](size_t i) const { return chars[i]; }
  std::string substr(size_t pos, size_t n = std::string::npos) const { return Str().substr(pos, n); }
  size_t find(std::string_view s, size_t pos = 0) const { return View().find(s, pos); }
  size_t rfind(std::string_view s, size_t pos = std::string::npos) const { return View().rfind(s, pos); }
  bool starts_with(std::string_view s) const { return View().starts_with(s); }

  bool operator==(const LogField&) const = default;
  friend bool operator==(const LogField& field, std::string_view text) { return field.View() == text; }
  friend std::string operator+(std::string text, const LogField& field) { return text.append(field.View()); }
  template <typename Stream>
  friend auto operator<<(Stream& out, const LogField& field) -> decltype(out << field.View()) {
    return out << field.View();
  }

 private:
  // The first n characters of the text, for Piece <= n <= 2 Piece.
  template <size_t Piece>
  void Copy(const char* from, size_t n) {
    if constexpr (Piece <= Width) {
      std::memcpy(chars, from, Piece);
      std::memcpy(chars + n - Piece, from + n - Piece, Piece);
    }
  }
};

// One line of the play log, the score card's source.
struct PlayRec {
  int16_t inning = 0;
  int16_t team = 0;      // the team the entry is about; 0 for a heading
  int16_t player = 0;    // roster reference, 0 = none
  LogField<1> code;      // the entry's kind
  LogField<30> text;
  LogField<2> first{" ."}, second{" ."}, third{" ."};  // " X" occupied after the play
  LogField<2> runs;      // runs the batting team scored on the play

  bool operator==(const PlayRec&) const = default;
};

template <typename T>
using PerRef = T[52][3];

struct GameTallies {
  // Pitching, by pitcher slot and team.
  PerRef<int32_t> PitOuts{}, PitSO{}, PitH{}, PitBB{}, PitR{}, PitBF{}, PitER{}, Pit2B{},
      Pit3B{}, PitHR{}, PitHBP{}, PitBS{}, WarmUp{};
  // Batting, by roster reference and team (vR / vL: against right- and left-handed pitchers).
  PerRef<int32_t> BatAB{}, BatABvR{}, BatABvL{}, BatR{}, BatH{}, BatHvR{}, BatHvL{}, BatRBI{},
      BatHR{}, BatHRvR{}, BatHRvL{}, Bat3B{}, Bat3BvR{}, Bat3BvL{}, Bat2B{}, Bat2BvR{},
      Bat2BvL{}, BatBB{}, BatBBvR{}, BatBBvL{}, BatHBP{}, BatErr{}, BatSO{}, BatSOvR{},
      BatSOvL{}, BatSB{}, BatCS{}, BatGIDP{}, BatSF{}, BatSH{}, StealTry{};
  int32_t InningRuns[3][MaxKeptInning + 1]{};
  // Team totals.
  int32_t Runs[3]{}, Hits[3]{}, Errors[3]{}, CurPitcher[3]{}, np[3]{}, BatUp[3]{},
      DoublePlays[3]{}, LeftOnBase[3]{}, CloserUsed[3]{}, PHUsed[3]{}, PitchCount[3]{},
      TeamStealTry[3]{};
  int32_t iyp[MaxPitchersUsed + 1][3]{};
  std::string WPList[3], PBList[3], HBPList[3];
  // Fielding, by roster reference, team and position.
  uint8_t PosPlayed[52][3][13]{};
  uint8_t PosPO[52][3][11]{};
  uint8_t PosA[52][3][11]{};
  // Play log (entries 1..PlayLogCount) and each batting slot's history of references.
  PlayRec PlayLog[MaxPlayLog + 1];
  int32_t PlayLogCount = 0;
  std::string BatSlotHist[10][3];

  bool operator==(const GameTallies&) const = default;
};
extern GameTallies Tally;

// Diagnostic counters of a run, shown on the tally screen after the games.
struct DebugTally {
  int32_t DbgSBRate40 = 0, DbgSBRate50 = 0, DbgSBRate60 = 0, DbgSBRate70 = 0, DbgSBRate80 = 0,
          DbgSBRate90 = 0, DbgSBRate99 = 0;
  int32_t DbgSB = 0, DbgCS = 0, DbgCatcherErr = 0, DbgDP = 0, DbgPRun = 0, DbgDblSw = 0,
          DbgSacOK = 0, DbgSacFail = 0;
  float DbgSpeedSum = 0.0f;
  int32_t DbgSpeedN = 0, DbgPitchOut = 0, DbgNoPitchOut = 0, DbgWalkAdj = 0, DbgNoWalkAdj = 0,
          DbgIWalk1N = 0, DbgIWalk1A = 0, DbgIWalk2N = 0, DbgIWalk2A = 0, DbgIWalk3N = 0,
          DbgIWalk3A = 0, DbgLostIW = 0, DbgTight = 0, DbgNonTight = 0, DbgRbatRpit = 0,
          DbgRbatLpit = 0, DbgLbatRpit = 0, DbgLbatLpit = 0, DbgBrkPt6Over7 = 0,
          DbgBrkPt6Over10 = 0, DbgMatchUps = 0, DbgPHit = 0, DbgStealAttPit = 0,
          DbgStealSucPit = 0, DbgPArndG2pN = 0, DbgPArndRegN = 0, DbgPArndG2pA = 0,
          DbgPArndRegA = 0, DbgPArndMax = 0, DbgPArndMin = 0, DbgPArndNorm = 0, DbgHBP = 0,
          DbgHBPEstN = 0, DbgHBPEst = 0, DbgPAWalks = 0, DbgLastHRCtr = 0;
  float DbgPitPerGameSum = 0.0f;
  int32_t DbgPitPerGameN = 0;
  int32_t TallyPitChg[11]{}, TallyE[11]{}, TallyPO[11]{}, TallyA[11]{};
  int32_t WPTally = 0, PBTally = 0;  // the run's wild pitches and passed balls
  int32_t DbgShutouts = 0;           // games with a team held scoreless; never reset in a run

  bool operator==(const DebugTally&) const = default;
};
extern DebugTally Dbg;

// Re-create the per-game tallies and the run's diagnostic counters.
void ResetTallies();
