/* Plug-in libraries for the GUI definition's folder tests. KREDIX_GUI_PLUGIN names the library
   and KREDIX_GUI_VERBS gives its verbs; with KREDIX_GUI_MANY_VERBS it offers 1001 verbs "V0" to
   "V1000" instead. Running verb n calls the test program's exported "kredixGuiTestVerb" with the
   library's name and n, found through the host module as real plug-ins find the host's
   functions. */

#include "document/plugins/KredixPlugin.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

typedef void (*TGuiTestVerb)(const char* plugin, int32_t verb);

static void* host;

void Init(void* hostModule)
{
    host = hostModule;
}

const char* GetVerbs(void)
{
#ifdef KREDIX_GUI_MANY_VERBS
    static char verbs[16384];
    if (verbs[0] == 0) {
        size_t at = 0;
        for (int i = 0; i <= 1000; ++i)
            at += (size_t)snprintf(verbs + at, sizeof verbs - at, "V%d\n", i);
    }
    return verbs;
#else
    return KREDIX_GUI_VERBS;
#endif
}

void DoVerb(int32_t verb)
{
    TGuiTestVerb run = host ? (TGuiTestVerb)dlsym(host, "kredixGuiTestVerb") : 0;
    if (run)
        run(KREDIX_GUI_PLUGIN, verb);
}
