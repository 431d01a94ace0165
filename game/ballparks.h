// The ballpark file "STADIUM.TXT": the park list the park pickers show, and the keyed look-up
// of one text line that finds a photograph's camera and credit.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Fills list from entry 1 ("--NONE--", then one 120-character entry per park line, in file
// order) and sets count to the number of entries. Entry 0 is not used; the list grows when the
// caller made it too small.
void LoadStadiums(std::vector<std::string>& list, int32_t& count);

// The first non-comment line of the file whose columns start..start+length-1 equal key
// (upper-cased, right-trimmed); "0" when the file does not exist, "1" when no line matches.
std::string FindTextLine(const std::string& fileName, const std::string& key, int32_t start,
                         int32_t length);

// What makes the ballpark file unusable (unreadable, bytes that are not text, no park line),
// or empty when it is fine.
std::string StadiumFileProblem();
