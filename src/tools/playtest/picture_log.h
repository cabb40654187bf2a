#pragma once

// For measuring, in a window: one line for each picture shown while a level is in play, with
// what went into it, so that a late picture can be told apart from its neighbours. The columns:
//
//   play_s        wall seconds since the run's loop began, when the picture was shown
//   game_s        game time after the picture's ticks
//   interval_ms   since the picture before it was shown
//   ticks         ticks run for it, and tick_ms their real time together
//   mesh_up, tex_up  meshes and textures uploaded to the GPU while drawing it
//   draw_ms       the renderer's own time for the picture (the GL calls it issues)
//   show_ms       from the end of the ticks to the picture shown (UI, drawing and the swap)
//   wait_ms       slept before the picture's events were pumped, waiting for its tick
//   calls, triangles  the renderer's draw calls and triangles
//   blend         where between its last two ticks the picture was drawn (0..1)
//   main_cpu_ms   CPU time of the game's own thread over the interval
//   cpu_ms        CPU time of the whole process (the renderer's threads too) over the interval
//   preempted     times the game's thread was made to give up its core over the interval
//   faults        minor page faults of the process over the interval (memory newly touched)
//   writes        files written, appended to or deleted over the interval (handed to the write
//                 queue, which lands them behind the game's back)
//   hold_ms       of show_ms, the time the drawn picture was held before its swap, so that it
//                 is shown a tick after the one before
//   tick_cpu_ms   CPU time of the game's thread in the picture's ticks: a tick_ms far above it
//                 is a tick that waited (for the disk, a lock, or a core), not one that worked
//   major_faults  page faults of the process over the interval that had to read the disk (a
//                 page of the program or of a file that the kernel had let go)

#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {
class Renderer;
class World;
}  // namespace engine

namespace playtest {

class PictureLog {
 public:
  /// Writes into `file`; does nothing when it cannot be opened (said on stderr).
  explicit PictureLog(const std::string& file);
  ~PictureLog();
  PictureLog(const PictureLog&) = delete;
  PictureLog& operator=(const PictureLog&) = delete;

  bool open() const { return out_ != nullptr; }

  /// Marks in a loop's turn, in this order, at `now` (wall seconds).
  void BeginTurn(double now);
  void TicksBegin(double now);
  void TicksEnd(double now, int ticks);
  /// The picture is shown; `inPlay` says whether it gets a line.
  void Shown(double now, const engine::World& world, const engine::Renderer& renderer, float blend,
             double held, bool inPlay, double sinceStart);

 private:
  struct Usage {
    double mainCpu = 0;
    double cpu = 0;
    std::int64_t preempted = 0;
    std::int64_t faults = 0;
    std::int64_t majorFaults = 0;
  };
  static Usage Now();
  static double ThreadCpu();

  std::FILE* out_ = nullptr;
  double turnBegan_ = 0;
  double ticksBegan_ = 0;
  double ticksEnded_ = 0;
  double ticksCpuBegan_ = 0;
  double ticksCpu_ = 0;  // the game thread's CPU seconds in the last ticks
  double waited_ = 0;    // seconds slept between the last picture and this turn
  double lastShown_ = -1;
  int ticks_ = 0;
  std::int64_t meshes_ = 0;
  std::int64_t textures_ = 0;
  std::uint64_t writes_ = 0;
  Usage usage_;
};

}  // namespace playtest
