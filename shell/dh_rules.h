// The designated-hitter and automatic-runner rules of a game: the suggested answers, the two
// questions of a schedule or series start, and turning DHRule / AutoRunnerRule into the game's
// DHInUse / AutoRunnerOn, with the designated hitter put into or taken out of both lineups.
#pragma once
#include <cstdint>
#include <string>

// The suggested answer to the designated-hitter question: "Y", "N" or "H".
std::string DHDefault();
// The suggested answer to the automatic-runner question: "Y", "N" or "H".
std::string AutoRunnerDefault();
// DHInUse from DHRule, then the designated hitter into (or out of) both batting orders.
void SetDH();
// AutoRunnerOn from AutoRunnerRule.
void SetAutoRunner();
// The two questions of a schedule or series start; each stores its answer in the rule.
void AskDH();
void AskAutoRunner();
