// Outside programs of the shell (see outside_programs.h).
#include "shell/outside_programs.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "shell/text_util.h"

namespace {

std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::string cur;
  for (char c : command) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// The configured value is upper-cased by the configuration reader, while programs on this
// system are named in lower case: a bare name is tried as given, then in lower case.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
    return plat::ResolvePath(name);
  if (plat::ProgramExists(name)) return name;
  const std::string lower = Lower(name);
  if (plat::ProgramExists(lower)) return lower;
  return name;
}

}  // namespace

std::vector<std::string> CommandArgv(const std::string& command, const std::string& file) {
  std::vector<std::string> argv = Words(command);
  if (argv.empty()) return argv;
  argv[0] = FindProgram(argv[0]);
  if (!file.empty()) argv.push_back(file);
  return argv;
}

std::string ProgramName(const std::string& command) {
  const std::vector<std::string> words = Words(command);
  if (words.empty()) return "the editor";
  std::string program = FindProgram(words[0]);
  const size_t slash = program.find_last_of("/\\");
  return slash == std::string::npos ? program : program.substr(slash + 1);
}
