// The program's settings (built-in defaults, then the configuration file "BASEBALL.CFG", then the
// option strings, then the option forms), the schedule and series position of a run and the
// flow state of the program's entry steps (start-up, main menu, game set-up, quit and reset).
// The console size lives in ScreenGeometry and the pace and media switches in DisplayState
// (common/display.h); nothing here duplicates them.
// Flags are int32_t holding TrueVal / FalseVal; one-letter choices are texts ("Y", "N" ...).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t MaxManagedTeams = 100;  // entries 1..100 of the managed-team list

struct Settings {
  // --- highlight thresholds ("HILITE" line) ---
  int32_t HiliteHits = 5;      // hits by a batter in one game
  int32_t HiliteHR = 3;        // home runs by a batter
  int32_t HiliteSB = 4;        // stolen bases by a runner
  int32_t HiliteRBI = 7;       // runs batted in by a batter
  int32_t HiliteK = 14;        // strikeouts by a pitcher
  int32_t HiliteFewHits = 2;   // a team held to at most this many hits
  int32_t HiliteStreak = 20;   // length of a hitting streak whose end is a highlight

  // --- configuration file keys ---
  int32_t RegulationInnings = 9;
  std::string EditorPath;       // text-editor command, ends in a blank ("EDITOR=")
  std::string WordPadPath;      // word-processor command, ends in a blank ("WORDPAD=")
  std::string StarBoxName = "STARBOX.TXT";
  std::string FieldPhoto = "fieldpic1.jpg";
  std::string FireworksOpt = "Y";
  std::string ParkEffects = "Y";
  std::string AlternateFont = "N";   // "N" line-drawing glyphs, else plain ones
  std::string MModeSound = "Y";      // sound wish of manually managed games
  int32_t MModeDelay = 3;            // play-by-play delay 0-9 of manually managed games
  std::string RetroMode = "N";
  std::string DisplayFatigue = "Y";
  std::string DeadballAdj = "Y";
  std::string OverrideLogoDir;
  std::string RotMethod = "S5";      // default rotation method ("S5", "R4" ...)
  std::string SpotStarters = "N";
  int32_t HomeFieldFactor = 3;
  int32_t ColorScheme = 5;           // game-screen colour scheme 1-6
  int32_t RefreshStandings = 20;     // standings shown every n games of a run
  int32_t ProtectSch = 0;
  int32_t ForceLineup = 0;
  int32_t StrictCloserRule = 0;
  int32_t DaysOffRule = 0;
  int32_t WarmupRule = 0;
  int32_t BatterOveruse = 0;
  int32_t AutoCoach = 0;
  int32_t AutoDefense = 0;
  int32_t NoDoubleSwitch = 0;
  int32_t StartersMayRelieve = 0;
  int32_t IbbRemoved = 0;
  int32_t OutOfPositionMsg = -1;
  // Not reset by the start-up defaults: they keep what they had before.
  std::string DataPath;              // team, schedule and series files; empty or ending in "\"
  std::string WritePath;             // statistics sets, restart files, text outputs
  std::string AuxProgram;            // auxiliary program of the file manager ("AUX=")
  std::string HomeRunWav;            // sound after a home run, not trimmed
  int32_t StatTeamLimit = 0;

  // --- option-string keys (values stored upper-cased, as typed) ---
  std::string StatSetName;           // statistics set being recorded (no extension)
  std::string BoxScoreName;
  std::string ScoreCardName;
  std::string LineScoreName;
  std::string VisStarter, HomeStarter;           // "/VP:", "/HP:"
  std::string AutoLineupOpt, VisAutoLineupOpt, HomeAutoLineupOpt;
  std::string AdjustBOOpt, VisAdjustBOOpt, HomeAdjustBOOpt;
  std::string Focusing;
  std::string VisSpotStarters, HomeSpotStarters;
  std::string VisAutoMgr, HomeAutoMgr;           // "/VAM:", "/HAM:"
  std::string VisManage, HomeManage;             // "+" / "-": managed-team list; reset each time
  std::string DHRule;                            // "Y", "A", "E", "N", "H"
  std::string AutoRunnerRule;                    // "Y", "A", "N", "H"
  int32_t DelayGiven = 0;                        // "/DEL:" was in the last option string
  std::string FireworksColor;                    // "C": fireworks in random colours
  std::string PauseGame = "N";
  std::string PauseDate = "N";
  std::string NormCode;                          // cross-era normalisation ("/ERA:")
  std::string DebugOpt;
  std::string NoOptions;
  std::string Unattended;                        // "/X:" unattended run
  std::string CmdName;                           // command file of a lone "/CMD:" word

  // --- set by the option forms, read by the game driver ---
  int32_t SimDelay = 0;                          // delay of computer-managed games in a run
  std::string ChangeBackground = "N";

  // --- derived at the end of every option-string application ---
  int32_t AutoLineupFlag[3] = {};                // [team]: the computer makes the lineup
  std::string OptBatOrder[3] = {" ", " ", " "};  // [team]: "Y", "C", "F" or blank

  // --- the run mode and the managed-team list ---
  std::string ModeLetter;                        // last main-menu choice: M T S E A F P Q
  std::vector<std::string> ManagedList = std::vector<std::string>(MaxManagedTeams + 1);
  int32_t ManagedCount = 0;

  // --- photographs ---
  std::string ParkPhoto;                         // park photograph behind the game screen

  bool operator==(const Settings&) const = default;
};
extern Settings Cfg;

// Where a run stands: the run mode, the counters, the schedule or series entry in play.
struct SchedulePos {
  int32_t ScheduleMode = 0;
  int32_t SeriesMode = 0;
  int32_t GamesToPlay = 0;      // games of the whole run, 0 when not known
  int32_t RepeatCount = 1;      // games of the current entry ("/N:")
  int32_t RepeatGame = 0;
  int32_t GamesPlayed = 0;      // games finished in this run
  std::string VisDatName, HomeDatName;  // team files of the next game ("/V:", "/H:")
  std::string SchName;          // schedule file name with ".SCH"
  std::string SerName;          // series file name with ".SER"
  std::string SchRecord;        // the schedule record in play
  std::string SchDate;          // "MM/DD/YY", empty outside schedule runs
  int32_t SchSlot = 0;
  int32_t SlotsPerRecord = 0;
  int32_t LastOfRecord = 0;
  int32_t SlotPlay = 0;
  std::string LastSchDate;      // date of the last game played; "qwertyui" after a reset
  std::string FilterTeam, FilterLeague, FilterFrom, FilterTo;  // schedule filter

  bool operator==(const SchedulePos&) const = default;
};
extern SchedulePos Sched;

// Flow state of the entry steps, kept for the whole run. The driver's own flow flags
// (FreshScreen, ManagedGame, GameLogOpen, the pause and stop requests) live in GameSituation.
struct RunFlow {
  int32_t CmdLineGame = 0;      // the manual game was named on the command line
  int32_t TitleShown = 0;       // the title screen was just shown
  int32_t RevealStrategy = -1;  // strategy choices shown in the side panels
  int32_t ShowStrategy = -1;
  int32_t PrevManagedGame = 0;
  int32_t AutoLineupChanged[3] = {};
  std::string LastParkPhoto;
  std::string StartDataPath;    // DataPath after the command line; restored before every menu
  std::string HomeDir;          // the current folder at start, upper-cased, no trailing "/"
  int32_t WinKind = 0;          // kind of system: picks the editor and word-processor defaults
  int32_t FirstStartDone = 0;   // the one-time part of the start-up has run
  std::string CommandLine;      // the program's command-line text

  bool operator==(const RunFlow&) const = default;
};
extern RunFlow Flow;

// Glyphs that screens draw and the mouse clicks on; chosen after the configuration file is read
// (line-drawing characters, or plain ones with the alternate font).
struct Glyphs {
  std::string PtrLeft = "\x11", PtrRight = "\x10", PtrUp = "\x1e", PtrDown = "\x1f";
  std::string ArrowUp = "\x18", ArrowDown = "\x19", ArrowLeft = "\x1b", ArrowRight = "\x1a";
  std::string ArrowBoth = "\x1b\x12\x1a";
  std::string EnterGlyph = " \x11\xc4\xd9";

  bool operator==(const Glyphs&) const = default;
};
extern Glyphs Glyph;

// The anthem commands for the music player, each a 40-character text, built from HomeDir.
struct AnthemCommands {
  std::string AnthemPlayUS, AnthemPlayCanada, AnthemStopUS, AnthemStopCanada;

  bool operator==(const AnthemCommands&) const = default;
};
extern AnthemCommands Anthem;

// Re-create the settings, the run position, the flow state, the glyphs and the anthem texts.
void ResetSettings();
