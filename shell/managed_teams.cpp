// The managed-team list (see managed_teams.h): entries 1..ManagedCount of Cfg.ManagedList.
#include "shell/managed_teams.h"

#include "common/text.h"
#include "common/settings.h"
#include "common/truth.h"
#include "shell/text_util.h"

namespace {
std::string ListName(const std::string& fileName) {
  return RTrim(shelltext::CutAtDot(fileName));
}
// Gives the list position, 1 or higher, of the first match, and 0 for none. Stored names are
// trimmed before comparing because AddManaged pads them with blanks.
int32_t FindManaged(const std::string& name) {
  if (name.empty()) return 0;
  for (int32_t k = 1; k <= Cfg.ManagedCount && k <= MaxManagedTeams; ++k)
    if (RTrim(Cfg.ManagedList[static_cast<size_t>(k)]) == name) return k;
  return 0;
}
}  // namespace

int32_t IsManagedTeam(const std::string& fileName) {
  return Flag(FindManaged(ListName(fileName)) != 0);
}

void AddManaged(const std::string& fileName) {
  const std::string name = ListName(fileName);
  if (name.empty() || Cfg.ManagedCount >= MaxManagedTeams) return;
  // Position 0 stays unused, so the list needs one element more than its capacity. Entries already
  // stored survive the resize.
  Cfg.ManagedList.resize(MaxManagedTeams + 1);
  ++Cfg.ManagedCount;
  Cfg.ManagedList[static_cast<size_t>(Cfg.ManagedCount)] = shelltext::PadTo(name, 8);
}

void DelManaged(const std::string& fileName) {
  const int32_t at = FindManaged(ListName(fileName));
  if (at == 0) return;
  // Close the gap so that entries 1 to ManagedCount stay contiguous, as FindManaged expects:
  // removing 2 of 4 moves 3 to 2 and 4 to 3, then clears 4.
  for (int32_t k = at; k < Cfg.ManagedCount; ++k)
    Cfg.ManagedList[static_cast<size_t>(k)] = Cfg.ManagedList[static_cast<size_t>(k + 1)];
  Cfg.ManagedList[static_cast<size_t>(Cfg.ManagedCount)].clear();
  --Cfg.ManagedCount;
}
