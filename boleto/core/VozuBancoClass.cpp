/*
 * Supplies the default answers a bank layout falls back on: barcode, typeable line, check digits,
 * one- and two-character record codes, dates and field validation. The steps call each other
 * through virtual methods, so a layout can replace one, such as the free field, and keep the rest
 * of the chain. For a barcode, the due-date factor, amount and free field are joined, the check
 * digit is inserted, and the 44 digits then feed the typeable line. Settings come from the bank's
 * component and its Cedente, reached through the owner pointer. All check digits go through one
 * calculator per layout object, so each calculation has to set its rules before it runs.
 */
#include "boleto/core/VozuBancoClass.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "boleto/core/VidoZizave.h"
#include "documents/core/xml/CampoFixo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using vero::rtl::TDateTime;

namespace {
// The first day of the due-date factor's cycle: 2000-07-03 gives 1000, and
// every 9000 days the factor starts over at 1000.
constexpr double kBaseFatorVencimento = 36710.0;  // 2000-07-03
constexpr int kCicloFatorVencimento = 9000;

using ParCodigo = std::pair<std::string_view, std::string_view>;

// The two tables give different codes for the same kind: "DM" is "02" here and "01" in the 400
// table, "LC" is "07" here and "10" there. CodigoEspecieDoc picks the table by the remittance
// layout.
constexpr std::array<ParCodigo, 25> kEspecieDoc240{{
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"}, {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
}};
constexpr std::array<ParCodigo, 10> kEspecieDoc400{{
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
}};

// Gives a date field its "no date" filling: "ddmmyy" becomes "000000". This keeps the record width
// only while the format has as many letters as the date it prints.
std::string ZerosDoFormato(const std::string& formato) { return std::string(formato.size(), '0'); }

// Cuts a longer text to its first character, so the result fits a one-position field as long as
// the fallback is also one character.
std::string UmCaractere(const std::string& texto, const char* seVazio) {
  return texto.empty() ? std::string(seVazio) : texto.substr(0, 1);
}
}  // namespace

std::string FormatarData(const std::string& formato, TDateTime data) {
  return vero::rtl::FormatDateTime(formato, data, vero::rtl::TFormatSettings::BrazilianPortuguese());
}

// The size is compared as a signed int, so a zero or negative width simply adds nothing.
std::string ZerosEsquerda(int64_t numero, int largura) {
  std::string texto = std::to_string(numero);
  if (static_cast<int>(texto.size()) < largura) texto.insert(0, static_cast<size_t>(largura) - texto.size(), '0');
  return texto;
}

std::string LinhaOuVazia(const std::vector<std::string>& linhas, size_t i) {
  return i < linhas.size() ? linhas[i] : std::string();
}

// Each date is cut to its day before the subtraction. From 10.9 to 11.1 is one day, although only
// 0.2 of a day has passed.
int64_t DiasEntre(vero::rtl::TDateTime de, vero::rtl::TDateTime ate) {
  return static_cast<int64_t>(std::floor(ate) - std::floor(de));
}

int64_t DistanciaDias(vero::rtl::TDateTime de, vero::rtl::TDateTime ate) { return std::llabs(DiasEntre(de, ate)); }

int64_t NumeroOuPadrao(const std::string& texto, int64_t padrao) {
  int64_t n = 0;
  return vero::rtl::TryStrToInt64(vero::rtl::Trim(texto), n) ? n : padrao;
}

int64_t NumeroOuZero(const std::string& texto) { return vero::documents::NumeroLidoFixo(texto); }

// Both ends are included, so 20 to 24 is a width of 24 - 20 + 1 = 5.
std::string CampoLinha(std::string_view linha, int de, int ate) {
  return vero::documents::TrechoFixo({{}, de, ate - de + 1, vero::documents::TTipoFixo::Texto}, linha);
}

// The owner is kept as a plain pointer and must outlive the layout, while the calculator belongs
// to the layout.
TVozuBancoClass::TVozuBancoClass(TVozuBanco* owner)
    : fBanco(owner), fCalcDigito(std::make_unique<TVozuCalcDigito>()) {}

TVozuBancoClass::~TVozuBancoClass() = default;

// Dereferences the owner without a check, so the methods that read the component or the Cedente
// need a layout built with a real owner.
TVidoZizave* TVozuBancoClass::VidoZizave() const { return fBanco->VidoZizave(); }
TVozuCedente* TVozuBancoClass::Cedente() const { return VidoZizave()->Cedente(); }

std::string TVozuBancoClass::DefineLocalPagamento() {
  return "Pagar preferencialmente nas agencias do " + Nome;
}

// CalculoPadrao comes first because the shared calculator may still hold the modulo 10 setup of
// ComporLinhaDigitavel or the custom weights of DigitoNossoNumero. A result of 0 or above 9 is
// written as "1", so the barcode always gets a single digit that is not zero.
std::string TVozuBancoClass::DigitoCodigoBarras(const std::string& codigoBarras) {
  fCalcDigito->CalculoPadrao();
  fCalcDigito->Documento = codigoBarras;
  fCalcDigito->Calcular();
  const int digito = fCalcDigito->Digito;
  return (digito == 0 || digito > 9) ? "1" : std::to_string(digito);
}

std::string TVozuBancoClass::FatorVencimento(TDateTime vencimento) {
  // A zero date means no due date and must leave here, or it would be counted as a day long before
  // the base.
  if (vencimento == 0) return "0000";
  const auto dias = static_cast<int64_t>(std::floor(vencimento) - kBaseFatorVencimento);
  // Day 36710 gives 0 + 1000 = 1000, day 45709 gives 8999 + 1000 = 9999, and day 45710 wraps to
  // 1000 again.
  int64_t fator = dias % kCicloFatorVencimento + 1000;
  // The remainder keeps the sign of a date before the base: one day earlier gives -1 + 1000 = 999,
  // and 1000 days earlier gives 0. Anything lower is held at 0 so no minus sign enters the
  // barcode.
  if (fator <= 0) fator = 0;
  return Poem_Zeros(fator, 4);
}

// Writes the interest as a whole number with CasasDecimaisMoraJuros implied decimals. With 2
// decimals the scale is "1" + "00" = 100, so 1.5 becomes 150, padded with zeros to the width. A
// negative setting counts as 0 decimals, and one of 19 or more overflows the parse and falls back
// to 100.
std::string TVozuBancoClass::FormataMoraJurosRemessa(int largura, TVozuTitulo* titulo) {
  int64_t escala = 0;
  if (!vero::rtl::TryStrToInt64("1" + std::string(static_cast<size_t>(std::max(CasasDecimaisMoraJuros, 0)), '0'),
                                escala))
    escala = 100;
  const auto valor = static_cast<int64_t>(std::llround(titulo->ValorMoraJuros * static_cast<double>(escala)));
  return Poem_Zeros(valor, largura);
}

// The text DigitoNossoNumero runs the check digit over. A layout that counts other fields
// overrides this and keeps the calculation.
std::string TVozuBancoClass::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + titulo->GetNossoNumero();
}

std::string TVozuBancoClass::FormataDigitoNossoNumero(TVozuCalcDigito& calc) { return std::to_string(calc.Digito); }

// The base has no free field. Its barcode would stop at 3 + 1 + 4 + 10 digits plus the check
// digit, 19 in all, and InserirDigitoCodigoBarras would raise, so a layout that makes barcodes
// must return 25 digits here.
std::string TVozuBancoClass::ComporCampoLivre(TVozuTitulo*) { return {}; }

void TVozuBancoClass::NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  // When the bank issues the boleto the number is not known yet, so the field goes out as zeros of
  // the full length with digit "0", whatever the title holds.
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite) {
    const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), titulo->GetNossoNumero(), "");
    nossoNumero = std::string(static_cast<size_t>(std::max(tamanho, 0)), '0');
    return;
  }
  nossoNumero = titulo->GetNossoNumero();
  // An empty number skips the calculation, which would otherwise return a digit for the carteira
  // alone.
  digito = nossoNumero.empty() ? "0" : DigitoNossoNumero(titulo);
}

// The kind is compared in upper case, so "dm" matches "DM". In the 240 layout an unknown kind
// becomes "99".
std::string TVozuBancoClass::CodigoEspecieDoc(TVozuTitulo* titulo) {
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) {
    for (const auto& [tipo, codigo] : kEspecieDoc240)
      if (especie == tipo) return std::string(codigo);
    return "99";
  }
  for (const auto& [tipo, codigo] : kEspecieDoc400)
    if (especie == tipo) return std::string(codigo);
  // In the 400 layout an unknown kind is returned as the title has it, in its original case, so a
  // code typed directly, such as "17", passes through.
  return titulo->EspecieDoc;
}

std::string TVozuBancoClass::CodigoTipoSacado(TVozuTitulo* titulo) {
  switch (titulo->Sacado()->Pessoa) {
    case TVozuPessoa::pFisica: return "01";
    case TVozuPessoa::pJuridica: return "02";
    default: return "99";
  }
}

std::string TVozuBancoClass::CodigoTipoSacadoAvalista(TVozuTitulo* titulo) {
  switch (titulo->Sacado()->SacadoAvalista()->Pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    case TVozuPessoa::pOutras: return "9";
    default: return "0";
  }
}

std::string TVozuBancoClass::CodigoCarteiraEnvio(TVozuTitulo* titulo) {
  return titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1";
}

// Returns four characters: a two-digit instruction followed by two digits of days or by a second
// instruction. The cases are tried in order, so a protest date after the due date wins over a
// write-off date.
std::string TVozuBancoClass::CodigoProtestoBaixa(TVozuTitulo* titulo) {
  auto doisDigitos = [](const std::string& instrucao) { return PadLeft(vero::rtl::Trim(instrucao), 2, '0'); };
  auto dias = [](TDateTime a, TDateTime b) { return Poem_Zeros(vero::rtl::DaysBetween(a, b), 2); };
  if (titulo->DataProtesto() > titulo->Vencimento()) {
    std::string codigo = doisDigitos(titulo->Instrucao1);
    // With no first instruction the padding yields "00", which is replaced by "06". A protest 5
    // days after the due date then gives "0605".
    if (codigo == "00") codigo = "06";
    return codigo + dias(titulo->DataProtesto(), titulo->Vencimento());
  }
  // Past the protest case, the instructions are sent only when the title's original occurrence
  // maps to remittance code "31". Any other occurrence gets the filler "9999".
  if (CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo) != "31") return "9999";
  if (titulo->DataBaixa > titulo->Vencimento())
    return doisDigitos(titulo->Instrucao2) + dias(titulo->DataBaixa, titulo->Vencimento());
  // With neither date after the due date, both instructions go side by side: "7" and "12" give
  // "0712", and two empty ones give "0000".
  return doisDigitos(titulo->Instrucao1) + doisDigitos(titulo->Instrucao2);
}

std::string TVozuBancoClass::CodigoCaracTitulo(TVozuTitulo* titulo) {
  switch (titulo->CaracTitulo) {
    case TVozuCaracTitulo::tcVinculada: return "2";
    case TVozuCaracTitulo::tcCaucionada: return "3";
    case TVozuCaracTitulo::tcDescontada: return "4";
    case TVozuCaracTitulo::tcVendor: return "5";
    default: return "1";
  }
}

std::string TVozuBancoClass::CodigoNegativacaoProtesto(TVozuTitulo* titulo) {
  switch (titulo->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: return "1";
    case TVozuCodigoNegativacao::cnProtestarUteis: return "2";
    case TVozuCodigoNegativacao::cnNaoProtestar: return "3";
    case TVozuCodigoNegativacao::cnNegativar: return "7";
    case TVozuCodigoNegativacao::cnNaoNegativar: return "8";
    default: return "0";
  }
}

std::string TVozuBancoClass::CodigoTipoDiasProtesto(TVozuTitulo* titulo) {
  switch (titulo->TipoDiasProtesto()) {
    case TVozuTipoDiasIntrucao::diCorridos: return "1";
    case TVozuTipoDiasIntrucao::diUteis: return "2";
  }
  // Reached for a value that is neither calendar nor working days. The switch has no default, so a
  // new enumerator would also end here.
  return "3";
}

std::string TVozuBancoClass::CodigoAceite(TVozuTitulo* titulo) {
  return titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N";
}

// A code set on the title wins over everything else. Without one, a positive interest gives "2"
// for the monthly kinds and "1" for the others, and no interest gives "3".
std::string TVozuBancoClass::CodigoMoraJuros(TVozuTitulo* titulo) {
  if (!titulo->CodigoMora().empty()) return titulo->CodigoMora();
  if (titulo->ValorMoraJuros > 0)
    return (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal ||
            titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorMensal)
               ? "2"
               : "1";
  return "3";
}

// Needs both a positive interest and a date. If either is missing the field is zeros of the
// format's length, which keeps the record aligned.
std::string TVozuBancoClass::DataMoraJuros(TVozuTitulo* titulo, const std::string& formato) {
  if (titulo->ValorMoraJuros > 0 && titulo->DataMoraJuros > 0)
    return FormatarData(formato, titulo->DataMoraJuros);
  return ZerosDoFormato(formato);
}

// The value decides first: with no discount the code is "0" whatever the discount type says.
// DataDesconto tests the same value, so code and date agree.
std::string TVozuBancoClass::CodigoDesconto(TVozuTitulo* titulo) {
  if (titulo->ValorDesconto > Currency{})
    return titulo->TipoDesconto == TVozuTipoDesconto::tdPercentualAteData ? "2" : "1";
  return "0";
}

std::string TVozuBancoClass::DataDesconto(TVozuTitulo* titulo, const std::string& formato) {
  if (titulo->ValorDesconto > Currency{} && titulo->DataDesconto > 0)
    return FormatarData(formato, titulo->DataDesconto);
  return ZerosDoFormato(formato);
}

std::string TVozuBancoClass::CodigoMulta(TVozuTitulo* titulo) { return titulo->PercentualMulta > 0 ? "2" : "0"; }

std::string TVozuBancoClass::DataMulta(TVozuTitulo* titulo, const std::string& formato) {
  // A penalty without its own date starts the day after the due date, as adding 1 to a TDateTime
  // moves it one day.
  if (titulo->PercentualMulta > 0)
    return FormatarData(formato, titulo->DataMulta > 0 ? titulo->DataMulta : titulo->Vencimento() + 1);
  return ZerosDoFormato(formato);
}

std::string TVozuBancoClass::CodigoTipoInscricao() {
  return Cedente()->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

std::string TVozuBancoClass::CodigoResponEmissao() {
  switch (Cedente()->ResponEmissao) {
    case TVozuResponEmissao::tbBancoEmite: return "1";
    case TVozuResponEmissao::tbBancoReemite: return "4";
    case TVozuResponEmissao::tbBancoNaoReemite: return "5";
    default: return "2";
  }
}

std::string TVozuBancoClass::FormataConvenio(int largura) { return PadLeft(Cedente()->Convenio, largura, '0'); }
std::string TVozuBancoClass::FormataAgenciaDigito() { return UmCaractere(Cedente()->AgenciaDigito, "0"); }
std::string TVozuBancoClass::FormataContaDigito() { return UmCaractere(Cedente()->ContaDigito, "0"); }
// Unlike the agency and account digits, which fall back to "0", a missing joint digit is sent as a
// blank.
std::string TVozuBancoClass::FormataDigitoAgenciaConta() {
  return UmCaractere(Cedente()->DigitoVerificadorAgenciaConta, " ");
}

// The three parts add up to 20 + 20 + 29 = 69 characters. An override has to keep that length or
// the header record shifts.
std::string TVozuBancoClass::ReservadoHeaderArquivo() {
  return Space(20) + PadRight("REMESSA-PRODUCAO", 20) + Space(29);
}

std::string TVozuBancoClass::CodigoBeneficiarioHeader() { return {}; }

std::string TVozuBancoClass::CodigoTipoDocumento() {
  return Cedente()->TipoDocumento == TVozuTipoDocumento::Escritural ? "2" : "1";
}

std::string TVozuBancoClass::CodigoAceiteImpressao(TVozuTitulo* titulo) {
  return titulo->Aceite == TVozuAceiteTitulo::atSim ? "S" : "N";
}

// This and the checks below reject only an empty field; length and content are not examined. A
// layout whose bank does not need a field overrides the check.
void TVozuBancoClass::ValidaAgencia() {
  if (Cedente()->Agencia().empty()) throw EVidoZizave("Agência não informada");
}
void TVozuBancoClass::ValidaAgenciaDigito() {
  if (Cedente()->AgenciaDigito.empty()) throw EVidoZizave("Dígito da agência não informado");
}
void TVozuBancoClass::ValidaConta() {
  if (Cedente()->Conta().empty()) throw EVidoZizave("Conta não informada");
}
void TVozuBancoClass::ValidaContaDigito() {
  if (Cedente()->ContaDigito.empty()) throw EVidoZizave("Dígito da conta não informado");
}
void TVozuBancoClass::ValidaNomeCedente() {
  if (Cedente()->Nome.empty()) throw EVidoZizave("Nome do cedente não informado");
}
// Here 0 stands for "not set", since the field is a value and not a text.
void TVozuBancoClass::ValidaIndicadorSituacao() {
  if (VidoZizave()->Configuracoes()->WebService()->FiltroConsulta()->IndicadorSituacao == 0)
    throw EVidoZizave("IndicadorSituacao não informado");
}

std::string TVozuBancoClass::DigitoNossoNumero(TVozuTitulo* titulo) {
  fCalcDigito->CalculoPadrao();
  // Zero means the layout sets no weight of its own and the standard one stays. The overrides must
  // follow CalculoPadrao, which would otherwise undo them.
  if (PesoInicialNossoNumero > 0) fCalcDigito->PesoInicial = PesoInicialNossoNumero;
  if (PesoFinalNossoNumero > 0) fCalcDigito->PesoFinal = PesoFinalNossoNumero;
  if (PesoAtualNossoNumero > 0) fCalcDigito->PesoAtual = PesoAtualNossoNumero;
  fCalcDigito->Documento = BaseDigitoNossoNumero(titulo);
  fCalcDigito->Calcular();
  return FormataDigitoNossoNumero(*fCalcDigito);
}

// The base ignores the title's data and returns the fixed maximum. The parameters serve layouts
// whose length depends on them.
int TVozuBancoClass::CalculaTamanhoNossoNumero(const std::string&, const std::string&, const std::string&) {
  return TamanhoMaximoNossoNum;
}

std::string TVozuBancoClass::CodigoTipoDesconto(TVozuTipoDesconto tipo) {
  // The unsigned cast turns a negative value into a very large one, so a single comparison sends
  // both ends of the range to "0".
  const auto ordinal = static_cast<unsigned>(tipo);
  return ordinal <= 7 ? std::to_string(ordinal) : "0";
}

std::string TVozuBancoClass::ComporCodigoBarras(TVozuTitulo* titulo) {
  // Raw holds four decimals, so adding 50 before dividing by 100 rounds to the nearest cent:
  // 123.4567 is 1234567, which gives 12346.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  // The parts are 3 + 1 + 4 + 10 + 25 = 43 digits. ZerosEsquerda does not cut, so an amount of 100
  // million or more takes 11 digits and is refused by the length check instead of being sent
  // truncated.
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             ZerosEsquerda(centavos, 10) + ComporCampoLivre(titulo);
  // A free field other than 25 digits makes a barcode no bank reads.
  return InserirDigitoCodigoBarras(codigo);
}

std::string TVozuBancoClass::InserirDigitoCodigoBarras(const std::string& codigo) {
  // The digit is calculated over the code without it and then becomes the fifth character. The
  // code needs at least 4 characters, as substr(4) throws std::out_of_range on a shorter one.
  const std::string barras = codigo.substr(0, 4) + DigitoCodigoBarras(codigo) + codigo.substr(4);
  if (barras.size() != 44 || !TextoSoDigitos(barras))
    throw EVidoZizave("Código de barras inválido: \"" + barras + "\" deve ter 44 dígitos");
  return barras;
}

std::string TVozuBancoClass::FormataNossoNumero(TVozuTitulo* titulo) { return titulo->GetNossoNumero(); }

// Sets the shared calculator to modulo 10 with weights 2 and 1 and leaves it so; the next modulo
// 11 style calculation has to call CalculoPadrao first.
std::string TVozuBancoClass::ComporLinhaDigitavel(const std::string& codigoBarras, TVozuTitulo*) {
  fCalcDigito->PesoInicial = 2;
  fCalcDigito->PesoFinal = 1;
  fCalcDigito->PesoAtual = 0;
  fCalcDigito->Regra = TVozuRegraDigito::rdModulo10;
  auto digito = [this](const std::string& campo) {
    fCalcDigito->Documento = campo;
    fCalcDigito->Calcular();
    return std::to_string(fCalcDigito->Digito);
  };
  // Pads or cuts the input to exactly 44 characters, so the fixed cuts below stay inside the text
  // even for a short barcode.
  const std::string b = CampoLinha(codigoBarras, 1, 44);
  // The fourth digit is written as a fixed "9", the same one ComporCodigoBarras puts there.
  // Positions 20 to 44 are the free field, split 5, 10 and 10 over the three fields.
  const std::string campo1 = CampoLinha(b, 1, 3) + "9" + CampoLinha(b, 20, 24);
  const std::string campo2 = CampoLinha(b, 25, 34);
  const std::string campo3 = CampoLinha(b, 35, 44);
  // The first field has 9 digits, so its second part takes 4 before the check digit; the other two
  // have 10 and take 5.
  const std::string f1 = campo1.substr(0, 5) + "." + campo1.substr(5, 4) + digito(campo1);
  const std::string f2 = campo2.substr(0, 5) + "." + campo2.substr(5, 5) + digito(campo2);
  const std::string f3 = campo3.substr(0, 5) + "." + campo3.substr(5, 5) + digito(campo3);
  // The barcode's check digit stands alone, followed by the 14 digits of factor and amount. The
  // line holds 10 + 11 + 11 + 1 + 14 = 47 digits.
  return f1 + " " + f2 + " " + f3 + " " + CampoLinha(b, 5, 5) + " " + CampoLinha(b, 6, 19);
}

std::string TVozuBancoClass::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

std::string TVozuBancoClass::FormataCarteira(TVozuTitulo* titulo) { return titulo->Carteira(); }

// Monthly interest, or a title code of "2" or "B", is returned as it stands. Otherwise
// ValorMoraJuros is taken as a percentage of the document's value.
double TVozuBancoClass::CalculaValorMoraJuros(TVozuTitulo* titulo) {
  if (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal ||
      titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorMensal || titulo->CodigoMora() == "2" ||
      titulo->CodigoMora() == "B")
    return titulo->ValorMoraJuros;
  // A rate of 0.33 percent becomes 0.0033, raw 33. On a document of 1000.00, raw 10000000, the
  // product divided by the scale is 33000, which is 3.30.
  const int64_t taxa = Currency::FromDouble(titulo->ValorMoraJuros / 100.0).Raw();
  // Amount and rate may each have 13 digits: their product needs more than
  // 64 bits.
  const __int128 produto = static_cast<__int128>(titulo->ValorDocumento().Raw()) * taxa / Currency::Scale;
  return ArredondarABNT(static_cast<double>(produto) / Currency::Scale, 2);
}

// A fixed penalty is returned in cents, so 12.50 gives 1250, while a percentage of 2 stays 2. The
// caller has to look at MultaValorFixo to know which one it got.
double TVozuBancoClass::CalculaValorMulta(TVozuTitulo* titulo) {
  return titulo->MultaValorFixo ? titulo->PercentualMulta * 100 : titulo->PercentualMulta;
}

// The base adds no title record in either format and reads nothing extra from a return. These
// empty bodies let a layout override just the formats its bank uses.
void TVozuBancoClass::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {}
std::string TVozuBancoClass::MontarDetalheRemessa240(TVozuTitulo*) { return {}; }
void TVozuBancoClass::LerDadosExtrasRetorno(const std::string&, TVozuTitulo*) {}
void TVozuBancoClass::LerDadosPIXRetorno(TVozuTitulo*, const std::string&) {}

}  // namespace vero::boleto
