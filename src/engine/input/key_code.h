#pragma once

// Key codes as the game's content and scripts write them. Printable keys are their lower-case
// ASCII characters (Return 13, Escape 27, Space 32, 'a' 97); the others follow the classic
// numbering that the game's data was authored with, where 330 and up are the buttons of any
// game pad, 330 the lower face button and 331 the right one.

#include "engine/scene/enum.h"

namespace engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Keypad0 = 256,  // Keypad1..9 follow
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,  // F2..F15 follow
  F12 = 293,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Mouse0 = 323,  ///< Left button; Mouse1 right, Mouse2 middle, up to Mouse6.
  Mouse1 = 324,
  Mouse2 = 325,
  JoystickButton0 = 330,  ///< Lower face button of any pad.
  JoystickButton1 = 331,  ///< Right face button of any pad.
  JoystickButton19 = 349,
};
ENUM_NAMES(KeyCode, None, Backspace, Tab, Return, Pause, Escape, Space, Delete, Keypad0,
           KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
           UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F12,
           RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, Mouse0, Mouse1,
           Mouse2, JoystickButton0, JoystickButton1, JoystickButton19);

inline constexpr int kMaxKeyCode = 512;

constexpr int Code(KeyCode key) { return static_cast<int>(key); }

}  // namespace engine
