/*
 * Builds and reads Sicoob boletos: the nosso número digit, the bar code, the printed fields, and
 * the remittances and returns of CNAB 240 and CNAB 400. Record layouts start from the standard
 * tables with the bank's differences applied, except segments S and W, which are spelled out in
 * full; the methods then fill or read fields by name. A CNAB 240 remittance must run as header,
 * one detail per title, then trailer, because ContadorRegistrosLote and ValorTotalTitulos carry
 * the segment number and the amount between those calls. LayoutVersaoArquivo decides the length of
 * the nosso número and whether it has a digit, so the returns switch it for a moment.
 */
#include "boleto/banks/VozuBancoSicoob.h"

#include <algorithm>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoSicoobOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// One weight for each of the 21 digits that DigitoNossoNumero lines up: four of the agency, ten of
// CodigoCedente and seven of the nosso número. The weights are read by index, so changing any of
// those widths moves the later digits under other weights.
constexpr const char* kPesos = "319731973197319731973";

// ---- CNAB 240 ----

constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    TrocarCampo({"Agencia", 54, 4, F::Numero}),
    IncluirCampo({"Zero53", 53, 1, F::Numero, "0"}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "SICOOB"}),
};
// The table is static, so it is built on the first call and outlives every layout returned from
// it; the other layout functions work the same way. The agency takes four columns from 54, and
// Zero53 fills the column before it.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// MontarHeaderRemessa240 gives no Convenio and no DigitoAgenciaConta to this record, so both
// fields are dropped here. The agency sits one column further right than in the file header: the
// zero in 54, the four digits in 55 to 58.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"Agencia", 55, 4, F::Numero}),
    IncluirCampo({"Zero54", 54, 1, F::Numero, "0"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Columns 38 to 52 are split into four parts: ten for the nosso número with its digit, two for the
// parcela, two for the modalidade and one for the form type. Ten columns are enough for the
// longest case, the nine digits of carteira 9 plus one check digit.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("TipoDocumento"),
    RemoverCampo("DigitoAgenciaCobradora"),
    RemoverCampo("DiasBaixa"),
    TrocarCampo({"Agencia", 19, 4, F::Numero}),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 38, 10, F::Numero}),
    IncluirCampo({"Parcela", 48, 2, F::Numero}),
    IncluirCampo({"Modalidade", 50, 2, F::Numero}),
    IncluirCampo({"TipoFormulario", 52, 1, F::Numero, "4"}),
    TrocarCampo({"FormaCadastramento", 59, 1, F::Numero, "0"}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// TipoInscricaoAvalista is text because MontarDetalheRemessa240 can give it a blank as well as a
// digit. The guarantor's name ends at column 199.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Texto}),
    TrocarCampo({"NomeAvalista", 170, 30, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// The third discount has no source in the title, so its code, date and amount are constant zeros.
// DataLimitePagto takes columns 200 to 207 in place of Zeros200.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zeros200"),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    IncluirCampo({"DataLimitePagto", 200, 8, F::Data}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Segment S: the title's message in five lines.
constexpr TCampoCNAB kSegmentoS[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "S"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"TipoImpressao", 18, 1, F::Numero, "3"},
    {"Mensagem1", 19, 40, F::Texto},
    {"Mensagem2", 59, 40, F::Texto},
    {"Mensagem3", 99, 40, F::Texto},
    {"Mensagem4", 139, 40, F::Texto},
    {"Mensagem5", 179, 40, F::Texto},
    {"", 219, 22, F::Texto},
};

// Segment W of a return: a reason under its own occurrence.
constexpr TCampoCNAB kSegmentoW[] = {
    {"", 1, 15, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"", 18, 11, F::Texto},
    {"Motivo", 29, 2, F::Texto},
    {"", 31, 210, F::Texto},
};

// The return header and segment T: the standard's fields, the nosso
// número in eight digits (seven without the version's eighth).
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    TrocarCampo({"NossoNumero", 40, 8, F::Texto}),
    TrocarCampo({"Vencimento", 74, 8, F::Texto}),
};
// Both changed fields are text, so ProcessarRetorno240 gets the characters as the bank wrote them:
// it cuts the nosso número to seven digits by position and takes the due date apart by day, month
// and year.
TLayoutCNAB SegmentoT() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::SegmentoT, kDifSegmentoT};
  return t;
}

// ---- CNAB 400 ----

constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"Servico", 12, 15, F::Texto, "COBRANÇA"}),
    IncluirCampo({"Agencia", 27, 4, F::Texto}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"CodigoCedente", 32, 9, F::Numero}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCOOBCED"}),
    IncluirCampo({"NumeroRemessa", 101, 7, F::Numero}),
};
// Servico ends at column 26, and the agency (27 to 30), its digit (31) and the nine-digit
// CodigoCedente (32 to 40) follow without a gap. A change to one width therefore means moving the
// fields after it.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Columns 193 to 218 hold a 9 and zeros where ValorIOF and ValorAbatimento are removed, so those
// two amounts of a title do not reach the CNAB 400 remittance. The nosso número has twelve columns
// from 63, with the parcela right behind it in 75 and 76.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Texto}),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 22, 1, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Zeros32", 32, 6, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 63, 12, F::Numero}),
    IncluirCampo({"Parcela", 75, 2, F::Numero}),
    IncluirCampo({"Zeros77", 77, 2, F::Numero, "0"}),
    IncluirCampo({"Zeros86", 86, 3, F::Numero, "0"}),
    IncluirCampo({"Zero89", 89, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros90", 90, 5, F::Numero, "0"}),
    IncluirCampo({"Zero95", 95, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros96", 96, 6, F::Numero, "0"}),
    IncluirCampo({"ResponEmissao", 106, 1, F::Numero}),
    IncluirCampo({"Modalidade", 107, 2, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 4, F::Numero}),
    IncluirCampo({"AgenciaCobradoraDigito", 147, 1, F::Texto}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"TaxaMora", 161, 6, F::Numero}),
    IncluirCampo({"TaxaMulta", 167, 6, F::Numero}),
    IncluirCampo({"CarteiraEnvio", 173, 1, F::Numero}),
    IncluirCampo({"Nove193", 193, 1, F::Numero, "9"}),
    IncluirCampo({"Zeros194", 194, 12, F::Numero, "0"}),
    IncluirCampo({"Zeros206", 206, 13, F::Numero, "0"}),
    TrocarCampo({"EnderecoSacado", 275, 37, F::Texto}),
    TrocarCampo({"BairroSacado", 312, 15, F::Texto}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// CodigoCedente is read in eight columns from 32 here, while the remittance header writes nine
// from the same place. NumeroArquivo is read from 101 to 107, where the remittance header puts
// NumeroRemessa.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    TrocarCampo({"CodigoCedente", 32, 8, F::Texto}),
    RemoverCampo("NumeroArquivo"),
    IncluirCampo({"NumeroArquivo", 101, 7, F::Numero}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// The nosso número is read from columns 67 to 74, the last eight of the twelve that the remittance
// fills from 63. It stays text so that zeros on the left survive until AtribuirNossoNumeroRetorno
// picks eight or seven digits.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    IncluirCampo({"Agencia", 18, 4, F::Texto}),
    IncluirCampo({"AgenciaDigito", 22, 1, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Texto}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 67, 8, F::Texto}),
    IncluirCampo({"Carteira", 107, 2, F::Texto}),
};
TLayoutCNAB Retorno400() {
  static const TLayoutBancoCNAB t{"Sicoob", TRegistroPadraoCNAB::DetalheRetorno400, kDifRetorno400};
  return t;
}

// The set the constructor hands to the base class. SegmentoS has no standard table to start from,
// so a lambda wraps its array, and the plus sign turns that lambda into the plain function pointer
// the struct holds. HeaderRetorno400 and segment W are not in the set: the return methods use them
// directly.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoS = +[] { return TLayoutCNAB(kSegmentoS); },
      .SegmentoT = &SegmentoT,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &Retorno400,
  };
  return kLayouts;
}

// Both remittances take the movement code from this one lookup and differ only in the layout flag
// they pass.
std::string Movimento(TVozuTitulo* titulo, bool c240) {
  return CodigoRemessaDoTipo(kMovimentosSicoob, titulo->OcorrenciaOriginal()->Tipo, c240, "01");
}

// CodigoCedente of carteira 9: the transmission code when there is one.
std::string BeneficiarioCarteira9(const TVozuCedente* c) {
  return c->CodigoTransmissao.empty() ? c->CodigoCedente : c->CodigoTransmissao;
}

// The trim comes first because blanks would otherwise count towards the width: "12 " at width 7
// gives "0000012".
std::string Zerado(const std::string& texto, int largura) { return PadLeft(Trim(texto), largura, '0'); }

// IntToStrZero: a longer number keeps its first digits.
std::string InteiroZerado(int64_t numero, int largura) { return PadLeft(std::to_string(numero), largura, '0'); }

// The first entry with the code wins. An empty result can mean either a missing code or an entry
// with an empty text; EmTabela tells the two apart.
std::string TextoDoCodigo(TTextosSicoob tabela, int codigo) {
  for (const TTextoCodigoSicoob& t : tabela)
    if (t.Codigo == codigo) return std::string(t.Texto);
  return {};
}

bool EmTabela(int codigo, TTextosSicoob tabela) {
  return std::any_of(tabela.begin(), tabela.end(), [codigo](const TTextoCodigoSicoob& t) { return t.Codigo == codigo; });
}

// A date of a return from its day, month and year texts; 0 when they make none.
TDateTime DataRetorno(const std::string& dia, const std::string& mes, const std::string& ano) {
  // The length of the year picks the format. The CNAB 240 headers pass four digits, while the CNAB
  // 400 dates and the due date of segment T pass two, so "05", "03" and "24" are read as 05/03/24
  // under DD/MM/YY.
  const std::string formato = ano.size() == 4 ? "DD/MM/YYYY" : "DD/MM/YY";
  return TextoParaDataHoraDef(dia + "/" + mes + "/" + ano, 0, formato);
}

// Guards the dates of a return: true only for text that is all digits after trimming, with at
// least one digit other than zero. "050324" passes, while "000000", blanks and text with letters
// do not, and the date already held then stays.
bool NumeroNaoZero(const std::string& texto) {
  const std::string t = Trim(texto);
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return false;
  return std::any_of(t.begin(), t.end(), [](char ch) { return ch != '0'; });
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSicoob(TVozuBanco* owner) { return std::make_unique<TVozuBancoSicoob>(owner); }

// Besides the bank's identity, this sets the starting state that the other methods depend on.
// TamanhoMaximoNossoNum begins at 9, the longest size CalculaTamanhoNossoNumero can give, and that
// method overwrites it.
TVozuBancoSicoob::TVozuBancoSicoob(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasSicoob);
  Digito = 0;
  Nome = "SICOOB";
  Numero = 756;
  TamanhoMaximoNossoNum = 9;
  TamanhoCarteira = 1;
  TamanhoConta = 12;
  CodigosMoraAceitos = "0123";
  // More than a header value: DigitoNossoNumero, CalculaTamanhoNossoNumero and FormataNossoNumero
  // all branch on it. With 81 the nosso número carries a check digit and has seven digits in
  // carteiras 1 to 5, unless 81 is itself one of the two special version constants.
  LayoutVersaoArquivo = 81;
  LayoutVersaoLote = 40;
}

// The size depends on the carteira and the file version; the other two parameters are ignored.
// Carteiras 1 to 5 give 8 in the version without a digit and 7 otherwise, carteira 9 gives 9, and
// any other value, including text that is not a number, gives 7.
int TVozuBancoSicoob::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&, const std::string&) {
  const int numero = vero::rtl::StrToIntDef(Trim(carteira), 0);
  int tamanho = 7;
  if (numero >= 1 && numero <= 5)
    tamanho = LayoutVersaoArquivo == kVersaoSemDigito ? 8 : 7;
  else if (numero == 9)
    tamanho = 9;
  // The call also changes the object: FormataNossoNumero pads to this width, so its output follows
  // the carteira of the last call made here.
  TamanhoMaximoNossoNum = tamanho;
  return tamanho;
}

// Weighted sum, modulus 11, over agency, CodigoCedente and nosso número. The bar code, the printed
// number and both remittances take their digit from here, so a change reaches all of them.
std::string TVozuBancoSicoob::DigitoNossoNumero(TVozuTitulo* titulo) {
  // This version has no check digit. The empty text lets callers append the result without testing
  // the version themselves.
  if (LayoutVersaoArquivo == kVersaoSemDigito) return {};
  const std::string nosso = titulo->GetNossoNumero();
  // The six-digit version takes the first six characters and puts zeros on the left to make seven.
  // The others drop the zeros on the left before padding to seven, so "00000021" becomes "0000021"
  // and keeps its place under the weights.
  const std::string sequencia = LayoutVersaoArquivo == kVersaoSeisDigitos
                                    ? PadLeft(nosso.substr(0, 6), 7, '0')
                                    : PadLeft(Trim(RemoveZerosEsquerda(nosso)), 7, '0');
  const TVozuCedente* c = Cedente();
  const std::string documento = PadLeft(c->Agencia(), 4, '0') + PadLeft(c->CodigoCedente, 10, '0') + sequencia;
  int soma = 0;
  // Example: agency 0001, code 0000000019 and number 0000021 give 7 + 3 + 9 + 14 + 3 = 36. The
  // remainder by 11 is 3, and 11 - 3 makes the digit 8.
  for (size_t i = 0; i < documento.size() && i < 21; ++i)
    soma += vero::rtl::StrToInt(std::string(1, documento[i])) * (kPesos[i] - '0');
  const int digito = 11 - soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit; both become 0.
  return std::to_string(digito > 9 ? 0 : digito);
}

// Joins bank, currency digit 9, due-date factor, amount and a free field of 25 digits: one for the
// carteira, four for the agency and the twenty built in the branches below. Both branches must
// keep exactly twenty digits, or the whole code changes length.
std::string TVozuBancoSicoob::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string fator = FatorVencimento(titulo->Vencimento());
  const std::string digito = DigitoNossoNumero(titulo);
  // Zeros on the left go before the digit is appended, and the branches pad again to their own
  // width. Number 0000021 with digit 8 becomes "218", then "00000218" in the eight columns of
  // carteiras 1 and 3.
  const std::string nossoComDigito = RemoveZerosEsquerda(titulo->GetNossoNumero()) + digito;
  const std::string& carteira = titulo->Carteira();
  // The free field is defined for these three carteiras only. The comparison is on the exact text,
  // so "01" is refused too.
  if (carteira != "1" && carteira != "3" && carteira != "9")
    throw vero::rtl::Exception("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\".");
  std::string vinte;
  if (carteira == "9") {
    // Carteira 9 uses 9 + 9 + 2 digits: the beneficiary code (the transmission code when there is
    // one), the number with its digit, and the modalidade. The parcela has no place in this form.
    vinte = Zerado(BeneficiarioCarteira9(c), 9) + PadLeft(nossoComDigito.substr(0, 9), 9, '0') +
            Zerado(c->Modalidade, 2);
  } else {
    // The other two carteiras use 2 + 7 + 8 + 3 digits. The parcela is at least 1, so a title
    // without instalments goes out as "001".
    vinte = Zerado(c->Modalidade, 2) + Zerado(c->CodigoCedente, 7) + PadLeft(nossoComDigito.substr(0, 8), 8, '0') +
            InteiroZerado(std::max(titulo->Parcela(), 1), 3);
  }
  // This is the code without its general check digit: 3 + 1 + 4 + 10 + 25 = 43 digits.
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + fator +
                             InteiroZerado(CentesimosCNAB(titulo->ValorDocumento().ToDouble()), 10) + carteira +
                             PadLeft(OnlyNumber(c->Agencia()), 4, '0') + vinte;
  // The general digit is computed over those 43 digits and then goes in as the fifth, after bank
  // and currency, which makes 44.
  return codigo.substr(0, 4) + DigitoCodigoBarras(codigo) + codigo.substr(4);
}

// Gives the number with a hyphen and digit, such as "0000021-8" when the size is 7, or the bare
// number in the version without a digit. MontarDetalheRemessa240 takes the hyphen out again, so
// the separator must stay a plain "-".
std::string TVozuBancoSicoob::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  if (LayoutVersaoArquivo == kVersaoSemDigito) return nosso;
  return PadLeft(RemoveZerosEsquerda(nosso), TamanhoMaximoNossoNum, '0') + "-" + DigitoNossoNumero(titulo);
}

// The last character of CodigoCedente is printed as its digit: agency 0001 with code 12345 gives
// "0001/1234-5". The tests for an empty code keep size() - 1 from wrapping around; the result is
// then "0001/-".
std::string TVozuBancoSicoob::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  const std::string& codigo = c->CodigoCedente;
  const std::string ultimo = codigo.empty() ? std::string() : codigo.substr(codigo.size() - 1);
  const std::string corpo = codigo.empty() ? std::string() : codigo.substr(0, codigo.size() - 1);
  return c->Agencia() + "/" + corpo + "-" + ultimo;
}

// Goes from type to code through the table registered in the constructor, then from code to text.
// A code that the text table does not list gives an empty description.
std::string TVozuBancoSicoob::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const int codigo = static_cast<int>(NumeroOuZero(CodigoDoTipoOcorrencia(tipo)));
  return TextoDoCodigo(kTextosOcorrenciaSicoob, codigo);
}

// The same reason number means different things under different occurrences, so the type first
// picks the table: rejections, settlements and write-offs, or tariffs. A type outside these groups
// gives an empty text whatever the reason.
std::string TVozuBancoSicoob::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  TTextosSicoob tabela;
  switch (tipo) {
    case T::toRetornoAlteracaoDadosRejeitados:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado: tabela = kMotivosRejeicaoSicoob; break;
    case T::toRetornoBaixaPorProtesto:
    case T::toRetornoBaixaSimples:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case T::toRetornoTransferenciaCarteira: tabela = kMotivosLiquidacaoSicoob; break;
    case T::toRetornoDebitoTarifas: tabela = kMotivosTarifaSicoob; break;
    default: return {};
  }
  // The membership test comes first so that a listed code returns its own text even when that text
  // is empty. A code the table lacks is still shown by number: 7 would give "07 - Outros Motivos".
  if (EmTabela(motivo, tabela)) return TextoDoCodigo(tabela, motivo);
  return InteiroZerado(motivo, 2) + " - Outros Motivos";
}

// ---- CNAB 240 remittance ----

std::string TVozuBancoSicoob::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // The clock is read once, so the date and time of the file header and the date of the batch
  // header belong to the same moment, even around midnight.
  const TDateTime agora = vero::rtl::Now();
  // Segment numbers start again at 1 with each remittance. ValorTotalTitulos is not cleared here
  // but at the end of MontarTrailerRemessa240.
  ContadorRegistrosLote = 0;
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string cnpj = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  // The two special versions select number rules inside this class, but the header prints them as
  // 081. Any other version is printed as it stands.
  const int versao =
      LayoutVersaoArquivo == kVersaoSemDigito || LayoutVersaoArquivo == kVersaoSeisDigitos ? 81 : LayoutVersaoArquivo;
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", inscricao},
          {"CNPJCPF", cnpj},
          {"Convenio", c->Convenio},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"DigitoAgenciaConta", PrimeiroOuPadrao(c->DigitoVerificadorAgenciaConta, '0')},
          {"NomeCedente", c->Nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", InteiroZerado(numeroRemessa, 6)},
          {"VersaoLayout", InteiroZerado(versao, 3)},
      });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"VersaoLote", InteiroZerado(LayoutVersaoLote, 3)},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", cnpj},
                                                  {"Agencia", OnlyNumber(c->Agencia())},
                                                  {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
                                                  {"Conta", OnlyNumber(c->Conta())},
                                                  {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", InteiroZerado(numeroRemessa, 8)},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  // Both headers go back as one text. MontarTrailerRemessa240 relies on this when it takes a
  // single entry off the count to get the number of titles.
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Writes segments P, Q, R and S for one title. It is not free of side effects: it advances the
// segment counter, adds to ValorTotalTitulos and changes the title's CodigoMora and the payer's
// Pessoa. Calling it twice for a title would count its amount twice in the trailer.
std::string TVozuBancoSicoob::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string banco = ZerosEsquerda(Numero, 3);

  // 1. The nosso número with its digit, or the zeros the bank fills.
  const std::string nosso = titulo->GetNossoNumero();
  // An empty number also passes this test. In both cases it goes out as it is, without a digit,
  // because a digit would make it look like a number already assigned.
  const bool soZeros = std::all_of(nosso.begin(), nosso.end(), [](char ch) { return ch == '0'; });
  const std::string nossoNumero = soZeros ? nosso : RemoveString("-", FormataNossoNumero(titulo));
  // 2. The payer's kind follows the length of the tax number.
  s->Pessoa = OnlyCPFCNPJAlphaNum(s->CNPJCPF).size() > 11 ? TVozuPessoa::pJuridica : TVozuPessoa::pFisica;
  // 3. Codes.
  const std::string movimento = Movimento(titulo, true);
  // A kind that the table does not list is sent as "99".
  std::string especie = "99";
  for (const TEspecieSicoob& e : kEspecies240Sicoob)
    if (titulo->EspecieDoc == e.Especie) especie = std::string(e.Codigo);
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "2"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "1"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "3"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "4"; break;
    default: break;  // no code: the field's fill
  }
  // 4. Protest or negative listing.
  std::string protesto;
  // An explicit CodigoNegativacao wins. Without one, the type of protest days decides: calendar
  // days give "1", working days "2" and anything else "3", the code sent when there is no protest.
  switch (titulo->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: protesto = "1"; break;
    case TVozuCodigoNegativacao::cnProtestarUteis: protesto = "2"; break;
    case TVozuCodigoNegativacao::cnNegativar: protesto = "8"; break;
    default:
      protesto = titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos ? "1"
                 : titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? "2"
                                                                                 : "3";
  }
  // Each code has its own source of days: negative listing uses DiasDeNegativacao, codes 1 and 2
  // use DiasDeProtesto.
  const int dias = protesto == "8" ? titulo->DiasDeNegativacao() : protesto == "3" ? 0 : titulo->DiasDeProtesto();
  // A code without a positive number of days is withdrawn: working days with 5 go out as "2" and
  // "05", but with 0 days as "3" and "00".
  const bool comProtesto = protesto != "3" && dias > 0;
  // 5. Interest.
  if (titulo->CodigoMora().empty()) {
    // An empty code is worked out from the interest and stays on the title afterwards. Interest
    // that is neither a daily amount nor a monthly rate keeps "0", and its value then goes out as
    // zero.
    titulo->SetCodigoMora("0");
    if (titulo->ValorMoraJuros > 0) {
      if (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia) titulo->SetCodigoMora("1");
      else if (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal) titulo->SetCodigoMora("2");
    }
  }
  std::string dataMora = "00000000";
  if (titulo->ValorMoraJuros > 0) {
    if (titulo->DataMoraJuros > 0) dataMora = FormatarData("ddmmyyyy", titulo->DataMoraJuros);
  } else {
    // Without interest the code is forced to "0", even over one the caller had set, so code and
    // value cannot disagree.
    titulo->SetCodigoMora("0");
  }
  const int64_t valorMora = titulo->CodigoMora() == "0" ? 0 : CentesimosParCNAB(titulo->ValorMoraJuros);
  // 6. The message in five pieces of 40.
  std::string mensagem;
  // The lines are joined with nothing between them, so a line needs its own trailing blank if its
  // last word must stay apart from the next.
  for (const std::string& linha : titulo->Mensagem) mensagem += linha;
  mensagem = RemoveString("\n", RemoveString("\r", mensagem));
  // The test on the start is needed because substr throws when it begins past the end. A message
  // of 90 characters gives pieces of 40, 40 and 10 and two empty ones; anything after the 200th
  // character is dropped.
  auto pedaco = [&mensagem](size_t i) { return i * 40 < mensagem.size() ? mensagem.substr(i * 40, 40) : std::string(); };
  // 7. The amount of the remittance.
  ValorTotalTitulos = ValorTotalTitulos + titulo->ValorDocumento();

  // A title may keep a date or a type from earlier use. These flags send zeros for the dates and
  // values of a discount or fine that has no amount.
  const bool desconto = titulo->ValorDesconto > Currency{};
  const bool desconto2 = titulo->ValorDesconto2 > Currency{};
  const bool multa = titulo->PercentualMulta > 0;
  // "0" means there is no guarantor and is kept while the tax number is empty, whatever Pessoa
  // says.
  std::string tipoAvalista = "0";
  if (!a->CNPJCPF.empty()) {
    switch (a->Pessoa) {
      case TVozuPessoa::pFisica: tipoAvalista = "1"; break;
      case TVozuPessoa::pJuridica: tipoAvalista = "2"; break;
      case TVozuPessoa::pOutras: tipoAvalista = "9"; break;
      default: tipoAvalista = " "; break;
    }
  }
  // 8. One sequence number per segment.
  auto sequencia = [this] { return ++ContadorRegistrosLote; };

  // Each record calls sequencia() exactly once, so the order of these statements sets the numbers:
  // the first title gets 1 to 4, the second 5 to 8. Moving a segment or adding a call shifts all
  // that follow.
  std::vector<std::string> segmentos;
  // Some values are adjusted on the way: a parcela of 0 goes out as 1, a blank modalidade as "02",
  // and carteira 9 as "1". ComporCodigoBarras, by contrast, keeps carteira 9 in the bar code.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", sequencia()},
          {"Ocorrencia", movimento},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"NossoNumero", nossoNumero},
          {"Parcela", InteiroZerado(titulo->Parcela() == 0 ? 1 : titulo->Parcela(), 2)},
          {"Modalidade", Trim(c->Modalidade).empty() ? std::string("02") : Zerado(c->Modalidade, 2)},
          {"Carteira", titulo->Carteira() == "9" ? std::string("1") : titulo->Carteira()},
          {"EmissaoBoleto", emissao},
          {"DistribuicaoBoleto", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", titulo->CodigoMora().substr(0, 1)},
          {"DataMora", dataMora},
          {"ValorMora", InteiroZerado(valorMora, 15)},
          {"CodigoDesconto", CodigoTipoDesconto(titulo->TipoDesconto)},
          {"DataDesconto", desconto && titulo->DataDesconto > 0 ? FormatarData("ddmmyyyy", titulo->DataDesconto)
                                                                : std::string("00000000")},
          {"ValorDesconto", desconto ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", comProtesto ? protesto : std::string("3")},
          {"DiasProtesto", comProtesto ? InteiroZerado(dias, 2) : std::string("00")},
          {"Contrato", OnlyNumber(c->Operacao)},
      }));
  // The payer's type comes from the Pessoa set in step 2 from the length of the tax number, so
  // whatever the caller had stored there is not used.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", sequencia()},
          {"Ocorrencia", movimento},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", tipoAvalista},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
      }));
  // Written even when there is no second discount and no fine, with zeros in their fields, because
  // the trailer counts four segments for every title.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoR(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", sequencia()},
          {"Ocorrencia", movimento},
          {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
          {"DataDesconto2", TValorCNAB::Data(desconto2 ? titulo->DataDesconto2 : 0)},
          {"ValorDesconto2", desconto2 ? titulo->ValorDesconto2 : Currency{}},
          {"CodigoMulta", multa ? (titulo->MultaValorFixo ? "1" : "2") : "0"},
          {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
          {"PercentualMulta", multa ? CentesimosParCNAB(titulo->PercentualMulta) : int64_t{0}},
          {"DataLimitePagto", TValorCNAB::Data(titulo->DataLimitePagto)},
      }));
  // Written for an empty message as well, for the same count. Leaving it out would also require a
  // change in MontarTrailerRemessa240.
  segmentos.push_back(MontarRegistroCNAB(kSegmentoS, 240,
                                         {
                                             {"Banco", banco},
                                             {"NumeroRegistro", sequencia()},
                                             {"Ocorrencia", movimento},
                                             {"Mensagem1", pedaco(0)},
                                             {"Mensagem2", pedaco(1)},
                                             {"Mensagem3", pedaco(2)},
                                             {"Mensagem4", pedaco(3)},
                                             {"Mensagem5", pedaco(4)},
                                         }));
  // The four records make one text, so the remittance holds one entry per title rather than one
  // per line.
  return JuntarRegistrosCNAB(segmentos);
}

std::string TVozuBancoSicoob::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const std::string banco = ZerosEsquerda(Numero, 3);
  // The list holds one entry with both headers and one entry per title, so its size less one is
  // the number of titles. Trailer records must not be in the list yet.
  const auto titulos = static_cast<int64_t>(remessa.size()) - 1;
  const std::string lote = MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"QtdeRegistros", titulos * 4 + 2},
                                                  {"QtdeSimples", titulos},
                                                  {"ValorSimples", ValorTotalTitulos},
                                              });
  // The batch counts its own header and trailer, and the file adds two more records. For 3 titles
  // the list has 4 entries: the batch trailer says 3 * 4 + 2 = 14 and the file trailer 3 * 4 + 4 =
  // 16.
  const std::string arquivo = MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerArquivo240), 240,
                                                 {
                                                     {"Banco", banco},
                                                     {"QtdeRegistros", titulos * 4 + 4},
                                                 });
  // Cleared for the next remittance. The header does not do it, so without this line the next
  // batch would start from the amount of this one.
  ValorTotalTitulos = Currency{};
  return lote + kQuebraRegistroCNAB + arquivo;
}

// ---- CNAB 400 remittance ----

void TVozuBancoSicoob::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // Here each record is its own entry in the list, unlike CNAB 240. The details and the trailer
  // take their sequence number from the size of the list, so this header must be the first entry.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", PadLeft(OnlyNumber(c->Agencia()), 4, ' ')},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
          {"CodigoCedente", Zerado(c->CodigoCedente, 9)},
          {"NomeCedente", PadLeft(c->Nome, 30, ' ')},
          {"Banco", ZerosEsquerda(Numero, 3)},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
          {"NumeroRemessa", InteiroZerado(numeroRemessa, 7)},
      })));
}

void TVozuBancoSicoob::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  // Only an empty carteira is refused here; the check for 1, 3 or 9 belongs to ComporCodigoBarras.
  if (titulo->Carteira().empty()) throw vero::rtl::Exception("Carteira Inválida.\r\n");
  const std::string digito = DigitoNossoNumero(titulo);
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();

  // The record has eight columns for the account, so a longer one keeps its last eight digits
  // below: 123456789 goes out as 23456789.
  const std::string conta = OnlyNumber(c->Conta());
  const std::string especieTitulo = Trim(titulo->EspecieDoc);
  // A kind that the table does not list goes out as the title has it, while CNAB 240 falls back to
  // "99".
  std::string especie = titulo->EspecieDoc;
  for (const TEspecieSicoob& e : kEspecies400Sicoob)
    if (especieTitulo == e.Especie) especie = std::string(e.Codigo);
  // This layout has a single field of 40 columns for the message. Each line is trimmed before
  // joining, and the result is trimmed again because the cut can leave a blank at the end.
  std::string mensagem;
  for (const std::string& linha : titulo->Mensagem) mensagem += Trim(linha);
  mensagem = Trim(mensagem.substr(0, std::min<size_t>(mensagem.size(), 40)));
  // Taken from Pessoa as the caller set it; the length of the tax number is not consulted here as
  // it is in CNAB 240. Any other kind gives "99".
  std::string tipoSacado = "99";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  else if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";

  // Under the version without a digit, digito is empty and the number goes alone. The interest and
  // fine rates carry four decimals, so 2.5 becomes 25000 and is written "025000"; they are rounded
  // rather than cut because the product of a decimal rate can fall just below the whole number.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 14, ' ')},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
          {"Conta", conta.size() > 8 ? conta.substr(conta.size() - 8) : conta},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, ' ')},
          {"SeuNumero", Trim(titulo->SeuNumero)},
          {"NossoNumero", titulo->GetNossoNumero() + digito},
          {"Parcela", InteiroZerado(std::max(titulo->Parcela(), 1), 2)},
          {"ResponEmissao", c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "2" : "1"},
          {"Modalidade", Zerado(c->Modalidade, 2)},
          {"Ocorrencia", Movimento(titulo, false)},
          {"NumeroDocumento", Trim(titulo->NumeroDocumento)},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Banco", ZerosEsquerda(Numero, 3)},
          {"AgenciaCobradora", OnlyNumber(c->Agencia())},
          {"AgenciaCobradoraDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "1" : "0"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", Zerado(titulo->Instrucao1, 2)},
          {"Instrucao2", Zerado(titulo->Instrucao2, 2)},
          {"TaxaMora", InteiroZerado(std::llrint(titulo->ValorMoraJuros * 10000.0), 6)},
          {"TaxaMulta", InteiroZerado(std::llrint(titulo->PercentualMulta * 10000.0), 6)},
          {"CarteiraEnvio", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Mensagem", mensagem},
          {"DiasProtesto", InteiroZerado(titulo->DiasDeProtesto(), 2)},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
}

void TVozuBancoSicoob::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // The size is read before the record is added, so a list with a header and 3 details gives the
  // trailer number 5.
  remessa.push_back(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                       {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}}));
}

// ---- returns ----

void TVozuBancoSicoob::AtribuirNossoNumeroRetorno(TVozuTitulo* titulo, const std::string& completo,
                                                   const std::string& curto, bool voltaNaFalha) {
  // The version is switched just for the assignment, because CalculaTamanhoNossoNumero gives eight
  // digits to carteiras 1 to 5 only under the version without a digit. The old value is kept so
  // that later remittances and printed numbers are not affected.
  const int anterior = LayoutVersaoArquivo;
  // The complete number is used when the component asks for it or when the object already works
  // without a digit; otherwise the caller's short form is assigned under version 81.
  const bool inteiro = VidoZizave()->LerNossoNumeroCompleto || LayoutVersaoArquivo == kVersaoSemDigito;
  LayoutVersaoArquivo = inteiro ? kVersaoSemDigito : 81;
  try {
    titulo->SetNossoNumero(inteiro ? completo : curto);
  } catch (...) {
    // With voltaNaFalha the version goes back even when the number is refused; without it, the
    // switched version stays. ProcessarRetorno240 passes true and ProcessarRetorno400 false. The
    // exception goes on to the caller in both cases.
    if (voltaNaFalha) LayoutVersaoArquivo = anterior;
    throw;
  }
  LayoutVersaoArquivo = anterior;
}

// Reads the two headers first, then either checks the configured cedente against them or fills it
// from them, and only then clears the title list and reads the segments. A file refused by a check
// therefore leaves the previous list in place.
void TVozuBancoSicoob::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string l0 = LinhaOuVazia(retorno, 0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB arquivo = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB lote = PadraoCNAB(TRegistroPadraoCNAB::HeaderLote240);
  // Comes before any assignment, so a file of another bank changes neither the cedente nor the
  // component.
  if (LerCampoCNAB(arquivo, "Banco", l0) != "756")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  // Must run before the tax number is read below, since TipoInscricao decides which columns are
  // used for it.
  if (boleto->LeCedenteRetorno)
    c->SetTipoInscricao(LerNumeroCNAB(lote, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                       : TVozuPessoaCedente::pJuridica);
  const std::string nome = LerTextoCNAB(arquivo, "NomeCedente", l0);
  const std::string agencia = Trim(LerCampoCNAB(arquivo, "Agencia", l0));
  const std::string conta = Trim(LerCampoCNAB(arquivo, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(arquivo, "ContaDigito", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(arquivo, "NumeroRemessa", l0));
  const std::string data = LerCampoCNAB(arquivo, "DataGeracao", l0);
  boleto->DataArquivo = DataRetorno(data.substr(0, 2), data.substr(2, 2), data.substr(4, 4));
  const std::string credito = LerCampoCNAB(lote, "DataCredito", l1);
  // Tests the first six characters, day, month and century. When they are zeros or blank, the
  // credit date the component already had stays.
  if (NumeroNaoZero(credito.substr(0, 6)))
    boleto->DataCreditoLanc = DataRetorno(credito.substr(0, 2), credito.substr(2, 2), credito.substr(4, 4));

  const std::string inscricaoLote = Trim(LerCampoCNAB(lote, "CNPJCPF", l1));
  std::string inscricao;
  if (c->TipoInscricao() == TVozuPessoaCedente::pJuridica) {
    // The batch header's field can be longer than a CNPJ, so only its last fourteen characters
    // count. For a person the CPF is read straight from columns 23 to 33.
    inscricao = inscricaoLote.size() > 14 ? inscricaoLote.substr(inscricaoLote.size() - 14) : inscricaoLote;
  } else {
    const std::string cpf = Trim(CampoLinha(l1, 23, 33));
    inscricao = cpf.size() > 11 ? cpf.substr(cpf.size() - 11) : cpf;
  }

  if (!boleto->LeCedenteRetorno) {
    if (inscricao != OnlyCPFCNPJAlphaNum(c->CNPJCPF())) throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
    const std::string agenciaConfig = OnlyNumber(c->Agencia());
    // Agencies are compared as numbers, so zeros on the left make no difference: 0123 and 123
    // match.
    if (vero::rtl::StrToInt(agencia) != NumeroOuZero(agenciaConfig))
      throw vero::rtl::Exception("Agencia do arquivo " + agencia + " inválida, config " + agenciaConfig);
    const std::string contaConfig = OnlyNumber(c->Conta());
    if (conta + contaDigito != contaConfig + c->ContaDigito)
      throw vero::rtl::Exception("Conta do arquivo " + conta + " inválida, config " + contaConfig);
  } else {
    c->Nome = nome;
    c->SetCNPJCPF(inscricao);
    c->SetAgencia(agencia);
    c->SetConta(conta);
    c->AgenciaDigito = "0";
    c->ContaDigito = contaDigito;
  }
  c->SetConta(RemoveZerosEsquerda(c->Conta()));

  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB segT = SegmentoT();
  const TLayoutCNAB segU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  // The fields read from every segment T are looked up by name once, before the loop.
  const TCampoCNAB& tOcorrencia = CampoExistenteCNAB(segT, "Ocorrencia");
  const TCampoCNAB& tNosso = CampoExistenteCNAB(segT, "NossoNumero");
  const TCampoCNAB& tVencimento = CampoExistenteCNAB(segT, "Vencimento");
  const TCampoCNAB& tMotivos = CampoExistenteCNAB(segT, "Motivos");
  // The title of the last segment T. Segments U and W carry no number that is matched here and
  // simply complete this title, so the order of the lines matters; before the first T it is null
  // and they are skipped.
  TVozuTitulo* titulo = nullptr;
  // Leaves out the file header and the last line. Writing the test as i + 1 avoids size() - 1,
  // which would wrap around for an empty list. Lines with another letter or digit in column 14
  // match no branch and are passed over.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string segmento = CampoLinha(l, 14, 14);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = LerTextoCNAB(segT, "SeuNumero", l);
      titulo->NumeroDocumento = LerCampoCNAB(segT, "NumeroDocumento", l);
      const std::string codigo = LerCampoCNAB(tOcorrencia, l);
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(codigo)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      const std::string vencimento = LerCampoCNAB(tVencimento, l);
      // The field holds DDMMYYYY, and just the last two digits of the year are taken: "05032024"
      // gives 05, 03 and 24.
      titulo->SetVencimento(DataRetorno(vencimento.substr(0, 2), vencimento.substr(2, 2), vencimento.substr(6, 2)));
      titulo->SetValorDocumento(LerValorCNAB(segT, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(segT, "ValorDespesaCobranca", l);
      titulo->SetCarteira(LerCampoCNAB(segT, "Carteira", l));
      const std::string nosso = LerCampoCNAB(tNosso, l);
      // Comes after SetCarteira because the size of the nosso número depends on the carteira. The
      // short form is the first seven digits, without the check digit in the eighth.
      AtribuirNossoNumeroRetorno(titulo, nosso, nosso.substr(0, 7), true);
      const std::string motivos = LerCampoCNAB(tMotivos, l);
      // For these three codes the first reason is also kept as MotivoLiquidacao. The loop below
      // still adds it to the list of reasons.
      if (codigo == "06" || codigo == "09" || codigo == "17") titulo->MotivoLiquidacao = motivos.substr(0, 2);
      TVozuSacado* s = titulo->Sacado();
      const std::string pessoa = LerCampoCNAB(segT, "TipoInscricaoSacado", l);
      if (pessoa == "1") {
        s->Pessoa = TVozuPessoa::pFisica;
        // The tax number is right-aligned in its field, so a CPF takes the last eleven columns and
        // a CNPJ, below, the last fourteen, both ending at 148.
        s->CNPJCPF = CampoLinha(l, 138, 148);
      } else if (pessoa == "2") {
        s->Pessoa = TVozuPessoa::pJuridica;
        s->CNPJCPF = CampoLinha(l, 135, 148);
      } else {
        s->Pessoa = TVozuPessoa::pOutras;
      }
      s->NomeSacado = LerTextoCNAB(segT, "NomeSacado", l);
      // The ten characters hold up to five reasons of two digits, and pairs that give zero are
      // skipped: "0302000000" adds 03 and 02. Code and description are pushed together, so the
      // same index in both lists refers to the same reason.
      for (size_t m = 0; m < 10; m += 2) {
        const int64_t motivo = NumeroOuZero(motivos.substr(m, 2));
        if (motivo == 0) continue;
        titulo->MotivoRejeicaoComando.push_back(ZerosEsquerda(motivo, 2));
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, static_cast<int>(motivo)));
      }
    } else if (segmento == "U" && titulo != nullptr) {
      // A date of zeros or blanks is not assigned, so the title keeps the one it has. The columns
      // tested are the first six of each date.
      if (NumeroNaoZero(CampoLinha(l, 138, 143))) titulo->DataOcorrencia = LerDataCNAB(segU, "DataOcorrencia", l);
      if (NumeroNaoZero(CampoLinha(l, 146, 151))) titulo->DataCredito = LerDataCNAB(segU, "DataCredito", l);
      titulo->ValorMoraJuros = LerValorCNAB(segU, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(segU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(segU, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(segU, "ValorIOF", l);
      titulo->ValorPago = LerValorCNAB(segU, "ValorPago", l);
      // ValorRecebido takes the net amount, while ValorPago keeps what the payer paid, so the two
      // can differ for one title.
      titulo->ValorRecebido = LerValorCNAB(segU, "ValorLiquido", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(segU, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(segU, "ValorOutrosCreditos", l);
    } else if (segmento == "W" && titulo != nullptr) {
      const std::string motivo = LerCampoCNAB(kSegmentoW, "Motivo", l);
      // Added after the reasons of segment T, again with one entry in each list. The description
      // is looked up under the occurrence of this line, not the one stored in the title.
      titulo->MotivoRejeicaoComando.push_back(motivo);
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(kSegmentoW, "Ocorrencia", l)));
      titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, vero::rtl::StrToInt(motivo)));
    }
  }
}

void TVozuBancoSicoob::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string l0 = LinhaOuVazia(retorno, 0);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  // Tests the record type, the return mark and the word RETORNO in the first nine columns, before
  // anything is changed.
  if (CampoLinha(l0, 1, 9) != "02RETORNO")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const TLayoutCNAB cabecalho = HeaderRetorno400();
  const TLayoutCNAB detalhe = Retorno400();
  const std::string codigoCedente = Trim(LerCampoCNAB(cabecalho, "CodigoCedente", l0));
  const std::string data = LerCampoCNAB(cabecalho, "DataGravacao", l0);
  boleto->DataArquivo = DataRetorno(data.substr(0, 2), data.substr(2, 2), data.substr(4, 2));
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(cabecalho, "NumeroArquivo", l0));
  const std::string credito = LerCampoCNAB(detalhe, "DataOcorrencia", l1);
  boleto->DataCreditoLanc = DataRetorno(credito.substr(0, 2), credito.substr(2, 2), credito.substr(4, 2));
  const std::string inscricao = Trim(LerCampoCNAB(detalhe, "CNPJCPF", l1));

  // The cedente's details are spread over two lines: code and name come from the header, while tax
  // number, agency and account come from the first detail. Without LeCedenteRetorno the configured
  // cedente is left as it is and is not compared with the file.
  if (boleto->LeCedenteRetorno) {
    c->CodigoCedente = codigoCedente;
    c->Nome = LerTextoCNAB(cabecalho, "NomeCedente", l0);
    c->SetCNPJCPF(inscricao);
    c->SetAgencia(Trim(LerCampoCNAB(detalhe, "Agencia", l1)));
    c->AgenciaDigito = Trim(LerCampoCNAB(detalhe, "AgenciaDigito", l1));
    c->SetConta(Trim(LerCampoCNAB(detalhe, "Conta", l1)));
    c->ContaDigito = Trim(LerCampoCNAB(detalhe, "ContaDigito", l1));
    c->SetTipoInscricao(LerNumeroCNAB(detalhe, "TipoInscricao", l1) == 11 ? TVozuPessoaCedente::pFisica
                                                                          : TVozuPessoaCedente::pJuridica);
  }

  boleto->ListadeBoletos()->Clear();
  const TCampoCNAB& nosso = CampoExistenteCNAB(detalhe, "NossoNumero");
  // Skips the header and the last line, as in CNAB 240. Here one line holds a whole title, so no
  // title is carried from one turn to the next.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (CampoLinha(l, 1, 1) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = LerCampoCNAB(detalhe, "SeuNumero", l);
    t->NumeroDocumento = LerCampoCNAB(detalhe, "NumeroDocumento", l);
    t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(detalhe, "Ocorrencia", l)));
    const std::string ocorrencia = LerCampoCNAB(detalhe, "DataOcorrencia", l);
    // Dates in this layout have two-digit years, so DataRetorno reads them under DD/MM/YY.
    t->DataOcorrencia = DataRetorno(ocorrencia.substr(0, 2), ocorrencia.substr(2, 2), ocorrencia.substr(4, 2));
    const std::string vencimento = LerCampoCNAB(detalhe, "Vencimento", l);
    t->SetVencimento(DataRetorno(vencimento.substr(0, 2), vencimento.substr(2, 2), vencimento.substr(4, 2)));
    t->SetValorDocumento(LerValorCNAB(detalhe, "ValorDocumento", l));
    t->ValorIOF = LerValorCNAB(detalhe, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(detalhe, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(detalhe, "ValorDesconto", l);
    t->ValorRecebido = LerValorCNAB(detalhe, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(detalhe, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(detalhe, "ValorOutrosCreditos", l);
    t->ValorDespesaCobranca = LerValorCNAB(detalhe, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(detalhe, "ValorOutrasDespesas", l);
    t->SetCarteira(LerCampoCNAB(detalhe, "Carteira", l));
    const std::string numero = LerCampoCNAB(nosso, l);
    // As in CNAB 240, this follows SetCarteira, and the short form is the first seven of the eight
    // digits read.
    AtribuirNossoNumeroRetorno(t, numero, numero.substr(0, 7), false);
    const std::string credito = LerCampoCNAB(detalhe, "DataCredito", l);
    // An occurrence without a payment can bring zeros here; the title's credit date is then left
    // alone rather than set from them.
    if (NumeroNaoZero(credito)) t->DataCredito = DataRetorno(credito.substr(0, 2), credito.substr(2, 2), credito.substr(4, 2));
  }
}

}  // namespace vero::boleto
