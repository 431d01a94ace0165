// The message file that ships in the home folder: every key the game asks for is there, and
// no text breaks what the play engine reads out of the lines (depth words, chopper words,
// "he flips"), the name markers a call can fill, the pronoun turns or the panel's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/messages.h"
#include "common/team_tables.h"
#include "common/text.h"
#include "common/truth.h"
#include "model/messages.h"
#include "messages_support.h"

namespace {

struct KeyRule {
  std::string key;    // six characters, as MsgLine builds it
  std::string flags;  // see the fixture's header
};

std::vector<KeyRule> KeysUsed() {
  std::vector<KeyRule> keys;
  std::ifstream in(msgtest::FixturePath("keys_used.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string dashed, flags;
    fields >> dashed >> flags;
    std::string key;
    for (char c : dashed)
      if (c != '-') key += c;
    keys.push_back({key, flags});
  }
  return keys;
}

bool Holds(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return text.find(w) != std::string::npos; });
}

// Loads the bundled catalogue once for every test of this file.
class BundledMessages : public msgtest::InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    std::filesystem::copy_file(std::string(CORVANTIS_SOURCE_DIR) + "/data/baseball.msg",
                               dir_ / "baseball.msg");
    LoadPlayByPlay();
    for (int32_t i = 1; i <= Catalogue.MsgCount; ++i) {
      const MessageRec& r = Catalogue.MessageTab[static_cast<size_t>(i)];
      texts_[std::string(r.MessageKey())].push_back(RTrim(std::string(r.Text())));
    }
  }
  const std::vector<std::string>& Texts(const std::string& key) { return texts_[key]; }
  std::map<std::string, std::vector<std::string>> texts_;
};

TEST_F(BundledMessages, HoldsEveryKeyWithinTheCap) {
  EXPECT_GT(Catalogue.MsgCount, 0);
  EXPECT_LE(Catalogue.MsgCount, MessageCatalogue::MaxRecords);
  for (const KeyRule& k : KeysUsed()) {
    int32_t index = 0, work = 0;
    SearchMsg(Catalogue.MessageTab, 1, 9, 1, Catalogue.MsgCount, k.key + "001", index, work);
    EXPECT_GT(index, 0) << "missing key " << k.key;
  }
}

TEST_F(BundledMessages, MarkersFitTheCallsThatUseThem) {
  for (const KeyRule& k : KeysUsed()) {
    for (const std::string& t : Texts(k.key)) {
      const auto count = [&](char c) { return std::count(t.begin(), t.end(), c); };
      const auto names = count('@') + count('*');
      // A call without a subject would leave the marker standing in the line.
      if (k.flags.find('N') != std::string::npos) {
        EXPECT_EQ(names, 0) << k.key << ": " << t;
      }
      // Only one of "@", "*" and "#" is ever filled in.
      EXPECT_LE(names + count('#'), 1) << k.key << ": " << t;
      if (k.flags.find('S') == std::string::npos) {
        EXPECT_EQ(count('%'), 0) << k.key << ": " << t;
      }
      if (k.flags.find('W') == std::string::npos) {
        EXPECT_EQ(count('#'), 0) << k.key << ": " << t;
      }
      EXPECT_NE(t.substr(0, 1), "~") << k.key << ": every bundled line is heard";
    }
  }
}

TEST_F(BundledMessages, FitsThePanelOnceTheNamesAreIn) {
  // A full name of 16 characters, a last name of 10, the widest location word ("the catcher").
  for (const auto& [key, texts] : texts_) {
    for (const std::string& t : texts) {
      std::string filled;
      for (char c : t) filled += c == '@' ? std::string(16, 'x')
                                 : c == '*' || c == '%' ? std::string(10, 'x')
                                 : c == '#' ? std::string(11, 'x')
                                            : std::string(1, c);
      EXPECT_LE(filled.size(), 36u) << key << ": " << t;
    }
  }
}

TEST_F(BundledMessages, PronounsTurnForAWomensTeam) {
  // After the turns of AddComment no male pronoun is left standing.
  const std::regex male(R"((^|[^A-Za-z])(he|his|him|himself|man|men|guy|fellow)([^A-Za-z]|$))",
                        std::regex::icase);
  for (const auto& [key, texts] : texts_) {
    for (const std::string& t : texts) {
      Sit.CommentCount = 0;
      Teams.Female[2] = TrueVal;
      std::string turned = t;
      AddComment(2, turned);
      EXPECT_FALSE(std::regex_search(turned, male)) << key << ": " << turned;
    }
  }
}

TEST_F(BundledMessages, DepthWordsSteerTheTagUps) {
  for (const KeyRule& k : KeysUsed()) {
    for (const std::string& t : Texts(k.key)) {
      // A deep drive scores a runner from third and sends one from second.
      if (k.flags.find('D') != std::string::npos) {
        EXPECT_TRUE(Holds(t, {"deep", "long"})) << k.key << ": " << t;
      }
      // A routine fly leaves the runner's decision to the manager.
      if (k.flags.find('R') != std::string::npos) {
        EXPECT_FALSE(Holds(t, {"eep", "ong"})) << k.key << ": " << t;
      }
      // The hit and run's line can stand first in a fly ball's play.
      if (k.flags.find('H') != std::string::npos) {
        EXPECT_FALSE(Holds(t, {"eep", "ong", "loop", "litt", "dump", "slap", "shallow", "shot",
                               "short"}))
            << k.key << ": " << t;
        EXPECT_FALSE(Holds(Upper(t), {"SLOW", "CHOP", "DRIBBLE", "SQUIB", "KNUB", "TAP"}))
            << k.key << ": " << t;
      }
    }
  }
}

TEST_F(BundledMessages, ChoppersAndFlipsTellTheGroundBall) {
  for (char pos = '1'; pos <= '6'; ++pos) {
    const std::string line1 = std::string("03") + pos + "1";
    int choppers = 0;
    for (const char* v : {"01", "02", "03", "04"}) {
      for (const std::string& t : Texts(line1 + v)) {
        const bool chopper = Holds(Upper(t), {"SLOW", "CHOP", "DRIBBLE", "SQUIB", "KNUB", "TAP"});
        // The slow ones are drawn again as 01 or 02, which must be played as hit.
        if (std::string(v) < "03") {
          EXPECT_FALSE(chopper) << line1 << v << ": " << t;
        }
        choppers += chopper;
      }
    }
    EXPECT_GT(choppers, 0) << "no slow roller for position " << pos;
  }
  // Some first-baseman plays go to the pitcher covering, some he takes himself.
  for (const char* key : {"023200", "033302"}) {
    const auto& texts = Texts(key);
    const auto flips = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
      return Upper(t).find("HE FLIPS") != std::string::npos;
    });
    EXPECT_GT(flips, 0) << key;
  }
  const auto& short2 = Texts("023200");
  EXPECT_TRUE(std::any_of(short2.begin(), short2.end(), [](const std::string& t) {
    return Upper(t).find("HE FLIPS") == std::string::npos;
  }));
}

}  // namespace
