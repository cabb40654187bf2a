#pragma once

// Speed gates. A benchmark program ends with GATED_BENCHMARK_MAIN and a table of gates: it runs
// its benchmarks as usual, then fails when one took longer than its gate, or a counter (such as
// allocations per tick) came out above its limit. ./check runs every benchmark program of the
// release build this way.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gates {

struct Gate {
  std::optional<double> maxTime;  ///< In the benchmark's own time unit; none: no time gate.
  std::map<std::string, double> maxCounters{};  ///< Counter name to its greatest value.
};

// Prints as the console does, and keeps note of every gate that was passed.
class GateReporter : public benchmark::ConsoleReporter {
 public:
  explicit GateReporter(std::map<std::string, Gate> gates)
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
        gates_(std::move(gates)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const Gate* gate = Find(run.benchmark_name());
      if (!gate) continue;
      const double time = run.GetAdjustedRealTime();
      if (gate->maxTime && time > *gate->maxTime) {
        Fail("%s took %.3f %s a run; its gate is %.3f\n", run.benchmark_name().c_str(), time,
             benchmark::GetTimeUnitString(run.time_unit), *gate->maxTime);
      }
      for (const auto& [name, limit] : gate->maxCounters) {
        auto counter = run.counters.find(name);
        if (counter != run.counters.end() && counter->second.value > limit) {
          Fail("%s: %s is %.3f; its gate is %.3f\n", run.benchmark_name().c_str(), name.c_str(),
               counter->second.value, limit);
        }
      }
    }
  }

  bool failed() const { return failed_; }

 private:
  // A gate named "BM_Picture/0" covers "BM_Picture/0" and "BM_Picture/0/min_time:2.000".
  const Gate* Find(const std::string& name) const {
    for (const auto& [key, gate] : gates_)
      if (name == key || (name.size() > key.size() && name.compare(0, key.size(), key) == 0 &&
                          name[key.size()] == '/'))
        return &gate;
    return nullptr;
  }
  template <typename... A>
  void Fail(const char* format, A... values) {
    std::fprintf(stderr, "gate: ");
    std::fprintf(stderr, format, values...);
    failed_ = true;
  }

  std::map<std::string, Gate> gates_;
  bool failed_ = false;
};

inline int RunGated(int argc, char** argv, std::map<std::string, Gate> gates) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  GateReporter reporter(std::move(gates));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}

}  // namespace gates

#define GATED_BENCHMARK_MAIN(...) \
  int main(int argc, char** argv) { return gates::RunGated(argc, argv, __VA_ARGS__); }
