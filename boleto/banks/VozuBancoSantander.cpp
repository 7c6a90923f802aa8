/*
 * Builds Santander's printed fields and free field, writes its CNAB 240 and CNAB 400 remittances
 * and reads its returns. Position tables, some merged with the common CNAB layouts, tell the
 * record builder where a value goes and the readers where it comes from.
 * VidoZizave()->LayoutRemessa picks the layout, and the code methods answer differently for the
 * two. A remittance is written header, titles, trailer: the header resets the running count or
 * total, the titles advance it and the trailer writes it. A return is read top to bottom, the last
 * title created receiving the records that follow it. Several code methods also rewrite the
 * title's instructions or carteira.
 */
#include "boleto/banks/VozuBancoSantander.h"

#include <algorithm>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoSantanderOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {

// ---- CNAB 240 remittance ----

constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("HoraGeracao"),
    RemoverCampo("Densidade"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
    TrocarCampo({"TipoInscricao", 17, 1, F::Numero}),
    TrocarCampo({"CNPJCPF", 18, 15, F::Numero}),
    // Blank-filled on the left: the value comes aligned.
    IncluirCampo({"CodigoTransmissao", 33, 15, F::Texto}),
};
// The merged table is built on the first call and stays static, so what is returned may go on
// referring to it. The other merged layouts below follow the same pattern.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The transmission code sits at 54 to 68 here and at 33 to 47 in the file header.
// MontarHeaderRemessa240 gives both the same 15-character value, so the two widths have to stay
// equal.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("DataCredito"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
    IncluirCampo({"CodigoTransmissao", 54, 15, F::Texto}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// ProtestoBaixa is one field of four positions, 221 to 224, taking the whole text of
// CodigoProtestoBaixa: protest code, two digits of days, write-off code. NossoNumero has 13
// positions, twelve digits plus the check digit. The collection account at 33 to 42 repeats the
// account at 23 to 32.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Carteira"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("CodigoProtesto"),
    RemoverCampo("DiasProtesto"),
    RemoverCampo("CodigoBaixa"),
    RemoverCampo("Contrato"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
    TrocarCampo({"Agencia", 18, 4, F::Texto}),
    TrocarCampo({"AgenciaDigito", 22, 1, F::Texto}),
    TrocarCampo({"Conta", 23, 9, F::Texto}),
    TrocarCampo({"ContaDigito", 32, 1, F::Texto}),
    IncluirCampo({"ContaCobranca", 33, 9, F::Texto}),
    IncluirCampo({"ContaCobrancaDigito", 42, 1, F::Texto}),
    TrocarCampo({"NossoNumero", 45, 13, F::Numero}),
    IncluirCampo({"CaracTitulo", 58, 1, F::Texto}),
    TrocarCampo({"FormaCadastramento", 59, 1, F::Texto}),
    TrocarCampo({"Vencimento", 78, 8, F::Texto}),
    TrocarCampo({"AgenciaCobradora", 101, 4, F::Numero, "0000"}),
    TrocarCampo({"DigitoAgenciaCobradora", 105, 1, F::Numero, "0"}),
    IncluirCampo({"ProtestoBaixa", 221, 4, F::Texto}),
    IncluirCampo({"Zero225", 225, 1, F::Numero, "0"}),
    TrocarCampo({"DiasBaixa", 226, 2, F::Numero}),
    TrocarCampo({"Moeda", 228, 2, F::Numero, "00"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The CEP is split into five digits at 129 and three at 134; MontarDetalheRemessa240 cuts the
// value to match.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
    TrocarCampo({"CEPSacado", 129, 5, F::Numero}),
    IncluirCampo({"SufixoCEPSacado", 134, 3, F::Numero}),
    IncluirCampo({"Zeros213", 213, 9, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Mensagem takes 80 positions, 100 to 179, which is two message lines of 40.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zeros200"),
    RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),
    RemoverCampo("Zero231"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
    IncluirCampo({"Mensagem", 100, 80, F::Texto}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Segments without a standard: positions 1-17 as every detail segment.
constexpr TCampoCNAB kCabecalhoSegmento[] = {
    {"Banco", 1, 3, F::Numero, "033"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
};
// These fields continue from column 18, where the common head ends, and run to column 240 without
// a gap: the last one starts at 194 and is 47 wide. A change of one width has to move the fields
// after it.
constexpr TCampoCNAB kCorpoSegmentoY03[] = {
    {"Identificacao", 18, 2, F::Numero, "03"},
    {"", 20, 61, F::Texto},
    {"TipoChave", 81, 1, F::Texto},
    {"Chave", 82, 77, F::Texto},
    {"TXID", 159, 35, F::Texto},
    {"", 194, 47, F::Texto},
};
// The 200 positions of Mensagem hold five lines of 40, so the loop that fills it takes five lines
// and no more.
constexpr TCampoCNAB kCorpoSegmentoS[] = {
    {"TipoImpressao", 18, 1, F::Numero, "2"},
    {"Mensagem", 19, 200, F::Texto},
    {"", 219, 22, F::Texto},
};
// The head and the body are joined once into a static vector. It must outlive the call, because
// the layout handed back may point into it.
TLayoutCNAB SegmentoY03() {
  static const std::vector<TCampoCNAB> t = JuntarLayoutsCNAB({kCabecalhoSegmento, kCorpoSegmentoY03});
  return t;
}
TLayoutCNAB SegmentoS() {
  static const std::vector<TCampoCNAB> t = JuntarLayoutsCNAB({kCabecalhoSegmento, kCorpoSegmentoS});
  return t;
}

// The totals by portfolio kind are taken out of the common trailer; MontarTrailerRemessa240
// supplies only the number of records.
constexpr TDiferencaCNAB kDifTrailerLote240[] = {
    RemoverCampo("QtdeSimples"),     RemoverCampo("ValorSimples"),    RemoverCampo("QtdeVinculada"),
    RemoverCampo("ValorVinculada"),  RemoverCampo("QtdeCaucionada"),  RemoverCampo("ValorCaucionada"),
    RemoverCampo("QtdeDescontada"),  RemoverCampo("ValorDescontada"), TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
};
TLayoutCNAB TrailerLote240() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::TrailerLote240, kDifTrailerLote240};
  return t;
}

constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "033"}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// ---- CNAB 240 return: only the fields read ----

constexpr TCampoCNAB kRetornoHeader240[] = {
    {"Banco", 1, 3, F::Texto},
    {"TipoInscricao", 17, 1, F::Texto},
    {"CNPJ", 19, 14, F::Texto},
    {"CPF", 22, 11, F::Texto},
    {"Agencia", 33, 4, F::Texto},
    {"AgenciaDigito", 37, 1, F::Texto},
    {"Conta", 38, 9, F::Texto},
    {"ContaDigito", 47, 1, F::Texto},
    {"CodigoCedente", 53, 9, F::Texto},
    {"NomeCedente", 73, 30, F::Texto},
    {"DataArquivo", 144, 8, F::Data},
    {"NumeroArquivo", 158, 6, F::Numero},
};
// Fields may overlap, since a reader picks the one it needs: the payer's CNPJ is 129 to 143 and
// the CPF 133 to 143, both ending at the same column. Nosso número is not listed because
// LerNossoNumeroRetorno cuts it by position. Motivos holds five reasons of two digits.
constexpr TCampoCNAB kRetornoSegmentoT[] = {
    {"Segmento", 14, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Texto},
    {"Carteira", 54, 1, F::Texto},
    {"NumeroDocumento", 55, 15, F::Texto},
    {"Vencimento", 70, 8, F::Data},
    {"ValorDocumento", 78, 15, F::Centavos},
    {"SeuNumero", 101, 25, F::Texto},
    {"TipoInscricaoSacado", 128, 1, F::Texto},
    {"CNPJSacado", 129, 15, F::Texto},
    {"CPFSacado", 133, 11, F::Texto},
    {"NomeSacado", 144, 40, F::Texto},
    {"ValorDespesaCobranca", 194, 15, F::Centavos},
    {"Motivos", 209, 10, F::Texto},
};
// The URL comes back in columns 82 to 158, the same ones that carry the Pix key in the Y segment
// of the remittance.
constexpr TCampoCNAB kRetornoSegmentoY[] = {
    {"Identificacao", 18, 2, F::Texto},
    {"URL", 82, 77, F::Texto},
    {"TXID", 159, 35, F::Texto},
};

// ---- CNAB 400 remittance ----

constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"Banco", 77, 3, F::Numero, "033"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "SANTANDER"}),
    IncluirCampo({"Zeros101", 101, 16, F::Numero, "0"}),
    IncluirCampo({"Zeros392", 392, 3, F::Numero, "000"}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Nosso número has only seven positions here, 63 to 69, with its digit at 70. This is why
// BaseDigitoNossoNumero and the detail record both cut the number to its last seven digits. The
// account's last digit and its check digit stand apart, at 384 and 385.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    // Zero-filled on the right: the value comes aligned.
    IncluirCampo({"CodigoTransmissao", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 7, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 70, 1, F::Texto}),
    IncluirCampo({"DataAbatimento", 71, 6, F::Data}),
    IncluirCampo({"CodigoMulta", 78, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 79, 4, F::Numero}),
    IncluirCampo({"Zeros83", 83, 15, F::Numero, "0"}),
    IncluirCampo({"DataMulta", 102, 6, F::Data}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "033"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    IncluirCampo({"Identificacao", 382, 2, F::Texto, " I"}),
    IncluirCampo({"ContaFinal", 384, 1, F::Texto}),
    IncluirCampo({"ContaDigito", 385, 1, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Optional record written right after a title's detail when the cedente has a Pix key. The widths
// add up to 400, with the sequence number in the last six columns as in the detail.
constexpr TCampoCNAB kPix400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "8"},
    {"TipoPagamento", 2, 2, F::Numero},
    {"QtdeParcelas", 4, 2, F::Numero},
    {"TipoValor", 6, 1, F::Numero, "2"},
    {"ValorMaximo", 7, 13, F::Centavos},
    {"Zeros20", 20, 5, F::Numero, "0"},
    {"ValorMinimo", 25, 13, F::Centavos},
    {"Zeros38", 38, 5, F::Numero, "0"},
    {"TipoChave", 43, 1, F::Texto},
    {"Chave", 44, 77, F::Texto},
    {"TXID", 121, 35, F::Texto},
    {"", 156, 239, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// One record carries three message lines of 50 characters. The transmission code is numeric here,
// while the detail takes it as text already filled with zeros.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"", 2, 16, F::Texto},
    {"CodigoTransmissao", 18, 20, F::Numero},
    {"", 38, 10, F::Texto},
    {"Codigo1", 48, 2, F::Numero, "01"},
    {"Linha1", 50, 50, F::Texto},
    {"Codigo2", 100, 2, F::Numero, "02"},
    {"Linha2", 102, 50, F::Texto},
    {"Codigo3", 152, 2, F::Numero, "02"},
    {"Linha3", 154, 50, F::Texto},
    {"", 204, 179, F::Texto},
    {"Identificacao", 383, 1, F::Texto, "I"},
    {"ContaFinal", 384, 1, F::Numero},
    {"ContaDigito", 385, 1, F::Numero},
    {"", 386, 9, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The zeros run from 21 to 394, right up to the sequence number at 395.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    IncluirCampo({"Quantidade", 2, 6, F::Numero}),
    IncluirCampo({"ValorTotal", 8, 13, F::Numero}),
    IncluirCampo({"Zeros21", 21, 374, F::Numero, "0"}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{"Santander", TRegistroPadraoCNAB::Trailer400, kDifTrailer400};
  return t;
}

// ---- CNAB 400 return: only the fields read ----

constexpr TCampoCNAB kRetornoHeader400[] = {
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Texto},
    {"DataArquivo", 95, 6, F::Data},
    {"CodigoCedente", 109, 9, F::Texto},
    {"NumeroArquivo", 392, 3, F::Numero},
};
// Two pairs overlap on purpose: CNPJ 4 to 17 with CPF 7 to 17, and NossoNumeroCompleto, eight
// characters with the digit, with NossoNumero, the first seven of them. ProcessarRetorno400
// chooses one of each pair.
constexpr TCampoCNAB kRetornoDetalhe400[] = {
    {"TipoInscricao", 2, 2, F::Numero},
    {"CNPJ", 4, 14, F::Texto},
    {"CPF", 7, 11, F::Texto},
    {"Agencia", 18, 4, F::Texto},
    {"Conta", 22, 8, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumeroCompleto", 63, 8, F::Texto},
    {"NossoNumero", 63, 7, F::Texto},
    {"Carteira", 108, 1, F::Texto},
    {"Ocorrencia", 109, 2, F::Numero},
    {"DataOcorrencia", 111, 6, F::Data},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"QtdeMotivos", 135, 2, F::Numero},
    {"Motivo1", 137, 3, F::Texto},
    {"Motivo2", 140, 3, F::Texto},
    {"Motivo3", 143, 3, F::Texto},
    {"Vencimento", 147, 6, F::Data},
    {"ValorDocumento", 153, 13, F::Centavos},
    {"EspecieDoc", 174, 2, F::Numero},
    {"ValorDespesaCobranca", 176, 13, F::Centavos},
    {"ValorOutrasDespesas", 189, 13, F::Centavos},
    {"JurosAtraso", 202, 13, F::Centavos},
    {"ValorIOF", 215, 13, F::Centavos},
    {"ValorAbatimento", 228, 13, F::Centavos},
    {"ValorDesconto", 241, 13, F::Centavos},
    {"ValorRecebido", 254, 13, F::Centavos},
    {"ValorMoraJuros", 267, 13, F::Centavos},
    {"ValorOutrosCreditos", 280, 13, F::Centavos},
    {"Aceite", 294, 1, F::Texto},
    {"DataCredito", 296, 6, F::Data},
    {"NomeSacado", 302, 36, F::Texto},
    {"ContaFinal", 384, 1, F::Texto},
    {"ContaDigito", 385, 1, F::Texto},
};
constexpr TCampoCNAB kRetornoPix400[] = {
    {"URL", 3, 77, F::Texto},
    {"TXID", 80, 35, F::Texto},
};

// The table holds functions rather than layouts, so a merged layout is not built until it is asked
// for. Tables that need no merge are wrapped in captureless lambdas, which the unary plus turns
// into plain function pointers.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .SegmentoS = &SegmentoS,
      .SegmentoT = +[] { return TLayoutCNAB(kRetornoSegmentoT); },
      .TrailerLote240 = &TrailerLote240,
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
      .Trailer400 = &Trailer400,
      .Retorno400 = +[] { return TLayoutCNAB(kRetornoDetalhe400); },
  };
  return kLayouts;
}

// A kind without a code gives a blank, not an error. Both remittances test for tchNenhuma before
// calling, so a title without a key does not reach the default.
std::string CodigoChavePIX(TVozuPIXTipoChave tipo) {
  switch (tipo) {
    case TVozuPIXTipoChave::tchEmail: return "4";
    case TVozuPIXTipoChave::tchCPF: return "1";
    case TVozuPIXTipoChave::tchCNPJ: return "2";
    case TVozuPIXTipoChave::tchCelular: return "3";
    case TVozuPIXTipoChave::tchAleatoria: return "5";
    default: return " ";
  }
}

// The first two characters of a day count zero-filled to two.
std::string DoisDigitos(int64_t dias) { return PadLeft(Poem_Zeros(dias, 2), 2, '0'); }

// Text no longer than n comes back whole, without filling, so callers that need a fixed width pad
// the result themselves. "1234567890" with n = 7 gives "4567890".
std::string Ultimos(const std::string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

// Keeps the last nine digits of the account and appends its check digit: account 01300012345 with
// digit 6 gives "3000123456". The account is not zero-filled here; the segment P code takes
// positions 0 to 8 as the account and position 9 as the digit.
std::string ContaCom10(const TVozuCedente* c) {
  return Ultimos(OnlyNumber(c->Conta()), 9) + OnlyNumber(c->ContaDigito);
}

}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSantander(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSantander>(owner);
}

// Sets what the shared code and the methods below read from the bank. Numero is compared with the
// bank field of a CNAB 240 return, and the two layout versions go into the CNAB 240 headers.
TVozuBancoSantander::TVozuBancoSantander(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasSantander);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 33;
  Digito = 7;
  Nome = "BANCO SANTANDER";
  // Twelve digits without the check digit. LerNossoNumeroRetorno asks for 13 when the complete
  // number is wanted, and ProcessarRetorno240 goes back to 12 for the next line.
  TamanhoMaximoNossoNum = 12;
  TamanhoCarteira = 3;
  // Accounts read from a return are zero-filled to this length before they are checked and stored.
  TamanhoConta = 11;
  CodigosMoraAceitos = "123456";
  LayoutVersaoArquivo = 40;
  LayoutVersaoLote = 30;
  DensidadeGravacao = "0";
  PesoInicialNossoNumero = 0;
  PesoFinalNossoNumero = 9;
  PesoAtualNossoNumero = 0;
}

bool TVozuBancoSantander::Layout240() const { return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240; }

// ---- identity, digits and printed fields ----

std::string TVozuBancoSantander::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  // CNAB 240 uses the number as it stands. CNAB 400 carries seven digits, so the number is cut or
  // filled to seven: "000123456789" becomes "3456789" and "123" becomes "0000123".
  if (Layout240()) return nosso;
  return PadLeft(Ultimos(nosso, 7), 7, '0');
}

// Besides formatting, this rewrites the title's carteira from the short code to the three-digit
// one: 4 becomes 102, 5 becomes 101, 6 becomes 201. ComporCampoLivre calls it, so composing the
// barcode has the same effect. Other carteiras are left alone.
std::string TVozuBancoSantander::FormataNossoNumero(TVozuTitulo* titulo) {
  switch (NumeroOuZero(titulo->Carteira())) {
    case 4: titulo->SetCarteira("102"); break;
    case 5: titulo->SetCarteira("101"); break;
    case 6: titulo->SetCarteira("201"); break;
    default: break;
  }
  // With web service version "V1" the number goes without its digit; otherwise the digit follows
  // after a blank.
  const std::string sufixo =
      VidoZizave()->Configuracoes()->WebService()->VersaoDF != "V1" ? " " + DigitoNossoNumero(titulo) : std::string();
  return PadLeft(titulo->GetNossoNumero(), 12, '0') + sufixo;
}

// The free field has 25 positions: the fixed 9, seven of cedente code, 13 of nosso número with
// digit, a zero and three of modalidade. OnlyNumber removes the blank FormataNossoNumero puts
// before the digit. Code 123456, number 12345 with digit 5 and modalidade 101 give 9 0123456
// 0000000123455 0 101.
std::string TVozuBancoSantander::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return "9" + PadLeft(Trim(c->CodigoCedente), 7, '0') + PadLeft(OnlyNumber(FormataNossoNumero(titulo)), 13, '0') +
         "0" + PadLeft(Trim(c->Modalidade), 3, '0');
}

std::string TVozuBancoSantander::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->CodigoCedente;
}

// ---- codes of the remittances ----

std::string TVozuBancoSantander::CodigoEspecieDoc(TVozuTitulo* titulo) {
  // An empty column means the kind has no code in that layout. The search then passes over the row
  // and the fallback after the loop decides.
  struct Especie {
    std::string_view Sigla, C240, C400;
  };
  static constexpr Especie kEspecies[] = {
      {"DM", "02", "01"},  {"DS", "04", "06"},  {"NP", "12", "02"},  {"NR", "13", ""},   {"NS", "", "03"},
      {"RC", "17", "05"},  {"AP", "20", ""},    {"LC", "", "07"},    {"BCC", "31", "19"}, {"BDP", "32", "08"},
      {"BDA", "33", ""},   {"CH", "97", ""},    {"ND", "98", ""},
  };
  const bool c240 = Layout240();
  const std::string especie = Trim(titulo->EspecieDoc);
  for (const Especie& e : kEspecies) {
    const std::string_view codigo = c240 ? e.C240 : e.C400;
    if (!codigo.empty() && especie == e.Sigla) return std::string(codigo);
  }
  // CNAB 400 lets an unknown kind through as given, so a title may already carry the numeric code.
  // CNAB 240 takes only the numeric codes listed below and raises an exception for anything else,
  // which stops the title before a record is built.
  if (!c240) return titulo->EspecieDoc;
  static constexpr std::string_view kNumericas[] = {"02", "04", "12", "13", "17", "20", "97", "98"};
  for (std::string_view n : kNumericas)
    if (titulo->EspecieDoc == n) return titulo->EspecieDoc;
  throw vero::rtl::Exception("Espécie de documento informada incorretamente!");
}

// The CNAB 400 detail writes both characters. Segment Q has one position and takes the second, so
// "02" goes as 2 and "99" as 9; the codes must keep two characters for that cut to work.
std::string TVozuBancoSantander::CodigoTipoSacado(TVozuTitulo* titulo) {
  switch (titulo->Sacado()->Pessoa) {
    case TVozuPessoa::pFisica: return "01";
    case TVozuPessoa::pJuridica: return "02";
    case TVozuPessoa::pOutras: return "99";
    default: return "00";
  }
}

// Three kinds share code 5, and a kind without a case of its own goes as 1.
std::string TVozuBancoSantander::CodigoCaracTitulo(TVozuTitulo* titulo) {
  switch (titulo->CaracTitulo) {
    case TVozuCaracTitulo::tcCaucionada: return "3";
    case TVozuCaracTitulo::tcDescontada: return "4";
    case TVozuCaracTitulo::tcVinculada:
    case TVozuCaracTitulo::tcDireta:
    case TVozuCaracTitulo::tcSimplesRapComReg: return "5";
    case TVozuCaracTitulo::tcCaucionadaRapComReg: return "6";
    default: return "1";
  }
}

// Used by CodigoProtestoBaixa for CNAB 240, and only when Instrucao1 does not already hold a code
// the layout accepts.
std::string TVozuBancoSantander::CodigoTipoDiasProtesto(TVozuTitulo* titulo) {
  switch (titulo->TipoDiasProtesto()) {
    case TVozuTipoDiasIntrucao::diCorridos: return "1";
    case TVozuTipoDiasIntrucao::diUteis: return "2";
    default: return "0";
  }
}

// The result depends on the layout: four characters in CNAB 240, two digits of days in CNAB 400.
// Both branches may change Instrucao1 and Instrucao2 on the title, so the call has to come before
// those fields are written to a record. Running it again on the same title keeps the instructions
// it has set.
std::string TVozuBancoSantander::CodigoProtestoBaixa(TVozuTitulo* titulo) {
  if (Layout240()) {
    titulo->Instrucao1 = Trim(titulo->Instrucao1);
    titulo->Instrucao2 = Trim(titulo->Instrucao2);
    std::string dias = "00";
    // Protest needs both a date and a positive number of days. Instrucao1 is kept when it is 0, 1,
    // 2, 3 or 9 and otherwise replaced by the code for running or working days. With five running
    // days and both instructions empty the result is "1" + "05" + "2", or "1052".
    if (titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0) {
      const std::string& i1 = titulo->Instrucao1;
      if (i1 != "0" && i1 != "1" && i1 != "2" && i1 != "3" && i1 != "9") titulo->Instrucao1 = CodigoTipoDiasProtesto(titulo);
      dias = DoisDigitos(titulo->DiasDeProtesto());
    } else {
      // Without protest a code given by the caller is discarded, so the field starts with "000".
      titulo->Instrucao1 = "0";
    }
    // An empty write-off instruction defaults to 2; a filled one must be 1, 2 or 3, otherwise the
    // title is refused with an exception.
    if (titulo->Instrucao2.empty()) {
      titulo->Instrucao2 = "2";
    } else if (titulo->Instrucao2 != "1" && titulo->Instrucao2 != "2" && titulo->Instrucao2 != "3") {
      throw vero::rtl::Exception("Código de Baixa/Devolução informado incorretamente!");
    }
    return titulo->Instrucao1 + dias + titulo->Instrucao2;
  }
  // CNAB 400 counts the days from the due date to the protest date, so a protest date on or before
  // the due date means no protest and gives "00". A protest date five days after the due date
  // gives "05".
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    const std::string dias = DoisDigitos(DiasEntre(titulo->Vencimento(), titulo->DataProtesto()));
    // Instruction 06 goes with the days. It is not added when either instruction already has it;
    // otherwise it takes Instrucao1 if that is blank and replaces Instrucao2 if not.
    if (Trim(titulo->Instrucao1) != "06" && Trim(titulo->Instrucao2) != "06") {
      if (Trim(titulo->Instrucao1).empty())
        titulo->Instrucao1 = "06";
      else
        titulo->Instrucao2 = "06";
    }
    return dias;
  }
  return "00";
}

// ---- return nosso número ----

int TVozuBancoSantander::DefinePosicaoNossoNumeroRetorno() { return Layout240() ? 41 : 63; }

// Reads nosso número by position instead of through a layout field, because its width varies: 12
// digits, or 13 when LerNossoNumeroCompleto asks for the check digit too. In CNAB 240 it starts at
// 41, so the cut is 41 to 52 or 41 to 53. The call also changes the bank's maximum length, which
// the caller has to put back.
std::string TVozuBancoSantander::LerNossoNumeroRetorno(const std::string& linha) {
  Banco()->SetTamanhoMaximoNossoNum(VidoZizave()->LerNossoNumeroCompleto ? 13 : 12);
  const int de = DefinePosicaoNossoNumeroRetorno();
  return CampoLinha(linha, de, de + TamanhoMaximoNossoNum - 1);
}

// ---- tables ----

std::string TVozuBancoSantander::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  // The DDA kinds write a code without text; their text sits under the code
  // the return gives them.
  const TTabelaOcorrenciasCNAB dda = Layout240() ? kTextosDDASantander240 : kTextosDDASantander400;
  // The DDA texts are searched first; when the kind is not among them, the base class answers from
  // the tables given in the constructor.
  if (const TOcorrenciaCNAB* o = OcorrenciaDoTipo(dda, tipo)) return std::string(o->Texto);
  return TVozuBancoClass::DescricaoTipoOcorrencia(tipo);
}

std::string TVozuBancoSantander::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const TOcorrenciasBanco& t = TabelasOcorrencia();
  // CNAB 400 has a single list of reasons, filed under toTipoOcorrenciaNenhum, so the occurrence
  // plays no part. The code has three digits, and an unknown one still gives a readable line such
  // as "007 - Outros Motivos", provided 7 is not in the list.
  if (!Layout240()) {
    const std::string codigo = ZerosEsquerda(motivo, 3);
    const TMotivoCNAB* m = MotivoDoCodigo(t.Motivos400, T::toTipoOcorrenciaNenhum, codigo);
    return m != nullptr ? std::string(m->Texto) : codigo + " - Outros Motivos";
  }
  // Some occurrences borrow the reason list of another, so the kind is swapped before the lookup.
  // The loop does not stop at the first match: a later row can match the kind just swapped in,
  // which makes the order of that table matter.
  for (const TMotivosDeCNAB& c : t.MotivosCompartilhados)
    if (c.Tipo == tipo) tipo = c.Lista;
  const std::string codigo = ZerosEsquerda(motivo, 2);
  // Two misses give two results: a kind without a list returns the code with "Outros Motivos",
  // while a kind with a list that lacks this code returns an empty text.
  if (!TipoTemMotivos(t.Motivos240, tipo)) return codigo + " - Outros Motivos";
  const TMotivoCNAB* m = MotivoDoCodigo(t.Motivos240, tipo, codigo);
  return m != nullptr ? std::string(m->Texto) : std::string();
}

// ---- CNAB 240 ----

std::string TVozuBancoSantander::MontarHeaderRemessa240(int numeroRemessa) {
  // Writes the file header and the batch header as one text. Both use the same moment, the same
  // registration number and the same transmission code.
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string tipoInscricao = CodigoTipoInscricao();
  const std::string cnpjcpf = Trim(OnlyCPFCNPJAlphaNum(c->CNPJCPF()));
  // The field is text, so the code is aligned to the right here, with blanks on the left up to 15
  // characters.
  const std::string transmissao = PadLeft(c->CodigoTransmissao, 15, ' ');
  // The count of detail records restarts with the file. The titles number their segments from it
  // and the trailer takes its totals from it, so the header has to be made first.
  fRegistros240 = 0;
  const std::string arquivo = MontarRegistroCNAB(HeaderArquivo240(), 240,
                                                 {
                                                     {"TipoInscricao", tipoInscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"CodigoTransmissao", transmissao},
                                                     {"NomeCedente", c->Nome},
                                                     {"NomeBanco", Nome},
                                                     {"DataGeracao", TValorCNAB::Data(agora)},
                                                     {"NumeroRemessa", numeroRemessa},
                                                     {"VersaoLayout", LayoutVersaoArquivo},
                                                 });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"VersaoLote", LayoutVersaoLote},
                                                  {"TipoInscricao", tipoInscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"CodigoTransmissao", transmissao},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Writes one to five records for a title. Segment P goes out for whatever occurrence; Q and S are
// added for an entry (01), R when the entry has a fine, and Y when the cedente has a Pix key. The
// order is P, Q, R, Y, S.
std::string TVozuBancoSantander::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // Agency and digit are joined and then cut by position: 1234 with digit 5 gives "12345", split
  // into "1234" and "5". The zero-fill to five keeps the substr at position 4 from throwing on a
  // short agency.
  const std::string agencia = PadLeft(OnlyNumber(c->Agencia()) + c->AgenciaDigito, 5, '0');
  const std::string conta = ContaCom10(c);
  auto caractere = [](const std::string& texto, size_t i) { return i < texto.size() ? texto.substr(i, 1) : " "; };
  const std::string digito = DigitoNossoNumero(titulo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string protestoBaixa = CodigoProtestoBaixa(titulo);

  std::string codigoMora = CodigoMoraJuros(titulo);
  std::string dataMora = DataMoraJuros(titulo, "ddmmyyyy");
  const double fator = std::pow(10.0, CasasDecimaisMoraJuros);
  // Interest is cut to the number of decimals the bank writes. If nothing is left it is declared
  // as no interest, code 3 with a zero date. With two decimals, 0.004 becomes trunc(0.4) / 100 = 0
  // and goes that way.
  if (std::trunc(titulo->ValorMoraJuros * fator) / fator <= 0) {
    codigoMora = "3";
    dataMora = "00000000";
  }
  // Code 2 has its own formatting; the other codes write the value in hundredths over 15 digits.
  const std::string valorMora = codigoMora == "2" ? FormataMoraJurosRemessa(15, titulo)
                                                  : Poem_Zeros(CentesimosParCNAB(titulo->ValorMoraJuros), 15);

  const std::string nossoNumero = RemoveZerosEsquerda(titulo->GetNossoNumero() + digito);
  // The optional segments depend on this: for an occurrence other than 01 the title sends segment
  // P alone.
  const bool entrada = ocorrencia == "01";
  const bool comMulta = entrada && titulo->PercentualMulta != 0;
  const bool comPIX = entrada && c->PIX()->TipoChavePIX != TVozuPIXTipoChave::tchNenhuma;

  std::vector<std::string> segmentos;
  // The number of a segment is the count from earlier titles, plus the segments already built for
  // this one, plus one. After three records in the file, a title's second segment gets 3 + 1 + 1 =
  // 5. It works because the head is evaluated before push_back adds the segment.
  auto cabecalho = [&](const char* segmento) -> TValoresCNAB {
    return {{"NumeroRegistro", static_cast<int64_t>(fRegistros240 + segmentos.size() + 1)},
            {"Segmento", segmento},
            {"Ocorrencia", ocorrencia}};
  };
  // Takes the head by value, so the segment's own fields are appended to a copy.
  auto com = [](TValoresCNAB valores, const TValoresCNAB& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
  };

  // Kind 31, which CodigoEspecieDoc gives for BCC, is sent with zeros for the due date. DiasBaixa
  // is the distance from the due date to the write-off date, or zero when the title has no
  // write-off date. The nosso número already has its check digit at the end.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      com(cabecalho("P"),
          {
              {"Agencia", agencia.substr(0, 4)},
              {"AgenciaDigito", agencia.substr(4, 1)},
              {"Conta", conta.substr(0, 9)},
              {"ContaDigito", caractere(conta, 9)},
              {"ContaCobranca", conta.substr(0, 9)},
              {"ContaCobrancaDigito", caractere(conta, 9)},
              {"NossoNumero", nossoNumero},
              {"CaracTitulo", CodigoCaracTitulo(titulo)},
              {"FormaCadastramento", c->TipoCarteira == TVozuTipoCarteira::tctRegistrada ? "1" : "2"},
              {"TipoDocumento", c->TipoDocumento == TVozuTipoDocumento::Escritural ? "2" : "1"},
              {"NumeroDocumento", titulo->NumeroDocumento},
              {"Vencimento", especie == "31" ? std::string("00000000") : FormatarData("ddmmyyyy", titulo->Vencimento())},
              {"ValorDocumento", titulo->ValorDocumento()},
              {"EspecieDoc", especie},
              {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
              {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
              {"CodigoMora", codigoMora},
              {"DataMora", dataMora},
              {"ValorMora", valorMora},
              {"CodigoDesconto", CodigoDesconto(titulo)},
              {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
              {"ValorDesconto", titulo->ValorDesconto},
              {"ValorIOF", titulo->ValorIOF},
              {"ValorAbatimento", titulo->ValorAbatimento},
              {"SeuNumero", titulo->SeuNumero},
              {"ProtestoBaixa", protestoBaixa},
              {"DiasBaixa", titulo->DataBaixa > 0 ? DiasEntre(titulo->Vencimento(), titulo->DataBaixa) : int64_t{0}},
          })));
  if (entrada) {
    // Digits only, so that 12345-678 splits into 12345 and 678. The length tests keep substr from
    // starting past the end when the CEP is short or empty.
    const std::string cep = OnlyNumber(s->CEP);
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoQ(), 240,
        com(cabecalho("Q"),
            {
                {"TipoInscricaoSacado", CodigoTipoSacado(titulo).substr(1, 1)},
                {"CNPJCPFSacado", Trim(OnlyCPFCNPJAlphaNum(s->CNPJCPF))},
                {"NomeSacado", Trim(s->NomeSacado)},
                {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
                {"BairroSacado", Trim(s->Bairro)},
                {"CEPSacado", cep.substr(0, std::min<size_t>(5, cep.size()))},
                {"SufixoCEPSacado", cep.size() > 5 ? cep.substr(5, 3) : std::string()},
                {"CidadeSacado", Trim(s->Cidade)},
                {"UFSacado", s->UF},
                {"TipoInscricaoAvalista", CodigoTipoSacadoAvalista(titulo)},
                {"CNPJCPFAvalista", s->SacadoAvalista()->CNPJCPF},
                {"NomeAvalista", s->SacadoAvalista()->NomeAvalista},
            })));
  }
  // A line is filled to 40 characters so that the next one begins at a fixed column: in segment R
  // the first starts at 100 and the second at 140. A line the title lacks becomes blanks.
  auto linha40 = [&titulo](size_t i) { return PadRight(LinhaOuVazia(titulo->Mensagem, i), 40, ' '); };
  // Segment R exists only for an entry with a fine. The second and third discounts and the first
  // two message lines travel in it, so they go out only together with a fine.
  if (comMulta) {
    // A discount date or value is sent only when the discount has a kind and the date or value is
    // above zero; otherwise the field gets zero. This keeps leftovers from a discount that was
    // switched off out of the record.
    auto desconto = [](TVozuTipoDesconto tipo, TDateTime data) {
      return TValorCNAB::Data(tipo != TVozuTipoDesconto::tdSemTipoDesconto && data > 0 ? data : 0);
    };
    auto valor = [](TVozuTipoDesconto tipo, Currency v) {
      return tipo != TVozuTipoDesconto::tdSemTipoDesconto && v > Currency{} ? v : Currency{};
    };
    // The fine goes in hundredths whether it is a fixed amount or a percentage, and CodigoMulta
    // tells which: 2.50 is written as 250 with code 1 or 2.
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoR(), 240,
        com(cabecalho("R"),
            {
                {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
                {"DataDesconto2", desconto(titulo->TipoDesconto2, titulo->DataDesconto2)},
                {"ValorDesconto2", valor(titulo->TipoDesconto2, titulo->ValorDesconto2)},
                {"CodigoDesconto3", CodigoTipoDesconto(titulo->TipoDesconto3)},
                {"DataDesconto3", desconto(titulo->TipoDesconto3, titulo->DataDesconto3)},
                {"ValorDesconto3", valor(titulo->TipoDesconto3, titulo->ValorDesconto3)},
                {"CodigoMulta", titulo->MultaValorFixo ? "1" : "2"},
                {"DataMulta", TValorCNAB::Data(titulo->DataMulta)},
                {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
                {"Mensagem", linha40(0) + linha40(1)},
            })));
  }
  if (comPIX) {
    segmentos.push_back(MontarRegistroCNAB(SegmentoY03(), 240,
                                           com(cabecalho("Y"), {
                                                                   {"TipoChave", CodigoChavePIX(c->PIX()->TipoChavePIX)},
                                                                   {"Chave", c->PIX()->Chave},
                                                                   {"TXID", titulo->GetQrCode()->txId},
                                                               })));
  }
  if (entrada) {
    std::string mensagem;
    for (size_t i = 2; i < 7 && i < titulo->Mensagem.size(); ++i) mensagem += linha40(i);
    segmentos.push_back(MontarRegistroCNAB(SegmentoS(), 240, com(cabecalho("S"), {{"Mensagem", mensagem}})));
  }
  // The count advances only once the title is complete, because the segment numbers above add the
  // file count to the segments built so far. Advancing it earlier would count records twice.
  fRegistros240 += static_cast<int>(segmentos.size());
  return JuntarRegistrosCNAB(segmentos);
}

std::string TVozuBancoSantander::MontarTrailerRemessa240(const std::vector<std::string>&) {
  // The counts follow the records written, so titles with and without the
  // optional segments mix in one file.
  const int detalhes = fRegistros240;
  // The count was copied above before being cleared, so the next file starts from zero even though
  // this trailer still needs the old value.
  fRegistros240 = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  // The batch count adds the batch header and trailer to the details, and the file count adds the
  // file header and trailer as well. Five detail records give 7 and 9.
  const std::string lote = MontarRegistroCNAB(TrailerLote240(), 240, {{"QtdeRegistros", detalhes + 2}});
  const std::string arquivo = MontarRegistroCNAB(TrailerArquivo240(), 240, {{"QtdeRegistros", detalhes + 4}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

// Checks the file header against the bank and the cedente, copies the cedente's data from it, then
// rebuilds the title list from segments T, U and Y. Titles held before the call are dropped.
void TVozuBancoSantander::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = kRetornoHeader240;
  // at() raises an exception on an empty return instead of reading past the end.
  const std::string& l0 = retorno.at(0);
  // A bank field that is not a number becomes -1, which cannot equal the bank's number, so it is
  // refused like another bank's file.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do banco\r\n" + Nome);

  // The registration field is aligned to the right: a CPF is read from 22 to 32 and a CNPJ from 19
  // to 32. The kind decides which cut is valid.
  const bool pessoaFisica = LerCampoCNAB(h, "TipoInscricao", l0) == "1";
  const std::string cnpjcpf = LerCampoCNAB(h, pessoaFisica ? "CPF" : "CNPJ", l0);
  const std::string agencia = LerCampoCNAB(h, "Agencia", l0);
  const std::string agenciaDigito = LerCampoCNAB(h, "AgenciaDigito", l0);
  const std::string conta = PadLeft(OnlyNumber(LerCampoCNAB(h, "Conta", l0)), TamanhoConta, '0');
  const std::string contaDigito = LerCampoCNAB(h, "ContaDigito", l0);
  // This comes before the assignments below, while the cedente still has its own data and the old
  // title list is intact.
  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);

  c->Nome = TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0));
  c->CodigoCedente = LerCampoCNAB(h, "CodigoCedente", l0);
  c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  c->AgenciaDigito = agenciaDigito;
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  boleto->ListadeBoletos()->Clear();
  boleto->DataArquivo = LerDataCNAB(h, "DataArquivo", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));

  // T and Y are read with this bank's tables, while U follows the common layout.
  const TLayoutCNAB t = kRetornoSegmentoT;
  const TLayoutCNAB u = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  const TLayoutCNAB y = kRetornoSegmentoY;
  TRestaurarTamanhoNossoNum restaurar{*this, 12};
  TVozuTitulo* titulo = nullptr;
  // The first and last lines are the file's header and trailer. Lines in between whose column 14
  // is not T, U or Y are passed over. Writing the test as i + 1 < size avoids an unsigned
  // subtraction.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Reading the previous T may have raised the length to 13, so it is put back before the next
    // line is handled.
    TamanhoMaximoNossoNum = 12;
    const std::string segmento = LerCampoCNAB(t, "Segmento", l);
    if (segmento == "T") {
      // The new title stays current until the next T; the U and Y lines that follow fill it, so
      // the order of the lines in the file matters.
      titulo = boleto->CriarTituloNaLista();
      titulo->SetNossoNumero(LerNossoNumeroRetorno(l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(t, "NumeroDocumento", l));
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(t, "SeuNumero", l));
      titulo->SetCarteira(LerCampoCNAB(t, "Carteira", l));
      titulo->SetVencimento(LerDataCNAB(t, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(t, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(t, "ValorDespesaCobranca", l);
      TVozuSacado* s = titulo->Sacado();
      if (LerCampoCNAB(t, "TipoInscricaoSacado", l) == "1") {
        s->Pessoa = TVozuPessoa::pFisica;
        s->CNPJCPF = Trim(LerCampoCNAB(t, "CPFSacado", l));
      } else {
        s->Pessoa = TVozuPessoa::pJuridica;
        s->CNPJCPF = Trim(LerCampoCNAB(t, "CNPJSacado", l));
      }
      s->NomeSacado = Trim(TextoRetornoCNAB(LerCampoCNAB(t, "NomeSacado", l)));

      const std::string codigo = LerCampoCNAB(t, "Ocorrencia", l);
      const int numero = static_cast<int>(NumeroOuZero(codigo));
      TVozuOcorrencia* o = titulo->OcorrenciaOriginal();
      // These six occurrences bring reasons. Four have their kind set here by hand, and 06 and 09
      // take it from the bank's table.
      if (codigo == "03" || codigo == "06" || codigo == "09" || codigo == "17" || codigo == "26" || codigo == "30") {
        if (codigo == "03") o->Tipo = T::toRetornoRegistroRecusado;
        else if (codigo == "26") o->Tipo = T::toRetornoInstrucaoRejeitada;
        else if (codigo == "30") o->Tipo = T::toRetornoAlteracaoDadosRejeitados;
        else if (codigo == "17") o->Tipo = T::toRetornoLiquidadoAposBaixaOuNaoRegistro;
        else o->Tipo = TipoOcorrenciaDoCodigo(numero);
        const std::string motivos = LerCampoCNAB(t, "Motivos", l);
        // Reasons come as pairs of digits and a pair without a positive number is skipped:
        // "0102000000" gives 01 and 02. The code and its text are pushed together, so the two
        // lists keep the same index.
        for (size_t k = 0; k + 1 < motivos.size(); k += 2) {
          const std::string par = motivos.substr(k, 2);
          const int64_t motivo = NumeroOuZero(par);
          if (motivo <= 0) continue;
          titulo->MotivoRejeicaoComando.push_back(par);
          titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(o->Tipo, static_cast<int>(motivo)));
        }
      } else {
        struct Movimento {
          std::string_view Codigo;
          T Tipo;
        };
        // Occurrences whose kind is set directly, without reasons. A code found neither here nor
        // in the conditions around it leaves the kind as the new title had it.
        static constexpr Movimento kMovimentos[] = {
            {"04", T::toRetornoTransferenciaCarteiraEntrada},
            {"05", T::toRetornoTransferenciaCarteiraBaixa},
            {"19", T::toRetornoRecebimentoInstrucaoProtestar},
            {"20", T::toRetornoRecebimentoInstrucaoSustarProtesto},
            {"23", T::toRetornoEntradaEmCartorio},
            {"24", T::toRetornoRetiradoDeCartorio},
            {"25", T::toRetornoBaixaPorProtesto},
            {"27", T::toRetornoAlteracaoUsoCedente},
            {"28", T::toRetornoDebitoTarifas},
            {"29", T::toRetornoOcorrenciasDoSacado},
            {"32", T::toRetornoIOFInvalido},
            {"51", T::toRetornoTituloDDAReconhecidoPagador},
            {"52", T::toRetornoTituloDDANaoReconhecidoPagador},
            {"53", T::toRetornoTituloDDARecusadoCIP},
        };
        if (codigo == "02" || codigo == "11" || codigo == "12" || codigo == "13" || codigo == "14") {
          o->Tipo = TipoOcorrenciaDoCodigo(numero);
        } else {
          for (const Movimento& m : kMovimentos)
            if (codigo == m.Codigo) o->Tipo = m.Tipo;
        }
      }
    } else if (segmento == "U" && titulo != nullptr) {
      // A U before any T has no title to fill.
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", l);
      titulo->ValorPago = LerValorCNAB(u, "ValorPago", l);
      // The received value comes from the net amount of segment U, while ValorPago keeps the
      // amount paid.
      titulo->ValorRecebido = LerValorCNAB(u, "ValorLiquido", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", l);
      titulo->DataOcorrencia = LerDataCNAB(u, "DataOcorrencia", l);
      titulo->DataCredito = LerDataCNAB(u, "DataCredito", l);
    } else if (segmento == "Y" && titulo != nullptr && LerCampoCNAB(y, "Identificacao", l) == "03") {
      const std::string url = Trim(LerCampoCNAB(y, "URL", l));
      const std::string txid = Trim(LerCampoCNAB(y, "TXID", l));
      // The QR code is filled only when both URL and TXID came; half a pair leaves the title's QR
      // code as it was.
      if (!url.empty() && !txid.empty()) titulo->GetQrCode()->PIXQRCodeDinamico(url, txid, titulo);
    }
  }
}

// ---- CNAB 400 ----

void TVozuBancoSantander::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The total belongs to one file. The titles add to it and the trailer writes it, so the header
  // has to come before the first title. The remittance number is not used in this layout.
  TotalRemessa400 = 0;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                            {
                                                                {"CodigoCedente", c->CodigoTransmissao},
                                                                {"NomeCedente", c->Nome},
                                                                {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                            })));
}

// Adds the title's detail, then the Pix record if the cedente has a key, then one or two message
// records. That makes two to four lines per title, with the sequence number running through them.
void TVozuBancoSantander::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string carteiraTitulo = titulo->Carteira();
  // Carteiras arrive as the three-digit code or as the short code filled to three digits, and both
  // forms lead to the same record code. 101 or 005 gives 1 when the bank prints the boleto and 5
  // when it does not; 201 or 006 gives 6; 102 or 004 gives 4. Others go through as they are.
  const bool c101 = carteiraTitulo == "101" || carteiraTitulo == "005";
  std::string carteira = PadLeft(carteiraTitulo, 1, '0');
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite && c101) carteira = "1";
  else if (c101) carteira = "5";
  else if (carteiraTitulo == "201" || carteiraTitulo == "006") carteira = "6";
  else if (carteiraTitulo == "102" || carteiraTitulo == "004") carteira = "4";
  const int64_t codigoCarteira = NumeroOuZero(carteira);
  const std::string digito = DigitoNossoNumero(titulo);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string especie = CodigoEspecieDoc(titulo);
  // This has to run before the record is built: it may put instruction 06 into Instrucao1 or
  // Instrucao2, which the record reads further down.
  const std::string diasProtesto = CodigoProtestoBaixa(titulo);
  const std::string conta = c->Conta();
  // Only the last digit of the account is sent here. The test for empty is needed because size() -
  // 1 would wrap around and make substr throw.
  const std::string contaFinal = conta.empty() ? std::string() : conta.substr(conta.size() - 1);
  const TDateTime ano2000 = vero::rtl::EncodeDate(2000, 1, 1);
  // Rebate and discount dates before the year 2000 are treated as not set and written as zero.
  auto desde2000 = [ano2000](TDateTime d) { return TValorCNAB::Data(d < ano2000 ? 0 : d); };

  // The sequence number is the number of lines already in the list plus one: with only the header
  // there, the first title gets 2. The collecting agency is written only for carteira code 5 and
  // is zero otherwise. The transmission code is filled with zeros on the right to 20.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "02" : "01"},
          {"CNPJCPF", Trim(OnlyCPFCNPJAlphaNum(c->CNPJCPF()))},
          {"CodigoTransmissao", PadRight(Trim(c->CodigoTransmissao), 20, '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", Ultimos(titulo->GetNossoNumero(), 7)},
          {"DigitoNossoNumero", digito},
          {"DataAbatimento", desde2000(titulo->DataAbatimento)},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "4" : "0"},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"DataMulta", TValorCNAB::Data(titulo->DataMulta > 0 ? titulo->DataMulta : 0)},
          {"Carteira", std::to_string(codigoCarteira)},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", codigoCarteira == 5 ? OnlyNumber(c->Agencia()) + c->AgenciaDigito : std::string("0")},
          {"EspecieDoc", PadLeft(especie, 2, ' ')},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", Trim(titulo->Instrucao1)},
          {"Instrucao2", Trim(titulo->Instrucao2)},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", desde2000(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"ContaFinal", contaFinal},
          {"ContaDigito", PadLeft(c->ContaDigito, 1, ' ')},
          {"DiasProtesto", diasProtesto},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));

  if (c->PIX()->TipoChavePIX != TVozuPIXTipoChave::tchNenhuma) {
    // A kind the layout does not list writes the field's zeros.
    std::string pagamento = "00";
    // Kinds with a code of their own are turned into 01, 02 or 03.
    if (titulo->TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor) pagamento = "01";
    else if (titulo->TipoPagamento == TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo) pagamento = "02";
    else if (titulo->TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente) pagamento = "03";
    // The maximum and the minimum are both the title's value, whatever the payment kind. The
    // sequence number is taken before this line joins the list.
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kPix400, 400,
                                                              {
                                                                  {"TipoPagamento", pagamento},
                                                                  {"QtdeParcelas", titulo->QtdeParcelas},
                                                                  {"ValorMaximo", titulo->ValorDocumento()},
                                                                  {"ValorMinimo", titulo->ValorDocumento()},
                                                                  {"TipoChave", CodigoChavePIX(c->PIX()->TipoChavePIX)},
                                                                  {"Chave", c->PIX()->Chave},
                                                                  {"TXID", titulo->GetQrCode()->txId},
                                                                  {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                              })));
  }

  // Writes three message lines starting at the given index, with accents removed. Lines the title
  // does not have go out empty. The sequence number is again the list size before the push, plus
  // one.
  auto mensagem = [&](size_t primeira) {
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kMensagem400, 400,
        {
            {"CodigoTransmissao", c->CodigoTransmissao},
            {"Linha1", TiraAcentos(LinhaOuVazia(titulo->Mensagem, primeira))},
            {"Linha2", TiraAcentos(LinhaOuVazia(titulo->Mensagem, primeira + 1))},
            {"Linha3", TiraAcentos(LinhaOuVazia(titulo->Mensagem, primeira + 2))},
            {"ContaFinal", contaFinal},
            {"ContaDigito", PadLeft(c->ContaDigito, 1, '0')},
            {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
        })));
  };
  mensagem(0);
  bool segunda = false;
  for (size_t i = 3; i < 6; ++i) segunda = segunda || !LinhaOuVazia(titulo->Mensagem, i).empty();
  if (segunda) mensagem(3);

  // The sum is made in Currency and only stored as a double, so cents do not drift over many
  // titles. Added as doubles, 0.10 and 0.20 already give 0.30000000000000004.
  TotalRemessa400 = (Currency::FromDouble(TotalRemessa400) + titulo->ValorDocumento()).ToDouble();
}

void TVozuBancoSantander::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  const std::string ultimo = remessa.empty() ? std::string() : remessa.back();
  // The quantity is taken from the last six columns of the last record, its sequence number, plus
  // one for the trailer itself: a last record ending in 000007 gives 8. The last line must
  // therefore be a full record with its number at the end.
  const int64_t anterior = vero::rtl::StrToInt(ultimo.size() >= 6 ? ultimo.substr(ultimo.size() - 6) : ultimo);
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Trailer400(), 400,
                                                            {
                                                                {"Quantidade", anterior + 1},
                                                                {"ValorTotal", CentesimosParCNAB(TotalRemessa400)},
                                                                {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                            })));
}

// Checks the bank and the cedente, copies the cedente's data, then creates one title per type 1
// line and lets a type 2 line add the Pix data to the title before it.
void TVozuBancoSantander::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = kRetornoHeader400;
  const TLayoutCNAB d = kRetornoDetalhe400;
  const std::string& l0 = retorno.at(0);
  const int64_t banco = NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1);
  // Both 33 and 353 are accepted in the bank field; one that is not a number becomes -1 and is
  // refused.
  if (banco != 33 && banco != 353)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  // The header table has no agency, account or registration number, so these come from the second
  // line of the file, as if it were the first title.
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
  const std::string agencia = Trim(LerCampoCNAB(d, "Agencia", l1));
  // The account is split in the record: eight digits at 22 and the ninth at 384. Joined and
  // zero-filled to 11, 12345678 and 9 give "00123456789".
  const std::string conta = PadLeft(
      OnlyNumber(Trim(LerCampoCNAB(d, "Conta", l1)) + LerCampoCNAB(d, "ContaFinal", l1)), TamanhoConta, '0');
  const std::string contaDigito = LerCampoCNAB(d, "ContaDigito", l1);
  const bool pessoaFisica = LerNumeroCNAB(d, "TipoInscricao", l1) == 1;
  const std::string cnpjcpf = LerCampoCNAB(d, pessoaFisica ? "CPF" : "CNPJ", l1);
  boleto->DataCreditoLanc = LerDataCNAB(h, "DataArquivo", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  // The check comes before the cedente is overwritten and the old titles are cleared, though the
  // credit date and file number are already set.
  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);

  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  // The record read here has no field for the agency's digit, so it is set to "0".
  c->AgenciaDigito = "0";
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  c->CodigoCedente = LerCampoCNAB(h, "CodigoCedente", l0);
  boleto->DataArquivo = boleto->DataCreditoLanc;
  c->SetTipoInscricao(pessoaFisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  boleto->ListadeBoletos()->Clear();

  static constexpr std::pair<int, std::string_view> kEspecies[] = {
      {1, "DM"}, {2, "NP"}, {3, "NS"}, {5, "RC"}, {6, "DS"}, {7, "LS"}, {8, "BDP"}, {19, "BCC"},
  };
  // The field is chosen once for the whole file: eight characters with the check digit, or seven
  // without it.
  const TCampoCNAB& campoNosso =
      CampoExistenteCNAB(d, boleto->LerNossoNumeroCompleto ? "NossoNumeroCompleto" : "NossoNumero");
  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty()) continue;
    if (l[0] == '1') {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(d, "SeuNumero", l));
      titulo->SetNossoNumero(LerCampoCNAB(campoNosso, l));
      titulo->SetCarteira(LerCampoCNAB(d, "Carteira", l));
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", l)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", l);
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(d, "NumeroDocumento", l));
      // A count of zero skips the reasons. With a count above zero the three places are tried
      // whatever the count says, and only blank ones are passed over. Code and text are pushed
      // together to keep the two lists in step.
      if (LerNumeroCNAB(d, "QtdeMotivos", l) > 0) {
        for (const char* campo : {"Motivo1", "Motivo2", "Motivo3"}) {
          const std::string motivo = LerCampoCNAB(d, campo, l);
          if (motivo == "   ") continue;
          titulo->MotivoRejeicaoComando.push_back(motivo);
          titulo->DescricaoMotivoRejeicaoComando.push_back(
              DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
        }
      }
      titulo->SetVencimento(LerDataCNAB(d, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", l));
      const int64_t especie = LerNumeroCNAB(d, "EspecieDoc", l);
      // The kind is cleared first, so a code missing from the table leaves it empty instead of
      // keeping an older value.
      titulo->EspecieDoc.clear();
      for (const auto& [codigo, sigla] : kEspecies)
        if (codigo == especie) titulo->EspecieDoc = std::string(sigla);
      titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", l);
      // Late interest and mora come in separate fields and the title has one for them, so they are
      // added.
      titulo->ValorMoraJuros =
          LerValorCNAB(d, "ValorMoraJuros", l).ToDouble() + LerValorCNAB(d, "JurosAtraso", l).ToDouble();
      titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", l);
      titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", l);
      titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", l);
      titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", l);
      // Only "N" means not accepted; a blank also counts as accepted.
      titulo->Aceite = LerCampoCNAB(d, "Aceite", l) == "N" ? TVozuAceiteTitulo::atNao : TVozuAceiteTitulo::atSim;
      // A zero date means no credit yet, and the title's credit date is then left untouched.
      if (LerNumeroCNAB(d, "DataCredito", l) != 0) titulo->DataCredito = LerDataCNAB(d, "DataCredito", l);
      titulo->Sacado()->NomeSacado = TextoRetornoCNAB(LerCampoCNAB(d, "NomeSacado", l));
    } else if (l[0] == '2' && titulo != nullptr) {
      const std::string url = Trim(LerCampoCNAB(kRetornoPix400, "URL", l));
      const std::string txid = Trim(LerCampoCNAB(kRetornoPix400, "TXID", l));
      // As in CNAB 240, both URL and TXID are needed before the title's QR code is filled.
      if (!url.empty() && !txid.empty()) titulo->GetQrCode()->PIXQRCodeDinamico(url, txid, titulo);
    }
  }
}

}  // namespace vero::boleto
