// The input and output files of the file conversions (gloreps, ks2r,
// ej_post): opened as a pair, never with the output replacing the input,
// and closed with a check that every line was read and written.
#include <filesystem>

#include "run/textfile.h"

ConversionOpen open_conversion(const char* in_name, const char* in_mode, const char* out_name,
                               const char* out_mode, FILE** in, FILE** out) {
  *in = *out = nullptr;
  if (!in_name || !out_name) return in_name ? ConversionOpen::OutputFailed : ConversionOpen::InputFailed;
  std::error_code ec;
  if (std::filesystem::equivalent(in_name, out_name, ec)) return ConversionOpen::OutputFailed;
  *in = std::fopen(in_name, in_mode);
  if (!*in) return ConversionOpen::InputFailed;
  *out = std::fopen(out_name, out_mode);
  if (!*out) {
    std::fclose(*in);
    *in = nullptr;
    return ConversionOpen::OutputFailed;
  }
  return ConversionOpen::Done;
}

bool close_conversion(FILE* in, FILE* out) {
  bool ok = std::ferror(in) == 0 && std::ferror(out) == 0;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  return ok;
}
