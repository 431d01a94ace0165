// The team tables: every per-player and per-team table that a team file fills (loaded by
// game/team_file.cpp) and that the play engine, the managers and the screens read.
//
// Indexing is the game's own, with an unused entry 0:
//   per-player tables  [slot][team]      slot 0..51 (MaxPlayerSlot), team 0..2 (1 visitor, 2 home)
//   pitching tables    [slot][team]      sized to 52 slots although the staff is 10..35
//                                        (MaxPitcherSlot): a position player pressed into
//                                        pitching stays inside the table
//   listed positions   [k][slot][team]   k 1..4 (which listed position) comes first
//   per-team tables    [team]            team 0..2; the six league totals have an entry 3 for
//                                        the normalisation league
// A "roster reference" (RefPtr) is the slot a person was loaded into; tables indexed by it
// (OrigName, SameLastName, the per-game counters) stay with the person when slots move.
// Flags are int32_t holding TrueVal / FalseVal (common/truth.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t MaxPlayerSlot = 51;
constexpr int32_t MaxPitcherSlot = 35;
constexpr int32_t SlotCount = MaxPlayerSlot + 1;   // 0..51
constexpr int32_t TeamCount = 3;                    // 0..2

// Position abbreviations by position code 1..10, with an eleventh entry of one blank (index 11)
// and an unused entry 0.
constexpr std::array<const char*, 12> PosAbbr = {"  ", "P ", "C ", "1B", "2B", "3B", "SS",
                                                 "LF", "CF", "RF", "DH", " "};

// Whether a player who lists no positions can take position pos by the one he plays
// (candidatePos): a catcher only catches, first base takes a first or third baseman, second base
// a second baseman or shortstop, third base a third baseman or shortstop, shortstop only a
// shortstop, any outfield spot any outfielder. Pitcher and designated hitter (and any other
// code) take nobody: who may pitch, and who may bat for the pitcher or the DH, are the callers'
// own rules.
constexpr bool FitsByPosCode(int32_t pos, int32_t candidatePos) {
  switch (pos) {
    case 2: return candidatePos == 2;
    case 3: return candidatePos == 3 || candidatePos == 5;
    case 4: return candidatePos == 4 || candidatePos == 6;
    case 5: return candidatePos == 5 || candidatePos == 6;
    case 6: return candidatePos == 6;
    case 7:
    case 8:
    case 9: return candidatePos >= 7 && candidatePos <= 9;
    default: return false;
  }
}

template <typename T>
using PerPlayer = T[SlotCount][TeamCount];
template <typename T>
using PerTeam = T[TeamCount];

struct TeamTables {
  // --- per player, read from the team file (slot, team) ---
  PerPlayer<std::string> PlayerName{};   // "Last, First" or "Last"
  PerPlayer<std::string> PlatoonCode{};  // column 5
  PerPlayer<std::string> Hand{};         // batting hand R/L/S/B; pitchers R/L, r/l bat the other way
  PerPlayer<std::string> HbpGrade{};     // "A".."J"
  PerPlayer<std::string> PitBatGrade{};  // pitcher's hitting grade "A".."E"
  PerPlayer<int32_t> PosCode{};          // position code 1..10
  PerPlayer<int32_t> RefPtr{};           // roster reference of the person now in the slot
  PerPlayer<int32_t> DatAbIp{};          // at-bats, or innings pitched (0 stored as 1)
  PerPlayer<int32_t> DatH{};
  PerPlayer<int32_t> Dat2B{};
  PerPlayer<int32_t> Dat3B{};
  PerPlayer<int32_t> DatHR{};
  PerPlayer<int32_t> DatBB{};
  PerPlayer<int32_t> DatSO{};
  PerPlayer<int32_t> DatRbiEra{};        // RBI, or ERA x 100
  PerPlayer<int32_t> DatFldW{};          // fielding average x 1000 (or errors), or wins
  PerPlayer<int32_t> DatSbL{};           // stolen bases, or losses
  PerPlayer<int32_t> DatCsS{};           // caught stealing, or saves
  PerPlayer<int32_t> DatG{};             // games
  int32_t PlayPos[5][SlotCount][TeamCount]{};   // listed positions k = 1..4 (0 = none)
  int32_t PlayPosG[5][SlotCount][TeamCount]{};  // games at listed position k (staff: k 1 = starts)
  PerPlayer<int32_t> Speed{};            // running speed 1..9 (0 for pitchers)
  PerPlayer<int32_t> Removed{};          // out of the game (per-game, cleared by ClearGameStats)
  // Own batting of staff pitchers (slots 10..MaxPitcherSlot).
  PerPlayer<int32_t> PitBatAB{};
  PerPlayer<int32_t> PitBatH{};
  PerPlayer<int32_t> PitBatHR{};
  PerPlayer<int32_t> PitBatBB{};
  PerPlayer<int32_t> PitBatSO{};

  // --- per person, by roster reference (reference, team) ---
  PerPlayer<std::string> OrigName{};
  PerPlayer<int32_t> OrigPos{};
  PerPlayer<std::string> OrigHand{};
  PerPlayer<int32_t> SameLastName{};     // another player of the team shares the last name

  // --- replayed-season figures of a statistics set (re-created before each game) ---
  PerPlayer<int32_t> SimG{}, SimAB{}, SimH{}, SimHR{}, SimRBI{}, SimStreak{}, SimBB{}, SimSO{};
  PerPlayer<float> SimIP{};              // pitcher slots: innings + thirds / 3
  PerPlayer<int32_t> SimPitH{}, SimPitER{}, SimW{}, SimL{}, SimSV{}, SimPitBB{}, SimPitSO{};
  PerPlayer<int32_t> RestDays{};         // pitcher slots: rest days still needed (negative = short rest)

  // --- the lineup at the start of the game (slot, team): who was in the slot, at which position
  PerPlayer<int32_t> StartLineupRef{};
  PerPlayer<int32_t> StartLineupPos{};

  // --- per team ---
  PerTeam<std::string> TeamFileName{};   // team data file as given; ".DAT" appended when no "."
  PerTeam<std::string> TeamName{};       // 12 characters, starting with the year's last two digits
  PerTeam<std::string> League{};         // league letter, upper-cased
  PerTeam<std::string> Division{};
  PerTeam<std::string> TeamCentury{};    // first two digits of the season
  PerTeam<std::string> TeamYear{};       // the season, 4 characters
  PerTeam<std::string> TeamLogo{};
  PerTeam<std::string> TeamWL{};         // title of the batting-order panel
  PerTeam<int32_t> StaffEnd{};           // last staff slot (0 = no staff-end marker)
  PerTeam<int32_t> StealData{};          // -1 SB and CS, 1 SB only, 0 neither
  PerTeam<int32_t> ErrData{};            // fielding column holds errors
  PerTeam<int32_t> TeamDH{};             // -1 "DH=Y", 1 "DH=N", 0 not said
  PerTeam<int32_t> Female{};
  PerTeam<int32_t> TeamColor{};          // colour attribute of the team's labels (0 = default)
  PerTeam<float> ParkPE1{}, ParkPE2{};   // park effects (batting, pitching) as factors
  PerTeam<float> ParkBat{}, ParkPit{};   // derived park adjustments
  // League of the team's season.
  PerTeam<float> LgBBRate{}, LgSOperOut{}, LgSORate{}, Lg1BRate{}, Lg2BRate{}, Lg3BRate{},
      LgHRRate{};
  PerTeam<float> Lg1BShare{}, Lg2BShare{}, Lg3BShare{}, LgHRShare{};
  PerTeam<int32_t> LgTeams{};
  PerTeam<int32_t> LgLevel{};
  int32_t LgIP[4]{}, LgH[4]{}, Lg2B[4]{}, Lg3B[4]{}, LgHR[4]{}, LgBB[4]{};  // [3] = norm league
  // Staff and roster figures.
  PerTeam<int32_t> HasPitHR{};
  PerTeam<int32_t> HasGSData{};
  PerTeam<int32_t> HasSaveData{};
  PerTeam<float> StaffGperGS{};
  PerTeam<float> TeamSpeed{};
  PerTeam<int32_t> LineupDup{};

  float NormHRRate = 0.0f;               // HR per batter faced of the normalisation league

  bool operator==(const TeamTables&) const = default;
};
extern TeamTables Teams;

// How often each team's roster slots have been edited, for caches of what a roster yields (the
// computer manager's bench), which compare them with the counts they were built at.
// SlotEdits counts the changes of one slot's player, name, figures or batting hand
// (NoteSlotEdit). RosterEdits counts every change of a slot past the staff end, its removal
// mark and position included (NoteSlotEdit, NoteSlotMark), and every change of removal marks
// or positions of slots not named one by one (NoteRosterEdit: the cleared marks of a new game,
// a restored lineup). Loading a team and the reset of the tables change every slot
// (NoteTeamEdit). Never set back, so an old count cannot come round again. RosterEditSlots
// names the slot of each of the last RosterEditLog counts of RosterEdits (entry count %
// RosterEditLog), -1 where no one slot was named.
constexpr uint64_t RosterEditLog = 8;
extern uint64_t RosterEdits[TeamCount];
extern int32_t RosterEditSlots[TeamCount][RosterEditLog];
extern uint64_t SlotEdits[SlotCount][TeamCount];
inline void NoteRosterEdit(int32_t team) {
  if (team >= 0 && team < TeamCount) RosterEditSlots[team][++RosterEdits[team] % RosterEditLog] = -1;
}
inline void NoteSlotMark(int32_t slot, int32_t team) {
  if (slot >= 0 && slot <= MaxPlayerSlot && team >= 0 && team < TeamCount && slot > Teams.StaffEnd[team])
    RosterEditSlots[team][++RosterEdits[team] % RosterEditLog] = slot;
}
inline void NoteSlotEdit(int32_t slot, int32_t team) {
  if (slot < 0 || slot > MaxPlayerSlot || team < 0 || team >= TeamCount) return;
  ++SlotEdits[slot][team];
  NoteSlotMark(slot, team);
}
inline void NoteTeamEdit(int32_t team) {
  if (team < 0 || team >= TeamCount) return;
  for (auto& slotRow : SlotEdits) ++slotRow[team];
  NoteRosterEdit(team);
}

// One record of the league-average table, built from the configuration file.
struct LeagueAvgRec {
  std::string Year;      // 4 characters: the season, or "DEF " for the league's default record
  std::string League;    // 1 character
  float BBRate = 0.0f;   // walks per batter faced
  float SOperOut = 0.0f; // strikeouts per out
  float SORate = 0.0f;   // strikeouts per batter faced
  float Rate1B = 0.0f, Rate2B = 0.0f, Rate3B = 0.0f, RateHR = 0.0f;  // per batter faced
  float Spare = 0.0f;    // the line's columns 67-72, kept as read; nothing computes with it
  int32_t Teams = 0;
  int32_t IP = 0, H = 0, B2 = 0, B3 = 0, HR = 0, BB = 0;  // season totals
  int32_t Level = 100;   // league level in percent

  bool operator==(const LeagueAvgRec&) const = default;
};

constexpr int32_t MaxLeagueAvg = 300;
// The league-average table: entries 1..LeagueAvgCount (at most 300); entry 0 unused. Filled by
// the configuration reader, read by the team loader.
struct LeagueAverages {
  LeagueAvgRec LeagueAvgTab[MaxLeagueAvg + 1]{};
  int32_t LeagueAvgCount = 0;

  bool operator==(const LeagueAverages&) const = default;
};
extern LeagueAverages LgAvg;

// Re-create the team tables (and the league-average table) empty; each team's roster edits
// count moves on.
void ResetTeamTables();
