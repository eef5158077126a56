#pragma once
// The entry points of a plug-in library (a shared object named "*.lme" in the plug-in folder), for
// plug-in authors. All three have C linkage and are optional:
// - "Init" is called after every load of the plug-ins with the host program's module handle
//   (as dlopen(nullptr) gives it), through which the library finds the host's exported functions.
// - "GetVerbs" returns a zero-terminated text, one verb per line; the host copies it at once.
// - "DoVerb" is called with a verb's index, counted from 0, once the drawing it acts on became the
//   target of the host's exported functions.
// Figures cross this boundary as 32-bit handles, never as pointers.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*TPluginInit)(void* hostModule);
typedef const char* (*TPluginGetVerbs)(void);
typedef void (*TPluginDoVerb)(int32_t verb);

#ifdef __cplusplus
}
#endif
