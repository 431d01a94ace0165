// A small statistics set whose report figures were all worked out by hand: one league of two
// teams over four games (a tie among them), a few batters, pitchers and fielders with round
// numbers, a highlight file and a long hitting streak.
#pragma once
#include <string>

#include "common/season_records.h"
#include "platform/files.h"
#include "stats/stat_files.h"

namespace reportfix {

// Writes five files that together form one statistics set: the game log, batting, pitching and
// fielding records, and highlight lines. The game log is a plain run of records, while the three
// player files open with a header and close with a record whose key is all Z. Player records are
// tied to a team by the key built here, so team names must be spelled as in the game log. Changing
// a figure changes the report results that tests expect from it.
inline std::string Key(const std::string& team, const std::string& name) {
  // The copies are padded with blanks or cut to 12 and 16 characters. With the league letter the
  // key has 29.
  std::string t = team, n = name;
  t.resize(12, ' ');
  n.resize(16, ' ');
  return "A" + t + n;
}

// Only the teams and runs vary. Visitors get 8, 1, 6, 1 and home sides 9, 0, 7, 2 for the other
// numbers, and the pitchers named stay the same whoever wins.
inline GameLogRec Game(const std::string& visitor, int32_t visitorRuns, const std::string& home, int32_t homeRuns) {
  GameLogRec g;
  g.Side[1] = {"A", "E", visitor, visitorRuns, 8, 1, 6, 1};
  g.Side[2] = {"A", "E", home, homeRuns, 9, 0, 7, 2};
  g.WinName = "Dunn, Dee";
  g.LossName = "Evans, Ed";
  return g;
}

// Writes dir + "FIX" + the set's extensions.
inline void WriteFixtureSet(const std::string& dir) {
  // The directory and file name are simply joined, so dir must end with a separator. The results
  // leave Alphas at 1-3 with 11 runs and Bravos at 3-1 with 16.
  std::string log;
  // Alphas win on the road, lose at home twice (once by a tie, which goes to the visitor).
  log += EncodeGameLog(Game("Alphas", 5, "Bravos", 3));
  log += EncodeGameLog(Game("Alphas", 2, "Bravos", 4));
  log += EncodeGameLog(Game("Bravos", 6, "Alphas", 1));
  log += EncodeGameLog(Game("Bravos", 3, "Alphas", 3));
  plat::WriteFileBytes(dir + "FIX.STS", log);

  BatStatRec able;
  // Four hits in 10 at-bats give .400, and a double and a homer among them make 8 total bases, or
  // .800. The splits add up to the whole: 6 + 4 at-bats, 3 + 1 hits.
  able.Key = Key("Alphas", "Able, Art");
  able.Bats = "R";
  able.G = 4;
  able.AB = 10;
  able.R = 3;
  able.H = 4;
  able.Doubles = 1;
  able.HR = 1;
  able.RBI = 4;
  able.BB = 2;
  able.SO = 3;
  able.SB = 1;
  able.CS = 1;
  able.E = 1;
  able.ABvR = 6;
  able.HvR = 3;
  able.HRvR = 1;
  able.BBvR = 2;
  able.ABvL = 4;
  able.HvL = 1;
  able.DoublesvL = 1;
  BatStatRec baker;
  baker.Key = Key("Alphas", "Baker, Bo");
  baker.Bats = "L";
  baker.G = 3;
  baker.AB = 8;
  baker.R = 1;
  baker.H = 2;
  baker.RBI = 1;
  baker.SO = 2;
  BatStatRec cole;
  cole.Key = Key("Bravos", "Cole, Cy");
  cole.Bats = "S";
  cole.G = 4;
  cole.AB = 20;
  cole.R = 2;
  cole.H = 5;
  cole.Doubles = 2;
  cole.Triples = 1;
  cole.RBI = 4;  // level with Able: the one read first leads
  cole.SO = 4;
  cole.Streak = 12;
  // Z sorts after the league letter A, so this key stays last. The records before it stand in
  // ascending key order, which a new player should keep.
  BatStatRec batSentinel;
  batSentinel.Key = std::string(StatKeyLength, 'Z');
  // The count includes the closing record: three batters and the sentinel make 4. The second 4 is
  // the game counter, matching the four logged games.
  plat::WriteFileBytes(dir + "FIX.STB", EncodeStatHeader({4, 4}, BatStatRecLen) + EncodeBatStat(able) +
                                            EncodeBatStat(baker) + EncodeBatStat(cole) + EncodeBatStat(batSentinel));

  PitStatRec dunn;
  dunn.Key = Key("Alphas", "Dunn, Dee");
  dunn.Throws = "R";
  dunn.G = dunn.GS = 4;
  dunn.CG = 1;
  // 12 earned runs over 27 innings give an ERA of exactly 4.00.
  dunn.IPWhole = 27;
  dunn.R = 14;
  dunn.ER = 12;
  dunn.H = 30;
  dunn.Doubles = 5;
  dunn.Triples = 1;
  dunn.HR = 2;
  dunn.BB = 9;
  dunn.HBP = 1;
  dunn.SO = 18;
  dunn.W = 1;
  dunn.L = 3;
  dunn.BF = 120;
  PitStatRec evans;
  evans.Key = Key("Bravos", "Evans, Ed");
  evans.Throws = "L";
  evans.G = evans.GS = 4;
  evans.CG = 2;
  evans.ShO = 1;
  evans.IPWhole = 30;
  // Six thirds on top of 30 innings make 32, so thirds may exceed two here. The 96 outs, 20 hits
  // and 10 walks account for the 126 batters faced.
  evans.IPThirds = 6;
  evans.R = 11;
  evans.ER = 9;
  evans.H = 20;
  evans.Doubles = 3;
  evans.HR = 1;
  evans.BB = 10;
  evans.SO = 27;
  evans.W = 3;
  evans.L = 1;
  evans.BF = 126;
  PitStatRec fox;  // no out recorded
  fox.Key = Key("Bravos", "Fox, Fred");
  fox.Throws = "R";
  fox.G = 2;
  // Earned runs over zero innings give no finite ERA, which makes this the divide-by-zero case.
  fox.R = fox.ER = 2;
  fox.H = 2;
  fox.BB = 1;
  fox.BS = 1;
  fox.BF = 3;
  PitStatRec pitSentinel;
  pitSentinel.Key = std::string(StatKeyLength, 'Z');
  plat::WriteFileBytes(dir + "FIX.STP", EncodeStatHeader({4, 0}, PitStatRecLen) + EncodePitStat(dunn) +
                                            EncodePitStat(evans) + EncodePitStat(fox) + EncodePitStat(pitSentinel));

  FieldStatRec ableF;  // first base and right field
  ableF.Key = Key("Alphas", "Able, Art");
  ableF.G = 4;
  // Games by position add up to G: 3 + 1 = 4. At first base 32 of 33 chances were handled, or
  // .970.
  ableF.GamesAt[3] = 3;
  ableF.GamesAt[9] = 1;
  ableF.PutoutsAt[3] = 30;
  ableF.AssistsAt[3] = 2;
  ableF.ErrorsAt[3] = 1;
  ableF.PutoutsAt[9] = 2;
  FieldStatRec bakerF;  // designated hitter only
  bakerF.Key = Key("Alphas", "Baker, Bo");
  bakerF.G = 3;
  bakerF.GamesAt[10] = 3;
  FieldStatRec dunnF;
  dunnF.Key = Key("Alphas", "Dunn, Dee");
  dunnF.G = 4;
  dunnF.GamesAt[1] = 4;
  dunnF.PutoutsAt[1] = 2;
  dunnF.AssistsAt[1] = 5;
  FieldStatRec coleF;
  coleF.Key = Key("Bravos", "Cole, Cy");
  coleF.G = 4;
  coleF.GamesAt[6] = 4;
  coleF.PutoutsAt[6] = 8;
  coleF.AssistsAt[6] = 12;
  coleF.ErrorsAt[6] = 2;
  FieldStatRec evansF;
  evansF.Key = Key("Bravos", "Evans, Ed");
  evansF.G = 4;
  evansF.GamesAt[1] = 4;
  evansF.PutoutsAt[1] = 1;
  evansF.AssistsAt[1] = 3;
  evansF.ErrorsAt[1] = 1;
  FieldStatRec foxF;
  foxF.Key = Key("Bravos", "Fox, Fred");
  // Two games without a chance leave a fielding average with nothing to divide by.
  foxF.G = 2;
  foxF.GamesAt[1] = 2;
  FieldStatRec fieldSentinel;
  fieldSentinel.Key = std::string(StatKeyLength, 'Z');
  plat::WriteFileBytes(dir + "FIX.STF", EncodeStatHeader({7, 0}, FieldStatRecLen) + EncodeFieldStat(ableF) +
                                            EncodeFieldStat(bakerF) + EncodeFieldStat(dunnF) +
                                            EncodeFieldStat(coleF) + EncodeFieldStat(evansF) +
                                            EncodeFieldStat(foxF) + EncodeFieldStat(fieldSentinel));

  // The game number fills six characters, as in lines written during play.
  plat::WriteTextLines(dir + "FIX.STH", {"1     Art Able, 3 hits", "3     Ed Evans, 2-Hitter"});
}

}  // namespace reportfix
