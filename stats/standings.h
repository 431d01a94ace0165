// The standings table of a run.
#pragma once
#include <cstdint>
#include <string>

// Find the team in the standings (appending it with no wins and losses) and write its index.
void SearchSta(const std::string& league, const std::string& division, const std::string& team,
               int32_t& index);
