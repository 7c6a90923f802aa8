/*
 * Writes Sicredi remittance files and reads its return files in CNAB 400 and CNAB 240, and builds
 * the nosso número and free field that the records and the barcode depend on. The tables at the
 * top give each record as fields with start, width and type, either whole or as changes to a
 * standard layout; the Montar methods fill them by name and the Processar methods read through
 * them. A remittance is built header first, then one call per title, then the trailer, since
 * sequence numbers and totals come from what is already in the list. The return readers check the
 * file, update the assignor, clear the title list and refill it. While they run, the bank's nosso
 * número size is raised from 5 to 9.
 */
#include "boleto/banks/VozuBancoSicredi.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoSicrediOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;
// Length of the sequence alone, without year, byte and digit. It is the bank's normal limit, which
// both return readers put back when they finish.
constexpr int kTamanhoNossoNumero = 5;
// The return files carry year, byte, sequence and digit.
constexpr int kTamanhoNossoNumeroRetorno = 9;

// Changes to the standard CNAB 400 header. DataGravacao gives way to DataArquivo, a text field of
// eight positions, so the writer formats the date itself as yyyymmdd. ProcessarRetorno400 reads
// the return header through this same table, so moving a field here changes both directions.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("NomeCedente"),
    RemoverCampo("DataGravacao"),
    TrocarCampo({"CodigoCedente", 27, 5, F::Numero}),
    IncluirCampo({"CNPJCPF", 32, 14, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "748"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "SICREDI"}),
    IncluirCampo({"DataArquivo", 95, 8, F::Texto}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
    IncluirCampo({"Versao", 391, 4, F::Texto, "2.00"}),
};
// The function-local static merges the changes into the standard record once, on the first call;
// later calls reuse the result. The other layout functions built from differences work the same
// way.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Positions 1-274 of the main record; the tail (275-394) depends on the carteira.
constexpr TCampoCNAB kDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "1"},
    {"Carteira", 2, 1, F::Texto},
    {"Carteira3", 3, 1, F::Texto},
    {"Impressao", 4, 1, F::Texto},
    {"", 5, 1, F::Texto},
    {"PIX", 6, 1, F::Texto},
    {"", 7, 10, F::Texto},
    {"Moeda", 17, 1, F::Texto, "A"},
    {"TipoDesconto", 18, 1, F::Texto},
    {"CodigoMora", 19, 1, F::Texto},
    {"", 20, 28, F::Texto},
    {"NossoNumero", 48, 9, F::Numero},
    {"", 57, 1, F::Texto},
    {"Posicao58", 58, 1, F::Texto},
    {"", 59, 4, F::Texto},
    {"DataInstrucao", 63, 8, F::Texto},
    {"TipoAlteracao", 71, 1, F::Texto},
    {"PostagemBanco", 72, 1, F::Texto},
    {"", 73, 1, F::Texto},
    {"Emissao", 74, 1, F::Texto},
    {"Parcela", 75, 2, F::Texto},
    {"TotalParcelas", 77, 2, F::Texto},
    {"", 79, 4, F::Texto},
    {"DescontoDiario", 83, 10, F::Centavos},
    {"PercentualMulta", 93, 4, F::Numero},
    {"", 97, 12, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"SeuNumero", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Centavos},
    {"", 140, 9, F::Texto},
    {"EspecieDoc", 149, 1, F::Texto},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"InstrucaoProtesto", 157, 2, F::Texto},
    {"DiasProtesto", 159, 2, F::Texto},
    {"JurosDia", 161, 13, F::Centavos},
    {"DataDesconto", 174, 6, F::Data},
    {"ValorDesconto", 180, 13, F::Centavos},
    {"InstrucaoNegativacao", 193, 2, F::Texto},
    {"DiasNegativacao", 195, 2, F::Texto},
    {"Zeros197", 197, 9, F::Numero, "0"},
    {"ValorAbatimento", 206, 13, F::Centavos},
    {"TipoSacado", 219, 1, F::Texto},
    {"Posicao220", 220, 1, F::Texto},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 40, F::Texto},
};

// Tail for carteira A, chosen when the assignor's modalidade is 1. The whole address, city and
// state included, shares the 40 positions at 275, and the guarantor sits inside the main record.
// The fields run without a gap: 340 + 14 = 354 and 354 + 41 = 395, where the sequence starts.
constexpr TCampoCNAB kCaudaA400[] = {
    {"EnderecoSacado", 275, 40, F::Texto},
    {"Zeros315", 315, 5, F::Numero, "0"},
    {"Zeros320", 320, 6, F::Numero, "0"},
    {"", 326, 1, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"Zeros335", 335, 5, F::Numero, "0"},
    {"CNPJCPFAvalista", 340, 14, F::Texto},
    {"NomeAvalista", 354, 41, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Tail for the other modalidades. City and state have fields of their own, so the writer leaves
// them out of EnderecoSacado, and there is no room for the guarantor.
constexpr TCampoCNAB kCaudaC400[] = {
    {"EnderecoSacado", 275, 40, F::Texto},
    {"Zeros315", 315, 5, F::Numero, "0"},
    {"Zeros320", 320, 6, F::Numero, "0"},
    {"", 326, 1, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 25, F::Texto},
    {"UFSacado", 360, 2, F::Texto},
    {"Zeros362", 362, 5, F::Numero, "0"},
    {"", 367, 28, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Optional message record that follows the main one. The four texts of 80 fill 22 to 341 (22 + 4 x
// 80 = 342), so a fifth line has no place here.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "2"},
    {"", 2, 11, F::Texto},
    {"NossoNumero", 13, 9, F::Numero},
    {"Mensagem1", 22, 80, F::Texto},
    {"Mensagem2", 102, 80, F::Texto},
    {"Mensagem3", 182, 80, F::Texto},
    {"Mensagem4", 262, 80, F::Texto},
    {"SeuNumero", 342, 10, F::Texto},
    {"", 352, 43, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Informative record: four pairs of a two-digit line number and an 80-position text, each pair 82
// wide, so the texts start at 22, 104, 186 and 268. The numbers run on across the records of one
// title.
constexpr TCampoCNAB kInformativo400[] = {
    {"TipoRegistro", 1, 2, F::Texto, "5E"},
    {"CodigoCedente", 3, 5, F::Numero},
    {"Identificacao", 8, 10, F::Texto},
    {"", 18, 1, F::Texto},
    {"Carteira", 19, 1, F::Texto},
    {"NumeroLinha1", 20, 2, F::Numero},
    {"Linha1", 22, 80, F::Texto},
    {"NumeroLinha2", 102, 2, F::Numero},
    {"Linha2", 104, 80, F::Texto},
    {"NumeroLinha3", 184, 2, F::Numero},
    {"Linha3", 186, 80, F::Texto},
    {"NumeroLinha4", 266, 2, F::Numero},
    {"Linha4", 268, 80, F::Texto},
    {"", 348, 47, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Guarantor record. NossoNumero is 15 wide here against 9 in the main record, and the writer pads
// it on the left to fill the field.
constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "6"},
    {"NossoNumero", 2, 15, F::Texto},
    {"SeuNumero", 17, 10, F::Texto},
    {"Zeros27", 27, 5, F::Numero, "0"},
    {"CNPJCPFAvalista", 32, 14, F::Numero},
    {"NomeAvalista", 46, 41, F::Texto},
    {"EnderecoAvalista", 87, 45, F::Texto},
    {"CidadeAvalista", 132, 20, F::Texto},
    {"CEPAvalista", 152, 8, F::Texto},
    {"UFAvalista", 160, 2, F::Texto},
    {"", 162, 233, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Second discount of a title. The main record has room for one discount only, so the second
// travels here together with the documents of payer and guarantor.
constexpr TCampoCNAB kDesconto400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "7"},
    {"NossoNumero", 2, 15, F::Texto},
    {"SeuNumero", 17, 10, F::Texto},
    {"CNPJCPFSacado", 27, 14, F::Numero},
    {"CNPJCPFAvalista", 41, 14, F::Numero},
    {"DataDesconto2", 55, 6, F::Data},
    {"ValorDesconto2", 61, 13, F::Centavos},
    {"Zeros74", 74, 6, F::Numero, "0"},
    {"Zeros80", 80, 13, F::Numero, "0"},
    {"", 93, 302, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// PIX record of the remittance. The type 8 record of the return has other positions, which
// ProcessarRetorno400 cuts out by number and not through this table.
constexpr TCampoCNAB kPIX400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "8"},
    {"NossoNumero", 2, 15, F::Texto},
    {"", 17, 1, F::Texto},
    {"PIX", 18, 1, F::Texto, "H"},
    {"", 19, 12, F::Texto},
    {"SeuNumero", 31, 10, F::Texto},
    {"TxId", 41, 35, F::Texto},
    {"", 76, 319, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// TipoRegistro is widened to five positions so that one constant covers 1 to 5, bank number
// included; the assignor's code therefore starts at 6.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    TrocarCampo({"TipoRegistro", 1, 5, F::Texto, "91748"}),
    IncluirCampo({"CodigoCedente", 6, 5, F::Numero}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::Trailer400, kDifTrailer400};
  return t;
}

// What the CNAB 400 return reader takes from a type 1 record; the header is
// read with the positions of the remittance header.
constexpr TCampoCNAB kRetorno400[] = {
    {"Carteira", 14, 1, F::Texto},
    {"NossoNumero", 48, 9, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"SeuNumero", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"EspecieDoc", 175, 1, F::Texto},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"RespostaProtesto", 295, 1, F::Texto},
    {"Motivos", 319, 10, F::Texto},
    {"DataCredito", 329, 8, F::Texto},
};

// Controle replaces the three removed fields Banco, Lote and TipoRegistro with one constant: 748,
// then lot 0000, then type 0. Date and time become text because the writer passes them already
// formatted.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Banco"),
    RemoverCampo("Lote"),
    RemoverCampo("TipoRegistro"),
    RemoverCampo("Convenio"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("NomeCedente"),
    RemoverCampo("CodigoRemessa"),
    IncluirCampo({"Controle", 1, 8, F::Texto, "74800000"}),
    TrocarCampo({"TipoInscricao", 18, 1, F::Texto}),
    IncluirCampo({"Nome", 73, 30, F::Texto}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "SICREDI"}),
    IncluirCampo({"Remessa", 143, 1, F::Texto, "1"}),
    TrocarCampo({"DataGeracao", 144, 8, F::Texto}),
    TrocarCampo({"HoraGeracao", 152, 6, F::Texto}),
    TrocarCampo({"Densidade", 167, 5, F::Texto, "01600"}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The lot number is fixed at 0001, matching the single lot this bank's files carry. VersaoLayout
// takes the place of VersaoLote, so both header records receive their version under the same name.
// ProcessarRetorno240 also uses this layout, to read DataCredito from the second line of a return.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("VersaoLote"),
    RemoverCampo("Convenio"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("NomeCedente"),
    RemoverCampo("DataGravacao"),
    TrocarCampo({"Banco", 1, 3, F::Texto, "748"}),
    TrocarCampo({"Lote", 4, 4, F::Texto, "0001"}),
    TrocarCampo({"TipoRegistro", 8, 1, F::Texto, "1"}),
    TrocarCampo({"Servico", 10, 2, F::Texto, "01"}),
    IncluirCampo({"VersaoLayout", 14, 3, F::Numero}),
    TrocarCampo({"TipoInscricao", 18, 1, F::Texto}),
    IncluirCampo({"Nome", 74, 30, F::Texto}),
    IncluirCampo({"DataGeracao", 192, 8, F::Texto}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Controle is 748, lot 0001 and record type 3 in one constant, and segments Q, R and Y use the
// same one. Emissao joins the two removed fields for issue and distribution, so the writer must
// supply both digits together.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Banco"),
    RemoverCampo("Lote"),
    RemoverCampo("TipoRegistro"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("DigitoAgenciaCobradora"),
    IncluirCampo({"Controle", 1, 8, F::Texto, "74800013"}),
    TrocarCampo({"Carteira", 58, 1, F::Texto, "1"}),
    TrocarCampo({"FormaCadastramento", 59, 1, F::Texto, "1"}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Texto}),
    IncluirCampo({"Emissao", 61, 2, F::Numero}),
    TrocarCampo({"EspecieDoc", 107, 2, F::Numero}),
    TrocarCampo({"DataMora", 119, 8, F::Data}),
    TrocarCampo({"CodigoDesconto", 142, 1, F::Texto}),
    TrocarCampo({"CodigoProtesto", 221, 1, F::Texto}),
    TrocarCampo({"DiasProtesto", 222, 2, F::Texto}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Texto, "1"}),
    TrocarCampo({"DiasBaixa", 225, 3, F::Numero, "000"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The document fields are text, because the writer prepares all 15 positions itself: zeros on the
// left of a document, or 15 blanks when there is none.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("Banco"),
    RemoverCampo("Lote"),
    RemoverCampo("TipoRegistro"),
    IncluirCampo({"Controle", 1, 8, F::Texto, "74800013"}),
    TrocarCampo({"TipoInscricaoSacado", 18, 1, F::Texto}),
    TrocarCampo({"CNPJCPFSacado", 19, 15, F::Texto}),
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Texto}),
    TrocarCampo({"CNPJCPFAvalista", 155, 15, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// CodigoMulta is a constant, so the fine has to be a percentage in every record.
// PercentualMultaRemessa converts fixed amounts for that reason.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Banco"),
    RemoverCampo("Lote"),
    RemoverCampo("TipoRegistro"),
    IncluirCampo({"Controle", 1, 8, F::Texto, "74800013"}),
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Texto}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Texto}),
    TrocarCampo({"CodigoMulta", 66, 1, F::Texto, "2"}),
    IncluirCampo({"Zero216", 216, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Used in both directions. The remittance puts the assignor's PIX key in ChavePIX, while the
// return reader takes the QR code's URL from the same 77 positions.
constexpr TCampoCNAB kSegmentoY[] = {
    {"Controle", 1, 8, F::Texto, "74800013"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "Y"},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Texto, "01"},
    {"Identificacao", 18, 2, F::Texto, "04"},
    {"", 20, 62, F::Texto},
    {"ChavePIX", 82, 77, F::Texto},
    {"TxId", 159, 35, F::Texto},
    {"", 194, 47, F::Texto},
};

// A complete table, not a list of differences. Only QtdeRegistros changes from file to file; the
// other counters and totals are written as zeros.
constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Texto, "748"},
    {"Lote", 4, 4, F::Texto, "0001"},
    {"TipoRegistro", 8, 1, F::Texto, "5"},
    {"", 9, 9, F::Texto},
    {"QtdeRegistros", 18, 6, F::Numero},
    {"Zeros24", 24, 6, F::Numero, "0"},
    {"Zeros30", 30, 17, F::Numero, "0"},
    {"Zeros47", 47, 6, F::Numero, "0"},
    {"Zeros53", 53, 17, F::Numero, "0"},
    {"Zeros70", 70, 6, F::Numero, "0"},
    {"Zeros76", 76, 17, F::Numero, "0"},
    {"Zeros93", 93, 6, F::Numero, "0"},
    {"Zeros99", 99, 17, F::Numero, "0"},
    {"", 116, 125, F::Texto},
};

// QtdeLotes is fixed at one, which holds because MontarHeaderRemessa240 opens a single lot for the
// whole file.
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Texto, "748"}),
    TrocarCampo({"Lote", 4, 4, F::Texto, "9999"}),
    TrocarCampo({"TipoRegistro", 8, 1, F::Texto, "9"}),
    TrocarCampo({"QtdeLotes", 18, 6, F::Texto, "000001"}),
    IncluirCampo({"Zeros30", 30, 6, F::Numero, "0"}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Sicredi", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// What the CNAB 240 return reader takes from the file header.
constexpr TCampoCNAB kHeaderRetorno240[] = {
    {"Banco", 1, 3, F::Numero},
    {"TipoInscricao", 18, 1, F::Texto},
    {"CNPJ", 19, 14, F::Texto},
    {"CPF", 22, 11, F::Texto},
    {"CodigoCedente", 33, 5, F::Texto},
    {"Agencia", 54, 4, F::Texto},
    {"AgenciaDigito", 58, 1, F::Texto},
    {"Conta", 59, 12, F::Texto},
    {"ContaDigito", 71, 1, F::Texto},
    {"Nome", 73, 30, F::Texto},
    {"DataArquivo", 144, 8, F::Data},
    {"NumeroArquivo", 158, 6, F::Numero},
};

// Fields taken from segment T. Motivos holds five two-digit reasons side by side, and the payer's
// document is 15 wide with zeros on the left, which the reader cuts off according to the kind of
// person.
constexpr TCampoCNAB kSegmentoTRetorno[] = {
    {"Ocorrencia", 16, 2, F::Numero},
    {"NossoNumero", 38, 9, F::Texto},
    {"Carteira", 58, 1, F::Texto},
    {"NumeroDocumento", 59, 15, F::Texto},
    {"Vencimento", 74, 8, F::Data},
    {"ValorDocumento", 82, 15, F::Centavos},
    {"SeuNumero", 106, 25, F::Texto},
    {"TipoInscricaoSacado", 133, 1, F::Texto},
    {"CNPJCPFSacado", 134, 15, F::Texto},
    {"NomeSacado", 149, 40, F::Texto},
    {"ValorDespesaCobranca", 199, 15, F::Centavos},
    {"Motivos", 214, 10, F::Texto},
};

// Fields taken from segment U, the line after its segment T. It brings the amounts and dates of
// the event, while the title's identity comes from T.
constexpr TCampoCNAB kSegmentoURetorno[] = {
    {"ValorMoraJuros", 18, 15, F::Centavos},
    {"ValorDesconto", 33, 15, F::Centavos},
    {"ValorAbatimento", 48, 15, F::Centavos},
    {"ValorIOF", 63, 15, F::Centavos},
    {"ValorPago", 78, 15, F::Centavos},
    {"ValorRecebido", 93, 15, F::Centavos},
    {"ValorOutrasDespesas", 108, 15, F::Centavos},
    {"ValorOutrosCreditos", 123, 15, F::Centavos},
    {"DataOcorrencia", 138, 8, F::Data},
    {"DataCredito", 146, 8, F::Data},
};

// Strips punctuation but keeps letters, so a CNPJ that contains letters survives. OnlyNumber would
// drop them and shorten the document.
std::string Inscricao(const std::string& cnpjcpf) { return vero::rtl::UpperCase(OnlyAlphaNum(cnpjcpf)); }

// A yyyymmdd date at a line's position, 0 when it makes no date.
TDateTime DataAAAAMMDD(std::string_view linha, int de) {
  // CampoLinha counts from 1 and includes both ends, so de + 7 gives eight characters.
  const std::string t = CampoLinha(linha, de, de + 7);
  // Must come before the std::stoi calls, which throw on text that does not start with a number.
  if (!TextoSoDigitos(t)) return 0;
  TDateTime d = 0;
  // Digits alone do not make a date: 20230230 passes the test above, but TryEncodeDate refuses it
  // and the result is 0.
  return vero::rtl::TryEncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2)), d)
             ? d
             : 0;
}

// Two-digit day fields would keep only the first digits of a longer count.
std::string DiasDoisDigitos(int64_t dias, const char* oque, const std::string& titulo) {
  // Throwing stops the remittance before a wrong term is written: 100 days in a two-position field
  // could pass for 10. There is no lower limit here because the callers pass a count only for
  // dates after the due date.
  if (dias > 99)
    throw EVidoZizave("Título " + vero::rtl::Trim(titulo) + ": " + oque + " em " + std::to_string(dias) +
                      " dias não cabe no arquivo de remessa (máximo 99)");
  // Keeps both positions filled: 5 becomes "05".
  return ZerosEsquerda(dias, 2);
}

// Empty parts keep their separator, so "Rua A", "" and "Centro" give "Rua A,,Centro". The place of
// each part in the address stays recognisable.
std::string Juntar(std::initializer_list<std::string> partes, const char* separador) {
  std::string r;
  bool primeiro = true;
  for (const std::string& p : partes) {
    if (!primeiro) r += separador;
    r += p;
    primeiro = false;
  }
  return r;
}
}  // namespace

// Entry point for creating this bank's class; the caller owns the object, while owner is only
// passed on to the base class.
std::unique_ptr<TVozuBancoClass> CriarBancoSicredi(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSicredi>(owner);
}

namespace {
// Declared early because the constructor needs it and its table is defined further down. Both
// unnamed namespaces are the same one within a source file, so the two declarations match.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// Registers the occurrence tables and record layouts with the base class, then sets the sizes and
// accepted codes that make the shared code behave as Sicredi.
TVozuBancoSicredi::TVozuBancoSicredi(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasSicredi);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 748;
  Digito = 10;
  Nome = "Sicredi";
  // Only the five-digit sequence counts as the title's number. Year, byte and check digit are
  // added by FormataNossoNumero, so they do not belong in a number typed by the user.
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 5;
  TamanhoCarteira = 1;
  // Letters and digits are both accepted because the CNAB 400 record takes A or B;
  // DefineCodigoMora turns 1 and 2 into those letters.
  CodigosMoraAceitos = "AB0123";
  // Holds every digit except 1.
  CodigosGeracaoAceitos = "023456789";
  // These two versions end up in the VersaoLayout fields of the file header and the lot header,
  // written by MontarHeaderRemessa240.
  LayoutVersaoArquivo = 81;
  LayoutVersaoLote = 40;
}

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // The table holds functions, not finished layouts, so a layout is built when it is asked for.
  // The plus sign turns a lambda without captures into a plain function pointer. The designators
  // must follow the order in which TLayoutsCNAB declares its members. The two tails and the
  // informative, guarantor, discount and PIX records are not listed, because the writer names them
  // directly.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = +[] { return TLayoutCNAB(kDetalhe400); },
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
      .Trailer400 = &Trailer400,
      .Retorno400 = +[] { return TLayoutCNAB(kRetorno400); },
  };
  return kLayouts;
}
}  // namespace

// The remittance layout chosen in the component decides this, and the discount codes and reason
// descriptions follow it, also while a return is being read.
bool TVozuBancoSicredi::Layout240() const { return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240; }

std::string TVozuBancoSicredi::DefineLocalPagamento() {
  return "Pagável preferencialmente nas cooperativas de crédito do " + Nome;
}

// The post is kept in AgenciaDigito. A value with a letter in it, such as "X", is an ordinary
// agency digit and not a post, so "00" is used. An empty value comes back empty, and the callers
// pad it to "00".
std::string TVozuBancoSicredi::PostoCedente() {
  const std::string& posto = Cedente()->AgenciaDigito;
  return OnlyAlpha(posto).empty() ? posto : std::string("00");
}

// With MultaValorFixo set, PercentualMulta holds an amount, which is turned into a share of the
// title: 10.00 on a title of 500.00 gives 2.0. A title with no value gives 0 and avoids the
// division.
double TVozuBancoSicredi::PercentualMultaRemessa(TVozuTitulo* titulo) {
  if (!titulo->MultaValorFixo) return titulo->PercentualMulta;
  const double documento = titulo->ValorDocumento().ToDouble();
  return documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
}

// Computes the check digit over agency, post, assignor, year, byte and sequence joined in that
// order, 4 + 2 + 5 + 2 + 1 + 5 = 19 digits when each part has its usual width. FormataNossoNumero
// must take year and byte from the same source as this method, or the printed digit would not
// match the number.
std::string TVozuBancoSicredi::DigitoNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& geracao = titulo->CodigoGeracao();
  std::string ano, byte;
  // When the bank issues the boleto, a three-character generation code carries its own year: "232"
  // means year 23 and byte 2. Otherwise the year comes from the document date and the whole code
  // is the byte.
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite && geracao.size() == 3) {
    ano = geracao.substr(0, 2);
    byte = geracao.substr(2, 1);
  } else {
    ano = FormatarData("yy", titulo->DataDocumento);
    byte = geracao;
  }
  // Takes the last five characters, so a longer stored number contributes only its end.
  const std::string sequencia = vero::rtl::RightStr(titulo->GetNossoNumero(), 5);
  // Defaults are set again before each calculation because ComporCampoLivre changes PesoFinal on
  // the calculator that CalcDigito returns.
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.Documento = c->Agencia() + PadLeft(OnlyNumber(PostoCedente()), 2, '0') + PadLeft(c->CodigoCedente, 5, '0') +
                   ano + byte + sequencia;
  calc.Calcular();
  // A result of 10 or more does not fit in one position and becomes 0.
  return calc.Digito >= 10 ? std::string("0") : std::to_string(calc.Digito);
}

// Produces yy/bsssss-d. A title of 2024 with generation code 2 and number 00045 gives "24/200045-"
// followed by the digit. Record fields, free field and barcode check all start from this text.
std::string TVozuBancoSicredi::FormataNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string nossoNumero = vero::rtl::Trim(titulo->GetNossoNumero());
  const std::string& geracao = titulo->CodigoGeracao();
  const bool bancoEmite = c->ResponEmissao == TVozuResponEmissao::tbBancoEmite;
  // The bank has not numbered the title yet. The empty result is a signal: ComporCodigoBarras
  // refuses the title, and segment P ends up with a field of zeros, leaving the number to the
  // bank.
  if (bancoEmite && (nossoNumero.empty() || nossoNumero == "00000")) return {};
  const std::string sequencia = vero::rtl::RightStr(titulo->GetNossoNumero(), 5);
  // Same condition as in DigitoNossoNumero; the two have to change together.
  if (bancoEmite && geracao.size() == 3)
    return geracao.substr(0, 2) + "/" + geracao.substr(2, 1) + sequencia + "-" + DigitoNossoNumero(titulo);
  return FormatarData("yy", titulo->DataDocumento) + "/" + geracao + sequencia + "-" + DigitoNossoNumero(titulo);
}

// Drops the slash and the hyphen, leaving nine digits: two of year, one byte, five of sequence and
// the check digit. This is the form the record fields expect.
std::string TVozuBancoSicredi::DigitosNossoNumero(TVozuTitulo* titulo) { return OnlyNumber(FormataNossoNumero(titulo)); }

// Gives agency, post and assignor code separated by dots, for example 0101.05.12345. The title is
// not used, since all three parts belong to the assignor.
std::string TVozuBancoSicredi::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "." + PadLeft(OnlyNumber(c->AgenciaDigito), 2, '0') + "." + PadLeft(c->CodigoCedente, 5, '0');
}

// Builds the 25 positions of the free field: modalidade 1, constant 1, nosso número 9, agency 4,
// post 2, assignor 5 and the constant 10 make 24, and the check digit completes it. Only the first
// character of the modalidade is used, or 1 when it is blank.
std::string TVozuBancoSicredi::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string modalidade = vero::rtl::Trim(c->Modalidade);
  const std::string campo = PrimeiroOuPadrao(modalidade, '1') + "1" +
                            DigitosNossoNumero(titulo) + PadLeft(OnlyNumber(c->Agencia()), 4, '0') +
                            PadLeft(OnlyNumber(PostoCedente()), 2, '0') +
                            PadLeft(OnlyNumber(c->CodigoCedente), 5, '0') + "10";
  // The calculator is configured after campo is complete. Building campo runs DigitoNossoNumero,
  // which uses the calculator itself and would overwrite a setting made earlier.
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 9;
  calc.Documento = campo;
  calc.Calcular();
  return campo + std::to_string(calc.Digito);
}

// FormataNossoNumero is asked first because its empty result is the one sign that the number is
// still to come; the base class does the composition itself.
std::string TVozuBancoSicredi::ComporCodigoBarras(TVozuTitulo* titulo) {
  // Without its nosso número the free field would be short.
  if (FormataNossoNumero(titulo).empty())
    throw EVidoZizave("Nosso número não informado: o código de barras de um título numerado pelo banco só pode ser "
                      "composto depois que o banco o numerar");
  return TVozuBancoClass::ComporCodigoBarras(titulo);
}

// Returns the discount date as text only when there is a value, a date and a type with ordinal 1
// or 2. In other cases it returns as many zeros as the format has characters, so "ddmmyyyy" gives
// eight; the format must therefore be as long as the field.
std::string TVozuBancoSicredi::DataDesconto(TVozuTitulo* titulo, const std::string& formato) {
  const auto tipo = static_cast<unsigned>(titulo->TipoDesconto);
  if (titulo->ValorDesconto > Currency{} && titulo->DataDesconto > 0 && (tipo == 1 || tipo == 2))
    return FormatarData(formato, titulo->DataDesconto);
  return std::string(formato.size(), '0');
}

// CNAB 240 uses the base class's codes. CNAB 400 knows two letters: ordinals 2, 5 and 6 become B
// and the rest A, titles without a discount included. The ordinals depend on the order of
// TVozuTipoDesconto, so inserting a value there would shift the codes.
std::string TVozuBancoSicredi::CodigoTipoDesconto(TVozuTipoDesconto tipo) {
  if (Layout240()) return TVozuBancoClass::CodigoTipoDesconto(tipo);
  const auto ordinal = static_cast<unsigned>(tipo);
  return (ordinal == 2 || ordinal == 5 || ordinal == 6) ? "B" : "A";
}

// Start of NossoNumero in kRetorno400; the two must agree.
int TVozuBancoSicredi::DefinePosicaoNossoNumeroRetorno() { return 48; }

// Relies on the size having been raised to 9 by the reader. With LerNossoNumeroCompleto it takes
// positions 48 to 56; without it, 48 to 55, which leaves out the check digit.
std::string TVozuBancoSicredi::LerNossoNumeroRetorno(const std::string& linha) {
  const int posicao = DefinePosicaoNossoNumeroRetorno();
  const int tamanho = VidoZizave()->LerNossoNumeroCompleto ? TamanhoMaximoNossoNum : TamanhoMaximoNossoNum - 1;
  return CampoLinha(linha, posicao, posicao + tamanho - 1);
}

// A name set by the user is used as it is, even if that file exists. Otherwise the name is
// assignor code, month and day, and the extension changes until a free name is found.
std::string TVozuBancoSicredi::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const TDateTime hoje = vero::rtl::Now();
  const int mes = std::stoi(FormatarData("mm", hoje));
  // The month has a single position, so October, November and December become O, N and D. Assignor
  // 12345 on 7 October gives "12345O07.crm".
  const std::string letraMes = mes <= 9 ? std::to_string(mes) : std::string(1, "OND"[mes - 10]);
  const std::string base = JuntarCaminho(
      boleto->DirArqRemessa,
      PadLeft(Cedente()->CodigoCedente, 5, '0').substr(0, 5) + letraMes + FormatarData("dd", hoje));
  std::string nome = base + ".crm";
  // The prefix shrinks as the counter grows to keep the extension at three characters: .rm1 to
  // .rm9, .m10 to .m99, then .100 onwards.
  for (int i = 1; vero::rtl::FileExists(nome); ++i) {
    const std::string prefixo = i <= 9 ? ".rm" : (i <= 99 ? ".m" : ".");
    nome = base + prefixo + std::to_string(i);
  }
  return nome;
}

// The type is an index into kAlteracoesSicredi, so the order of that table matters. A type beyond
// its end gives one blank, which still fills the single position of the field.
std::string TVozuBancoSicredi::CodigoTipoAlteracao(uint8_t tipo) {
  return tipo < kAlteracoesSicredi.size() ? std::string(kAlteracoesSicredi[tipo].Codigo) : std::string(" ");
}

// Reads the text from the same table row as CodigoTipoAlteracao; a type beyond the end gives an
// empty description.
std::string TVozuBancoSicredi::DescricaoTipoAlteracao(uint8_t tipo) {
  return tipo < kAlteracoesSicredi.size() ? std::string(kAlteracoesSicredi[tipo].Texto) : std::string();
}

// Looks the reason up in the table of the current layout. An unknown code still yields a text, so
// the code itself is not lost: reason 7 becomes "07" followed by a general phrase.
std::string TVozuBancoSicredi::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const TOcorrenciasBanco& t = TabelasOcorrencia();
  const std::string padrao = PadLeft(motivo, 2, '0');
  if (Layout240()) {
    // Several occurrences can share one list of reasons. The type is first exchanged for the type
    // whose list it borrows, and stays as it is when it borrows none.
    T lista = tipo;
    for (const TMotivosDeCNAB& c : t.MotivosCompartilhados)
      if (c.Tipo == tipo) lista = c.Lista;
    const TMotivoCNAB* m = MotivoDoCodigo(t.Motivos240, lista, motivo);
    // Write-offs also take the settlement reasons.
    if (m == nullptr && lista == T::toRetornoBaixado) m = MotivoDoCodigo(t.Motivos240, T::toRetornoLiquidado, motivo);
    return m != nullptr ? std::string(m->Texto) : padrao + " - Outros motivos";
  }
  const TMotivoCNAB* m = MotivoDoCodigo(t.Motivos400, tipo, motivo);
  if (m != nullptr) return std::string(m->Texto);
  // These two occurrences are kept apart so that an unknown code under them is reported as not
  // identified, even if the table has reasons for them. Other types that have a list fall back to
  // the general "Outros Motivos".
  const bool rejeicaoNegativacao =
      tipo == T::toRetornoEntradaNegativacaoRejeitada || tipo == T::toRetornoExclusaoNegativacaoRejeitada;
  const bool listado = TipoTemMotivos(t.Motivos400, tipo) && !rejeicaoNegativacao;
  return padrao + (listado ? " - Outros Motivos" : " - Motivos não identificados");
}

// Ends with A or B in every case. A valid letter is kept and 1 or 2 is converted; anything else is
// decided by the kind of interest, with B for monthly or daily rates and A for the rest.
std::string TVozuBancoSicredi::DefineCodigoMora(TVozuTitulo* titulo) {
  std::string codigo = vero::rtl::Trim(titulo->CodigoMora());
  // Character 64 comes just before A, so 1 gives 65, the letter A, and 2 gives 66, the letter B.
  if (codigo == "1" || codigo == "2") codigo = std::string(1, static_cast<char>(64 + (codigo[0] - '0')));
  if (codigo != "A" && codigo != "B")
    codigo = (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal ||
              titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaDiaria)
                 ? "B"
                 : "A";
  return codigo;
}

// The record wants interest per day. Monthly figures are divided by 30, so 3.00 a month becomes
// 0.10 a day, and daily ones pass unchanged. Rates and amounts use the same arithmetic, because
// the mora code tells which of them the number is. Kinds not listed give 0.
double TVozuBancoSicredi::ValorJurosDia(TVozuTitulo* titulo) {
  switch (titulo->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjTaxaMensal:
    case TVozuCodigoJuros::cjValorMensal: return titulo->ValorMoraJuros / 30.0;
    case TVozuCodigoJuros::cjValorDia:
    case TVozuCodigoJuros::cjTaxaDiaria: return titulo->ValorMoraJuros;
    default: return 0;
  }
}

// Has to be the first record in the list: the following records take their sequence number from
// the list's size.
void TVozuBancoSicredi::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"CodigoCedente", c->CodigoCedente},
          {"CNPJCPF", Inscricao(c->CNPJCPF())},
          {"DataArquivo", FormatarData("yyyymmdd", vero::rtl::Now())},
          {"NumeroRemessa", numeroRemessa},
      })));
}

// Appends the title's main record and then the optional ones: messages, informative lines,
// guarantor, second discount and PIX. The reader of the file ties them to the main record by
// position, so they must stay directly behind it. It also changes the title, by storing the
// converted mora code.
void TVozuBancoSicredi::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string n9 = DigitosNossoNumero(titulo);
  // The user's own number identifies the title in the main and most optional records, and the
  // document number stands in when it is empty. It is padded once here so that each record carries
  // the same ten characters.
  const std::string k10 = PadRight(titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero, 10);
  const std::string c2 = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // An empty or non-numeric modalidade counts as 1, which selects carteira A. Any other number
  // gives carteira C, with a different tail and several fields left blank.
  const int64_t modalidade = NumeroOuPadrao(c->Modalidade, 1);
  const bool a1 = modalidade == 1;
  const std::string m = a1 ? "A" : "C";
  const bool pix = !c->PIX()->Chave.empty();

  // Protest and negativation from three days after the due date on.
  auto instrucao = [&](TDateTime data, const char* oque, std::string& codigo, std::string& dias) {
    // The zeros stay in place when there is no instruction. For a title due on the 10th, a date on
    // the 12th leaves "00" and "00", while the 13th gives "06" and "03".
    codigo = "00";
    dias = "00";
    if (data > 0 && data >= titulo->Vencimento() + 3) {
      codigo = "06";
      dias = DiasDoisDigitos(DistanciaDias(data, titulo->Vencimento()), oque, k10);
    }
  };
  std::string p2, pd, g2, gd;
  instrucao(titulo->DataProtesto(), "protesto", p2, pd);
  instrucao(titulo->DataNegativacao(), "negativação", g2, gd);

  const std::string& e = titulo->EspecieDoc;
  // A species missing from the list is written as A, the same letter as DMI.
  std::string especie = "A";
  for (const auto& [sigla, letra] : {std::pair{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"},
                                     {"RC", "G"}, {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}})
    if (e == sigla) especie = letra;
  // Must run before valores is built, which reads the code back from the title. It replaces a code
  // such as 1 in the title itself.
  titulo->SetCodigoMora(DefineCodigoMora(titulo));
  // Instalment numbers go out only with print type 0 and a positive value, so 3 becomes "03"; in
  // other cases both positions stay blank.
  auto parcela = [titulo](int32_t valor) {
    return titulo->TipoImpressao == 0 && valor > 0 ? ZerosEsquerda(valor, 2) : std::string("  ");
  };
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;
  const std::string avalista = Inscricao(a->CNPJCPF);

  // Values shared by both carteiras. TipoAlteracao is filled only for occurrence 31. JurosDia goes
  // through hundredths and back, so it is fixed at two decimals first: 0.10 is 10 hundredths, raw
  // value 1000. TipoSacado is decided by length: an 11-character CPF gives 1 and a 14-character
  // CNPJ gives 2, so an empty document counts as a person.
  TValoresCNAB valores{
      {"Carteira", m},
      {"Carteira3", a1 ? "A" : ""},
      {"Impressao", titulo->TipoImpressao == 0 ? "B" : "A"},
      {"PIX", pix ? "H" : ""},
      {"TipoDesconto", CodigoTipoDesconto(titulo->TipoDesconto)},
      {"CodigoMora", vero::rtl::Trim(titulo->CodigoMora())},
      {"NossoNumero", n9},
      {"Posicao58", a1 ? "" : "B"},
      {"DataInstrucao", a1 ? FormatarData("yyyymmdd", vero::rtl::Now()) : std::string()},
      {"TipoAlteracao", a1 && c2 == "31" ? CodigoTipoAlteracao(titulo->OcorrenciaOriginal()->TipoAlteracao) : ""},
      {"PostagemBanco", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceBanco ? "S" : "N"},
      {"Emissao", !a1 ? ""
                  : c->ResponEmissao == TVozuResponEmissao::tbCliEmite &&
                            titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente
                      ? "B"
                      : "A"},
      {"Parcela", parcela(titulo->Parcela())},
      {"TotalParcelas", parcela(titulo->TotalParcelas())},
      {"DescontoDiario", titulo->ValorDescontoDiario},
      {"PercentualMulta", CentesimosCNAB(PercentualMultaRemessa(titulo))},
      {"Ocorrencia", c2},
      {"SeuNumero", k10},
      {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
      {"ValorDocumento", titulo->ValorDocumento()},
      {"EspecieDoc", especie},
      {"Aceite", !a1 ? "" : titulo->Aceite == TVozuAceiteTitulo::atSim ? "S" : "N"},
      {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
      {"InstrucaoProtesto", a1 ? p2 : ""},
      {"DiasProtesto", a1 ? pd : ""},
      {"JurosDia", Currency::FromRaw(CentesimosCNAB(ValorJurosDia(titulo)) * 100)},
      {"DataDesconto", TValorCNAB::Data(dataDesconto)},
      {"ValorDesconto", titulo->ValorDesconto},
      {"InstrucaoNegativacao", a1 ? g2 : ""},
      {"DiasNegativacao", a1 ? gd : ""},
      {"ValorAbatimento", a1 ? titulo->ValorAbatimento : Currency{}},
      {"TipoSacado", Inscricao(s->CNPJCPF).size() < 12 ? "1" : "2"},
      {"Posicao220", a1 ? "0" : ""},
      {"CNPJCPFSacado", Inscricao(s->CNPJCPF)},
      {"NomeSacado", TiraAcentos(s->NomeSacado)},
      {"CEPSacado", OnlyNumber(s->CEP)},
      {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
  };
  // Adds the values that belong to the chosen tail. Carteira A joins the city and state to the
  // address and pads the guarantor's document to 14, leaving it blank when there is none. Carteira
  // C writes the city and state separately.
  if (a1) {
    valores.emplace_back("EnderecoSacado",
                         TiraAcentos(Juntar({s->Logradouro, s->Numero, s->Bairro, s->Cidade, s->UF}, ",")));
    valores.emplace_back("CNPJCPFAvalista", avalista.empty() ? std::string() : PadLeft(avalista, 14, '0'));
    valores.emplace_back("NomeAvalista", TiraAcentos(a->NomeAvalista));
  } else {
    valores.emplace_back("EnderecoSacado", TiraAcentos(Juntar({s->Logradouro, s->Numero, s->Bairro}, ",")));
    valores.emplace_back("CidadeSacado", TiraAcentos(s->Cidade));
    valores.emplace_back("UFSacado", s->UF);
  }
  auto anexar = [this, &remessa](const std::string& registro) { remessa.push_back(MaiusculasRemessa(registro)); };
  // The number is taken before the record is appended, hence the + 1: with only the header in the
  // list, the first record of a title is number 2.
  auto sequencia = [&remessa] { return static_cast<int64_t>(remessa.size()) + 1; };
  // The two layouts together make one line of 400 positions; the first ends at 274 and the tail
  // continues at 275.
  anexar(MontarRegistroCNAB({TLayoutCNAB(kDetalhe400), a1 ? TLayoutCNAB(kCaudaA400) : TLayoutCNAB(kCaudaC400)}, 400,
                            valores));

  // A write-off request carries no messages. Lines after the fourth are not sent, and missing ones
  // are blank.
  if (!titulo->Mensagem.empty() && titulo->OcorrenciaOriginal()->Tipo != T::toRemessaBaixar) {
    const std::vector<std::string>& msg = titulo->Mensagem;
    anexar(MontarRegistroCNAB(kMensagem400, 400,
                              {
                                  {"NossoNumero", n9},
                                  {"Mensagem1", LinhaOuVazia(msg, 0)},
                                  {"Mensagem2", LinhaOuVazia(msg, 1)},
                                  {"Mensagem3", LinhaOuVazia(msg, 2)},
                                  {"Mensagem4", LinhaOuVazia(msg, 3)},
                                  {"SeuNumero", k10},
                                  {"Sequencia", sequencia()},
                              }));
  }
  const std::vector<std::string>& info = titulo->Informativo;
  for (size_t bloco = 0; bloco < 2 && bloco * 4 < info.size(); ++bloco) {
    // Carteira C has no use for the user's number here, so its titles are identified by the nosso
    // número with a zero in front, 9 digits in 10 positions. The second record is marked A
    // whatever the carteira.
    TValoresCNAB v{
        {"CodigoCedente", c->CodigoCedente},
        {"Identificacao", a1 ? k10 : PadLeft(n9, 10, '0')},
        {"Carteira", bloco == 0 ? m : std::string("A")},
        {"Sequencia", sequencia()},
    };
    static constexpr std::string_view kNumeros[] = {"NumeroLinha1", "NumeroLinha2", "NumeroLinha3", "NumeroLinha4"};
    static constexpr std::string_view kLinhas[] = {"Linha1", "Linha2", "Linha3", "Linha4"};
    for (size_t i = 0; i < 4; ++i) {
      v.emplace_back(kNumeros[i], static_cast<int64_t>(bloco * 4 + i + 1));
      v.emplace_back(kLinhas[i], LinhaOuVazia(info, bloco * 4 + i));
    }
    anexar(MontarRegistroCNAB(kInformativo400, 400, v));
  }
  auto preenchido = [](const std::string& t) { return !vero::rtl::Trim(t).empty(); };
  // The guarantor record is written only when all six of these fields are filled. A partial
  // address produces no record, though carteira A still shows the name and document in its main
  // record.
  if (preenchido(a->NomeAvalista) && preenchido(a->CNPJCPF) && preenchido(a->Logradouro) && preenchido(a->CEP) &&
      preenchido(a->UF) && preenchido(a->Cidade)) {
    anexar(MontarRegistroCNAB(
        kAvalista400, 400,
        {
            {"NossoNumero", PadLeft(n9, 15)},
            {"SeuNumero", k10},
            {"CNPJCPFAvalista", avalista},
            {"NomeAvalista", TiraAcentos(a->NomeAvalista)},
            {"EnderecoAvalista", TiraAcentos(Juntar({a->Logradouro, a->Numero, a->Bairro, a->Complemento}, ","))},
            {"CidadeAvalista", TiraAcentos(a->Cidade)},
            // The digits: a stored "99999-999" would lose its last one.
            {"CEPAvalista", OnlyNumber(a->CEP)},
            {"UFAvalista", a->UF},
            {"Sequencia", sequencia()},
        }));
  }
  // Needs both a value and a date. A date before 2000 still produces the record, with zeros in its
  // date field.
  if (titulo->ValorDesconto2 > Currency{} && titulo->DataDesconto2 > 0) {
    anexar(MontarRegistroCNAB(
        kDesconto400, 400,
        {
            {"NossoNumero", PadLeft(n9, 15)},
            {"SeuNumero", k10},
            {"CNPJCPFSacado", Inscricao(s->CNPJCPF)},
            {"CNPJCPFAvalista", avalista},
            {"DataDesconto2", TValorCNAB::Data(titulo->DataDesconto2 >= kInicio2000 ? titulo->DataDesconto2 : 0)},
            {"ValorDesconto2", titulo->ValorDesconto2},
            {"Sequencia", sequencia()},
        }));
  }
  // Depends on the assignor having a PIX key, not on the title, so once a key is set each title
  // gets this record.
  if (pix) {
    anexar(MontarRegistroCNAB(kPIX400, 400,
                              {
                                  {"NossoNumero", n9},
                                  {"SeuNumero", k10},
                                  {"TxId", PadLeft(titulo->GetQrCode()->txId, 35)},
                                  {"Sequencia", sequencia()},
                              }));
  }
}

// The sequence number is worked out before push_back adds the line, so the trailer counts itself
// as the last record.
void TVozuBancoSicredi::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Trailer400(), 400,
                                                            {
                                                                {"CodigoCedente", Cedente()->CodigoCedente},
                                                                {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                            })));
}

// Returns the file header and the lot header as one string with a line break between them. They
// occupy a single entry of the remittance list, which MontarTrailerRemessa240 depends on when it
// counts the titles.
std::string TVozuBancoSicredi::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // Read once, so the date and time in both headers come from the same moment.
  const TDateTime agora = vero::rtl::Now();
  const std::string tipo = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"TipoInscricao", tipo},
          {"CNPJCPF", Inscricao(c->CNPJCPF())},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"DigitoAgenciaConta", c->DigitoVerificadorAgenciaConta},
          {"Nome", c->Nome},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"VersaoLayout", LayoutVersaoArquivo},
      });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"VersaoLayout", LayoutVersaoLote},
                                                  {"TipoInscricao", tipo},
                                                  {"CNPJCPF", Inscricao(c->CNPJCPF())},
                                                  {"Agencia", OnlyNumber(c->Agencia())},
                                                  {"Conta", OnlyNumber(c->Conta())},
                                                  {"ContaDigito", c->ContaDigito},
                                                  {"DigitoAgenciaConta", c->DigitoVerificadorAgenciaConta},
                                                  {"Nome", c->Nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGeracao", FormatarData("ddmmyyyy", agora)},
                                              });
  return MaiusculasRemessa(arquivo + kQuebraRegistroCNAB + lote);
}

// Returns segments P, Q and R, plus Y when the assignor has a PIX key, as one string. Each title
// is therefore one entry in the remittance list, however many records it holds.
std::string TVozuBancoSicredi::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string c2 = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const bool pix = !c->PIX()->Chave.empty();
  // Kept in the object because the trailer multiplies by it. It depends only on the assignor, so
  // it is the same for each title as long as the key does not change while a file is being built.
  SegmentosPorTitulo = pix ? 4 : 3;
  // Record numbers come from the title's place in the component's list: the third title, index 2,
  // with three segments starts after 6 and gets 7, 8 and 9. Titles must be in that list and be
  // written in its order, or the numbers would jump.
  const int64_t primeiro = static_cast<int64_t>(SegmentosPorTitulo) * VidoZizave()->ListadeBoletos()->IndexOf(titulo);
  const std::string identificacao = titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero;

  static constexpr std::string_view kEspecies[] = {"DMI", "DSI", "DR", "LC", "NP", "NPR", "NS", "RC", "ND", "BP"};
  static constexpr std::string_view kCodigosEspecie[] = {"03", "05", "06", "07", "12", "13", "16", "17", "19", "32"};
  // Code for a species not in the list. The two arrays above are matched by position, so they must
  // keep the same length and order.
  std::string especie = "99";
  for (size_t i = 0; i < std::size(kEspecies); ++i)
    if (titulo->EspecieDoc == kEspecies[i]) especie = std::string(kCodigosEspecie[i]);

  // One code covers both protest and negativation, and protest wins when both are due. Protest
  // needs only a date after the due date, while negativation needs at least three days. For a
  // title due on the 10th, protest on the 15th gives "1" and "05".
  std::string codigoProtesto = "3", diasProtesto = "00";
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    codigoProtesto = "1";
    diasProtesto = DiasDoisDigitos(DistanciaDias(titulo->DataProtesto(), titulo->Vencimento()), "protesto", identificacao);
  } else if (titulo->DataNegativacao() > 0 && titulo->DataNegativacao() >= titulo->Vencimento() + 3) {
    codigoProtesto = "8";
    diasProtesto =
        DiasDoisDigitos(DistanciaDias(titulo->DataNegativacao(), titulo->Vencimento()), "negativação", identificacao);
  }
  // Runs last so that these two occurrences override the code chosen above; the number of days
  // already worked out is kept.
  if (c2 == "75" || c2 == "76") codigoProtesto = "9";

  std::string emissao;
  // Both digits of Emissao are set together because segment P holds issue and distribution in one
  // field at 61 and 62.
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    // The layout has no code for a pre-issued boleto: the base one.
    default: emissao = CodigoResponEmissao(); break;
  }
  // The second argument is the code for someone who is neither a person nor a company: the payer
  // gets 9 and the guarantor 0.
  auto pessoa = [](TVozuPessoa p, const char* outra) {
    return std::string(p == TVozuPessoa::pFisica ? "1" : p == TVozuPessoa::pJuridica ? "2" : outra);
  };
  // An 11-digit CPF gets four zeros in front and a 14-digit CNPJ one; ProcessarRetorno240 removes
  // the same number. A missing document gives blanks, not zeros.
  auto inscricao15 = [](const std::string& cnpjcpf) {
    const std::string i = Inscricao(cnpjcpf);
    return i.empty() ? std::string(15, ' ') : PadLeft(i, 15, '0');
  };
  std::string endereco = s->Logradouro;
  if (!s->Numero.empty()) endereco += ", " + s->Numero;
  const double multa = PercentualMultaRemessa(titulo);
  // Without a value the date becomes 0, so a leftover date is not sent for a discount that does
  // not exist.
  auto dataSe = [](Currency valor, TDateTime data) { return TValorCNAB::Data(valor > Currency{} ? data : 0); };

  // The nosso número is padded on the right to 20 with zeros, nine digits and eleven zeros; for a
  // title the bank is to number, all 20 are zeros. Here ValorMora is the title's own figure, not
  // reduced to a day, because CodigoMora states its kind.
  std::string texto = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"NumeroRegistro", primeiro + 1},
          {"Ocorrencia", c2},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"NossoNumero", PadRight(DigitosNossoNumero(titulo), 20, '0')},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"Emissao", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", CodigoMoraJuros(titulo)},
          {"DataMora", TValorCNAB::Data(titulo->DataMoraJuros)},
          {"ValorMora", CentesimosCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", CodigoTipoDesconto(titulo->TipoDesconto)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", codigoProtesto},
          {"DiasProtesto", diasProtesto},
      });
  texto += kQuebraRegistroCNAB;
  texto += MontarRegistroCNAB(SegmentoQ(), 240,
                              {
                                  {"NumeroRegistro", primeiro + 2},
                                  {"Ocorrencia", c2},
                                  {"TipoInscricaoSacado", pessoa(s->Pessoa, "9")},
                                  {"CNPJCPFSacado", inscricao15(s->CNPJCPF)},
                                  {"NomeSacado", TiraAcentos(s->NomeSacado)},
                                  {"EnderecoSacado", vero::rtl::Trim(endereco)},
                                  {"BairroSacado", TiraAcentos(s->Bairro)},
                                  {"CEPSacado", OnlyNumber(s->CEP)},
                                  {"CidadeSacado", TiraAcentos(s->Cidade)},
                                  {"UFSacado", PadLeft(s->UF, 2)},
                                  {"TipoInscricaoAvalista", pessoa(a->Pessoa, "0")},
                                  {"CNPJCPFAvalista", inscricao15(a->CNPJCPF)},
                                  {"NomeAvalista", TiraAcentos(a->NomeAvalista)},
                              });
  texto += kQuebraRegistroCNAB;
  // Carries the second and third discounts and the fine. The fine is sent as a percentage in
  // hundredths, so 2.0 is written as 200, and one that is not positive becomes 0.
  texto += MontarRegistroCNAB(
      SegmentoR(), 240,
      {
          {"NumeroRegistro", primeiro + 3},
          {"Ocorrencia", c2},
          {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
          {"DataDesconto2", dataSe(titulo->ValorDesconto2, titulo->DataDesconto2)},
          {"ValorDesconto2", titulo->ValorDesconto2},
          {"CodigoDesconto3", CodigoTipoDesconto(titulo->TipoDesconto3)},
          {"DataDesconto3", dataSe(titulo->ValorDesconto3, titulo->DataDesconto3)},
          {"ValorDesconto3", titulo->ValorDesconto3},
          {"DataMulta", TValorCNAB::Data(titulo->DataMulta)},
          {"PercentualMulta", multa > 0 ? CentesimosCNAB(multa) : int64_t{0}},
      });
  // Upper case is applied to titles without PIX. With segment Y the text is returned as built, so
  // the key and the TxId keep their case.
  if (!pix) return MaiusculasRemessa(texto);
  texto += kQuebraRegistroCNAB;
  texto += MontarRegistroCNAB(kSegmentoY, 240,
                              {
                                  {"NumeroRegistro", primeiro + 4},
                                  {"ChavePIX", c->PIX()->Chave},
                                  {"TxId", titulo->GetQrCode()->txId},
                              });
  return texto;
}

// Must be called after the titles have been written, because SegmentosPorTitulo is set by
// MontarDetalheRemessa240.
std::string TVozuBancoSicredi::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  // The first entry holds both headers and each further entry holds one title. Five titles with
  // three segments give 15 records: the lot counts 17 with its own header and trailer, and the
  // file counts 19 with the two outer records.
  const int64_t titulos = static_cast<int64_t>(remessa.size()) - 1;
  return MontarRegistroCNAB(kTrailerLote240, 240, {{"QtdeRegistros", titulos * SegmentosPorTitulo + 2}}) +
         kQuebraRegistroCNAB +
         MontarRegistroCNAB(TrailerArquivo240(), 240, {{"QtdeRegistros", titulos * SegmentosPorTitulo + 4}});
}

// Reads the header, checks the bank and the assignor, and then fills the title list from the type
// 1 records. Both checks come before Clear, so a refused file leaves the titles already loaded in
// place.
void TVozuBancoSicredi::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string l0 = LinhaOuVazia(retorno, 0);
  auto cabecalho = [&l0](std::string_view campo) { return LerCampoCNAB(Header400(), campo, l0); };
  ConfereNumeroBancoRetorno(cabecalho("Banco"));

  const std::string codigoCedente = vero::rtl::Trim(cabecalho("CodigoCedente"));
  std::string inscricao = vero::rtl::Trim(cabecalho("CNPJCPF"));
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(cabecalho("NumeroRemessa")));
  boleto->DataArquivo = DataAAAAMMDD(l0, CampoCNAB(Header400(), "DataArquivo")->Inicio);
  // The assignor must match unless the component is set to take it from the file, in which case
  // the code read here replaces the stored one.
  if (!boleto->LeCedenteRetorno && codigoCedente != OnlyNumber(c->CodigoCedente))
    throw EVidoZizave("Agencia\\Conta do arquivo inválido");

  c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  // The field has 14 positions and no marker for the kind of document. If it fails as a CNPJ, it
  // is read as a CPF behind three zeros: "00012345678901" gives "12345678901". A value starting
  // with ten zeros is not tested and stays a company's.
  if (inscricao.substr(0, 10) != std::string(10, '0') && !ValidarCNPJ(inscricao).empty()) {
    inscricao = CampoLinha(inscricao, 4, 14);
    c->SetTipoInscricao(TVozuPessoaCedente::pFisica);
  }
  c->SetCNPJCPF(inscricao);
  c->CodigoCedente = codigoCedente;

  boleto->ListadeBoletos()->Clear();
  // Created before the size is raised, so the limit of five returns when the method ends, also
  // when an exception leaves it halfway.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  // Return numbers have eight or nine characters, beyond the normal limit of five.
  // LerNossoNumeroRetorno also takes its width from this size.
  Banco()->SetTamanhoMaximoNossoNum(kTamanhoNossoNumeroRetorno);

  TVozuTitulo* ultimo = nullptr;
  // Skips the first and last lines, the header and trailer. Writing i + 1 on the left avoids
  // subtracting from an unsigned size, which would wrap around for an empty file.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty()) continue;
    auto campo = [&l](std::string_view nome) { return LerCampoCNAB(kRetorno400, nome, l); };
    auto valor = [&campo](std::string_view nome) { return ValorRetornoCNAB(campo(nome)); };
    // A type 8 record completes the title read before it, so the order of the lines matters. One
    // that appears before the first title is ignored.
    if (l[0] == '8') {
      if (ultimo != nullptr) {
        TVidoZizavePIXQRCode* qr = ultimo->GetQrCode();
        qr->txId = CampoLinha(l, 21, 55);
        qr->url = CampoLinha(l, 57, 133);
        qr->emv = CampoLinha(l, 135, 390);
      }
      continue;
    }
    if (l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    ultimo = t;
    t->SetCarteira(campo("Carteira"));
    // For carteira 1 or A the record also gives the due date, species and charges, and up to five
    // reasons. Other carteiras take the nosso número with all nine characters and only one reason.
    const bool completo = t->Carteira() == "1" || t->Carteira() == "A";
    int motivosALer = 1;
    if (!completo) {
      t->SetNossoNumero(campo("NossoNumero"));
    } else {
      t->SetNossoNumero(LerNossoNumeroRetorno(l));
      t->SetVencimento(LerDataCNAB(kRetorno400, "Vencimento", l));
      const std::string especie = vero::rtl::Trim(campo("EspecieDoc"));
      // Reverses the letters used by MontarDetalheRemessa400, with a blank read as OS as well. An
      // unknown letter leaves the title's species as it was.
      for (const auto& [letra, sigla] :
           {std::pair{"", "OS"}, {"K", "OS"}, {"A", "DMI"}, {"B", "DR"}, {"C", "NP"}, {"D", "NR"}, {"E", "NS"},
            {"G", "RC"}, {"H", "LC"}, {"I", "ND"}, {"J", "DSI"}})
        if (especie == letra) t->EspecieDoc = sigla;
      t->ValorDespesaCobranca = valor("ValorDespesaCobranca");
      t->ValorOutrasDespesas = valor("ValorOutrasDespesas");
      motivosALer = 5;
    }
    t->SeuNumero = campo("SeuNumero");
    // The record is read for one identifying number only, so both fields receive it.
    t->NumeroDocumento = t->SeuNumero;
    t->SetValorDocumento(valor("ValorDocumento"));
    t->ValorAbatimento = valor("ValorAbatimento");
    t->ValorDesconto = valor("ValorDesconto");
    t->ValorRecebido = valor("ValorRecebido");
    t->ValorMoraJuros = valor("ValorMoraJuros").ToDouble();
    t->ValorOutrosCreditos = valor("ValorOutrosCreditos");
    const int posCredito = CampoCNAB(kRetorno400, "DataCredito")->Inicio;
    // Blank or zero means there is no credit yet, and the title's date is left alone. The field is
    // yyyymmdd, unlike the other dates of this record, which have six positions.
    if (NumeroOuZero(campo("DataCredito")) != 0) t->DataCredito = DataAAAAMMDD(l, posCredito);
    const int64_t ocorrencia = NumeroOuZero(campo("Ocorrencia"));
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(ocorrencia));
    t->OcorrenciaOriginal()->Tipo = tipo;
    t->DataOcorrencia = LerDataCNAB(kRetorno400, "DataOcorrencia", l);

    // This occurrence answers in a field of its own, with A for accepted and anything else shown
    // as D. The continue keeps the ordinary reason codes from being read for it.
    if (ocorrencia == 19) {
      const std::string resposta = campo("RespostaProtesto");
      t->MotivoRejeicaoComando.push_back(resposta);
      t->DescricaoMotivoRejeicaoComando.push_back(resposta == "A" ? "A - Aceito" : "D - Desprezado");
      continue;
    }
    const std::string motivos = campo("Motivos");
    for (int m = 0; m < motivosALer; ++m) {
      const std::string codigo = motivos.substr(static_cast<size_t>(m) * 2, 2);
      // The first reason is recorded even when it is 00 or blank, so each title gets at least one
      // entry. Later ones count only when filled: "0305000000" gives 03 and 05.
      if (m > 0 && (codigo == "00" || vero::rtl::Trim(codigo).empty())) continue;
      t->MotivoRejeicaoComando.push_back(codigo);
      t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, codigo));
    }
  }
}

// Checks the bank, reads the file and lot headers, confirms and updates the assignor, and then
// creates one title per segment T, completed by the lines that follow it.
void TVozuBancoSicredi::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string l0 = LinhaOuVazia(retorno, 0);
  auto cabecalho = [&l0](std::string_view campo) { return LerCampoCNAB(kHeaderRetorno240, campo, l0); };
  // The default of -1 makes a blank or unreadable bank field fail the comparison, so the file is
  // refused.
  const int64_t banco = NumeroOuPadrao(cabecalho("Banco"), -1);
  if (banco != Numero)
    throw EVidoZizave("\"" + boleto->NomeArqRetorno + "\" não é um arquivo de retorno do(a) " +
                      vero::rtl::UpperCase(Nome));

  const std::string nome = vero::rtl::Trim(TextoRetornoCNAB(cabecalho("Nome")));
  // Comes before the document is read, because the kind of person decides which field to use. Both
  // end at position 32: the CNPJ takes 14 positions from 19, the CPF 11 from 22.
  if (boleto->LeCedenteRetorno)
    c->SetTipoInscricao(cabecalho("TipoInscricao") == "1" ? TVozuPessoaCedente::pFisica
                                                           : TVozuPessoaCedente::pJuridica);
  const std::string inscricao =
      c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? cabecalho("CNPJ") : cabecalho("CPF");
  const std::string codigoCedente = cabecalho("CodigoCedente");
  const std::string agencia = cabecalho("Agencia");
  const std::string agenciaDigito = cabecalho("AgenciaDigito");
  const std::string conta = cabecalho("Conta");
  const std::string contaDigito = cabecalho("ContaDigito");

  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(cabecalho("NumeroArquivo")));
  boleto->DataArquivo = LerDataCNAB(kHeaderRetorno240, "DataArquivo", l0);
  const std::string lote = LinhaOuVazia(retorno, 1);
  // The credit date comes from the lot header, the second line. Only the day is tested, and with
  // "00" or blanks the component's date stays unchanged.
  const std::string diaCredito = LerCampoCNAB(HeaderLote240(), "DataCredito", lote).substr(0, 2);
  if (diaCredito != "00" && !vero::rtl::Trim(diaCredito).empty())
    boleto->DataCreditoLanc = LerDataCNAB(HeaderLote240(), "DataCredito", lote);

  // Has to run before the assignor is overwritten below; afterwards the file would be compared
  // with its own data.
  ConfereCedenteRetorno(agencia, codigoCedente, "", true);
  c->Nome = nome;
  // A document that starts with ten zeros is treated as not filled in, and the assignor keeps the
  // one it has.
  if (inscricao.substr(0, 10) != std::string(10, '0')) c->SetCNPJCPF(inscricao);
  c->CodigoCedente = codigoCedente;
  c->SetAgencia(agencia);
  c->AgenciaDigito = OnlyNumber(agenciaDigito);
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  // The assignor keeps the person kind the file gave (or its own): a CPF
  // is not made a company.

  boleto->ListadeBoletos()->Clear();
  // Same arrangement as in ProcessarRetorno400: the limit is raised for the nine-digit numbers and
  // returns to five when the method ends.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  Banco()->SetTamanhoMaximoNossoNum(kTamanhoNossoNumeroRetorno);

  // Each T opens a title; other lines are passed over here and reached only from their T. The last
  // line is left out as the trailer.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& lt = retorno[i];
    if (CampoLinha(lt, 14, 14) != "T") continue;
    // Segment U is expected directly after T, and segment Y directly after U. Near the end of the
    // file LinhaOuVazia supplies an empty line where none is left.
    const std::string lu = LinhaOuVazia(retorno, i + 1);
    const std::string ly = LinhaOuVazia(retorno, i + 2);
    auto campoT = [&lt](std::string_view nome) { return LerCampoCNAB(kSegmentoTRetorno, nome, lt); };
    auto campoU = [&lu](std::string_view nome) { return LerCampoCNAB(kSegmentoURetorno, nome, lu); };
    auto valorU = [&campoU](std::string_view nome) { return ValorRetornoCNAB(campoU(nome)); };
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    TVozuSacado* s = t->Sacado();
    const std::string pessoa = campoT("TipoInscricaoSacado");
    const std::string inscricaoSacado = campoT("CNPJCPFSacado");
    // The document has 15 positions with zeros in front: dropping four leaves the 11 of a CPF, and
    // dropping one leaves the 14 of a CNPJ. For other kinds it is kept whole.
    if (pessoa == "1") {
      s->Pessoa = TVozuPessoa::pFisica;
      s->CNPJCPF = inscricaoSacado.substr(4);
    } else if (pessoa == "2") {
      s->Pessoa = TVozuPessoa::pJuridica;
      s->CNPJCPF = inscricaoSacado.substr(1);
    } else {
      s->Pessoa = TVozuPessoa::pOutras;
      s->CNPJCPF = inscricaoSacado;
    }
    s->NomeSacado = vero::rtl::Trim(TextoRetornoCNAB(campoT("NomeSacado")));
    t->NumeroDocumento = vero::rtl::Trim(campoT("NumeroDocumento"));
    t->SeuNumero = vero::rtl::Trim(campoT("SeuNumero"));
    t->SetCarteira(campoT("Carteira"));
    const std::string nossoNumero = campoT("NossoNumero");
    // The field holds nine characters; without LerNossoNumeroCompleto the last one, the check
    // digit, is left out.
    t->SetNossoNumero(boleto->LerNossoNumeroCompleto ? nossoNumero : vero::rtl::Trim(nossoNumero.substr(0, 8)));
    t->SetVencimento(LerDataCNAB(kSegmentoTRetorno, "Vencimento", lt));
    t->SetValorDocumento(ValorRetornoCNAB(campoT("ValorDocumento")));
    t->ValorDespesaCobranca = ValorRetornoCNAB(campoT("ValorDespesaCobranca"));

    t->ValorMoraJuros = valorU("ValorMoraJuros").ToDouble();
    t->ValorDesconto = valorU("ValorDesconto");
    t->ValorAbatimento = valorU("ValorAbatimento");
    t->ValorIOF = valorU("ValorIOF");
    t->ValorPago = valorU("ValorPago");
    t->ValorRecebido = valorU("ValorRecebido");
    t->ValorOutrasDespesas = valorU("ValorOutrasDespesas");
    t->ValorOutrosCreditos = valorU("ValorOutrosCreditos");
    t->DataOcorrencia = LerDataCNAB(kSegmentoURetorno, "DataOcorrencia", lu);
    // When the day of the credit date is blank, the occurrence date is used instead, so the title
    // does not end up without a credit date.
    const int posCredito = CampoCNAB(kSegmentoURetorno, "DataCredito")->Inicio;
    t->DataCredito = vero::rtl::Trim(CampoLinha(lu, posCredito, posCredito + 1)).empty()
                         ? t->DataOcorrencia
                         : DataRetornoCNAB8(lu, posCredito);

    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(campoT("Ocorrencia"))));
    t->OcorrenciaOriginal()->Tipo = tipo;
    // The line two places ahead may belong to the next title, so its segment letter is checked
    // before it is used. The QR code is filled only when both URL and TxId are present.
    if (LerCampoCNAB(kSegmentoY, "Segmento", ly) == "Y") {
      const std::string url = vero::rtl::Trim(LerCampoCNAB(kSegmentoY, "ChavePIX", ly));
      const std::string txId = vero::rtl::Trim(LerCampoCNAB(kSegmentoY, "TxId", ly));
      if (!url.empty() && !txId.empty()) t->GetQrCode()->PIXQRCodeDinamico(url, txId, t);
    }
    const std::string motivos = campoT("Motivos");
    // Takes the five two-character reasons in turn. Only blanks are skipped, so unlike in CNAB 400
    // a "00" is recorded in any place, and a title with no reasons gets no entry.
    for (size_t m = 0; m < 10; m += 2) {
      const std::string codigo = motivos.substr(m, 2);
      if (vero::rtl::Trim(codigo).empty()) continue;
      t->MotivoRejeicaoComando.push_back(codigo);
      t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, codigo));
    }
  }
}

}  // namespace vero::boleto
