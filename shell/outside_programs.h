// Outside programs of the shell (the text editor, the word processor): a configured command
// such as "EDITOR=" (stored upper-cased, ending in a blank) turned into an argument vector
// whose program is found on the system, never run through a shell.
#pragma once
#include <string>
#include <vector>

// The words of the command, its program resolved (a path through the path resolver, a bare
// name on PATH as given or in lower case), then the file to open. Empty when the command
// names no program.
std::vector<std::string> CommandArgv(const std::string& command, const std::string& file);
// The name of the command's program as the user knows it ("vi", "nano"), for the texts that
// tell the user to close it.
std::string ProgramName(const std::string& command);
