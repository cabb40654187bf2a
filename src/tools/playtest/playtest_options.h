#pragma once

// What the test pilot is asked to do: which levels, which pilot, how long, where it keeps its
// data, how it draws. Read from the command line; every field has the value a bare run uses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct PlaytestOptions {
  /// One level, played after start-up whether it is unlocked or not; empty: the game's own order.
  std::string level;
  /// Play on from level to level through the menus until the game has none left to offer.
  bool campaign = false;
  /// In a campaign: stop once this many levels have been played; 0: play on to the road's end.
  int levels = 0;
  std::string pilot = "ace";  ///< ace, idle, monkey, newcomer or visitor.
  /// For the visitor: the minutes of its session (game time, which a window runs at real speed).
  double minutes = 20;
  /// Wall seconds between two samples of the process's memory, whose line comes last; 0: none.
  double memoryEvery = 0;
  /// What the pilot holds: "keys" (the keyboard and the mouse) or "pad" (a game pad alone).
  std::string hands = "keys";
  std::uint64_t seed = 1;
  /// Longest a level may take, in game seconds (ticks / 60), counted from its request.
  double seconds = 900;
  /// Saves, settings and the log; empty: a new temporary folder, removed at the end.
  std::string dataDir;
  std::string quality = "max";  ///< min or max.
  /// The language the game is played in, by its name (German); empty: the player's own.
  std::string language;
  /// Draws off screen and saves a picture into this folder every few seconds and whenever the
  /// shown screen changes or has settled; empty: no drawing.
  std::string shotsDir;
  /// Plays in a window at real speed.
  bool window = false;
  /// The window's size (or the pictures'), as WIDTHxHEIGHT; empty: the game's own.
  std::string size;
  /// For measuring only: every attack wave sends this many times as many pirates.
  int enemies = 1;
  /// For measuring only, in a window: in play, a key that slides the helicopter sideways is held
  /// and let go again and again, and the pictures from each event to the first that shows the
  /// helicopter's motion changed are counted. Meant for the idle pilot, whose hands are off.
  bool keyProbe = false;
  /// For measuring, in a window: a file that gets a line for each picture shown in play, with
  /// what went into it (its ticks, uploads, drawing, waiting, CPU time); empty: none.
  std::string pictureLog;

  /// Parses the program's arguments; on a bad or a help request, `exitCode` is set and the text
  /// to print is in `message`.
  static PlaytestOptions Parse(const std::vector<std::string>& arguments,
                               std::optional<int>& exitCode, std::string& message);
};

}  // namespace playtest
