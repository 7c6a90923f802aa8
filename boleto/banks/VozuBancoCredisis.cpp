/*
 * Builds the barcode free field, the printed identifiers and the CNAB 240 and CNAB 400 remittances
 * of bank 097, and reads returns of both formats. Records are filled by field name from column
 * tables, most of them the standard record plus the bank's differences. In CNAB 240 a title
 * becomes three segments numbered from its place in the title list; in CNAB 400 it becomes two
 * records numbered from the size of the growing vector. An agreement longer than six characters
 * switches both the CNAB 400 detail and its return reader to a second form. Each reader checks the
 * header, may take over the assignor's data, then clears the title list and refills it.
 */
#include "boleto/banks/VozuBancoCredisis.h"

#include <algorithm>
#include <array>

#include "boleto/banks/tabelas/VozuBancoCredisisOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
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
// The two formats spell the name differently, fifteen characters here and fourteen in the next
// constant, so they stay two constants.
constexpr std::string_view kNomeBancoArquivo240 = "097CENTRALCREDI";
constexpr std::string_view kNomeBancoArquivo400 = "097CENTRALCRED";

// ---- CNAB 240 remittance: the standard records and the bank's differences ----
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("Densidade"),
    TrocarCampo({"Convenio", 33, 20, F::Numero}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, kNomeBancoArquivo240}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "101"}),
    IncluirCampo({"Reservado", 223, 3, F::Texto, "CSP"}),
};
// The static is built on the first call and reused for every later file, as in the other layout
// functions below.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The agreement starts at column 34 here and at 33 in the file header, so the two entries cannot
// be shared although their width is the same.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("DataCredito"),
    TrocarCampo({"VersaoLote", 14, 3, F::Numero, "060"}),
    TrocarCampo({"Convenio", 34, 20, F::Numero}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Amounts are cents the writer rounds itself; fields the bank leaves out
// are blanks.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("TipoDocumento"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("DigitoAgenciaCobradora"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    RemoverCampo("CodigoBaixa"),
    RemoverCampo("DiasBaixa"),
    RemoverCampo("Contrato"),
    TrocarCampo({"Carteira", 58, 1, F::Numero, "1"}),
    TrocarCampo({"ValorDocumento", 86, 15, F::Numero}),
    TrocarCampo({"AgenciaCobradora", 101, 5, F::Numero}),
    TrocarCampo({"ValorDesconto", 151, 15, F::Numero}),
    IncluirCampo({"EmissaoDistribuicao", 61, 2, F::Texto}),
};
// The two standard one-purpose fields for issue and distribution give way to one two-column text
// at 61, which is why MontarDetalheRemessa240 passes both characters together, as in "22".
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The CEP goes as its first five digits and the rest, each zero-filled.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("CEPSacado"),
    RemoverCampo("TipoInscricaoAvalista"),
    RemoverCampo("CNPJCPFAvalista"),
    RemoverCampo("NomeAvalista"),
    TrocarCampo({"BancoCorrespondente", 210, 3, F::Numero, "097"}),
    IncluirCampo({"CEPSacado", 129, 5, F::Numero}),
    IncluirCampo({"SufixoCEPSacado", 134, 3, F::Numero}),
    IncluirCampo({"NossoNumero", 213, 20, F::Texto}),
};
// NossoNumero repeats here the text sent in segment P. Its 20 columns are exactly what
// FormataNossoNumero produces: 3 + 1 + 4 + 6 + 6.
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// The second discount's amount and the date of the fine are text because the writer sends blanks
// when there is none, which a numeric field is not meant to carry. The second discount's date
// stays numeric, since its empty form is eight zeros.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("DataDesconto3"),
    RemoverCampo("ValorDesconto3"),
    RemoverCampo("Zeros200"),
    RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),
    RemoverCampo("Zero231"),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Texto}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataMulta", 67, 8, F::Texto}),
    IncluirCampo({"Instrucao1", 100, 40, F::Texto}),
    IncluirCampo({"Instrucao2", 140, 40, F::Texto}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// The batch trailer's other counts and totals are blanks.
constexpr TDiferencaCNAB kDifTrailerLote240[] = {
    RemoverCampo("QtdeVinculada"),  RemoverCampo("ValorVinculada"),  RemoverCampo("QtdeCaucionada"),
    RemoverCampo("ValorCaucionada"), RemoverCampo("QtdeDescontada"), RemoverCampo("ValorDescontada"),
};
TLayoutCNAB TrailerLote240() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::TrailerLote240, kDifTrailerLote240};
  return t;
}

// The count of accounts is dropped and its columns stay blank.
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {RemoverCampo("QtdeContas")};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// ---- CNAB 400 remittance ----
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, kNomeBancoArquivo400}),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Convenio", 41, 6, F::Numero}),
    IncluirCampo({"NumeroRemessa", 101, 7, F::Numero}),
    IncluirCampo({"Convenio7", 130, 7, F::Texto}),
};
// The agreement has two places: columns 41 to 46 for up to six characters and 130 to 136 for a
// longer one. MontarHeaderRemessa400 fills one and neutralises the other. The return header keeps
// its long agreement at other columns, listed in kRetornoHeader400.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"CrediSIS", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Positions 1-101 of the detail: the form of an agreement of up to six
// characters and that of a longer one.
constexpr TCampoCNAB kInicioDetalheCurto400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "1"},
    {"TipoInscricao", 2, 2, F::Numero},
    {"CNPJCPF", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 6, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 63, 11, F::Texto},
    {"DigitoNossoNumero", 74, 1, F::Texto},
    {"Zeros75", 75, 4, F::Numero, "0000"},
    {"", 79, 7, F::Texto},
    {"Modalidade", 86, 3, F::Numero},
    {"Zeros89", 89, 13, F::Numero, "0"},
};
// The seventh agreement character pushes SeuNumero from 38 to 39. The number then takes 17
// columns, 64 to 80, and has no check digit column. Both forms end at column 101, so the shared
// second half can follow either one.
constexpr TCampoCNAB kInicioDetalheLongo400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "7"},
    {"TipoInscricao", 2, 2, F::Numero},
    {"CNPJCPF", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 7, F::Texto},
    {"SeuNumero", 39, 25, F::Texto},
    {"NossoNumero", 64, 17, F::Numero},
    {"Zeros81", 81, 4, F::Numero, "0000"},
    {"", 85, 7, F::Texto},
    {"Modalidade", 92, 3, F::Numero},
    {"Zeros95", 95, 7, F::Numero, "0"},
};
// Covers 102 to 400 without a gap, whichever first half precedes it; the nameless entries keep
// blank columns accounted for. Amounts are plain numbers because the writer passes them already in
// cents. DataDesconto is text because it can hold "777777", which is no date.
constexpr TCampoCNAB kFimDetalhe400[] = {
    {"TipoCobranca", 102, 5, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Numero},
    {"Banco", 140, 3, F::Numero, "001"},
    {"Zeros143", 143, 4, F::Numero, "0000"},
    {"", 147, 1, F::Texto},
    {"EspecieDoc", 148, 2, F::Numero},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"Instrucoes", 157, 4, F::Texto},
    {"ValorMora", 161, 13, F::Numero},
    {"DataDesconto", 174, 6, F::Texto},
    {"ValorDesconto", 180, 13, F::Numero},
    {"ValorIOF", 193, 13, F::Numero},
    {"ValorAbatimento", 206, 13, F::Numero},
    {"TipoSacado", 219, 2, F::Numero},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 37, F::Texto},
    {"", 272, 3, F::Texto},
    {"EnderecoSacado", 275, 40, F::Texto},
    {"BairroSacado", 315, 12, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 15, F::Texto},
    {"UFSacado", 350, 2, F::Texto},
    {"Mensagem", 352, 40, F::Texto},
    {"DiasProtesto", 392, 2, F::Texto},
    {"", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The record that follows each detail. The nameless entry fills 23 to 394, so the sequence lands
// in the same columns as in the other records.
constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "5"},
    {"Tipo", 2, 2, F::Texto, "99"},
    {"CodigoMulta", 4, 1, F::Texto},
    {"DataMulta", 5, 6, F::Texto},
    {"PercentualMulta", 11, 12, F::Numero},
    {"", 23, 372, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// ---- returns: the fields read ----
constexpr TCampoCNAB kRetornoHeader240[] = {
    {"Banco", 1, 3, F::Texto},
    {"TipoInscricao", 18, 1, F::Texto},
    {"CNPJCPF", 19, 14, F::Texto},
    {"Convenio", 33, 9, F::Texto},
    {"Agencia", 53, 5, F::Texto},
    {"AgenciaDigito", 58, 1, F::Texto},
    {"Conta", 59, 12, F::Texto},
    {"ContaDigito", 71, 1, F::Texto},
    {"NomeCedente", 73, 30, F::Texto},
    {"DataArquivo", 144, 8, F::Texto},
    {"NumeroArquivo", 158, 6, F::Texto},
};
// Everything is read as text and converted in ProcessarRetorno240. NossoNumero takes six
// characters, the width of the sequence that ends FormataNossoNumero. Motivos holds up to five
// reasons of two characters each.
constexpr TCampoCNAB kRetornoSegmentoT[] = {
    {"TipoRegistro", 8, 1, F::Texto},
    {"Segmento", 14, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Texto},
    {"NossoNumero", 52, 6, F::Texto},
    {"Carteira", 58, 1, F::Texto},
    {"NumeroDocumento", 59, 15, F::Texto},
    {"Vencimento", 74, 8, F::Texto},
    {"ValorDocumento", 82, 15, F::Texto},
    {"SeuNumero", 106, 25, F::Texto},
    {"ValorDespesaCobranca", 199, 15, F::Texto},
    {"Motivos", 214, 10, F::Texto},
};
// The record type and the segment letter are missing from this table because the reader takes them
// through kRetornoSegmentoT for every line before it knows which segment it has.
constexpr TCampoCNAB kRetornoSegmentoU[] = {
    {"ValorMoraJuros", 18, 15, F::Texto},
    {"ValorDesconto", 33, 15, F::Texto},
    {"ValorAbatimento", 48, 15, F::Texto},
    {"ValorIOF", 63, 15, F::Texto},
    {"ValorRecebido", 78, 15, F::Texto},
    {"ValorOutrasDespesas", 108, 15, F::Texto},
    {"ValorOutrosCreditos", 123, 15, F::Texto},
    {"DataOcorrencia", 138, 8, F::Texto},
    {"DataCredito", 146, 8, F::Texto},
};
// Lists both places of the agreement, 41 to 46 and 150 to 156; the reader picks one by the form it
// was called for.
constexpr TCampoCNAB kRetornoHeader400[] = {
    {"Agencia", 27, 4, F::Texto},
    {"AgenciaDigito", 31, 1, F::Texto},
    {"Conta", 32, 8, F::Texto},
    {"ContaDigito", 40, 1, F::Texto},
    {"Convenio", 41, 6, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Texto},
    {"DataArquivo", 95, 6, F::Texto},
    {"NumeroArquivo", 101, 7, F::Texto},
    {"Convenio7", 150, 7, F::Texto},
};
// The detail fields both readers share; the rest depend on the reader.
constexpr TCampoCNAB kRetornoDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"SeuNumero7", 39, 25, F::Texto},
    {"NossoNumero", 63, 11, F::Texto},
    {"NossoNumero7", 71, 10, F::Texto},
    {"Motivo", 81, 2, F::Texto},
    {"Motivo7", 87, 2, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Ocorrencia", 109, 2, F::Texto},
    {"DataOcorrencia", 111, 6, F::Texto},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Texto},
    {"ValorDocumento", 153, 13, F::Texto},
    {"DataCredito", 176, 6, F::Texto},
    {"ValorDespesaCobranca", 182, 7, F::Texto},
    {"ValorOutrasDespesas", 189, 13, F::Texto},
    {"ValorIOF", 215, 13, F::Texto},
    {"ValorAbatimento", 228, 13, F::Texto},
    {"ValorDesconto", 241, 13, F::Texto},
    {"ValorRecebido", 254, 13, F::Texto},
    {"ValorMoraJuros", 267, 13, F::Texto},
    {"ValorOutrosCreditos", 280, 13, F::Texto},
};

// The rightmost n characters, the whole text when shorter.
std::string Ultimos(const std::string& texto, size_t n) {
  // Cutting from the left gives up leading zeros before significant digits: "0012345678" limited
  // to eight becomes "12345678".
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

// A ddmmyy or ddmmyyyy group of a return as a date; 0 when it is none.
TDateTime DataRetorno(const std::string& grupo) {
  // "05032024" becomes "05/03/2024". The length alone selects the year format, so a caller passes
  // the group uncut.
  if (grupo.size() == 8)
    return TextoParaDataHoraDef(grupo.substr(0, 2) + "/" + grupo.substr(2, 2) + "/" + grupo.substr(4, 4), 0,
                                "DD/MM/YYYY");
  // "050324" becomes "05/03/24". substr throws std::out_of_range for a group shorter than four
  // characters; the tables above give dates six or eight columns.
  return TextoParaDataHoraDef(grupo.substr(0, 2) + "/" + grupo.substr(2, 2) + "/" + grupo.substr(4, 2), 0,
                              "DD/MM/YY");
}

// The one-digit code of the CNAB 240 headers; the CNAB 400 detail writes "01" or "02" on its own.
// Whatever is not a natural person counts as "2".
std::string TipoInscricaoCedente(const TVozuCedente* c) {
  return c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

// ComZeros(150, 13) gives "0000000000150". The 64-bit argument leaves room for amounts in cents.
std::string ComZeros(int64_t numero, int largura) { return PadLeft(std::to_string(numero), largura, '0'); }
}  // namespace

// The caller owns the returned object and uses it through the base class.
std::unique_ptr<TVozuBancoClass> CriarBancoCredisis(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoCredisis>(owner);
}

// Numero is written into the records and is also what both return readers compare with the file's
// bank field. TamanhoMaximoNossoNum uses a named constant because the CNAB 400 reader changes the
// length during a read and restores that same constant afterwards.
TVozuBancoCredisis::TVozuBancoCredisis(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasCredisis);
  Numero = 97;
  Digito = 3;
  Nome = "CrediSIS";
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 12;
  TamanhoCarteira = 2;
  CodigosMoraAceitos = "123";
}

// Runs the number through the calculator with its default weights. The reset comes first because
// the calculator is a reference and may still hold the settings of an earlier calculation.
std::string TVozuBancoCredisis::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  // A weighted sum that is a multiple of 11 gives 1, not 0.
  if (calc.Resto == 0) return "1";
  return std::to_string(calc.Digito);
}

// Joins bank, check digit, agency, agreement and number into 20 digits, the form used in print, in
// the free field and in segments P and Q. With digit 5, agency "123", agreement "4567" and number
// "89" the result is 097 5 0123 004567 000089.
std::string TVozuBancoCredisis::FormataNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  // The number goes through an integer to shed the zeros of its stored width before being filled
  // to six again, so "00000000089" ends as "000089". A number holding anything but digits makes
  // StrToInt throw.
  return ZerosEsquerda(Numero, 3) + DigitoNossoNumero(titulo) + PadLeft(OnlyNumber(c->Agencia()), 4, '0') +
         PadLeft(OnlyNumber(c->Convenio), 6, '0') + ComZeros(vero::rtl::StrToInt(titulo->GetNossoNumero()), 6);
}

// Five zeros and the 20 digits above make the 25 of a barcode free field, so a change in the width
// of FormataNossoNumero would break the barcode.
std::string TVozuBancoCredisis::ComporCampoLivre(TVozuTitulo* titulo) { return "00000" + FormataNossoNumero(titulo); }

// The account is printed without leading zeros, and one that does not convert to an integer is
// printed as 0. The assignor is reached through the title here, not through the bank object.
std::string TVozuBancoCredisis::FormataCodigoCedente(TVozuTitulo* titulo) {
  const TVozuCedente* c = titulo->VidoZizave()->Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + std::to_string(vero::rtl::StrToIntDef(c->Conta(), 0)) + "-" +
         c->ContaDigito;
}

// Carteira "18" with modality "019" prints as "18/019"; without a modality only "18" remains, with
// no trailing slash.
std::string TVozuBancoCredisis::FormataCarteira(TVozuTitulo* titulo) {
  const std::string& modalidade = titulo->VidoZizave()->Cedente()->Modalidade;
  return modalidade.empty() ? titulo->Carteira() : titulo->Carteira() + "/" + modalidade;
}

// ---- CNAB 240 ----

std::string TVozuBancoCredisis::MontarHeaderRemessa240(int numeroRemessa) {
  // Composes the file header and the batch header from the same assignor. The clock is read once,
  // so the dates in the two records cannot fall on different sides of midnight.
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string contaDigito = PrimeiroOuPadrao(c->ContaDigito, '0');
  const std::string arquivo =
      MontarRegistroCNAB(HeaderArquivo240(), 240,
                         {
                             {"Banco", Numero},
                             {"TipoInscricao", TipoInscricaoCedente(c)},
                             {"CNPJCPF", cnpjcpf},
                             {"Convenio", c->Convenio},
                             {"Agencia", c->Agencia()},
                             {"Conta", OnlyNumber(c->Conta())},
                             {"ContaDigito", contaDigito},
                             // Raised before the accents go, as the bank's layout has it: "José" is "JOSe".
                             {"NomeCedente", TiraAcentos(vero::rtl::UpperCase(PadRight(c->Nome, 30, ' ')))},
                             {"DataGeracao", TValorCNAB::Data(agora)},
                             {"HoraGeracao", FormatarData("hhnnss", agora)},
                             {"NumeroRemessa", numeroRemessa},
                         });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", Numero},
                                                  {"TipoInscricao", TipoInscricaoCedente(c)},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", c->Convenio},
                                                  {"Agencia", c->Agencia()},
                                                  {"Conta", OnlyNumber(c->Conta())},
                                                  {"ContaDigito", contaDigito},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  // Two records travel in one string. MontarTrailerRemessa240 counts on this: it takes the first
  // entry of the vector as two records, not one.
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Returns segments P, Q and R of one title as a single string. The title must already be in the
// component's list, because its position there numbers the segments, and its EspecieDoc may be
// rewritten on the way.
std::string TVozuBancoCredisis::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  TVidoZizave* boleto = titulo->VidoZizave();
  const TVozuCedente* c = boleto->Cedente();
  const TVozuSacado* s = titulo->Sacado();

  // Only three occurrence types have a code of their own; any other is sent as "01", the same as a
  // new title.
  std::string movimento = "01";
  switch (titulo->OcorrenciaOriginal()->Tipo) {
    case T::toRemessaBaixar: movimento = "50"; break;
    case T::toRemessaCancelarInstrucao: movimento = "51"; break;
    case T::toRemessaAlterarDadosEmissaoBloqueto: movimento = "31"; break;
    default: break;
  }

  // The kind's code replaces the kind in the title, so a second file writes it again.
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"NE", "21"}, {"NF", "23"},
  };
  // "DMI" becomes "03" in the title. None of the codes is itself a kind in the table, so a
  // replaced value matches no later row and a second pass leaves it alone. A kind outside the
  // table is sent as it stands.
  for (const auto& [especie, codigo] : kEspecies)
    if (titulo->EspecieDoc == especie) titulo->EspecieDoc = std::string(codigo);

  std::string emissao;  // a pre-issued boleto has no code: the field stays blank
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: break;
  }

  // Anything other than calendar days counts as working days.
  auto porDias = [](TVozuTipoDiasIntrucao dias, const char* corridos, const char* uteis) {
    return dias == TVozuTipoDiasIntrucao::diCorridos ? corridos : uteis;
  };
  std::string protesto;
  // An explicit code on the title decides by itself and the dates are not consulted. Only
  // cnNegativar also looks at the type of days, to choose between "4" and "5".
  switch (titulo->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: protesto = "1"; break;
    case TVozuCodigoNegativacao::cnProtestarUteis: protesto = "2"; break;
    case TVozuCodigoNegativacao::cnNaoProtestar: protesto = "3"; break;
    case TVozuCodigoNegativacao::cnNegativar: protesto = porDias(titulo->TipoDiasNegativacao(), "4", "5"); break;
    case TVozuCodigoNegativacao::cnNaoNegativar: protesto = "6"; break;
    // Without one of the codes above, the dates decide, negativation before protest. A title with
    // both dates therefore gets "4" or "5", and one with neither gets "3".
    default:
      if (titulo->DataNegativacao() > 0)
        protesto = porDias(titulo->TipoDiasNegativacao(), "4", "5");
      else if (titulo->DataProtesto() > 0)
        protesto = porDias(titulo->TipoDiasProtesto(), "1", "2");
      else
        protesto = "3";
      break;
  }
  // Due on the 10th with protest on the 15th gives 5. A protest date that is missing, equal to the
  // due date or earlier gives 0, so the count does not go negative.
  const int64_t diasProtesto =
      titulo->DataProtesto() > titulo->Vencimento() ? DiasEntre(titulo->Vencimento(), titulo->DataProtesto()) : 0;

  // One flag drives the code, date and amount of the interest together, so a title without
  // interest has code "3" and zeros in both other fields.
  const bool comMora = titulo->ValorMoraJuros > 0;
  // The discount works the same way, but its code also depends on the date: "1" with a date, "3"
  // for a discount without one, "0" for no discount.
  const bool comDesconto = titulo->ValorDesconto > Currency{};
  const std::string nossoNumero = FormataNossoNumero(titulo);
  // Positions start at 0, so the first title has records 1, 2 and 3 and the second 4, 5 and 6. The
  // numbers follow the list, so the titles must be written in list order for the file to count
  // upwards.
  const int posicao = boleto->ListadeBoletos()->IndexOf(titulo);

  // The four fields that open each segment. The offset is the segment's place within the title: 1
  // for P, 2 for Q, 3 for R.
  auto cabecalho = [&](const char* segmento, int deslocamento) -> TValoresCNAB {
    return {{"Banco", Numero},
            {"NumeroRegistro", 3 * posicao + deslocamento},
            {"Segmento", segmento},
            {"Ocorrencia", movimento}};
  };
  // The first list is taken by value, so the segment's own fields are appended to a copy and the
  // joined list is returned.
  auto com = [](TValoresCNAB valores, const TValoresCNAB& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
  };

  // Document amounts arrive as whole cents, matching the numeric columns set in kDifSegmentoP.
  // Dates that may be missing are passed as text of eight zeros, since a date value has no such
  // form of its own to rely on here.
  const std::string p = MontarRegistroCNAB(
      SegmentoP(), 240,
      com(cabecalho("P", 1),
          {
              {"Agencia", c->Agencia()},
              {"Conta", c->Conta()},
              {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
              {"NossoNumero", nossoNumero},
              {"EmissaoDistribuicao", emissao},
              {"NumeroDocumento", titulo->NumeroDocumento},
              {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
              {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
              {"AgenciaCobradora", c->Agencia()},
              {"EspecieDoc", titulo->EspecieDoc},
              {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
              {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
              {"CodigoMora", comMora ? "1" : "3"},
              {"DataMora", comMora && titulo->DataMoraJuros > 0 ? FormatarData("ddmmyyyy", titulo->DataMoraJuros)
                                                                 : std::string(8, '0')},
              {"ValorMora", comMora ? ComZeros(CentesimosParCNAB(titulo->ValorMoraJuros), 13) + "00"
                                    : std::string(15, '0')},
              {"CodigoDesconto", comDesconto ? (titulo->DataDesconto > 0 ? "1" : "3") : "0"},
              {"DataDesconto", comDesconto && titulo->DataDesconto > 0
                                   ? FormatarData("ddmmyyyy", titulo->DataDesconto)
                                   : std::string(8, '0')},
              {"ValorDesconto", comDesconto ? ComZeros(CentavosParCNAB(titulo->ValorDesconto), 13) + "00"
                                            : std::string(15, '0')},
              {"SeuNumero", titulo->SeuNumero},
              {"CodigoProtesto", protesto},
              {"DiasProtesto", diasProtesto},
          }));

  // Punctuation goes first, so "78900-123" is split as "78900" and "123". Both cuts check the
  // length: substr(5) on a shorter text would throw, and a CEP of five digits or fewer leaves the
  // suffix empty.
  const std::string cep = OnlyNumber(s->CEP);
  // A payer who is not a company is sent as type "1", including one whose kind of person is
  // neither of the two.
  const std::string q = MontarRegistroCNAB(
      SegmentoQ(), 240,
      com(cabecalho("Q", 2),
          {
              {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
              {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
              {"NomeSacado", s->NomeSacado},
              {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
              {"BairroSacado", s->Bairro},
              {"CEPSacado", cep.substr(0, std::min<size_t>(5, cep.size()))},
              {"SufixoCEPSacado", cep.size() > 5 ? cep.substr(5) : std::string()},
              {"CidadeSacado", s->Cidade},
              {"UFSacado", s->UF},
              {"NossoNumero", nossoNumero},
          }));

  // The code governs only the date of the second discount; the amount is judged on its own below.
  // Code "0" gives a date of zeros, and an amount that is not positive gives fifteen blanks.
  const std::string tipoDesconto2 = CodigoTipoDesconto(titulo->TipoDesconto2);
  // Decides code, date and percentage of the fine together: without a percentage the date is blank
  // and the percentage is zeros.
  const bool comMulta = titulo->PercentualMulta > 0;
  const std::string r = MontarRegistroCNAB(
      SegmentoR(), 240,
      com(cabecalho("R", 3),
          {
              {"CodigoDesconto2", tipoDesconto2},
              {"DataDesconto2", tipoDesconto2 == "0" ? std::string(8, '0')
                                                     : FormatarData("ddmmyyyy", titulo->DataDesconto2)},
              {"ValorDesconto2", titulo->ValorDesconto2 > Currency{} ? ComZeros(CentavosParCNAB(titulo->ValorDesconto2), 15)
                                                                     : std::string(15, ' ')},
              {"CodigoMulta", comMulta ? "2" : "1"},
              {"DataMulta", comMulta ? FormatarData("ddmmyyyy", titulo->DataMulta) : std::string(8, ' ')},
              {"PercentualMulta", comMulta ? ComZeros(CentesimosParCNAB(titulo->PercentualMulta), 13) + "00"
                                           : std::string(15, '0')},
              {"Instrucao1", titulo->Instrucao1},
              {"Instrucao2", titulo->Instrucao2},
          }));
  // The order must stay P, Q, R, because the record numbers were already written into the segments
  // with offsets 1, 2 and 3.
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

// Expects one entry for the two headers and one for each title, each of the latter holding three
// records. With three titles there are 4 entries: the batch has 3 * 4 - 1 = 11 records, nine
// segments plus its header and trailer, and the file has 3 * 3 + 4 = 13, adding its own two. An
// extra entry in the vector would falsify both counts.
std::string TVozuBancoCredisis::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const int entradas = static_cast<int>(remessa.size());
  const std::string lote =
      MontarRegistroCNAB(TrailerLote240(), 240, {{"Banco", Numero}, {"QtdeRegistros", 3 * entradas - 1}});
  const std::string arquivo =
      MontarRegistroCNAB(TrailerArquivo240(), 240, {{"Banco", Numero}, {"QtdeRegistros", 3 * (entradas - 1) + 4}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

// ---- CNAB 400 ----

namespace {
// The single test that chooses between the two CNAB 400 forms, for the header, the detail and the
// return alike. Blanks around the agreement do not count: six characters are still the short form,
// seven are the long one.
bool ConvenioLongo(const TVozuCedente* c) { return Trim(c->Convenio).size() > 6; }
}  // namespace

void TVozuBancoCredisis::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const bool longo = ConvenioLongo(c);
  const std::string convenio = Trim(c->Convenio);
  // With a long agreement the six-column place gets zeros and the seven-column place gets the
  // agreement; with a short one the second place stays blank. The agency and the account are cut
  // from the left to the 4 and 8 columns of the layout.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", Ultimos(c->Agencia(), 4)},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", Ultimos(c->Conta(), 8)},
          {"ContaDigito", c->ContaDigito},
          {"Convenio", longo ? std::string("000000") : convenio},
          {"NomeCedente", c->Nome},
          {"Banco", Numero},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
          {"NumeroRemessa", numeroRemessa},
          {"Convenio7", longo ? PadLeft(convenio, 7, '0') : std::string()},
      })));
}

// Puts the agreement in front of the number, and the shorter the agreement, the more digits the
// number gets. "1234" with "56" gives "1234" + "0000056" and "123456" with "789" gives "123456" +
// "00789", eleven characters each. A seven-character agreement with a ten-digit number gives 17.
std::string TVozuBancoCredisis::FormataNossoNumeroConvenio(TVozuTitulo* titulo) {
  const std::string& convenio = Cedente()->Convenio;
  const std::string nosso = titulo->GetNossoNumero();
  const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), nosso, "");
  const std::string& carteira = titulo->Carteira();
  // Has to come before the tests on the agreement's size: a six-character agreement would
  // otherwise match the second of them and be put in front of a number that goes alone, filled to
  // 17 digits.
  if ((carteira == "16" || carteira == "18") && convenio.size() == 6 && tamanho == 17) return PadLeft(nosso, 17, '0');
  if (convenio.size() <= 4) return PadLeft(convenio, 4, '0') + PadLeft(nosso, 7, '0');
  if (convenio.size() <= 6) return PadLeft(convenio, 6, '0') + PadLeft(nosso, 5, '0');
  // Only the last ten digits of the number follow, because the seven of the agreement already take
  // the rest of the 17 columns.
  if (convenio.size() == 7) return convenio + Ultimos(nosso, 10);
  // An agreement of more than seven characters is not put in front; the number goes as it is.
  return nosso;
}

// Appends two records for each title, the detail and the one for the fine. Both are composed
// before either is appended, so a failure while composing leaves the vector without half a pair.
void TVozuBancoCredisis::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = titulo->VidoZizave()->Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const bool longo = ConvenioLongo(c);

  // The carteira is compared as a number below, and one that is not numeric makes StrToInt throw
  // before anything is written.
  const int carteira = vero::rtl::StrToInt(titulo->Carteira());
  std::string nossoNumero, digito;
  // Carteiras 11, 31 and 51 go without a number whoever issues the boleto; 12, 15 and 17 do so
  // only when the client is not the issuer. The field is then zeros and the check digit blank, and
  // neither is calculated.
  const bool semNossoNumero =
      carteira == 11 || carteira == 31 || carteira == 51 ||
      ((carteira == 12 || carteira == 15 || carteira == 17) && c->ResponEmissao != TVozuResponEmissao::tbCliEmite);
  if (semNossoNumero) {
    nossoNumero = std::string(20, '0');
    digito = " ";
  } else {
    nossoNumero = FormataNossoNumeroConvenio(titulo);
    digito = DigitoNossoNumero(titulo);
  }

  // Five blanks are the normal content. Only carteiras 11 and 17 state the kind of collection, and
  // only for the three characteristics listed.
  std::string tipoCobranca(5, ' ');
  if (carteira == 11 || carteira == 17) {
    switch (c->CaracTitulo) {
      case TVozuCaracTitulo::tcVinculada: tipoCobranca = "02VIN"; break;
      case TVozuCaracTitulo::tcDescontada: tipoCobranca = "04DSC"; break;
      case TVozuCaracTitulo::tcVendor: tipoCobranca = "08VDR"; break;
      default: break;
    }
  }

  // Two protest cancellations share code "10", so the code alone does not tell which type it came
  // from.
  static constexpr std::pair<TVozuTipoOcorrencia, std::string_view> kComandos[] = {
      {T::toRemessaBaixar, "02"},
      {T::toRemessaConcederAbatimento, "04"},
      {T::toRemessaCancelarAbatimento, "05"},
      {T::toRemessaAlterarVencimento, "06"},
      {T::toRemessaAlterarControleParticipante, "07"},
      {T::toRemessaAlterarNumeroControle, "08"},
      {T::toRemessaProtestar, "09"},
      {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
      {T::toRemessaCancelarInstrucaoProtesto, "10"},
      {T::toRemessaDispensarJuros, "11"},
      {T::toRemessaAlterarNomeEnderecoSacado, "12"},
      {T::toRemessaOutrasOcorrencias, "31"},
      {T::toRemessaCancelarDesconto, "32"},
      {T::toRemessaAlterarModalidade, "40"},
  };
  // Stays "01" for any type outside the table. Each type is listed once, so running through the
  // whole table without stopping cannot change the result.
  std::string comando = "01";
  for (const auto& [tipo, codigo] : kComandos)
    if (titulo->OcorrenciaOriginal()->Tipo == tipo) comando = std::string(codigo);

  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {"ME", "21"}, {"NF", "23"},
  };
  // Works on a copy, so the title keeps its kind. A title already written in CNAB 240 may hold the
  // code instead of the kind; it matches no row here and goes through unchanged.
  std::string especie = titulo->EspecieDoc;
  for (const auto& [nome, codigo] : kEspecies)
    if (titulo->EspecieDoc == nome) especie = std::string(codigo);

  // Protest instruction and days; a code the day count does not call for
  // leaves the instruction field blank.
  const std::string i1 = Trim(titulo->Instrucao1);
  // Always gives at least two characters: an empty second instruction becomes "00" and "6" becomes
  // "06", so together with the first it fills the four columns.
  const std::string i2 = PadLeft(Trim(titulo->Instrucao2), 2, '0');
  std::string instrucoes(4, ' '), diasProtesto(2, ' ');
  // The protest date must be set and fall after the due date; otherwise the title is sent with
  // instruction "07".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    const int64_t d = DiasEntre(titulo->Vencimento(), titulo->DataProtesto());
    // From 3 to 5 days the count is itself the instruction and the day column stays blank: 4 days
    // with both instructions empty give "0400". If Instrucao1 holds some other code, such as "09",
    // the four columns stay blank.
    if (d >= 3 && d <= 5) {
      const std::string dd = ComZeros(d, 2);
      if (i1.empty() || i1 == dd) instrucoes = dd + i2;
    } else {
      // Any other count uses instruction "06" and gives the days in their own column: 10 days give
      // "0600" and "10". The days are written even when Instrucao1 disagrees and the instruction
      // stays blank.
      if (i1.empty() || i1 == "06") instrucoes = "06" + i2;
      diasProtesto = ComZeros(d, 2);
    }
  } else {
    // This changes the title and not just the record: Instrucao1 reads "07" from here on for
    // whoever uses the title next.
    titulo->Instrucao1 = "07";
    instrucoes = "07" + i2;
  }

  // Three outcomes: zeros without a discount, the date when it is later than 1 January 2000, and
  // "777777" for a discount with no such date.
  std::string dataDesconto = "000000";
  if (titulo->ValorDesconto > Currency{})
    dataDesconto = titulo->DataDesconto > vero::rtl::EncodeDate(2000, 1, 1)
                       ? FormatarData("ddmmyy", titulo->DataDesconto)
                       : std::string("777777");

  std::string tipoSacado = "00";
  if (s->Pessoa == TVozuPessoa::pFisica) tipoSacado = "01";
  else if (s->Pessoa == TVozuPessoa::pJuridica) tipoSacado = "02";

  const std::string convenio = Trim(c->Convenio);
  // Taken once, before either record is appended; the fine uses the next number. After the header
  // the first title gets 2 and 3, the second 4 and 5.
  const int sequencia = static_cast<int>(remessa.size()) + 1;
  // The layout is the first half that suits the agreement followed by the common second half. Two
  // pairs change their field name with the form: the long one has no DigitoNossoNumero, so that
  // pair carries the modality instead, and the pair after it fills Zeros81. Both must switch on
  // the same flag as the layout, or a value would be given for a column that half does not have.
  const std::string detalhe = MontarRegistroCNAB(
      {longo ? TLayoutCNAB(kInicioDetalheLongo400) : TLayoutCNAB(kInicioDetalheCurto400), kFimDetalhe400}, 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", c->AgenciaDigito},
          {"Conta", Ultimos(c->Conta(), 8)},
          {"ContaDigito", c->ContaDigito},
          {"Convenio", PadLeft(convenio, longo ? 7 : 6, ' ')},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", longo ? nossoNumero : PadLeft(nossoNumero, 11, ' ')},
          {longo ? "Modalidade" : "DigitoNossoNumero", longo ? Trim(c->Modalidade) : digito},
          {longo ? "Zeros81" : "Modalidade", longo ? std::string("0000") : Trim(c->Modalidade)},
          {"TipoCobranca", tipoCobranca},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia", comando},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", instrucoes},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorIOF", CentavosParCNAB(titulo->ValorIOF)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Trim(s->Logradouro) + ", " + Trim(s->Numero) + ", " + Trim(s->Complemento)},
          {"BairroSacado", Trim(s->Bairro)},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"Mensagem", titulo->Mensagem.empty() ? std::string() : titulo->Mensagem.front()},
          {"DiasProtesto", diasProtesto},
          {"Sequencia", sequencia},
      });
  const bool comMulta = titulo->PercentualMulta > 0;
  // Written for every title, also without a fine, when it carries code "9", a date of zeros and
  // whatever percentage the title holds. This keeps the count at two records for each title.
  const std::string multa =
      MontarRegistroCNAB(kMulta400, 400,
                         {
                             {"CodigoMulta", comMulta ? "2" : "9"},
                             {"DataMulta", comMulta ? FormatarData("ddmmyy", titulo->DataMoraJuros) : "000000"},
                             {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
                             {"Sequencia", sequencia + 1},
                         });
  // The detail must go in first, as its sequence number is the lower of the two.
  remessa.push_back(MaiusculasRemessa(detalhe));
  remessa.push_back(MaiusculasRemessa(multa));
}

// Adds nothing to the base class, whose trailer serves this bank as it is.
void TVozuBancoCredisis::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  TVozuBancoClass::MontarTrailerRemessa400(remessa);
}

// ---- returns ----

void TVozuBancoCredisis::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  // Reads the headers first and then the segments in pairs: a T line creates a title and the U
  // line after it completes the same one. Everything that can refuse the file comes before the
  // list is cleared, so a refused file leaves the earlier titles in place.
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // at throws std::out_of_range for an empty return, so the first line below is known to exist.
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = kRetornoHeader240;
  // A bank field that is not a number reads as -1, which differs from 97, and the file is refused
  // like one of another bank.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não" + "é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataArquivo", l0));
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(LerCampoCNAB(h, "NumeroArquivo", l0)));

  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0));
  // The file pads the agreement with zeros on the left, so these and any blanks are dropped before
  // it is stored.
  const std::string convenio = Trim(RemoveZerosEsquerda(LerCampoCNAB(h, "Convenio", l0)));
  // The document must match the assignor's only when the file is not meant to replace the
  // assignor. Both sides are reduced to bare characters first, so punctuation on one of them makes
  // no difference.
  if (!boleto->LeCedenteRetorno && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
    throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(Trim(LerCampoCNAB(h, "Agencia", l0)));
    c->AgenciaDigito = Trim(LerCampoCNAB(h, "AgenciaDigito", l0));
    c->SetConta(Trim(LerCampoCNAB(h, "Conta", l0)));
    c->ContaDigito = Trim(LerCampoCNAB(h, "ContaDigito", l0));
  }
  // Set whether or not the rest of the assignor is taken from the file; any code other than "1"
  // makes the assignor a company.
  c->SetTipoInscricao(LerCampoCNAB(h, "TipoInscricao", l0) == "1" ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB t = kRetornoSegmentoT;
  const TLayoutCNAB u = kRetornoSegmentoU;
  auto valor = [](const std::string& texto) { return ValorRetornoCNAB(texto); };
  // Eight zeros stand for no date and give 0 without an attempt to parse them.
  auto data8 = [](const std::string& grupo) { return grupo == "00000000" ? TDateTime(0) : DataRetorno(grupo); };
  // Carries the title from its T line to its U line. It is null until the first T, so a U that
  // comes earlier has nowhere to go and is skipped.
  TVozuTitulo* titulo = nullptr;
  // Leaves out the file header and the last line. Batch headers and trailers in between are passed
  // over by the record type test.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(t, "TipoRegistro", l) != "3") continue;
    const std::string segmento = LerCampoCNAB(t, "Segmento", l);
    // Each T starts a new title, so two T lines in a row give two titles, the first without the
    // values of a U.
    if (segmento == "T") titulo = boleto->CriarTituloNaLista();
    if (titulo == nullptr) continue;
    if (segmento == "T") {
      titulo->OcorrenciaOriginal()->Tipo =
          TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(LerCampoCNAB(t, "Ocorrencia", l))));
      titulo->SetNossoNumero(LerCampoCNAB(t, "NossoNumero", l));
      titulo->SetCarteira(LerCampoCNAB(t, "Carteira", l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(t, "NumeroDocumento", l));
      // A due date of zeros is not stored, so the new title keeps the value it was created with.
      const std::string vencimento = LerCampoCNAB(t, "Vencimento", l);
      if (vencimento != "00000000") titulo->SetVencimento(DataRetorno(vencimento));
      titulo->SetValorDocumento(valor(LerCampoCNAB(t, "ValorDocumento", l)));
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(t, "SeuNumero", l));
      titulo->ValorDespesaCobranca = valor(LerCampoCNAB(t, "ValorDespesaCobranca", l));
      const std::string motivos = LerCampoCNAB(t, "Motivos", l);
      // Takes the ten columns two characters at a time: "0102" followed by blanks yields "01" and
      // "02", and the blank pairs are skipped. The bound k + 1 keeps substr on whole pairs and
      // also ends the loop at once for an empty text.
      for (size_t k = 0; k + 1 < motivos.size(); k += 2) {
        const std::string par = motivos.substr(k, 2);
        if (Trim(par).empty()) continue;
        // Code and description are appended together, so the same index in both lists refers to
        // the same reason. The description depends on the occurrence as well, which is why the
        // type is stored before this loop.
        titulo->MotivoRejeicaoComando.push_back(par);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(par))));
      }
      // A title with no document number in the file is given its own number instead, so this has
      // to stay after SetNossoNumero.
      if (Trim(titulo->NumeroDocumento).empty()) titulo->NumeroDocumento = titulo->GetNossoNumero();
    } else if (segmento == "U") {
      // The title keeps interest as a double, while the other amounts are Currency, hence the
      // conversion on this line alone.
      titulo->ValorMoraJuros = valor(LerCampoCNAB(u, "ValorMoraJuros", l)).ToDouble();
      titulo->ValorDesconto = valor(LerCampoCNAB(u, "ValorDesconto", l));
      titulo->ValorAbatimento = valor(LerCampoCNAB(u, "ValorAbatimento", l));
      titulo->ValorIOF = valor(LerCampoCNAB(u, "ValorIOF", l));
      titulo->ValorRecebido = valor(LerCampoCNAB(u, "ValorRecebido", l));
      titulo->ValorOutrasDespesas = valor(LerCampoCNAB(u, "ValorOutrasDespesas", l));
      titulo->ValorOutrosCreditos = valor(LerCampoCNAB(u, "ValorOutrosCreditos", l));
      titulo->DataOcorrencia = data8(LerCampoCNAB(u, "DataOcorrencia", l));
      titulo->DataCredito = data8(LerCampoCNAB(u, "DataCredito", l));
    }
  }
}

void TVozuBancoCredisis::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // The choice rests on the agreement configured in the assignor before the read, not on anything
  // in the file, so it has to be set correctly even when the file is going to replace the
  // assignor's data.
  if (ConvenioLongo(Cedente()))
    ProcessarRetorno400Convenio7(retorno);
  else
    ProcessarRetorno400Convenio6(retorno);
}

// Reads the short form whatever the length of the assignor's agreement.
void TVozuBancoCredisis::ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, false);
}

// Reads the long form in the same way, with no test of its own.
void TVozuBancoCredisis::ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, true);
}

// One reader for both forms: the flag changes the columns of the agreement, SeuNumero, the reason
// and the number, the accepted record types and how strictly the reason is converted. The other
// columns are common to both.
void TVozuBancoCredisis::ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7) {
  // The bank's own length comes back also when the read fails.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  // Set before any title receives its number, and wide enough for the columns read: ten characters
  // in the long form, eleven in the short one.
  TamanhoMaximoNossoNum = convenio7 ? 20 : 11;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = kRetornoHeader400;
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string agencia = Trim(LerCampoCNAB(h, "Agencia", l0));
  const std::string conta = Trim(LerCampoCNAB(h, "Conta", l0));
  // The one text fills both CodigoCedente and Convenio below, so after such a read the two are
  // equal.
  const std::string codigo = LerCampoCNAB(h, convenio7 ? "Convenio7" : "Convenio", l0);
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(LerCampoCNAB(h, "NumeroArquivo", l0)));
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataArquivo", l0));

  // Checks agency and account while the assignor still has its own values. Once the block below
  // has copied those of the file, the comparison would have nothing left to find.
  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
    c->SetAgencia(agencia);
    c->AgenciaDigito = LerCampoCNAB(h, "AgenciaDigito", l0);
    c->SetConta(conta);
    c->ContaDigito = LerCampoCNAB(h, "ContaDigito", l0);
    c->CodigoCedente = codigo;
    c->Convenio = codigo;
  }
  // Comes after the header has been accepted, so a file of another bank does not cost the caller
  // the titles already loaded.
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB d = kRetornoDetalhe400;
  auto campo = [&d](const char* nome, const std::string& linha) { return LerCampoCNAB(d, nome, linha); };
  auto valor = [&](const char* nome, const std::string& linha) { return ValorRetornoCNAB(campo(nome, linha)); };
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string tipoRegistro = campo("TipoRegistro", l);
    // Type "1" is accepted in both forms and type "7" only in the long one. Other lines, such as
    // type "5", create no title.
    if (tipoRegistro != "1" && !(convenio7 && tipoRegistro == "7")) continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(campo(convenio7 ? "SeuNumero7" : "SeuNumero", l));
    titulo->NumeroDocumento = TextoRetornoCNAB(campo("NumeroDocumento", l));
    const std::string campoOcorrencia = campo("Ocorrencia", l);
    const int ocorrencia = static_cast<int>(NumeroOuZero(campoOcorrencia));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const T tipo = titulo->OcorrenciaOriginal()->Tipo;
    // The forms keep the settlement code differently: code 6 is stored as "06", the file's own
    // text, in the long form and as "6" in the short one. Code comparing CodigoLiquidacao has to
    // allow for both.
    if ((ocorrencia >= 5 && ocorrencia <= 8) || ocorrencia == 15 || ocorrencia == 46) {
      titulo->CodigoLiquidacao = convenio7 ? campoOcorrencia : std::to_string(ocorrencia);
      titulo->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(tipo);
    }
    // Codes 5 to 8 fall in this range as well as in the one above, so such a title gets both a
    // settlement code and a reason.
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      const std::string motivo = campo(convenio7 ? "Motivo7" : "Motivo", l);
      // The six-digit reader converts strictly: a blank reason stops the read.
      const int numero = convenio7 ? static_cast<int>(NumeroOuZero(motivo)) : vero::rtl::StrToInt(motivo);
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, numero));
    }
    titulo->DataOcorrencia = DataRetorno(campo("DataOcorrencia", l));
    titulo->SetVencimento(DataRetorno(campo("Vencimento", l)));
    titulo->SetValorDocumento(valor("ValorDocumento", l));
    titulo->ValorIOF = valor("ValorIOF", l);
    titulo->ValorAbatimento = valor("ValorAbatimento", l);
    titulo->ValorDesconto = valor("ValorDesconto", l);
    titulo->ValorRecebido = valor("ValorRecebido", l);
    titulo->ValorMoraJuros = valor("ValorMoraJuros", l).ToDouble();
    titulo->ValorOutrosCreditos = valor("ValorOutrosCreditos", l);
    titulo->SetCarteira(campo("Carteira", l));
    // In the long form columns 71 to 80 are the last ten of the 17 the remittance uses for the
    // number, 64 to 80. The seven before them hold the agreement that FormataNossoNumeroConvenio
    // put in front, so the title gets back its own number without it.
    titulo->SetNossoNumero(campo(convenio7 ? "NossoNumero7" : "NossoNumero", l));
    titulo->ValorDespesaCobranca = valor("ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = valor("ValorOutrasDespesas", l);
    // Zeros mean the amount has no credit date yet; the title's date is then left as it was
    // created.
    if (NumeroOuZero(campo("DataCredito", l)) != 0) titulo->DataCredito = DataRetorno(campo("DataCredito", l));
  }
}

}  // namespace vero::boleto
