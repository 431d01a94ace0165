// Season records kept by the statistics while games are played: the highlights of the season
// and of the game in progress, and the standings table.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int32_t MaxSeasonHighlights = 400;
constexpr int32_t MaxGameHighlights = 5;
constexpr size_t HighlightRoom = 64;       // characters kept for each highlight text
// The standings table holds at most this many teams (rows 1..1500).
constexpr int32_t MaxStandings = 1500;

// The season's highlights in the order they were raised. Reserve gives every one of the
// MaxSeasonHighlights texts its room at once, so that a highlight raised during a run is copied
// into room already there (a text longer than HighlightRoom takes more, for itself alone).
class HighlightList {
 public:
  void Reserve() {
    if (texts_.size() < static_cast<size_t>(MaxSeasonHighlights)) texts_.resize(MaxSeasonHighlights);
    for (std::string& text : texts_) text.reserve(HighlightRoom);
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string& operator[](size_t i) const { return texts_[i]; }
  void push_back(std::string_view text) {
    if (count_ < texts_.size())
      texts_[count_].assign(text);
    else
      texts_.emplace_back(text);
    ++count_;
  }
  // Empties the list; the room stays for the next run.
  void clear() { count_ = 0; }
  // Two lists are equal when they hold the same texts, whatever room each keeps.
  bool operator==(const HighlightList& other) const {
    return count_ == other.count_ && std::equal(texts_.begin(), texts_.begin() + static_cast<std::ptrdiff_t>(count_),
                                                other.texts_.begin());
  }

 private:
  std::vector<std::string> texts_;  // entries 0..count_-1 are the highlights
  size_t count_ = 0;
};

struct StandingsRow {
  std::string League, Division, Team;
  int32_t Wins = 0, Losses = 0;

  bool operator==(const StandingsRow&) const = default;
};

struct SeasonRecords {
  HighlightList SeasonHighlights;               // at most 400
  std::vector<int32_t> SeasonHighlightGames;    // the game of each, GamesPlayed + 1 when raised
  std::string GameHilite[MaxGameHighlights + 1];  // the first five of the game, 1..5
  int32_t GameHiliteCount = 0;
  std::vector<StandingsRow> Standings;          // rows 1..; entry 0 unused

  bool operator==(const SeasonRecords&) const = default;
};
extern SeasonRecords Season;

void ResetSeasonRecords();

// ---------------------------------------------------------------------------------------------
// The statistics set: one game-log record per game (".STS") and season batting, pitching and
// fielding records per player (".STB", ".STP", ".STF"), kept in memory between load and save.
// Each season table holds its file's records at the same indices: entry 0 is the file's header
// (its record count in the field at bytes 30-33, see StatCount), entries 1..count the records in
// ascending StatKey order, the last of them the all-"Z" sentinel of a new set.

constexpr int32_t StatKeyLength = 29;      // league letter + team name (12) + player name (16)
constexpr int32_t GameLogRecLen = 112;
constexpr int32_t BatStatRecLen = 162;
constexpr int32_t PitStatRecLen = 126;
constexpr int32_t FieldStatRecLen = 202;
constexpr int32_t BatStatStep = 1020;      // tables grow by these many entries at a time
constexpr int32_t PitStatStep = 540;
constexpr int32_t FieldStatStep = 1020;

// The first record of a season file: zero bytes but for the record count (bytes 30-33) and, in
// ".STB" only, the run's game counter at the last save (bytes 34-37).
struct StatHeaderRec {
  int32_t Count = 0;
  int32_t GameCounter = 0;

  bool operator==(const StatHeaderRec&) const = default;
};

struct BatStatRec {
  std::string Key;    // StatKey, 29 characters; empty in the header entry (zero bytes on disk)
  std::string Bats;   // 1 character
  int32_t LastGame = 0, G = 0, AB = 0, ABvR = 0, ABvL = 0, R = 0, H = 0, HvR = 0, HvL = 0,
          RBI = 0, Doubles = 0, DoublesvR = 0, DoublesvL = 0, Triples = 0, TriplesvR = 0,
          TriplesvL = 0, HR = 0, HRvR = 0, HRvL = 0, SB = 0, CS = 0, BB = 0, BBvR = 0, BBvL = 0,
          HBP = 0, SO = 0, SOvR = 0, SOvL = 0, E = 0, Streak = 0, GIDP = 0, SH = 0, SF = 0;
  bool Changed = false;  // changed since the set's last commit (kept in memory only)

  bool operator==(const BatStatRec&) const = default;
};

struct PitStatRec {
  std::string Key;
  std::string Throws;
  int32_t LastGame = 0, G = 0, GS = 0, CG = 0, ShO = 0, IPWhole = 0, IPThirds = 0, R = 0, ER = 0,
          H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, HBP = 0, SO = 0, W = 0, L = 0, SV = 0,
          BS = 0, BF = 0, RestNeed = 0, LastDay = 0, Consecutive = 0;
  bool Changed = false;  // changed since the set's last commit (kept in memory only)

  bool operator==(const PitStatRec&) const = default;
};

struct FieldStatRec {
  std::string Key;
  std::string Throws;
  int32_t G = 0;
  int32_t GamesAt[13]{};    // position codes 1..12
  int32_t ErrorsAt[11]{};   // position codes 1..10
  int32_t PutoutsAt[11]{};
  int32_t AssistsAt[11]{};
  bool Changed = false;  // changed since the set's last commit (kept in memory only)

  bool operator==(const FieldStatRec&) const = default;
};

// One finished game: each team's block, then the pitchers of record (names cut to 14).
struct GameLogTeam {
  std::string League, Division, Team;
  int32_t Runs = 0, Hits = 0, Errors = 0, LOB = 0, DP = 0;

  bool operator==(const GameLogTeam&) const = default;
};
struct GameLogRec {
  GameLogTeam Side[3];      // 1 visitor, 2 home; entry 0 unused
  std::string WinName, LossName, SaveName;

  bool operator==(const GameLogRec&) const = default;
};

struct StatSetTables {
  std::vector<BatStatRec> BatStats = std::vector<BatStatRec>(2);   // entries 0..BatStatCap
  std::vector<PitStatRec> PitStats = std::vector<PitStatRec>(2);
  std::vector<FieldStatRec> FieldStats = std::vector<FieldStatRec>(2);
  int32_t BatStatCap = 1, PitStatCap = 1, FieldStatCap = 1;
  int32_t GameLogNext = 1;                      // record number the next game-log entry takes
  std::string LoadedName;                       // the set the tables were loaded for
  bool RecordingStopped = false;                // a write failed this run: nothing is recorded
  std::vector<std::string> CountedName = std::vector<std::string>(52);  // 1..CountedTotal
  int32_t CountedTotal = 0;

  bool operator==(const StatSetTables&) const = default;
};
// The one instance, defined here so the shared reset can re-create it.
inline StatSetTables StatSet;

// The header count lives where the header record has its bytes 30-33.
inline int32_t& StatCount(std::vector<BatStatRec>& t) { return t[0].LastGame; }
inline int32_t& StatCount(std::vector<PitStatRec>& t) { return t[0].LastGame; }
inline int32_t& StatCount(std::vector<FieldStatRec>& t) { return t[0].G; }

inline void ResetStatSet() { StatSet = StatSetTables{}; }
