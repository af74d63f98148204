// Outputs written whole or not at all (see out_file.h): the temporary file
// beside the target, its rename over the target, and the test of two names
// for one file. Used by the translation driver for the output and by the
// tools for theirs; the names of a run's work files are the driver's.
#include "run/out_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A chain of symbolic links longer than this is taken as a loop, as the
// system takes it.
constexpr int MAX_LINKS = 40;

std::string reason() { return std::strerror(errno); }

// The file that name writes: name, or the end of its chain of symbolic
// links (a link to a missing file names the file to create). False when the
// chain does not end.
bool resolve(const char* name, std::string& target, std::string& error) {
  target = name;
  for (int hops = 0; hops < MAX_LINKS; ++hops) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
    ssize_t n = readlink(target.c_str(), link.data(), link.size() - 1);
    if (n < 0) {
      error = "Unable to open " + std::string(name) + " for output: " + reason();
      return false;
    }
    std::string to(link.data(), static_cast<size_t>(n));
    size_t slash = target.rfind('/');
    target = to[0] == '/' || slash == std::string::npos ? to : target.substr(0, slash + 1) + to;
  }
  error = "Unable to open " + std::string(name) + " for output: " + std::strerror(ELOOP);
  return false;
}

// The mode of a new file: what the process's umask leaves of 0666.
mode_t new_file_mode() { return 0666 & ~out_umask(); }

}  // namespace

mode_t out_umask(const char* status) {
  // The mask is read from the process's status, which leaves it as it is:
  // setting it to read it would, for that moment, give the files that
  // another thread of a host creates the wrong mode.
  if (FILE* in = std::fopen(status, "r")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, in)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(in);
    if (found) return static_cast<mode_t>(mask & 0777);
  }
  // A system without that line: set and set back.
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool out_open(OutFile& f, const char* name, std::string& error) {
  f = OutFile{};
  struct stat st {};
  if (stat(name, &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      error = "Unable to open " + std::string(name) + " for output: " + std::strerror(EISDIR);
      return false;
    }
    // A device, FIFO or pipe is written straight, by the name given (a
    // link such as /dev/stdout may lead to no name of its own).
    f.target = name;
    return true;
  }
  if (!resolve(name, f.target, error)) return false;
  std::string pattern = f.target + ".XXXXXX";
  f.fd = mkstemp(pattern.data());
  if (f.fd < 0) {
    error = "Unable to open " + std::string(name) + " for output: cannot create a temporary file beside it: " + reason();
    return false;
  }
  f.temp = pattern;
  return true;
}

const std::string& out_path(const OutFile& f) { return f.temp.empty() ? f.target : f.temp; }

FILE* out_stream(OutFile& f, std::string& error) {
  if (f.stream) return f.stream;
  if (f.fd >= 0) {
    f.stream = fdopen(f.fd, "w");
    if (f.stream) f.fd = -1;
  } else {
    f.stream = std::fopen(f.target.c_str(), "w");
  }
  if (!f.stream) error = "Unable to open " + f.target + " for output: " + reason();
  return f.stream;
}

bool out_close(OutFile& f, std::string& error) {
  if (!f.stream) return true;
  errno = 0;
  bool written = std::fflush(f.stream) == 0 && !std::ferror(f.stream);
  int write_errno = errno;
  if (std::fclose(f.stream) != 0 && written) {
    written = false;
    write_errno = errno;
  }
  f.stream = nullptr;
  if (!written) error = "Unable to write " + f.target + ": " + std::strerror(write_errno ? write_errno : EIO);
  return written;
}

bool out_commit(OutFile& f, std::string& error) {
  bool written = out_close(f, error);
  if (f.fd >= 0) close(f.fd);
  f.fd = -1;
  if (!written || f.temp.empty()) {
    out_discard(f);
    return written;
  }
  struct stat st {};
  mode_t mode = new_file_mode();
  if (stat(f.target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
    // The old owner where the process may give it (root, or the owner's own
    // group); otherwise the file becomes the writer's, as a new file would.
    if (chown(f.temp.c_str(), st.st_uid, st.st_gid) != 0) {
      // Not permitted: the new file keeps the writer as its owner.
    }
  }
  if (chmod(f.temp.c_str(), mode) != 0 || std::rename(f.temp.c_str(), f.target.c_str()) != 0) {
    error = "Unable to replace " + f.target + " by its new text: " + reason();
    out_discard(f);
    return false;
  }
  f.temp.clear();
  return true;
}

void out_discard(OutFile& f) {
  if (f.stream) std::fclose(f.stream);
  f.stream = nullptr;
  if (f.fd >= 0) close(f.fd);
  f.fd = -1;
  if (!f.temp.empty()) unlink(f.temp.c_str());
  f.temp.clear();
}

bool out_write_whole(const char* name, std::string_view bytes, std::string& error) {
  OutFile f;
  if (!out_open(f, name, error)) return false;
  FILE* stream = out_stream(f, error);
  if (!stream) {
    out_discard(f);
    return false;
  }
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stream);
  return out_commit(f, error);
}

bool out_same_file(const char* a, const char* b) {
  if (std::strcmp(a, b) == 0) return true;
  struct stat sa {}, sb {};
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
