/*
 * Builds HSBC (399) boletos and their CNAB 400 remittance, and reads the bank's CNAB 400 and CNAB
 * 240 returns. The carteira drives nearly everything: CSB ("1") is the registered collection with
 * an eleven-digit printed number, while CNR ("2") appends three check digits that depend on the
 * assignor code and the due date. The constructor hands the occurrence tables and record layouts
 * to the base class, and the record writers and readers fetch them back through the Layout...
 * getters. FormataNossoNumero feeds both the free field and the remittance detail. Remittance
 * lines number themselves from the size of the vector, so header, details and trailer have to be
 * appended in that order.
 */
#include "boleto/banks/VozuBancoHSBC.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoHSBCOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VozuCedente.h"
#include "boleto/core/VozuTitulo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;
using vero::rtl::Currency;
using vero::rtl::RightStr;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr std::string_view kBanco = "HSBC";
constexpr double kInicio2000 = 36526.0;  // 2000-01-01
constexpr int kTamanhoCNR = 13;
constexpr int kTamanhoCSB = 5;

// Differences from the standard header: each entry gives start column, width, kind and an optional
// default that is written when the caller supplies no value. The removed CodigoCedente makes way
// for five pieces that tile columns 27 to 44 without a gap: 27, 28-31, 32-33, 34-37 and 38-44.
// Moving one of them means moving its neighbours.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Zero27", 27, 1, F::Numero, "0"}),
    IncluirCampo({"Agencia", 28, 4, F::Numero}),
    IncluirCampo({"Fixo55", 32, 2, F::Numero, "55"}),
    IncluirCampo({"AgenciaConta", 34, 4, F::Numero}),
    IncluirCampo({"Conta", 38, 7, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "399"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "HSBC"}),
    IncluirCampo({"Densidade", 101, 5, F::Numero, "01600"}),
    IncluirCampo({"Sigla", 106, 3, F::Texto, "BPI"}),
    IncluirCampo({"Versao", 111, 7, F::Texto, "LANCV08"}),
};
// Names here are the keys MontarDetalheRemessa400 fills, so a rename must be made in both places.
// ValorAbatimento is text and not an amount, because the same thirteen columns may carry a rebate,
// or a date, percentage and blanks for a fine. ValorMora is a plain number because its caller
// already converts it to hundredths. The postal code is split into five digits at 327 and three at
// 332.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"TipoRegistro", 1, 3, F::Numero, "102"}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    IncluirCampo({"Agencia", 19, 4, F::Numero}),
    IncluirCampo({"Fixo55", 23, 2, F::Numero, "55"}),
    IncluirCampo({"AgenciaConta", 25, 4, F::Numero}),
    IncluirCampo({"Conta", 29, 7, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 11, F::Numero}),
    IncluirCampo({"DataDesconto1", 74, 6, F::Numero}),
    IncluirCampo({"ValorDesconto1", 80, 11, F::Centavos}),
    IncluirCampo({"DataDesconto2", 91, 6, F::Numero}),
    IncluirCampo({"ValorDesconto2", 97, 11, F::Centavos}),
    IncluirCampo({"Carteira", 108, 1, F::Numero, "1"}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "399"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Numero}),
    TrocarCampo({"ValorAbatimento", 206, 13, F::Texto}),
    TrocarCampo({"EnderecoSacado", 275, 38, F::Texto}),
    TrocarCampo({"CEPSacado", 327, 5, F::Numero}),
    IncluirCampo({"SufixoCEP", 332, 3, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 39, F::Texto}),
    IncluirCampo({"TipoBoleto", 391, 1, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Texto}),
    IncluirCampo({"Fixo9", 394, 1, F::Numero, "9"}),
};

// CNAB 400 return: header and detail as the bank's files carry them.
constexpr TCampoCNAB kHeaderRetorno400[] = {
    {"", 1, 11, F::Texto},
    {"Servico", 12, 15, F::Texto},
    {"", 27, 1, F::Texto},
    {"Agencia", 28, 4, F::Texto},
    {"", 32, 6, F::Texto},
    {"Conta", 38, 5, F::Texto},
    {"ContaDigito", 43, 2, F::Texto},
    {"", 45, 2, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Texto},
    {"", 80, 15, F::Texto},
    {"DataGravacao", 95, 6, F::Data},
    {"", 101, 8, F::Texto},
    {"CodigoCedente", 109, 11, F::Texto},
    {"DataCredito", 120, 6, F::Data},
    {"", 126, 263, F::Texto},
    {"NumeroArquivo", 389, 5, F::Numero},
    {"", 394, 7, F::Texto},
};
// The entries cover columns 1 to 400 without a gap, and the unnamed ones stand for columns that
// are not read. There are two nosso-número fields, thirteen columns at 63 for CNR and eleven at
// 127 for CSB, and the reader picks one by the kind of file. Motivos is ten columns wide, which is
// five codes of two digits.
constexpr TCampoCNAB kDetalheRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"TipoInscricao", 2, 2, F::Texto},
    {"CNPJ", 4, 14, F::Texto},
    {"", 18, 20, F::Texto},
    {"SeuNumeroCSB", 38, 25, F::Texto},
    {"NossoNumeroCNR", 63, 13, F::Texto},
    {"", 76, 7, F::Texto},
    {"DataCreditoCNR", 83, 6, F::Data},
    {"", 89, 19, F::Texto},
    {"Carteira", 108, 1, F::Texto},
    {"Ocorrencia", 109, 2, F::Texto},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"NossoNumeroCSB", 127, 11, F::Texto},
    {"", 138, 9, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"", 166, 10, F::Texto},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"", 189, 39, F::Texto},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"", 280, 15, F::Texto},
    {"AceiteProtesto", 295, 1, F::Texto},
    {"", 296, 23, F::Texto},
    {"Motivos", 319, 10, F::Texto},
    {"", 329, 72, F::Texto},
};

// CNAB 240 return segments: the standard's, with the bank's nosso número of
// thirteen digits and the document number read in fifteen.
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    RemoverCampo("NossoNumero"),
    IncluirCampo({"NossoNumero", 38, 13, F::Texto}),
};

// Each pair of record and differences gets its own instantiation, so the static table is built
// once, on the first call, and reused afterwards.
template <R Registro, const auto& Diferencas>
TLayoutCNAB Layout() {
  static const TLayoutBancoCNAB t{kBanco, Registro, Diferencas};
  return t;
}

// The table holds functions and not finished layouts, so a layout is built only when it is asked
// for. The unary plus turns a captureless lambda into the plain function pointer the field needs.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoT = &Layout<R::SegmentoT, kDifSegmentoT>,
      .Header400 = &Layout<R::Header400, kDifHeader400>,
      .Detalhe400 = &Layout<R::Detalhe400, kDifDetalhe400>,
      .Trailer400 = +[] { return PadraoCNAB(R::Trailer400); },
      .Retorno400 = +[] { return TLayoutCNAB(kDetalheRetorno400); },
  };
  return kLayouts;
}

// Document kinds as typed on the title and the code the remittance sends. A kind that is not
// listed goes out unchanged, so a title that already holds "01" still works.
constexpr const char* kEspecies[][2] = {
    {"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"SD", "08"}, {"CE", "09"}, {"DS", "10"}, {"PD", "98"},
};

std::string Ultimos(const std::string& texto, int n) { return RightStr(texto, n); }

// The default modulo-11 digit: weights 2 to the last from the right, 11
// minus the rest, rests 0 and 1 giving 0.
std::string Modulo11(TVozuCalcDigito& calc, const std::string& digitos, int pesoFinal = 9) {
  // CalcDigito() hands out a calculator by reference, so every setting is made again on each call,
  // and CalculoPadrao comes first so that pesoFinal has the last word. For "12345" the sum is 5*2
  // + 4*3 + 3*4 + 2*5 + 1*6 = 50, the rest by 11 is 6 and the digit is 5.
  calc.CalculoPadrao();
  calc.PesoFinal = pesoFinal;
  calc.Documento = digitos;
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// A date before 2000, which includes an unset zero date, counts as no discount and gives six
// zeros.
std::string DataDescontoHSBC(const TVozuTitulo* t) {
  return t->DataDesconto < kInicio2000 ? std::string("000000") : FormatarData("ddmmyy", t->DataDesconto);
}

// Pads with zeros on the left and then cuts to the width, so the fields after it in the record
// never shift: 7 in two columns gives "07", and a value that is too long keeps its leading digits,
// 123 giving "12". Percentages and amounts go through it as well as days.
std::string DiasCortados(int64_t dias, int largura) { return ZerosEsquerda(dias, largura).substr(0, largura); }

// The assignor checks of a CNAB 400 return, each message naming both values.
[[noreturn]] void FalhaCedente(const std::string& oQue, const std::string& informado, const std::string& esperado) {
  // Callers pass the registered assignor's value as informado and the one read from the file as
  // esperado.
  throw vero::rtl::Exception(oQue + " do arquivo inválido\r\rInformado = " + informado + "\rEsperado = " + esperado);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoHSBC(TVozuBanco* owner) { return std::make_unique<TVozuBancoHSBC>(owner); }

// The nosso-número limit starts at the thirteen digits of CNR; CalculaTamanhoNossoNumero lowers it
// to five while CSB titles are handled.
TVozuBancoHSBC::TVozuBancoHSBC(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasHSBC);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 9;
  Nome = "HSBC";
  Numero = 399;
  TamanhoMaximoNossoNum = kTamanhoCNR;
  TamanhoAgencia = 4;
  TamanhoConta = 5;
  TamanhoCarteira = 3;
}

// ---- identity, nosso número and barcode

std::string TVozuBancoHSBC::DataJuliana(TDateTime data) {
  // Without a due date the free field still needs its four digits, so zeros stand in for them.
  if (data == 0) return "0000";
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(data, ano, mes, dia);
  // Taking the floor drops the time of day, and adding 1 makes January 1 day 1. For 2024-03-15 the
  // day is 31 + 29 + 15 = 75, and with the last digit of the year the result is "0754".
  const int diaDoAno = static_cast<int>(std::floor(data) - vero::rtl::EncodeDate(ano, 1, 1)) + 1;
  return ZerosEsquerda(diaDoAno, 3) + std::to_string(ano % 10);
}

// Changes state as well as answering: a CSB carteira sets TamanhoMaximoNossoNum to 5 and raises
// fTamanhoDoCSB. The flag records that the five came from here, so the next other carteira
// restores 13 only in that case, and a limit set elsewhere is kept. A blank carteira throws, since
// the length can't be known without it.
int TVozuBancoHSBC::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&, const std::string&) {
  const std::string c = Trim(carteira);
  if (c.empty()) throw vero::rtl::Exception("Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  if (c == "CSB" || c == "1") {
    TamanhoMaximoNossoNum = kTamanhoCSB;
    fTamanhoDoCSB = true;
    return kTamanhoCSB;
  }
  // A CSB title before must not leave its five digits to a CNR one.
  if (fTamanhoDoCSB && TamanhoMaximoNossoNum == kTamanhoCSB) TamanhoMaximoNossoNum = kTamanhoCNR;
  fTamanhoDoCSB = false;
  return TamanhoMaximoNossoNum;
}

// Returns three characters: a modulo-11 digit over the thirteen-digit number, a fixed "4", and a
// second digit over the sum of that string, the assignor code and the due date read as a ddmmyy
// number. Number 1 gives 9, hence 194; with code 1234567 and due date 2024-03-15 the sum is 194 +
// 1234567 + 150324 = 1385085, whose digit is 7, so the result is "947". Changing the due date or
// the assignor code can therefore change a number already printed.
std::string TVozuBancoHSBC::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  const std::string n13 = PadLeft(Ultimos(titulo->GetNossoNumero(), 13), 13, '0');
  const std::string d1 = Modulo11(calc, n13);
  const std::string s = n13 + d1 + "4";
  // The first term has at most fifteen digits, which a double holds exactly, so no digit is lost
  // in the sum.
  const double total = vero::rtl::StrToFloat(s) + vero::rtl::StrToFloat(Cedente()->CodigoCedente) +
                       vero::rtl::StrToFloat(FormatarData("ddmmyy", titulo->Vencimento()));
  // Rounding to an integer first keeps a decimal part out of the text the digit is computed from.
  const std::string d2 = Modulo11(calc, std::to_string(std::llround(total)));
  return d1 + "4" + d2;
}

// CNR gives the number as stored, a hyphen and the three check characters. CSB gives ten digits
// and one modulo-11 digit with weights 2 to 7, the eleven that the remittance field holds. A CSB
// number under six characters is prefixed with the Convenio: "12345" and "00002" make
// "1234500002", whose weighted sum is 69, rest 3, digit 8, hence "12345000028". Longer numbers
// already carry that prefix and give their last ten digits.
std::string TVozuBancoHSBC::FormataNossoNumero(TVozuTitulo* titulo) {
  if (!CarteiraCSB(titulo->Carteira())) return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
  const std::string n = titulo->GetNossoNumero();
  const std::string w =
      n.size() < 6 ? PadLeft(Trim(Cedente()->Convenio), 5, '0') + Ultimos(n, 5) : Ultimos(n, 10);
  return Ultimos(w, 10) + Modulo11(CalcDigito(), w, 7);
}

std::string TVozuBancoHSBC::FormataCodigoCedente(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return CarteiraCSB(titulo->Carteira()) ? c->Agencia() + "-" + c->CodigoCedente : c->CodigoCedente;
}

// Both forms come to 25 digits. CSB is 11 of nosso número, 4 of branch, 5 of account, 2 of account
// digit, "00" and "1". CNR is 7 of assignor code, 13 of nosso número, 4 of Julian due date and
// "2"; code 1234567, number 1 and due date 2024-03-15 give "1234567", "0000000000001", "0754" and
// "2".
std::string TVozuBancoHSBC::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string& carteira = titulo->Carteira();
  // Checked first, because below this point anything that isn't CSB is laid out as CNR.
  if (!CarteiraCSB(carteira) && !CarteiraCNR(carteira))
    throw vero::rtl::Exception("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
  const std::string nossoNumero = FormataNossoNumero(titulo);
  const TVozuCedente* c = Cedente();
  if (CarteiraCSB(carteira))
    return Ultimos(PadLeft(nossoNumero, 13, '0'), 11) + PadLeft(OnlyNumber(c->Agencia()), 4, '0') +
           PadLeft(OnlyNumber(c->Conta()), 5, '0') + PadLeft(OnlyNumber(c->ContaDigito), 2, '0') + "00" + "1";
  return PadLeft(Trim(c->CodigoCedente), 7, '0') + PadLeft(Ultimos(titulo->GetNossoNumero(), 13), 13, '0') +
         DataJuliana(titulo->Vencimento()) + "2";
}

// Both return readers come here for the text of a reason. The lookup key is the number with two
// digits, so 7 is searched as "07".
std::string TVozuBancoHSBC::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const std::string codigo = ZerosEsquerda(motivo, 2);
  const std::string texto = DescricaoMotivoRejeicaoTexto(tipo, codigo);
  // The code keeps its first two digits in the fallback text.
  return !texto.empty() ? texto : codigo.substr(0, 2) + " - Outros Motivos";
}

// ---- CNAB 400 remittance

void TVozuBancoHSBC::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const std::string agencia = OnlyNumber(c->Agencia());
  // The agency is written twice, as the layout asks, and the account goes with its digit in a
  // single field. This record has to be the first one pushed, so that the first detail finds one
  // line before it and takes sequence number 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(LayoutHeader400(), 400,
                                                         {
                                                             {"Agencia", agencia},
                                                             {"AgenciaConta", agencia},
                                                             {"Conta", OnlyNumber(c->Conta()) + c->ContaDigito},
                                                             {"NomeCedente", c->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

void TVozuBancoHSBC::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  // Only the registered collection has a nosso número that fits the record.
  if (!CarteiraCSB(titulo->Carteira()))
    throw EVidoZizave("Título " + Trim(titulo->NumeroDocumento) + ": a carteira \"" + titulo->Carteira() +
                      "\" não é registrada e não entra na remessa CNAB 400 do HSBC");
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string agencia = OnlyNumber(c->Agencia());
  const std::string instrucao =
      CodigoRemessaDoTipo(kInstrucoesRemessaHSBC, titulo->OcorrenciaOriginal()->Tipo, false, "01");
  const std::string especie = Trim(titulo->EspecieDoc);
  // Starts as the title's own value, so a kind missing from kEspecies is sent as typed.
  std::string codigoEspecie = titulo->EspecieDoc;
  for (const auto& linha : kEspecies)
    if (especie == linha[0]) codigoEspecie = linha[1];

  // Rebate, or the fine as its instruction asks, or zeros.
  const std::string instrucao1 = Trim(titulo->Instrucao1);
  // Every fine form below needs a percentage above zero; without one the field stays at zeros,
  // whatever the instruction says.
  const bool multa = titulo->PercentualMulta > 0;
  const int64_t percentual = CentesimosParCNAB(titulo->PercentualMulta);
  // The fine as an amount in cents: a 1000.00 title at 2% gives 20.00, so 2000, written as
  // "0000002000" in ten columns.
  const int64_t valorMulta =
      CentavosMeioAcima(Currency::FromDouble(titulo->ValorDocumento().ToDouble() * titulo->PercentualMulta / 100));
  const int64_t diasMulta = DistanciaDias(titulo->Vencimento(), titulo->DataMulta);
  // Each branch fills exactly thirteen characters, the width of the ValorAbatimento field. A
  // rebate sent with code 04 or 05 wins over a fine, because both use the same columns. For a 2%
  // fine dated 2024-03-16, instruction 15 gives "160324", "0200" and three blanks, while 73 with
  // one day after the due date gives six blanks, "0200" and "001".
  std::string abatimentoOuMulta(13, '0');
  if ((instrucao == "04" || instrucao == "05") && titulo->ValorAbatimento > Currency{})
    abatimentoOuMulta = ZerosEsquerda(CentavosMeioAcima(titulo->ValorAbatimento), 13).substr(0, 13);
  else if ((instrucao1 == "15" || instrucao1 == "16") && multa)
    abatimentoOuMulta = FormatarData("ddmmyy", titulo->DataMulta) + DiasCortados(percentual, 4) + Space(3);
  else if (instrucao1 == "22" && multa)
    abatimentoOuMulta = DiasCortados(valorMulta, 10) + DiasCortados(diasMulta, 3);
  else if (instrucao1 == "24" && multa)
    abatimentoOuMulta = DiasCortados(valorMulta, 10) + "000";
  else if ((instrucao1 == "73" || instrucao1 == "74") && multa)
    abatimentoOuMulta = Space(6) + DiasCortados(percentual, 4) + DiasCortados(diasMulta, 3);

  // Any other kind of payer keeps "99".
  std::string tipoSacado = "99";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";
  // The title has a single discount, which is repeated in all three discount slots of the record;
  // with no valid date, all three dates are zeros.
  const std::string dataDesconto = DataDescontoHSBC(titulo);
  // The account and its digit share seven columns, five and two. The hyphen-free CSB number comes
  // from FormataNossoNumero and fills the eleven columns at 63. DiasProtesto is left blank, not
  // zero, when the title has no protest date.
  const std::string registro = MontarRegistroCNAB(
      LayoutDetalhe400(), 400,
      {
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", agencia},
          {"AgenciaConta", agencia},
          {"Conta", OnlyNumber(c->Conta()) + c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", OnlyNumber(FormataNossoNumero(titulo))},
          {"DataDesconto1", dataDesconto},
          {"ValorDesconto1", titulo->ValorDesconto},
          {"DataDesconto2", dataDesconto},
          {"ValorDesconto2", titulo->ValorDesconto},
          {"Ocorrencia", instrucao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", codigoEspecie},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", titulo->Instrucao1},
          {"Instrucao2", titulo->Instrucao2},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", abatimentoOuMulta},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + s->Numero + s->Complemento},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP.substr(0, 5)},
          {"SufixoCEP", s->CEP.size() > 5 ? s->CEP.substr(5, 3) : std::string()},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->SacadoAvalista()->NomeAvalista},
          {"TipoBoleto", c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? " " : "S"},
          {"DiasProtesto", titulo->DataProtesto() != 0
                               ? DiasCortados(DistanciaDias(titulo->DataProtesto(), titulo->Vencimento()), 2)
                               : std::string("  ")},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuBancoHSBC::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // Counts the lines already present, so it must come last: after a header and three details it
  // takes number 5.
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(LayoutTrailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

std::string TVozuBancoHSBC::MontarHeaderRemessa240(int) {
  throw EVidoZizave("O banco HSBC não recebe remessa CNAB 240: use o layout CNAB 400");
}

// ---- CNAB 400 return

void TVozuBancoHSBC::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // Both the assignor and the title list of the component are overwritten here, so the bank and
  // assignor checks run before the first change to either.
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = kHeaderRetorno400;
  // A bank field that is not a number becomes -1 and so fails the comparison instead of passing as
  // some valid code.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  // Decides which columns hold the nosso número, the SeuNumero and the credit date, and whether
  // the assignor's tax number is replaced.
  const bool cnr = LerTextoCNAB(h, "Servico", l0) == "COBRANCA CNR";
  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", l0));
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(h, "ContaDigito", l0);
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string codigo = LerCampoCNAB(h, "CodigoCedente", l0);
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  // In a CNR file the credit date is read from each detail instead.
  if (!cnr) boleto->DataCreditoLanc = LerDataCNAB(h, "DataCredito", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));

  const TLayoutCNAB d = LayoutRetorno400();
  const std::string l1 = LinhaOuVazia(retorno, 1);
  // A CPF is right-aligned in the fourteen columns, so it starts at 7 and a CNPJ at 4. CampoLinha
  // takes first and last column, unlike the layout tables, which take start and width. With any
  // other type the number stays empty and the check below is skipped.
  const std::string inscricao = LerCampoCNAB(d, "TipoInscricao", l1);
  std::string cnpjcpf;
  if (inscricao == "11") cnpjcpf = CampoLinha(l1, 7, 17);
  if (inscricao == "14") cnpjcpf = CampoLinha(l1, 4, 17);

  // With LeCedenteRetorno set, the file's assignor is accepted as it comes; otherwise it must
  // match the registered one.
  if (!boleto->LeCedenteRetorno) {
    if (!cnpjcpf.empty() && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
      throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
    const std::string codigoCedente = OnlyNumber(c->CodigoCedente);
    // The two defaults differ on purpose of the comparison: an unreadable code in the file gives
    // -1 and an unreadable registered one 0, so they can't match each other. The account check
    // below works the same way.
    if (vero::rtl::StrToIntDef(codigo, -1) != vero::rtl::StrToIntDef(codigoCedente, 0))
      FalhaCedente("Cedente", codigoCedente, codigo);
    if (agencia != OnlyNumber(c->Agencia())) FalhaCedente("Agencia", OnlyNumber(c->Agencia()), agencia);
    const int contaArquivo = vero::rtl::StrToIntDef(conta, -1);
    if (contaArquivo != vero::rtl::StrToIntDef(c->Conta(), 0))
      FalhaCedente("Conta", std::to_string(vero::rtl::StrToIntDef(c->Conta(), 0)),
                   std::to_string(vero::rtl::StrToIntDef(conta, 0)));
  }
  // From here the file's values replace the assignor's in both modes, whether or not the checks
  // ran.
  c->Nome = nome;
  // The kind first, so the tax number is checked as the file's kind.
  c->SetTipoInscricao(inscricao == "11" ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (!cnr) c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  c->SetConta(conta);
  c->AgenciaDigito.clear();
  c->ContaDigito = contaDigito;
  // Emptied so that the list holds only the titles of this file.
  boleto->ListadeBoletos()->Clear();

  const TCampoCNAB& motivos = CampoExistenteCNAB(d, "Motivos");
  // Skips the header and the last line, which is the trailer. Writing i + 1 < size avoids the
  // wrap-around that size - 1 would have on an empty vector.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", l) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = cnr ? CampoLinha(l, 117, 122) : LerCampoCNAB(d, "SeuNumeroCSB", l);
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", l);
    const std::string campoOcorrencia = LerCampoCNAB(d, "Ocorrencia", l);
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(campoOcorrencia)));
    const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
    // Two blanks count as occurrence 0, since StrToInt would throw on them.
    const int ocorrencia = vero::rtl::StrToInt(campoOcorrencia == "  " ? "00" : campoOcorrencia);
    // Occurrence 19 answers with a letter in column 295, not with reason codes: "A" is accepted
    // and anything else is described as discarded.
    if (ocorrencia == 19) {
      const std::string aceite = LerCampoCNAB(d, "AceiteProtesto", l);
      titulo->MotivoRejeicaoComando.push_back(aceite);
      titulo->DescricaoMotivoRejeicaoComando.push_back(aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string campos = LerCampoCNAB(motivos, l);
      for (size_t m = 0; m < 5; ++m) {
        std::string motivo = campos.substr(2 * m, 2);
        if (motivo == "  ") motivo = "00";
        const int numero = vero::rtl::StrToInt(motivo);
        // For these occurrences the first code is recorded even when it is 00, and gets its text
        // from the table. For the others a first code of 00 becomes "Sem Motivo", and later zeros
        // are dropped in both cases. So "0500000000" under occurrence 3 gives only reason 05, and
        // all zeros under occurrence 6 gives one looked-up 00.
        const bool sempre = m == 0 && (ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10 ||
                                       ocorrencia == 15 || ocorrencia == 17);
        if (m == 0 && !sempre && numero == 0) {
          titulo->MotivoRejeicaoComando.push_back("00");
          titulo->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
        } else if (sempre || numero != 0) {
          titulo->MotivoRejeicaoComando.push_back(motivo);
          titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, numero));
        }
      }
    }
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", l);
    titulo->SetVencimento(LerDataCNAB(d, "Vencimento", l));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    titulo->ValorIOF = Currency{};
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    titulo->ValorOutrosCreditos = Currency{};
    // The carteira goes in before the nosso número, because the permitted length of the number
    // depends on it.
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", l));
    titulo->SetNossoNumero(LerCampoCNAB(d, cnr ? "NossoNumeroCNR" : "NossoNumeroCSB", l));
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = Currency{};
    // A blank or zero date leaves DataCredito as the new title had it.
    if (cnr && NumeroOuZero(CampoLinha(l, 83, 88)) != 0) titulo->DataCredito = LerDataCNAB(d, "DataCreditoCNR", l);
  }
}

// ---- CNAB 240 return

void TVozuBancoHSBC::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  // Compared as text before anything is changed, so a file from another bank leaves the component
  // as it was.
  if (CampoLinha(l0, 1, 3) != "399")
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const std::string agencia = Trim(CampoLinha(l0, 53, 57));
  const std::string conta = Trim(CampoLinha(l0, 59, 70));
  const std::string contaDigito = CampoLinha(l0, 71, 71);
  const std::string nome = TextoRetornoCNAB(Trim(CampoLinha(l0, 73, 102)));
  boleto->DataArquivo = DataRetornoCNAB8(l0, 144);
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(CampoLinha(l0, 158, 163)));
  // A zero date in the batch header keeps the previous DataCreditoLanc. Six of the eight columns
  // are enough to tell an empty date.
  if (NumeroOuZero(CampoLinha(l1, 200, 205)) != 0) boleto->DataCreditoLanc = DataRetornoCNAB8(l1, 200);
  const std::string cnpjcpf = c->TipoInscricao() == TVozuPessoaCedente::pJuridica
                                  ? Ultimos(Trim(CampoLinha(l1, 19, 33)), 14)
                                  : Ultimos(Trim(CampoLinha(l1, 23, 33)), 11);
  // Runs before the block below, while the assignor still holds its registered data to compare
  // with.
  ConfereCedenteRetorno(agencia, conta + contaDigito, cnpjcpf, true);
  // Unlike in the CNAB 400 reader, the assignor is replaced only when the caller asked for it to
  // be read from the file. The code is then rebuilt from account and digit.
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetTipoInscricao(CampoLinha(l1, 18, 18) == "1" ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF(cnpjcpf);
    c->SetAgencia(agencia);
    c->SetConta(conta);
    c->AgenciaDigito = "0";
    c->ContaDigito = contaDigito;
    c->CodigoCedente = conta + contaDigito;
  }
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB t = LayoutSegmentoT();
  const TLayoutCNAB u = LayoutSegmentoU();
  // Points to the title opened by the latest T segment, which the U segment after it completes. A
  // U before any T has no title and is skipped, and so are other segments.
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string segmento = CampoLinha(l, 14, 14);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      const std::string documento = LerCampoCNAB(t, "NumeroDocumento", l);
      titulo->SeuNumero = Trim(documento);
      titulo->NumeroDocumento = documento;
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(t, "Ocorrencia", l)));
      titulo->SetVencimento(LerDataCNAB(t, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(t, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(t, "ValorDespesaCobranca", l);
      // Set ahead of the nosso número, as in the CNAB 400 reader.
      titulo->SetCarteira(LerCampoCNAB(t, "Carteira", l));
      titulo->SetNossoNumero(LerCampoCNAB(t, "NossoNumero", l));
      const std::string motivos = LerCampoCNAB(t, "Motivos", l);
      titulo->MotivoLiquidacao = motivos;
      // Only blank codes are passed over here; a "00" is recorded and described like any other.
      for (size_t m = 0; m < 5; ++m) {
        const std::string motivo = motivos.substr(2 * m, 2);
        if (Trim(motivo).empty()) continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(motivo))));
      }
      TVozuTituloLiquidacao* liquidacao = titulo->Liquidacao();
      const int banco = static_cast<int>(NumeroOuPadrao(LerCampoCNAB(t, "BancoCobrador", l), -1));
      // A collecting bank of zero is taken as HSBC itself, while a field that is not a number
      // stays -1.
      liquidacao->Banco = banco == 0 ? 399 : banco;
      liquidacao->Agencia = LerCampoCNAB(t, "AgenciaCobradora", l);
      liquidacao->Origem.clear();
      liquidacao->FormaPagto.clear();
    } else if (segmento == "U" && titulo != nullptr) {
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", l);
      titulo->ValorPago = LerValorCNAB(u, "ValorPago", l);
      // ValorRecebido takes the net amount, and the amount paid is kept apart in ValorPago.
      titulo->ValorRecebido = LerValorCNAB(u, "ValorLiquido", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", l);
      // Both dates are set only when their first six digits are not all zero, so an empty column
      // doesn't overwrite the title's date.
      if (NumeroOuZero(CampoLinha(l, 138, 143)) != 0) titulo->DataOcorrencia = DataRetornoCNAB8(l, 138);
      if (NumeroOuZero(CampoLinha(l, 146, 151)) != 0) titulo->DataCredito = DataRetornoCNAB8(l, 146);
    }
  }
}

}  // namespace vero::boleto
