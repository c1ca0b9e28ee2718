// Start-up to the first picture: the headless script driver and the Qt front end (offscreen)
// as whole processes with an empty script (the start inside one process is in bench_view.cpp).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"

extern char** environ;

namespace {

std::filesystem::path driver() { return std::filesystem::path(GP_BINARY_DIR) / "gpscript"; }

// Runs the script driver with `args` and an empty script on standard input, its output
// discarded; the exit status, or -1 when it could not be started.
int runDriver(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> argStore{driver().string()};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStore(extraEnv);
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void startProcess(benchmark::State& state, const std::vector<std::string>& flags,
                  const std::vector<std::string>& env) {
  gpbench::BenchFolder folder;
  std::vector<std::string> args = flags;
  args.insert(args.end(), {"--dir", folder.root().string(), "-"});
  if (runDriver(args, env) != 0) {
    state.SkipWithError("the script driver did not start and end cleanly");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(runDriver(args, env));
}

void BM_StartHeadlessProcess(benchmark::State& state) { startProcess(state, {}, {}); }
BENCHMARK(BM_StartHeadlessProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartQtOffscreenProcess(benchmark::State& state) {
  startProcess(state, {"--qt"}, {"QT_QPA_PLATFORM=offscreen"});
}
BENCHMARK(BM_StartQtOffscreenProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
