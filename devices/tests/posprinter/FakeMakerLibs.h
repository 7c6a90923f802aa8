/*
 * Keeps two small C libraries as source text in raw strings. In both, env reads a numeric answer
 * or falls back to a default, and logf_ adds a line to the log or does nothing when FAKE_LOG is
 * unset. The variables are read at each call, so a test can change an answer between calls.
 */
#pragma once
// Stand-ins for the makers' printer libraries, compiled by the tests into
// the program folder (VERO_HOME). Their answers come from environment
// variables; every call is appended to the file named by FAKE_LOG.

namespace vero::devices::test {

// Most calls answer 1 by default, the status calls 0. The text answers are copied without a
// closing zero, so the caller's buffer must be cleared beforehand.
inline constexpr const char* kFakeEpsonC = R"C(
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static int env(const char* n, int d) { const char* v = getenv(n); return v ? atoi(v) : d; }
static void logf_(const char* s) { const char* f = getenv("FAKE_LOG"); if (!f) return; FILE* o = fopen(f, "a"); fputs(s, o); fputs("\n", o); fclose(o); }
static void fill(char* b, const char* n) { const char* v = getenv(n); if (v) memcpy(b, v, strlen(v)); }
int IniciaPorta(const char* p) { char s[256]; snprintf(s, sizeof s, "IniciaPorta(%s)", p); logf_(s); return env("FAKE_INICIA", 1); }
int FechaPorta(void) { logf_("FechaPorta"); return env("FAKE_FECHA", 1); }
int ComandoTX(const char* d, int n) { char s[4096] = "ComandoTX("; for (int i = 0; i < n && i < 1000; ++i) sprintf(s + strlen(s), "%02X", (unsigned char)d[i]); strcat(s, ")"); logf_(s); return env("FAKE_TX", 1); }
int Le_Status(void) { logf_("Le_Status"); return env("FAKE_STATUS", 0); }
int Le_Status_Gaveta(void) { logf_("Le_Status_Gaveta"); return env("FAKE_GAVETA", 0); }
int Le_Status_Slip(char* b) { logf_("Le_Status_Slip"); fill(b, "FAKE_SLIP"); return 1; }
int LeModelo(char* b) { logf_("LeModelo"); fill(b, "FAKE_MODELO"); return getenv("FAKE_MODELO") ? 1 : 0; }
int LeNumeroSerie(char* b) { fill(b, "FAKE_SERIE"); return getenv("FAKE_SERIE") ? 1 : 0; }
int LeMICR(char* b) { (void)b; logf_("LeMICR"); return 1; }
)C";

// Here the default answer is 0, unlike the 1 of the library above. PrtPortOpenW logs 1 before the
// port if it got the handle made by PrtPrinterCreatorW. Reads return FAKE_LER letters r, limited
// to the buffer: 5 asked with room for 3 gives rrr and a count of 3.
inline constexpr const char* kFakeElginC = R"C(
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
static int env(const char* n, int d) { const char* v = getenv(n); return v ? atoi(v) : d; }
static void logf_(const char* s) { const char* f = getenv("FAKE_LOG"); if (!f) return; FILE* o = fopen(f, "a"); fputs(s, o); fputs("\n", o); fclose(o); }
static int objeto;
int PrtPrinterCreatorW(void** h, const wchar_t* m) { char s[256]; snprintf(s, sizeof s, "PrtPrinterCreatorW(%ls)", m); logf_(s); *h = &objeto; return env("FAKE_CRIAR", 0); }
int PrtPortOpenW(void* h, const wchar_t* p) { char s[256]; snprintf(s, sizeof s, "PrtPortOpenW(%d,%ls)", h == &objeto, p); logf_(s); return env("FAKE_ABRIR", 0); }
int PrtPortClose(void* h) { (void)h; logf_("PrtPortClose"); return env("FAKE_FECHAR", 0); }
int PrtDirectIO(void* h, const unsigned char* w, unsigned wn, unsigned char* r, unsigned rn, unsigned* lidos) {
  (void)h;
  if (w && wn) { char s[4096] = "Escrita("; for (unsigned i = 0; i < wn && i < 1000; ++i) sprintf(s + strlen(s), "%02X", w[i]); strcat(s, ")"); logf_(s); }
  if (r && lidos) { unsigned n = (unsigned)env("FAKE_LER", 0); if (n > rn) n = rn; memset(r, 'r', n); *lidos = n; }
  return 0;
}
)C";

}  // namespace vero::devices::test
