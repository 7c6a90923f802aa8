/*
 * Produces and reads boletos for Banese (047): the number's check digit, the free field, the bar
 * code, and CNAB 400 and 240 files in both directions. Record layouts are written as differences
 * from the standard CNAB records, and the Montar and Processar methods address their fields by
 * name. The bar code rests on a chain: ComporCodigoBarras calls CalcularCampoLivre, which uses
 * FormataNossoNumero, which uses DigitoNossoNumero. A remittance must be built as header, then
 * titles, then trailer, because the sequence numbers and totals come from what was added before. A
 * return is checked against the bank first, then the title list is cleared and refilled.
 */
#include "boleto/banks/VozuBancoBanese.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "boleto/banks/tabelas/VozuBancoBaneseOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using vero::rtl::TDateTime;
using vero::rtl::Trim;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;

namespace {
// ---- CNAB 400 remittance ----
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Conta", 27, 11, F::Numero}),
    TrocarCampo({"NomeBanco", 80, 8, F::Texto, "Banese"}),
};
// The static is built at the first call from the standard record plus the differences above, and
// later calls reuse it. The other layout functions work the same way.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Numbers are the first column, counted from 1, and the width. The entries must not overlap: the
// amount takes columns 130 to 139, so Zeros127 fills 127 to 129 and the bank code starts at 140.
// Entries with a fourth value, such as "047", are not passed by MontarDetalheRemessa400, so that
// value has to stand here.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Texto}),
    IncluirCampo({"Conta", 18, 11, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Multa", 73, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 74, 9, F::Numero}),
    IncluirCampo({"Zeros89", 89, 4, F::Numero, "0"}),
    IncluirCampo({"TipoAvalista", 93, 1, F::Texto}),
    IncluirCampo({"CNPJCPFAvalista", 94, 14, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    TrocarCampo({"ValorDocumento", 130, 10, F::Numero}),
    IncluirCampo({"Zeros127", 127, 3, F::Numero, "0"}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "047"}),
    // Blank for an issuer kind the bank gives no code.
    IncluirCampo({"Emissao", 143, 5, F::Texto}),
    IncluirCampo({"Distribuicao", 148, 2, F::Texto}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"CodigoMora", 161, 1, F::Numero}),
    IncluirCampo({"MoraJuros", 162, 12, F::Numero}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"Zeros392", 392, 3, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// ---- CNAB 240 remittance ----
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    TrocarCampo({"Convenio", 33, 20, F::Numero}),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"Ambiente", 192, 20, F::Texto}),
};
// Ambiente, columns 192 to 211, is where MontarHeaderRemessa240 marks a file as test or
// production.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}
// The agreement number starts at column 34 here but at 33 in the file header, so the two
// difference lists cannot be shared.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    TrocarCampo({"Convenio", 34, 20, F::Numero}),
    RemoverCampo("DigitoAgenciaConta"),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}
// Both numbers are numeric fields here: NossoNumero takes columns 38 to 57 and SeuNumero 196 to
// 220. Fim puts a fixed "1" in the last column of the record.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"NossoNumero", 38, 20, F::Numero}),
    RemoverCampo("DigitoAgenciaCobradora"),
    TrocarCampo({"SeuNumero", 196, 25, F::Numero}),
    IncluirCampo({"Fim", 240, 1, F::Numero, "1"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}
// Columns 213 to 232 carry zeros, and the caller passes no value for them.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    IncluirCampo({"Zeros213", 213, 20, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Column 216 is a fixed zero, likewise not passed by the caller.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    IncluirCampo({"Zero216", 216, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// ---- returns ----
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Conta", 27, 11, F::Texto}),
};
// This layout is not in the LayoutsCNAB table; ProcessarRetorno400 calls it directly.
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}
// Motivos is moved rather than added: eight columns from 378, which ProcessarRetorno400 splits
// into four codes of two characters. ValorDocumento is read as cents from columns 156 to 165.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"NossoNumero", 63, 8, F::Texto}),
    IncluirCampo({"OcorrenciaLiquidacao", 83, 2, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    TrocarCampo({"ValorDocumento", 156, 10, F::Centavos}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Motivos", 378, 8, F::Texto}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}
// NossoNumero, Carteira and NumeroDocumento get positions of their own. The standard Motivos is
// dropped because columns 214 to 217 are split into Canal and FormaPagamento. Canal has two uses
// in ProcessarRetorno240: the payment channel for settlements and the reason code for the
// occurrences that carry one.
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    RemoverCampo("NossoNumero"),
    RemoverCampo("Carteira"),
    RemoverCampo("NumeroDocumento"),
    IncluirCampo({"Carteira", 40, 2, F::Texto}),
    IncluirCampo({"NossoNumero", 42, 15, F::Texto}),
    IncluirCampo({"NumeroDocumento", 59, 11, F::Texto}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Canal", 214, 2, F::Texto}),
    IncluirCampo({"FormaPagamento", 216, 2, F::Texto}),
};
TLayoutCNAB SegmentoT() {
  static const TLayoutBancoCNAB t{"Banese", TRegistroPadraoCNAB::SegmentoT, kDifSegmentoT};
  return t;
}

// The table holds pointers to the layout functions, not built layouts. The constructor hands it to
// the base class, so a layout changed above reaches the base through here.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoT = &SegmentoT,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &Retorno400,
  };
  return kLayouts;
}

// The amount passes through a double so that it shares CentesimosParCNAB with the percentages and
// interest, which are doubles already.
int64_t CentavosPar(Currency valor) { return CentesimosParCNAB(valor.ToDouble()); }
// A text read as a whole number, the default when it is not one.
int64_t Inteiro(const std::string& texto, int64_t padrao = 0) { return vero::rtl::StrToInt64Def(texto, padrao); }
// Digit by weight, from the last position weighed to the first; a
// character that is no digit stops the operation as a bad number would.
int64_t SomaPesos(const std::string& base, std::string_view pesos, bool modulo10) {
  // Example in modulo 10 mode: base "47" with weights "21" gives 7 x 1 = 7 and 4 x 2 = 8, a sum of
  // 15.
  int64_t soma = 0;
  // The weights line up with the text from its first character. Whichever is longer has its tail
  // ignored, so a text longer than the weights is summed only in part.
  for (size_t i = std::min(base.size(), pesos.size()); i-- > 0;) {
    const int digito = vero::rtl::StrToInt(base.substr(i, 1));
    int produto = digito * (pesos[i] - '0');
    // Taking 9 from a two-digit product equals adding its digits: 7 x 2 = 14 becomes 5, which is 1
    // + 4. The modulo 11 sum keeps the whole product.
    if (modulo10 && produto > 9) produto -= 9;
    soma += produto;
  }
  return soma;
}

// Pairs the title's document kind, in upper case, with its two-digit CNAB 240 code.
struct TEspecie {
  std::string_view Sigla, Codigo;
};
// A kind not listed here goes out as "99", the starting value in MontarDetalheRemessa240.
constexpr TEspecie kEspecies240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"}, {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"}, {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};
// The return direction is kept apart because there several codes lead to one kind, and the code is
// compared as a number.
struct TEspecieRetorno {
  int Codigo;
  std::string_view Sigla;
};
// Each kind is listed under two codes 20 apart, for example 1 and 21 for "DM". ProcessarRetorno400
// turns a code missing from this table into "DV".
constexpr TEspecieRetorno kEspecies400[] = {
    {1, "DM"}, {21, "DM"}, {2, "NP"}, {22, "NP"}, {3, "NS"},  {23, "NS"}, {4, "CS"},
    {24, "CS"}, {5, "RC"}, {25, "RC"}, {10, "LC"}, {30, "LC"}, {11, "DS"}, {31, "DS"},
};

// The slashes are added here, so the format passed must have them too, as "DD/MM/YY" does. A text
// that is no date gives 0, which stands for no date.
TDateTime DataDDMMAA(const std::string& dia, const std::string& mes, const std::string& ano, std::string_view formato) {
  return TextoParaDataHoraDef(dia + "/" + mes + "/" + ano, 0, formato);
}
}  // namespace

// The caller owns the new object; owner is only passed on to the constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoBanese(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBanese>(owner);
}

// Hands the Banese tables to the base class and sets the identity and widths that the methods
// below read.
TVozuBancoBanese::TVozuBancoBanese(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBanese);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 7;
  Nome = "Banese";
  // ProcessarRetorno400 compares this with the bank code it reads, so it stays a plain number; the
  // records themselves carry the text "047".
  Numero = 47;
  // Nine digits are the width of the number joined with its check digit, as FormataNossoNumero
  // writes it.
  TamanhoMaximoNossoNum = 9;
  TamanhoAgencia = 2;
  // Eight account digits plus the check digit. CalcularCampoLivre cuts the account to this width,
  // and its weights count on that.
  TamanhoConta = 9;
  TamanhoCarteira = 2;
}

// Empty on purpose as an override: a missing branch or account digit raises nothing here, and the
// CNAB 240 headers and segment P write "0" in its place.
void TVozuBancoBanese::ValidaAgenciaDigito() {}
void TVozuBancoBanese::ValidaContaDigito() {}

// The digit covers the branch as well as the number, so the same number at another branch can have
// another digit. The number contributes its last eight characters, unpadded if shorter. The
// calculator is reached by reference, so its standard settings are restored first, then Documento
// is set, and Digito is read only after Calcular.
std::string TVozuBancoBanese::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.Documento = PadLeft(Cedente()->Agencia(), 3, '0') + vero::rtl::RightStr(titulo->GetNossoNumero(), 8);
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// Only the kinds with a list of their own have reasons, and every code of
// such a kind has a text.
std::string TVozuBancoBanese::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // A rejected carnê entry has no list looked up under its own kind: it borrows the reasons for
  // refused records. This must come before the test below, which would otherwise be made on the
  // carnê kind.
  if (tipo == T::toRetornoEntradaRejeitadaCarne) tipo = T::toRetornoRegistroRecusado;
  if (!TipoTemMotivos(TabelasOcorrencia().Motivos400, tipo)) return {};
  return TVozuBancoClass::DescricaoMotivoRejeicao(tipo, motivo);
}

// The number and its digit joined, read as one number and written in nine
// digits: a nine-digit number loses its digit.
std::string TVozuBancoBanese::FormataNossoNumero(TVozuTitulo* titulo) {
  // Number "00001234" with digit 5 becomes "000012345", is read as 12345 and padded back to nine
  // digits. If either part holds something that is no digit, the joined text reads as 0 and the
  // result is all zeros.
  const std::string junto = Trim(titulo->GetNossoNumero()) + Trim(DigitoNossoNumero(titulo));
  return Poem_Zeros(Inteiro(junto), TamanhoMaximoNossoNum);
}

// Branch "12", account "3456" and digit "7" print as "12/000034567". Only the account is padded;
// the branch goes out as registered.
std::string TVozuBancoBanese::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "/" + Poem_Zeros(Inteiro(Trim(c->Conta())), 8) + c->ContaDigito;
}

// Builds 25 digits: branch (2), account with digit (9), number with digit (9), "047" and two check
// digits. The second digit covers the first, so the first must be settled before it. The branch is
// neither padded nor cut, so the lengths hold only for a branch of two digits.
std::string TVozuBancoBanese::CalcularCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string nosso = FormataNossoNumero(titulo);
  // Account "123456" with digit "7" becomes "001234567". A blank digit would leave eight
  // characters instead of nine.
  const std::string conta =
      Trim(Poem_Zeros(Inteiro(Trim(c->Conta())), 8) + c->ContaDigito).substr(0, static_cast<size_t>(TamanhoConta));
  const std::string base = Trim(c->Agencia()) + Trim(conta) + Trim(nosso) + "047";
  // The 23 weights match the 23 digits of the base. A remainder of 7 gives the digit 3, and a
  // remainder of 0 gives 0 because 10 is not a single digit.
  const int64_t resto10 = SomaPesos(base, "21212121212121212121212", true) % 10;
  int d1 = resto10 == 0 ? 0 : static_cast<int>(10 - resto10);
  std::string texto = base + std::to_string(d1);
  int d2 = 0;
  for (;;) {
    // The 24 weights now include the first check digit, which has weight 2. Remainders 2 to 10
    // give digits 9 to 1, and 0 gives 0.
    const int64_t resto11 = SomaPesos(texto, "765432765432765432765432", false) % 11;
    if (resto11 != 1) {
      d2 = resto11 == 0 ? 0 : static_cast<int>(11 - resto11);
      break;
    }
    // A remainder of 1 has no digit: the first digit goes up by one.
    d1 = (d1 + 1) % 10;
    // The new first digit must go back into the text, as the next round sums it again. For a
    // 24-digit text one correction is enough: one more at weight 2 turns remainder 1 into 3 and
    // the second digit into 8. When 9 wraps to 0 the sum falls by 18, the remainder becomes 5 and
    // the digit 6.
    if (texto.size() >= 24) texto[23] = static_cast<char>('0' + d1);
  }
  return texto + std::to_string(d2);
}

// Bank, currency "9", due-date factor (4), amount in cents (10) and free field (25) make 43
// digits; InserirDigitoCodigoBarras adds the one that completes the 44. An amount of 123.45 is
// written "0000012345". The free field is also left in the member CampoLivre.
std::string TVozuBancoBanese::ComporCodigoBarras(TVozuTitulo* titulo) {
  CampoLivre = CalcularCampoLivre(titulo);
  const std::string texto = "047" "9" + FatorVencimento(titulo->Vencimento()) +
                            Poem_Zeros(CentavosPar(titulo->ValorDocumento()), 10) + CampoLivre;
  // A branch or account of another length would shift every digit after it.
  return InserirDigitoCodigoBarras(texto);
}

// ---- CNAB 400 remittance ----

void TVozuBancoBanese::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The remittance number is ignored: this header has no place for it. The account is cut to 11
  // characters before its punctuation is removed, so "123456-7" goes out as 1234567, and
  // ContaDigito is not added.
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Header400(), 400,
                         {
                             {"Conta", OnlyNumber(Trim(c->Conta()).substr(0, 11))},
                             {"NomeCedente", c->Nome},
                             {"Banco", "047"},
                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                         })));
}

// Adds one 400-column record for the title. All codes are worked out first, so the record itself
// is a plain list of fields.
void TVozuBancoBanese::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string digito = DigitoNossoNumero(titulo);
  const std::string ocorrencia =
      CodigoRemessaDoTipo(kCodigosRemessa400Banese, titulo->OcorrenciaOriginal()->Tipo, false, "01");
  std::string emissao, distribuicao;
  // A bank that does not reissue is coded like a customer who issues the boleto himself. For
  // tbBancoPreEmite both texts stay empty and the columns go out blank.
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite:
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "00501"; distribuicao = "01"; break;
    case TVozuResponEmissao::tbBancoEmite:
    case TVozuResponEmissao::tbBancoReemite: emissao = "00000"; distribuicao = "21"; break;
    case TVozuResponEmissao::tbBancoPreEmite: break;
  }
  std::string instrucoes;
  // A protest date after the due date takes all four columns, so Instrucao1 and Instrucao2 are not
  // sent: due on the 10th and protest on the 15th gives "P605". Otherwise each instruction takes
  // two columns, and a blank one becomes "00".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento())
    instrucoes = "P6" + Poem_Zeros(DiasEntre(titulo->Vencimento(), titulo->DataProtesto()), 2);
  else
    instrucoes = PadLeft(Trim(titulo->Instrucao1), 2, '0') + PadLeft(Trim(titulo->Instrucao2), 2, '0');
  // Here a guarantor counts as present when it has a document number, whereas segment Q of the
  // CNAB 240 goes by its name. A person kind that is neither individual nor company gives "9".
  std::string tipoAvalista = "0";
  if (!a->CNPJCPF.empty())
    tipoAvalista = a->Pessoa == TVozuPessoa::pFisica ? "1" : a->Pessoa == TVozuPessoa::pJuridica ? "2" : "9";
  // A date before the year 2000 is taken as not filled in and replaced by 0.
  const TDateTime dataDesconto = titulo->DataDesconto < vero::rtl::EncodeDate(2000, 1, 1) ? 0 : titulo->DataDesconto;
  // Only the first message line fits the record; the test avoids calling front on an empty list.
  const std::string mensagem = titulo->Mensagem.empty() ? std::string() : titulo->Mensagem.front();
  // NossoNumero sends the first eight characters while its digit was computed over the last eight,
  // so the two agree for numbers of up to eight characters. Sequencia is taken before the record
  // is added: with only the header in the list, the first title gets 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", PadRight(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 14, '0')},
          {"Conta", OnlyNumber(Trim(c->Conta()).substr(0, 11))},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", PadRight(titulo->GetNossoNumero().substr(0, 8) + digito, 10, '0')},
          {"Multa", titulo->PercentualMulta > 0 ? "1" : "0"},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"TipoAvalista", tipoAvalista},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"Carteira", Poem_Zeros(Inteiro(Trim(titulo->Carteira())), 1)},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosPar(titulo->ValorDocumento())},
          {"Emissao", emissao},
          {"Distribuicao", distribuicao},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", instrucoes},
          {"CodigoMora", titulo->ValorMoraJuros > 0 ? "0" : "9"},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", CentavosPar(titulo->ValorDesconto)},
          {"ValorIOF", CentavosPar(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosPar(titulo->ValorAbatimento)},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Mensagem", mensagem},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
}

// Must be called after the last title, since the sequence is the list size plus one: a header and
// two titles give 4. The standard trailer layout is used without changes.
void TVozuBancoBanese::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// ---- CNAB 240 remittance ----

std::string TVozuBancoBanese::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // The clock is read once so that the date and time in the file header and the date in the batch
  // header belong to the same moment.
  const TDateTime agora = vero::rtl::Now();
  const std::string inscricao = CodigoTipoInscricao();
  const std::string agencia = OnlyNumber(c->Agencia());
  // A blank branch digit becomes "0"; the account digit below is treated the same way.
  const std::string agenciaDigito = PadLeft(c->AgenciaDigito, 1, '0');
  const std::string contaDigito = PadLeft(c->ContaDigito, 1, '0');
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"Banco", "047"},
          {"TipoInscricao", inscricao},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"Agencia", agencia},
          {"AgenciaDigito", agenciaDigito},
          {"Conta", c->Conta()},
          {"ContaDigito", contaDigito},
          {"NomeCedente", c->Nome},
          {"NomeBanco", "BANESE"},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"VersaoLayout", "101"},
          {"Ambiente", PadLeft(VidoZizave()->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", 20)},
      });
  // The batch header repeats the company, account and remittance number of the file header, from
  // the same local values where there are any, so that the two cannot differ.
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", "047"},
                                                  {"VersaoLote", "060"},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
                                                  {"Convenio", c->Convenio},
                                                  {"Agencia", agencia},
                                                  {"AgenciaDigito", agenciaDigito},
                                                  {"Conta", c->Conta()},
                                                  {"ContaDigito", contaDigito},
                                                  {"NomeCedente", PadLeft(c->Nome, 30)},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  // Two records come back as a single text. MontarTrailerRemessa240 counts on this when it
  // subtracts one list entry for the headers.
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Returns segments P, Q and R of one title as one text. It also adds to the batch totals in the
// object, so calling it twice for a title counts that title twice in the trailer.
std::string TVozuBancoBanese::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string movimento = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string digitosNosso = OnlyNumber(titulo->GetNossoNumero());
  // The first two digits are dropped and up to 17 of the rest are sent: "0112345678" becomes
  // "12345678". The length test is needed because substr throws when it starts beyond the end of
  // the text.
  const std::string nosso =
      Trim(titulo->GetNossoNumero()).empty() || digitosNosso.size() < 2 ? std::string() : digitosNosso.substr(2, 17);
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);
  // The title's kind is put in upper case because the table is compared letter by letter; "99"
  // stays when nothing matches.
  std::string codigoEspecie = "99";
  for (const TEspecie& e : kEspecies240)
    if (especie == e.Sigla) codigoEspecie = std::string(e.Codigo);
  // These flags keep code, date and amount in step: without interest, discount or fine, the
  // amounts below go out as zero whatever the title holds.
  const bool mora = titulo->ValorMoraJuros > 0;
  const bool desconto = titulo->ValorDesconto > Currency{};
  const bool multa = titulo->PercentualMulta > 0;
  const TDateTime vencimento = titulo->Vencimento();
  const std::string codigoMora = titulo->CodigoMora();
  // A protest needs both a date and a positive number of days; otherwise code "3" and "00" days
  // are sent.
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // A write-off date counts only when it falls after the due date. Due on 10 May and written off
  // on 9 June gives "030" days; without such a date the record says "060".
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > vencimento;
  // Selects write-off code "2" in segment P. A valid write-off date takes precedence, and the code
  // is then "1" even if a protest is also set.
  const bool protestoDepois = titulo->DataProtesto() != 0 && titulo->DataProtesto() > vencimento && !baixa;

  // These members run across all titles of the batch and are read and cleared by
  // MontarTrailerRemessa240.
  ValorTotalTitulos += titulo->ValorDocumento().ToDouble();
  ++QtdTitulosLote;
  // The three segments share the title's number in the batch, so it is fixed here, while
  // QtdRegistrosLote grows by one for each segment. Two titles give sequences 1 and 2 but six
  // records.
  const int64_t sequencia = QtdTitulosLote;

  // For the interest code, a code set on the title wins, cut to its first character. Without one,
  // "1" is sent when there is interest and "3" when there is none. SeuNumero falls back to the
  // document number when empty.
  const std::string p = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", "047"},
          {"NumeroRegistro", sequencia},
          {"Ocorrencia", movimento},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PadLeft(c->AgenciaDigito, 1, '0')},
          {"Conta", c->Conta()},
          {"ContaDigito", PadLeft(c->ContaDigito, 1, '0')},
          {"NossoNumero", nosso},
          {"Carteira", "1"},
          {"TipoDocumento", "1"},
          {"EmissaoBoleto", "2"},
          {"DistribuicaoBoleto", "2"},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", CentavosPar(titulo->ValorDocumento())},
          {"EspecieDoc", PadLeft(codigoEspecie, 2)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", mora && codigoMora.empty() ? "1" : codigoMora.empty() ? "3" : codigoMora.substr(0, 1)},
          {"DataMora", TValorCNAB::Data(mora && titulo->DataMoraJuros != 0 ? titulo->DataMoraJuros : 0)},
          {"ValorMora", mora ? CentesimosParCNAB(titulo->ValorMoraJuros) : 0},
          {"CodigoDesconto", desconto ? "1" : "0"},
          {"DataDesconto", TValorCNAB::Data(desconto && titulo->DataDesconto != 0 ? titulo->DataDesconto : 0)},
          {"ValorDesconto", desconto ? CentavosPar(titulo->ValorDesconto) : 0},
          {"ValorIOF", CentavosPar(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosPar(titulo->ValorAbatimento)},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? "1" : "3"},
          {"DiasProtesto", protesto ? Poem_Zeros(titulo->DiasDeProtesto(), 2) : std::string("00")},
          {"CodigoBaixa", protestoDepois ? "2" : "1"},
          {"DiasBaixa", baixa ? Poem_Zeros(DiasEntre(vencimento, titulo->DataBaixa), 3) : std::string("060")},
      });
  ++QtdRegistrosLote;

  // The guarantor is recognised by its name here. Anyone not marked as a company is sent as an
  // individual, "1", and no name gives "0".
  std::string tipoAvalista = "0";
  if (!a->NomeAvalista.empty()) tipoAvalista = a->Pessoa == TVozuPessoa::pJuridica ? "2" : "1";
  const std::string q =
      MontarRegistroCNAB(SegmentoQ(), 240,
                         {
                             {"Banco", "047"},
                             {"NumeroRegistro", sequencia},
                             {"Ocorrencia", movimento},
                             {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
                             {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
                             {"NomeSacado", PadLeft(s->NomeSacado, 40)},
                             {"EnderecoSacado", PadLeft(s->Logradouro + " " + s->Numero + " " + s->Complemento, 40)},
                             {"BairroSacado", PadLeft(s->Bairro, 15)},
                             {"CEPSacado", OnlyNumber(s->CEP)},
                             {"CidadeSacado", PadLeft(s->Cidade, 15)},
                             {"UFSacado", PadLeft(s->UF, 2)},
                             {"TipoInscricaoAvalista", tipoAvalista},
                             {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
                             {"NomeAvalista", PadLeft(a->NomeAvalista, 40)},
                         });
  ++QtdRegistrosLote;

  // A fine without a date of its own starts the day after the due date, since a TDateTime counts
  // whole days. Without a fine the date is 0.
  const TDateTime dataMulta = !multa ? 0 : titulo->DataMulta > 0 ? titulo->DataMulta : vencimento + 1;
  // Segment R is written for each title, even with no fine. The second and third discounts are
  // sent as zeros, and the fine code is "1" for a fixed amount or "2" for a percentage.
  const std::string r = MontarRegistroCNAB(
      SegmentoR(), 240,
      {
          {"Banco", "047"},
          {"NumeroRegistro", sequencia},
          {"Ocorrencia", movimento},
          {"CodigoDesconto2", 0},
          {"DataDesconto2", TValorCNAB::Data(0)},
          {"ValorDesconto2", 0},
          {"CodigoDesconto3", 0},
          {"DataDesconto3", TValorCNAB::Data(0)},
          {"ValorDesconto3", 0},
          {"CodigoMulta", !multa ? "0" : titulo->MultaValorFixo ? "1" : "2"},
          {"DataMulta", TValorCNAB::Data(dataMulta)},
          {"PercentualMulta", multa ? CentesimosParCNAB(titulo->PercentualMulta) : 0},
      });
  ++QtdRegistrosLote;
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

std::string TVozuBancoBanese::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  // The batch count adds its own header and trailer to the segments, and the file count below adds
  // two more for the file's: two titles make 6 segments, hence 8 and 10. QtdeSimples expects
  // remessa to hold one entry for the joined headers and one per title.
  const std::string lote = MontarRegistroCNAB(
      PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240), 240,
      {
          {"Banco", "047"},
          {"QtdeRegistros", static_cast<int64_t>(QtdRegistrosLote) + 2},
          {"QtdeSimples", static_cast<int64_t>(remessa.size()) - 1},
          {"ValorSimples", CentesimosParCNAB(ValorTotalTitulos)},
      });
  const std::string arquivo =
      MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerArquivo240), 240,
                         {
                             {"Banco", "047"},
                             {"QtdeRegistros", static_cast<int64_t>(QtdRegistrosLote) + 4},
                         });
  // The totals are cleared only after both trailers have used them, so that the next remittance
  // starts from zero.
  QtdRegistrosLote = 0;
  ValorTotalTitulos = 0;
  QtdTitulosLote = 0;
  return lote + kQuebraRegistroCNAB + arquivo;
}

// ---- returns ----

void TVozuBancoBanese::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = HeaderRetorno400(), d = Retorno400();
  // An empty list throws here, before anything has been changed.
  const std::string& cabecalho = retorno.at(0);
  // The default -1 makes an unreadable bank code fail the comparison; "047" reads as 47 and
  // passes.
  if (Inteiro(LerCampoCNAB(h, "Banco", cabecalho), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string nome = LerTextoCNAB(h, "NomeCedente", cabecalho);
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", cabecalho));
  // The header date is six digits, DDMMYY, in columns 95 to 100; an invalid one becomes 0.
  boleto->DataArquivo = DataDDMMAA(CampoLinha(cabecalho, 95, 96), CampoLinha(cabecalho, 97, 98),
                                   CampoLinha(cabecalho, 99, 100), "DD/MM/YY");
  // The company's document is taken from the second line, not the header, so a file with the
  // header alone throws here.
  const std::string& segunda = retorno.at(1);
  const bool cpf = Inteiro(LerCampoCNAB(d, "TipoInscricao", segunda)) == 1;
  // An individual's number fills only the last eleven columns of the field, 7 to 17, so the zeros
  // in front are left out before it is compared.
  const std::string cnpjcpf = cpf ? CampoLinha(segunda, 7, 17) : LerCampoCNAB(d, "CNPJCPF", segunda);

  // With LeCedenteRetorno set, the file's company is accepted as it is; otherwise document and
  // account must match the registered ones.
  if (!boleto->LeCedenteRetorno) {
    if (cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF())) throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
    const std::string digitos = OnlyNumber(c->Conta());
    // Only as many digits as the file carries are compared, from the right: registered
    // "0012345678" matches "12345678" in the file.
    const std::string direita =
        digitos.size() > conta.size() ? digitos.substr(digitos.size() - conta.size()) : digitos;
    if (conta != direita) throw vero::rtl::Exception("Agencia\\Conta do arquivo inválido");
  }
  // The company data is overwritten whether or not it was compared, but after the checks, so a
  // refused file leaves it as it was. ProcessarRetorno240 does this only when LeCedenteRetorno is
  // set.
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetConta(conta);
  c->SetTipoInscricao(cpf ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  // Titles loaded before are dropped; from here on the list holds only what the return brings.
  boleto->ListadeBoletos()->Clear();

  // These fields are looked up by name once, before the loop, instead of again for each line.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(d, "SeuNumero");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(d, "NumeroDocumento");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(d, "DataOcorrencia");
  const TCampoCNAB& cEspecie = CampoExistenteCNAB(d, "EspecieDoc");
  // Skips the header and the last line. Writing i + 1 on the left avoids subtracting from an
  // unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Only records of type 1 describe titles; empty lines are passed over.
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = LerCampoCNAB(cSeuNumero, l);
    t->NumeroDocumento = LerCampoCNAB(cNumeroDocumento, l);
    const T ocorrencia = TipoOcorrenciaDoCodigo(static_cast<int>(Inteiro(LerCampoCNAB(cOcorrencia, l))));
    t->OcorrenciaOriginal()->Tipo = ocorrencia;
    const std::string motivos = LerCampoCNAB(cMotivos, l);
    // Four codes of two characters. A blank one is stored as "00", and "00" gets no description,
    // so the two lists do not match by index: "03" followed by blanks stores four codes but one
    // description.
    for (size_t m = 0; m < 8; m += 2) {
      std::string motivo = motivos.substr(m, 2);
      if (motivo == "  ") motivo = "00";
      t->MotivoRejeicaoComando.push_back(motivo);
      if (motivo != "00")
        t->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(ocorrencia, static_cast<int>(Inteiro(motivo))));
    }
    const std::string dataOcorrencia = LerCampoCNAB(cDataOcorrencia, l);
    t->DataOcorrencia = DataDDMMAA(dataOcorrencia.substr(0, 2), dataOcorrencia.substr(2, 2),
                                   dataOcorrencia.substr(4, 2), "DD/MM/YY");
    const std::string especie = LerCampoCNAB(cEspecie, l);
    // A blank kind becomes "99", while a code that is unreadable or not in the table becomes "DV".
    // Code 21, for example, gives "DM".
    if (Trim(especie).empty()) {
      t->EspecieDoc = "99";
    } else {
      const int64_t codigo = Inteiro(especie, -1);
      t->EspecieDoc = "DV";
      for (const TEspecieRetorno& e : kEspecies400)
        if (e.Codigo == codigo) t->EspecieDoc = std::string(e.Sigla);
    }
    t->SetVencimento(LerDataCNAB(d, "Vencimento", l));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    t->ValorIOF = LerValorCNAB(d, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    t->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", l);
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    t->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", l));
    t->SetCarteira(LerCampoCNAB(d, "Carteira", l));
    t->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    // The occurrence date also serves as credit and write-off date. With zeros in the file, those
    // two are left untouched.
    if (Inteiro(dataOcorrencia) != 0) {
      t->DataCredito = t->DataOcorrencia;
      t->DataBaixa = t->DataOcorrencia;
    }
    t->CodigoLiquidacao = LerCampoCNAB(d, "OcorrenciaLiquidacao", l);
  }
}

// The code is the index into the table: 6 gives "Internet Banking". Codes 0 and 1, and anything
// outside the table, give an empty text.
std::string TVozuBancoBanese::DescricaoCanalLiquidacao(int codigo) const {
  static constexpr std::array<std::string_view, 9> kCanais = {
      "", "", "Casa Lotérica", "Agências CAIXA", "Compensação Eletrônica", "Compensação Convencional",
      "Internet Banking", "Correspondente Bancário", "Em Cartório"};
  return codigo >= 0 && codigo < static_cast<int>(kCanais.size()) ? std::string(kCanais[static_cast<size_t>(codigo)])
                                                                   : std::string();
}

void TVozuBancoBanese::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& arquivo = retorno.at(0);
  // The code is compared as text, so exactly "047" must stand in the first three columns.
  if (CampoLinha(arquivo, 1, 3) != "047")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  // The company name, branch and file number are read with the standard header, not with Banese's
  // own remittance layout.
  const TLayoutCNAB h = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const std::string nome = LerTextoCNAB(h, "NomeCedente", arquivo);
  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", arquivo));
  // The account is taken by position, five columns from 59, with its digit in column 64. Both are
  // joined for the check below.
  const std::string conta = Trim(CampoLinha(arquivo, 59, 63));
  const std::string contaDigito = CampoLinha(arquivo, 64, 64);
  boleto->NumeroArquivo = static_cast<int>(Inteiro(LerCampoCNAB(h, "NumeroRemessa", arquivo)));

  const std::string lote = LinhaOuVazia(retorno, 1);
  // Reads an eight-digit date but leaves out the century, to suit the "DD/MM/YY" format:
  // "15032024" becomes "15/03/24".
  auto dataLote = [&lote](int de) {
    return CampoLinha(lote, de, de + 1) + "/" + CampoLinha(lote, de + 2, de + 3) + "/" +
           CampoLinha(lote, de + 6, de + 7);
  };
  // A date of zeros keeps the value DataArquivo already had, while one that is invalid in another
  // way sets it to 0. The credit date follows the same rule.
  if (dataLote(192) != "00/00/00") boleto->DataArquivo = TextoParaDataHoraDef(dataLote(192), 0, "DD/MM/YY");
  if (dataLote(200) != "00/00/00") boleto->DataCreditoLanc = TextoParaDataHoraDef(dataLote(200), 0, "DD/MM/YY");
  // The person kind comes from the registered company, not from the file, and decides whether 14
  // or 11 digits are compared.
  const std::string cnpjcpf = c->TipoInscricao() == TVozuPessoaCedente::pJuridica
                                  ? vero::rtl::RightStr(Trim(CampoLinha(lote, 19, 33)), 14)
                                  : vero::rtl::RightStr(Trim(CampoLinha(lote, 23, 33)), 11);

  ConfereCedenteRetorno(agencia, conta + contaDigito, cnpjcpf, true);
  // The company is replaced only when it is to be read from the file, and only after the check
  // above. Column 18 of the batch header then sets the person kind: 1 for an individual, anything
  // else for a company.
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->SetAgencia(agencia);
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = conta + contaDigito;
    c->SetTipoInscricao(Inteiro(CampoLinha(lote, 18, 18)) == 1 ? TVozuPessoaCedente::pFisica
                                                              : TVozuPessoaCedente::pJuridica);
  }
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB pT = LayoutSegmentoT(), pU = LayoutSegmentoU();
  // Points to the title of the latest segment T. Segments U and W carry no lookup of their own and
  // complete that title, so the order of the lines matters.
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string segmento = CampoLinha(l, 14, 14);
    // Read again on each line, so a segment W uses its own occurrence code and not the one from
    // segment T.
    const std::string codigo = CampoLinha(l, 16, 17);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = LerTextoCNAB(pT, "SeuNumero", l);
      titulo->NumeroDocumento = LerCampoCNAB(pT, "NumeroDocumento", l);
      const T ocorrencia = TipoOcorrenciaDoCodigo(static_cast<int>(Inteiro(codigo)));
      titulo->OcorrenciaOriginal()->Tipo = ocorrencia;
      titulo->Sacado()->NomeSacado = LerCampoCNAB(pT, "NomeSacado", l);
      // The year is taken from its last two digits, columns 80 and 81. A due date of zeros is not
      // set at all.
      const std::string vencimento = CampoLinha(l, 74, 75) + "/" + CampoLinha(l, 76, 77) + "/" + CampoLinha(l, 80, 81);
      if (vencimento != "00/00/00") titulo->SetVencimento(TextoParaDataHoraDef(vencimento, 0, "DD/MM/YY"));
      titulo->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", l);
      titulo->SetNossoNumero(LerCampoCNAB(pT, "NossoNumero", l));
      titulo->SetCarteira(LerCampoCNAB(pT, "Carteira", l));
      // For these occurrences Canal is the payment channel, and the form of payment is 1 for cash
      // or 2 for cheque; other values leave it empty.
      if (codigo == "06" || codigo == "09" || codigo == "17") {
        titulo->CodigoLiquidacao = LerCampoCNAB(pT, "Canal", l);
        titulo->CodigoLiquidacaoDescricao =
            DescricaoCanalLiquidacao(static_cast<int>(Inteiro(titulo->CodigoLiquidacao)));
        const int64_t forma = Inteiro(LerCampoCNAB(pT, "FormaPagamento", l));
        titulo->Liquidacao()->FormaPagto = forma == 1 ? "Dinheiro" : forma == 2 ? "Cheque" : "";
      }
      // Nothing but zeros: the bank gave no number of the company's own.
      if (titulo->SeuNumero.find_first_not_of('0') == std::string::npos) {
        // The test above also holds for an empty text. This must follow SetNossoNumero, whose
        // value is copied, and it replaces the document number as well, even if the line had one.
        titulo->SeuNumero = titulo->GetNossoNumero();
        titulo->NumeroDocumento = titulo->GetNossoNumero();
      }
      // For these occurrences the Canal columns hold a reason instead. Zero means none, and the
      // number is stored without leading zeros, so "03" becomes "3".
      if (codigo == "02" || codigo == "03" || codigo == "26" || codigo == "30") {
        const int motivo = static_cast<int>(Inteiro(LerCampoCNAB(pT, "Canal", l)));
        if (motivo != 0) {
          titulo->MotivoRejeicaoComando.push_back(std::to_string(motivo));
          titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(ocorrencia, motivo));
        }
      }
      titulo->Liquidacao()->Banco = static_cast<int32_t>(Inteiro(LerCampoCNAB(pT, "BancoCobrador", l), -1));
      titulo->Liquidacao()->Agencia = LerCampoCNAB(pT, "AgenciaCobradora", l);
      titulo->Liquidacao()->Origem.clear();
      // A collecting bank of 0 is recorded as 104, while an unreadable one keeps the -1 from the
      // default above.
      if (titulo->Liquidacao()->Banco == 0) titulo->Liquidacao()->Banco = 104;
    } else if (titulo == nullptr) {
      // Lines before the first segment T, such as the batch header, have no title to complete.
      continue;
    } else if (segmento == "U") {
      // Dates of zeros are skipped so that the title keeps the value it had; the credit date below
      // is tested separately.
      if (Inteiro(CampoLinha(l, 138, 143)) != 0) titulo->DataOcorrencia = LerDataCNAB(pU, "DataOcorrencia", l);
      if (Inteiro(CampoLinha(l, 146, 151)) != 0) titulo->DataCredito = LerDataCNAB(pU, "DataCredito", l);
      titulo->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(pU, "ValorIOF", l);
      titulo->ValorPago = LerValorCNAB(pU, "ValorPago", l);
      // The amount received is the net value of the segment; the amount paid is kept separately in
      // ValorPago.
      titulo->ValorRecebido = LerValorCNAB(pU, "ValorLiquido", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", l);
    } else if (segmento == "W") {
      // Segment W adds a further reason to the same title. StrToInt raises an error when the two
      // columns are not a number, unlike Inteiro, which would give 0.
      const std::string motivo = CampoLinha(l, 29, 30);
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(TipoOcorrenciaDoCodigo(static_cast<int>(Inteiro(codigo))), vero::rtl::StrToInt(motivo)));
    }
  }
}

}  // namespace vero::boleto
