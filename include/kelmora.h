/* The engine's public interface: the functions that a host calls.
 *
 * A host loads libkelmora.so, sets options and callbacks, points the engine
 * at its dictionary directory (KelmoraInit, or SetDictionaryPath and Load)
 * and then calls TranslateFile once per text file. Texts are NUL-terminated
 * 8-bit strings. A function that copies a setting into the caller's buffer
 * with a size writes at most size - 1 characters and a NUL; one without a
 * size copies the whole text (40 bytes suffice for every version text).
 *
 * This is the only header with default visibility: everything else in the
 * library is hidden.
 */
#ifndef KELMORA_H
#define KELMORA_H

#include <stdint.h>

#define KELMORA_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Host callbacks. */
typedef void (*KelMessageFn)(const char* text);                   /* every message, CR LF line ends */
typedef void (*KelStatusFn)(int32_t total, int32_t position);      /* input size and read position */
typedef void (*KelDictFn)(int32_t percent);                        /* dictionary-loading progress */

/* ---- versions ----------------------------------------------------------- */
KELMORA_EXPORT char* GetVersion(char* buffer);
KELMORA_EXPORT char* GetDictVersion(char* buffer);
KELMORA_EXPORT char* GetLingVersion(char* buffer);
KELMORA_EXPORT char* GetXXVersion(char* buffer);
KELMORA_EXPORT char* GetCompileDate(char* buffer);
KELMORA_EXPORT int32_t GetKelmoraVersion(void);

/* ---- options ------------------------------------------------------------ */
KELMORA_EXPORT uint32_t SetOptions(uint32_t bits);
/* Parses letter options and @option files from argv[1] on, wherever they
   stand before an element "--", which ends them; puts the elements of argv
   in order (options and "--" first, then the others in their order) and
   returns the index of the first element that is not an option. argc is
   not used: argv ends with a null element. */
KELMORA_EXPORT int32_t TrOpts(int32_t argc, char** argv);
/* How many arguments the last TrOpts refused or could not use (invalid
   options, option files that cannot be read, values too long); each was
   reported through the message callback. */
KELMORA_EXPORT int32_t GetOptionErrors(void);
KELMORA_EXPORT void SetInputCharSet(const char* name);
KELMORA_EXPORT int32_t SetOutputWidth(int32_t width);
/* The previous mode, or -1 (nothing changed) for a mode the source
   language does not allow. */
KELMORA_EXPORT int32_t SetInputMode(int32_t mode);
KELMORA_EXPORT int32_t GetInputMode(void);
KELMORA_EXPORT char SetDocumentType(char type);
KELMORA_EXPORT int32_t GetDocumentType(void);
KELMORA_EXPORT void SetTopicalGlossaries(const char* letters);
KELMORA_EXPORT char* GetTopicalGlossaries(char* buffer, int32_t size);
KELMORA_EXPORT int32_t SetStemOnly(int32_t on);
KELMORA_EXPORT int32_t GetStemOnly(void);
KELMORA_EXPORT void SetNfwMarker(const char* marker);
KELMORA_EXPORT char* GetNfwMarker(char* buffer, int32_t size);
KELMORA_EXPORT int32_t SetCrAsLineBreak(int32_t on);
KELMORA_EXPORT int32_t GetCrAsLineBreak(void);
KELMORA_EXPORT int32_t SetTempMallocSize(int32_t bytes);
KELMORA_EXPORT int32_t GetTempMallocSize(void);
KELMORA_EXPORT int32_t GetSourceLanguage(void);
KELMORA_EXPORT int32_t GetTargetLanguage(void);
KELMORA_EXPORT void RunLexicon(void);
KELMORA_EXPORT void RunRegular(void);

/* ---- debugging ---------------------------------------------------------- */
/* 1 when the debug file is open afterwards, else 0. */
KELMORA_EXPORT int32_t SetDebugFile(const char* path);
KELMORA_EXPORT uint32_t SetDebugOptions(uint32_t bits);
KELMORA_EXPORT uint32_t AddDebugOptions(uint32_t bits);   /* returns bits */
KELMORA_EXPORT uint32_t UnSetDebugOptions(uint32_t bits); /* returns ~bits */
KELMORA_EXPORT uint32_t GetDebugOptions(void);
KELMORA_EXPORT void SetHexPass(const char* letters);

/* ---- dictionaries ------------------------------------------------------- */
/* 1 when the path was stored, 0 when it was refused as too long. */
KELMORA_EXPORT int32_t SetDictionaryPath(const char* path);
KELMORA_EXPORT char* GetDictionaryPath(char* buffer, int32_t size);
KELMORA_EXPORT int32_t SetCsd(const char* name, int32_t unused);
KELMORA_EXPORT char* GetStemCSD(char* buffer, int32_t size);
KELMORA_EXPORT char* GetIdlsCSD(char* buffer, int32_t size);
KELMORA_EXPORT char* GetCSD(char* buffer, int32_t size);
/* 0 loaded by this call, 1 already loaded, 2 a dictionary file is missing,
   3 the dictionaries could not be read (a later call tries again). */
KELMORA_EXPORT int32_t Load(void);
KELMORA_EXPORT int32_t KelmoraInit(void);

/* ---- translation and host callbacks ------------------------------------- */
/* 1 when the file was translated, 0 when it failed or the host asked to
   stop. An empty output name asks for the input name with ".out". The
   sentences are translated on the engine's linguistics thread while the
   calling thread waits, so the message and status callbacks may be called,
   and the abort flag read, on that thread (never two at a time). The
   library runs one translation at a time: a call made while another is
   under way returns 0 at once with the message "TranslateFile: a
   translation is already running". */
KELMORA_EXPORT int32_t TranslateFile(const char* input_name, const char* output_name);
KELMORA_EXPORT KelMessageFn SetMessageFunction(KelMessageFn function);
KELMORA_EXPORT KelStatusFn SetStatusFunction(KelStatusFn function);
KELMORA_EXPORT KelDictFn SetDictFunction(KelDictFn function);
/* A nonzero value in *flag asks the engine to stop. */
KELMORA_EXPORT int32_t* SetAbortVariable(int32_t* flag);

#ifdef __cplusplus
}
#endif

#endif /* KELMORA_H */
