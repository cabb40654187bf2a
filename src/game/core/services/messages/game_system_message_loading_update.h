#pragma once

// Start-up progress, published by the loader as each stage begins and shown by its status text
// as `Id` + " - " + `Info`.

#include <fmt/format.h>

#include <string>

namespace game::Messages {

struct GameSystemMessage_LoadingUpdate {
  GameSystemMessage_LoadingUpdate(std::string id, std::string info, float progress)
      : Id(std::move(id)), Info(std::move(info)), Progress(progress) {}

  std::string Id;
  std::string Info;
  float Progress = 0;  ///< 0..1.

  /// The form that logs show.
  std::string ToString() const {
    return fmt::format("ID: {}, Info: {}, Progress: {}", Id, Info, Progress);
  }
};

}  // namespace game::Messages
