#pragma once
// Stand-ins for the display makers' libraries, compiled by the tests into
// the program folder (VERO_HOME). Every call is appended, with its
// arguments, to the file named by FAKE_LOG; -DSEM_CLEAR_L2 leaves one of
// the Smak library's functions out.

namespace vero::devices::test {

// Built with -DABRIR=OpenTec65 -DFECHAR=CloseTec65 (or the TEC 55 names).
inline constexpr const char* kFakeTecC = R"C(
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static void logf_(const char* s) { const char* f = getenv("FAKE_LOG"); if (!f) return; FILE* o = fopen(f, "a"); fputs(s, o); fputs("\n", o); fclose(o); }
static void hex(char* s, const char* t) { for (; *t; ++t) sprintf(s + strlen(s), "%02X", (unsigned char)*t); }
#define NOME_(x) #x
#define NOME(x) NOME_(x)
void ABRIR(void) { logf_(NOME(ABRIR)); }
void FECHAR(void) { logf_(NOME(FECHAR)); }
void GoToXY(int l, int c) { char s[64]; snprintf(s, sizeof s, "GoToXY(%d,%d)", l, c); logf_(s); }
void DispStr(const char* t) { char s[4096] = "DispStr("; hex(s, t); strcat(s, ")"); logf_(s); }
void FormFeed(void) { logf_("FormFeed"); }
)C";

inline constexpr const char* kFakeSmakC = R"C(
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static void logf_(const char* s) { const char* f = getenv("FAKE_LOG"); if (!f) return; FILE* o = fopen(f, "a"); fputs(s, o); fputs("\n", o); fclose(o); }
void Reset_Interface(void) { logf_("Reset_Interface"); }
void Free_Sk_Access(void) { logf_("Free_Sk_Access"); }
void Gotoxy(unsigned char c, unsigned char l) { char s[64]; snprintf(s, sizeof s, "Gotoxy(%u,%u)", c, l); logf_(s); }
void Disp(const char* t) { char s[4096] = "Disp("; for (; *t; ++t) sprintf(s + strlen(s), "%02X", (unsigned char)*t); strcat(s, ")"); logf_(s); }
void Clear_Disp(void) { logf_("Clear_Disp"); }
void Clear_L1(void) { logf_("Clear_L1"); }
#ifndef SEM_CLEAR_L2
void Clear_L2(void) { logf_("Clear_L2"); }
#endif
)C";

}  // namespace vero::devices::test
