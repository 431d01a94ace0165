// The league pass of the statistics report: the season files read in step, league by league
// and team by team, giving each team's batting, pitching and fielding sections, then the
// league's summaries by team and its leaders. Each file is walked once, record by record; only
// the league's leader lists and 20 summary lines per kind are held.
#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

#include "common/season_records.h"
#include "common/team_tables.h"
#include "stats/stat_files.h"
#include "common/numeric.h"
#include "stats/stat_rates.h"
#include "stats/stat_report_parts.h"
#include "toolkit/format.h"
#include "toolkit/sorting.h"

namespace statreport {
namespace {

// Counted over the whole file, not per league.
constexpr int32_t MaxBattingRecords = 32766;  // the pass stops after this many batting records
// A team past the twentieth still gets its sections and still counts in the league's batting and
// pitching totals; it only lacks a summary row.
constexpr int32_t SummaryRows = 20;           // teams of a league in each summary
constexpr int32_t LeaderRows = 15;
// Starting key of the lists where the lowest value leads. It has to lie above 99999.0, the limit
// IsShown uses to recognise an unfilled place.
constexpr float LowestLeadsStart = 99999.99f;

const std::string TitleLine = "ZOV 4.9.4" + std::string(25, ' ') + "Corvantis Statistics";
// The 135 blanks put the first "Opp" in columns 136 to 138, the right end of the opponents'
// average (134 to 138); the others follow six columns apart, as the rates do.
const std::string OppHeading = std::string(135, ' ') + "Opp   Opp   Opp   Opp";

// A record key is one league character, 12 of team and 16 of name, 29 together. A key too short
// for the team or name gives blanks of the full width, so tags and columns keep their places. An
// empty key gives an empty league, which matches no real one.
std::string LeagueOf(const std::string& key) { return key.substr(0, 1); }
std::string TeamOf(const std::string& key) { return key.size() >= 13 ? key.substr(1, 12) : std::string(12, ' '); }
std::string NameOf(const std::string& key) { return key.size() >= 29 ? key.substr(13, 16) : std::string(16, ' '); }

// The name up to its first comma; the first 15 characters when it has none.
std::string LastNameOf(const std::string& name) {
  const size_t comma = name.find(',');
  return comma == std::string::npos ? name.substr(0, 15) : name.substr(0, comma);
}

// Builds a mask of as many "#" as the field is wide, so the number comes out right-justified.
std::string Long(int32_t v, int32_t width) { return FormatLong(v, std::string(static_cast<size_t>(width), '#')); }

// ---------------------------------------------------------------------------------------------
// Leader lists: 15 entries of a key and a 29-character tag (team, blank, player name).

enum class Shown { AtLeastThousandth, AboveZero, TagNotEmpty, BelowStart };

// Ranks run from 1 to LeaderRows, which is why the vectors have one element more; element 0 is
// never shown. A list uses either realKeys or wholeKeys, as "real" says, and tags[rank] belongs to
// the key of the same rank.
struct LeaderList {
  const char* title;
  bool real;
  bool lowestLeads;
  Shown shown;
  std::vector<float> realKeys = std::vector<float>(LeaderRows + 1, 0.0f);
  std::vector<int32_t> wholeKeys = std::vector<int32_t>(LeaderRows + 1, 0);
  std::vector<std::string> tags = std::vector<std::string>(LeaderRows + 1);

  // With the usual start of 0 no value could get into a list where the lowest leads, so those keys
  // start very high.
  LeaderList(const char* t, bool r, bool lowest, Shown s) : title(t), real(r), lowestLeads(lowest), shown(s) {
    if (lowestLeads) std::fill(realKeys.begin(), realKeys.end(), LowestLeadsStart);
  }

  // A value strictly better than the fifteenth enters in its place and rises above worse ones;
  // among equal values the one read first stays ahead.
  void Offer(float value, const std::string& tag) {
    // Place 15 is the threshold because each entry is followed by a sort that leaves the worst key
    // there. In an ERA list whose fifteenth is 4.50, a 4.49 replaces it and a 4.50 is ignored.
    const bool better = lowestLeads ? value < realKeys[LeaderRows] : value > realKeys[LeaderRows];
    if (!better) return;
    realKeys[LeaderRows] = value;
    tags[LeaderRows] = tag;
    BubbleSort(realKeys, tags, lowestLeads ? "A" : "D");
  }
  // The argument's type picks the overload: counts come here, rates go to the float version.
  // Whole-number lists always have the highest first, and a count of 0 never enters, since the
  // keys start at 0.
  void Offer(int32_t value, const std::string& tag) {
    if (value <= wholeKeys[LeaderRows]) return;
    wholeKeys[LeaderRows] = value;
    tags[LeaderRows] = tag;
    BubbleSortL(wholeKeys, tags);
  }
  // Tells whether a rank was filled with something worth printing. ERA goes by the tag, because
  // 0.00 is a genuine leading value there; the other list with the lowest first goes by the key
  // still being at its start value.
  bool IsShown(int32_t rank) const {
    switch (shown) {
      case Shown::AtLeastThousandth: return realKeys[rank] >= 0.001f;
      case Shown::AboveZero: return real ? realKeys[rank] > 0.0f : wholeKeys[rank] > 0;
      case Shown::TagNotEmpty: return !tags[rank].empty();
      case Shown::BelowStart: return realKeys[rank] < 99999.0f;
    }
    return false;
  }
};

// These values index the vector from NewLeaderLists, so both must keep the same order. LeaderCount
// is the number of lists, not a list.
enum LeaderIndex {
  LAvg, LRuns, LHits, LHomeRuns, LDoubles, LTriples, LRbi, LWalks, LSteals, LOnBase, LSlugging, LRunsCreated,
  LInnings, LWins, LEra, LStrikeOuts, LSaves, LCompleteGames, LShutOuts, LOppOps, LeaderCount
};

std::vector<LeaderList> NewLeaderLists() {
  return {
      {"Batting Avg", true, false, Shown::AtLeastThousandth},
      {"Runs", false, false, Shown::AboveZero},
      {"Hits", false, false, Shown::AboveZero},
      {"Home Runs", false, false, Shown::AboveZero},
      {"Doubles", false, false, Shown::AboveZero},
      {"Triples", false, false, Shown::AboveZero},
      {"RBI", false, false, Shown::AboveZero},
      {"Walks", false, false, Shown::AboveZero},
      {"Stolen Bases", false, false, Shown::AboveZero},
      {"On-Base Pct.", true, false, Shown::AboveZero},
      {"Slugging", true, false, Shown::AboveZero},
      {"Runs Created Per 27 Outs", true, false, Shown::AboveZero},
      {"Innings", true, false, Shown::AtLeastThousandth},
      {"Wins", false, false, Shown::AboveZero},
      {"ERA", true, true, Shown::TagNotEmpty},
      {"Strike Outs", false, false, Shown::AboveZero},
      {"Saves", false, false, Shown::AboveZero},
      {"Complete Games", false, false, Shown::AboveZero},
      {"ShutOuts", false, false, Shown::AboveZero},
      {"OPS (OBP + Slug.)", true, true, Shown::BelowStart},
  };
}

// Column and width of a key in the 80-column leader row, counted from 1, with the mask that prints
// it.
struct KeyFormat {
  int32_t column, width;
  const char* mask;
};
// Two lists printed side by side, rank by rank.
struct LeaderPair {
  LeaderIndex left, right;
  KeyFormat leftKey, rightKey;
};
// Starts and widths are chosen so that left keys end in column 36 and right keys in column 77
// whatever the mask: 33 + 4 - 1 and 31 + 6 - 1 are both 36, 74 + 4 - 1 and 72 + 6 - 1 are both 77.
constexpr std::array<LeaderPair, 6> BattingPairs = {{
    {LAvg, LRuns, {33, 4, ".###"}, {72, 6, "######"}},
    {LHits, LHomeRuns, {31, 6, "######"}, {72, 6, "######"}},
    {LDoubles, LTriples, {31, 6, "######"}, {72, 6, "######"}},
    {LRbi, LWalks, {31, 6, "######"}, {72, 6, "######"}},
    {LSteals, LOnBase, {31, 6, "######"}, {74, 4, ".###"}},
    {LSlugging, LRunsCreated, {32, 5, "#.###"}, {73, 5, "#0.##"}},
}};
// The innings key starts in column 29, the last one of the left tag, so PutLeader has to place the
// tag first and the key after it.
constexpr std::array<LeaderPair, 4> PitchingPairs = {{
    {LInnings, LWins, {29, 8, "######.#"}, {72, 6, "######"}},
    {LEra, LStrikeOuts, {32, 5, "#0.##"}, {72, 6, "######"}},
    {LSaves, LCompleteGames, {31, 6, "######"}, {72, 6, "######"}},
    {LShutOuts, LOppOps, {31, 6, "######"}, {73, 5, "#.###"}},
}};

// The left list alone selects the heading, which names both lists, so a new pair needs its own
// case here or it gets an empty title. The limits printed are the ones OfferBatting and
// OfferPitching test against.
std::string PairTitle(const LeaderPair& pair, const Qualifiers& q) {
  switch (pair.left) {
    case LAvg:
      return "Batting Avg (Based on " + FormatLong(q.MinPA, "#####") +
             " PA) ====    Runs ================================";
    case LHits: return "Hits ===============================    Home Runs ===========================";
    case LDoubles: return "Doubles ============================    Triples =============================";
    case LRbi: return "RBI ================================    Walks ===============================";
    case LSteals: return "Stolen Bases =======================    On-Base Pct. ========================";
    case LSlugging: return "Slugging ===========================    Runs Created Per 27 Outs ============";
    case LInnings: return "Innings ============================    Wins ================================";
    case LEra:
      return "ERA (Based on " + FormatLong(q.MinInnings, "#####") +
             " Inn) ===========    Strike Outs =========================";
    case LSaves: return "Saves ==============================    Complete Games ======================";
    case LShutOuts: return "ShutOuts ===========================    OPS (OBP + Slug.) ===================";
    default: return {};
  }
}

// Takes the key from the array that fits the list's kind; the other array still holds its start
// values.
void PutLeader(ReportLine& row, int32_t tagColumn, const LeaderList& list, int32_t rank, const KeyFormat& f) {
  row.Put(tagColumn, 29, list.tags[rank]);
  row.Put(f.column, f.width,
          list.real ? FormatNum(list.realKeys[rank], f.mask) : FormatLong(list.wholeKeys[rank], f.mask));
}

template <size_t N>
void WritePairs(const std::array<LeaderPair, N>& pairs, const std::vector<LeaderList>& lists, const Qualifiers& q,
                std::vector<std::string>& out) {
  // Puts a blank line between pairs but none before the first.
  bool first = true;
  for (const LeaderPair& pair : pairs) {
    if (!first) out.emplace_back();
    first = false;
    out.push_back(PairTitle(pair, q));
    const LeaderList& left = lists[pair.left];
    const LeaderList& right = lists[pair.right];
    for (int32_t rank = 1; rank <= LeaderRows; ++rank) {
      const bool showLeft = left.IsShown(rank), showRight = right.IsShown(rank);
      // The two lists may be filled to different depths. A rank is dropped only when neither side
      // has an entry; otherwise the empty side stays blank.
      if (!showLeft && !showRight) continue;
      ReportLine row(80);
      if (showLeft) PutLeader(row, 1, left, rank, pair.leftKey);
      if (showRight) PutLeader(row, 41, right, rank, pair.rightKey);
      out.push_back(NulsToBlanks(row.text));
    }
  }
}

// Takes the lists as non-const because the ERA keys are changed before printing. That does no harm
// later, as the next league starts with new lists.
void WriteLeaders(std::vector<LeaderList>& lists, const std::string& leagueName, const Qualifiers& q,
                  std::vector<std::string>& out) {
  out.insert(out.end(), {"", "", "", "=============================", "League Batting Leaders - " + leagueName,
                         "=============================", ""});
  WritePairs(BattingPairs, lists, q, out);
  out.insert(out.end(), {"", "", "", "==============================", "League Pitching Leaders - " + leagueName,
                         "==============================", ""});
  // The ERA mask has two places before the point, so an ERA of 135.0 is cut to 99.999. Unfilled
  // places are cut as well but stay hidden, since this list is shown by its tags and not by its
  // keys.
  for (float& key : lists[LEra].realKeys) key = std::min(key, 99.999f);
  WritePairs(PitchingPairs, lists, q, out);
}

// ---------------------------------------------------------------------------------------------
// Batting.

BattingCounts CountsOf(const BatStatRec& r) {
  // Games are left out of the counts; a batter's line takes them from the record, and the totals
  // have no games column.
  BattingCounts c;
  c.AB = r.AB;
  c.R = r.R;
  c.H = r.H;
  c.Doubles = r.Doubles;
  c.Triples = r.Triples;
  c.HR = r.HR;
  c.RBI = r.RBI;
  c.BB = r.BB;
  c.SO = r.SO;
  c.SB = r.SB;
  c.CS = r.CS;
  c.E = r.E;
  c.HBP = r.HBP;
  c.GIDP = r.GIDP;
  c.SF = r.SF;
  c.SH = r.SH;
  return c;
}

// The rate columns shared by a batter's line, the team totals and the league's line.
void PutBattingRates(ReportLine& line, const BattingRates& r) {
  // Stolen base percentage stands apart from the other rates, in the gap the callers leave between
  // caught stealing (ends in 128) and double plays (from 135 or 136).
  line.Put(130, 5, FormatNum(r.SBPct, "##0.#"));
  line.Put(148, 5, FormatNum(r.OB, "#.###"));
  line.Put(154, 5, FormatNum(r.Slg, "#.###"));
  line.Put(160, 4, FormatNum(r.HRRate, "#0.#"));
  line.Put(165, 5, FormatNum(r.OPS, "#.###"));
  line.Put(171, 5, FormatNum(r.TAvg, "#.###"));
  line.Put(177, 5, FormatNum(r.RC27, "#0.##"));
}

// A count placed right-justified in its column.
struct CountField {
  int32_t column, width, value;
};

void PutCounts(ReportLine& line, std::initializer_list<CountField> fields) {
  for (const CountField& f : fields) line.Put(f.column, f.width, Long(f.value, f.width));
}

std::string BatterLineText(const std::string& name, const std::string& bats, int32_t games, const BattingCounts& c,
                           const BattingRates& r) {
  ReportLine line(195);
  line.Put(1, 15, name.substr(0, 15));
  line.Put(17, 1, bats);
  // A batter without at-bats gets a blank average rather than a zero.
  if (c.AB > 0) line.Put(19, 5, FormatNum(r.Avg, "#.###"));
  PutCounts(line, {{25, 6, games},     {32, 6, c.AB},      {39, 6, c.R},       {46, 6, c.H},      {53, 6, r.TB},
                   {60, 5, c.Doubles}, {66, 5, c.Triples}, {72, 6, c.HR},      {79, 6, c.RBI},    {86, 5, c.SH},
                   {92, 5, c.SF},      {98, 5, c.HBP},     {104, 6, c.BB},     {111, 6, c.SO},    {118, 5, c.SB},
                   {124, 5, c.CS},     {136, 5, c.GIDP},   {142, 5, c.E}});
  PutBattingRates(line, r);
  // The last name is repeated to the right of the final rate, which ends in column 181.
  line.Put(183, 12, LastNameOf(name));
  return NulsToBlanks(line.text);
}

// Uses the same columns as the batter's line above it, so the figures stand under each other;
// columns without a split count stay blank.
std::string SplitLineText(const char* label, const SplitCounts& s, const SplitRates& r) {
  ReportLine line(170);
  line.Put(1, 15, label);
  // Unlike the batter's own line, which goes by at-bats, a split with at-bats but no hits leaves
  // its average blank.
  if (r.Avg > 0.0f) line.Put(19, 5, FormatNum(r.Avg, "#.###"));
  line.Put(32, 6, Long(s.AB, 6));
  line.Put(46, 6, Long(s.H, 6));
  line.Put(53, 6, Long(r.TB, 6));
  line.Put(60, 5, Long(s.Doubles, 5));
  line.Put(66, 5, Long(s.Triples, 5));
  line.Put(72, 6, Long(s.HR, 6));
  line.Put(104, 6, Long(s.BB, 6));
  line.Put(111, 6, Long(s.SO, 6));
  line.Put(148, 5, FormatNum(r.OB, "#.###"));
  line.Put(154, 5, FormatNum(r.Slg, "#.###"));
  line.Put(160, 4, FormatNum(r.HRRate, "#0.#"));
  line.Put(165, 5, FormatNum(r.OPS, "#.###"));
  return NulsToBlanks(line.text);
}

// The totals of a team ("TEAM TOTALS:") or of a league ("LEAGUE BAT.:" with its letter): the
// same columns, the league's at-bats one place wider.
std::string BattingTotalsText(const std::string& label, const std::string& letter, const BattingCounts& c,
                              const BattingRates& r) {
  ReportLine line(185);
  // The letter decides the layout: empty means a team, anything else a league.
  const bool league = !letter.empty();
  line.Put(1, league ? 12 : 15, label);
  if (league) {
    line.Put(14, 1, letter);
    // The league's field is 30 to 37, the team's 31 to 37 and a batter's 32 to 37. Each wider
    // field begins further left, so the last digits line up.
    PutCounts(line, {{30, 8, c.AB}});
  } else {
    PutCounts(line, {{31, 7, c.AB}});
  }
  line.Put(20, 5, FormatNum(r.Avg, ".####"));
  // Fields are one wider than in a batter's line and start one column earlier, again ending in the
  // same column. Runs fill 38 to 44, and Sorted reads them back from there, so moving them means
  // changing WriteSummaries too.
  PutCounts(line, {{38, 7, c.R},      {45, 7, c.H},       {52, 7, r.TB},   {59, 6, c.Doubles}, {65, 6, c.Triples},
                   {71, 7, c.HR},     {78, 7, c.RBI},     {85, 6, c.SH},   {91, 6, c.SF},      {97, 6, c.HBP},
                   {103, 7, c.BB},    {110, 7, c.SO},     {117, 6, c.SB},  {123, 6, c.CS},     {135, 6, c.GIDP},
                   {141, 6, c.E}});
  PutBattingRates(line, r);
  return NulsToBlanks(line.text);
}

SplitCounts VersusRight(const BatStatRec& r) {
  // The values are matched by position: at-bats, hits, doubles, triples, home runs, walks,
  // strikeouts. VersusLeft has to keep the same order.
  return {r.ABvR, r.HvR, r.DoublesvR, r.TriplesvR, r.HRvR, r.BBvR, r.SOvR};
}
SplitCounts VersusLeft(const BatStatRec& r) {
  return {r.ABvL, r.HvL, r.DoublesvL, r.TriplesvL, r.HRvL, r.BBvL, r.SOvL};
}

// ---------------------------------------------------------------------------------------------
// Pitching.

PitchingCounts CountsOf(const PitStatRec& r) {
  // Innings go over in two parts, whole innings and thirds. Games and starts are not copied; the
  // pitcher's line prints them from the record and the totals have no column for them.
  PitchingCounts c;
  c.CG = r.CG;
  c.ShO = r.ShO;
  c.IPWhole = r.IPWhole;
  c.IPThirds = r.IPThirds;
  c.R = r.R;
  c.ER = r.ER;
  c.H = r.H;
  c.Doubles = r.Doubles;
  c.Triples = r.Triples;
  c.HR = r.HR;
  c.BB = r.BB;
  c.SO = r.SO;
  c.W = r.W;
  c.L = r.L;
  c.SV = r.SV;
  c.BS = r.BS;
  c.HBP = r.HBP;
  c.BF = r.BF;
  return c;
}

void PutOpponentRates(ReportLine& line, const PitchingRates& r) {
  // Pitcher lines and totals share these columns, so both must leave 128 to 156 free.
  line.Put(128, 5, FormatNum(r.SO9, "#0.##"));
  line.Put(134, 5, FormatNum(r.OppAvg, "#.###"));
  line.Put(140, 5, FormatNum(r.OppSlg, "#.###"));
  line.Put(146, 5, FormatNum(r.OppOB, "#.###"));
  line.Put(152, 5, FormatNum(r.OppOPS, "#.###"));
}

std::string PitcherLineText(const PitStatRec& rec, const PitchingCounts& c, const PitchingRates& r) {
  ReportLine line(175);
  const std::string name = NameOf(rec.Key);
  line.Put(1, 15, name.substr(0, 15));
  line.Put(17, 1, rec.Throws);
  line.Put(18, 5, Long(c.W, 5));
  line.Put(24, 5, Long(c.L, 5));
  line.Put(30, 5, Long(c.SV, 5));
  line.Put(36, 4, Long(c.BS, 4));
  line.Put(41, 6, FormatNum(r.ERA, "#0.###"));
  line.Put(48, 5, Long(rec.G, 5));
  line.Put(54, 5, Long(rec.GS, 5));
  line.Put(60, 5, Long(c.CG, 5));
  line.Put(66, 4, Long(c.ShO, 4));
  // The pitcher's line prints ShownIP, while the totals, the leader list and the qualifying test
  // use IP.
  line.Put(71, 8, FormatNum(r.ShownIP, "######.#"));
  line.Put(80, 6, Long(c.H, 6));
  line.Put(87, 6, Long(c.R, 6));
  line.Put(94, 6, Long(c.ER, 6));
  line.Put(101, 6, Long(c.HR, 6));
  line.Put(108, 5, Long(c.HBP, 5));
  line.Put(114, 6, Long(c.BB, 6));
  line.Put(121, 6, Long(c.SO, 6));
  PutOpponentRates(line, r);
  line.Put(158, 15, LastNameOf(name));
  return NulsToBlanks(line.text);
}

// A team's totals ("TEAM TOTALS:", with its won-lost columns) or the league's ("LEAGUE PIT.:"
// with its letter, without them).
std::string PitchingTotalsText(const std::string& label, const std::string& letter, const PitchingCounts& c,
                               const PitchingRates& r) {
  // As in the batting totals, an empty letter means a team. The fields that are wider than a
  // pitcher's start further left and end in the same column: wins fill 17 to 22 here and 18 to 22
  // there.
  ReportLine line(175);
  const bool league = !letter.empty();
  line.Put(1, league ? 12 : 15, label);
  if (league) {
    line.Put(14, 1, letter);
    line.Put(60, 5, Long(c.CG, 5));
  } else {
    line.Put(17, 6, Long(c.W, 6));
    line.Put(23, 6, Long(c.L, 6));
    line.Put(29, 6, Long(c.SV, 6));
    line.Put(35, 5, Long(c.BS, 5));
    line.Put(59, 6, Long(c.CG, 6));
  }
  line.Put(41, 6, FormatNum(r.ERA, "#0.###"));
  // Runs, three lines down, fill columns 86 to 92; WriteSummaries sorts the teams by that text.
  line.Put(65, 5, Long(c.ShO, 5));
  line.Put(70, 9, FormatNum(r.IP, "#######.#"));
  line.Put(79, 7, Long(c.H, 7));
  line.Put(86, 7, Long(c.R, 7));
  line.Put(93, 7, Long(c.ER, 7));
  line.Put(100, 7, Long(c.HR, 7));
  line.Put(107, 6, Long(c.HBP, 6));
  line.Put(113, 7, Long(c.BB, 7));
  line.Put(120, 7, Long(c.SO, 7));
  PutOpponentRates(line, r);
  return NulsToBlanks(line.text);
}

// ---------------------------------------------------------------------------------------------
// Fielding.

// The errors, assists, putouts and fielding percentage that end every fielding line.
std::string FieldingFigures(int32_t errors, int32_t assists, int32_t putouts, ReportLine&& line) {
  // The four figures fill columns 96 to 125. Fielding cuts exactly these 30 characters out of the
  // totals line for the summary, so their places and widths must change together with that code.
  line.Put(96, 7, Long(errors, 7));
  line.Put(104, 7, Long(assists, 7));
  line.Put(112, 7, Long(putouts, 7));
  line.Put(120, 6, FormatNum(FieldingPct(putouts, assists, errors), "#.####"));
  return NulsToBlanks(line.text);
}

// ---------------------------------------------------------------------------------------------
// The pass.

// The records of one season file, numbered as in the file; the header (record 1) and the
// sentinel (the last record) are left out.
template <typename Rec>
struct RecordCursor {
  // Only a reference is held, so the file's bytes must outlive the cursor.
  const std::string& bytes;
  int32_t length;
  bool (*decode)(const std::string&, size_t, Rec&);
  int32_t next = 2;
  int32_t last;
  // With 100-byte records, 500 bytes hold five: last becomes 4 and records 2 to 4 are read. An
  // empty file gives -1, so the cursor is exhausted from the start.
  RecordCursor(const std::string& b, int32_t len, bool (*d)(const std::string&, size_t, Rec&))
      : bytes(b), length(len), decode(d), last(static_cast<int32_t>(b.size() / static_cast<size_t>(len)) - 1) {}
  bool Exhausted() const { return next > last; }
  // The record at the cursor; an empty one past the end.
  Rec Current() const {
    Rec rec;
    // Record n starts at (n - 1) * length. A record that cannot be decoded also comes back empty
    // instead of half filled. Current never moves the cursor; the caller advances next.
    if (Exhausted() || !decode(bytes, static_cast<size_t>(next - 1) * static_cast<size_t>(length), rec)) return Rec{};
    return rec;
  }
};

// These wrappers give the three decoders the one signature the cursor stores as a function
// pointer.
bool DecodeBat(const std::string& b, size_t at, BatStatRec& r) { return DecodeBatStat(b, at, r); }
bool DecodePit(const std::string& b, size_t at, PitStatRec& r) { return DecodePitStat(b, at, r); }
bool DecodeFld(const std::string& b, size_t at, FieldStatRec& r) { return DecodeFieldStat(b, at, r); }

// The rows each league's summaries list, kept by the team sections (the first 20 teams).
struct Summaries {
  // One index stands for the same team in the three arrays. Only the first count rows belong to
  // the current league; starting a league resets count and leaves the old strings in place.
  std::array<std::string, SummaryRows> batting, pitching, fielding;
  int32_t count = 0;
};

// Holds the state of one walk through the three files. The batting file leads: its team and league
// changes decide when the pitching and fielding files are read on. Text is appended to the report
// as it is made, apart from summary rows and leaders, which wait for the league's end.
class Pass {
 public:
  Pass(const SeasonFiles& files, const StatReportOptions& options, const Qualifiers& q,
       std::vector<std::string>& out, bool (*abortRequested)())
      : bat_(files.batting, BatStatRecLen, DecodeBat),
        pit_(files.pitching, PitStatRecLen, DecodePit),
        fld_(files.fielding, FieldStatRecLen, DecodeFld),
        opt_(options),
        q_(q),
        out_(out),
        abort_(abortRequested) {}

  void Run() {
    // The first record is loaded here because League takes its letter from current_. Each call
    // uses up at least that record, so the loop ends.
    battingDone_ = bat_.Exhausted();
    if (!battingDone_) current_ = bat_.Current();
    while (!battingDone_) League();
  }

 private:
  RecordCursor<BatStatRec> bat_;
  RecordCursor<PitStatRec> pit_;
  RecordCursor<FieldStatRec> fld_;
  // Options, qualifiers and output are references to the caller's objects and must live as long as
  // the pass.
  const StatReportOptions& opt_;
  const Qualifiers& q_;
  std::vector<std::string>& out_;
  bool (*abort_)();
  // While battingDone_ is false this is the record at bat_.next, not yet counted. Once it is true
  // the content must not be used as a new record.
  BatStatRec current_;
  bool battingDone_ = false;
  int32_t battingUsed_ = 0;
  std::string league_;
  std::vector<LeaderList> leaders_;
  BattingCounts leagueBatting_;
  PitchingCounts leaguePitching_;
  Summaries summaries_;
  // Batting sets this and keptRow_ for its team; Pitching and Fielding then write to the same row.
  // That is why Batting has to run first for each team.
  bool keptThisTeam_ = false;
  int32_t keptRow_ = 0;

  // The fielding option counts only together with the sections.
  bool FieldingWritten() const { return opt_.Sections && opt_.Fielding; }

  void NextBattingRecord() {
    ++bat_.next;
    ++battingUsed_;
    // Either the end of the file or the record limit ends the pass; current_ is then left as it
    // was.
    if (bat_.Exhausted() || battingUsed_ >= MaxBattingRecords)
      battingDone_ = true;
    else
      current_ = bat_.Current();
    // Asked after the next record is loaded and only if there is one. A true answer ends the
    // batting loop, but the current team's totals, pitching and fielding and the league's
    // summaries and leaders are still written.
    if (!battingDone_ && abort_ != nullptr && abort_()) battingDone_ = true;
  }

  void League() {
    // Kept in a member because current_ already belongs to the next league when the summaries are
    // written.
    league_ = LeagueOf(current_.Key);
    const std::string name = LeagueName(league_);
    if (opt_.Sections) out_.insert(out_.end(), {"", "", TitleLine, "", "", "League: " + name});
    // Leaders, league totals and summary rows start afresh, so nothing carries over from the
    // league before.
    leaders_ = NewLeaderLists();
    leagueBatting_ = {};
    leaguePitching_ = {};
    summaries_.count = 0;
    // Each round handles one team. Batting moves current_ on to the next team, and the other two
    // steps then work from the name saved before.
    while (!battingDone_ && LeagueOf(current_.Key) == league_) {
      const std::string team = TeamOf(current_.Key);
      Batting(team);
      Pitching(team);
      Fielding(team);
    }
    WriteSummaries();
    if (opt_.Leaders) WriteLeaders(leaders_, name, q_, out_);
  }

  void Batting(const std::string& team) {
    // totals takes in the whole team; other takes only the batters below the minimum, who are thus
    // counted in both.
    BattingCounts totals, other;
    bool anyOther = false;
    if (opt_.Sections) {
      std::string header = team;
      // toupper is undefined for negative values, so a char has to pass through unsigned char
      // first.
      for (char& ch : header) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      while (!header.empty() && (header.back() == ' ' || header.back() == '\0')) header.pop_back();
      header += " ";
      // Dashes fill the header up to column 181, where the last rate column ends.
      header.resize(181, '-');
      out_.insert(out_.end(), {"", "", NulsToBlanks(header), "", "Batting", "",
                               "Name                Avg      G     AB   Runs   Hits     TB    2B    3B     HR    RBI"
                               "    SH    SF   HBP     BB     SO    SB    CS   SB%  GIDP   ERR    OB   Slg   HR   OPS"
                               "  TAvg RC/27"});
    }
    // The league is tested too, because two leagues may have a team of the same name next to each
    // other in the file.
    while (!battingDone_ && TeamOf(current_.Key) == team && LeagueOf(current_.Key) == league_) {
      // A reference to current_, which NextBattingRecord overwrites; the record's fields must not
      // be used after that call at the end of the loop.
      const BatStatRec& rec = current_;
      const BattingCounts counts = CountsOf(rec);
      const BattingRates rates = BattingRatesOf(counts);
      // With a minimum of 50, a batter with 49 at-bats goes into "[Other]" and one with 50 gets a
      // line. At 0 nobody is summed away.
      if (rec.AB < opt_.MinAB) {
        other.Add(counts);
        anyOther = true;
      } else if (opt_.Sections) {
        out_.push_back(BatterLineText(NameOf(rec.Key), rec.Bats, rec.G, counts, rates));
        if (opt_.Splits) {
          // The split counts carry no hit batsmen, so the whole record's at-bats and hit-by-pitch
          // count go along for the rates.
          for (const auto& [label, split] : {std::pair{"  .vs RHP", VersusRight(rec)}, std::pair{"  .vs LHP", VersusLeft(rec)}})
            out_.push_back(SplitLineText(label, split, SplitRatesOf(split, rec.AB, rec.HBP)));
        }
      }
      // Runs for batters below the minimum as well: they can appear among the leaders under their
      // own names, and the list's own qualification decides about rates.
      OfferBatting(rec, counts, rates);
      totals.Add(counts);
      NextBattingRecord();
    }
    // The batters below the minimum share one line; it has no split counts and takes no part
    // in the leader lists.
    if (anyOther && opt_.Sections) out_.push_back(BatterLineText("[Other]", " ", 0, other, BattingRatesOf(other)));
    // Cleared before the sections test, so that a team without a row cannot write into the row of
    // the team before it.
    keptThisTeam_ = false;
    if (opt_.Sections) {
      std::string line = BattingTotalsText("TEAM TOTALS:", "", totals, BattingRatesOf(totals));
      out_.push_back(line);
      // Rows are kept only with the sections on; without them the summaries have headings but no
      // team lines.
      if (summaries_.count < SummaryRows) {
        // The summary row is the finished totals line with the team's name put over the label in
        // columns 1 to 15.
        ReportLine kept(line.size());
        kept.text = line;
        kept.Put(1, 15, team);
        keptRow_ = summaries_.count++;
        summaries_.batting[static_cast<size_t>(keptRow_)] = NulsToBlanks(kept.text);
        keptThisTeam_ = true;
      }
    }
    // Done for each team, with or without a summary row or sections.
    leagueBatting_.Add(totals);
  }

  void OfferBatting(const BatStatRec& rec, const BattingCounts& c, const BattingRates& r) {
    const std::string tag = TeamOf(rec.Key) + " " + NameOf(rec.Key);
    // Plate appearances are taken as at-bats plus walks plus hit batsmen; sacrifices are not
    // counted. 270 + 28 + 2 just meets a minimum of 300. The sum is made in 64 bits so that large
    // counts cannot overflow.
    const bool qualified = int64_t{c.AB} + c.BB + c.HBP >= q_.MinPA;
    if (qualified) leaders_[LAvg].Offer(r.Avg, tag);
    leaders_[LRuns].Offer(c.R, tag);
    leaders_[LHits].Offer(c.H, tag);
    leaders_[LHomeRuns].Offer(c.HR, tag);
    leaders_[LDoubles].Offer(c.Doubles, tag);
    leaders_[LTriples].Offer(c.Triples, tag);
    leaders_[LRbi].Offer(c.RBI, tag);
    leaders_[LWalks].Offer(c.BB, tag);
    leaders_[LSteals].Offer(c.SB, tag);
    // Rates need the minimum, or a batter with one hit in one at-bat would lead. Plain counts are
    // offered without it.
    if (qualified) {
      leaders_[LOnBase].Offer(r.OB, tag);
      leaders_[LSlugging].Offer(r.Slg, tag);
      leaders_[LRunsCreated].Offer(r.RC27, tag);
    }
  }

  // Keeps a team's pitching or fielding summary row beside its batting row.
  void Keep(std::array<std::string, SummaryRows>& rows, const std::string& line, const std::string& team,
            size_t length) {
    // Does nothing for a team that got no batting row, so the arrays stay matched by index.
    if (!keptThisTeam_) return;
    ReportLine kept(length);
    kept.text = line;
    // Assigning the text replaced the line's own length, so it is set again, with blanks added if
    // the totals line is shorter.
    kept.text.resize(length, ' ');
    kept.Put(1, 15, team);
    rows[static_cast<size_t>(keptRow_)] = NulsToBlanks(kept.text);
  }

  // A pitching or fielding file out of step with the batting file says so; the section then
  // lists the team its record names.
  void SyncCheck(const std::string& recordKey, const std::string& team, bool written) {
    // Only the message is written; the section goes on. An exhausted file is reported the same
    // way, since its empty record matches no league.
    if (written && (TeamOf(recordKey) != team || LeagueOf(recordKey) != league_))
      out_.push_back("File Synchronization Problem");
  }

  void Pitching(const std::string& battingTeam) {
    // Peeks at the next record without using it up. The loop below reads the same record again.
    const PitStatRec first = pit_.Current();
    SyncCheck(first.Key, battingTeam, opt_.Sections);
    // The section follows the pitching file's own team, not the batting team. Each call therefore
    // takes one team's group of records, and after a mismatch the file still moves on.
    const std::string team = TeamOf(first.Key);
    PitchingCounts totals;
    if (opt_.Sections)
      out_.insert(out_.end(), {"", "Pitching", OppHeading,
                               "Name                 W     L     S   BS    ERA     G    GS    CG  ShO     Inns   Hits"
                               "   Runs   ERun     HR   HBP     BB     SO  SO/9   Avg   Slg    OB   OPS"});
    for (; !pit_.Exhausted(); ++pit_.next) {
      const PitStatRec rec = pit_.Current();
      // A record of another league stops the loop before it is used. If the file has already
      // reached the next league, the team gets no pitcher lines and empty totals, and the cursor
      // waits there.
      if (TeamOf(rec.Key) != team || LeagueOf(rec.Key) != league_) break;
      const PitchingCounts counts = CountsOf(rec);
      // The second argument is false for a single pitcher and true for team and league totals.
      const PitchingRates rates = PitchingRatesOf(counts, false);
      if (opt_.Sections) out_.push_back(PitcherLineText(rec, counts, rates));
      OfferPitching(rec, counts, rates);
      totals.Add(counts);
    }
    if (opt_.Sections) {
      const std::string line = PitchingTotalsText("TEAM TOTALS:", "", totals, PitchingRatesOf(totals, true));
      out_.push_back(line);
      // The row is labelled with the team of the pitching records, which may differ from the
      // batting row's after a synchronization problem.
      Keep(summaries_.pitching, line, team, 175);
    }
    // Won-lost records and saves are the teams' own; the league line leaves them out.
    totals.W = totals.L = totals.SV = totals.BS = 0;
    // Runs after the totals line was written, so the cleared won-lost figures still appear for the
    // team.
    leaguePitching_.Add(totals);
  }

  void OfferPitching(const PitStatRec& rec, const PitchingCounts& c, const PitchingRates& r) {
    const std::string tag = TeamOf(rec.Key) + " " + NameOf(rec.Key);
    // The limit is compared with the innings as a fraction-bearing number, and a pitcher exactly
    // at it qualifies.
    const bool qualified = r.IP >= static_cast<float>(q_.MinInnings);
    leaders_[LInnings].Offer(r.IP, tag);
    leaders_[LWins].Offer(c.W, tag);
    // ERA and opponents' OPS rank the lowest first, so without the limit a pitcher with one
    // scoreless inning would head them.
    if (qualified) leaders_[LEra].Offer(r.ERA, tag);
    leaders_[LStrikeOuts].Offer(c.SO, tag);
    leaders_[LSaves].Offer(c.SV, tag);
    leaders_[LCompleteGames].Offer(c.CG, tag);
    leaders_[LShutOuts].Offer(c.ShO, tag);
    if (qualified) leaders_[LOppOps].Offer(r.OppOPS, tag);
  }

  void Fielding(const std::string& battingTeam) {
    // Works like Pitching: the next record names the team, and its group is read to the end.
    const FieldStatRec first = fld_.Current();
    const bool written = FieldingWritten();
    SyncCheck(first.Key, battingTeam, written);
    const std::string team = TeamOf(first.Key);
    int32_t errors = 0, assists = 0, putouts = 0;
    if (written)
      out_.insert(out_.end(),
                  {"", "Fielding", "", "                                                 Games-By-Position",
                   "Name               Tot      P      C     1B     2B     3B     SS     LF     CF     RF     DH"
                   "    Errors   Assts     POs   Pct%"});
    for (; !fld_.Exhausted(); ++fld_.next) {
      const FieldStatRec rec = fld_.Current();
      if (TeamOf(rec.Key) != team || LeagueOf(rec.Key) != league_) break;
      // Without a fielding section the records are still passed over, so the cursor moves on team
      // by team.
      if (!written) continue;
      int32_t e = 0, a = 0, po = 0;
      // Positions 1 to 9 are the fielding places and 10 is the designated hitter, as in the
      // heading above. The record's figures are kept by position, so the fielder's own line needs
      // their sums.
      for (int32_t p = 1; p <= 10; ++p) {
        AddCapped(e, rec.ErrorsAt[p]);
        AddCapped(a, rec.AssistsAt[p]);
        AddCapped(po, rec.PutoutsAt[p]);
      }
      out_.push_back(FielderLine(rec, e, a, po));
      AddCapped(errors, e);
      AddCapped(assists, a);
      AddCapped(putouts, po);
      if (opt_.FieldingDetail) DetailLines(rec);
    }
    if (written) {
      ReportLine totalsLine(143);
      totalsLine.Put(1, 15, "TEAM TOTALS:");
      const std::string line = FieldingFigures(errors, assists, putouts, std::move(totalsLine));
      out_.push_back(line);
      if (keptThisTeam_) {
        ReportLine kept(46);
        kept.Put(1, 15, team);
        // Offset 95 is column 96. The 30 characters land in 17 to 46: errors in 17 to 23, assists
        // in 25 to 31, putouts in 33 to 39 and the percentage in 41 to 46. WriteSummaries reads
        // the numbers back from these places.
        kept.Put(17, 30, line.substr(95, 30));
        summaries_.fielding[static_cast<size_t>(keptRow_)] = NulsToBlanks(kept.text);
      }
    }
  }

  std::string FielderLine(const FieldStatRec& rec, int32_t errors, int32_t assists, int32_t putouts) {
    ReportLine line(143);
    const std::string name = NameOf(rec.Key);
    line.Put(1, 15, name.substr(0, 15));
    line.Put(17, 6, Long(rec.G, 6));
    for (int32_t p = 1; p <= 10; ++p) {
      // The dash stands where the last digit would be: for position 1 the number fills columns 24
      // to 29 and the dash goes in 29.
      if (rec.GamesAt[p] < 1)
        line.Put(7 * p + 22, 1, "-");
      else
        line.Put(7 * p + 17, 6, Long(rec.GamesAt[p], 6));
    }
    // The last name is repeated behind the percentage, which ends in column 125.
    line.Put(128, 15, LastNameOf(name));
    return FieldingFigures(errors, assists, putouts, std::move(line));
  }

  // One line per position played, when the fielder played more than one (the designated
  // hitter does not count).
  void DetailLines(const FieldStatRec& rec) {
    // Someone who played first base and was designated hitter counts as playing one position and
    // gets no detail, as the single line already says it.
    int32_t played = 0;
    for (int32_t p = 1; p <= 9; ++p)
      if (rec.GamesAt[p] > 0) ++played;
    if (played <= 1) return;
    for (int32_t p = 1; p <= 9; ++p) {
      if (rec.GamesAt[p] <= 0) continue;
      ReportLine line(126);
      line.Put(4, 3, PosAbbr[static_cast<size_t>(p)]);
      // Same formula as in FielderLine, so the games stand under the position's column.
      line.Put(7 * p + 17, 6, Long(rec.GamesAt[p], 6));
      out_.push_back(FieldingFigures(rec.ErrorsAt[p], rec.AssistsAt[p], rec.PutoutsAt[p], std::move(line)));
    }
  }

  // Columns count from 1. A line that ends before the column gives an empty text, which also
  // covers the empty fielding rows left when that section is switched off.
  static std::string Column(const std::string& line, size_t from, size_t count) {
    return line.size() >= from ? line.substr(from - 1, count) : std::string();
  }

  // Reads a printed count back from a line. Blanks and other characters are skipped, so "     12"
  // gives 1 and then 12, and a blank field gives 0. The seven-character fields passed in are too
  // short to overflow the value.
  static int32_t NumberIn(const std::string& line, size_t from, size_t count) {
    const std::string text = Column(line, from, count);
    int32_t value = 0;
    bool negative = false, any = false;
    for (char ch : text) {
      // A minus counts only before the first digit.
      if (ch == '-' && !any) negative = true;
      else if (ch >= '0' && ch <= '9') {
        value = value * 10 + (ch - '0');
        any = true;
      }
    }
    return negative ? -value : value;
  }

  std::vector<std::string> Sorted(const std::array<std::string, SummaryRows>& rows, size_t from, size_t count,
                                  bool descending) const {
    // Copies only the rows of this league; anything beyond count is left from an earlier one.
    std::vector<std::string> kept(rows.begin(), rows.begin() + summaries_.count);
    // Numbers are compared as text. That works because they are right-justified and a blank sorts
    // before a digit: "   698" comes before "  1012". Teams with equal text keep the order of the
    // file.
    std::stable_sort(kept.begin(), kept.end(), [&](const std::string& a, const std::string& b) {
      return descending ? Column(a, from, count) > Column(b, from, count)
                        : Column(a, from, count) < Column(b, from, count);
    });
    return kept;
  }

  void WriteSummaries() {
    out_.insert(out_.end(), {"", "", "", "LEAGUE BATTING SUMMARY BY TEAM", "",
                             "Team                Avg            AB   Runs   Hits     TB    2B    3B     HR    RBI"
                             "    SH    SF   HBP     BB     SO    SB    CS   SB%  GIDP   ERR    OB   Slg   HR   OPS"
                             "  TAvg RC/27"});
    // Columns 39 to 44 hold the runs, so the team that scored most comes first.
    for (const std::string& line : Sorted(summaries_.batting, 39, 6, true)) out_.push_back(line);
    if (opt_.Sections) {
      out_.emplace_back();
      // The rates are worked out from the league's summed counts, not averaged over the teams.
      out_.push_back(BattingTotalsText("LEAGUE BAT.:", league_, leagueBatting_, BattingRatesOf(leagueBatting_)));
    }

    out_.insert(out_.end(), {"", "", "", "LEAGUE PITCHING SUMMARY BY TEAM", "", OppHeading,
                             "Name                 W     L     S   BS    ERA                CG  ShO     Inns   Hits"
                             "   Runs   ERun     HR   HBP     BB     SO  SO/9   Avg   Slg    OB   OPS"});
    // Columns 87 to 92 hold the runs allowed, fewest first.
    for (const std::string& line : Sorted(summaries_.pitching, 87, 6, false)) out_.push_back(line);
    if (opt_.Sections) {
      out_.emplace_back();
      out_.push_back(
          PitchingTotalsText("LEAGUE PIT.:", league_, leaguePitching_, PitchingRatesOf(leaguePitching_, true)));
    }

    out_.insert(out_.end(), {"", "", "", "LEAGUE FIELDING SUMMARY BY TEAM", "",
                             "Team               Errs   Assts     POs   Pct%"});
    // There is no running league total for fielding; it is added up from the printed rows. It
    // therefore covers only the teams listed, while the batting and pitching lines cover the whole
    // league.
    int32_t errors = 0, assists = 0, putouts = 0;
    // Sorted by the fielding percentage in columns 41 to 46, best first.
    for (const std::string& line : Sorted(summaries_.fielding, 41, 6, true)) {
      out_.push_back(line);
      AddCapped(errors, NumberIn(line, 17, 7));
      AddCapped(assists, NumberIn(line, 25, 7));
      AddCapped(putouts, NumberIn(line, 33, 7));
    }
    // Repeats the column places of the kept rows, so the totals stand under them. This line is
    // written even when there are no rows, and then shows zero counts.
    ReportLine total(46);
    total.Put(17, 7, Long(errors, 7));
    total.Put(25, 7, Long(assists, 7));
    total.Put(33, 7, Long(putouts, 7));
    total.Put(41, 6, FormatNum(FieldingPct(putouts, assists, errors), "#.####"));
    out_.push_back(total.text);
  }
};

}  // namespace

void LeaguePass(const SeasonFiles& files, const StatReportOptions& options, const Qualifiers& qualifiers,
                std::vector<std::string>& out, bool (*abortRequested)()) {
  // The pass lives only for this statement, so the references it holds stay valid throughout.
  // Lines are appended to out, after whatever the caller has put there.
  Pass(files, options, qualifiers, out, abortRequested).Run();
}

}  // namespace statreport
