/*
 * Checks and formats Brazilian document numbers along two roads. TVozuValidador cleans the text it
 * is given, picks a check by type, and that check leaves its message in fMsgErro (empty means
 * valid); Validar then turns the message into a return value, a callback or an exception. Most
 * checks also leave the digits they worked out in fDigitoApurado, which FalhaDigito can add to the
 * message. The free functions for CPF and CNPJ skip the class and read the text straight into an
 * array of values, so a rule changed on one road must be changed on the other. The remaining free
 * functions set up a temporary validator. Messages are kept in Windows-1252 and the text put into
 * them is converted to match.
 */
#include "foundation/validation/VozuValidador.h"

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/InscricaoEstadual.h"

namespace vero::foundation {

namespace {

using vero::rtl::Copy;

// Message literals are Windows-1252; they reach callers through VozuStr.
constexpr const char* kMsgNaoChamada = "Fun\xE7\xE3o Validar n\xE3o foi chamada";
// Starts with a blank because it is appended to a name from kNomesTipo.
constexpr const char* kMsgVazio = " n\xE3o pode ser vazio.";
constexpr const char* kMsgTipoInvalido = "Tipo de documento informado inv\xE1lido!";

constexpr const char* kMsgCPFTamanho = "CPF deve ter 11 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgCPFRepetido = "CPF inv\xE1lido !";
constexpr const char* kMsgCPFInvalido = "CPF inv\xE1lido.";
constexpr const char* kMsgCNPJTamanho = "CNPJ deve ter 14 d\xEDgitos. (Apenas letras e n\xFAmeros)";
constexpr const char* kMsgCNPJInvalido = "CNPJ inv\xE1lido.";
constexpr const char* kMsgUFInvalido = "UF inv\xE1lido: ";
constexpr const char* kMsgChequeDigitos = "Digite apenas os n\xFAmeros do Cheque";
constexpr const char* kMsgChequeInvalido = "N\xFAmero de Cheque inv\xE1lido.";
constexpr const char* kMsgPISTamanho = "PIS deve ter 11 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgPISInvalido = "PIS inv\xE1lido.";
constexpr const char* kMsgCEPTamanho = "CEP deve ter 8 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgCEPInvalidoPara = "CEP inv\xE1lido para ";
constexpr const char* kMsgCEPInvalido = "CEP inv\xE1lido !";
constexpr const char* kMsgCartaoDigitos = "Cart\xE3o deve ter apenas N\xFAmeros";
constexpr const char* kMsgCartaoInvalido = "Numero do Cart\xE3o Inv\xE1lido.";
// The literal is split after \xF3 because a hexadecimal escape takes in every hexadecimal digit
// that follows, and the d of the next word is one. The GTIN messages and names are split for the
// same reason.
constexpr const char* kMsgSuframaTamanho = "C\xF3" "digo SUFRAMA deve ter no m\xEDnimo 9 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgSuframaInvalido = "N\xFAmero SUFRAMA inv\xE1lido.";
constexpr const char* kMsgGTINDigitos = "C\xF3" "digo GTIN inv\xE1lido, o c\xF3" "digo GTIN deve conter somente n\xFAmeros.";
constexpr const char* kMsgGTINTamanho =
    "C\xF3" "digo GTIN inv\xE1lido, o c\xF3" "digo GTIN deve ter 8, 12, 13 ou 14 caracteres.";
constexpr const char* kMsgGTINInvalido = "C\xF3" "digo GTIN inv\xE1lido.";
constexpr const char* kMsgRenavamTamanho = "RENAVAM deve ter 11 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgRenavamInvalido = "RENAVAM inv\xE1lido.";
constexpr const char* kMsgEmailCurto = "e-mail n\xE3o pode conter menos do que 8 caracteres!";
constexpr const char* kMsgEmailInvalido = "e-mail inv\xE1lido!";
constexpr const char* kMsgCNHTamanho = "C.N.H. deve ter 11 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgCNHRepetido = "C.N.H. n\xE3o deve conter n\xFAmeros repetidos !";
constexpr const char* kMsgCNHInvalida = "C.N.H. Inv\xE1lida !!";
// The order of the arguments is fixed: first the prefix as a number, then the document as text.
constexpr const char* kMsgPrefixoGTIN = "Prefixo \"%d\" do GTIN \"%s\" informado inv\xE1lido";
constexpr const char* kMsgCAEPFTamanho = "CAEPF deve ter 14 d\xEDgitos. (Apenas n\xFAmeros)";
constexpr const char* kMsgCAEPFInvalido = "CAEPF inv\xE1lido.";
constexpr const char* kMsgPlaca = "Placa deve ter 7 d\xEDgitos. (Somente letras e n\xFAmeros)";
constexpr const char* kMsgCNSTamanho = "O n\xFAmero do Cart\xE3o Nacional do SUS deve ter 15 d\xEDgitos";
constexpr const char* kMsgCNSInvalido = "O n\xFAmero do Cart\xE3o Nacional do SUS informado \xE9 inv\xE1lido!";

// Separators before the correct digit(s), with ExibeDigitoCorreto.
constexpr const char* kSepDigitoCalculado = ".. D\xEDgito calculado: ";
constexpr const char* kSepDigitoSemAcento = ".. Digito calculado: ";
constexpr const char* kSepDigitoCorreto = ".. D\xEDgito correto: ";
constexpr const char* kSepDigitoEspaco = " D\xEDgito calculado: ";

// Name of each type in the empty-number message, in the enumeration's order.
constexpr std::array<const char*, 17> kNomesTipo{
    "CPF",
    "CNPJ",
    "UF",
    "Inscri\xE7\xE3o Estadual",
    "N\xFAmero de Cheque",
    "PIS",
    "CEP",
    "N\xFAmero de Cart\xE3o",
    "SUFRAMA",
    "GTIN",
    "Renavam",
    "E-Mail",
    "Carteira Nacional de Habilita\xE7\xE3o",
    "Prefixo do C\xF3" "digo GTIN",
    "CAEPF",
    "Placa",
    "N\xFAmero Cart\xE3o Nacional do SUS",
};

// One range of postal codes and its state. Both ends are included and have eight digits, so
// comparing them as text gives the numeric order.
struct TFaixaCEP {
  const char* De;
  const char* Ate;
  const char* UF;
};

// A state may own several ranges, as AM, DF and GO do. The table has gaps: 78900000 lies between
// MT and MS and is refused.
constexpr TFaixaCEP kFaixasCEP[] = {
    {"01000000", "19999999", "SP"}, {"20000000", "28999999", "RJ"}, {"29000000", "29999999", "ES"},
    {"30000000", "39999999", "MG"}, {"40000000", "48999999", "BA"}, {"49000000", "49999999", "SE"},
    {"50000000", "56999999", "PE"}, {"57000000", "57999999", "AL"}, {"58000000", "58999999", "PB"},
    {"59000000", "59999999", "RN"}, {"60000000", "63999999", "CE"}, {"64000000", "64999999", "PI"},
    {"65000000", "65999999", "MA"}, {"66000000", "68899999", "PA"}, {"68900000", "68999999", "AP"},
    {"69000000", "69299999", "AM"}, {"69300000", "69399999", "RR"}, {"69400000", "69899999", "AM"},
    {"69900000", "69999999", "AC"}, {"70000000", "72799999", "DF"}, {"72800000", "72999999", "GO"},
    {"73000000", "73699999", "DF"}, {"73700000", "76799999", "GO"}, {"76800000", "76999999", "RO"},
    {"77000000", "77999999", "TO"}, {"78000000", "78899999", "MT"}, {"79000000", "79999999", "MS"},
    {"80000000", "87999999", "PR"}, {"88000000", "89999999", "SC"}, {"90000000", "99999999", "RS"},
};

// The GTIN prefixes assigned by GS1 (to member organisations and to its
// special uses), as ranges of the three-digit prefix.
struct TFaixaGS1 {
  // Both ends are included, so a single prefix is written as a range from itself to itself.
  int De;
  int Ate;
};

// A prefix between two ranges is not accepted: 150 falls after 139 and before 200.
constexpr TFaixaGS1 kPrefixosGS1[] = {
    {0, 139},   {200, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440}, {450, 471},
    {474, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560}, {569, 579}, {590, 590},
    {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613}, {615, 616}, {618, 629},
    {640, 649}, {690, 709}, {729, 746}, {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775},
    {777, 780}, {784, 784}, {786, 786}, {789, 790}, {800, 850}, {858, 860}, {865, 865}, {867, 880},
    {884, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896}, {899, 919}, {930, 951}, {955, 955},
    {958, 958}, {960, 969}, {977, 984}, {990, 999},
};

// Characters an e-mail address may not hold (UTF-8).
constexpr std::string_view kProibidosEmail[] = {
    " ", "à", "â", "ê", "ô", "û", "ã", "õ", "á", "é", "í", "ó", "ú", "ç", "ü", "ñ", "ý",
    "À", "Â", "Ê", "Ô", "Û", "Ã", "Õ", "Á", "É", "Í", "Ó", "Ú", "Ç", "Ü", "Ñ", "Ý",
    "*", ",", ";", ":", "\\", "|", "#", "$", "%", "&", "§", "!", "(", ")", "]", "[", "{", "}",
    "<", ">", "˜", "ˆ", "´", "ª", "º", "+", "¹", "²", "³",
};

// The test for empty comes first because s[0] is read next; an empty text therefore does not count
// as repeated.
bool DigitosIguais(std::string_view s) { return !s.empty() && s.find_first_not_of(s[0]) == std::string::npos; }

// Goes through unsigned char so that bytes above 127 do not turn negative. '0' gives 0, '9' gives
// 9 and 'A' gives 17.
int Valor(char c) { return static_cast<int>(static_cast<unsigned char>(c)) - 48; }

// The characters to ignore as a set of bits, instead of a search per character.
struct TConjuntoBytes {
  // Four words of 64 bits hold one bit for each of the 256 byte values. The top two bits of the
  // byte choose the word and the low six the bit: '.' is 46, so bit 46 of word 0.
  uint64_t Bits[4] = {};
  constexpr explicit TConjuntoBytes(std::string_view s) {
    for (char c : s) {
      const auto b = static_cast<unsigned char>(c);
      Bits[b >> 6] |= uint64_t{1} << (b & 63);
    }
  }
  // The parameter must stay unsigned: a negative char would index outside Bits.
  constexpr bool Contem(unsigned char b) const { return (Bits[b >> 6] >> (b & 63)) & 1; }
};

constexpr TConjuntoBytes kIgnorarPadrao("./-");

// The number without the characters to ignore, trimmed and in ASCII
// capitals, in one pass, written to saida (room for texto.size()); answers
// the length.
size_t LimparEm(std::string_view texto, const TConjuntoBytes& ignorar, char* saida) {
  size_t n = 0;
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (ignorar.Contem(b)) continue;
    // Only what follows the first character above a space is kept: the
    // characters to ignore are taken out before trimming.
    if (n == 0 && b <= ' ') continue;
    // Only ASCII letters are raised, whatever the locale, so the bytes of accented characters pass
    // through unchanged.
    saida[n++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  while (n > 0 && static_cast<unsigned char>(saida[n - 1]) <= ' ') --n;
  return n;
}

// Short texts are put together on the stack and copied once; a CNPJ's 14
// characters fit the string's own buffer, so the common case allocates
// nothing.
std::string Limpar(std::string_view texto, std::string_view ignorar) {
  const TConjuntoBytes conjunto(ignorar);
  char local[64];
  // LimparEm never writes more characters than it reads, so a text of up to 64 bytes fits the
  // local buffer.
  if (texto.size() <= sizeof local) return std::string(local, LimparEm(texto, conjunto, local));
  std::string longo(texto.size(), '\0');
  // The string starts at the full size of the text, as LimparEm needs, and is cut to the length
  // written.
  longo.resize(LimparEm(texto, conjunto, longo.data()));
  return longo;
}

// The CNPJ-style check digits of 12 values (a character's code minus 48):
// weights 2 to 9 from the right, rdModulo11.
void DigitosCNPJDeValores(const int* v, int& d1, int& d2) {
  // The second row is the first moved one place, because the first check digit will stand to the
  // right of the 12 values and take weight 2.
  constexpr int kPesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  constexpr int kPesos2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
  int soma1 = 0;
  int soma2 = 0;
  for (size_t i = 0; i < 12; ++i) {
    soma1 += v[i] * kPesos1[i];
    soma2 += v[i] * kPesos2[i];
  }
  const int r1 = soma1 % 11;
  // A remainder of 0 or 1 gives 0, since 11 minus it would not be a single digit. For
  // 11.222.333/0001 the first sum is 102, remainder 3, digit 8.
  d1 = r1 < 2 ? 0 : 11 - r1;
  // The second digit depends on the first, so this must come after d1 is known. In the same
  // example 104 + 8 * 2 = 120, remainder 10, digit 1: the number ends in 81.
  soma2 += d1 * 2;
  const int r2 = soma2 % 11;
  d2 = r2 < 2 ? 0 : 11 - r2;
}

// Those of the first 12 characters, letters weighing their code minus 48.
void DigitosCNPJDe(std::string_view d, int& d1, int& d2) {
  // Reads 12 characters without checking the length, so callers test the size first.
  int v[12];
  for (size_t i = 0; i < 12; ++i) v[i] = Valor(d[i]);
  DigitosCNPJDeValores(v, d1, d2);
}

bool SoLetrasNumeros(std::string_view d) {
  for (char c : d)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// The message a cleaned CNPJ fails with (nullptr when it passes) and the
// digits it should have.
const char* FalhaCNPJ(std::string_view d, int& d1, int& d2) {
  // On this return and the next, d1 and d2 keep the values the caller gave them, which is how
  // ValidarCNPJ knows whether digits were computed.
  if (d.size() != 14 || !SoLetrasNumeros(d)) return kMsgCNPJTamanho;
  // Fourteen zeros need a test of their own: both sums are 0, both digits come out 0, and the
  // number would pass.
  if (d == "00000000000000") return kMsgCNPJInvalido;
  DigitosCNPJDe(d, d1, d2);
  // The character test lets a letter stand in the last two places, but its value is 17 or more and
  // cannot equal a digit from 0 to 9.
  if (Valor(d[12]) != d1 || Valor(d[13]) != d2) return kMsgCNPJInvalido;
  return nullptr;
}

// What the free functions read of a number: ValidarDocumento's cleaning
// (the default characters to ignore out, blanks trimmed, ASCII capitals)
// and the size and character checks, in one pass over the text and without
// keeping it. Answers the count of characters (their values, code minus
// 48, in v), 0 for an empty number, -1 for one of the wrong size or with a
// character other than those allowed.
template <int N>
int LerNumero(std::string_view texto, bool letras, int (&v)[N]) {
  // n counts the characters stored so far and is also the next free place in v; it is compared
  // with N before each write.
  int n = 0;
  bool branco = false;
  for (char c : texto) {
    // Punctuation is skipped wherever it stands, before the test for an inner blank, so it neither
    // spoils the number nor counts towards its size.
    if (c == '.' || c == '/' || c == '-') continue;
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ') {
      // Leading blanks are trimmed; any other is trailing or spoils the number.
      branco = n > 0;
      continue;
    }
    // A character after an inner blank, one too many, or one not allowed.
    if (branco || n == N) return -1;
    // Capitals are made before the check and the subtraction, so 'a' and 'A' both store 17.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (!((c >= '0' && c <= '9') || (letras && c >= 'A' && c <= 'Z'))) return -1;
    v[n++] = c - '0';
  }
  // A number that ended too soon is told apart from an empty one: for a CPF, 0 characters give 0,
  // 11 give 11, and 1 to 10 give -1.
  return n == 0 || n == N ? n : -1;
}

// Numbers as they are mostly typed, bare or with the punctuation in its
// usual places, are read at fixed positions through a table of values
// (code minus 48, capitals and small letters alike; -1 for any character
// not allowed); every other text takes LerNumero.
using TValores = std::array<int8_t, 256>;
// Filled at compile time. The largest value is 42, for 'Z', which fits int8_t and leaves negative
// numbers free to mark refusal.
constexpr TValores Valores(bool letras) {
  TValores t{};
  for (int c = 0; c < 256; ++c) {
    t[static_cast<size_t>(c)] = -1;
    if (c >= '0' && c <= '9') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
    if (letras && c >= 'A' && c <= 'Z') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
    if (letras && c >= 'a' && c <= 'z') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - 32 - '0');
  }
  return t;
}
constexpr TValores kValoresCPF = Valores(false);
constexpr TValores kValoresCNPJ = Valores(true);
// Offsets of the digits inside the punctuated text. The places left out (3, 7 and 11) hold the
// separators, which LerCPF compares itself.
constexpr uint8_t kPosicoesCPF[11] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13};             // 000.000.000-00
constexpr uint8_t kPosicoesCNPJ[14] = {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17};  // 00.000.000/0000-00
// Shared by both documents: a CPF uses just the first 11 entries.
constexpr uint8_t kDireto[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Reads N values at the given offsets without checking the length, so the caller must have matched
// the size of the text to the table. On failure v holds a mixture, which LerNumero then overwrites
// from the start.
template <int N>
bool LerNasPosicoes(const char* p, const TValores& valores, const uint8_t* posicoes, int (&v)[N]) {
  // Collects the values with OR instead of testing each one. A single -1 sets the sign bit and
  // leaves ruim negative, whatever the other values are.
  int ruim = 0;
  for (int i = 0; i < N; ++i) {
    const int x = valores[static_cast<unsigned char>(p[posicoes[i]])];
    ruim |= x;
    v[i] = x;
  }
  return ruim >= 0;
}

// Tries the bare form, then the punctuated one, then the general reader. A text that fails a fast
// form is not yet wrong: 123456789-09 has 12 characters and is accepted by LerNumero.
int LerCPF(std::string_view t, int (&v)[11]) {
  const char* p = t.data();
  if (t.size() == 11 && LerNasPosicoes(p, kValoresCPF, kDireto, v)) return 11;
  // The size is tested first so that p[3], p[7] and p[11] exist. The separators need comparing
  // here because the table of positions steps over them.
  if (t.size() == 14 && p[3] == '.' && p[7] == '.' && p[11] == '-' && LerNasPosicoes(p, kValoresCPF, kPosicoesCPF, v))
    return 11;
  return LerNumero(t, false, v);
}

// Works as LerCPF does, with the table that also accepts letters. The result is 14, 0 for an empty
// number or -1.
int LerCNPJ(std::string_view t, int (&v)[14]) {
  const char* p = t.data();
  if (t.size() == 14 && LerNasPosicoes(p, kValoresCNPJ, kDireto, v)) return 14;
  if (t.size() == 18 && p[2] == '.' && p[6] == '.' && p[10] == '/' && p[15] == '-' &&
      LerNasPosicoes(p, kValoresCNPJ, kPosicoesCNPJ, v))
    return 14;
  return LerNumero(t, true, v);
}

// The UTF-8 answer of an empty number, made once per type.
const std::string& MsgVazio(TVozuValTipoDocto tipo) {
  // The statics are initialized once, on the first call, even with several threads.
  static const std::string cpf = VozuStr(std::string(kNomesTipo[static_cast<size_t>(TVozuValTipoDocto::docCPF)]) + kMsgVazio);
  static const std::string cnpj =
      VozuStr(std::string(kNomesTipo[static_cast<size_t>(TVozuValTipoDocto::docCNPJ)]) + kMsgVazio);
  // Anything but docCPF gets the CNPJ text, so a further type needs its own string here.
  return tipo == TVozuValTipoDocto::docCPF ? cpf : cnpj;
}

}  // namespace

TVozuValidador::TVozuValidador(vero::rtl::TComponent* owner)
    : TVozuComponent(owner), fCalcDigito(std::make_unique<TVozuCalcDigito>()) {}

TVozuValidador::~TVozuValidador() = default;

void TVozuValidador::SetDocumento(const std::string& value) {
  // Setting the same text again keeps the last message and digit; only a change resets them.
  if (value == fDocumento) return;
  fDocumento = value;
  // Until Validar runs, the message says that it was not called, so a new document does not read
  // as valid.
  fMsgErro = kMsgNaoChamada;
  fDigitoApurado.clear();
  fDocumentoLimpo = LimpaDocto(fDocumento);
}

std::string TVozuValidador::GetMsgErro() const { return VozuStr(fMsgErro); }

std::string TVozuValidador::LimpaDocto(const std::string& AString) const {
  // An address is only trimmed: taking out ignored characters or raising letters to capitals would
  // change it.
  if (fTipoDocto == TVozuValTipoDocto::docEmail) return vero::rtl::Trim(AString);
  return Limpar(AString, fIgnorarChar);
}

bool TVozuValidador::Validar() {
  fMsgErro.clear();
  // Cleaned again although SetDocumento did so, because the type or the characters to ignore may
  // have changed since, and a check may have padded the earlier copy.
  fDocumentoLimpo = LimpaDocto(fDocumento);
  fDigitoApurado.clear();

  // Comes before the test of the type, so a permitted empty number is valid whatever the type is.
  if (fDocumentoLimpo.empty() && fPermiteVazio) return true;
  const auto tipo = static_cast<size_t>(fTipoDocto);
  // Keeps the index into kNomesTipo in range and covers the switch, which has no default. This
  // exception does not depend on fRaiseExcept.
  if (tipo >= kNomesTipo.size()) throw vero::rtl::Exception(VozuStr(kMsgTipoInvalido));

  if (fDocumentoLimpo.empty()) {
    fMsgErro = std::string(kNomesTipo[tipo]) + kMsgVazio;
  } else {
    switch (fTipoDocto) {
      case TVozuValTipoDocto::docCPF: ValidarCPF(); break;
      case TVozuValTipoDocto::docCNPJ: ValidarCNPJ(); break;
      case TVozuValTipoDocto::docUF: ValidarUF(); break;
      case TVozuValTipoDocto::docInscEst: ValidarIE(); break;
      case TVozuValTipoDocto::docNumCheque: ValidarCheque(); break;
      case TVozuValTipoDocto::docPIS: ValidarPIS(); break;
      case TVozuValTipoDocto::docCEP: ValidarCEP(); break;
      case TVozuValTipoDocto::docCartaoCredito: ValidarCartaoCredito(); break;
      case TVozuValTipoDocto::docSuframa: ValidarSuframa(); break;
      case TVozuValTipoDocto::docGTIN: ValidarGTIN(); break;
      case TVozuValTipoDocto::docRenavam: ValidarRenavam(); break;
      case TVozuValTipoDocto::docEmail: ValidarEmail(); break;
      case TVozuValTipoDocto::docCNH: ValidarCNH(); break;
      case TVozuValTipoDocto::docPrefixoGTIN: ValidarPrefixoGTIN(); break;
      case TVozuValTipoDocto::docCAEPF: ValidarCAEPF(); break;
      case TVozuValTipoDocto::docPlacaMercosul: ValidarPlacaMercosul(); break;
      case TVozuValTipoDocto::docCNS: ValidarCNS(); break;
    }
  }

  if (fMsgErro.empty()) return true;
  // The callback runs before the exception because the throw leaves the method. fMsgErro stays set
  // in both cases, so GetMsgErro still answers afterwards.
  if (OnMsgErro) OnMsgErro(fMsgErro);
  if (fRaiseExcept) throw vero::rtl::Exception(VozuStr(fMsgErro));
  return false;
}

// Works on a fresh cleaning of fDocumento and does not validate, so an invalid number is formatted
// too and zeros added by Validar are not carried over. Types without a format give back the
// cleaned text.
std::string TVozuValidador::Formatar() {
  const std::string d = LimpaDocto(fDocumento);
  switch (fTipoDocto) {
    case TVozuValTipoDocto::docCPF: return FormatarCPF(d);
    case TVozuValTipoDocto::docCNPJ: return FormatarCNPJ(d);
    // For a state registration the complement carries the state.
    case TVozuValTipoDocto::docInscEst: return FormatarIE(d, fComplemento);
    case TVozuValTipoDocto::docNumCheque: return FormatarCheque(d);
    case TVozuValTipoDocto::docPIS: return FormatarPIS(d);
    case TVozuValTipoDocto::docCEP: return FormatarCEP(d);
    case TVozuValTipoDocto::docSuframa: return FormatarSUFRAMA(d);
    case TVozuValTipoDocto::docCAEPF: return FormatarCAEPF(d);
    case TVozuValTipoDocto::docPlacaMercosul: return FormatarPlaca(d);
    default: return d;
  }
}

// The calculator is shared with ValidarCPF and ValidarPIS, which change its settings, so
// CalculoPadrao has to be called before each use.
int TVozuValidador::DigitoPadrao(const std::string& documento) {
  fCalcDigito->CalculoPadrao();
  fCalcDigito->Documento = documento;
  fCalcDigito->Calcular();
  return fCalcDigito->Digito;
}

// Needs at least 12 characters in fDocumentoLimpo.
void TVozuValidador::DigitosCNPJ(int& d1, int& d2) { DigitosCNPJDe(fDocumentoLimpo, d1, d2); }

// Must run before the size test, which would otherwise refuse a number that lost its leading
// zeros: with 11, "123" becomes "00000000123".
void TVozuValidador::AjustarPara(int tamanho) {
  if (fAjustarTamanho) fDocumentoLimpo = PadLeft(fDocumentoLimpo, tamanho, '0');
}

// fDigitoApurado has to be filled before the call, since it is what gets appended when the correct
// digit is to be shown.
void TVozuValidador::FalhaDigito(const char* mensagem, const char* separador) {
  fMsgErro = mensagem;
  if (fExibeDigitoCorreto) fMsgErro += separador + fDigitoApurado;
}

void TVozuValidador::ValidarCPF() {
  AjustarPara(11);
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 11 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgCPFTamanho;
    return;
  }
  // Repeated digits satisfy the arithmetic, so they need their own test. For eleven ones the sums
  // are 54 and 65, both with remainder 10, which gives the digits 1 and 1.
  if (DigitosIguais(d)) {
    fMsgErro = kMsgCPFRepetido;
    return;
  }
  TVozuCalcDigito& calc = *fCalcDigito;
  calc.CalculoPadrao();
  // The second digit is taken over ten characters and needs weights 2 to 11. The first, over nine,
  // reaches only 10 and is not affected by the higher limit.
  calc.PesoFinal = 11;
  calc.Documento = Copy(d, 1, 9);
  calc.Calcular();
  const int d1 = calc.Digito;
  // The computed first digit is appended, not the typed one, so fDigitoApurado holds the right
  // pair even when the first typed digit is wrong.
  calc.Documento = Copy(d, 1, 9) + std::to_string(d1);
  calc.Calcular();
  fDigitoApurado = std::to_string(d1) + std::to_string(calc.Digito);
  if (fDigitoApurado != Copy(d, 10, 2)) FalhaDigito(kMsgCPFInvalido, kSepDigitoCalculado);
}

void TVozuValidador::ValidarCNPJ() {
  AjustarPara(14);
  // -1 means not computed: FalhaCNPJ fills both digits only after the size, character and zero
  // tests pass.
  int d1 = -1;
  int d2 = -1;
  const char* falha = FalhaCNPJ(fDocumentoLimpo, d1, d2);
  if (d1 >= 0) fDigitoApurado = std::to_string(d1) + std::to_string(d2);
  if (falha != nullptr && d1 >= 0)  // the digits were computed: they differ
    FalhaDigito(falha, kSepDigitoSemAcento);
  else if (falha != nullptr)
    fMsgErro = falha;
}

void TVozuValidador::ValidarUF() {
  // The text is converted because fMsgErro is kept in Windows-1252.
  if (!UFValida(fDocumentoLimpo)) fMsgErro = kMsgUFInvalido + VozuStrToAnsi(fDocumentoLimpo);
}

void TVozuValidador::ValidarIE() {
  // The check works on copies, and both are moved back afterwards whatever the result, so an
  // adjustment made by the state's rule is kept even for a refused number.
  TVozuEstadoIE estado{fDocumentoLimpo, fDigitoApurado};
  fMsgErro = ValidarInscricaoEstadual(estado, fComplemento, fAjustarTamanho, fExibeDigitoCorreto);
  fDocumentoLimpo = std::move(estado.DocumentoLimpo);
  fDigitoApurado = std::move(estado.DigitoApurado);
}

void TVozuValidador::ValidarCheque() {
  const std::string& d = fDocumentoLimpo;
  if (!TextoSoDigitos(d)) {
    fMsgErro = kMsgChequeDigitos;
    return;
  }
  // The last character is the check digit and those before it are the base; Copy counts from 1. No
  // length is required here.
  fDigitoApurado = std::to_string(DigitoPadrao(Copy(d, 1, static_cast<int>(d.size()) - 1)));
  if (fDigitoApurado != Copy(d, static_cast<int>(d.size()), 1)) FalhaDigito(kMsgChequeInvalido, kSepDigitoCorreto);
}

void TVozuValidador::ValidarPIS() {
  AjustarPara(11);
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 11 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgPISTamanho;
    return;
  }
  TVozuCalcDigito& calc = *fCalcDigito;
  calc.CalculoPadrao();
  // PIS takes another rule than the other users of the calculator, one more reason for them to
  // start from CalculoPadrao.
  calc.Regra = TVozuRegraDigito::rdModulo11Alternativo;
  calc.Documento = Copy(d, 1, 10);
  calc.Calcular();
  fDigitoApurado = std::to_string(calc.Digito);
  if (fDigitoApurado != Copy(d, 11, 1)) FalhaDigito(kMsgPISInvalido, kSepDigitoCalculado);
}

void TVozuValidador::ValidarCEP() {
  if (fAjustarTamanho) fDocumentoLimpo = PadLeft(vero::rtl::Trim(fDocumentoLimpo), 8, '0');
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 8 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgCEPTamanho;
    return;
  }
  // The trimmed state is stored back, so the complement stays trimmed after the check. Without a
  // state, lying in any range is enough.
  fComplemento = vero::rtl::Trim(fComplemento);
  if (!fComplemento.empty() && !UFValida(fComplemento)) {
    fMsgErro = kMsgUFInvalido + VozuStrToAnsi(fComplemento);
    return;
  }
  for (const TFaixaCEP& faixa : kFaixasCEP) {
    if (d < faixa.De || d > faixa.Ate) continue;
    // A range of another state does not end the search. 69450000 with AM is found in that state's
    // second range; with RR no range fits and the message names RR.
    if (fComplemento.empty() || fComplemento == faixa.UF) return;
  }
  if (fComplemento.empty())
    fMsgErro = kMsgCEPInvalido;
  else
    fMsgErro = kMsgCEPInvalidoPara + fComplemento + " !";
}

void TVozuValidador::ValidarCartaoCredito() {
  const std::string& d = fDocumentoLimpo;
  if (!TextoSoDigitos(d)) {
    fMsgErro = kMsgCartaoDigitos;
    return;
  }
  int soma = 0;
  int peso = 2;
  for (size_t i = 0; i + 1 < d.size(); ++i) {
    const int p = Valor(d[i]) * peso;
    // The digits of the product are added, not the product itself: 7 * 2 = 14 counts as 1 + 4 = 5.
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  // The outer remainder turns 10 into 0 when the sum is a multiple of ten. For 4111111111111111
  // the sum is 29, so the digit is 1.
  fDigitoApurado = std::to_string((10 - soma % 10) % 10);
  if (fDigitoApurado != Copy(d, static_cast<int>(d.size()), 1)) FalhaDigito(kMsgCartaoInvalido, kSepDigitoCalculado);
}

void TVozuValidador::ValidarSuframa() {
  const std::string& d = fDocumentoLimpo;
  // Nine digits are a minimum, not an exact size: the check uses the first eight and compares the
  // ninth, and later digits are not read.
  if (!TextoSoDigitos(d) || d.size() <= 8) {
    fMsgErro = kMsgSuframaTamanho;
    return;
  }
  fDigitoApurado = std::to_string(DigitoPadrao(Copy(d, 1, 8)));
  if (fDigitoApurado != Copy(d, 9, 1)) FalhaDigito(kMsgSuframaInvalido, kSepDigitoEspaco);
}

void TVozuValidador::ValidarGTIN() {
  const std::string& d = fDocumentoLimpo;
  if (!TextoSoDigitos(d)) {
    fMsgErro = kMsgGTINDigitos;
    return;
  }
  const size_t n = d.size();
  if (n != 8 && n != 12 && n != 13 && n != 14) {
    fMsgErro = kMsgGTINTamanho;
    return;
  }
  // The GS1 check digit: weights 3 and 1 alternating, 3 on the first of 13.
  const std::string base = PadLeft(Copy(d, 1, static_cast<int>(n) - 1), 13, '0');
  int soma = 0;
  // Padding the base to 13 lets one pattern of weights serve all four sizes. For 12345670 the base
  // is 0000001234567, the sum is 3 + 2 + 9 + 4 + 15 + 6 + 21 = 60, and the digit is 0.
  for (size_t i = 0; i < base.size(); ++i) soma += Valor(base[i]) * (i % 2 == 0 ? 3 : 1);
  fDigitoApurado = std::to_string((10 - soma % 10) % 10);
  if (fDigitoApurado != Copy(d, static_cast<int>(n), 1)) FalhaDigito(kMsgGTINInvalido, kSepDigitoEspaco);
}

void TVozuValidador::ValidarRenavam() {
  AjustarPara(11);
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 11 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgRenavamTamanho;
    return;
  }
  static constexpr int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += Valor(d[i]) * kPesos[i];
  // Multiplying by ten gives the same as 11 minus the remainder: a sum with remainder 3 gives 30 %
  // 11 = 8. Remainder 1 gives 10, which the next line makes 0.
  int digito = (soma * 10) % 11;
  if (digito == 10) digito = 0;
  fDigitoApurado = std::to_string(digito);
  if (fDigitoApurado != Copy(d, 11, 1)) FalhaDigito(kMsgRenavamInvalido, kSepDigitoCalculado);
}

void TVozuValidador::ValidarEmail() {
  // The address as typed: blanks around it make it invalid.
  const std::string& e = fDocumento;
  // The length is counted in bytes.
  if (e.size() < 8) {
    fMsgErro = kMsgEmailCurto;
    return;
  }
  const size_t arroba = e.find('@');
  // Exactly one @, at least one dot and no two dots together.
  bool valido = arroba != std::string::npos && e.find('@', arroba + 1) == std::string::npos &&
                e.find('.') != std::string::npos && e.find("..") == std::string::npos;
  if (valido) {
    const char primeiro = e.front();
    const char ultimo = e.back();
    // The tests of the first and last characters come before the neighbours of the @ are read:
    // they guarantee that a character exists on each side. The last condition asks for a dot after
    // the @, so a.b@local is refused.
    valido = primeiro != '.' && primeiro != '@' && ultimo != '.' && ultimo != '@' && e[arroba + 1] != '.' &&
             e[arroba - 1] != '.' && e.find('.', arroba + 1) != std::string::npos;
  }
  // Entries of several bytes are searched as substrings, which is why this is not a search by
  // single characters. The loop stops at the first one found.
  for (size_t i = 0; valido && i < std::size(kProibidosEmail); ++i)
    valido = e.find(kProibidosEmail[i]) == std::string::npos;
  if (!valido) fMsgErro = kMsgEmailInvalido;
}

void TVozuValidador::ValidarCNH() {
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 11 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgCNHTamanho;
    return;
  }
  if (DigitosIguais(d)) {
    fMsgErro = kMsgCNHRepetido;
    return;
  }
  int soma1 = 0;
  int soma2 = 0;
  // The two sums use opposite weights: 9 down to 1 for the first digit, 1 up to 9 for the second.
  for (int i = 1; i <= 9; ++i) {
    soma1 += Valor(d[i - 1]) * (10 - i);
    soma2 += Valor(d[i - 1]) * i;
  }
  int d1 = soma1 % 11;
  // Must be taken before d1 is set to 0, because the second digit is lowered by 2 only when the
  // first remainder was 10.
  const int correcao = d1 == 10 ? -2 : 0;
  if (d1 > 9) d1 = 0;
  int d2 = soma2 % 11 + correcao;
  // The order of these two corrections matters: a remainder of 1 lowered by 2 is -1, becomes 10
  // here, and only then is turned into 0.
  if (d2 < 0) d2 += 11;
  if (d2 > 9) d2 = 0;
  if (Copy(d, 10, 2) != std::to_string(d1) + std::to_string(d2)) fMsgErro = kMsgCNHInvalida;
}

void TVozuValidador::ValidarPrefixoGTIN() {
  ValidarGTIN();
  // The prefix is looked up only for a number whose size and check digit are right; otherwise the
  // message of ValidarGTIN stands.
  if (!fMsgErro.empty()) return;

  const std::string t = PadLeft(fDocumentoLimpo, 14, '0');
  // A GTIN-8 carries its prefix after six filling zeros.
  const std::string digitos = Copy(t, 1, 6) == "000000" ? Copy(t, 7, 3) : Copy(t, 2, 3);
  // In the 14-digit form the prefix follows the first digit, hence positions 2 to 4. 12345670
  // becomes 00000012345670, whose six leading zeros select positions 7 to 9: prefix 123.
  const int prefixo = vero::rtl::StrToInt(digitos);
  for (const TFaixaGS1& faixa : kPrefixosGS1) {
    if (prefixo >= faixa.De && prefixo <= faixa.Ate) {
      fMsgErro.clear();
      return;
    }
  }
  // Shows the number as typed, not the cleaned one, converted to the encoding of the message.
  fMsgErro = vero::rtl::Format(kMsgPrefixoGTIN, {prefixo, VozuStrToAnsi(fDocumento)});
}

void TVozuValidador::ValidarCAEPF() {
  AjustarPara(14);
  const std::string& d = fDocumentoLimpo;
  if (d.size() != 14 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgCAEPFTamanho;
    return;
  }
  if (d == "00000000000000") {
    fMsgErro = kMsgCAEPFInvalido;
    return;
  }
  int d1 = 0;
  int d2 = 0;
  DigitosCNPJ(d1, d2);
  // The digits are those of a CNPJ raised by 12 as one number of two places, wrapping at 100: 81
  // becomes 93, and 95 becomes 107 and then 7.
  int v = d1 * 10 + d2 + 12;
  if (v > 99) v -= 100;
  // The zero in front is needed for results below 10: 7 must compare as "07".
  fDigitoApurado = PadLeft(std::to_string(v), 2, '0');
  if (fDigitoApurado != Copy(d, 13, 2)) FalhaDigito(kMsgCAEPFInvalido, kSepDigitoSemAcento);
}

void TVozuValidador::ValidarPlacaMercosul() {
  // Checks the length and the kind of characters, not the order of letters and digits.
  if (fDocumentoLimpo.size() != 7 || !TextoSoLetrasNumeros(fDocumentoLimpo)) fMsgErro = kMsgPlaca;
}

void TVozuValidador::ValidarCNS() {
  AjustarPara(15);
  const std::string& d = fDocumentoLimpo;
  // Only digits: a letter would otherwise pass the definitive card's comparison.
  if (d.size() != 15 || !TextoSoDigitos(d)) {
    fMsgErro = kMsgCNSTamanho;
    return;
  }
  bool valido = false;
  // The first digit decides the rule: 1 and 2 rebuild the expected number from its first 11
  // digits, 7 to 9 test the whole number, and the others are refused.
  switch (d[0]) {
    case '1':
    case '2': {
      const std::string p = Copy(d, 1, 11);
      int s = 0;
      for (int i = 1; i <= 11; ++i) s += Valor(p[i - 1]) * (16 - i);
      std::string esperado;
      // A result of 10 would take two characters. The 1 placed in position 14 has weight 2, hence
      // the 2 added to the sum; the remainder goes from 1 to 3 and the last digit is 8.
      if (11 - s % 11 == 10) {
        s += 2;
        esperado = p + "001" + std::to_string(11 - s % 11);
      } else {
        // Remainder 0 would give 11, so it is set to 0. With remainder 4 the number must end in
        // 0007.
        const int digito = s % 11 == 0 ? 0 : 11 - s % 11;
        esperado = p + "000" + std::to_string(digito);
      }
      // Comparing the whole number also checks the three filling digits before the last one.
      valido = d == esperado;
      break;
    }
    case '7':
    case '8':
    case '9': {
      int s = 0;
      // Weights run from 15 down to 1 over all the digits, the last included, so no digit is
      // computed: the sum must divide by 11.
      for (int i = 1; i <= 15; ++i) s += Valor(d[i - 1]) * (16 - i);
      valido = s % 11 == 0;
      break;
    }
    default:
      break;
  }
  if (!valido) fMsgErro = kMsgCNSInvalido;
}

// ---- free functions ----

std::string ValidarDocumento(TVozuValTipoDocto TipoDocto, const std::string& Documento,
                             const std::string& Complemento) {
  TVozuValidador validador;
  // Exceptions are turned off so that a failure comes back as a message, and empty numbers are not
  // permitted so that they get one too.
  validador.SetRaiseExcept(false);
  validador.SetPermiteVazio(false);
  // Set before the document because SetDocumento cleans according to the type.
  validador.SetTipoDocto(TipoDocto);
  validador.SetDocumento(Documento);
  validador.SetComplemento(Complemento);
  if (validador.Validar()) return {};
  return validador.GetMsgErro();
}

// The validators' roads for the defaults ValidarDocumento sets, without
// building one: the library checks CPFs and CNPJs on every note it reads.
std::string ValidarCPF(const std::string& Documento) {
  // Converted once and kept, so later calls only copy the finished text.
  static const std::string tamanho = VozuStr(kMsgCPFTamanho);
  static const std::string repetido = VozuStr(kMsgCPFRepetido);
  static const std::string invalido = VozuStr(kMsgCPFInvalido);
  int v[11];
  const int n = LerCPF(Documento, v);
  // v is filled completely only when n is 11, so both early answers must come before the sums.
  if (n == 0) return MsgVazio(TVozuValTipoDocto::docCPF);
  if (n < 0) return tamanho;
  // Weights 2 to 10 and 2 to 11 from the right, rdModulo11.
  int soma1 = 0;
  int soma2 = 0;
  bool iguais = true;
  for (int i = 0; i < 9; ++i) {
    soma1 += v[i] * (10 - i);
    soma2 += v[i] * (11 - i);
    iguais = iguais && v[i] == v[0];
  }
  // Comes before the check digits because a repeated number would pass them.
  if (iguais && v[9] == v[0] && v[10] == v[0]) return repetido;
  // For 123.456.789-09 the first sum is 210, remainder 1, digit 0; the second is 255 + 0 * 2,
  // remainder 2, digit 9.
  const int r1 = soma1 % 11;
  const int d1 = r1 < 2 ? 0 : 11 - r1;
  const int r2 = (soma2 + d1 * 2) % 11;
  const int d2 = r2 < 2 ? 0 : 11 - r2;
  if (v[9] != d1 || v[10] != d2) return invalido;
  return {};
}

std::string ValidarCNPJ(const std::string& Documento) {
  static const std::string tamanho = VozuStr(kMsgCNPJTamanho);
  static const std::string invalido = VozuStr(kMsgCNPJInvalido);
  int v[14];
  const int n = LerCNPJ(Documento, v);
  if (n == 0) return MsgVazio(TVozuValTipoDocto::docCNPJ);
  if (n < 0) return tamanho;
  int zeros = 0;
  // No value is negative after a successful read, so the OR is 0 only when all 14 are 0.
  for (int i = 0; i < 14; ++i) zeros |= v[i];
  if (zeros == 0) return invalido;
  int d1 = 0;
  int d2 = 0;
  // Reads the first 12 of the 14 values; the last two are compared below.
  DigitosCNPJDeValores(v, d1, d2);
  if (v[12] != d1 || v[13] != d2) return invalido;
  return {};
}

std::string ValidarGTIN(const std::string& Documento) {
  return ValidarDocumento(TVozuValTipoDocto::docGTIN, Documento);
}

std::string ValidarPrefixoGTIN(const std::string& Documento) {
  return ValidarDocumento(TVozuValTipoDocto::docPrefixoGTIN, Documento);
}

std::string ValidarIE(const std::string& AIE, const std::string& AUF) {
  // The state travels as the complement, which the validator hands to the registration check.
  return ValidarDocumento(TVozuValTipoDocto::docInscEst, AIE, AUF);
}

std::string ValidarEmail(const std::string& Documento) {
  const char separador = AcharSeparador(Documento);
  // A blank is taken to mean that there is no separator, and the whole text is checked as one
  // address.
  if (separador == ' ') return ValidarDocumento(TVozuValTipoDocto::docEmail, Documento);

  std::vector<std::string> enderecos;
  DividirTextoEmLista(Documento, separador, enderecos, '"');
  for (const std::string& endereco : enderecos) {
    std::string msg = ValidarDocumento(TVozuValTipoDocto::docEmail, endereco);
    // Stops at the first address that fails, so the answer describes that one alone. A list
    // without entries counts as valid.
    if (!msg.empty()) return msg;
  }
  return {};
}

std::string ValidarCNPJouCPF(const std::string& Documento) {
  // The choice is made on the count of letters and digits, but the text is passed on as typed. 12
  // or 13 characters therefore give the CNPJ size message, and 11 or fewer are judged as a CPF.
  if (OnlyAlphaNum(Documento).size() > 11) return ValidarCNPJ(Documento);
  return ValidarCPF(Documento);
}

std::string OnlyCNPJorCPF(const std::string& Documento) {
  std::string n = OnlyAlphaNum(Documento);
  // The stripped text is what gets checked and returned. An empty answer stands for an invalid
  // number as well as an empty one.
  if (ValidarCNPJouCPF(n).empty()) return n;
  return {};
}

}  // namespace vero::foundation
