// Option strings: the command line, the first line of a command file, series lines and the
// options field of schedule slots are split into "/" words (ParseOptions) and applied to the
// settings (SimSwitches) through the 45 option keys.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t MaxOptWords = 20;   // words 1..20 of one option string
constexpr int32_t OptWordWidth = 25;  // each word cut or blank-padded to 25 characters

constexpr int32_t MaxRepeatCount = 100000;  // games one entry may ask for with "/N:"

struct OptionWords {
  std::string OptWords[MaxOptWords + 1];  // entries 1..count; entry 0 unused
  std::vector<std::string> Problems;      // what the last application could not use

  bool operator==(const OptionWords&) const = default;
};
extern OptionWords Opt;

// Splits the text into Opt.OptWords 1..count; a lone "/CMD:" word sets Cfg.CmdName. The value
// of a key that names a folder or a file ("/P:", "/PW:", "/ST:", "/BX:" ...) may be a Linux
// path: a "/" after such a key's colon belongs to the value and starts no new word, and the
// word is not cut to 25 characters.
void ParseOptions(const std::string& text, int32_t& count);
// Applies words 1..count to the settings, then the fourteen end-of-application steps. A word
// that matches no key, a number of games outside 1..MaxRepeatCount and a rotation method or
// starter that cannot be used are left out and described in Opt.Problems.
void SimSwitches(int32_t count);

// Shows what the last application could not use, naming where the options came from. An
// unattended run cannot ask: it says so on standard error and ends with status 2.
void ReportOptionProblems(const std::string& source);
