// Loading a team file into the team tables: the roster, the league averages of the team's
// season, the park effects and the derived team figures (speed, staff figures, name flags).
#pragma once
#include <cstdint>
#include <string>

// Erase and re-create the play log, the listed positions, the per-player texts and integers,
// the substitution histories and the team texts before a new pair of teams is loaded.
void ClearTeams();

// Load the team (1 visitor, 2 home) from Teams.TeamFileName[team] in the data folder. False
// when the file is missing (after its alert); a line that cannot be read alerts with the file
// name and line number and the load goes on.
bool LoadTeam(int32_t team);

// Look a five-character year + league key up in the league-average table (then the league's
// "DEF " record); index is the entry found, 0 when none.
bool FindLeagueAvg(const std::string& key, int32_t& index);

// Fill the normalisation league (entry 3 of the league totals, NormHRRate) from Cfg.NormCode.
void SetNormLeague();

// Derive ParkBat and ParkPit of both teams from their ParkPE1 / ParkPE2 and league sizes.
void ParkFactors();
