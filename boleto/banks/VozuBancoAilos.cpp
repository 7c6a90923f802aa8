/*
 * Writes the CNAB 240 and CNAB 400 remittances of bank 085, reads both kinds of return and
 * composes the nosso número and barcode of its boletos. The tables at the top place each field in
 * its record; the methods fill or read those fields by name, so a name must match in both places.
 * A remittance is made in the order header, details, trailer: the CNAB 240 methods carry counters
 * and a running total in members between the calls, while the CNAB 400 ones number records from
 * the size of the list. The readers check the header, empty the title list and create one title
 * per detail.
 */
#include "boleto/banks/VozuBancoAilos.h"

#include <algorithm>
#include <array>
#include <span>

#include "boleto/banks/tabelas/VozuBancoAilosOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Names the bank in each layout that is derived from a standard record. In the tables that follow,
// a field is its name, its first position counted from 1, its length, its format and, where given,
// a fixed value.
constexpr std::string_view kBanco = "Ailos";

// The CNAB 240 headers, segments Q and R and the trailers are the
// standard's records with the bank's code.
constexpr TDiferencaCNAB kCodigoBanco[] = {
    TrocarCampo({"Banco", 1, 3, F::Numero, "085"}),
};
// The static table is built on the first call, from the standard record and the bank's
// differences, and reused by later calls. The other layout functions of this block follow the same
// pattern, each over its own standard record.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderArquivo240, kCodigoBanco};
  return t;
}
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderLote240, kCodigoBanco};
  return t;
}
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoQ, kCodigoBanco};
  return t;
}
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoR, kCodigoBanco};
  return t;
}
TLayoutCNAB TrailerLote240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::TrailerLote240, kCodigoBanco};
  return t;
}
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::TrailerArquivo240, kCodigoBanco};
  return t;
}

// Issuer and distribution in one code; the collecting branch's digit and
// the write-off days are left blank.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"Banco", 1, 3, F::Numero, "085"}),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("DigitoAgenciaCobradora"),
    RemoverCampo("DiasBaixa"),
    IncluirCampo({"EmissaoDistribuicao", 61, 2, F::Numero}),
};
// The added EmissaoDistribuicao takes positions 61 and 62 together, which is why the two separate
// fields are removed first. The detail writer supplies both digits at once, such as "22" when the
// client issues the form.
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// Up to 200 characters of the title's messages in five lines.
constexpr TCampoCNAB kSegmentoS[] = {
    {"Banco", 1, 3, F::Numero, "085"},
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

// The return's records: only the fields read.
constexpr TCampoCNAB kRetornoHeader240[] = {
    {"Banco", 1, 3, F::Numero},
    {"TipoInscricao", 18, 1, F::Numero},
    {"CNPJCPF", 19, 14, F::Texto},
    {"Convenio", 33, 20, F::Texto},
    {"Agencia", 53, 5, F::Texto},
    {"Conta", 60, 11, F::Texto},
    {"NomeCedente", 73, 30, F::Texto},
    {"DataArquivo", 144, 8, F::Data},
    {"NumeroArquivo", 158, 6, F::Numero},
};
// Amounts are digits in cents without a separator, so 000000000015025 is 150.25. Motivos holds up
// to five reason codes of two characters. TipoRegistro and Segmento are also used to tell the kind
// of every line in the reading loop, so they must stay at positions that the other detail segments
// share.
constexpr TCampoCNAB kSegmentoT[] = {
    {"TipoRegistro", 8, 1, F::Texto},
    {"Segmento", 14, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"NossoNumero", 38, 20, F::Texto},
    {"Carteira", 58, 1, F::Texto},
    {"NumeroDocumento", 59, 15, F::Texto},
    {"Vencimento", 74, 8, F::Data},
    {"ValorDocumento", 82, 15, F::Centavos},
    {"SeuNumero", 106, 25, F::Texto},
    {"ValorDespesaCobranca", 199, 15, F::Centavos},
    {"Motivos", 214, 10, F::Texto},
};
// Has no record type or segment letter of its own, because the reader has already told the line
// apart through the segment T fields. The values complete the title that the preceding segment T
// created.
constexpr TCampoCNAB kSegmentoU[] = {
    {"ValorMoraJuros", 18, 15, F::Centavos},
    {"ValorDesconto", 33, 15, F::Centavos},
    {"ValorAbatimento", 48, 15, F::Centavos},
    {"ValorIOF", 63, 15, F::Centavos},
    {"ValorRecebido", 78, 15, F::Centavos},
    {"ValorOutrosCreditos", 108, 15, F::Centavos},
    {"DataOcorrencia", 138, 8, F::Data},
    {"DataCredito", 146, 8, F::Data},
};

// CNAB 400: the header names branch, account and agreement; the detail
// (type 7) is the bank's own over the standard's payer block.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Zeros41", 41, 6, F::Numero, "0"}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "085"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "AILOS"}),
    IncluirCampo({"NumeroRemessa", 101, 7, F::Numero}),
    IncluirCampo({"Convenio", 130, 7, F::Numero}),
};
// The five fields from Agencia to Zeros41 fill positions 27 to 46 without a gap, in widths of 4,
// 1, 8, 1 and 6. Changing one width means moving the fields after it.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// SeuNumero, NossoNumero and Carteira stand at 39, 64 and 107 here and in the return's detail, so
// the values sent are found again at the same places. Caracteristica is five characters wide to
// take a code and a suffix together, such as "02VIN". The fixed zero fields need no value from the
// writer.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("DataDesconto"),
    RemoverCampo("ValorIOF"),
    TrocarCampo({"TipoRegistro", 1, 1, F::Numero, "7"}),
    TrocarCampo({"SeuNumero", 39, 25, F::Texto}),
    TrocarCampo({"NomeSacado", 235, 37, F::Texto}),
    IncluirCampo({"TipoInscricaoCedente", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 22, 1, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Convenio", 32, 7, F::Numero}),
    IncluirCampo({"NossoNumero", 64, 17, F::Numero}),
    IncluirCampo({"Zeros81", 81, 4, F::Numero, "0"}),
    IncluirCampo({"Modalidade", 92, 3, F::Numero}),
    IncluirCampo({"Zeros95", 95, 7, F::Numero, "0"}),
    IncluirCampo({"Caracteristica", 102, 5, F::Texto}),
    IncluirCampo({"Carteira", 107, 2, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "085"}),
    IncluirCampo({"Zeros143", 143, 4, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao", 157, 2, F::Numero}),
    IncluirCampo({"Zeros159", 159, 2, F::Numero, "0"}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    IncluirCampo({"Zeros174", 174, 6, F::Numero, "0"}),
    IncluirCampo({"Zeros193", 193, 13, F::Numero, "0"}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The fine follows its title's detail as a record of its own.
constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "5"},
    {"Identificacao", 2, 2, F::Numero, "99"},
    {"TipoMulta", 4, 1, F::Numero, "2"},
    {"DataMulta", 5, 6, F::Data},
    {"PercentualMulta", 11, 12, F::Numero},
    {"", 23, 372, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Fields are found by name, so the order of the rows has no effect and the bank's number can stand
// first. CodigoCedente reads positions 41 to 46, which the remittance header fills with zeros.
constexpr TCampoCNAB kRetornoHeader400[] = {
    {"Banco", 77, 3, F::Numero},
    {"Agencia", 27, 4, F::Texto},
    {"AgenciaDigito", 31, 1, F::Texto},
    {"Conta", 32, 8, F::Texto},
    {"ContaDigito", 40, 1, F::Texto},
    {"CodigoCedente", 41, 6, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"DataArquivo", 95, 6, F::Data},
};
// The widths of the amounts differ: most have 13 digits, but ValorDespesaCobranca has 7, so it can
// hold at most 99,999.99. A detail is recognised by "7" in TipoRegistro, the same type that the
// remittance writes.
constexpr TCampoCNAB kRetornoDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"SeuNumero", 39, 25, F::Texto},
    {"NossoNumero", 64, 17, F::Texto},
    {"Motivo", 87, 2, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Ocorrencia", 109, 2, F::Texto},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"DataCredito", 176, 6, F::Data},
    {"ValorDespesaCobranca", 182, 7, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"ValorRecebido", 306, 13, F::Centavos},
};

// Holds pointers to functions and not finished layouts, so a layout is built when it is first
// asked for. The plus sign turns a lambda without captures into a plain function pointer, the same
// type as the named functions. The fine record and the return headers are not listed here; the
// methods use those tables directly.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoS = +[] { return TLayoutCNAB(kSegmentoS); },
      .SegmentoT = +[] { return TLayoutCNAB(kSegmentoT); },
      .SegmentoU = +[] { return TLayoutCNAB(kSegmentoU); },
      .TrailerLote240 = &TrailerLote240,
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = +[] { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); },
      .Retorno400 = +[] { return TLayoutCNAB(kRetornoDetalhe400); },
  };
  // The table is static, so the reference stays valid after the constructor has passed it on.
  return kLayouts;
}

// The digits of a text as a number written back without leading zeros;
// a text without digits fails as the conversion does.
std::string NumeroSemZeros(const std::string& texto) { return std::to_string(vero::rtl::StrToInt64(OnlyNumber(texto))); }

// The digits as a number that fits 64 bits, 0 otherwise.
int64_t Numero64OuZero(const std::string& texto) { return vero::rtl::StrToInt64Def(OnlyNumber(texto), 0); }

// A reason list and the text of a code it lacks, for a group of kinds.
struct TGrupoMotivos {
  // The kinds of occurrence that share this group. A group with fewer than three leaves the
  // remaining places at the enumeration's zero value, so they must not be searched.
  std::array<T, 3> Tipos;
  // How many places of Tipos are in use; the search stops there, otherwise the zero-filled rest
  // could match a kind that does not belong to the group.
  size_t QtdeTipos;
  // Points to a table that outlives the group and is not owned by it. Several groups may point to
  // the same one, as those of CNAB 400 do.
  const TTabelaMotivosCNAB* Lista;
  // The kind under which the list is searched, whichever member of the group was asked for. In
  // CNAB 240, for example, a reason for toRetornoBaixado is looked up under toRetornoLiquidado.
  T Sob;
  // Returned when the kind belongs to the group but the list has no such code; a kind outside
  // every group gives an empty text instead.
  const char* SemTexto;
};
}  // namespace

// The caller owns the bank that is returned, while the owner is passed on as a plain pointer.
std::unique_ptr<TVozuBancoClass> CriarBancoAilos(TVozuBanco* owner) { return std::make_unique<TVozuBancoAilos>(owner); }

// Sets the tables and sizes that the rest of the class relies on, so it must run before any record
// is written or read. Numero is an integer and loses the leading zero of 085; the barcode pads it
// back to three digits and the record layouts carry the literal text. The two version numbers go
// into the CNAB 240 file and batch headers.
TVozuBancoAilos::TVozuBancoAilos(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasAilos);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 0;
  Nome = "AILOS";
  Numero = 85;
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 8;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 87;
  LayoutVersaoLote = 45;
}

// Joins the account with its digit, in 8 places, to the title's number in 9 places, 17 digits in
// all. Account 1234 with digit 5 and number 678 give 00012345 and 000000678, hence
// 00012345000000678. Both parts go through NumeroSemZeros, so a part without digits raises an
// error and no number made of zeros comes out.
std::string TVozuBancoAilos::ComporNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  // The account first: an empty one with an empty digit fails here, before
  // the nosso número's own check.
  const std::string conta = PadLeft(NumeroSemZeros(c->Conta() + c->ContaDigito), 8, '0');
  const std::string sequencia = PadLeft(NumeroSemZeros(titulo->GetNossoNumero()), 9, '0');
  return conta + sequencia;
}

// Weighs the 17 digits of the composed number with weights between 9 and 2 and takes the sum
// modulo 11. The weights are set after CalculoPadrao so that its defaults do not replace them, and
// because the calculator is obtained by reference they are set again on every call.
std::string TVozuBancoAilos::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Documento = ComporNossoNumero(titulo);
  calc.Calcular();
  // The remainder itself is the digit; 10 is written 1.
  const int resto = calc.Soma % 11;
  // A sum of 45 leaves 1 and a sum of 43 leaves 10, and both are written 1, so the result is one
  // character in every case.
  return resto < 10 ? std::to_string(resto) : std::string("1");
}

// The size is the same whatever the arguments are, so they are left unnamed. The account is
// required because it forms the first part of the nosso número; without it the caller gets an
// exception instead of a size.
int TVozuBancoAilos::CalculaTamanhoNossoNumero(const std::string&, const std::string&, const std::string&) {
  if (Cedente()->Conta().empty()) throw vero::rtl::Exception("Banco Cecred requer que a Conta seja informada.");
  return kTamanhoNossoNumero;
}

// Prints the 17 digits as they are composed, without separators and without the check digit of
// DigitoNossoNumero.
std::string TVozuBancoAilos::FormataNossoNumero(TVozuTitulo* titulo) { return ComporNossoNumero(titulo); }

// Branch 0101 with digit 2 and account 00012345 with digit 6 print as 0101-2/12345-6: the branch
// keeps its zeros and the account loses them. An account that is not a plain number prints as 0,
// since it is converted without first keeping its digits.
std::string TVozuBancoAilos::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) + "-" +
         c->ContaDigito;
}

std::string TVozuBancoAilos::DefineLocalPagamento() {
  return "Pagar preferencialmente nas cooperativas do Sistema Ailos.";
}

// Gives 1 for protest, counted in calendar or in working days, 2 for negativação and 3 for
// everything else. Segment P sends this code, and DefineDadosProtestoNegativacao uses it to choose
// the dates, so the two cannot disagree.
std::string TVozuBancoAilos::CodigoNegativacaoProtesto(TVozuTitulo* titulo) {
  switch (titulo->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido:
    case TVozuCodigoNegativacao::cnProtestarUteis: return "1";
    case TVozuCodigoNegativacao::cnNegativar: return "2";
    default: return "3";
  }
}

// The body is empty, so this call accepts any account digit and raises no error.
void TVozuBancoAilos::ValidaContaDigito() {}

// Builds 43 digits and lets InserirDigitoCodigoBarras add the check digit that makes them 44. They
// are bank 3, currency 1, due factor 4, amount 10, then the free field of 25: agreement 6, account
// 8, sequence 9 and carteira 2. Each part must keep its width, because a reader finds the parts by
// position.
std::string TVozuBancoAilos::ComporCodigoBarras(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string convenio = PadLeft(std::to_string(Numero64OuZero(c->Convenio)), 6, '0');
  // 64-bit readings: a long sequence keeps its first digits instead of
  // turning into zeros a bank would credit to another title.
  const std::string conta = Poem_Zeros(Numero64OuZero(c->Conta() + c->ContaDigito), 8);
  // Unlike ComporNossoNumero, a number without digits becomes zeros here and raises nothing.
  const std::string sequencia = Poem_Zeros(Numero64OuZero(titulo->GetNossoNumero()), 9);
  // A carteira of one character is filled on the right, so "1" becomes "10", and a longer one is
  // cut to its first two characters.
  const std::string carteira = PadRight(titulo->Carteira(), TamanhoCarteira, '0').substr(0, 2);
  // The amount is in cents: 150.25 fills its ten places as 0000015025.
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             Poem_Zeros(CentavosMeioAcima(titulo->ValorDocumento()), 10) + convenio + conta +
                             sequencia + carteira;
  // A letter in the carteira would make a barcode no reader takes.
  return InserirDigitoCodigoBarras(codigo);
}

// Finds the first group that contains the kind of occurrence and looks the reason up in that
// group's list. The groups depend on the LayoutRemessa that is configured, not on the file being
// read, so that setting must match the return before it is processed.
std::string TVozuBancoAilos::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  static const TGrupoMotivos k240[] = {
      {{T::toRetornoInstrucaoRejeitada, T::toRetornoRegistroConfirmado, T::toRetornoRegistroRecusado}, 3,
       &kMotivosRejeicao240Ailos, T::toRetornoRegistroRecusado, "Ocorrencia(02,03,26)- retorno não mapeado"},
      {{T::toRetornoDebitoTarifas}, 1, &kMotivosTarifa240Ailos, T::toRetornoDebitoTarifas,
       "Tarifas, retorno não mapeado"},
      {{T::toRetornoBaixado, T::toRetornoLiquidado, T::toRetornoLiquidadoAposBaixaOuNaoRegistro}, 3,
       &kMotivosLiquidacao240Ailos, T::toRetornoLiquidado, "Liquidado, retorno não mapeado"},
      {{T::toRetornoDevolvidoPeloCartorio}, 1, &kMotivosCartorio240Ailos, T::toRetornoDevolvidoPeloCartorio,
       "Devolvido Cartorio, retorno não mapeado"},
  };
  static const TGrupoMotivos k400[] = {
      {{T::toRetornoBaixado}, 1, &kMotivos400Ailos, T::toRetornoBaixado, "Baixado, Motivo não mapeado"},
      {{T::toRetornoComandoRecusado}, 1, &kMotivos400Ailos, T::toRetornoComandoRecusado,
       "Recusado, Motivo não mapeado"},
      {{T::toRetornoLiquidado, T::toRetornoLiquidadoEmCartorio}, 2, &kMotivos400Ailos, T::toRetornoLiquidado,
       "Liquidado, retorno não mapeado"},
      {{T::toRetornoRegistroConfirmado}, 1, &kMotivos400Ailos, T::toRetornoRegistroConfirmado,
       "Confirmado, retorno não mapeado"},
  };
  const bool c240 = VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240;
  for (const TGrupoMotivos& g : c240 ? std::span<const TGrupoMotivos>(k240) : std::span<const TGrupoMotivos>(k400)) {
    const auto fim = g.Tipos.begin() + static_cast<std::ptrdiff_t>(g.QtdeTipos);
    if (std::find(g.Tipos.begin(), fim, tipo) == fim) continue;
    // The reason arrives as an integer, so a code read as "03" is looked up as "3".
    const TMotivoCNAB* m = MotivoDoCodigo(*g.Lista, g.Sob, std::to_string(motivo));
    return m != nullptr ? std::string(m->Texto) : std::string(g.SemTexto);
  }
  // Kinds that no group covers have no described reasons, which callers receive as an empty text.
  return {};
}

// ---- CNAB 240 ----

std::string TVozuBancoAilos::MontarHeaderRemessa240(int numeroRemessa) {
  // Clears the total and the R and S counters that the details will add to, so this must run
  // before the first title of a file. The numbering of the segments is not cleared here; the
  // trailer does that when it closes the file.
  ValorTotalTitulos = Currency{};
  QtdeRegistrosR = 0;
  QtdeRegistrosS = 0;
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "2" : "1";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  // The values that both headers need are gathered once, so the file header and the batch header
  // name the same account and remittance number.
  const TValoresCNAB conta = {
      {"TipoInscricao", inscricao},
      {"CNPJCPF", cnpjcpf},
      {"Convenio", c->Convenio},
      {"Agencia", OnlyNumber(c->Agencia())},
      {"AgenciaDigito", PadRight(c->AgenciaDigito, 1, '0')},
      {"Conta", OnlyNumber(c->Conta())},
      {"ContaDigito", PadRight(c->ContaDigito, 1, '0')},
      {"DigitoAgenciaConta", c->DigitoVerificadorAgenciaConta},
      {"NumeroRemessa", numeroRemessa},
  };
  TValoresCNAB arquivo = conta;
  arquivo.insert(arquivo.end(), {
                                    {"NomeCedente", vero::rtl::UpperCase(TiraAcentos(PadRight(c->Nome, 30, ' ')))},
                                    {"NomeBanco", Nome},
                                    {"DataGeracao", TValorCNAB::Data(agora)},
                                    {"HoraGeracao", FormatarData("hhnnss", agora)},
                                    {"VersaoLayout", LayoutVersaoArquivo},
                                });
  TValoresCNAB lote = conta;
  lote.insert(lote.end(), {
                              {"VersaoLote", LayoutVersaoLote},
                              {"NomeCedente", c->Nome},
                              {"DataGravacao", TValorCNAB::Data(agora)},
                          });
  // The two headers come back as one text with a line break inside. The trailer's arithmetic
  // relies on this, as it takes one entry of the remittance for the headers and the others for
  // titles.
  return MontarRegistroCNAB(HeaderArquivo240(), 240, arquivo) + kQuebraRegistroCNAB +
         MontarRegistroCNAB(HeaderLote240(), 240, lote);
}

// Leaves its result in two members that the segment P writer reads straight afterwards, so it has
// to be called again for each title.
void TVozuBancoAilos::DefineDadosProtestoNegativacao(TVozuTitulo* titulo) {
  const std::string codigo = CodigoNegativacaoProtesto(titulo);
  if (codigo == "1") {
    DataProtestoNegativacao = titulo->DataProtesto();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeProtesto());
  } else if (codigo == "2") {
    DataProtestoNegativacao = titulo->DataNegativacao();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeNegativacao());
  } else {
    // The zero date marks that there is neither protest nor negativação. Segment P then writes
    // "00" for the days, so the "3" set here does not reach that record.
    DataProtestoNegativacao = 0;
    DiasProtestoNegativacao = "3";
  }
}

// Writes segments P and Q for every title, R when there is a fine and S when there are messages,
// and returns them joined as one text. A call also adds to the total, to the numbering and to the
// R and S counters, so each title must be written once per file.
std::string TVozuBancoAilos::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string nosso = ComporNossoNumero(titulo);
  const std::string movimento =
      CodigoRemessaDoTipo(kMovimentosRemessaAilos, titulo->OcorrenciaOriginal()->Tipo, true, "01");
  // The code is the record's; the title keeps its own kind, so writing it
  // again gives the same code.
  const std::string especie = titulo->EspecieDoc == "DM" ? "02" : "04";

  std::string codigoMora = titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia     ? "1"
                           : titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal ? "2"
                                                                                       : "3";
  // The interest code and date are sent together or not at all: if the rate or the date is absent,
  // the date stays zero and the code becomes 3, whatever kind the title holds.
  std::string dataMora = "00000000";
  if (titulo->ValorMoraJuros > 0 && titulo->DataMoraJuros > 0) dataMora = FormatarData("ddmmyyyy", titulo->DataMoraJuros);
  else codigoMora = "3";
  const bool comDesconto = titulo->ValorDesconto > Currency{};

  std::string codigoMulta = "2";
  int64_t valorMulta = 0;
  if (titulo->CodigoMulta == TVozuCodigoMulta::cmPercentual || titulo->MultaValorFixo) {
    codigoMulta = "1";
    if (titulo->PercentualMulta > 0) {
      // Rate to four decimals times the amount, cut to four decimals, then to the cent.
      const int64_t taxa = Currency::FromDouble(titulo->PercentualMulta / 100.0).Raw();
      // Both raw values carry the scale, so the product is divided by it once. A rate of 2% on
      // 1,234.56 gives 24.6912, which is sent as 2469 cents. The 128-bit product is needed because
      // two scaled 64-bit values can overflow when multiplied.
      const auto produto =
          static_cast<int64_t>(static_cast<__int128>(titulo->ValorDocumento().Raw()) * taxa / Currency::Scale);
      valorMulta = CentavosMeioAcima(Currency::FromRaw(produto));
    }
  } else if (titulo->PercentualMulta > 0) {
    // Here the field takes the rate itself in hundredths of a percent, so 2% is sent as 200.
    valorMulta = CentesimosParCNAB(titulo->PercentualMulta);
  }

  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = "00"; break;  // no code for a pre-issued form: the field's fill
  }
  // This code goes into the Carteira field of segment P, so that field carries the title's
  // characteristic and not its carteira. A characteristic without a case of its own is sent as 1.
  std::string caracteristica = "1";
  switch (titulo->CaracTitulo) {
    case TVozuCaracTitulo::tcVinculada: caracteristica = "2"; break;
    case TVozuCaracTitulo::tcCaucionada: caracteristica = "3"; break;
    case TVozuCaracTitulo::tcDescontada: caracteristica = "4"; break;
    default: break;
  }
  const std::string protesto = CodigoNegativacaoProtesto(titulo);
  DefineDadosProtestoNegativacao(titulo);
  // The days are sent when the date that was just chosen falls after the due date, padded so that
  // 5 becomes "05". A missing date, or one on or before the due date, sends "00".
  const std::string diasProtesto =
      DataProtestoNegativacao != 0 && DataProtestoNegativacao > titulo->Vencimento()
          ? PadLeft(DiasProtestoNegativacao, 2, '0')
          : "00";
  ValorTotalTitulos = ValorTotalTitulos + titulo->ValorDocumento();

  // A zero counter means that no segment has been numbered since the last trailer. The start is
  // then three times the title's place in the list: the first title begins with segment 1, and a
  // title at index 2 would begin with 7. After that the counter advances by the segments actually
  // written.
  if (QtdeRegistrosLote == 0) QtdeRegistrosLote = 3 * VidoZizave()->ListadeBoletos()->IndexOf(titulo);
  std::vector<std::string> segmentos;
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"NumeroRegistro", ++QtdeRegistrosLote},
          {"Ocorrencia", movimento},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", PadRight(c->AgenciaDigito, 1, '0')},
          {"Conta", c->Conta()},
          {"ContaDigito", PadRight(c->ContaDigito, 1, '0')},
          {"NossoNumero", nosso},
          {"Carteira", caracteristica},
          {"TipoDocumento", "1"},
          {"EmissaoDistribuicao", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", codigoMora},
          {"DataMora", dataMora},
          {"ValorMora", titulo->ValorMoraJuros > 0 ? CentesimosParCNAB(titulo->ValorMoraJuros) : int64_t{0}},
          {"CodigoDesconto", titulo->CodigoDesconto == TVozuCodigoDesconto::cdSemDesconto ? "0" : "1"},
          {"DataDesconto",
           comDesconto && titulo->DataDesconto > 0 ? FormatarData("ddmmyyyy", titulo->DataDesconto) : "00000000"},
          {"ValorDesconto", comDesconto ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", "2"},
      }));
  // Uses the next number after segment P and repeats its movement code. The guarantor fields are
  // fixed to "none", so nothing about a guarantor is taken from the title.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"NumeroRegistro", ++QtdeRegistrosLote},
          {"Ocorrencia", movimento},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", s->CNPJCPF},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", "0"},
          {"CNPJCPFAvalista", "0"},
          {"NomeAvalista", ""},
      }));
  // Segment R exists for the fine, so the second and third discounts it also has room for are sent
  // as zeros. The fine starts on the interest date. The counter raised here feeds the record count
  // of the file trailer.
  if (titulo->PercentualMulta > 0) {
    segmentos.push_back(MontarRegistroCNAB(SegmentoR(), 240,
                                           {
                                               {"NumeroRegistro", ++QtdeRegistrosLote},
                                               {"Ocorrencia", movimento},
                                               {"CodigoDesconto2", "0"},
                                               {"DataDesconto2", TValorCNAB::Data(0)},
                                               {"ValorDesconto2", Currency{}},
                                               {"CodigoDesconto3", "0"},
                                               {"DataDesconto3", TValorCNAB::Data(0)},
                                               {"ValorDesconto3", Currency{}},
                                               {"CodigoMulta", codigoMulta},
                                               {"DataMulta", TValorCNAB::Data(titulo->DataMoraJuros)},
                                               {"PercentualMulta", valorMulta},
                                           }));
    ++QtdeRegistrosR;
  }
  // The messages are trimmed and joined with single spaces before being cut, so a line of the
  // record may begin in the middle of a message. A text of 95 characters gives 40, 40, 15 and two
  // empty parts; what lies beyond 200 is not sent.
  if (!titulo->Mensagem.empty()) {
    std::string m;
    for (const std::string& linha : titulo->Mensagem) m += Trim(linha) + " ";
    m = Trim(m);
    // The test on the size comes first because substr throws when its start lies beyond the end of
    // the text.
    auto parte = [&m](size_t i) { return i * 40 < m.size() ? m.substr(i * 40, 40) : std::string(); };
    segmentos.push_back(MontarRegistroCNAB(kSegmentoS, 240,
                                           {
                                               {"NumeroRegistro", ++QtdeRegistrosLote},
                                               {"Ocorrencia", movimento},
                                               {"Mensagem1", parte(0)},
                                               {"Mensagem2", parte(1)},
                                               {"Mensagem3", parte(2)},
                                               {"Mensagem4", parte(3)},
                                               {"Mensagem5", parte(4)},
                                           }));
    ++QtdeRegistrosS;
  }
  return JuntarRegistrosCNAB(segmentos);
}

// Expects the headers as one entry and each title as one more, with all its segments in that
// entry. It needs the total and the R and S counters, so it must come after the last detail.
std::string TVozuBancoAilos::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const auto titulos = static_cast<int64_t>(remessa.size()) - 1;
  // Three records per title are counted, whatever segments were written.
  const std::string lote = MontarRegistroCNAB(TrailerLote240(), 240,
                                              {
                                                  {"QtdeRegistros", 3 * titulos + 2},
                                                  {"QtdeSimples", titulos},
                                                  {"ValorSimples", CentavosMeioAcima(ValorTotalTitulos)},
                                              });
  // Counts two segments per title, the R and S segments written, and the four headers and
  // trailers. Three titles with two fines and one message give 2 + 1 + 6 + 4 = 13.
  const std::string arquivo = MontarRegistroCNAB(
      TrailerArquivo240(), 240, {{"QtdeRegistros", QtdeRegistrosR + QtdeRegistrosS + 2 * titulos + 4}});
  // Starts the numbering afresh for the next file; without it the next first title would continue
  // from the last segment of this one.
  QtdeRegistrosLote = 0;
  return lote + kQuebraRegistroCNAB + arquivo;
}

// Reads the header, checks the bank and the cedente, and then turns each pair of segments T and U
// into one title. The list is emptied after both checks, so a check that throws leaves the titles
// already there. An empty return fails at once, because at() throws when there is no first line.
void TVozuBancoAilos::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = kRetornoHeader240;
  ConfereNumeroBancoRetorno(LerCampoCNAB(h, "Banco", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataArquivo", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0));
  const std::string conta = OnlyNumber(LerCampoCNAB(h, "Conta", l0));
  ConfereCedenteRetorno("", "", cnpjcpf, false);
  // The cedente's own data are replaced by those of the file when this option is set; otherwise
  // the file is just compared with them by CNPJ or CPF.
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->SetConta(conta);
    c->SetAgencia(OnlyNumber(LerCampoCNAB(h, "Agencia", l0)));
    c->Convenio = OnlyNumber(Trim(LerCampoCNAB(h, "Convenio", l0)));
    c->SetTipoInscricao(LerNumeroCNAB(h, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                    : TVozuPessoaCedente::pJuridica);
  }
  boleto->ListadeBoletos()->Clear();
  // The file's nosso número field has 20 positions.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  // Widened before the loop, where SetNossoNumero receives the whole field of the file and not the
  // 17 digits that the remittance composes.
  TamanhoMaximoNossoNum = 20;

  // These two fields are looked up once, before the loop, because they are needed for the lines of
  // the whole file.
  const TCampoCNAB& tipoRegistro = CampoExistenteCNAB(kSegmentoT, "TipoRegistro");
  const TCampoCNAB& segmento = CampoExistenteCNAB(kSegmentoT, "Segmento");
  TVozuTitulo* titulo = nullptr;
  // Starts after the file header and stops before the last line, the file trailer. Writing the
  // bound as i + 1 keeps a short file from wrapping the unsigned size around. Batch headers and
  // trailers are passed over by their record type.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(tipoRegistro, l) != "3") continue;
    if (LerCampoCNAB(segmento, l) == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "SeuNumero", l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "NumeroDocumento", l));
      titulo->SetCarteira(LerCampoCNAB(kSegmentoT, "Carteira", l));
      // A due date of zeros or blanks means that none was sent, so the title keeps the value it
      // was created with.
      if (NumeroOuZero(LerCampoCNAB(kSegmentoT, "Vencimento", l)) != 0)
        titulo->SetVencimento(LerDataCNAB(kSegmentoT, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(kSegmentoT, "ValorDocumento", l));
      titulo->SetNossoNumero(LerCampoCNAB(kSegmentoT, "NossoNumero", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(kSegmentoT, "ValorDespesaCobranca", l);
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(kSegmentoT, "Ocorrencia", l)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      const std::string motivos = LerCampoCNAB(kSegmentoT, "Motivos", l);
      // Takes the field two characters at a time and passes over blank pairs, so "0302" followed
      // by blanks gives the reasons 03 and 02. Each code and its description are added together,
      // which keeps the two lists in step by index.
      for (size_t k = 0; k + 1 < motivos.size(); k += 2) {
        const std::string par = motivos.substr(k, 2);
        if (Trim(par).empty()) continue;
        titulo->MotivoRejeicaoComando.push_back(par);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(par))));
      }
    } else if (titulo != nullptr) {
      // Completes the title of the last segment T, so U must follow its T. Before the first T
      // there is no title to fill and the line is ignored.
      titulo->ValorMoraJuros = LerValorCNAB(kSegmentoU, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(kSegmentoU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(kSegmentoU, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(kSegmentoU, "ValorIOF", l);
      titulo->ValorRecebido = LerValorCNAB(kSegmentoU, "ValorRecebido", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(kSegmentoU, "ValorOutrosCreditos", l);
      if (NumeroOuZero(LerCampoCNAB(kSegmentoU, "DataOcorrencia", l)) != 0)
        titulo->DataOcorrencia = LerDataCNAB(kSegmentoU, "DataOcorrencia", l);
      if (NumeroOuZero(LerCampoCNAB(kSegmentoU, "DataCredito", l)) != 0)
        titulo->DataCredito = LerDataCNAB(kSegmentoU, "DataCredito", l);
    }
  }
}

// ---- CNAB 400 ----

void TVozuBancoAilos::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  // Starts the list of records, one entry per record, which the numbering of the details and the
  // trailer counts on. Branch, account and agreement are reduced to their digits, and one without
  // digits is sent as 0.
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", Numero64OuZero(c->Agencia())},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", Numero64OuZero(c->Conta())},
          {"ContaDigito", c->ContaDigito},
          {"NomeCedente", c->Nome},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
          {"NumeroRemessa", numeroRemessa},
          {"Convenio", Numero64OuZero(c->Convenio)},
      })));
}

// Appends the title's detail and, when there is a fine, a second record right after it. The
// conversions that can fail come before the first push_back, so an account, number or carteira
// that is not numeric leaves the list as it was.
void TVozuBancoAilos::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string nosso = ComporNossoNumero(titulo);
  const std::string instrucao =
      CodigoRemessaDoTipo(kMovimentosRemessaAilos, titulo->OcorrenciaOriginal()->Tipo, false, "01");

  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
  };
  // Stays empty when the title's kind is not in the table above.
  std::string especie;
  for (const auto& [nome, codigo] : kEspecies)
    if (titulo->EspecieDoc == nome) especie = std::string(codigo);

  // A characteristic is sent for carteiras 11 and 17 and is five blanks in other cases. The
  // carteira has to be a number, since StrToInt throws on anything else.
  std::string caracteristica = "     ";
  const int carteira = vero::rtl::StrToInt(titulo->Carteira());
  if (carteira == 11 || carteira == 17) {
    switch (titulo->CaracTitulo) {
      case TVozuCaracTitulo::tcVinculada: caracteristica = "02VIN"; break;
      case TVozuCaracTitulo::tcDescontada: caracteristica = "04DSC"; break;
      case TVozuCaracTitulo::tcVendor: caracteristica = "08VDR"; break;
      default: break;
    }
  }

  // With instruction 01 or 09 and a protest date after the due date, code 06 goes with the days
  // between the two: due on the 10th and protested on the 15th gives "05". Instruction 02 sends 44
  // without days. In the other cases both stay empty, and the days are written as two blanks.
  std::string protesto, dias;
  if ((instrucao == "01" || instrucao == "09") && titulo->DataProtesto() > 0 &&
      titulo->DataProtesto() > titulo->Vencimento()) {
    protesto = "06";
    dias = Poem_Zeros(DistanciaDias(titulo->DataProtesto(), titulo->Vencimento()), 2);
  } else if (instrucao == "02") {
    protesto = "44";
  }

  const std::string tipoSacado = s->Pessoa == TVozuPessoa::pFisica     ? "01"
                                 : s->Pessoa == TVozuPessoa::pJuridica ? "02"
                                                                       : "00";
  const std::string tipoCedente = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
  // Taken before the record is added, so it is the place the record will have. After a header
  // alone the first detail is 2, its fine is 3 and the next detail is 4.
  const std::string sequencia = std::to_string(remessa.size() + 1);
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricaoCedente", tipoCedente},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", Numero64OuZero(c->Agencia())},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", Numero64OuZero(c->Conta())},
          {"ContaDigito", c->ContaDigito},
          {"Convenio", OnlyNumber(c->Convenio)},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", nosso},
          {"Modalidade", vero::rtl::StrToInt64Def(Trim(c->Modalidade), 0)},
          {"Caracteristica", caracteristica},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia", instrucao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao", protesto},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Trim(s->Logradouro) + ", " + Trim(s->Numero)},
          {"BairroSacado", Trim(s->Bairro)},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"Mensagem", LinhaOuVazia(titulo->Mensagem, 0)},
          {"DiasProtesto", dias.empty() ? std::string(2, ' ') : dias},
          {"Sequencia", sequencia},
      })));
  // The record belongs to the detail just before it and does not repeat the title's number, so
  // nothing may be inserted between them. The rate is sent in hundredths, 2% as 200, and counts
  // from the interest date.
  if (titulo->PercentualMulta > 0)
    remessa.push_back(MaiusculasRemessa(
        MontarRegistroCNAB(kMulta400, 400,
                           {
                               {"DataMulta", TValorCNAB::Data(titulo->DataMoraJuros)},
                               {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
                               {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                           })));
}

void TVozuBancoAilos::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // The list must already hold every other record, as the trailer's number is the size of the list
  // plus one: 4 after a header, a detail and its fine.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// Checks the bank, branch and account of the header and then makes one title of each record of
// type 7. Unlike the CNAB 240 reading, it replaces the cedente's name, branch, account and code
// without consulting LeCedenteRetorno, so these may change once the checks have passed.
void TVozuBancoAilos::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = kRetornoHeader400;
  ConfereNumeroBancoRetorno(LerCampoCNAB(h, "Banco", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", l0));
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", l0));
  const std::string codigo = LerCampoCNAB(h, "CodigoCedente", l0);
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(codigo));
  boleto->DataArquivo = LerDataCNAB(h, "DataArquivo", l0);
  ConfereCedenteRetorno(agencia, conta, "", false);
  c->Nome = nome;
  c->SetAgencia(agencia);
  c->AgenciaDigito = LerCampoCNAB(h, "AgenciaDigito", l0);
  c->SetConta(conta);
  c->ContaDigito = LerCampoCNAB(h, "ContaDigito", l0);
  c->CodigoCedente = codigo;
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB d = kRetornoDetalhe400;
  // Leaves out the header and the last line. Records of other types between them are ignored.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", l) != "7") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(d, "SeuNumero", l));
    t->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(d, "NumeroDocumento", l));
    const std::string ocorrencia = LerCampoCNAB(d, "Ocorrencia", l);
    const int numero = static_cast<int>(NumeroOuZero(ocorrencia));
    const T tipo = TipoOcorrenciaDoCodigo(numero);
    t->OcorrenciaOriginal()->Tipo = tipo;
    // These are the codes treated as settlement. Codes 5 to 8 also fall within the range tested
    // next, so such a title gets both a settlement description and a rejection reason.
    if (numero == 5 || numero == 6 || numero == 7 || numero == 8 || numero == 15 || numero == 46) {
      t->MotivoLiquidacao = ocorrencia;
      t->DescricaoMotivoLiquidacao = DescricaoTipoOcorrencia(tipo);
    }
    // For these codes the two reason positions must hold a number, because StrToInt throws on
    // anything else. With other codes they are not read, and the reason lists stay empty.
    if (numero >= 2 && numero <= 10) {
      const std::string motivo = LerCampoCNAB(d, "Motivo", l);
      t->MotivoRejeicaoComando.push_back(motivo);
      t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, vero::rtl::StrToInt(motivo)));
    }
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", l);
    t->SetVencimento(LerDataCNAB(d, "Vencimento", l));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    t->ValorIOF = LerValorCNAB(d, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    t->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", l);
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    t->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", l);
    t->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", l));
    t->SetCarteira(LerCampoCNAB(d, "Carteira", l));
    // A title that has not been credited carries zeros or blanks here, and DataCredito then keeps
    // its initial value.
    if (NumeroOuZero(LerCampoCNAB(d, "DataCredito", l)) != 0) t->DataCredito = LerDataCNAB(d, "DataCredito", l);
  }
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
}

}  // namespace vero::boleto
