/*
 * Writes and reads one bank's collection files in both CNAB widths, 240 and 400 positions, and
 * computes the two control digits its numbers carry. The tables at the top place the fields: the
 * writers hand named values to MontarRegistroCNAB, and the readers cut fields out of each line by
 * the same kind of table. A remittance is built as header, details, trailer, because totals and
 * segment counters gather in the object meanwhile; the 240 details also need NumerarRemessa240 to
 * get their sequence numbers. The return readers check the bank and the assignor before they
 * replace the assignor's data and the title list.
 */
#include "boleto/banks/VozuBancoBanrisul.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoBanrisulOcorrencias.h"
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
using L = TSentidoOcorrenciaCNAB;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Five characters, because NumeroRegistro is five wide: NumerarRemessa240 compares the whole field
// with this text, so a mark of another length would not match and the records would stay
// unnumbered.
constexpr std::string_view kSemNumero = "*****";

// Changes applied to the standard file header, each field given by its start, counted from 1, and
// its length. The separate date and hour give way to one field at 144 to 157, filled with
// ddmmyyyyhhnnss. ProcessarRetorno240 reads the bank number, file number and date through this
// layout too, so moving a field here changes the return reader as well.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("CodigoRemessa"),
    RemoverCampo("DataGeracao"),
    RemoverCampo("HoraGeracao"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "041"}),
    TrocarCampo({"Convenio", 33, 13, F::Numero}),
    IncluirCampo({"Zero", 53, 1, F::Numero, "0"}),
    TrocarCampo({"Agencia", 54, 4, F::Numero}),
    IncluirCampo({"Remessa", 143, 1, F::Numero, "1"}),
    IncluirCampo({"DataHoraGeracao", 144, 14, F::Numero}),
};
// The static local is constructed on the first call and reused by later ones, so the merge of
// standard fields and changes is not repeated for every record. The other layout functions of this
// kind work alike.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// Reserved12 and DataCredito are text because the writer fills them with either blanks or zeros,
// depending on the layout in use. The return reader takes agreement, branch, account and credit
// date from these same positions.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "041"}),
    IncluirCampo({"Reservado12", 12, 2, F::Texto}),
    TrocarCampo({"Convenio", 34, 13, F::Numero}),
    TrocarCampo({"DataGravacao", 192, 8, F::Numero}),
    TrocarCampo({"DataCredito", 200, 8, F::Texto}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Positions 1-17 of every detail segment; the trailer numbers them.
constexpr TCampoCNAB kCabecalhoSegmento[] = {
    {"Banco", 1, 3, F::Numero, "041"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Texto, kSemNumero},
    {"Segmento", 14, 1, F::Texto},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
};

// NossoNumero is ten wide to hold the eight-digit number and its two control digits. Protesto
// joins code and days in three positions, so the two separate standard fields are removed.
// CodigoBaixa and DiasBaixa are text so that blanks can stand there when the title has no
// write-off date.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("DataDocumento"),
    RemoverCampo("CodigoProtesto"),
    RemoverCampo("DiasProtesto"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "041"}),
    TrocarCampo({"NumeroRegistro", 9, 5, F::Texto, kSemNumero}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    TrocarCampo({"NossoNumero", 38, 10, F::Numero}),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
    TrocarCampo({"EmissaoBoleto", 61, 1, F::Texto}),
    TrocarCampo({"DistribuicaoBoleto", 62, 1, F::Texto}),
    IncluirCampo({"DataProcessamento", 110, 8, F::Data}),
    TrocarCampo({"CodigoMora", 118, 1, F::Numero}),
    TrocarCampo({"DataMora", 119, 8, F::Data}),
    TrocarCampo({"DataDesconto", 143, 8, F::Data}),
    IncluirCampo({"Protesto", 221, 3, F::Numero}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Texto}),
    TrocarCampo({"DiasBaixa", 225, 3, F::Texto}),
    TrocarCampo({"Contrato", 230, 10, F::Numero}),
    IncluirCampo({"UsoLivre", 240, 1, F::Texto}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The guarantor's three fields are taken out and positions 154 to 169 are filled with zeros
// instead, which is why the detail writer passes no guarantor values.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("TipoInscricaoAvalista"),
    RemoverCampo("CNPJCPFAvalista"),
    RemoverCampo("NomeAvalista"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "041"}),
    TrocarCampo({"NumeroRegistro", 9, 5, F::Texto, kSemNumero}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"Zeros154", 154, 16, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Covers positions 18 to 179 only. A full record needs kCabecalhoSegmento in front and one of the
// two endings below behind it. The second and third discounts default to zeros, so the writer
// supplies just the three fine fields.
constexpr TCampoCNAB kSegmentoR[] = {
    {"CodigoDesconto2", 18, 1, F::Numero, "0"},
    {"DataDesconto2", 19, 8, F::Numero, "0"},
    {"ValorDesconto2", 27, 15, F::Numero, "0"},
    {"CodigoDesconto3", 42, 1, F::Numero, "0"},
    {"DataDesconto3", 43, 8, F::Numero, "0"},
    {"ValorDesconto3", 51, 15, F::Numero, "0"},
    {"CodigoMulta", 66, 1, F::Numero},
    {"DataMulta", 67, 8, F::Data},
    {"ValorMulta", 75, 15, F::Numero},
    {"", 90, 90, F::Texto},
};
// Completes segment R for the older layout: zeros from 180 to 207, then blanks up to 240.
constexpr TCampoCNAB kSegmentoRFimClassico[] = {
    {"Zeros180", 180, 28, F::Numero, "0"},
    {"", 208, 33, F::Texto},
};
// Completes segment R for the new layout over the same 180 to 240. Both endings must start at 180
// and stop at 240, since the writer swaps one for the other.
constexpr TCampoCNAB kSegmentoRFimNovo[] = {
    {"", 180, 20, F::Texto},
    {"Zeros200", 200, 8, F::Numero, "0"},
    {"Zeros208", 208, 3, F::Numero, "0"},
    {"Zeros211", 211, 5, F::Numero, "0"},
    {"", 216, 1, F::Texto},
    {"Zeros217", 217, 12, F::Numero, "0"},
    {"", 229, 2, F::Texto},
    {"Zero231", 231, 1, F::Numero, "0"},
    {"", 232, 9, F::Texto},
};

// PIX: the bank is told a key exists; the key itself is not sent.
constexpr TCampoCNAB kSegmentoY04[] = {
    {"Identificacao", 18, 2, F::Numero, "04"},
    {"", 20, 61, F::Texto},
    {"TipoChave", 81, 1, F::Numero, "5"},
    {"", 82, 159, F::Texto},
};

// Has room for two invoices, the second starting at 102; the detail writer fills these from the
// first two entries of the title's list, and further entries are not sent.
constexpr TCampoCNAB kSegmentoY52[] = {
    {"Identificacao", 18, 2, F::Numero, "52"},
    {"NumNFe1", 20, 15, F::Texto},
    {"ValorNFe1", 35, 15, F::Centavos},
    {"EmissaoNFe1", 50, 8, F::Data},
    {"ChaveNFe1", 58, 44, F::Texto},
    {"NumNFe2", 102, 15, F::Texto},
    {"ValorNFe2", 117, 15, F::Centavos},
    {"EmissaoNFe2", 132, 8, F::Data},
    {"ChaveNFe2", 140, 44, F::Texto},
    {"", 184, 57, F::Texto},
};

// Covers positions 1 to 46; one of the two endings below fills 47 to 240. The three totals have no
// default, so MontarTrailerRemessa240 must supply them.
constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Numero, "041"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"RegistrosLote", 18, 6, F::Numero},
    {"TitulosLote", 24, 6, F::Numero},
    {"ValorTotal", 30, 17, F::Numero},
};
// Ending for batch layout versions below 60: zeros up to 123, then blanks.
constexpr TCampoCNAB kTrailerLoteFimAte59[] = {
    {"Zeros47", 47, 77, F::Numero, "0"},
    {"", 124, 117, F::Texto},
};
// Ending for batch layout versions from 60 on: the zeros stop at 115, eight positions earlier, and
// the blanks take up the difference.
constexpr TCampoCNAB kTrailerLoteFimDe60[] = {
    {"Zeros47", 47, 69, F::Numero, "0"},
    {"", 116, 125, F::Texto},
};

// The number of batches is fixed at one, matching the fixed "0001" batch number in the segments
// and the batch trailer. A second batch in one file would need both changed.
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeLotes"),
    RemoverCampo("QtdeRegistros"),
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "041"}),
    IncluirCampo({"Lotes", 18, 6, F::Numero, "000001"}),
    IncluirCampo({"RegistrosArquivo", 24, 6, F::Numero}),
    IncluirCampo({"Contas", 30, 6, F::Numero, "000000"}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// The return's segments: only the fields read.
constexpr TCampoCNAB kSegmentoT[] = {
    {"Segmento", 14, 1, F::Texto},
    {"Movimento", 16, 2, F::Texto},
    {"Carteira", 58, 1, F::Texto},
    {"NumeroDocumento", 59, 15, F::Texto},
    {"Vencimento", 74, 8, F::Data},
    {"ValorDocumento", 82, 15, F::Centavos},
    {"SeuNumero", 106, 25, F::Texto},
    {"TipoInscricaoSacado", 133, 1, F::Numero},
    {"CNPJCPFSacado", 134, 15, F::Numero},
    {"NomeSacado", 149, 40, F::Texto},
    {"ValorDespesaCobranca", 199, 15, F::Centavos},
    {"Motivos", 214, 10, F::Texto},
};
// Holds the amounts settled for the title described by the T line just before it. Segment and
// movement are not listed, because the reader takes those from T.
constexpr TCampoCNAB kSegmentoU[] = {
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
// Read only when the line two after a T is marked Y. The link runs from 82 to 158 and the
// transaction id from 159 to 193.
constexpr TCampoCNAB kSegmentoYRetorno[] = {
    {"URL", 82, 77, F::Texto},
    {"TXID", 159, 35, F::Texto},
};

// The record type, operation and the word that follows are one nine-position constant here, and
// bank number and name are another at 77 to 87, so the separate standard fields are removed to
// avoid overlap.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("Servico"),
    RemoverCampo("CodigoCedente"),
    RemoverCampo("NomeBanco"),
    TrocarCampo({"Identificacao", 1, 9, F::Texto, "01REMESSA"}),
    IncluirCampo({"Beneficiario", 27, 13, F::Numero}),
    TrocarCampo({"Banco", 77, 11, F::Texto, "041BANRISUL"}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Amounts and the discount date are text, not numbers, because the writer sends blanks where there
// is no value; a numeric field would not let it choose between blanks and zeros. Nosso número and
// its control digits sit side by side, 63 to 70 and 71 to 72.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("BairroSacado"),
    IncluirCampo({"Beneficiario", 18, 13, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 8, F::Texto}),
    IncluirCampo({"DigitosNossoNumero", 71, 2, F::Texto}),
    IncluirCampo({"Mensagem", 73, 32, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "041"}),
    IncluirCampo({"TipoEmissao", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Texto}),
    IncluirCampo({"Instrucao2", 159, 2, F::Texto}),
    IncluirCampo({"CodigoMora", 161, 1, F::Texto}),
    IncluirCampo({"ValorMora", 162, 12, F::Texto}),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    TrocarCampo({"ValorDesconto", 180, 13, F::Texto}),
    TrocarCampo({"ValorIOF", 193, 13, F::Texto}),
    TrocarCampo({"ValorAbatimento", 206, 13, F::Texto}),
    TrocarCampo({"NomeSacado", 235, 35, F::Texto}),
    IncluirCampo({"PercentualMulta", 322, 3, F::Texto}),
    IncluirCampo({"DiasMora", 325, 2, F::Numero}),
    IncluirCampo({"DiasProtestoBaixa", 370, 2, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Carries the sum that MontarDetalheRemessa400 gathers in ValorTotalTitulos.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    IncluirCampo({"ValorTotal", 28, 13, F::Centavos}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{"Banrisul", TRegistroPadraoCNAB::Trailer400, kDifTrailer400};
  return t;
}

// The return's detail and header: only the fields read.
constexpr TCampoCNAB kRetornoHeader400[] = {
    {"Banco", 77, 3, F::Numero},
    {"Agencia", 27, 4, F::Texto},
    {"Conta", 31, 9, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"DataArquivo", 95, 6, F::Data},
    {"NumeroArquivo", 386, 9, F::Numero},
};
// NossoNumero spans ten positions, the eight digits plus the two control digits that the
// remittance writes as separate fields. Motivos holds up to five two-character reasons.
constexpr TCampoCNAB kRetornoDetalhe400[] = {
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 63, 10, F::Numero},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"DataCredito", 296, 6, F::Data},
    {"Motivos", 383, 10, F::Texto},
};

// A day count that does not fit its field is refused: cutting 150 to "15"
// would tell the bank another term.
std::string DiasNoCampo(TVozuTitulo* titulo, int64_t dias, int largura, const char* oque) {
  // The padding lengthens short numbers and the size test below catches long ones: 5 days in two
  // positions give "05", while 100 days give three characters and are refused.
  const std::string texto = ZerosEsquerda(dias, largura);
  if (static_cast<int>(texto.size()) > largura)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": " + std::to_string(dias) + " dias de " + oque +
                      " não cabem em " + std::to_string(largura) + " posições");
  return texto;
}

}  // namespace

// The caller owns the returned object; owner is only passed on to the constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoBanrisul(TVozuBanco* owner) {
  return std::make_unique<TVozuBanrisul>(owner);
}

namespace {
// Declared ahead because the constructor uses it while its definition stands further down.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// Sets the tables and limits the base class works with. TamanhoMaximoNossoNum is the size without
// control digits; ProcessarRetorno400 widens it to ten for the length of one read. The batch
// version of 20 makes the 240 trailer take the ending for versions below 60 unless it is changed
// afterwards.
TVozuBanrisul::TVozuBanrisul(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBanrisul);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 8;
  Nome = "Banrisul";
  Numero = 41;
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 12;
  TamanhoCarteira = 1;
  LayoutVersaoArquivo = 40;
  LayoutVersaoLote = 20;
  CodigosMoraAceitos = "0123";
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back("DUD       BANRISUL - 0800 646 1515\r\nOUVIDORIA BANRISUL - 0800 644 2200");
}

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // The table has static storage, so the reference given to the base class outlives any bank
  // object. It holds functions rather than ready layouts, which lets each merged layout wait for
  // its first use. The unary plus turns a captureless lambda into a plain function pointer. The
  // entries for segment R and the batch trailer give their common part, without the endings that
  // depend on the layout.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = +[] { return TLayoutCNAB(kSegmentoR); },
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
  };
  return kLayouts;
}
}  // namespace

// The two file widths have separate lists of codes; a layout other than c240 gets the 400 list.
TTabelaOcorrenciasCNAB TVozuBanrisul::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasBanrisul.Retorno240 : kOcorrenciasBanrisul.Retorno400;
}

// Returns two digits, D1 by modulo 10 and D2 by modulo 11 over the text followed by D1. For
// "00009274" the first sum is 8+7+4+9 = 28, so D1 is 2; the second is 4+12+28+10+54 = 108,
// remainder 9, so D2 is 2 and the result is "22". Each character is converted alone, so the text
// must hold digits only. An empty text gives "00".
std::string TVozuBanrisul::CalcularDigitosControle(const std::string& texto) {
  std::vector<int> digitos;
  digitos.reserve(texto.size());
  for (char ch : texto) digitos.push_back(vero::rtl::StrToInt(std::string(1, ch)));
  int soma = 0, peso = 2;
  // Weights 2 and 1 alternate from the right end. Taking 9 from a two-digit product equals adding
  // its digits: 7 times 2 is 14, which counts as 5.
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    int produto = *it * peso;
    if (produto > 9) produto -= 9;
    soma += produto;
    peso = peso == 2 ? 1 : 2;
  }
  // The inner test keeps D1 to one digit, since a sum ending in 0 would otherwise give 10.
  int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;
  // Runs at most twice. After a remainder of 1, raising D1 by one adds 2 to the sum and gives
  // remainder 3; the wrap from 9 to 0 takes away 18 and gives remainder 5. Both end the loop.
  for (;;) {
    // D1 is the rightmost digit of the modulo-11 sum, weighted 2.
    soma = d1 * 2;
    peso = 3;
    // D1 already took weight 2, so the text starts at 3 from the right and the weights run up to 7
    // before returning to 2.
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
      soma += *it * peso;
      peso = peso == 7 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // A remainder of 1 would need 11 - 1 = 10, which is not one digit, so D1 moves on and D2 is
    // computed again. For "16", D1 starts at 6 and the sum is 12+18+4 = 34, remainder 1; with D1
    // at 7 the sum is 36, remainder 3, and the result is "78".
    if (resto == 1) {
      d1 = (d1 + 1) % 10;
      continue;
    }
    const int d2 = resto == 0 ? 0 : 11 - resto;
    return std::to_string(d1) + std::to_string(d2);
  }
}

// Does nothing, so this class puts no condition on the branch digit.
void TVozuBanrisul::ValidaAgenciaDigito() {}

// Joins issuer mark, constant 1, branch, assignor code, nosso número and the constant 40 in widths
// 1, 1, 4, 7, 8 and 2, which makes 23 digits; the two control digits over those 23 complete the 25
// of the free field. A part that is too short is filled with zeros on the left so that those after
// it keep their place.
std::string TVozuBanrisul::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  std::string codigo = c->CodigoCedente;
  // A 13-character code already begins with the branch, which is written separately just below, so
  // its first four characters are dropped here.
  if (LayoutNovo() && codigo.size() == 13) codigo = codigo.substr(4);
  const std::string campo = std::string(c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "2" : "1") + "1" +
                            PadLeft(Trim(c->Agencia()).substr(0, 4), 4, '0') + PadLeft(OnlyNumber(codigo), 7, '0') +
                            PadLeft(titulo->GetNossoNumero(), kTamanhoNossoNumero, '0') + "40";
  return campo + CalcularDigitosControle(campo);
}

// The control digits are computed over the number already padded to eight: "9274" becomes
// "00009274.22". Segment P uses this same text and removes the point to fill its ten positions.
std::string TVozuBanrisul::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = PadLeft(titulo->GetNossoNumero(), kTamanhoNossoNumero, '0');
  return nosso + "." + CalcularDigitosControle(nosso);
}

// The new layout shows branch and code run together, adding the branch only when the code is not
// already the 13-character form. The older one punctuates them: branch 1234, digit 5 and code
// 123456789 give "1234-5/1234567-89", and without a branch digit "1234/1234567-89".
std::string TVozuBanrisul::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  const std::string& codigo = c->CodigoCedente;
  if (LayoutNovo()) return codigo.size() == 13 ? codigo : c->Agencia() + codigo;
  std::string texto = c->Agencia().substr(0, 4);
  if (!c->AgenciaDigito.empty()) texto += "-" + c->AgenciaDigito;
  // The size test comes first because substr(7, 2) throws on a code shorter than seven characters;
  // a code of up to seven leaves nothing after the last hyphen.
  return texto + "/" + codigo.substr(0, 7) + "-" + (codigo.size() > 7 ? codigo.substr(7, 2) : std::string());
}

// ---- tables ----

std::string TVozuBanrisul::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  // Goes from type to code and then from code to text, using the list of the layout now selected,
  // so the same type may read differently for 240 and 400. Entries without text are passed over,
  // and the 240 layout answers an empty string when nothing is found.
  const int codigo = static_cast<int>(NumeroOuZero(CodigoDoTipoOcorrencia(tipo)));
  for (const TOcorrenciaCNAB& o : OcorrenciasRetornoDoLayout())
    if (o.Codigo == codigo && !o.Texto.empty()) return std::string(o.Texto);
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? std::string() : "Outras ocorrências";
}

// Several occurrence types share one list of reasons, so the type is first replaced by the one the
// list is stored under. Both return readers call this, and both search the Motivos400 table. A
// reason not found is still answered with its number: "7" gives "07 - Outros Motivos".
std::string TVozuBanrisul::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  switch (tipo) {
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoAlteracaoDadosRejeitados: tipo = T::toRetornoRegistroRecusado; break;
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: tipo = T::toRetornoLiquidado; break;
    default: break;
  }
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, tipo, Trim(motivo));
  if (m != nullptr) return std::string(m->Texto);
  return Poem_Zeros(NumeroOuZero(motivo), 2) + " - Outros Motivos";
}

// ---- CNAB 240 ----

std::string TVozuBanrisul::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // Taken once, so the file header and the batch header carry the same moment even when the clock
  // turns between them.
  const TDateTime agora = vero::rtl::Now();
  const std::string tipoInscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string arquivo = MontarRegistroCNAB(HeaderArquivo240(), 240,
                                                 {
                                                     {"TipoInscricao", tipoInscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"Convenio", OnlyNumber(c->Convenio)},
                                                     {"Agencia", OnlyNumber(c->Agencia())},
                                                     {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
                                                     {"Conta", OnlyNumber(c->Conta())},
                                                     {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, ' ')},
                                                     {"NomeCedente", c->Nome},
                                                     {"NomeBanco", vero::rtl::UpperCase(Nome)},
                                                     {"DataHoraGeracao", FormatarData("ddmmyyyyhhnnss", agora)},
                                                     {"NumeroRemessa", numeroRemessa},
                                                     {"VersaoLayout", LayoutVersaoArquivo},
                                                 });
  const bool novo = LayoutNovo();
  // Several fields differ by layout: the older one wants zeros where the new one wants blanks,
  // keeps only the digits of the agreement and aligns the assignor's name to the right over 30
  // columns.
  const std::string lote = MontarRegistroCNAB(
      HeaderLote240(), 240,
      {
          {"Reservado12", novo ? "  " : "00"},
          {"VersaoLote", LayoutVersaoLote},
          {"TipoInscricao", tipoInscricao},
          {"CNPJCPF", cnpjcpf},
          {"Convenio", novo ? OnlyCPFCNPJAlphaNum(c->Convenio) : OnlyNumber(c->Convenio)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, ' ')},
          {"NomeCedente", novo ? c->Nome : PadLeft(c->Nome, 30, ' ')},
          {"NumeroRemessa", numeroRemessa},
          {"DataGravacao", FormatarData("ddmmyyyy", agora)},
          {"DataCredito", novo ? std::string(8, ' ') : std::string(8, '0')},
      });
  // File header and batch header come back as one entry of the remittance. MontarTrailerRemessa240
  // counts on that when it derives the number of records from the number of entries.
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Builds the segments of one title: P and Q in every case, then R with a fine, Y 04 with a PIX key
// and Y 52 with invoices in the new layout. R and Y raise counters for the trailer. The title is
// changed too, since an empty Instrucao2 is filled in here.
std::string TVozuBanrisul::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const bool novo = LayoutNovo();
  const std::string movimento = CodigoRemessaDoTipo(TabelasOcorrencia().CodigosRemessa, titulo->OcorrenciaOriginal()->Tipo, true, "01");

  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "02"}, {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"LC", "07"},
      {"NP", "12"}, {"PC", "22"},  {"CC", "31"}, {"BDP", "32"}, {"OUTROS", "99"},
  };
  // An unknown species keeps this starting value, the same code as DM.
  std::string especie = "02";
  for (const auto& [nome, codigo] : kEspecies)
    if (Trim(titulo->EspecieDoc) == nome) especie = std::string(codigo);

  // The contract number is set for simple and discounted titles only, and it reaches the record
  // only in the new layout; other kinds send it empty. A kind not listed goes out with carteira 1.
  std::string carteira = "1", contrato;
  switch (titulo->CaracTitulo) {
    case TVozuCaracTitulo::tcSimples: contrato = "805076"; break;
    case TVozuCaracTitulo::tcVinculada: carteira = "2"; break;
    case TVozuCaracTitulo::tcCaucionada: carteira = "3"; break;
    case TVozuCaracTitulo::tcDescontada: carteira = "4"; contrato = "603015"; break;
    default: break;
  }

  // One code digit followed by two digits of days. A protest date five days after the due date
  // gives "105"; no date, or one equal to the due date, gives "000". The explicit refusal to
  // protest exists only in the new layout and takes precedence over a date.
  std::string protesto = "000";
  if (novo && titulo->CodigoNegativacao == TVozuCodigoNegativacao::cnNaoProtestar) {
    protesto = "300";
  } else {
    const std::string dias = titulo->DataProtesto() > 0
                                 ? DiasNoCampo(titulo, DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()), 2,
                                               "protesto")
                                 : std::string("00");
    protesto = (dias == "00" ? "0" : "1") + dias;
  }

  // A blank left by an earlier write counts as empty, so the same title
  // can be written again.
  if (Trim(titulo->Instrucao2).empty()) {
    titulo->Instrucao2 = titulo->DataBaixa > 0 && titulo->DataBaixa > titulo->Vencimento() ? "1" : " ";
  } else {
    // A code supplied with the title is checked but not altered. A "1" written by an earlier call
    // also passes through here and stays valid.
    const std::string codigo = Trim(titulo->Instrucao2);
    if (codigo != "0" && codigo != "1" && codigo != "2")
      throw vero::rtl::Exception("Código de Baixa/Devolução informado incorretamente!");
  }
  // The stored code may be a blank, which the trim removes and the padding puts back, so the field
  // gets exactly one character.
  const std::string codigoBaixa = PadRight(Trim(titulo->Instrucao2), 1, ' ');
  // Without a write-off date the three positions stay blank, which differs from the zeros used for
  // protest days.
  const std::string diasBaixa = titulo->DataBaixa > 0
                                    ? DiasNoCampo(titulo, DistanciaDias(titulo->Vencimento(), titulo->DataBaixa), 3,
                                                  "baixa")
                                    : std::string(3, ' ');

  // The older layout sends interest when the title has an interest date, always as code 1. The new
  // one starts from code 3 with no date or value and keeps the title's own code only if it is 1 or
  // 2, the value is above zero and the title is not discounted.
  std::string codigoMora = "0";
  TDateTime dataMora = 0;
  int64_t valorMora = 0;
  if (!novo) {
    if (titulo->DataMoraJuros > 0) {
      codigoMora = "1";
      dataMora = titulo->DataMoraJuros;
      valorMora = CentesimosParCNAB(titulo->ValorMoraJuros);
    }
  } else {
    codigoMora = "3";
    const int64_t tipo = NumeroOuZero(titulo->CodigoMora());
    if (titulo->CaracTitulo != TVozuCaracTitulo::tcDescontada && titulo->ValorMoraJuros > 0 &&
        (tipo == 1 || tipo == 2)) {
      // Code 2 marks the value as a percentage, so a limit applies that would make no sense for
      // code 1, where it is an amount of money.
      if (tipo == 2 && titulo->ValorMoraJuros > 99.99)
        throw vero::rtl::Exception("Percentual ValorMoraJuros não pode ser maior que 99,99% !");
      codigoMora = std::to_string(tipo);
      dataMora = titulo->DataMoraJuros;
      valorMora = CentesimosParCNAB(titulo->ValorMoraJuros);
    }
  }

  // Decides code, date and value together: an amount with a date sends code 1, an amount without
  // one sends code 3, and no amount sends code 0 with date and value cleared, even if the title
  // still holds a discount date.
  const bool comDesconto = titulo->ValorDesconto > Currency{};
  std::string distribuicao = "0";
  if (novo) {
    // A PIX key takes precedence over the assignor's own choice of who distributes the slip.
    if (!c->PIX()->Chave.empty()) distribuicao = "P";
    else distribuicao = c->IdentDistribuicao == TVozuIdentDistribuicao::tbClienteDistribui ? "2" : "1";
  }

  std::vector<std::string> segmentos;
  // Supplies the two values that change among segments in the first 17 positions; bank, batch,
  // record type and the unnumbered mark come from the layout's defaults.
  auto cabecalho = [&movimento](const char* segmento) -> TValoresCNAB {
    return {{"Segmento", segmento}, {"Movimento", movimento}};
  };
  // Takes the first list by value and extends that copy, so the shared heading values are not
  // altered between segments.
  auto com = [](TValoresCNAB valores, const TValoresCNAB& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
  };

  // This must be the first segment of the entry: the trailer recognises a title by the P at
  // position 14 of the entry and reads its amount from there. An empty SeuNumero is replaced by
  // the document number.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      com(cabecalho("P"),
          {
              {"Agencia", OnlyNumber(c->Agencia())},
              {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, ' ')},
              {"Conta", OnlyNumber(c->Conta())},
              {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, ' ')},
              {"NossoNumero", OnlyNumber(FormataNossoNumero(titulo))},
              {"Carteira", carteira},
              {"TipoDocumento", novo ? "1" : "0"},
              {"EmissaoBoleto", c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "2" : "1"},
              {"DistribuicaoBoleto", distribuicao},
              {"NumeroDocumento", titulo->NumeroDocumento},
              {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
              {"ValorDocumento", titulo->ValorDocumento()},
              {"EspecieDoc", especie},
              {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
              {"DataProcessamento", TValorCNAB::Data(titulo->DataProcessamento)},
              {"CodigoMora", codigoMora},
              {"DataMora", TValorCNAB::Data(dataMora)},
              {"ValorMora", valorMora},
              {"CodigoDesconto", comDesconto ? (titulo->DataDesconto > 0 ? "1" : "3") : "0"},
              {"DataDesconto", TValorCNAB::Data(comDesconto ? titulo->DataDesconto : 0)},
              {"ValorDesconto", comDesconto ? titulo->ValorDesconto : Currency{}},
              {"ValorIOF", titulo->ValorIOF},
              {"ValorAbatimento", titulo->ValorAbatimento},
              {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
              {"Protesto", protesto},
              {"CodigoBaixa", codigoBaixa},
              {"DiasBaixa", diasBaixa},
              {"Contrato", novo ? contrato : std::string()},
              {"UsoLivre", novo ? "1" : " "},
          })));
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      com(cabecalho("Q"),
          {
              {"TipoInscricaoSacado",
               s->Pessoa == TVozuPessoa::pFisica ? "1" : s->Pessoa == TVozuPessoa::pJuridica ? "2" : "9"},
              {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
              {"NomeSacado", s->NomeSacado},
              {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
              {"BairroSacado", s->Bairro},
              {"CEPSacado", OnlyNumber(RemoveString("-", s->CEP))},
              {"CidadeSacado", s->Cidade},
              {"UFSacado", s->UF},
          })));
  // Both forms end with two implied decimals. A fixed fine of 2.50 is sent as "250"; a rate of 2.5
  // is taken with one decimal, "25", and gets a closing zero, so a rate carries no second decimal.
  if (titulo->PercentualMulta > 0) {
    const std::string multa = titulo->MultaValorFixo ? FloatToIntStr(titulo->PercentualMulta, 2)
                                                     : FloatToIntStr(titulo->PercentualMulta, 1) + "0";
    // Heading, middle part and ending together cover 1 to 240; just the ending depends on the
    // layout.
    segmentos.push_back(MontarRegistroCNAB({kCabecalhoSegmento, kSegmentoR,
                                            novo ? TLayoutCNAB(kSegmentoRFimNovo) : TLayoutCNAB(kSegmentoRFimClassico)},
                                           240,
                                           com(cabecalho("R"), {
                                                                   {"CodigoMulta", titulo->MultaValorFixo ? "1" : "2"},
                                                                   {"DataMulta", TValorCNAB::Data(titulo->DataMulta)},
                                                                   {"ValorMulta", OnlyNumber(multa)},
                                                               })));
    // Counted here because R is optional and the trailer cannot derive its number from the number
    // of titles.
    ++ContadorSegmentoR;
  }
  if (!c->PIX()->Chave.empty()) {
    segmentos.push_back(MontarRegistroCNAB({kCabecalhoSegmento, kSegmentoY04}, 240, cabecalho("Y")));
    ++ContadorSegmentoY;
  }
  const TVozuListadeNFes* notas = titulo->ListaDadosNFe();
  // The count is tested before the first invoice is fetched, and a first invoice without a value
  // suppresses the whole segment, even if a second one has a value.
  if (novo && notas->Count() > 0 && notas->GetObject(0)->ValorNFe > Currency{}) {
    const TVozuDadosNFe* n1 = notas->GetObject(0);
    // Null when there is a single invoice. The second half of the segment is then filled with an
    // empty number, zero value, no date and a key of 44 zeros.
    const TVozuDadosNFe* n2 = notas->Count() > 1 ? notas->GetObject(1) : nullptr;
    segmentos.push_back(MontarRegistroCNAB(
        {kCabecalhoSegmento, kSegmentoY52}, 240,
        com(cabecalho("Y"),
            {
                {"NumNFe1", n1->NumNFe},
                {"ValorNFe1", n1->ValorNFe},
                {"EmissaoNFe1", TValorCNAB::Data(n1->EmissaoNFe)},
                {"ChaveNFe1", n1->ChaveNFe},
                {"NumNFe2", n2 != nullptr ? n2->NumNFe : std::string()},
                {"ValorNFe2", n2 != nullptr ? n2->ValorNFe : Currency{}},
                {"EmissaoNFe2", TValorCNAB::Data(n2 != nullptr ? n2->EmissaoNFe : 0)},
                {"ChaveNFe2", n2 != nullptr ? n2->ChaveNFe : std::string(44, '0')},
            })));
    ++ContadorSegmentoY;
  }
  // All segments of a title travel as one entry, which keeps one entry per title for the trailer's
  // arithmetic.
  return JuntarRegistrosCNAB(segmentos);
}

// Expects the entry with the two headers followed by one entry per title. With three titles and
// one segment R there are 4 entries: the batch has 2*4+1 = 9 records, namely its header, six P and
// Q, one R and its trailer. The file has 2*(4+1)+1 = 11, adding the file header and file trailer.
std::string TVozuBanrisul::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const TCampoCNAB* valor = CampoCNAB(SegmentoP(), "ValorDocumento");
  // The total is read back from the P segments as written, so it agrees with the amounts in the
  // file and not with titles changed since. It is kept in whole cents, and the size test guards
  // the look at position 14.
  int64_t total = 0;
  for (const std::string& entrada : remessa)
    if (entrada.size() >= 14 && entrada[13] == 'P')
      total += NumeroOuZero(CampoLinha(entrada, valor->Inicio, valor->Fim()));
  // Includes the header entry, which is why the number of titles is one less.
  const auto entradas = static_cast<int64_t>(remessa.size());
  const int64_t opcionais = ContadorSegmentoR + ContadorSegmentoY;
  const std::string lote = MontarRegistroCNAB(
      {kTrailerLote240, LayoutVersaoLote < 60 ? TLayoutCNAB(kTrailerLoteFimAte59) : TLayoutCNAB(kTrailerLoteFimDe60)},
      240,
      {
          {"RegistrosLote", 2 * entradas + opcionais},
          {"TitulosLote", entradas - 1},
          {"ValorTotal", total},
      });
  const std::string arquivo =
      MontarRegistroCNAB(TrailerArquivo240(), 240, {{"RegistrosArquivo", 2 * (entradas + 1) + opcionais}});
  // The counters return to zero here and not in the header, so details of another remittance must
  // not be built until this trailer is done.
  ContadorSegmentoR = 0;
  ContadorSegmentoY = 0;
  return lote + kQuebraRegistroCNAB + arquivo;
}

// Only the sequence field of each record is numbered: a payer's name or a
// document number holding asterisks stays as written.
void TVozuBanrisul::NumerarRemessa240(std::vector<std::string>& remessa) {
  // The position comes from the shared heading table, so moving the field there moves it here.
  // Start 9 becomes offset 8 in the string, and five characters are replaced.
  const TCampoCNAB* campo = CampoCNAB(kCabecalhoSegmento, "NumeroRegistro");
  const auto de = static_cast<size_t>(campo->Inicio - 1);
  const auto largura = static_cast<size_t>(campo->Tamanho);
  // One sequence runs through all the entries and does not restart with a title: two titles with P
  // and Q only receive 00001 to 00004.
  int64_t sequencia = 1;
  for (std::string& entrada : remessa) {
    size_t inicio = 0;
    while (inicio < entrada.size()) {
      size_t fim = entrada.find(kQuebraRegistroCNAB, inicio);
      if (fim == std::string::npos) fim = entrada.size();
      // The length test keeps a short record from being compared past its end. Headers and
      // trailers do not hold the mark there, so they stay unchanged and use up no number.
      if (fim - inicio >= de + largura && entrada.compare(inicio + de, largura, kSemNumero) == 0)
        entrada.replace(inicio + de, largura, ZerosEsquerda(sequencia++, static_cast<int>(largura)));
      // Skips the two characters of the record separator. After the last record this passes the
      // end of the entry and stops the loop.
      inicio = fim + 2;
    }
  }
}

// Fills one title from its T and U lines; y is null when no Y line follows them. The title enters
// the list before its fields are read, so when the due date below is refused a partly filled title
// remains there, and the caller reports the whole read as failed.
void TVozuBanrisul::LerTitulo240(const std::string& t, const std::string& u, const std::string* y) {
  TVozuTitulo* titulo = VidoZizave()->CriarTituloNaLista();
  TVozuSacado* s = titulo->Sacado();
  const std::string tipoSacado = LerCampoCNAB(kSegmentoT, "TipoInscricaoSacado", t);
  s->Pessoa = tipoSacado == "1"   ? TVozuPessoa::pFisica
              : tipoSacado == "2" ? TVozuPessoa::pJuridica
                                  : TVozuPessoa::pOutras;
  // The field is 134 to 148 with the number at its right end: a CPF takes the last 11 positions
  // from 138, a CNPJ the last 14 from 135. For other payers all 15 are kept.
  const int deCNPJ = s->Pessoa == TVozuPessoa::pFisica ? 138 : s->Pessoa == TVozuPessoa::pJuridica ? 135 : 134;
  const TCampoCNAB* cnpj = CampoCNAB(kSegmentoT, "CNPJCPFSacado");
  s->CNPJCPF = CampoLinha(t, deCNPJ, cnpj->Fim());
  s->NomeSacado = Trim(TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "NomeSacado", t)));
  titulo->NumeroDocumento = Trim(TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "NumeroDocumento", t)));
  const std::string seuNumero = TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "SeuNumero", t));
  // A blank SeuNumero takes the document number; otherwise it is stored with its padding, as the
  // other branch does not trim it.
  titulo->SeuNumero = Trim(seuNumero).empty() ? titulo->NumeroDocumento : seuNumero;
  titulo->SetCarteira(LerCampoCNAB(kSegmentoT, "Carteira", t));
  // Reads as many positions as the current maximum size, 38 to 45 with the usual eight, so the two
  // control digits that follow are left out.
  titulo->SetNossoNumero(Trim(CampoLinha(t, 38, 38 + TamanhoMaximoNossoNum - 1)));
  const TDateTime vencimento = LerDataCNAB(kSegmentoT, "Vencimento", t);
  // Zero is what an unreadable date gives. A due date is required in this layout, so blanks or
  // zeros are refused as well, unlike in the 400 reader.
  if (vencimento == 0)
    throw EVidoZizave("Vencimento inválido: \"" + LerCampoCNAB(kSegmentoT, "Vencimento", t) + "\"");
  titulo->SetVencimento(vencimento);
  titulo->SetValorDocumento(LerValorCNAB(kSegmentoT, "ValorDocumento", t));
  titulo->ValorDespesaCobranca = LerValorCNAB(kSegmentoT, "ValorDespesaCobranca", t);
  titulo->ValorMoraJuros = LerValorCNAB(kSegmentoU, "ValorMoraJuros", u).ToDouble();
  titulo->ValorDesconto = LerValorCNAB(kSegmentoU, "ValorDesconto", u);
  titulo->ValorAbatimento = LerValorCNAB(kSegmentoU, "ValorAbatimento", u);
  titulo->ValorIOF = LerValorCNAB(kSegmentoU, "ValorIOF", u);
  titulo->ValorPago = LerValorCNAB(kSegmentoU, "ValorPago", u);
  titulo->ValorRecebido = LerValorCNAB(kSegmentoU, "ValorRecebido", u);
  titulo->ValorOutrasDespesas = LerValorCNAB(kSegmentoU, "ValorOutrasDespesas", u);
  titulo->ValorOutrosCreditos = LerValorCNAB(kSegmentoU, "ValorOutrosCreditos", u);
  titulo->DataOcorrencia = LerDataCNAB(kSegmentoU, "DataOcorrencia", u);
  titulo->DataCredito = LerDataCNAB(kSegmentoU, "DataCredito", u);
  const std::string movimento = LerCampoCNAB(kSegmentoT, "Movimento", t);
  // "AB" is the one movement compared as letters; it is mapped to 999 so that it can be looked up
  // by number like the others.
  const T tipo = TipoOcorrenciaDoCodigo(movimento == "AB" ? 999 : static_cast<int>(NumeroOuZero(movimento)));
  titulo->OcorrenciaOriginal()->Tipo = tipo;
  const std::string motivos = LerCampoCNAB(kSegmentoT, "Motivos", t);
  // Ten positions hold up to five reasons of two characters: "0312" followed by blanks gives "03"
  // and "12". A blank pair is passed over without ending the loop, so reasons after a gap are
  // still read. Code and description are appended together and keep matching indexes.
  for (size_t i = 0; i + 1 < motivos.size(); i += 2) {
    const std::string par = motivos.substr(i, 2);
    if (par == "  ") continue;
    titulo->MotivoRejeicaoComando.push_back(par);
    titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, Trim(par)));
  }
  if (y != nullptr) {
    const std::string url = Trim(LerCampoCNAB(kSegmentoYRetorno, "URL", *y));
    // The QR code is filled only when the Y line brings a link; a transaction id alone changes
    // nothing.
    if (!url.empty())
      titulo->GetQrCode()->PIXQRCodeDinamico(url, Trim(LerCampoCNAB(kSegmentoYRetorno, "TXID", *y)), titulo);
  }
}

// Reads the two header lines, checks them, then walks the detail lines. The check of the bank
// stands outside the try block, so a file from another bank gets its own message instead of the
// general one at the end.
void TVozuBanrisul::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string nomeBanco = vero::rtl::UpperCase(Nome);
  // An empty return makes at() throw before anything is changed.
  const std::string& l0 = retorno.at(0);
  if (vero::rtl::StrToInt(Trim(LerCampoCNAB(HeaderArquivo240(), "Banco", l0))) != Numero)
    throw EVidoZizave("\"" + boleto->NomeArqRetorno + "\" não é um arquivo de retorno do(a) " + nomeBanco);
  // A return with a single line gives an empty second header here, not an access past the end of
  // the vector.
  const std::string l1 = LinhaOuVazia(retorno, 1);

  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(HeaderArquivo240(), "NomeCedente", l0)));
  const std::string convenio = Trim(LerCampoCNAB(HeaderLote240(), "Convenio", l1));
  const std::string agencia = Trim(LerCampoCNAB(HeaderLote240(), "Agencia", l1));
  const std::string agenciaDigito = Trim(LerCampoCNAB(HeaderLote240(), "AgenciaDigito", l1));
  const std::string conta = Trim(LerCampoCNAB(HeaderLote240(), "Conta", l1));
  const std::string contaDigito = Trim(LerCampoCNAB(HeaderLote240(), "ContaDigito", l1));
  const bool pessoaFisica = NumeroOuZero(LerCampoCNAB(HeaderArquivo240(), "TipoInscricao", l0)) == 1;
  // A CPF is the last 11 of the 14 positions; compared whole it would
  // never match the assignor's.
  std::string cnpjcpf = OnlyCPFCNPJAlphaNum(CampoLinha(l1, 20, 33));
  if (pessoaFisica) cnpjcpf = vero::rtl::RightStr(cnpjcpf, 11);

  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(LerCampoCNAB(HeaderArquivo240(), "NumeroRemessa", l0)));
  boleto->DataArquivo = LerDataCNAB(HeaderArquivo240(), "DataHoraGeracao", l0);
  boleto->DataCreditoLanc = LerDataCNAB(HeaderLote240(), "DataCredito", l1);

  try {
    // Must stay ahead of the assignments: it compares the file with the registered assignor, whose
    // data the next lines overwrite with the file's own.
    ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);
    c->Nome = nome;
    c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(agencia);
    c->SetConta(conta);
    c->AgenciaDigito = agenciaDigito;
    c->ContaDigito = contaDigito;
    boleto->ListadeBoletos()->Clear();

    bool falhou = false;
    const size_t n = retorno.size();
    // Starts after the two headers. The bound leaves room for the U line, the line after it and
    // one more: a last title made of T and U stands at n-4 and n-3, with the batch and file
    // trailers behind it.
    for (size_t i = 2; i + 3 < n; ++i) {
      const std::string& t = retorno[i];
      // U, Y and any other lines are passed over here; they are reached from the T line they
      // follow.
      if (LerCampoCNAB(kSegmentoT, "Segmento", t) != "T") continue;
      const std::string& u = retorno[i + 1];
      // The pairing goes by position: U is taken from the line right after T, and Y only from the
      // line after that. The pointer refers into retorno, which stays unchanged during the loop.
      const std::string* y = LerCampoCNAB(kSegmentoT, "Segmento", retorno[i + 2]) == "Y" ? &retorno[i + 2] : nullptr;
      try {
        LerTitulo240(t, u, y);
      } catch (const std::exception&) {
        // One bad title does not stop the loop, so the remaining ones are still read into the
        // list; the failure is reported once at the end.
        falhou = true;
      }
    }
    // This text does not reach the caller, as the catch below replaces it with the general message
    // that names the file.
    if (falhou) throw EVidoZizave("títulos com falha");
  } catch (const std::exception&) {
    throw EVidoZizave("Não foi possível realizar a leitura do arquivo de retorno \"" + boleto->NomeArqRetorno +
                      "\" do(a) " + nomeBanco);
  }
}

// ---- CNAB 400 ----

std::string TVozuBanrisul::ChaveBeneficiario400() {
  const TVozuCedente* c = Cedente();
  return PadLeft(Trim(c->Agencia()).substr(0, 4) + OnlyNumber(c->CodigoCedente), 13, '0');
}

// Starts the running total at zero, so it has to come before the first detail. The remittance
// number is not used in this layout.
void TVozuBanrisul::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  ValorTotalTitulos = Currency{};
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                            {
                                                                {"Beneficiario", ChaveBeneficiario400()},
                                                                {"NomeCedente", Cedente()->Nome},
                                                                {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                            })));
}

// Builds the single record of a title and adds its amount to the running total. It also writes
// defaults into the title, in CodigoMora, Instrucao1 and Instrucao2, so the title differs after
// the call.
void TVozuBanrisul::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TDateTime vencimento = titulo->Vencimento();

  // This value stands for any issuer other than the two tested below.
  std::string tipoEmissao = "08";
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite) tipoEmissao = "06";
  else if (c->ResponEmissao == TVozuResponEmissao::tbBancoReemite) tipoEmissao = "04";
  std::string carteira = "1";
  if (titulo->CaracTitulo == TVozuCaracTitulo::tcVinculada) carteira = "C";
  else if (titulo->CaracTitulo == TVozuCaracTitulo::tcVendor) carteira = "F";

  if (titulo->CodigoMora().empty()) titulo->SetCodigoMora("0");
  // A protest or write-off date counts only when it falls after the due date; one on the same day
  // is treated as absent, which also keeps the day count at one or more.
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento;
  const bool baixa = titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento;
  // Protest takes precedence over write-off. In both cases an instruction already on the title is
  // kept, but with neither date Instrucao1 is replaced by "23" whatever it held.
  if (protesto) {
    if (Trim(titulo->Instrucao1).empty()) titulo->Instrucao1 = "09";
  } else if (baixa) {
    if (Trim(titulo->Instrucao1).empty()) titulo->Instrucao1 = "15";
  } else {
    titulo->Instrucao1 = "23";
  }
  if (titulo->PercentualMulta > 0 && Trim(titulo->Instrucao2).empty()) titulo->Instrucao2 = "18";

  // One field serves both terms, so the order of the tests must match the one used for Instrucao1
  // above; otherwise the days would belong to the other instruction. Blanks mean neither applies.
  std::string diasProtestoBaixa = "  ";
  if (protesto) diasProtestoBaixa = DiasNoCampo(titulo, DistanciaDias(vencimento, titulo->DataProtesto()), 2, "protesto");
  else if (baixa) diasProtestoBaixa = DiasNoCampo(titulo, DistanciaDias(vencimento, titulo->DataBaixa), 2, "baixa");
  // Interest that starts on or before the due date is sent as "00" days.
  const bool moraPosterior = titulo->DataMoraJuros > 0 && titulo->DataMoraJuros > vencimento;
  const std::string diasMora =
      moraPosterior ? DiasNoCampo(titulo, DistanciaDias(vencimento, titulo->DataMoraJuros), 2, "mora") : "00";

  // Raw() counts ten-thousandths, so adding 50 and dividing by 100 rounds to the nearest cent:
  // 12.3450 is 123450, then 123500, then 1235. Amounts of zero or less become blanks.
  auto centavosOuBrancos = [](Currency valor, int largura) {
    return valor > Currency{} ? Poem_Zeros((valor.Raw() + 50) / 100, largura) : Space(largura);
  };
  // A title read from a return holds its control digits too: they are
  // computed again over the eight positions written.
  const std::string nosso = PadRight(titulo->GetNossoNumero(), kTamanhoNossoNumero, '0');
  // Only the first line of the message is sent; a title without a message gives an empty text.
  const std::string mensagem = LinhaOuVazia(titulo->Mensagem, 0);
  // The rate of the fine has one implied decimal: 2.5 becomes 25 and is written "025". The
  // sequence is the current number of lines plus one, so the first detail after the header is
  // number 2.
  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Beneficiario", ChaveBeneficiario400()},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", nosso},
          {"DigitosNossoNumero", CalcularDigitosControle(nosso)},
          {"Mensagem", mensagem},
          {"Carteira", carteira},
          {"Ocorrencia", CodigoRemessaDoTipo(TabelasOcorrencia().CodigosRemessa, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"TipoEmissao", tipoEmissao},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", PadLeft(Trim(titulo->Instrucao1), 2, ' ')},
          {"Instrucao2", PadLeft(Trim(titulo->Instrucao2), 2, ' ')},
          {"CodigoMora", Trim(titulo->CodigoMora()).substr(0, 1)},
          {"ValorMora", titulo->ValorMoraJuros > 0 ? Poem_Zeros(CentesimosParCNAB(titulo->ValorMoraJuros), 12) : Space(12)},
          {"DataDesconto", titulo->DataDesconto > 0 ? FormatarData("ddmmyy", titulo->DataDesconto) : Space(6)},
          {"ValorDesconto", centavosOuBrancos(titulo->ValorDesconto, 13)},
          {"ValorIOF", centavosOuBrancos(titulo->ValorIOF, 13)},
          {"ValorAbatimento", centavosOuBrancos(titulo->ValorAbatimento, 13)},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"PercentualMulta", titulo->PercentualMulta > 0
                                  ? Poem_Zeros(static_cast<int64_t>(std::nearbyint(titulo->PercentualMulta * 10.0)), 3)
                                  : Space(3)},
          {"DiasMora", diasMora},
          {"CEPSacado", PadRight(OnlyNumber(s->CEP), 8, '0')},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"DiasProtestoBaixa", diasProtestoBaixa},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
  // Added after the record is stored, so a title refused by an exception above does not enter the
  // trailer's total.
  ValorTotalTitulos = ValorTotalTitulos + titulo->ValorDocumento();
}

// Needs the details to be complete, since it writes the total they gathered. The sequence is
// computed before this line is appended, so it continues from the last detail.
void TVozuBanrisul::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Trailer400(), 400,
                                                            {
                                                                {"ValorTotal", ValorTotalTitulos},
                                                                {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                            })));
}

// Reads the header, checks bank and assignor, then turns each detail line into a title. Nothing is
// caught here, so the first bad due date ends the read, whereas the 240 reader goes on to the
// other titles.
void TVozuBanrisul::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (NumeroOuZero(LerCampoCNAB(kRetornoHeader400, "Banco", l0)) != Numero)
    throw EVidoZizave("\"" + boleto->NomeArqRetorno + "\" não é um arquivo de retorno do(a) " +
                      vero::rtl::UpperCase(Nome));
  // The file carries nosso número and its two control digits: 10 for the read only.
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  // Set only after restaurar exists, so that the usual size also comes back when one of the checks
  // below throws.
  TamanhoMaximoNossoNum = 10;

  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(kRetornoHeader400, "NomeCedente", l0)));
  std::string agencia = Trim(LerCampoCNAB(kRetornoHeader400, "Agencia", l0));
  std::string conta = Trim(LerCampoCNAB(kRetornoHeader400, "Conta", l0));
  // A three-digit branch moves the account one position to the left.
  if (OnlyNumber(agencia).size() + OnlyNumber(conta).size() == 12) {
    // With "123456789012" at 27 to 38, the first cut gave 1234 and 56789012, twelve digits in all.
    // The second gives branch "123", padded to "0123", and account "456789012".
    agencia = Poem_Zeros(Trim(CampoLinha(l0, 27, 29)), 4);
    conta = Trim(CampoLinha(l0, 30, 38));
  }
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(LerCampoCNAB(kRetornoHeader400, "NumeroArquivo", l0)));
  boleto->DataArquivo = LerDataCNAB(kRetornoHeader400, "DataArquivo", l0);

  // The account in the file is compared with CodigoCedente, not with Conta. Branches are compared
  // as text, so the registered one must have its leading zeros to match. The check is skipped when
  // the assignor is to be taken from the file.
  if (!boleto->LeCedenteRetorno && (agencia != OnlyNumber(c->Agencia()) || conta != OnlyNumber(c->CodigoCedente)))
    throw EVidoZizave("Agência\\Conta do arquivo inválido");

  // Done only once the check has passed. The header table has no field for the tax number,
  // agreement or check digits, so these are cleared instead of keeping values of another assignor.
  c->Nome = nome;
  c->SetCNPJCPF("");
  c->Convenio.clear();
  c->SetAgencia(agencia);
  c->SetConta(conta);
  c->AgenciaDigito.clear();
  c->ContaDigito.clear();
  boleto->ListadeBoletos()->Clear();

  const TLayoutCNAB d = kRetornoDetalhe400;
  // Leaves out the header and the last line, which is the trailer. A return with fewer than three
  // lines gives no titles.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // The emptiness test comes first because the record type is read from the first character.
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    // All ten digits are stored, control digits included. The remittance writer cuts the number
    // back to eight and computes the digits again.
    t->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", l));
    t->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(d, "SeuNumero", l));
    t->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(d, "NumeroDocumento", l));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
    t->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", l);
    t->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", l);
    // Zeros or blanks mean the file gives no due date and the title keeps its own. A number that
    // is not a valid date is refused.
    if (NumeroOuZero(LerCampoCNAB(d, "Vencimento", l)) != 0) {
      const TDateTime vencimento = LerDataCNAB(d, "Vencimento", l);
      if (vencimento == 0)
        throw EVidoZizave("Vencimento inválido: \"" + LerCampoCNAB(d, "Vencimento", l) + "\"");
      t->SetVencimento(vencimento);
    }
    if (NumeroOuZero(LerCampoCNAB(d, "DataCredito", l)) != 0) t->DataCredito = LerDataCNAB(d, "DataCredito", l);
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", l);
    const int codigo = static_cast<int>(NumeroOuZero(LerCampoCNAB(d, "Ocorrencia", l)));
    const T tipo = TipoOcorrenciaDoCodigo(codigo);
    t->OcorrenciaOriginal()->Tipo = tipo;
    // The reasons field is read for these three occurrences only; for the others its content is
    // ignored and the title gets no reasons.
    if (codigo == 3 || codigo == 16 || codigo == 18) {
      const std::string motivos = LerCampoCNAB(d, "Motivos", l);
      // Steps through the ten positions two at a time, skipping blank pairs, and appends code and
      // description together so that their indexes match.
      for (size_t k = 0; k + 1 < motivos.size(); k += 2) {
        const std::string par = motivos.substr(k, 2);
        if (par == "  ") continue;
        t->MotivoRejeicaoComando.push_back(par);
        t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, Trim(par)));
      }
    }
  }
}

}  // namespace vero::boleto
