#pragma once

#include <string_view>

// The parts of the benchmark. Each prints its figures beside their targets.
namespace lantern {

/// Starts the bare window and the game's in turn, on the display. Returns the bare window's peak memory in MB.
double MeasureWindows();
/// Plays and draws 200 levels.
void MeasureMemory(double bareMemory);
/// Starts a level of 144 tiles, and keeps up a combo on it.
void MeasureBoard();
/// Opens each of the driver's samples whose name contains `filter`, over a level and in a game of its own.
void MeasureScreens(std::string_view filter);
/// Starts with the longest update text that remote values may hold, and with a short one.
void MeasureUpdatePrompt();
/// Opens the testers' panel of remote values with the longest value that they may hold, and with a short one.
void MeasureRemoteValuesPanel();

}  // namespace lantern
