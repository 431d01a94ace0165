// The main menu's file viewer ("F"): the report, log and text files of the output folder and
// the documentation of the current folder in one list, shown, opened in the word processor or
// deleted after a confirmation.
#pragma once
#include <string>

// Runs the viewer until ESC or F3; the menu loop then starts a new pass.
void FileViewer();
// The files the program itself needs; the viewer never deletes them.
bool IsProtectedFile(const std::string& name);
