/*
 * Builds fixed-width records from tables that give each field a name, a width and a kind, and
 * converts values between numbers, dates and text for those records and for the state files. Each
 * table feeds one exported layout, which takes its width from the table and its field list as a
 * view of it, so the two cannot drift apart. MontarLinhaRFD walks a layout and the caller's values
 * in step, which makes the order of the rows the contract between them. The two readers give a
 * fallback when a conversion fails, and the decimal helpers turn amounts into scaled integers.
 */
#include "fiscal_printer/rfd/VozuRFDRegistros.h"

#include <array>
#include <charconv>
#include <cmath>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/base/VozuException.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

namespace {

constexpr TTipoCampoRFD N = TTipoCampoRFD::Numero;
constexpr TTipoCampoRFD X = TTipoCampoRFD::Texto;

// The order of the rows is the order of the columns and of the values passed in. A field starts
// after the sum of the widths above it: SubTotal follows 6 + 6 + 8 = 20 characters, so it begins
// at column 21.
constexpr std::array<TCampoRFD, 14> kL14 = {{
    {"CCF", 6, N},
    {"COO", 6, N},
    {"DataEmissao", 8, X},
    {"SubTotal", 14, N},
    {"Desconto", 13, N},
    {"TipoDesconto", 1, X},
    {"Acrescimo", 13, N},
    {"TipoAcrescimo", 1, X},
    {"TotalLiquido", 14, N},
    {"Cancelado", 1, X},
    {"ValorCancelamentoAcrescimo", 13, N},
    {"OrdemDA", 1, X},
    {"NomeConsumidor", 40, X},
    {"DoctoConsumidor", 14, N},
}};

constexpr std::array<TCampoRFD, 17> kL15 = {{
    {"COO", 6, N},
    {"CCF", 6, N},
    {"Item", 3, N},
    {"Codigo", 14, X},
    {"Descricao", 100, X},
    {"Qtd", 7, N},
    {"Unidade", 3, X},
    {"ValorUnit", 8, N},
    {"Desconto", 8, N},
    {"Acrescimo", 8, N},
    {"Total", 14, N},
    {"Aliquota", 7, X},
    {"Cancelado", 1, X},
    {"Zeros", 33, N},
    {"Arredonda", 1, X},
    {"DecimaisQtd", 1, X},
    {"DecimaisValorUnit", 1, X},
}};

constexpr std::array<TCampoRFD, 7> kL16 = {{
    {"COO", 6, N},
    {"GNF", 6, N},
    {"GRG", 6, N},
    {"CDC", 4, N},
    {"CRZ", 6, N},
    {"Denominacao", 2, X},
    {"DataHora", 14, X},
}};

constexpr std::array<TCampoRFD, 7> kL21 = {{
    {"COO", 6, N},
    {"CCF", 6, N},
    {"GNF", 6, N},
    {"Descricao", 15, X},
    {"Valor", 13, N},
    {"Estorno", 1, X},
    {"ValorEstornado", 13, N},
}};

constexpr std::array<TCampoRFD, 17> kE00 = {{
    {"Tipo", 3, X},
    {"NumSerie", 20, X},
    {"MFAdicional", 1, X},
    {"NumUsuario", 2, N},
    {"TipoECF", 7, X},
    {"Marca", 20, X},
    {"Modelo", 20, X},
    {"SH_COO", 6, N},
    {"SH_NumeroAplicativo", 2, N},
    {"SH_CNPJ", 14, N},
    {"SH_IE", 14, N},
    {"SH_IM", 14, N},
    {"SH_RazaoSocial", 40, X},
    {"SH_NomeAplicativo", 40, X},
    {"SH_VersaoAplicativo", 10, X},
    {"SH_Linha1", 42, X},
    {"SH_Linha2", 42, X},
}};

constexpr std::array<TCampoRFD, 17> kE01 = {{
    {"Tipo", 3, X},
    {"NumSerie", 20, X},
    {"MFAdicional", 1, X},
    {"TipoECF", 7, X},
    {"Marca", 20, X},
    {"Modelo", 20, X},
    {"VersaoSB", 10, X},
    {"DataHoraSwBasico", 14, X},
    {"NumECF", 3, N},
    {"ContribuinteCNPJ", 14, N},
    {"CodigoComando", 3, X},
    {"CRZInicial", 6, N},
    {"CRZFinal", 6, N},
    {"DataInicial", 8, X},
    {"DataFinal", 8, X},
    {"VersaoBiblioteca", 8, X},
    {"VersaoAtoCotepe", 15, X},
}};

constexpr std::array<TCampoRFD, 12> kE02 = {{
    {"Tipo", 3, X},
    {"NumSerie", 20, X},
    {"MFAdicional", 1, X},
    {"Modelo", 20, X},
    {"ContribuinteCNPJ", 14, N},
    {"ContribuinteIE", 14, X},
    {"ContribuinteNome", 40, X},
    {"ContribuinteEndereco", 120, X},
    {"DataHoraCadastro", 14, X},
    {"CROCadastro", 6, N},
    {"GrandeTotal", 18, N},
    {"NumUsuario", 2, N},
}};

// Widths 20 + 1 + 20 + 2 = 43. The E12 and E13 tables hold neither these fields nor the
// three-letter record type, so whoever builds such a line puts both in front.
constexpr std::array<TCampoRFD, 4> kPrefixo = {{
    {"NumSerie", 20, X},
    {"MFAdicional", 1, X},
    {"Modelo", 20, X},
    {"NumUsuario", 2, N},
}};

constexpr std::array<TCampoRFD, 7> kE12 = {{
    {"CRZ", 6, N},
    {"COO", 6, N},
    {"CRO", 6, N},
    {"DataMovimento", 8, X},
    {"DataHoraEmissao", 14, X},
    {"VendaBruta", 14, N},
    {"ParametroDesconto", 1, X},
}};

constexpr std::array<TCampoRFD, 3> kE13 = {{
    {"CRZ", 6, N},
    {"Totalizador", 7, X},
    {"Valor", 13, N},
}};

// Constant at compile time, so the same sum serves the assertions below and the exported widths.
template <size_t K>
constexpr int Soma(const std::array<TCampoRFD, K>& ACampos) {
  int s = 0;
  for (const auto& c : ACampos) s += c.Tamanho;
  return s;
}

// A changed width or a dropped field stops the build here instead of shifting the columns of a
// written file. Two rows that trade places keep the sum, so the order is not covered.
static_assert(Soma(kL14) == 145 && Soma(kL15) == 221 && Soma(kL16) == 44 && Soma(kL21) == 60);
static_assert(Soma(kE00) == 297 && Soma(kE01) == 166 && Soma(kE02) == 272 && Soma(kPrefixo) == 43);
// Record type, prefix and fields together: 3 + 43 + 55 = 101 for E12 and 3 + 43 + 26 = 72 for E13.
static_assert(3 + Soma(kPrefixo) + Soma(kE12) == 101 && 3 + Soma(kPrefixo) + Soma(kE13) == 72);

}  // namespace

// Each break character is replaced on its own and the length stays the same: "a", CR, LF, "b"
// becomes "a", two blanks, "b". Working byte by byte cannot split an accented letter, whose UTF-8
// bytes are all above the ASCII range.
std::string SemQuebras(std::string_view ATexto) {
  std::string r(ATexto);
  for (char& c : r)
    if (c == '\r' || c == '\n') c = ' ';
  return r;
}

// The extern declarations in the header give these constants external linkage. Each span points
// into a table with static storage, so a layout can be kept for the life of the program.
const TLayoutRFD kLayoutL14{"L14", Soma(kL14), kL14};
const TLayoutRFD kLayoutL15{"L15", Soma(kL15), kL15};
const TLayoutRFD kLayoutL16{"L16", Soma(kL16), kL16};
const TLayoutRFD kLayoutL21{"L21", Soma(kL21), kL21};
const TLayoutRFD kLayoutE00{"E00", Soma(kE00), kE00};
const TLayoutRFD kLayoutE01{"E01", Soma(kE01), kE01};
const TLayoutRFD kLayoutE02{"E02", Soma(kE02), kE02};
const TLayoutRFD kLayoutPrefixo{"Prefixo", Soma(kPrefixo), kPrefixo};
const TLayoutRFD kLayoutE12{"E12", Soma(kE12), kE12};
const TLayoutRFD kLayoutE13{"E13", Soma(kE13), kE13};

std::string MontarLinhaRFD(const TLayoutRFD& ALayout, std::initializer_list<std::string_view> AValores) {
  // The loop below advances through the values without a bound test, so the counts must match
  // before it starts.
  if (AValores.size() != ALayout.Campos.size())
    throw vero::foundation::EVozuException(vero::rtl::Format("Registro %s: %d valores para %d campos",
                                                             {ALayout.Nome, static_cast<int>(AValores.size()),
                                                              static_cast<int>(ALayout.Campos.size())}));
  std::string linha;
  linha.reserve(static_cast<size_t>(ALayout.Tamanho));
  auto valor = AValores.begin();
  for (const TCampoRFD& campo : ALayout.Campos) {
    if (campo.Tipo == TTipoCampoRFD::Texto) {
      // The order matters: padding counts bytes. "São" is four bytes in UTF-8 and three in
      // Windows-1252, so a 40-wide field needs 37 blanks after the conversion.
      linha += vero::foundation::PadRightA(vero::foundation::Utf8ToCp1252(SemQuebras(*valor)), campo.Tamanho);
    } else {
      // Blanks around the number do not count towards its width. In a six-digit field " 42 "
      // becomes 000042, an empty value becomes six zeros, and 1234567 raises the error with the
      // record and field named.
      const std::string numero = vero::rtl::Trim(*valor);
      if (static_cast<int>(numero.size()) > campo.Tamanho)
        throw vero::foundation::EVozuException(
            vero::rtl::Format("Registro %s: o valor %s não cabe nos %d dígitos do campo %s",
                              {ALayout.Nome, numero, campo.Tamanho, campo.Nome}));
      linha += vero::foundation::PadLeftA(numero, campo.Tamanho, '0');
    }
    ++valor;
  }
  return linha;
}

double LerDecimalRFD(std::string_view ATexto, double ADefault) {
  const std::string texto = vero::rtl::Trim(ATexto);
  if (texto.empty()) return ADefault;
  // Only the runtime library's own exceptions mean "no number"; exceptions of other types pass on
  // to the caller.
  try {
    return vero::foundation::TextoParaFloat(texto);
  } catch (const vero::rtl::Exception&) {
    return ADefault;
  }
}

vero::rtl::TDateTime LerDataRFD(std::string_view ATexto) {
  const std::string texto = vero::rtl::Trim(ATexto);
  // Zero stands for "no date" here and in the handler below, so callers test for it instead of
  // catching an error.
  if (texto.empty()) return 0;
  try {
    return vero::foundation::TextoDTParaDataHora(texto);
  } catch (const vero::rtl::Exception&) {
    return 0;
  }
}

int64_t CentavosRFD(double AValor) { return InteiroComDecimais(AValor, 2); }

int64_t InteiroComDecimais(double AValor, int ADecimais) {
  // ArredondarECF settles ties first, because llround alone sends them away from zero: 0.125 would
  // give 13 cents, not the even 12. llround then only removes the binary remainder: 1.15 * 100
  // falls just under 115, and a plain cast would give 114.
  return std::llround(ArredondarECF(AValor, ADecimais) * std::pow(10.0, ADecimais));
}

int ContarDecimais(double AValor) {
  // Room for extreme values in fixed notation: the largest double has 309 digits before the point,
  // and the smallest needs 324 after it.
  char buf[400];
  // Without a precision argument to_chars writes the shortest text that reads back as the same
  // double, so 0.1 counts one decimal and not the long tail of its binary value.
  const auto res = std::to_chars(buf, buf + sizeof buf, AValor, std::chars_format::fixed);
  int decimais = 0;
  if (res.ec == std::errc()) {
    const std::string_view texto(buf, static_cast<size_t>(res.ptr - buf));
    const size_t ponto = texto.find('.');
    if (ponto != std::string_view::npos) decimais = static_cast<int>(texto.size() - ponto - 1);
  }
  // 5 has no point and gives 2, 1.234 gives 3, and 1.2345 is held at 3. A value that could not be
  // written also ends up at 2.
  return decimais < 2 ? 2 : decimais > 3 ? 3 : decimais;
}

}  // namespace vero::fiscal_printer
