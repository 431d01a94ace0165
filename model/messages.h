// Play-by-play lines: loading the message catalogue, looking a key up and filling in the
// players' names, collecting the comment lines of a play, and the announcer's text. The
// catalogue itself lives in common/messages.h; the game's panel shows the lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"

// Builds the catalogue from "baseball.msg" in the current folder (once, at start-up).
void LoadPlayByPlay();

// Binary search of table entries low..high (sorted), comparing characters start..start+length-1
// (1-based) of each entry with key. index := the matching entry, 0 when none; work := the
// final lower bound.
void SearchMsg(const std::vector<MessageRec>& table, int32_t start, int32_t length, int32_t low,
               int32_t high, std::string_view key, int32_t& index, int32_t& work);

// Adds one play-by-play line for the key C + P + S + D: a random variant with the subject's
// name (or the fielder's location) and the second player's last name filled in. A slot of 0
// means no such player.
void MsgLine(std::string_view cCode, std::string_view pCode, std::string_view sCode,
             std::string_view dCode, int32_t subjectSlot, int32_t subjectTeam,
             int32_t secondSlot, int32_t secondTeam);

// Appends one comment line of the current play (at most 12). For a women's team the pronouns
// of the text are turned, and a caller's own text variable receives the turned text.
// Team 0 means no team.
void AddComment(int32_t team, std::string& text);
void AddComment(int32_t team, const std::string& text);

// The announcer program found in the current folder ("" when there is none).
std::string AnnouncerProgram();
// The text handed to the announcer for one panel line: the padding and a final "..." dropped,
// "-" spoken as a pause, "0 for " read as "oh for "; spokenLength is what the wait is measured by.
std::string AnnouncerText(const std::string& line, int32_t& spokenLength);

// Quick play: no delay and the computer managing both sides, so no text is shown.
bool QuickPlay();
