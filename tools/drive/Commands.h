#pragma once

namespace lantern {

class Driver;

// Each adds one family of commands, with what it reports in `state` and `log`, before the game's first frame.

/// wait, settle, clock, focus, status, resources
void AddHostCommands(Driver& driver);
/// tap, down, move, up, wheel, type, key, back; the buttons of `state`
void AddInputCommands(Driver& driver);
/// open, samples, toast, show; the panels, the input block and the texts of `state`
void AddPanelCommands(Driver& driver);
/// the tiles, the score and the combo of `state`
void AddBoardCommands(Driver& driver);
/// ad; the ad and the banner of `state`
void AddAdCommands(Driver& driver);
/// shot, frames
void AddDrawingCommands(Driver& driver);
/// push, notification, attribution, picture; the analytics, social events and vibrations of `log`
void AddServiceCommands(Driver& driver);

}  // namespace lantern
