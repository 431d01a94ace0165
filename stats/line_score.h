// The line-score line of a team: name, runs by inning, runs, hits and errors.
#pragma once
#include <cstdint>
#include <string>

std::string LineScoreText(int32_t team);
