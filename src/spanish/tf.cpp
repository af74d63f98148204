// The print area and the target-form writers.
//
// The area holds the closed words of the current sentence one after another,
// each followed by a NUL, in the order the synthesis handles them; it is
// never cleared, and only B198/B60 of a word locate its text. The writers
// never write past the area: its last byte is kept for the terminating NUL,
// and a text that does not fit is cut and marks the word. Closing such a
// word, or a close that fills the area, reports "Abend: Print Area exceeded
// in Synthesis" and hands Failure::PrintAreaOverflow to engine_fail, which
// ends the sentence; a later word then gets an empty text on the area's last
// byte until the next sentence starts the area afresh.
#include "spanish/tf.h"

#include <cstring>

#include "failure.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

bool word_overflow = false;  // a text of the current word did not fit

// The pointers lie in the area in their order: start <= word start <=
// write pointer < end.
bool area_ok() {
  return print_area && print_word_start >= print_area && print_ptr >= print_word_start &&
         print_ptr < print_area_end;
}

unsigned long trace_address(const char* p) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)); }

// Appends n characters, as many as fit before the area's last byte, and the
// terminating NUL.
void append(const char* text, size_t n) {
  if (!area_ok()) return;
  size_t room = static_cast<size_t>(print_area_end - 1 - print_ptr);
  if (n > room) {
    n = room;
    word_overflow = true;
  }
  std::memcpy(print_ptr, text, n);
  print_ptr += n;
  *print_ptr = '\0';
}

}  // namespace

int tf_alloc_print_area() {
  if (print_area) return 0;
  auto* block = static_cast<char*>(pmalloc(PRINT_AREA_SIZE));
  if (!block) {
    host_error("Unable to allocate %u bytes for the print area\n", PRINT_AREA_SIZE);
    return 1;
  }
  print_area = block;
  print_area_end = block + PRINT_AREA_SIZE;
  print_word_start = print_ptr = block;
  *block = '\0';
  return 0;
}

void tf_release_print_area() {
  if (print_area) pfree(print_area);
  print_area = print_area_end = print_word_start = print_ptr = nullptr;
  word_overflow = false;
}

void tf_begin_sentence() {
  print_word_start = print_ptr = print_area;
  word_overflow = false;
}

void tf_begin_word() {
  print_ptr = print_word_start;
  word_overflow = false;
  if (area_ok()) *print_ptr = '\0';
}

bool tf_room(size_t n) {
  if (area_ok() && n < static_cast<size_t>(print_area_end - print_ptr)) return true;
  word_overflow = true;
  return false;
}

void TFword(const char* text) {
  if (!text) return;
  dbg_printf("TFword(%s) %lx\n", text, trace_address(print_ptr));
  append(text, std::strlen(text));
  dbg_printf("Exit TFword %lx\n", trace_address(print_ptr));
}

char* TFwordn(const char* text, int n) {
  size_t count = (text && n > 0) ? strnlen(text, static_cast<size_t>(n)) : 0;
  append(text ? text : "", count);
  return print_ptr;
}

char* TFspace() {
  append(" ", 1);
  return print_ptr;
}

char* TFending(const char* text, int n) {
  if (area_ok()) {
    size_t back = n > 0 ? static_cast<size_t>(n) : 0;
    size_t written = static_cast<size_t>(print_ptr - print_word_start);
    print_ptr -= back < written ? back : written;
    *print_ptr = '\0';
  }
  if (!text) return nullptr;
  if (*text == '*') {
    ++text;
    if (area_ok() && print_ptr > print_word_start) {
      char last = print_ptr[-1];
      append(&last, 1);
    }
  }
  append(text, std::strlen(text));
  return print_ptr;
}

void STPRADDR() {
  dbg_printf("Entering STPRADDR: CW=%02x \n", CW);
  if (!area_ok()) return;
  AA& w = A(CW);
  w.B198 = print_word_start;
  // The length byte holds at most 255: a longer text is kept whole and
  // never reads as empty.
  size_t length = static_cast<size_t>(print_ptr - print_word_start);
  w[B60] = static_cast<uint8_t>(length > 255 ? 255 : length);
  *print_ptr++ = '\0';
  print_word_start = print_ptr;
  if (print_ptr < print_area_end && !word_overflow) return;
  dbg_printf("Abend: Print Area exceeded in Synthesis\n");
  host_error("Abend: Print Area exceeded in Synthesis\n");
  print_word_start = print_ptr = print_area_end - 1;
  *print_ptr = '\0';
  word_overflow = false;
  engine_fail(Failure::PrintAreaOverflow);
}
