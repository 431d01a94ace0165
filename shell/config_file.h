// The configuration file "BASEBALL.CFG" of the home folder: settings, the highlight thresholds
// and the league-average lines of LeagueAvgTab. Lines are upper-cased and matched by key prefix,
// the first matching key winning.
#pragma once
#include <cstdint>
#include <string>

// Reads a number the way the file's values are read: leading blanks allowed, reading stops at
// the first character that cannot continue a number, empty or non-numeric text gives 0.
double ReadNumber(const std::string& text);
// The same rounded to the nearest integer (halves to even), clamped into 32 bits.
int32_t ReadInteger(const std::string& text);

// Applies one line of the configuration file (as read; it is upper-cased here). With reread
// the console-size keys are skipped. lineNo names the line in the warnings.
void ConfigLine(const std::string& line, bool reread, int32_t lineNo);

// Reads "BASEBALL.CFG" from the home folder when it exists: LeagueAvgCount starts at 0 and every
// line goes through ConfigLine. Returns false when there is no such file.
bool ReadConfigFile(bool reread);
