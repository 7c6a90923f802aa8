/*
 * Composes the bank's nosso número, check digits and barcode free field, and writes and reads its
 * CNAB 240 and CNAB 400 files. The field tables describe the records, and the constructor passes
 * them to the base class. NossoNumeroCompleto, modality plus fifteen digits, is what the printed
 * number, its digit, the barcode and both remittances build on. In CNAB 240 the header zeroes two
 * running totals, the details add to them and the trailer writes and clears them, so the calls
 * must come in that order. In CNAB 400 the numbering comes from the vector of lines instead. The
 * readers check bank and assignor, then clear the title list and refill it.
 */
#include "boleto/banks/VozuBancoCaixa.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoCaixaOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr const char* kMensagemCarteira = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";
constexpr const char* kMensagemModalidade = "Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"";
constexpr double kInicio2000 = 36526.0;  // 2000-01-01
// Any date after the zero date, as the interest date test reads it.
constexpr double kDataMinima = 0.00125;

// The standard places for agreement and account are given up: zeros cover 33 to 52 and the
// assignor's code goes at 59 to 65. Ambiente, at 192, is where the file says whether it is a test
// or a production one.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("Densidade"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    IncluirCampo({"Zeros33", 33, 20, F::Numero, "0"}),
    IncluirCampo({"Beneficiario", 59, 7, F::Texto}),
    IncluirCampo({"Zeros66", 66, 6, F::Numero, "0"}),
    IncluirCampo({"Zero72", 72, 1, F::Numero, "0"}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "CAIXA ECONOMICA FEDERAL"}),
    IncluirCampo({"Zeros167", 167, 5, F::Numero, "0"}),
    IncluirCampo({"Ambiente", 192, 20, F::Texto}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Caixa", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The assignor's code appears twice in this record: seven places from 34, and six places from 60
// that hold zeros when the code has seven digits. MontarHeaderRemessa240 fills both.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("DataCredito"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    IncluirCampo({"Zeros12", 12, 2, F::Numero, "00"}),
    IncluirCampo({"Beneficiario", 34, 7, F::Texto}),
    IncluirCampo({"Zeros41", 41, 13, F::Numero, "0"}),
    IncluirCampo({"CodigoBeneficiario6", 60, 6, F::Numero}),
    IncluirCampo({"Zeros66", 66, 7, F::Numero, "0"}),
    IncluirCampo({"Zero73", 73, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros200", 200, 8, F::Numero, "0"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Caixa", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// The first fields of every detail segment; each segment's own fields follow.
constexpr TCampoCNAB kInicioSegmento[] = {
    {"Banco", 1, 3, F::Numero, "104"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
};

// Emissao is one field of two digits at 61 and 62, standing in for the separate issue and
// distribution fields removed above. The modality has its own place at 41, so NossoNumero carries
// the fifteen digits without it.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("Carteira"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("Contrato"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"Beneficiario", 24, 7, F::Texto}),
    IncluirCampo({"Zeros31", 31, 10, F::Numero, "0"}),
    IncluirCampo({"Modalidade", 41, 2, F::Numero}),
    TrocarCampo({"NossoNumero", 43, 15, F::Numero}),
    IncluirCampo({"CaracTitulo", 58, 1, F::Numero, "1"}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "2"}),
    IncluirCampo({"Emissao", 61, 2, F::Numero}),
    TrocarCampo({"NumeroDocumento", 63, 11, F::Texto}),
    TrocarCampo({"CodigoDesconto", 142, 1, F::Texto}),
    IncluirCampo({"Zeros230", 230, 10, F::Numero, "0"}),
};

// BancoCorrespondente is turned into text because one of the file versions wants three blanks
// there, not zeros.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("Ocorrencia"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    TrocarCampo({"BancoCorrespondente", 210, 3, F::Texto}),
};

// The second and third discounts have fixed zeros and are not filled from the title. Together with
// kInicioSegmento, which ends at 17, these fields cover the record up to position 240 without a
// gap, and a change of width here has to keep it so.
constexpr TCampoCNAB kCorpoR[] = {
    {"CodigoDesconto2", 18, 1, F::Numero, "0"},
    {"DataDesconto2", 19, 8, F::Numero, "0"},
    {"ValorDesconto2", 27, 15, F::Numero, "0"},
    {"CodigoDesconto3", 42, 1, F::Numero, "0"},
    {"DataDesconto3", 43, 8, F::Numero, "0"},
    {"ValorDesconto3", 51, 15, F::Numero, "0"},
    {"CodigoMulta", 66, 1, F::Numero},
    {"DataMulta", 67, 8, F::Numero},
    {"ValorMulta", 75, 15, F::Numero},
    {"", 90, 10, F::Texto},
    {"Mensagens", 100, 80, F::Texto},
    {"EmailSacado", 180, 50, F::Texto},
    {"", 230, 11, F::Texto},
};

// The 200 characters of Mensagens hold five lines of 40, the ones that come after the two carried
// by segment R.
constexpr TCampoCNAB kCorpoS[] = {
    {"TipoImpressao", 18, 1, F::Numero},
    {"Mensagens", 19, 200, F::Texto},
    {"", 219, 22, F::Texto},
};

// A whole layout, not a list of differences, so it takes nothing from the standard trailer. The
// two totals come from the counters kept while the details were written; the other quantities and
// amounts are fixed at zero.
constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Numero, "104"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"QtdeRegistrosLote", 18, 6, F::Numero},
    {"QtdeTitulos", 24, 6, F::Numero},
    {"ValorTotal", 30, 17, F::Numero},
    {"Zeros47", 47, 6, F::Numero, "0"},
    {"Zeros53", 53, 17, F::Numero, "0"},
    {"Zeros70", 70, 6, F::Numero, "0"},
    {"Zeros76", 76, 17, F::Numero, "0"},
    {"", 93, 148, F::Texto},
};

constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "104"}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Caixa", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// Return segments: what the reader takes, blanks between.
constexpr TCampoCNAB kCorpoT[] = {
    {"", 18, 22, F::Texto},
    {"Modalidade", 40, 2, F::Numero},
    {"NossoNumero", 42, 15, F::Numero},
    {"", 57, 2, F::Texto},
    {"NumeroDocumento", 59, 11, F::Texto},
    {"", 70, 4, F::Texto},
    {"VencimentoDia", 74, 2, F::Numero},
    {"VencimentoMes", 76, 2, F::Numero},
    {"VencimentoSeculo", 78, 2, F::Numero},
    {"VencimentoAno", 80, 2, F::Numero},
    {"ValorDocumento", 82, 15, F::Centavos},
    {"BancoCobrador", 97, 3, F::Numero},
    {"AgenciaCobradora", 100, 5, F::Numero},
    {"", 105, 1, F::Texto},
    {"SeuNumero", 106, 25, F::Texto},
    {"", 131, 2, F::Texto},
    {"TipoInscricaoSacado", 133, 1, F::Numero},
    {"CNPJCPFSacado", 134, 15, F::Numero},
    {"NomeSacado", 149, 40, F::Texto},
    {"", 189, 10, F::Texto},
    {"ValorTarifa", 199, 15, F::Centavos},
    {"Motivo", 214, 2, F::Numero},
    {"FormaPagamento", 216, 2, F::Numero},
    {"", 218, 23, F::Texto},
};

constexpr TCampoCNAB kCorpoU[] = {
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
    {"", 154, 87, F::Texto},
};

// Segment W is read for its reason code alone, two characters kept as text so that a code with
// letters survives the reading.
constexpr TCampoCNAB kCorpoW[] = {
    {"", 18, 11, F::Texto},
    {"Motivo", 29, 2, F::Texto},
    {"", 31, 210, F::Texto},
};

constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"CodigoBeneficiario", 31, 7, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "104"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "C ECON FEDERAL"}),
    IncluirCampo({"Versao", 101, 3, F::Texto}),
    IncluirCampo({"NumeroRemessa", 390, 5, F::Numero}),
    TrocarCampo({"Sequencia", 395, 6, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Caixa", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// AgenciaBeneficiario is a single field of ten digits, because agency and code share it in
// different proportions depending on how long the code is. Positions 352 to 394 hold the fine, the
// guarantor, the third instruction, the days and the currency.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Ocorrencia"),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"AgenciaBeneficiario", 18, 10, F::Numero}),
    IncluirCampo({"Emissao", 28, 2, F::Numero}),
    IncluirCampo({"Postagem", 30, 2, F::Numero, "00"}),
    TrocarCampo({"SeuNumero", 32, 25, F::Texto}),
    IncluirCampo({"Modalidade", 57, 2, F::Numero}),
    IncluirCampo({"NossoNumero", 59, 15, F::Numero}),
    IncluirCampo({"CodigoMora", 77, 1, F::Texto}),
    IncluirCampo({"DataMora", 78, 6, F::Numero}),
    IncluirCampo({"CodigoDesconto", 84, 1, F::Numero}),
    IncluirCampo({"Carteira", 107, 2, F::Numero, "01"}),
    IncluirCampo({"Instrucao", 109, 2, F::Numero}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "104"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Numero}),
    TrocarCampo({"CEPSacado", 327, 8, F::Numero}),
    IncluirCampo({"DataMulta", 352, 6, F::Numero}),
    IncluirCampo({"ValorMulta", 358, 10, F::Numero}),
    IncluirCampo({"NomeAvalista", 368, 22, F::Texto}),
    IncluirCampo({"Instrucao3", 390, 2, F::Numero}),
    IncluirCampo({"Dias", 392, 2, F::Numero}),
    IncluirCampo({"Moeda", 394, 1, F::Numero, "1"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Caixa", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Mensagens has 240 places for six lines of 40. The nosso número, modality and assignor fields sit
// at the same positions as in the detail, except that agency and code are separate fields here.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"TipoInscricao", 2, 2, F::Numero},
    {"CNPJCPF", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"CodigoBeneficiario", 22, 7, F::Texto},
    {"", 29, 28, F::Texto},
    {"Modalidade", 57, 2, F::Numero},
    {"NossoNumero", 59, 15, F::Numero},
    {"", 74, 33, F::Texto},
    {"Carteira", 107, 2, F::Numero, "01"},
    {"Instrucao", 109, 2, F::Numero},
    {"", 111, 29, F::Texto},
    {"Banco", 140, 3, F::Numero, "104"},
    {"Mensagens", 143, 240, F::Texto},
    {"", 383, 12, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

// Covers all 400 positions with unnamed blanks between the fields that are read. Modality and
// nosso número are at 57 and 59, the same places the remittance detail uses.
constexpr TCampoCNAB kRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Numero},
    {"", 2, 30, F::Texto},
    {"SeuNumero", 32, 25, F::Texto},
    {"Modalidade", 57, 2, F::Numero},
    {"NossoNumero", 59, 15, F::Numero},
    {"", 74, 6, F::Texto},
    {"Motivo", 80, 2, F::Numero},
    {"", 82, 27, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"", 127, 20, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"", 166, 10, F::Texto},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"", 189, 26, F::Texto},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"", 293, 1, F::Texto},
    {"DataCredito", 294, 6, F::Data},
    {"", 300, 101, F::Texto},
};

// Species accepted in CNAB 400, from the title's abbreviation to the code. One that is not in the
// list goes out as 00.
constexpr const char* kEspecies400[][2] = {
    {"DM", "01"}, {"NP", "02"}, {"DS", "03"}, {"NS", "05"}, {"LC", "06"}, {"OU", "09"},
};

// Exactly four characters: the rightmost four, a shorter branch zero-filled.
std::string Agencia4(const std::string& agencia) {
  return PadLeft(vero::rtl::RightStr(agencia, 4), 4, '0');
}

// A two-digit day count that does not fit is refused: cut to its first two
// digits it would protest or write off on another day.
int64_t DiasDoisDigitos(int64_t dias, TVozuTitulo* titulo) {
  if (dias > 99)
    throw EVidoZizave("Título " + Trim(titulo->NumeroDocumento) + ": prazo de " + std::to_string(dias) +
                      " dias acima do máximo de 99");
  return dias;
}

// "dd/mm/yy" from three places of a line, 0 when it reads zeros or no date.
TDateTime DataDeTresCampos(const std::string& linha, int dia, int mes, int ano) {
  const std::string texto = CampoLinha(linha, dia, dia + 1) + CampoLinha(linha, mes, mes + 1) + CampoLinha(linha, ano, ano + 1);
  return texto == "000000" ? 0 : DataRetornoCNAB(texto, 1);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoCaixa(TVozuBanco* owner) {
  return std::make_unique<TVozuCaixaEconomica>(owner);
}

namespace {
// Declared ahead because the constructor needs it, while its definition has to come after the
// segment layouts it points to.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// The layout versions 50 and 30 are more than values for the header: BeneficiarioSeteDigitos reads
// them to choose between a code of six and of seven digits, and segment Q looks at the file
// version too. With these defaults the code has six.
TVozuCaixaEconomica::TVozuCaixaEconomica(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasCaixa);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 0;
  Nome = "Caixa Economica Federal";
  Numero = 104;
  TamanhoAgencia = 5;
  TamanhoMaximoNossoNum = 15;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 50;
  LayoutVersaoLote = 30;
  CodigosMoraAceitos = "123";
  OrientacoesBanco.clear();
  OrientacoesBanco.push_back(
      "DUD CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
}

namespace {
TLayoutCNAB LayoutSegmentoP() {
  static const TLayoutBancoCNAB campos{"Caixa", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return campos;
}

TLayoutCNAB LayoutSegmentoQ() {
  static const TLayoutBancoCNAB campos{"Caixa", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return campos;
}

// Segments R, S, T, U and W are written in full as the common first fields plus their own body.
// The joined table is static, so it is put together once and stays valid for the layout handed
// out.
TLayoutCNAB LayoutSegmentoR() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kCorpoR});
  return campos;
}

TLayoutCNAB LayoutSegmentoS() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kCorpoS});
  return campos;
}

TLayoutCNAB LayoutSegmentoT() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kCorpoT});
  return campos;
}

TLayoutCNAB LayoutSegmentoU() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kCorpoU});
  return campos;
}

TLayoutCNAB LayoutSegmentoW() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kCorpoW});
  return campos;
}

// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // The entries are functions, so no layout is joined until a record asks for it. The lambdas
  // serve the tables that need no merging, and the plus turns them into plain function pointers.
  // Segment W has no entry here and is read through LayoutSegmentoW directly.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &LayoutSegmentoP,
      .SegmentoQ = &LayoutSegmentoQ,
      .SegmentoR = &LayoutSegmentoR,
      .SegmentoS = &LayoutSegmentoS,
      .SegmentoT = &LayoutSegmentoT,
      .SegmentoU = &LayoutSegmentoU,
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
      .Trailer400 = &Trailer400,
      .Retorno400 = +[] { return TLayoutCNAB(kRetorno400); },
  };
  return kLayouts;
}
}  // namespace

// Return codes are tied to the file format, so the same number may be looked up in a different
// table for CNAB 240 and CNAB 400.
TTabelaOcorrenciasCNAB TVozuCaixaEconomica::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == L::c240 ? kOcorrenciasCaixa.Retorno240 : kOcorrenciasCaixa.Retorno400;
}
TTabelaOcorrenciasCNAB TVozuCaixaEconomica::OcorrenciasRemessa() { return kOcorrenciasCaixa.RemessaDoCodigo; }

// ---- identity, nosso número and barcode

bool TVozuCaixaEconomica::BeneficiarioSeteDigitos() const {
  // Two settings call for the long code: file version 107 together with batch version 67, or file
  // version 7 alone. Version 107 with another batch version keeps six digits.
  return (LayoutVersaoArquivo == 107 && LayoutVersaoLote == 67) || LayoutVersaoArquivo == 7;
}

// Gives the code zero-filled to six or seven digits. Barcode, headers and check digits all start
// from this value, so they change length together when the layout version changes: 1234 becomes
// 001234 or 0001234.
std::string TVozuCaixaEconomica::CodigoBeneficiario() {
  return PadLeft(Cedente()->CodigoCedente, BeneficiarioSeteDigitos() ? 7 : 6, '0');
}

// Weights running from 9 down to 2 are 11 minus the usual 2 to 9, so the remainder is already the
// digit that 11 minus the remainder would give. A lone 5 makes 5 * 9 = 45, remainder 1, the same
// as 11 - 10 with weight 2. A remainder of 10 has no digit and becomes 0. The weights are set
// after CalculoPadrao, as this bank's departure from the standard setup.
std::string DigitoRestoCaixa(TVozuCalcDigito& calc, const std::string& digitos) {
  calc.CalculoPadrao();
  calc.PesoFinal = 2;
  calc.PesoInicial = 9;
  calc.Documento = digitos;
  calc.Calcular();
  return calc.Resto == 10 ? std::string("0") : std::to_string(calc.Resto);
}

std::string TVozuCaixaEconomica::DigitoCaixa(const std::string& digitos) { return DigitoRestoCaixa(CalcDigito(), digitos); }

std::string TVozuCaixaEconomica::DigitoCodigoBeneficiario(TVozuTitulo*) { return DigitoCaixa(CodigoBeneficiario()); }

// The first digit tells the carteira, 1 for RG and 2 for SR, and the second who issues the title,
// 4 for the assignor and 1 otherwise. Other carteiras throw, which stops the nosso número, the
// barcode and the remittance alike for such a title.
int TVozuCaixaEconomica::CodigoModalidade(const std::string& carteira, TVozuTitulo* titulo) {
  const bool cedente = titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente;
  if (carteira == "RG") return cedente ? 14 : 11;
  if (carteira == "SR") return cedente ? 24 : 21;
  throw vero::rtl::Exception(kMensagemCarteira);
}

std::string TVozuCaixaEconomica::ModalidadeNossoNumero(TVozuTitulo* titulo) {
  return std::to_string(CodigoModalidade(titulo->Carteira(), titulo));
}

// Two digits of modality and fifteen of number, 17 in all. Carteira RG issued by the assignor with
// number 123 gives 14000000000000123. Callers take the modality off again with substr(2), so the
// prefix must stay two digits long.
std::string TVozuCaixaEconomica::NossoNumeroCompleto(TVozuTitulo* titulo) {
  const std::string modalidade = ModalidadeNossoNumero(titulo);
  return modalidade + PadLeft(OnlyNumber(titulo->GetNossoNumero()), 15, '0');
}

// The inverse of CodigoModalidade, used by the readers. The issuer is lost on the way, as 11 and
// 14 both give RG. An unknown code throws and ends the reading of the file, so the readers test
// for zero before calling.
std::string TVozuCaixaEconomica::CarteiraDaModalidade(int codigo) {
  if (codigo == 11 || codigo == 14) return "RG";
  if (codigo == 21 || codigo == 24) return "SR";
  throw vero::rtl::Exception(kMensagemModalidade);
}

// The digit covers the modality as well as the number, so the same number under RG and under SR is
// checked over different digits.
std::string TVozuCaixaEconomica::DigitoNossoNumero(TVozuTitulo* titulo) {
  return DigitoCaixa(NossoNumeroCompleto(titulo));
}

std::string TVozuCaixaEconomica::FormataNossoNumero(TVozuTitulo* titulo) {
  return NossoNumeroCompleto(titulo) + "-" + DigitoNossoNumero(titulo);
}

// Prints the rightmost four digits of the agency, then the code as it was typed and its digit. The
// digit is worked out over the zero-filled code, which may be longer than the one printed.
std::string TVozuCaixaEconomica::FormataCodigoCedente(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return vero::rtl::RightStr(c->Agencia(), 4) + "/" + c->CodigoCedente + "-" + DigitoCodigoBeneficiario(titulo);
}

std::string TVozuCaixaEconomica::DefineLocalPagamento() {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

std::string TVozuCaixaEconomica::CodigoAceiteImpressao(TVozuTitulo* titulo) {
  return titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N";
}

// Overridden with an empty body, so for this bank the call leaves the agency digit as it is.
void TVozuCaixaEconomica::ValidaAgenciaDigito() {}

// The base barcode wraps this field with bank, currency, factor, amount and
// its own digit; the nosso número is spread between the code and its digit.
std::string TVozuCaixaEconomica::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string n = NossoNumeroCompleto(titulo);
  const std::string codigo = CodigoBeneficiario();
  // A seven-digit code fills the seven places alone; a six-digit one is completed by its own check
  // digit, so the fields after it start at the same position in both cases.
  const std::string beneficiario = codigo.size() == 7 ? codigo : PadLeft(codigo, 6, '0') + DigitoCaixa(codigo);
  // With 14000000000000123 the pieces after the code are 000, 1, 000, 4 and 000000123: the first
  // three digits of the number, the first of the modality, the next three, the second of the
  // modality and the last nine. That is 7 + 3 + 1 + 3 + 1 + 9 = 24 characters, and the digit over
  // all of them makes 25.
  const std::string campo = beneficiario + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) +
                            n.substr(8, 9);
  return campo + DigitoCaixa(campo);
}

// ---- occurrence and reason tables

std::string TVozuCaixaEconomica::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // With outros an unknown code still gets a text, such as 07 - Outros Motivos; without it the
  // result is empty.
  auto texto = [motivo](TTabelaOcorrenciasCNAB tabela, bool outros) {
    const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(tabela, motivo);
    if (o != nullptr) return std::string(o->Texto);
    return outros ? ZerosEsquerda(motivo, 2) + " - Outros Motivos" : std::string();
  };
  if (VidoZizave()->LayoutRemessa == L::c240) {
    switch (tipo) {
      case T::toRetornoAlteracaoOutrosDadosRejeitada:
      case T::toRetornoInstrucaoRejeitada:
      case T::toRetornoRegistroConfirmado:
      case T::toRetornoRegistroRecusado: return texto(kMotivosCaixa.Rejeicao240, true);
      case T::toRetornoBaixado:
      case T::toRetornoLiquidado: return texto(kMotivosCaixa.Canal240, true);
      case T::toRetornoDebitoTarifas: return texto(kMotivosCaixa.Tarifa240, true);
      default: return {};
    }
  }
  switch (tipo) {
    case T::toRetornoBaixado:
    case T::toRetornoLiquidado: return texto(kMotivosCaixa.Canal400, true);
    case T::toRetornoRegistroRecusado: return texto(kMotivosCaixa.Rejeicao400, false);
    case T::toRetornoTarifaDeManutencaoDeTitulosVencidos: return texto(kMotivosCaixa.Tarifa400, false);
    default: return {};
  }
}

std::string TVozuCaixaEconomica::DescricaoCanalLiquidacao(int codigo) {
  // The channel table's texts without their code prefix.
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kMotivosCaixa.Canal240, codigo);
  // Dropping the first three characters needs table texts at least that long, since substr throws
  // when the start is past the end. A code that is not in the table gives an empty text.
  return o != nullptr ? std::string(o->Texto.substr(3)) : std::string();
}

// ---- CNAB 240

std::string TVozuCaixaEconomica::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance abandoned after some details must not leave its counts to this one.
  QtdeRegistrosDetalhe = 0;
  ValorTotalTitulos = 0;
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string codigo = CodigoBeneficiario();
  // A six-digit code is completed with a zero on its right to fill the seven places, 123456
  // becoming 1234560, while a seven-digit code stays whole. CodigoBeneficiario6 below then tells
  // the two apart, since it holds the code in the first case and zeros in the second.
  const std::string beneficiario = PadRight(codigo, 7, '0');
  const std::string agencia = OnlyNumber(c->Agencia());
  const std::string agenciaDigito = PrimeiroOuPadrao(c->AgenciaDigito, '0');
  const std::string tipoInscricao = CodigoTipoInscricao();
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());

  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"TipoInscricao", tipoInscricao},
          {"CNPJCPF", cnpjcpf},
          {"Agencia", agencia},
          {"AgenciaDigito", agenciaDigito},
          {"Beneficiario", beneficiario},
          {"NomeCedente", c->Nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"VersaoLayout", LayoutVersaoArquivo},
          {"Ambiente", VidoZizave()->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"VersaoLote", LayoutVersaoLote},
                                                  {"TipoInscricao", tipoInscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Beneficiario", beneficiario},
                                                  {"Agencia", agencia},
                                                  {"AgenciaDigito", agenciaDigito},
                                                  {"CodigoBeneficiario6", codigo.size() == 6 ? codigo : "000000"},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Two lines of 40 characters, in fixed places: a missing second line is replaced by blanks, so the
// text keeps its 80 positions.
std::string TVozuCaixaEconomica::MensagensSegmentoR(TVozuTitulo* titulo) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.empty()) return Space(80);
  return PadRight(m[0], 40) + (m.size() > 1 ? PadRight(m[1], 40) : Space(40));
}

// Starts at the third line, since segment R carries the first two, and takes five at most, 5 * 40
// = 200. Lines from the eighth on are left out.
std::string TVozuCaixaEconomica::MensagensSegmentoS(TVozuTitulo* titulo) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.size() < 3) return Space(200);
  std::string texto;
  for (size_t i = 2; i < m.size() && i < 7; ++i) texto += PadRight(m[i], 40);
  return PadRight(texto, 200);
}

// Builds segments P, Q and R for a title, and S when it has a message, and returns them joined as
// one entry. The record numbers go on from the previous title through QtdeRegistrosDetalhe, and
// the trailer later reads that same counter.
std::string TVozuCaixaEconomica::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const std::string modalidade = ModalidadeNossoNumero(titulo);
  // An empty number is kept empty here, because NossoNumeroCompleto would fill it with zeros
  // behind the modality. Segment P then writes fifteen zeros for it.
  const std::string nossoNumero = Trim(titulo->GetNossoNumero()).empty() ? std::string() : NossoNumeroCompleto(titulo);
  const std::string movimento = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  std::string emissao;
  // Both digits go into the one Emissao field of segment P. Values without a case here take the
  // code of the base class.
  switch (Cedente()->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "20"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "50"; break;
    default: emissao = CodigoResponEmissao(); break;
  }
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // A write-off date counts only when it falls after the due date; the days sent are those between
  // the two, so a title due on 10 March and written off on 9 April gives 30.
  const bool baixaAposVencimento = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const bool baixa = titulo->DataProtesto() == 0 || titulo->DataProtesto() <= titulo->Vencimento() ||
                     baixaAposVencimento;
  // Protest needs both a date and a positive number of days, and that number is refused above 99.
  // Without protest the days go as 0, next to the code 3 in segment P.
  const int64_t diasProtesto = protesto ? DiasDoisDigitos(titulo->DiasDeProtesto(), titulo) : 0;
  const int64_t diasBaixa = baixaAposVencimento ? vero::rtl::DaysBetween(titulo->Vencimento(), titulo->DataBaixa) : 0;
  const bool mora = titulo->ValorMoraJuros > 0;
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string beneficiario = PadRight(CodigoBeneficiario(), 7, '0');
  const std::string agencia = OnlyNumber(c->Agencia());
  const std::string agenciaDigito = PrimeiroOuPadrao(c->AgenciaDigito, '0');

  // The modality and the day limit were tested above and throw there, so a title refused by them
  // adds nothing to the total or to the record count.
  ValorTotalTitulos += titulo->ValorDocumento().ToDouble();
  std::vector<std::string> segmentos;
  // The counter is raised while the fields are listed, so a segment takes the next number and the
  // last one used is the count of details so far. A segment added to the list needs its own
  // increment, or the numbers and the trailer's counts go wrong.
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoP(), 240,
      {
          {"NumeroRegistro", ++QtdeRegistrosDetalhe},
          {"Segmento", "P"},
          {"Movimento", movimento},
          {"Agencia", agencia},
          {"AgenciaDigito", agenciaDigito},
          {"Beneficiario", beneficiario},
          {"Modalidade", modalidade},
          {"NossoNumero", nossoNumero.empty() ? std::string(15, '0') : nossoNumero.substr(2)},
          {"Emissao", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", PrimeiroOuPadrao(titulo->CodigoMora(), mora ? '1' : '3')},
          {"DataMora", mora && titulo->DataMoraJuros != 0 ? FormatarData("ddmmyyyy", titulo->DataMoraJuros)
                                                          : std::string("00000000")},
          {"ValorMora", mora ? CentesimosParCNAB(titulo->ValorMoraJuros) : int64_t{0}},
          {"CodigoDesconto", CodigoDesconto(titulo)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? "1" : "3"},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", diasBaixa},
      }));
  const std::string endereco = EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento);
  // Type 0 says that there is no guarantor, and a name is what makes one exist. With a name, a
  // legal entity is 2 and the rest 1.
  std::string tipoAvalista = "0";
  if (!a->NomeAvalista.empty()) tipoAvalista = a->Pessoa == TVozuPessoa::pJuridica ? "2" : "1";
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoQ(), 240,
      {
          {"NumeroRegistro", ++QtdeRegistrosDetalhe},
          {"Segmento", "Q"},
          {"Movimento", movimento},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", tipoAvalista},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
          {"BancoCorrespondente", LayoutVersaoArquivo == 50 ? "   " : "000"},
      }));
  // PercentualMulta holds either a percentage or a fixed amount, and MultaValorFixo says which.
  // The code is 1 for an amount and 2 for a percentage, and the same number goes in hundredths
  // either way: 2 percent is sent as 200.
  std::string codigoMulta = "0";
  if (titulo->PercentualMulta > 0) codigoMulta = titulo->MultaValorFixo ? "1" : "2";
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoR(), 240,
      {
          {"NumeroRegistro", ++QtdeRegistrosDetalhe},
          {"Segmento", "R"},
          {"Movimento", movimento},
          {"CodigoMulta", codigoMulta},
          {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
          {"ValorMulta", titulo->PercentualMulta > 0 ? CentesimosParCNAB(titulo->PercentualMulta) : int64_t{0}},
          {"Mensagens", MensagensSegmentoR(titulo)},
          {"EmailSacado", s->Email},
      }));
  // One line of message is enough for this segment to be added, though its text starts at the
  // third line, so with one or two lines it goes out with 200 blanks.
  if (!titulo->Mensagem.empty()) {
    segmentos.push_back(MontarRegistroCNAB(LayoutSegmentoS(), 240,
                                           {
                                               {"NumeroRegistro", ++QtdeRegistrosDetalhe},
          {"Segmento", "S"},
                                               {"Movimento", movimento},
                                               {"TipoImpressao", titulo->Verso ? "2" : "3"},
                                               {"Mensagens", MensagensSegmentoS(titulo)},
                                           }));
  }
  return JuntarRegistrosCNAB(segmentos);
}

// The batch counts the details plus its header and trailer, and the file adds two more for its
// own. A single title with a message has segments P, Q, R and S, so the batch says 4 + 2 = 6 and
// the file 4 + 4 = 8. The number of titles is the entries of remessa less the header's, which
// holds while a title is one entry.
std::string TVozuCaixaEconomica::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const std::string lote =
      MontarRegistroCNAB(kTrailerLote240, 240,
                         {
                             {"QtdeRegistrosLote", QtdeRegistrosDetalhe + 2},
                             {"QtdeTitulos", static_cast<int64_t>(remessa.size()) - 1},
                             {"ValorTotal", CentesimosParCNAB(ValorTotalTitulos)},
                         });
  const std::string arquivo =
      MontarRegistroCNAB(TrailerArquivo240(), 240, {{"QtdeRegistros", QtdeRegistrosDetalhe + 4}});
  // Cleared once both records are built, so what was counted here doesn't stay in the object after
  // the remittance.
  QtdeRegistrosDetalhe = 0;
  ValorTotalTitulos = 0;
  return lote + kQuebraRegistroCNAB + arquivo;
}

// Reads the assignor from the first two lines and the titles from the segments after them. A title
// is spread over several lines: T opens it, and U and W add to the one opened last, so the order
// of the lines in the file matters.
void TVozuCaixaEconomica::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (LerCampoCNAB(HeaderArquivo240(), "Banco", l0) != "104")
    throw EVidoZizave(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string l1 = LinhaOuVazia(retorno, 1);

  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(HeaderArquivo240(), "NomeCedente", l0)));
  const std::string agencia = Trim(LerCampoCNAB(HeaderArquivo240(), "Agencia", l0));
  // Version 047 has an account of six digits at 59 to 64 and its digit at 65; other versions have
  // five digits at 59 to 63 and the digit at 64.
  const bool contaLonga = LerCampoCNAB(HeaderArquivo240(), "VersaoLayout", l0) == "047";
  const std::string conta = Trim(contaLonga ? CampoLinha(l0, 59, 64) : CampoLinha(l0, 59, 63));
  const std::string contaDigito = contaLonga ? CampoLinha(l0, 65, 65) : CampoLinha(l0, 64, 64);
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(LerCampoCNAB(HeaderArquivo240(), "NumeroRemessa", l0)));
  // Zeros leave the component's dates as they were.
  if (const TDateTime data = DataDeTresCampos(l1, 192, 194, 198); data != 0) boleto->DataArquivo = data;
  if (const TDateTime data = DataDeTresCampos(l1, 200, 202, 206); data != 0) boleto->DataCreditoLanc = data;

  // Set before the document is read, because the next statement asks the component for this type
  // to decide between 14 digits for a company and 11 for a person.
  c->SetTipoInscricao(LerCampoCNAB(HeaderArquivo240(), "TipoInscricao", l0) == "1" ? TVozuPessoaCedente::pFisica
                                                                                   : TVozuPessoaCedente::pJuridica);
  const std::string cnpjcpf = c->TipoInscricao() == TVozuPessoaCedente::pJuridica
                                  ? vero::rtl::RightStr(Trim(LerCampoCNAB(HeaderLote240(), "CNPJCPF", l1)), 14)
                                  : vero::rtl::RightStr(Trim(CampoLinha(l1, 23, 33)), 11);
  // Compared before the name, account and code below are replaced. Afterwards the component would
  // hold the file's own data, and the comparison would say nothing.
  ConfereCedenteRetorno(agencia, conta + contaDigito, cnpjcpf, true);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->SetAgencia(agencia);
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = conta + contaDigito;
    c->SetTipoInscricao(LerCampoCNAB(HeaderLote240(), "TipoInscricao", l1) == "1" ? TVozuPessoaCedente::pFisica
                                                                                  : TVozuPessoaCedente::pJuridica);
  }
  // Cleared after the checks, so a return that is refused leaves the titles of the previous one in
  // the list.
  boleto->ListadeBoletos()->Clear();

  // Holds the title opened by the last T, so it has to live outside the loop. Lines that come
  // before the first T find it null and are skipped, the batch header among them.
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string segmento = LerCampoCNAB(LayoutSegmentoT(), "Segmento", l);
    // Segment T is looked at twice: here it creates the title, so the null test that follows lets
    // its own line through to be read below.
    if (segmento == "T") titulo = boleto->CriarTituloNaLista();
    if (titulo == nullptr) continue;
    if (segmento == "T") {
      auto campo = [this, &l](std::string_view nome) { return LerCampoCNAB(LayoutSegmentoT(), nome, l); };
      const std::string ocorrencia = campo("Movimento");
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(ocorrencia)));
      const int64_t modalidade = NumeroOuZero(campo("Modalidade"));
      // A modality of zeros leaves the carteira empty. Testing for it first matters, since
      // CarteiraDaModalidade throws for a code it doesn't know.
      titulo->SetCarteira(modalidade != 0 ? CarteiraDaModalidade(static_cast<int>(modalidade)) : std::string());
      titulo->SetNossoNumero(campo("NossoNumero"));
      titulo->NumeroDocumento = TextoRetornoCNAB(campo("NumeroDocumento"));
      const TDateTime vencimento = DataDeTresCampos(l, 74, 76, 80);
      if (vencimento != 0) titulo->SetVencimento(vencimento);
      titulo->SetValorDocumento(ValorRetornoCNAB(campo("ValorDocumento")));
      const int64_t banco = NumeroOuPadrao(campo("BancoCobrador"), -1);
      // Zeros in the collecting bank stand for this bank and become 104. A field that is no number
      // is stored as -1, so the two cases can be told apart.
      titulo->Liquidacao()->Banco = static_cast<int32_t>(banco == 0 ? 104 : banco);
      titulo->Liquidacao()->Agencia = campo("AgenciaCobradora");
      titulo->Liquidacao()->Origem.clear();
      titulo->SeuNumero = Trim(TextoRetornoCNAB(campo("SeuNumero")));
      const std::string pessoa = campo("TipoInscricaoSacado");
      // Zero and anything that is not a digit count as another kind of person. Digits above 2
      // match no branch and leave the payer's type as it was.
      if (pessoa == "0" || !TextoSoDigitos(pessoa)) titulo->Sacado()->Pessoa = TVozuPessoa::pOutras;
      else if (pessoa == "1") titulo->Sacado()->Pessoa = TVozuPessoa::pFisica;
      else if (pessoa == "2") titulo->Sacado()->Pessoa = TVozuPessoa::pJuridica;
      titulo->Sacado()->CNPJCPF = campo("CNPJCPFSacado");
      titulo->Sacado()->NomeSacado = TextoRetornoCNAB(campo("NomeSacado"));
      titulo->ValorDespesaCobranca = ValorRetornoCNAB(campo("ValorTarifa"));
      const std::string motivo = campo("Motivo");
      // The one Motivo field has two meanings: in these occurrences it tells the channel of the
      // settlement, and in the ones of the next branch the reason for a refusal or a charge. In
      // the others it is not stored.
      if (ocorrencia == "06" || ocorrencia == "09" || ocorrencia == "17") {
        titulo->MotivoLiquidacao = motivo;
        titulo->DescricaoMotivoLiquidacao = DescricaoCanalLiquidacao(static_cast<int>(NumeroOuZero(motivo)));
        const int64_t forma = NumeroOuZero(campo("FormaPagamento"));
        titulo->Liquidacao()->FormaPagto = forma == 1 ? "Dinheiro" : forma == 2 ? "Cheque" : "";
      } else if (ocorrencia == "02" || ocorrencia == "03" || ocorrencia == "26" || ocorrencia == "30") {
        const int64_t codigo = NumeroOuZero(motivo);
        // Zero means that no reason was given, so nothing is added. Otherwise code and description
        // are pushed as a pair, which keeps the two lists at the same length.
        if (codigo != 0) {
          titulo->MotivoRejeicaoComando.push_back(std::to_string(codigo));
          titulo->DescricaoMotivoRejeicaoComando.push_back(
              DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, static_cast<int>(codigo)));
        }
      }
    } else if (segmento == "U") {
      auto valor = [this, &l](std::string_view nome) { return LerValorCNAB(LayoutSegmentoU(), nome, l); };
      titulo->ValorMoraJuros = valor("ValorMoraJuros").ToDouble();
      titulo->ValorDesconto = valor("ValorDesconto");
      titulo->ValorAbatimento = valor("ValorAbatimento");
      titulo->ValorIOF = valor("ValorIOF");
      titulo->ValorPago = valor("ValorPago");
      titulo->ValorRecebido = valor("ValorRecebido");
      titulo->ValorOutrasDespesas = valor("ValorOutrasDespesas");
      titulo->ValorOutrosCreditos = valor("ValorOutrosCreditos");
      // The first six of the eight digits are enough to tell a date from zeros; the date itself is
      // read from all eight. With zeros the title keeps the date it had.
      if (NumeroOuZero(CampoLinha(l, 138, 143)) != 0) titulo->DataOcorrencia = DataRetornoCNAB8(l, 138);
      if (NumeroOuZero(CampoLinha(l, 146, 151)) != 0) titulo->DataCredito = DataRetornoCNAB8(l, 146);
    } else if (segmento == "W") {
      const std::string motivo = LerCampoCNAB(LayoutSegmentoW(), "Motivo", l);
      // The code is stored as it stands in the line, so 05 stays 05, where segment T stores the
      // same reason as 5. The occurrence is taken from this line's own Movimento and decides which
      // table gives the text.
      titulo->MotivoRejeicaoComando.push_back(motivo);
      // A reason that is no number reads as 0 rather than losing the whole file.
      const TVozuTipoOcorrencia tipo =
          TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(LerCampoCNAB(LayoutSegmentoW(), "Movimento", l))));
      titulo->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
    }
  }
}

// ---- CNAB 400

void TVozuCaixaEconomica::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Header400(), 400,
                         {
                             {"Agencia", Agencia4(c->Agencia())},
                             {"CodigoBeneficiario", CodigoBeneficiario()},
                             {"NomeCedente", c->Nome},
                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                             {"Versao", BeneficiarioSeteDigitos() ? "007" : "   "},
                             {"NumeroRemessa", numeroRemessa},
                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                         })));
}

// Builds the detail and, when the title has a message, the message record, and adds them to
// remessa at the end. It also writes Instrucao1 and Instrucao2 back to the title.
void TVozuCaixaEconomica::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const std::string modalidade = ModalidadeNossoNumero(titulo);
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  // Modality 11, carteira RG not issued by the assignor, is sent with fifteen zeros whatever
  // number the title holds. Other modalities send their number without the two-digit prefix, which
  // has a field of its own.
  const std::string nossoNumero =
      CodigoModalidade(titulo->Carteira(), titulo) == 11 ? std::string(15, '0') : NossoNumeroCompleto(titulo).substr(2);
  const bool mora = titulo->ValorMoraJuros > 0;
  const std::string dataMora =
      mora && titulo->DataMoraJuros >= kDataMinima ? FormatarData("ddmmyy", titulo->DataMoraJuros) : "000000";
  std::string dataMulta = "000000";
  // A fine without a date of its own takes the interest date, which is itself 000000 when there is
  // no interest or no date for it. Without a fine the field stays in zeros.
  if (titulo->PercentualMulta > 0)
    dataMulta = titulo->DataMulta > 0 ? FormatarData("ddmmyy", titulo->DataMulta) : dataMora;
  // The instruction comes from a table of this format by occurrence type. A type that is not in it
  // is sent as 01.
  const TOcorrenciaCNAB* instrucao = OcorrenciaDoTipo(kInstrucao400Caixa, titulo->OcorrenciaOriginal()->Tipo);
  const std::string codigoInstrucao = instrucao != nullptr ? ZerosEsquerda(instrucao->Codigo, 2) : "01";
  std::string especie = "00";
  for (const auto& [sigla, codigo] : kEspecies400)
    if (titulo->EspecieDoc == sigla) especie = codigo;
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "20"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    default: emissao = CodigoResponEmissao(); break;
  }
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento();
  int64_t dias = 99;
  // Protest after the due date takes precedence over a write-off date, as the field has room for
  // one of them. A title due on the 10th with protest on the 15th gives 5 days; with neither date
  // after the due date the field keeps 99.
  if (protesto)
    dias = DiasDoisDigitos(vero::rtl::DaysBetween(titulo->DataProtesto(), titulo->Vencimento()), titulo);
  else if (titulo->DataBaixa > 0 && titulo->DataBaixa > titulo->Vencimento())
    dias = DiasDoisDigitos(vero::rtl::DaysBetween(titulo->DataBaixa, titulo->Vencimento()), titulo);
  std::string dataDesconto = "000000";
  std::string codigoDesconto = "0";
  if (titulo->ValorDesconto > Currency{}) {
    // A discount whose date is not after the start of 2000 is sent with 777777 in the date's
    // place. Without a discount the date stays in zeros and the code at 0.
    dataDesconto = titulo->DataDesconto > kInicio2000 ? FormatarData("ddmmyy", titulo->DataDesconto) : "777777";
    const auto ordinal = static_cast<unsigned>(titulo->TipoDesconto);
    codigoDesconto = ordinal >= 1 && ordinal <= 6 ? std::to_string(ordinal) : "1";
  }
  std::string codigoMora = "5";
  // The code set on the title comes first, cut to one character; the kind of interest is consulted
  // when there is none. A title without interest keeps 5.
  if (mora) {
    if (!titulo->CodigoMora().empty()) codigoMora = titulo->CodigoMora().substr(0, 1);
    else if (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia) codigoMora = "1";
    else if (titulo->CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal) codigoMora = "3";
  }
  const std::string tipoInscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
  // Both forms have to give ten digits: 000 and a seven-digit code, or four digits of agency and a
  // six-digit code. Agency 0123 with code 456789 gives 0123456789.
  const std::string agenciaBeneficiario = BeneficiarioSeteDigitos()
                                              ? "000" + CodigoBeneficiario()
                                              : Agencia4(OnlyNumber(c->Agencia())) + CodigoBeneficiario();
  const std::string endereco = Trim(s->Logradouro) + ", " + Trim(s->Numero) + " " + Trim(s->Complemento);
  // This record takes the fine as an amount, so the percentage is applied to the title: 2 percent
  // of 1000.00 is 20.00, sent as 2000 cents. Segment R of CNAB 240 sends the percentage itself.
  const double multa = titulo->ValorDocumento().ToDouble() * titulo->PercentualMulta / 100.0;

  // Checked and computed before the title is touched.
  titulo->Instrucao1 = protesto ? "01" : "02";
  titulo->Instrucao2 = "00";
  // Taken once, before anything is added, and used for both records: the detail is this count plus
  // 1 and the message record plus 2.
  const int registrosGravados = static_cast<int>(remessa.size());
  const std::string detalhe = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", tipoInscricao},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"AgenciaBeneficiario", agenciaBeneficiario},
          {"Emissao", emissao},
          {"SeuNumero", titulo->SeuNumero},
          {"Modalidade", modalidade},
          {"NossoNumero", nossoNumero},
          {"CodigoMora", codigoMora},
          {"DataMora", dataMora},
          {"CodigoDesconto", codigoDesconto},
          {"Instrucao", codigoInstrucao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", Trim(titulo->Instrucao1)},
          {"Instrucao2", Trim(titulo->Instrucao2)},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"DataMulta", dataMulta},
          {"ValorMulta", CentesimosParCNAB(multa)},
          {"NomeAvalista", s->NomeAvalista()},
          {"Instrucao3", Trim(titulo->Instrucao3)},
          {"Dias", dias},
          {"Sequencia", registrosGravados + 1},
      });
  // Built before the detail is added, so if this record can't be composed and throws, remessa is
  // not left with a detail that lacks its message.
  const std::string mensagem = RegistroMensagem400(titulo, registrosGravados);
  remessa.push_back(MaiusculasRemessa(detalhe));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
}

// Returns an empty string for a title without a message, and the caller adds nothing. Six lines of
// 40 are laid out, missing ones as blanks, to fill the 240 places; a seventh line and later ones
// are not sent. registrosGravados is the count before the detail, hence the + 2.
std::string TVozuCaixaEconomica::RegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.empty()) return {};
  const TVozuCedente* c = Cedente();
  std::string linhas;
  for (size_t i = 0; i < 6; ++i) linhas += PadRight(i < m.size() ? m[i] : std::string(), 40);
  const TOcorrenciaCNAB* instrucao = OcorrenciaDoTipo(kInstrucao400Caixa, titulo->OcorrenciaOriginal()->Tipo);
  return MontarRegistroCNAB(
      kMensagem400, 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", Agencia4(OnlyNumber(c->Agencia()))},
          {"CodigoBeneficiario", CodigoBeneficiario()},
          {"Modalidade", ModalidadeNossoNumero(titulo)},
          {"NossoNumero", CodigoModalidade(titulo->Carteira(), titulo) == 11 ? std::string(15, '0')
                                                                              : NossoNumeroCompleto(titulo).substr(2)},
          {"Instrucao", instrucao != nullptr ? ZerosEsquerda(instrucao->Codigo, 2) : std::string("01")},
          {"Mensagens", linhas},
          {"Sequencia", registrosGravados + 2},
      });
}

// Here an entry of remessa is one record, unlike in CNAB 240, so the size plus one is the
// trailer's own number. It has to be the last record added.
void TVozuCaixaEconomica::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}}));
}

void TVozuCaixaEconomica::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // Declared ahead of the assignment, so it goes out of scope when the function ends by any route,
  // an exception from a refused file included.
  TRestaurarTamanhoNossoNum restaurar{*this, 15};
  TamanhoMaximoNossoNum = 15;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  ConfereNumeroBancoRetorno(LerCampoCNAB(Header400(), "Banco", l0));

  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(Header400(), "NomeCedente", l0)));
  const std::string agencia = LerCampoCNAB(Header400(), "Agencia", l0);
  const std::string codigo = Trim(LerCampoCNAB(Header400(), "CodigoBeneficiario", l0));
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(LerCampoCNAB(Header400(), "NumeroRemessa", l0)));
  if (LerCampoCNAB(Header400(), "DataGravacao", l0) != "000000")
    boleto->DataArquivo = LerDataCNAB(Header400(), "DataGravacao", l0);

  // The document is passed empty, as none is read from this file's header. As in the CNAB 240
  // reader, the comparison comes before the assignor's data is replaced.
  ConfereCedenteRetorno(agencia, codigo, "", true);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->CodigoCedente = codigo;
  }
  boleto->ListadeBoletos()->Clear();
  // The length has to be in place before the loop stores a nosso número, since the field read from
  // the line is fifteen digits wide.
  Banco()->SetTamanhoMaximoNossoNum(15);

  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Lines that open with 1 or 7 are titles, and others are passed over. The empty test comes
    // first because l[0] is looked at right after it.
    if (l.empty() || (l[0] != '1' && l[0] != '7')) continue;
    auto campo = [&l](std::string_view nome) { return LerCampoCNAB(kRetorno400, nome, l); };
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(campo("SeuNumero"));
    const int64_t modalidade = NumeroOuZero(campo("Modalidade"));
    // Same rule as in the other reader: zeros give an empty carteira, and an unknown modality
    // throws from CarteiraDaModalidade.
    titulo->SetCarteira(modalidade != 0 ? CarteiraDaModalidade(static_cast<int>(modalidade)) : std::string());
    titulo->SetNossoNumero(campo("NossoNumero"));
    const TVozuTipoOcorrencia tipo = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuZero(campo("Ocorrencia"))));
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    if (LerCampoCNAB(kRetorno400, "DataOcorrencia", l) != "000000")
      titulo->DataOcorrencia = LerDataCNAB(kRetorno400, "DataOcorrencia", l);
    titulo->NumeroDocumento = TextoRetornoCNAB(campo("NumeroDocumento"));
    // Zeros leave the due date untouched, and so does a text that reads as date 0. The other two
    // dates of the line are tested for zeros alone.
    if (LerCampoCNAB(kRetorno400, "Vencimento", l) != "000000") {
      const TDateTime vencimento = LerDataCNAB(kRetorno400, "Vencimento", l);
      if (vencimento != 0) titulo->SetVencimento(vencimento);
    }
    titulo->SetValorDocumento(ValorRetornoCNAB(campo("ValorDocumento")));
    titulo->ValorDespesaCobranca = ValorRetornoCNAB(campo("ValorDespesaCobranca"));
    titulo->ValorIOF = ValorRetornoCNAB(campo("ValorIOF"));
    titulo->ValorAbatimento = ValorRetornoCNAB(campo("ValorAbatimento"));
    titulo->ValorDesconto = ValorRetornoCNAB(campo("ValorDesconto"));
    titulo->ValorRecebido = ValorRetornoCNAB(campo("ValorRecebido"));
    titulo->ValorMoraJuros = ValorRetornoCNAB(campo("ValorMoraJuros")).ToDouble();
    titulo->ValorOutrosCreditos = ValorRetornoCNAB(campo("ValorOutrosCreditos"));
    if (LerCampoCNAB(kRetorno400, "DataCredito", l) != "000000")
      titulo->DataCredito = LerDataCNAB(kRetorno400, "DataCredito", l);
    // In this format the reason is kept for refused registrations and for no other occurrence. The
    // description may be empty, since the CNAB 400 refusal table has no fallback text, but it is
    // pushed all the same so that code and text keep the same index.
    if (tipo == T::toRetornoRegistroRecusado) {
      const int64_t motivo = NumeroOuZero(campo("Motivo"));
      if (motivo != 0) {
        titulo->MotivoRejeicaoComando.push_back(std::to_string(motivo));
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, static_cast<int>(motivo)));
      }
    }
  }
}

}  // namespace vero::boleto
