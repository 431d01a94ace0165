// Sound effects and the home-run celebration: PlayWav plays a WAV file when it exists, each
// effect routine picks one file of its short list at random and pauses so the sound is heard,
// GoneBanner blinks the block-letter "HOME RUN" banner and Fireworks draws rings of glyphs.
#pragma once
#include <cstdint>
#include <string>

// Plays the file asynchronously when it exists in the current folder; always returns 0.
int32_t PlayWav(const std::string& file);

void WavBunt();
void WavCatch();
void WavCatchB();
void WavFoul();
void WavHomer();
void WavInPlay();
void WavLiner();
void WavRoller();
void WavRollerB();
void WavStrikeOut();
void WavWalk();

// Draws the given number of bursts over whatever is on the console.
void Fireworks(int32_t& bursts);
// The blinking "HOME RUN" banner with the batter's name, then fireworks when they are on.
void GoneBanner();
