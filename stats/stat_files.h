// The statistics set's files: the record layouts of ".STS", ".STB", ".STP" and ".STF" written
// and read field by field (little-endian) and the set's file names.
#pragma once
#include <cstdint>
#include <string>

#include "common/season_records.h"

// WritePath + StatSetName + extension (".STS", ".STB", ...).
std::string StatFileName(const std::string& extension);

// One record in its file layout, exactly its record length.
std::string EncodeBatStat(const BatStatRec& rec);
std::string EncodePitStat(const PitStatRec& rec);
std::string EncodeFieldStat(const FieldStatRec& rec);
std::string EncodeGameLog(const GameLogRec& rec);
std::string EncodeStatHeader(const StatHeaderRec& header, int32_t recordLength);
// The same, appended to bytes (for files and journal entries built in one buffer).
void AppendBatStat(std::string& bytes, const BatStatRec& rec);
void AppendPitStat(std::string& bytes, const PitStatRec& rec);
void AppendFieldStat(std::string& bytes, const FieldStatRec& rec);

// Reads one record from bytes [offset, offset + record length); false when they are short.
bool DecodeBatStat(const std::string& bytes, size_t offset, BatStatRec& rec);
bool DecodePitStat(const std::string& bytes, size_t offset, PitStatRec& rec);
bool DecodeFieldStat(const std::string& bytes, size_t offset, FieldStatRec& rec);
bool DecodeGameLog(const std::string& bytes, size_t offset, GameLogRec& rec);
bool DecodeStatHeader(const std::string& bytes, size_t offset, int32_t recordLength, StatHeaderRec& header);

// Appends one line to the set's highlight file ".STH" (created when missing): the game number
// left-justified in 6 characters, then the whole highlight text, ended CR LF.
bool AppendHighlightFile(int32_t gameNumber, const std::string& text);
