// The engine's side of the host callbacks: formatted texts to the message
// callback (with CR LF line ends), status and dictionary-progress reports,
// the host's abort flag, and the trace printer with its debug file.
//
// Only one thread at a time talks to the host (the driver, or the
// linguistics thread while the driver waits for it), so the formatting
// buffers are shared and carry no lock. They grow to fit any text.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "failure.h"
#include "messages.h"

namespace {

// A formatting buffer that grows as needed and is never shrunk.
struct TextBuffer {
  char* data = nullptr;
  size_t size = 0;

  bool reserve(size_t n) {
    if (n <= size) return true;
    size_t want = size ? size : 1024;
    while (want < n) want *= 2;
    auto* grown = static_cast<char*>(std::realloc(data, want));
    if (!grown) return false;
    data = grown;
    size = want;
    return true;
  }
};

TextBuffer message_buffer;
TextBuffer message_crlf_buffer;
FILE* debug_stream = nullptr;
FailureHandler failure_handler = nullptr;

// Puts head and tail together into message_buffer as vsnprintf would have
// formatted them: grown to fit, else cut to the buffer's size. The length of
// the text, or -1.
int join_into(std::string_view head, std::string_view tail) {
  if (!message_buffer.reserve(1024)) return -1;
  size_t n = head.size() + tail.size();
  if (n >= message_buffer.size && !message_buffer.reserve(n + 1)) n = message_buffer.size - 1;
  size_t from_head = std::min(n, head.size());
  if (from_head) std::memcpy(message_buffer.data, head.data(), from_head);
  if (n > from_head) std::memcpy(message_buffer.data + from_head, tail.data(), n - from_head);
  message_buffer.data[n] = '\0';
  return static_cast<int>(n);
}

// Formats into message_buffer; the length of the text, or -1.
int format_into(const char* format, va_list args) {
  // The formats of most messages, a plain text or one "%s" before a plain
  // text, are put together without the printf machinery.
  std::string_view tail(format);
  bool one_text = tail.starts_with("%s");
  if (one_text) tail.remove_prefix(2);
  if (tail.find('%') == std::string_view::npos) {
    std::string_view head;
    bool usable = true;
    if (one_text) {
      va_list peek;
      va_copy(peek, args);
      const char* text = va_arg(peek, const char*);
      va_end(peek);
      usable = text != nullptr;  // printf's own "(null)" is left to it
      if (usable) head = text;
    }
    if (usable && head.size() + tail.size() < static_cast<size_t>(INT_MAX)) return join_into(head, tail);
  }
  va_list again;
  va_copy(again, args);
  if (!message_buffer.reserve(1024)) {
    va_end(again);
    return -1;
  }
  int n = std::vsnprintf(message_buffer.data, message_buffer.size, format, args);
  if (n >= 0 && static_cast<size_t>(n) >= message_buffer.size) {
    if (message_buffer.reserve(static_cast<size_t>(n) + 1))
      n = std::vsnprintf(message_buffer.data, message_buffer.size, format, again);
    else
      n = static_cast<int>(message_buffer.size) - 1;
  }
  va_end(again);
  return n;
}

// message_crlf_buffer := message_buffer with each LF turned into CR LF.
const char* crlf_copy(int length) {
  const char* text = message_buffer.data;
  const char* end = text + length;
  size_t lfs = 0;
  for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p) ++lfs;
  if (!message_crlf_buffer.reserve(static_cast<size_t>(length) + lfs + 1)) return nullptr;
  char* out = message_crlf_buffer.data;
  if (lfs == 0) {
    std::memcpy(out, text, static_cast<size_t>(length));
    out += length;
  } else {
    for (const char* p = text; p < end; ++p) {
      if (*p == '\n') *out++ = '\r';
      *out++ = *p;
    }
  }
  *out = '\0';
  return message_crlf_buffer.data;
}

int send_to_host(const char* format, va_list args) {
  int n = format_into(format, args);
  if (n < 0) return 0;
  const char* text = crlf_copy(n);
  HostInterface& h = host_interface();
  if (text && h.message_function) h.message_function(text);
  return n;
}

}  // namespace

HostInterface& host_interface() {
  static HostInterface state;
  return state;
}

void host_interface_reset() { host_interface() = HostInterface{}; }

int host_message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = send_to_host(format, args);
  va_end(args);
  return n;
}

int host_error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = send_to_host(format, args);
  va_end(args);
  return n;
}

EchoText echo_cut(const char* text) {
  EchoText e{};
  if (!text) text = "";
  size_t n = strnlen(text, ECHO_MAX + 1);
  bool cut = n > static_cast<size_t>(ECHO_MAX);
  if (cut) n = ECHO_MAX;
  std::memcpy(e.text, text, n);
  if (cut) std::memcpy(e.text + n, "...", 4);
  return e;
}

int host_status(int32_t total, int32_t position) {
  HostInterface& h = host_interface();
  if (h.status_function) h.status_function(total, position);
  return 1;
}

int host_dict_progress(uint32_t n) {
  HostInterface& h = host_interface();
  if (h.dict_function) {
    uint32_t divisor = h.dict_total ? h.dict_total : 10000;
    uint32_t percent = n * 100u / divisor;
    if (percent != h.last_percent) {
      h.last_percent = percent;
      h.dict_function(static_cast<int32_t>(percent));
    }
  }
  return 1;
}

int host_abort_requested() {
  HostInterface& h = host_interface();
  // The host sets it on its own thread (a signal handler, often) while the
  // run's loop reads it on the linguistics thread.
  return h.abort_variable ? std::atomic_ref<int32_t>(*h.abort_variable).load(std::memory_order_relaxed) : 0;
}

int host_continue() { return host_abort_requested() ? 0 : 1; }

// ---- trace output --------------------------------------------------------

int dbg_printf(const char* format, ...) {
  if (!debug_stream) return 1;
  va_list args;
  va_start(args, format);
  int n = format_into(format, args);
  va_end(args);
  if (n < 0) return 1;
  // The debug file is one of the engine's own files: its lines end in LF.
  std::fwrite(message_buffer.data, 1, static_cast<size_t>(n), debug_stream);
  std::fflush(debug_stream);
  return n;
}

bool debug_file_open(const char* path) {
  debug_file_close();
  if (!path) return false;
  debug_stream = std::fopen(path, "a");
  return debug_stream != nullptr;
}

void debug_file_close() {
  if (debug_stream) std::fclose(debug_stream);
  debug_stream = nullptr;
}

bool debug_file_is_open() { return debug_stream != nullptr; }

FILE* debug_file() { return debug_stream; }

void message_buffers_release() {
  for (TextBuffer* b : {&message_buffer, &message_crlf_buffer}) {
    std::free(b->data);
    *b = TextBuffer{};
  }
}

// ---- failures that end a sentence or a run ------------------------------

FailureHandler set_failure_handler(FailureHandler handler) {
  FailureHandler previous = failure_handler;
  failure_handler = handler;
  return previous;
}

void engine_fail(Failure kind) {
  if (failure_handler) failure_handler(kind);
}
