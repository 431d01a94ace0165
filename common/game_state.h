// The game situation (who bats, who pitches, inning, outs, runners, the play in progress and the
// driver's own state), the managers' strategy requests for the coming pass and the pitchers of
// record. Written by the game driver and the play engine; read by the screens and managers.
// Team-indexed entries are [team] with team 1 visitor, 2 home and an unused entry 0.
// Flags are int32_t holding TrueVal / FalseVal (common/truth.h).
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t MaxCommentLines = 12;   // play-by-play lines of one play
constexpr size_t CommentLineWidth = 50;   // characters of each

// The game situation is kept in parts by lifetime, so that what each reset clears is plain;
// every part is reached through the one GameSituation (Sit.Outs, Sit.WhoAtPos, Sit.LL ...).

// Who is up and the state of the game: set by the game set-up and the driver, kept for the game.
struct GameInProgress {
  int32_t it = 1;            // batting team
  int32_t id = 2;            // fielding team
  int32_t ip = 0;            // slot of the fielding team's current pitcher
  int32_t BatterSlot = 0;    // batting-order slot of the batter
  int32_t Ref = 0;           // the batter's roster reference
  int32_t Inning = 0;
  int32_t Outs = 0;
  int32_t RunnerOn1 = 0;     // batting-order slot of the runner, 0 = base empty
  int32_t RunnerOn2 = 0;
  int32_t RunnerOn3 = 0;
  int32_t AutoManager[3] = {0, -1, -1};  // the computer manages that side
  int32_t DHInUse = 0;
  int32_t AutoRunnerOn = 0;  // extra innings start with a runner on second
  int32_t WinningTeam = 0;
  int32_t RespPitcher[10] = {};  // by batting slot of a runner; negative = run unearned
  int32_t BaseRow[4] = {}, BaseCol[4] = {};  // screen place of each base's runner label

  // Half-inning tallies (earned-run test, inning summary).
  int32_t HalfInningId = 0;  // it + 10 x Inning
  int32_t HalfInnRuns = 0;
  int32_t HalfInnHits = 0;
  int32_t HalfInnErrors = 0;
  int32_t HalfInnLOB = 0;
  int32_t AdvanceErrors = 0;
  int32_t CreditedHalfInning = 0;

  // The line score kept on screen: innings 1-10, 11-20 ...
  int32_t ScreenRuns[3][11] = {};
  int32_t ScoreboardInning = 0;

  // The current batter's replayed-season figures, for the resolver's catch-up.
  int32_t CurSimAB = 0, CurSimH = 0, CurSimHR = 0;

  // The per-team arm strength of the day (ratings).
  float ArmToday[3] = {};

  bool operator==(const GameInProgress&) const = default;
};

// The play in progress: written by the resolver and the outcome routines; the driver clears
// the parts a new batter and a new pass start without (ClearForNewBatter, ClearForPass).
struct PlayInProgress {
  int32_t WhoAtPos = 0;      // position of the fielder who handles the ball
  std::string PlayCode;      // scorebook notation of the play (K, E-6, 6-4 DP! ...)
  int32_t RunnerOutRef = 0;  // roster reference of a runner put out on the play
  std::string RunnerOutCode; // notation of the throw that put him out
  std::string RunnerOutBase; // "2", "3" or "4" (home): the play-log code of that entry
  int32_t HitBases = 0;      // 1 single, 2 double, 3 triple, 4 home run, 0 otherwise
  int32_t InsideParkHR = 0;
  int32_t ErrorOnPlay = 0;   // a misplay is part of the play: no RBI, runs unearned
  int32_t NoRBIOnPlay = 0;   // runs earn no RBI but stay earned
  int32_t ErrorOneBase = 0;
  int32_t ErrorTwoBases = 0;
  int32_t OutfieldErrorOnPlay = 0;
  int32_t MisplayPos = 0;    // infielder whose misplay sent the ball on to an outfielder
  int32_t InfieldSingle = 0; // the single in progress is an infield hit (SingleHit's own)
  int32_t ForcedOutcome = 0; // 90 after the steal threw a runner out
  int32_t DblSwitchOffer = 0;
  int32_t PlayDie = 0;       // RandInt(4) once per pass
  int32_t HomeRunHit = 0;
  int32_t ScoreAnnounced = 0;
  int32_t BatterAgain = 0;   // the pass did not complete the plate appearance
  int32_t RunsBefore = 0;    // the batting team's runs before the current play
  int32_t WildPitchBalls = 0;
  std::string CommentLines[MaxCommentLines + 1];  // lines 1..CommentCount of the current play
  int32_t CommentCount = 0;

  bool operator==(const PlayInProgress&) const = default;
};

// The driver's own flags between the steps of one plate-appearance pass (some carry over to
// the next pass of the same batter, such as the pinch hitter's mark).
struct PassFlags {
  int32_t ViewDoc = 0, ViewScoreCard = 0, ViewBoxScore = 0;
  int32_t ReliefRequest = 0; // relief request of the half-inning set-up (0 none)
  int32_t PauseAfterIntro = 0;
  int32_t PinchHitterUp = 0;
  int32_t CreditPositions = 0;
  int32_t PinchEntered = 0;
  int32_t LineScoreFull = 0, LineScoreAll = 0;
  int32_t PassCount = 0;     // pre-pitch phases run for the current batter
  int32_t StealCarry = 0;
  int32_t SubSlot = 0, MoundSlot = 0, RunnerSlot = 0;  // the computer manager's choices
  std::string BatterLastName;  // kept to erase the name beside home plate

  bool operator==(const PassFlags&) const = default;
};

// What happened once in the game in progress.
struct GameOnceFlags {
  int32_t StatsSaved = 0;
  int32_t HighlightsThisGame = 0;
  int32_t AnthemDone = 0;

  bool operator==(const GameOnceFlags&) const = default;
};

// The driver's state for the whole run.
struct RunDriverState {
  int32_t LL = 0;            // last checkpoint passed
  int32_t GameLogOpen = 0;
  int32_t FreshScreen = 0;
  int32_t PauseAfterGame = 0;
  int32_t ManagedGame = 0;
  int32_t StopRequested = 0;

  bool operator==(const RunDriverState&) const = default;
};

// Panel widths: they only ever change from false to true while the program runs.
struct PanelLatches {
  int32_t WidePitchPanel = 0, WideBatPanel = 0;

  bool operator==(const PanelLatches&) const = default;
};

struct GameSituation : GameInProgress, PlayInProgress, PassFlags, GameOnceFlags, RunDriverState, PanelLatches {
  bool operator==(const GameSituation&) const = default;
};
extern GameSituation Sit;

// Requests of the managers for the coming pass (human menus or the computer manager); the
// driver clears them.
struct StrategyFlags {
  int32_t InfieldTight = 0;
  int32_t VisitMound = 0;
  int32_t CallBullpen = 0;
  int32_t BuntSqueeze = 0;
  int32_t HitAndRun = 0;
  int32_t PinchHit = 0;
  int32_t PlayerSub = 0;
  int32_t StealAttempt = 0;
  int32_t IntWalk = 0;
  int32_t PitchOut = 0;
  int32_t PitchAround = 0;
  int32_t ViewHomeLineup = 0;
  int32_t ViewVisLineup = 0;
  int32_t SwapPositions = 0;
  int32_t PinchRun = 0;
  int32_t PitchOutCount = 0;  // balls of the plate appearance from pitch-outs

  bool operator==(const StrategyFlags&) const = default;
};
extern StrategyFlags Flags;

// Winner, loser and save of the game, and the save candidates while it is played.
struct PitchersOfRecord {
  int32_t WinTeam = 0, WinPitcher = 0;
  int32_t LossTeam = 0, LossPitcher = 0;
  int32_t SaveTeam = 0, SavePitcher = 0;
  int32_t SaveTyingTeam = 0, SaveTyingPitcher = 0;
  int32_t SaveLeadTeam = 0, SaveLeadPitcher = 0;

  bool operator==(const PitchersOfRecord&) const = default;
};
extern PitchersOfRecord Por;

// Re-create the game situation, the strategy flags and the pitchers of record.
void ResetGameState();
