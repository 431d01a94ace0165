// The play-by-play message catalogue: every variant of every message key, loaded once from
// "baseball.msg" at start-up and searched by key for each line of play-by-play.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One catalogue record, 80 characters: C code (1-2), P code (3), S code (4), D code (5-6),
// variant number "001".. (7-9), message text (10-80). Characters 1-6 are the message key,
// 1-9 the search key.
struct MessageRec {
  static constexpr size_t Width = 80;
  static constexpr size_t KeyWidth = 6;
  static constexpr size_t SearchWidth = 9;
  static constexpr size_t TextWidth = 71;
  std::string Rec = std::string(Width, ' ');

  std::string_view MessageKey() const { return std::string_view(Rec).substr(0, KeyWidth); }
  std::string_view SearchKey() const { return std::string_view(Rec).substr(0, SearchWidth); }
  std::string_view Text() const { return std::string_view(Rec).substr(SearchWidth, TextWidth); }

  bool operator==(const MessageRec&) const = default;
};

struct MessageCatalogue {
  static constexpr int32_t MaxRecords = 1500;  // the catalogue's fixed budget after expansion
  static constexpr int32_t MaxVariants = 15;   // variants of one key that can ever be drawn
  // Entries 1..MsgCount sorted by message key; entry 0 is unused.
  std::vector<MessageRec> MessageTab = std::vector<MessageRec>(1);
  int32_t MsgCount = 0;

  bool operator==(const MessageCatalogue&) const = default;
};
extern MessageCatalogue Catalogue;
