// The start-up sequence: every setting to its built-in default, the configuration file, the
// glyphs, the command line or command file, and on the first run the banner, the message
// catalogue, the photographs, runs named on the command line and the title screen.
#pragma once
#include <string>

#include "shell/program_entry.h"

// Built-in defaults of every setting that the start-up resets (editor and word-processor
// commands by the system's kind among them).
void SetDefaults();
// Glyphs by AlternateFont.
void SetGlyphs();
// Default editor and word-processor commands, each ending in a blank: the user's VISUAL or
// EDITOR, else "vi"; "xdg-open" for documents.
std::string DefaultEditorCommand();
std::string DefaultWordPadCommand();
// The command line (or the first line of a lone "/CMD:" file) split and applied.
void ApplyCommandLine(const std::string& commandLine);
// The start banner: the system version, the home folder, the anthem files and the word
// processor and editor paths, at column 1 of rows 1 to 8.
void ShowBanner();

// The whole start-up step; returns the step that follows (menu, game set-up or exit).
ShellStep StartUp();
