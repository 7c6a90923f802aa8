#pragma once
// The library's text toolbox: code-page conversion between our UTF-8 texts
// and the Windows ANSI code page, fixed-width filling and cutting, character
// filters, accent removal, searches, line wrapping for narrow printers and
// splitting of delimited texts.
//
// Texts are std::string holding UTF-8. Routines count and cut in bytes
// unless they say they count characters (UTF-8 code points). Character
// classes are ASCII only.

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vero::foundation {

// A set of 8-bit characters.
class TSetOfChars {
 public:
  TSetOfChars() = default;
  // Every byte of members belongs to the set.
  TSetOfChars(std::string_view members);  // NOLINT: a set is naturally written as its members
  TSetOfChars(std::initializer_list<char> members);
  TSetOfChars& Include(char c);
  TSetOfChars& IncludeRange(char first, char last);
  bool Contains(char c) const { return bits_.test(static_cast<unsigned char>(c)); }

 private:
  std::bitset<256> bits_;
};

// ---- code pages ----

// Windows-1252 text to UTF-8 (for the library's message literals).
std::string VozuStr(std::string_view AString);
// UTF-8 to Windows-1252, whatever the system's code page.
std::string VozuStrToAnsi(std::string_view AString);
// UTF-8 to the system ANSI encoding, and back.
std::string VozuUTF8ToAnsi(std::string_view AUTF8String);
std::string ZaruDaziReVUV8(std::string_view AAnsiString);
std::string NativeStringToUTF8(std::string_view AString);
std::string UTF8ToNativeString(std::string_view AString);
std::string NativeStringToAnsi(std::string_view AString);
std::string AnsiToNativeString(std::string_view AAnsiString);
// The system's default text encoding ("cp1252" where that is UTF-8 or unset).
std::string GetSysANSIencoding();
std::string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8);
// S from code page CP_Atual (0: the system ANSI code page) to CP_Destino,
// read up to its first zero byte. Empty when a code page is unknown.
std::string TranslateString(std::string_view S, uint16_t CP_Destino, uint16_t CP_Atual = 0);

// ---- lengths and slices (characters) ----

int LengthNativeString(std::string_view AString);
std::string LeftStrNativeString(std::string_view AString, int ALen);
std::string RightStrNativeString(std::string_view AString, int ALen);
char ByteParaChar(int32_t AByte);

// ---- filling, cutting and zeros ----

std::string PadRight(std::string_view AString, int nLen, char Caracter = ' ');
std::string PadLeft(std::string_view AString, int nLen, char Caracter = ' ');
std::string PadCenter(std::string_view AString, int nLen, char Caracter = ' ');
std::string PadRightA(std::string_view AString, int nLen, char Caracter = ' ');
std::string PadLeftA(std::string_view AString, int nLen, char Caracter = ' ');
std::string PadCenterA(std::string_view AString, int nLen, char Caracter = ' ');
// Spreads the fields of AString across nLen by widening its separators.
std::string PadSpace(std::string_view AString, int nLen, std::string_view Separador, char Caracter = ' ',
                     bool RemoverEspacos = true);
std::string Poem_Zeros(std::string_view Texto, int Tamanho);
std::string Poem_Zeros(int64_t NumInteiro, int Tamanho);
std::string Space(int Tamanho);
std::string RemoveZerosEsquerda(std::string_view ANumStr);

// ---- removal and filters ----

std::string RemoveString(std::string_view sSubStr, std::string_view sString);
std::string RemoveStrings(std::string_view AText, const std::vector<std::string>& StringsToRemove);
std::string RemoverEspacosDuplos(std::string_view AString);
std::string TiraPontos(std::string_view Str);
std::string OnlyNumber(std::string_view AValue);
std::string OnlyAlpha(std::string_view AValue);
std::string OnlyAlphaNum(std::string_view AValue);
std::string OnlyCPFCNPJAlphaNum(std::string_view AValue);
std::string OnlyCharsInSet(std::string_view AValue, const TSetOfChars& SetOfChars);
// Pure ASCII: accented Latin letters lose their accents, other characters
// become blanks.
std::string TiraAcentos(std::string_view AString);
std::string IfEmptyThen(std::string_view AValue, std::string_view DefaultValue, bool DoTrim = true);

// ---- character and text classes ----

bool CaracterEhLetra(char c);
bool CaracterEhNumero(char c);
bool CaracterEhLetraOuNumero(char c);
bool CaracterEhHexa(char c);
bool CaracterEhBinario(char c);
bool CaracterEhBase64(char c);
bool TextoSoLetras(std::string_view AText);
bool TextoSoLetrasNumeros(std::string_view AText);
bool TextoSoDigitos(std::string_view AText);
bool TextoEhHexa(std::string_view AText);
bool TextoEhBinario(std::string_view AText);
bool TextoEhBase64(std::string_view AText);

// ---- searches (1-based positions, 0 = not found) ----

int PosicaoOcorrencia(std::string_view ASubStr, std::string_view AText, int N);
int PosicaoUltima(std::string_view ASubStr, std::string_view AText);
int ContarOcorrencias(std::string_view AText, std::string_view ASubStr);
std::string RetornarConteudoEntre(std::string_view Frase, std::string_view Inicio, std::string_view Fim,
                                  bool IncluiInicioFim = false);
bool TextoEmLista(std::string_view AText, const std::vector<std::string>& AList);
// The first of the candidates found in the text, a blank when none;
// empty candidates mean ";,|".
char AcharSeparador(std::string_view AText, std::string_view Candidatos = "");
// List of the form "|item|item|...".
bool ContemItemDaLista(std::string_view AText, std::string_view AList);

// Characters of a server's answer that messages and logs quote at most.
inline constexpr std::size_t kTamanhoTrechoResposta = 400;
// The answer as messages and logs quote it: whole when short, else its
// beginning (not cut inside a UTF-8 sequence) and how much was left out.
std::string TrechoResposta(std::string_view AResposta, std::size_t AMaximo = kTamanhoTrechoResposta);

// ---- lines and splitting ----

// Hard wrap at Colunas bytes; lines end in LF.
std::string AjustaLinhas(std::string_view Texto, int Colunas, int NumMaxLinhas = 0, bool PadLinhas = false);
// Word wrap at CaracterQuebrar; lines end in CR LF.
std::string QuebraLinhas(std::string_view Texto, int Colunas, char CaracterQuebrar = ' ');
std::string RemoverQuebraLinhaFinal(std::string_view ATexto, std::string_view AQuebraLinha = "");
std::string ChangeLineBreak(std::string_view AText, std::string_view NewLineBreak = ";");
void RemoverLinhasVazias(std::vector<std::string>& AStringList);
// Appends the pieces to the list; answers how many were added.
int DividirTextoEmLista(std::string_view AText, char ADelimiter, std::vector<std::string>& AStringList,
                        char AQuoteChar = '"');
std::vector<std::string> DividirTextoEmArray(char ADelimiter, std::string_view AText);
// The pieces of the text at each delimiter outside double quotes, as
// written (quotes kept): an address list whose display names hold the
// delimiter.
std::vector<std::string> DividirForaDeAspas(std::string_view AText, char ADelimiter);
// Replaces the list's contents by the pieces of the text.
void SepararTextoEmLista(std::string_view AText, std::vector<std::string>& AStringList, char AQuoteChar = '"',
                         char ADelimiter = ';');

}  // namespace vero::foundation
