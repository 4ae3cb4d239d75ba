#pragma once
// Command lines of the benchmarks: every one says what it takes on --help (or -h), and an
// argument it cannot read stops it with the usage instead of running something else.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

inline bool isHelp(const char* arg) { return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"); }

/// Prints `usage` and exits 0 when any argument asks for help.
inline void answerHelp(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i)
    if (isHelp(argv[i])) {
      std::fputs(usage, stdout);
      std::exit(0);
    }
}

[[noreturn]] inline void refuse(const char* usage, const char* what, const char* arg) {
  std::fprintf(stderr, "%s: '%s'\n\n", what, arg);
  std::fputs(usage, stderr);
  std::exit(2);
}

/// Answers --help, and refuses more than `most` arguments.
inline void checkArgs(int argc, char** argv, int most, const char* usage) {
  answerHelp(argc, argv, usage);
  if (argc - 1 > most) refuse(usage, "too many arguments", argv[most + 1]);
}

/// Argument `i` (1-based) as a whole number in [lowest, highest]; `fallback` when it is absent.
inline int wholeArg(int argc, char** argv, int i, int fallback, int lowest, int highest, const char* usage) {
  if (i >= argc) return fallback;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(argv[i], &end, 10);
  if (errno || end == argv[i] || *end || v < lowest || v > highest) refuse(usage, "not a number in range", argv[i]);
  return static_cast<int>(v);
}

}  // namespace bench
