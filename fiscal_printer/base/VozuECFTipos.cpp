/*
 * Translates enumerators to their names and back through tables indexed by ordinal, and rounds
 * decimal values. Both directions use the same table for an enumeration, so a name that was
 * written can be read again. Rounding works on decimal text: the value is printed, cut at the
 * wanted decimal, carried upwards if needed and parsed back.
 */
#include "fiscal_printer/base/VozuECFTipos.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vero::fiscal_printer {

namespace {

// An entry's position must equal its enumerator's ordinal. The enumeration is declared in the
// device layer, so a value inserted there needs its name at the same place here, or the later
// names shift.
constexpr std::array<std::string_view, 10> kEstados = {
    "estNaoInicializada", "estDesconhecido", "estLivre",   "estVenda",   "estPagamento",
    "estRelatorio",       "estBloqueada",    "estRequerZ", "estRequerX", "estNaoFiscal"};

// A model's name is its enumerator's.
constexpr std::array kModelos = {
#define VERO_MODELO_ECF(modelo, criar) std::string_view(#modelo),
#define VERO_MODELO_ECF_SEM_DRIVER(modelo) std::string_view(#modelo),
#include "fiscal_printer/base/VozuECFModelos.def"
#undef VERO_MODELO_ECF_SEM_DRIVER
#undef VERO_MODELO_ECF
};

// The size is written out: one name too many fails to compile, but one too few leaves an empty
// entry at the end.
constexpr std::array<std::string_view, 20> kTiposDocumento = {
    "docRZ",         "docLX",          "docCF",           "docCFBP",      "docCupomAdicional",
    "docCFCancelamento", "docCCD",     "docAdicionalCCD", "docSegViaCCD", "docReimpressaoCCD",
    "docEstornoCCD", "docCNF",         "docCNFCancelamento", "docSangria", "docSuprimento",
    "docEstornoPagto", "docRG",        "docLMF",          "docTodos",     "docNenhum"};

constexpr std::array<std::string_view, 9> kFinalidades = {"finMF",  "finMFD",    "finTDM",      "finRZ",  "finRFD",
                                                          "finNFP", "finNFPTDM", "finSintegra", "finSPED"};

template <typename E, size_t N>
std::string NomeDe(const std::array<std::string_view, N>& ATabela, E AValue) {
  // A negative ordinal would become a huge size_t, so the single upper bound below covers both
  // ends.
  const auto i = static_cast<size_t>(AValue);
  return i < N ? std::string(ATabela[i]) : std::string();
}

// The comparison is case-sensitive, and AValue is written only on a match, so the caller's value
// survives an unknown name.
template <typename E, size_t N>
bool ValorDe(const std::array<std::string_view, N>& ATabela, const std::string& AName, E& AValue) {
  for (size_t i = 0; i < N; ++i)
    if (ATabela[i] == AName) {
      AValue = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace

std::string EstadoToStr(TVozuECFEstado AValue) { return NomeDe(kEstados, AValue); }
std::string ModeloToStr(TVozuECFModelo AValue) { return NomeDe(kModelos, AValue); }
std::string TipoDocumentoToStr(TVozuECFTipoDocumento AValue) { return NomeDe(kTiposDocumento, AValue); }
std::string FinalizaArqMFDToStr(TVozuECFFinalizaArqMFD AValue) { return NomeDe(kFinalidades, AValue); }
bool StrToEstado(const std::string& AName, TVozuECFEstado& AValue) { return ValorDe(kEstados, AName, AValue); }
bool StrToModelo(const std::string& AName, TVozuECFModelo& AValue) { return ValorDe(kModelos, AName, AValue); }
bool StrToTipoDocumento(const std::string& AName, TVozuECFTipoDocumento& AValue) {
  return ValorDe(kTiposDocumento, AName, AValue);
}
bool StrToFinalizaArqMFD(const std::string& AName, TVozuECFFinalizaArqMFD& AValue) {
  return ValorDe(kFinalidades, AName, AValue);
}

double ArredondarECF(double AValor, int ACasas) {
  if (!std::isfinite(AValor) || ACasas < 0) return AValor;
  // The shortest text that reads back as the same double is the decimal
  // value the caller meant; round that text, digit by digit.
  char buf[400];
  // Fixed notation without a precision gives the shortest exact-reading digits and no exponent,
  // which the splitting below relies on. The buffer holds the longest such text, a little over 300
  // characters.
  auto res = std::to_chars(buf, buf + sizeof buf, AValor, std::chars_format::fixed);
  if (res.ec != std::errc()) return AValor;
  std::string_view txt(buf, static_cast<size_t>(res.ptr - buf));
  bool negativo = false;
  if (!txt.empty() && txt.front() == '-') {
    negativo = true;
    txt.remove_prefix(1);
  }
  const size_t ponto = txt.find('.');
  std::string inteiro(txt.substr(0, ponto));
  std::string fracao = ponto == std::string_view::npos ? std::string() : std::string(txt.substr(ponto + 1));
  // With no digit beyond the wanted decimals there is nothing to round. Past this point
  // fracao[ACasas] is sure to exist.
  if (fracao.size() <= static_cast<size_t>(ACasas)) return AValor;

  // The digits are kept without the point so that a carry can run from the decimals into the
  // integer part. For 1.015 at two places this is "101", with '5' as the deciding digit.
  std::string digitos = inteiro + fracao.substr(0, static_cast<size_t>(ACasas));
  const char decisivo = fracao[static_cast<size_t>(ACasas)];
  const bool restoZero = fracao.find_first_not_of('0', static_cast<size_t>(ACasas) + 1) == std::string::npos;
  bool sobe = decisivo > '5' || (decisivo == '5' && !restoZero);
  // An exact tie goes up only if the last kept digit is odd: "101" rises to "102", while 1.025
  // gives "102" and stays.
  if (decisivo == '5' && restoZero) sobe = ((digitos.back() - '0') % 2) != 0;
  if (sobe) {
    // Trailing nines turn to zeros and the digit before them goes up. If all were nines a leading
    // 1 is added: 9.996 gives "999", then "1000", read as 10.00.
    int i = static_cast<int>(digitos.size()) - 1;
    while (i >= 0 && digitos[static_cast<size_t>(i)] == '9') digitos[static_cast<size_t>(i--)] = '0';
    if (i < 0)
      digitos.insert(digitos.begin(), '1');
    else
      ++digitos[static_cast<size_t>(i)];
  }
  // Counting the decimals from the right puts any digit gained by the carry in the integer part.
  std::string saida = digitos.substr(0, digitos.size() - static_cast<size_t>(ACasas));
  if (ACasas > 0) saida += "." + digitos.substr(digitos.size() - static_cast<size_t>(ACasas));
  double resultado = 0;
  std::from_chars(saida.data(), saida.data() + saida.size(), resultado);
  // No negative zero: it would print as "-0,00".
  return negativo && resultado != 0 ? -resultado : resultado;
}

}  // namespace vero::fiscal_printer
