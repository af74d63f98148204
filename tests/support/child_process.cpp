/*
 * Keeps code under test out of the test program's own state. in_child() forks and brings the
 * child's findings back through a pipe, LoadedLibrary ties a dlopen handle to an object, and
 * run_program() starts a program with its output sent to files that are read once it has ended.
 */
#include "child_process.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "test_paths.h"

extern char** environ;

namespace kt {

std::string in_child(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed\n";
  // fork copies unwritten stdio buffers, so pending output could otherwise appear twice.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) return "fork failed\n";
  if (pid == 0) {
    close(fds[0]);
    std::string report = body();
    size_t done = 0;
    while (done < report.size()) {
      // write may take only part of the report, so the loop goes on from what was done.
      ssize_t n = write(fds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fds[1]);
    // Leaves without running the exit handlers and static destructors inherited from the test
    // program.
    _exit(0);
  }
  // The parent's copy of the write end must go, or the read loop below would never see the end of
  // the pipe.
  close(fds[1]);
  std::string report;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) report.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waits only once the pipe is drained: a child with a report larger than the pipe holds would
  // block in write and never exit.
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) report += "child ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    report += "child exited with status " + std::to_string(WEXITSTATUS(status)) + "\n";
  return report;
}

LoadedLibrary::LoadedLibrary(const std::string& path) : path_(path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

LoadedLibrary::~LoadedLibrary() { close(); }

void* LoadedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

bool LoadedLibrary::close() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  // RTLD_NOLOAD loads nothing and gives a handle only if the library is still mapped. That handle
  // counts as a further reference, so it is dropped again.
  void* still = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (still) {
    dlclose(still);
    return false;
  }
  return true;
}

ProgramResult run_program(const std::vector<std::string>& argv) {
  ProgramResult result;
  std::string dir = make_temp_dir("run");
  std::string out_path = dir + "/out", err_path = dir + "/err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // args[0] is used as a path, without a search through PATH, so argv must hold at least the
  // program. On failure the result keeps status -1 and empty texts.
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal keeps status -1, but its output is still collected.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

}  // namespace kt
