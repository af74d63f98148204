// Character-set conversion of a run's input and output: by the external
// converter when the run names a character set, else by a built-in
// conversion.
#pragma once

#include <string>
#include <string_view>

// The engine's own encoding name for its input and its output, by the
// language pair: "kelspas" and "kelspat" for English into Spanish.
const char* xx_engine_input_charset();
const char* xx_engine_output_charset();

// Converts the input into the .kel work file when asked; the name of the
// file to read (the input itself when nothing is converted), or null when
// the conversion failed (reported).
const char* xx_convert_input(const char* input_name);
// A run that reads its input as Latin-1 (no -I, no built-in conversion)
// warns once when the input is not Latin-1 text: the first line that holds
// a byte Latin-1 has no character for (0x80 to 0x9F) or a sequence of UTF-8
// (what most editors write). The run goes on; only a regular file is read
// ahead. The line's number (from 1), 0 when the file is Latin-1 text.
long xx_warn_unlike_latin1(const char* input_name);
// The first such line of text (from 1); 0 when there is none.
long xx_first_unlike_latin1_line(std::string_view text);
// Whether the output is converted after the printing (a character set
// named, or a built-in output conversion): the printer then writes the .tmp
// work file.
bool xx_output_converted();
// Converts the printed file into output_name (the output's temporary file,
// or a device written straight). False (reported) when the conversion
// failed.
bool xx_convert_output(const char* printed, const char* output_name);

// Runs converter_program with the four arguments "-I<from>", "-O<to>", in
// and out, without a command processor, and waits for it. True when it
// ended with status 0 and out exists; otherwise the failure is reported
// (out, the caller's file, is left to the caller).
bool xx_run_converter(const char* from, const char* to, const char* in, const char* out);
// False (reported) when the run names an output character set that the
// converter cannot convert into: asked before anything is translated.
bool xx_output_charset_usable();

// Sets print_conversion for the run about to start, from the options: the
// printer turns the Spanish notation into Latin-1 when the output is to be
// converted at all (the output conversion, or a named character set other
// than the engine's own), and the accent codes of text passed through
// untranslated when the input was converted into accent codes.
void xx_set_print_conversion();

// A text printed on the standard output (or a line of the not-found list
// or the lexicon), in Latin-1 once the printer has converted it, in the
// run's output character set: converted with iconv when the run names one,
// into UTF-8 when that is UTF-16 or UTF-32, since these texts are written a
// piece at a time. The text as it is when it cannot be converted.
std::string xx_output_charset_text(std::string_view text);

// The accent codes of a text passed through untranslated, in Latin-1 when
// the run's input was converted into accent codes (PRINT_ACCENTS); the
// escapes of the conversion dropped.
void xx_passed_text(std::string& text);

// Where the input is converted into accent codes, a digit of the text that
// would read as an accent code with the letter after it ("2A", "B3E") is
// followed by this byte, which no accent code holds: only the codes that
// the conversion wrote come back as letters, and the printer drops it.
inline constexpr char ACCENT_ESCAPE = '\x9D';
// A line of Latin-1 text in the engine's accent codes, with the escapes.
std::string xx_accent_coded(std::string_view latin1);
// Removes every ACCENT_ESCAPE.
void xx_drop_accent_escapes(std::string& text);
