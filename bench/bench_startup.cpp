// Start-up to the first picture as whole processes: the headless script driver and the Qt
// front end (offscreen) with an empty script, and girderpanel (offscreen) ended right after
// its first picture (the start inside one process is in bench_view.cpp).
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

// Runs `program` with `args` in the folder `cwd` (empty: this one), nothing on its standard
// input, its output discarded; the exit status, or -1 when it could not be started.
int run(const std::filesystem::path& program, const std::vector<std::string>& args,
        const std::vector<std::string>& extraEnv, const std::filesystem::path& cwd = {}) {
  std::vector<std::string> argStore{program.string()};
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
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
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
  if (run(driver(), args, env) != 0) {
    state.SkipWithError("the script driver did not start and end cleanly");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(run(driver(), args, env));
}

void BM_StartHeadlessProcess(benchmark::State& state) { startProcess(state, {}, {}); }
BENCHMARK(BM_StartHeadlessProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartQtOffscreenProcess(benchmark::State& state) {
  startProcess(state, {"--qt"}, {"QT_QPA_PLATFORM=offscreen"});
}
BENCHMARK(BM_StartQtOffscreenProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

#if defined(GP_FIRST_PICTURE)
void BM_StartGirderpanelToFirstPicture(benchmark::State& state) {
  gpbench::BenchFolder folder;
  const std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen",
                                     std::string("LD_PRELOAD=") + GP_FIRST_PICTURE};
  if (run(GP_GIRDERPANEL, {}, env, folder.root()) != 0) {
    state.SkipWithError("girderpanel did not start and show its first picture");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(run(GP_GIRDERPANEL, {}, env, folder.root()));
}
BENCHMARK(BM_StartGirderpanelToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
