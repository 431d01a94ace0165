// The documentation launcher: "BASEBALL.RTF", else "BASEBALL.DOC", of the current folder opened
// in the word processor without waiting.
#pragma once

void SpawnDoc();
