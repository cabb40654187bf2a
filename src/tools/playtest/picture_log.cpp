/*
 * Turns running totals into one tab-separated line per picture. Shown reads the process's CPU
 * time, page faults, uploads and queued writes, prints how far each has moved since the Shown
 * before it, then keeps the new totals as the next starting point. BeginTurn, TicksBegin and
 * TicksEnd print nothing: they store times in seconds that the following Shown writes out as
 * milliseconds.
 */
#include "tools/playtest/picture_log.h"

#include <sys/resource.h>

#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/write_queue.h"

namespace playtest {
namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

PictureLog::PictureLog(const std::string& file) : out_(std::fopen(file.c_str(), "w")) {
  if (!out_) {
    std::fprintf(stderr, "The picture log %s cannot be written\n", file.c_str());
    return;
  }
  // The names stand in the same order as the arguments of the fprintf in Shown, so a column added
  // or moved here has to change there too.
  std::fputs(
      "play_s\tgame_s\tinterval_ms\tticks\ttick_ms\tmesh_up\ttex_up\tdraw_ms\tshow_ms\t"
      "wait_ms\tcalls\ttriangles\tblend\tmain_cpu_ms\tcpu_ms\tpreempted\tfaults\twrites\t"
      "hold_ms\ttick_cpu_ms\tmajor_faults\n",
      out_);
  usage_ = Now();
  meshes_ = engine::GpuMesh::uploads();
  textures_ = engine::GpuTexture::uploads();
  writes_ = engine::WriteQueue::Instance().queuedCount();
}

PictureLog::~PictureLog() {
  if (out_) std::fclose(out_);
}

PictureLog::Usage PictureLog::Now() {
  Usage usage;
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  usage.cpu = Seconds(self.ru_utime) + Seconds(self.ru_stime);
  usage.faults = self.ru_minflt;
  usage.majorFaults = self.ru_majflt;
  // RUSAGE_THREAD counts the calling thread alone, so the marks and Shown have to be called on the
  // thread being measured.
  rusage thread{};
  getrusage(RUSAGE_THREAD, &thread);
  usage.mainCpu = Seconds(thread.ru_utime) + Seconds(thread.ru_stime);
  usage.preempted = thread.ru_nivcsw;
  return usage;
}

double PictureLog::ThreadCpu() {
  rusage thread{};
  getrusage(RUSAGE_THREAD, &thread);
  return Seconds(thread.ru_utime) + Seconds(thread.ru_stime);
}

void PictureLog::BeginTurn(double now) {
  // lastShown_ is -1 until a picture has been shown, and the wait is then 0. Shown at 10.000 and
  // begun at 10.012, a turn has waited 0.012, printed as 12.00.
  waited_ = lastShown_ >= 0 ? now - lastShown_ : 0;
  turnBegan_ = now;
}

void PictureLog::TicksBegin(double now) {
  ticksBegan_ = now;
  ticksCpuBegan_ = ThreadCpu();
}

void PictureLog::TicksEnd(double now, int ticks) {
  ticksEnded_ = now;
  ticks_ = ticks;
  ticksCpu_ = ThreadCpu() - ticksCpuBegan_;
}

void PictureLog::Shown(double now, const engine::World& world, const engine::Renderer& renderer,
                       float blend, double held, bool inPlay, double sinceStart) {
  // Read before the line is printed, so the cost of printing falls into the next picture's
  // interval.
  const Usage usage = Now();
  const std::int64_t meshes = engine::GpuMesh::uploads();
  const std::int64_t textures = engine::GpuTexture::uploads();
  const std::uint64_t writes = engine::WriteQueue::Instance().queuedCount();
  // The first picture has none before it to measure from, so it gets no line.
  if (out_ && inPlay && lastShown_ >= 0) {
    const engine::RenderStats& stats = renderer.stats();
    std::fprintf(
        out_,
        "%.4f\t%.3f\t%.2f\t%d\t%.2f\t%lld\t%lld\t%.2f\t%.2f\t%.2f\t%d\t%d\t%.3f\t%."
        "2f\t%.2f\t%lld\t%lld\t%llu\t%.2f\t%.2f\t%lld\n",
        sinceStart, world.clock().gameTime, (now - lastShown_) * 1000.0, ticks_,
        (ticksEnded_ - ticksBegan_) * 1000.0, static_cast<long long>(meshes - meshes_),
        static_cast<long long>(textures - textures_), stats.milliseconds,
        (now - ticksEnded_) * 1000.0, waited_ * 1000.0, stats.drawCalls, stats.triangles, blend,
        (usage.mainCpu - usage_.mainCpu) * 1000.0, (usage.cpu - usage_.cpu) * 1000.0,
        static_cast<long long>(usage.preempted - usage_.preempted),
        static_cast<long long>(usage.faults - usage_.faults),
        static_cast<unsigned long long>(writes - writes_), held * 1000.0, ticksCpu_ * 1000.0,
        static_cast<long long>(usage.majorFaults - usage_.majorFaults));
  }
  // Kept even when no line was written, so that the first line back in play covers one picture and
  // not the whole time spent out of play.
  usage_ = usage;
  meshes_ = meshes;
  textures_ = textures;
  writes_ = writes;
  lastShown_ = now;
}

}  // namespace playtest
