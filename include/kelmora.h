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
/* Once per sentence: total is the size in bytes of the text the engine
   reads, position how far it has read in it (position * 100 / total is the
   percentage done). That text is the input itself in the engine-form modes
   (0, 2, 4) and the input pre-converted in mode 3, which is larger than the
   input file. */
typedef void (*KelStatusFn)(int32_t total, int32_t position);
typedef void (*KelDictFn)(int32_t percent);                        /* dictionary-loading progress */

/* ---- versions ----------------------------------------------------------- */
KELMORA_EXPORT char* GetVersion(char* buffer);
KELMORA_EXPORT char* GetDictVersion(char* buffer);
KELMORA_EXPORT char* GetLingVersion(char* buffer);
KELMORA_EXPORT char* GetXXVersion(char* buffer);
KELMORA_EXPORT char* GetCompileDate(char* buffer);
KELMORA_EXPORT int32_t GetKelmoraVersion(void);

/* ---- options ------------------------------------------------------------ */
/* Settings stay from one TranslateFile to the next until the host changes
   them. The codes of an engine-form text (modes 0 and 2) change two of
   them for the rest of the file and the later ones: "$$SC" the topical
   glossaries, until SetTopicalGlossaries (or -g) sets them again, and
   "$$AB" (the sentences printed untranslated, up to "$$ABX"), until the
   host starts a new series of files by calling TrOpts, SetInputMode or
   RunLexicon. The dictionary directory, the stem-only load and the size
   of the temporary store count only before the first load: changed after
   it they are refused with a message and keep their value. */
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
   language does not allow (English: 2, 3 and 5). A mode sets everything it
   implies: 5 is plain text all in capitals, read as mode 3 with the
   capitals preset, which every other mode clears; GetInputMode says 5 while
   it is in force. */
KELMORA_EXPORT int32_t SetInputMode(int32_t mode);
KELMORA_EXPORT int32_t GetInputMode(void);
KELMORA_EXPORT char SetDocumentType(char type);
KELMORA_EXPORT int32_t GetDocumentType(void);
KELMORA_EXPORT void SetTopicalGlossaries(const char* letters);
KELMORA_EXPORT char* GetTopicalGlossaries(char* buffer, int32_t size);
/* The stem-only load in force afterwards (refused after the load). */
KELMORA_EXPORT int32_t SetStemOnly(int32_t on);
KELMORA_EXPORT int32_t GetStemOnly(void);
KELMORA_EXPORT void SetNfwMarker(const char* marker);
KELMORA_EXPORT char* GetNfwMarker(char* buffer, int32_t size);
KELMORA_EXPORT int32_t SetCrAsLineBreak(int32_t on);
KELMORA_EXPORT int32_t GetCrAsLineBreak(void);
/* The size in force afterwards (refused once the store is made). */
KELMORA_EXPORT int32_t SetTempMallocSize(int32_t bytes);
KELMORA_EXPORT int32_t GetTempMallocSize(void);
KELMORA_EXPORT int32_t GetSourceLanguage(void);
KELMORA_EXPORT int32_t GetTargetLanguage(void);
/* A lexicon run: document type 'L', debug bit 0x80, input mode 2. */
KELMORA_EXPORT void RunLexicon(void);
/* Ends a lexicon run and the runs of -Pm and -PP. The input mode, document
   type and debug bit 0x80 that RunLexicon set stay: a host going back to
   plain text sets them again (SetInputMode(3), SetDocumentType,
   UnSetDebugOptions(0x80)). */
KELMORA_EXPORT void RunRegular(void);

/* ---- debugging ---------------------------------------------------------- */
/* 1 when the debug file is open afterwards, else 0. */
KELMORA_EXPORT int32_t SetDebugFile(const char* path);
/* Sets every trace switch: the bits, and the full tracing of -d3 off. */
KELMORA_EXPORT uint32_t SetDebugOptions(uint32_t bits);
KELMORA_EXPORT uint32_t AddDebugOptions(uint32_t bits);   /* returns bits */
KELMORA_EXPORT uint32_t UnSetDebugOptions(uint32_t bits); /* returns ~bits */
KELMORA_EXPORT uint32_t GetDebugOptions(void);
KELMORA_EXPORT void SetHexPass(const char* letters);

/* ---- dictionaries ------------------------------------------------------- */
/* 1 when the path was stored, 0 when it was refused as too long or given
   after the dictionaries were loaded from another one. */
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
