// The play-by-play message file: loaded as the start-up loads it, then every key the catalogue
// holds looked up and told with sample players, as the game tells its plays.
#include "fuzz/fuzz_support.h"

#include <set>

#include "common/game_state.h"
#include "common/team_tables.h"
#include "model/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "baseball.msg", data, size);
  try {
    LoadPlayByPlay();
    for (int32_t t = 1; t <= 2; ++t)
      for (int32_t s = 1; s <= 3; ++s) Teams.PlayerName[s][t] = "Player" + std::to_string(s) + ", Some";
    std::set<std::string> keys;
    for (size_t i = 1; i < Catalogue.MessageTab.size() && keys.size() < 200; ++i)
      keys.insert(std::string(Catalogue.MessageTab[i].MessageKey()));
    for (const std::string& key : keys) {
      if (key.size() < 6) continue;
      Sit.CommentCount = 0;
      MsgLine(key.substr(0, 2), key.substr(2, 1), key.substr(3, 1), key.substr(4, 2), 1, 1, 2, 2);
    }
  } catch (const plat::EndOfInput&) {
  }
  return 0;
}
