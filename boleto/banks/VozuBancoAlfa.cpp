/*
 * Writes and reads the CNAB 400 files of bank 025 and composes its nosso número, digit, barcode
 * free field and printed fields. The constructor hands the base class the sizes, the occurrence
 * table and two record layouts: the standard detail with this bank's differences, and a message
 * record of its own. Each title adds a detail record to the remittance and, when it has enough
 * message lines, a message record straight after it. The free field and both records take number
 * and digit from one routine, which also covers bank-issued titles. Returns are read by the base
 * under a temporary branch size, and CNAB 240 details are refused with an exception.
 */
#include "boleto/banks/VozuBancoAlfa.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "boleto/banks/tabelas/VozuBancoAlfaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::TDateTime;

namespace {
// Changes applied over the standard detail record; each entry gives name, first column, width,
// format and sometimes a fixed value. Names without a fixed value must match those passed in
// MontarDetalheRemessa400. The payer's district, city and state are removed because the
// guarantor's document (335 to 349) and name (352 to 394) take up the end of the record. When
// moving a field, check its neighbours: NossoNumero fills 71 to 81, so its digit must sit at 82.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"Banco", 63, 3, F::Numero, "025"}),
    IncluirCampo({"Zeros66", 66, 5, F::Numero, "00000"}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Numero}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Texto}),
    IncluirCampo({"Operacao", 95, 10, F::Texto}),
    IncluirCampo({"Zeros140", 140, 3, F::Numero, "000"}),
    IncluirCampo({"Zeros143", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"CNPJCPFAvalista", 335, 15, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 43, F::Texto}),
};
// The merged layout is a function-local static, so it is built on the first call and reused by
// later ones.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Alfa", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record has no standard: the bank's own table.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"", 322, 45, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Numero},
    {"NossoNumero", 383, 11, F::Texto},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// The fields of this table meet end to end from column 1 to 400, with a nameless one filling 322
// to 366, so widening one means shifting those after it.
TLayoutCNAB Mensagem400() { return kMensagem400; }

// Holds the layout functions rather than built layouts, so registering them in the constructor
// does not build the merged detail layout yet.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = &Mensagem400,
  };
  return kLayouts;
}

// A text read as a whole number, 0 when it is not one (no digit filter:
// "1234-5" is not a number).
int64_t NumeroDe(const std::string& texto) { return vero::rtl::StrToInt64Def(texto, 0); }

// Goes through double so that Currency amounts share the conversion that MontarDetalheRemessa400
// applies directly to ValorMoraJuros.
int64_t CentavosPar(Currency valor) { return CentesimosParCNAB(valor.ToDouble()); }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoAlfa(TVozuBanco* owner) { return std::make_unique<TVozuBancoAlfa>(owner); }

// TamanhoMaximoNossoNum sets the zero padding of the nosso número both in the records and in the
// digit's base, so it must stay equal to the 11 columns of the NossoNumero fields. TamanhoAgencia
// is not constant: ProcessarRetorno400 changes it during a read.
TVozuBancoAlfa::TVozuBancoAlfa(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasAlfa);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 25;
  Digito = 2;
  Nome = "BANCO ALFA S.A.";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 5;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  IdentificacaoSistema = "32";
  PesoFinalNossoNumero = 7;
}

std::string TVozuBancoAlfa::DefineLocalPagamento() { return "Pagável em qualquer Banco, mesmo após o vencimento."; }

// The digit is computed over carteira plus the number padded to 11. Carteiras 11, 21, 31 and 41
// count as "00": number 123 gives "0000000000123" in carteira 11 but "0900000000123" in carteira
// 09. The comparison is on the exact text, without trimming.
std::string TVozuBancoAlfa::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  static constexpr std::array<std::string_view, 4> kCarteirasZero = {"11", "21", "31", "41"};
  const std::string carteira = titulo->Carteira();
  const bool zero = std::find(kCarteirasZero.begin(), kCarteirasZero.end(), carteira) != kCarteirasZero.end();
  return (zero ? std::string("00") : carteira) + PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
}

// Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become "0";
// remainder 2 gives "9" and 10 gives "1".
std::string TVozuBancoAlfa::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto <= 1 ? std::string("0") : std::to_string(11 - calc.Resto);
}

void TVozuBancoAlfa::NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite) {
    // When the bank issues the title the number is not ours to give, so it goes out as zeros with
    // digit "0". The size is clamped at zero because a negative one cast to size_t would ask for a
    // huge string.
    const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), titulo->GetNossoNumero(), "");
    nossoNumero = std::string(static_cast<size_t>(std::max(tamanho, 0)), '0');
    digito = "0";
    return;
  }
  nossoNumero = PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  digito = DigitoNossoNumero(titulo);
}

// Agency and carteira are read here without a digit filter, so they must hold plain digits; a text
// such as "1234-5" would be written as zeros.
std::string TVozuBancoAlfa::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  int64_t nosso = NumeroDe(nossoNumero);
  if (nosso > 2147483647) nosso = 0;
  return Poem_Zeros(NumeroDe(c->Agencia()), 4) + Poem_Zeros(NumeroDe(titulo->Carteira()), 2) + Poem_Zeros(nosso, 10) +
         digito + PadLeft(vero::rtl::RightStr(c->Conta(), 7) + c->ContaDigito, 7, '0') + "0";
}

// Printed with ten digits, while the digit itself is computed over the number padded to 11: 123
// prints as "0000000123-" followed by its digit.
std::string TVozuBancoAlfa::FormataNossoNumero(TVozuTitulo* titulo) {
  return Poem_Zeros(NumeroDe(OnlyNumber(titulo->GetNossoNumero())), 10) + "-" + DigitoNossoNumero(titulo);
}

// Agency 1234 with account 56789 and digit 0 gives "1234/00567890"; the account digit follows with
// no separator.
std::string TVozuBancoAlfa::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return Poem_Zeros(NumeroDe(c->Agencia()), 4) + "/" + Poem_Zeros(NumeroDe(OnlyNumber(c->Conta())), 7) + c->ContaDigito;
}

// The match is exact after trimming, so "DM " gives "01", while "dm", an empty text or an unlisted
// kind falls to "99".
std::string TVozuBancoAlfa::CodigoEspecieDoc(TVozuTitulo* titulo) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEspecies = {{
      {"DM", "01"}, {"NP", "02"}, {"RC", "03"}, {"NS", "04"}, {"CH", "05"},
  }};
  const std::string especie = vero::rtl::Trim(titulo->EspecieDoc);
  for (const auto& [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return "99";
}

// Fills the four columns of ProtestoBaixa, two of code and two of days or of a second code. The
// tests run in priority order: protest date, occurrence 31, write-off date, then the plain
// instructions.
std::string TVozuBancoAlfa::CodigoProtestoBaixa(TVozuTitulo* titulo) {
  auto doisDigitos = [](const std::string& instrucao) { return PadLeft(vero::rtl::Trim(instrucao), 2, '0'); };
  const TDateTime vencimento = titulo->Vencimento();
  // A zero date means none was set, and a date on or before the due date is ignored. Due on the
  // 10th with protest on the 15th and Instrucao1 empty, the code "00" becomes "06" and the result
  // is "0605".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento) {
    std::string codigo = doisDigitos(titulo->Instrucao1);
    if (codigo == "00") codigo = "06";
    return codigo + Poem_Zeros(DiasEntre(vencimento, titulo->DataProtesto()), 2);
  }
  if (CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo) == "31") return "9999";
  // The write-off takes its code from Instrucao2 and, unlike the protest, keeps "00" when that is
  // empty.
  if (titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento)
    return doisDigitos(titulo->Instrucao2) + Poem_Zeros(DiasEntre(vencimento, titulo->DataBaixa), 2);
  return doisDigitos(titulo->Instrucao1) + doisDigitos(titulo->Instrucao2);
}

// Sets the member as well as returning it; ProcessarRetorno400 ignores the result and relies on
// that side effect to put the five digits back.
int TVozuBancoAlfa::DefineTamanhoAgenciaRetorno() {
  TamanhoAgencia = 5;
  return TamanhoAgencia;
}

void TVozuBancoAlfa::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string carteiraEnvio = CodigoCarteiraEnvio(titulo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyy");
  const std::string protestoBaixa = CodigoProtestoBaixa(titulo);
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  // Sequencia is taken before the record is added, so it is the count of lines so far plus one:
  // with only the header in the list, the first title gets 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", NumeroDe(vero::rtl::Trim(titulo->Carteira()))},
          {"Agencia", NumeroDe(OnlyNumber(c->Agencia()))},
          {"Conta", NumeroDe(OnlyNumber(c->Conta()))},
          {"ContaDigito", PadLeft(vero::rtl::Trim(c->ContaDigito), 1, '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"DescontoDiario", CentavosPar(titulo->ValorDescontoDiario)},
          {"CarteiraEnvio", carteiraEnvio},
          {"Operacao", c->Operacao},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosPar(titulo->ValorDocumento())},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"ProtestoBaixa", protestoBaixa},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", CentavosPar(titulo->ValorDesconto)},
          {"ValorIOF", CentavosPar(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosPar(titulo->ValorAbatimento)},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero + " " + s->Complemento},
          {"CEPSacado", s->CEP},
          {"CNPJCPFAvalista", PadLeft(OnlyCPFCNPJAlphaNum(s->SacadoAvalista()->CNPJCPF), 15, '0')},
          {"NomeAvalista", s->SacadoAvalista()->NomeAvalista},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // The size is read again after the detail was added, so the message continues the numbering:
  // detail 2, message 3. An empty string means the title has no message record, and adding it
  // would leave a blank line and shift later sequences.
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
}

// The first message line is not written in any record of this bank.
std::string TVozuBancoAlfa::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& mensagem = titulo->Mensagem;
  // A single line is not enough for a record, since the record starts at the second one.
  if (mensagem.size() < 2) return {};
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // Titles with two to four lines leave the remaining message fields empty instead of reading past
  // the end of the list.
  auto linha = [&mensagem](size_t i) { return TiraAcentos(LinhaOuVazia(mensagem, i)); };
  return MontarRegistroCNAB(Mensagem400(), 400,
                            {
                                {"Mensagem2", linha(1)},
                                {"Mensagem3", linha(2)},
                                {"Mensagem4", linha(3)},
                                {"Mensagem5", linha(4)},
                                {"Carteira", NumeroDe(vero::rtl::Trim(titulo->Carteira()))},
                                {"Agencia", NumeroDe(OnlyNumber(c->Agencia()))},
                                {"Conta", NumeroDe(OnlyNumber(c->Conta()))},
                                {"ContaDigito", NumeroDe(OnlyNumber(c->ContaDigito))},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", static_cast<int64_t>(registrosGravados) + 1},
                            });
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoAlfa::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// The return names the branch in four digits; a read that fails leaves it
// so until the next return.
void TVozuBancoAlfa::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TamanhoAgencia = 4;
  TVozuBancoClass::ProcessarRetorno400(retorno);
  DefineTamanhoAgenciaRetorno();
}

}  // namespace vero::boleto
