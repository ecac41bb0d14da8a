// Cold start to first paint, processor time and peak memory of Triagon beside a bare
// QMainWindow and a plain hand-built form of the same widgets, all built in this tree and
// started alternately in one run; medians over the runs and their ratios.
// Usage: startup_bench PROBE [RUNS]   (run by bench/run)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  double cpuMilliseconds;  // user and system time of the whole start, to its exit
  double peakMiB;
};

double Milliseconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Run(const char* probe, const char* mode, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) {
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(probe), const_cast<char*>(mode), nullptr};
  const long long start = Now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      text.empty()) {
    return false;
  }
  sample.milliseconds = static_cast<double>(std::atoll(text.c_str()) - start) / 1e6;
  sample.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench PROBE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  constexpr int kModes = 5;
  std::vector<double> time[kModes], cpu[kModes], memory[kModes];
  const char* modes[kModes] = {"bare", "text", "plain", "apache", "triagon"};
  Sample warmUp{};
  Run(argv[1], "triagon", warmUp);  // fills the file cache once; not counted
  for (int i = 0; i < runs; ++i) {
    for (int m = 0; m < kModes; ++m) {
      Sample s{};
      if (!Run(argv[1], modes[m], s)) {
        std::fprintf(stderr, "a %s start failed\n", modes[m]);
        return 1;
      }
      time[m].push_back(s.milliseconds);
      cpu[m].push_back(s.cpuMilliseconds);
      memory[m].push_back(s.peakMiB);
    }
  }
  const char* names[kModes] = {"bare QMainWindow", "bare + one menu, status text",
                               "plain form, default font", "Triagon, APACHE III form only",
                               "Triagon, both scales"};
  std::printf("start to first paint, medians of %d alternating runs each\n", runs);
  std::printf("%-30s %12s %10s %10s %14s %12s %12s\n", "", "first paint", "to bare", "to plain",
              "peak memory", "over bare", "over plain");
  const double t0 = Median(time[0]), m0 = Median(memory[0]);
  const double tPlain = Median(time[2]), mPlain = Median(memory[2]);
  for (int m = 0; m < kModes; ++m) {
    const double t = Median(time[m]), mem = Median(memory[m]);
    std::printf("%-30s %9.1f ms %8.2f x %8.2f x %10.2f MiB %+8.2f MiB %+8.2f MiB\n", names[m], t,
                t / t0, t / tPlain, mem, mem - m0, mem - mPlain);
  }
  // Each round starts every program once, one after another, so the ratio within a round
  // compares starts made under the same load; the median of those ratios swings less than the
  // ratio of medians on a busy machine. The processor time a start takes (the program's own,
  // not the window system's) is less sensitive to the load than the time on the clock.
  const auto roundRatio = [&](const std::vector<double>* values, int m) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < values[m].size(); ++i) {
      ratios.push_back(values[m][i] / values[2][i]);
    }
    return Median(ratios);
  };
  std::printf(
      "to plain, median of the ratios within each round, APACHE III form only / both "
      "scales:\n  first paint %.3f x / %.3f x, processor time %.3f x / %.3f x "
      "(plain form %.1f ms)\n",
      roundRatio(time, 3), roundRatio(time, 4), roundRatio(cpu, 3), roundRatio(cpu, 4),
      Median(cpu[2]));
  // What the second scale adds to the start-up: its form is made only when first shown.
  std::printf("both scales / APACHE III form only: first paint %.3f x, peak memory %+.2f MiB\n",
              Median(time[4]) / Median(time[3]), Median(memory[4]) - Median(memory[3]));
  return 0;
}
