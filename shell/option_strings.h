// Option strings: the command line, the first line of a command file, series lines and the
// options field of schedule slots are split into "/" words (ParseOptions) and applied to the
// settings (SimSwitches) through the 45 option keys.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t MaxOptWords = 20;   // words 1..20 of one option string
constexpr int32_t OptWordWidth = 25;  // each word cut or blank-padded to 25 characters

struct OptionWords {
  std::string OptWords[MaxOptWords + 1];  // entries 1..count; entry 0 unused

  bool operator==(const OptionWords&) const = default;
};
extern OptionWords Opt;

// Splits the text into Opt.OptWords 1..count; a lone "/CMD:" word sets Cfg.CmdName.
void ParseOptions(const std::string& text, int32_t& count);
// Applies words 1..count to the settings, then the fourteen end-of-application steps.
void SimSwitches(int32_t count);
