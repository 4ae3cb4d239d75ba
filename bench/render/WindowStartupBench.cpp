// What a player waits for at launch, windowed: the real game started as a player starts it
// (its own data folder, a 1152x648 window) against a bare SDL2 + OpenGL window that only clears
// and swaps, launched alternately in the same run. Per launch: from the start of the process to
// the first picture on screen (the splash) and to the menu's first frame, and the peak resident
// memory of the game up to one second of menu. "cold" is the first launch into an empty data
// folder and an empty driver shader cache, "warm" a later launch on the same folders.
// Goals: splash within 1.5x the bare window, menu within 2x; memory at most 150 MB.
// Needs a display, e.g. Xvfb (llvmpipe on this machine).
#include "BenchArgs.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: window_startup_bench [ROUNDS]\n"
    "  Launches the windowed game and a bare SDL2 + OpenGL window alternately, ROUNDS times each\n"
    "  (default 5; cold and warm game launches): launch to splash, launch to menu, peak memory.\n"
    "  Needs a display, e.g. DISPLAY=:1 under Xvfb.\n";

using Clock = std::chrono::steady_clock;

// The bare window, run as a child of this bench: the least any windowed OpenGL program pays.
int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1152, 648,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::fprintf(stderr, "first frame shown\n");
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct Launch {
  double firstFrameMs = -1.0;  // process start to the first picture
  double menuMs = -1.0;        // process start to the menu's first frame (the game only)
  double peakMb = 0.0;
};

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Runs `argv` with its log on a pipe; the moments the marker lines arrive are the figures.
// With `menuThenSeconds` the child is stopped that long after the menu showed.
Launch launch(std::vector<std::string> args, const std::filesystem::path& shaderCache, double menuThenSeconds) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  Launch out;
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  FILE* log = fdopen(pipeFds[0], "r");
  char line[4096];
  double menuAt = -1.0;
  while (std::fgets(line, sizeof line, log)) {
    const std::string text(line);
    if (out.firstFrameMs < 0 && text.find("first frame shown") != std::string::npos) out.firstFrameMs = msSince(t0);
    if (out.menuMs < 0 && text.find("menu shown") != std::string::npos) {
      out.menuMs = msSince(t0);
      menuAt = out.menuMs;
    }
    if (menuAt >= 0 && msSince(t0) - menuAt > menuThenSeconds * 1000.0) break;
  }
  if (menuAt >= 0) kill(pid, SIGTERM);
  fclose(log);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  out.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return out;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Column {
  std::vector<double> firstFrame, menu, peak;
  void add(const Launch& l) {
    firstFrame.push_back(l.firstFrameMs);
    menu.push_back(l.menuMs);
    peak.push_back(l.peakMb);
  }
};

std::string scratch(const char* name) {
  char tmpl[] = "/tmp/gunfront-window-bench.XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/" + name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--bare-window") return bareWindow();
  bench::checkArgs(argc, argv, 1, kUsage);
  const int rounds = bench::wholeArg(argc, argv, 1, 5, 1, 100, kUsage);
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "window_startup_bench: no DISPLAY (run under Xvfb)\n");
    return 2;
  }
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  Column bare, cold, warm;
  std::vector<std::filesystem::path> scratchDirs;
  for (int r = 0; r < rounds; ++r) {
    const std::filesystem::path data = scratch("data");
    const std::filesystem::path shaders = data.parent_path() / "mesa";
    scratchDirs.push_back(data.parent_path());
    std::filesystem::create_directories(data);
    const std::vector<std::string> game = {GF_GAME_BINARY, "--data-dir", data.string(), "--seconds", "30"};
    bare.add(launch({self, "--bare-window"}, shaders, 0.0));
    cold.add(launch(game, shaders, 1.0));
    bare.add(launch({self, "--bare-window"}, shaders, 0.0));
    warm.add(launch(game, shaders, 1.0));
  }
  for (const auto& dir : scratchDirs) std::filesystem::remove_all(dir);
  const double b = median(bare.firstFrame);
  std::printf("%-14s %9s %9s %9s %9s %9s\n", "launch", "splash", "x bare", "menu", "x bare", "peak RSS");
  std::printf("%-14s %7.1fms %9s %9s %9s %7.1fMB\n", "bare window", b, "1.00", "-", "-", median(bare.peak));
  for (const auto& [name, c] : {std::pair<const char*, const Column&>{"game, cold", cold}, {"game, warm", warm}})
    std::printf("%-14s %7.1fms %9.2f %7.1fms %9.2f %7.1fMB\n", name, median(c.firstFrame), median(c.firstFrame) / b,
                median(c.menu), median(c.menu) / b, median(c.peak));
  std::printf("goals: splash <= 1.5x bare, menu <= 2x bare, peak RSS <= 150 MB (medians of %d launches each)\n",
              rounds);
  return 0;
}
