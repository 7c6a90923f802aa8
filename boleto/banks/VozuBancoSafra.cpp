/*
 * Writes CNAB 240 and CNAB 400 remittances for bank 422, reads both kinds of return into titles,
 * and composes the bank's part of the barcode. Tables of differences adjust the standard records,
 * and the methods fill or read the resulting layouts by field name. Counters and totals live in
 * the object: the header methods reset them, the detail methods add to them and the trailer
 * methods write them, so one object must build header, details and trailer in that order. The
 * return readers check the header before they clear and refill the title list.
 */
#include "boleto/banks/VozuBancoSafra.h"

#include "boleto/banks/tabelas/VozuBancoSafraOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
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
constexpr std::string_view kBanco = "Safra";

// Each entry takes out, replaces or adds one field of the standard record. MontarHeaderRemessa240
// accordingly passes no value for the three fields removed here, and relies on the fixed texts for
// the bank's name and the density.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANCO SAFRA S/A"}),
    TrocarCampo({"Densidade", 167, 5, F::Numero, "01600"}),
};
TLayoutCNAB HeaderArquivo240() {
  // The merged layout is built on the first call and reused by later ones; the layout functions
  // below follow the same pattern.
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Carteira, CodigoProtesto and CodigoBaixa are text here, which suits MontarDetalheRemessa240: it
// fills them through PrimeiroOuBranco, and that can give a blank.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("DigitoAgenciaCobradora"),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
    TrocarCampo({"CodigoProtesto", 221, 1, F::Texto}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Texto}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The title's number travels a second time in this segment, at 213 to 232, besides its place in
// segment P.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    IncluirCampo({"NossoNumero", 213, 20, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Mensagens is one field from 100 to 179 that holds two lines of 40, the second starting at 140.
// The codes of the second and third discounts are fixed at 0, in line with the empty dates and
// amounts that MontarDetalheRemessa240 passes for them.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zeros200"),
    RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),
    RemoverCampo("Zero231"),
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    IncluirCampo({"Mensagens", 100, 80, F::Texto}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// The return's file header: the agreement in nine positions.
constexpr TDiferencaCNAB kDifHeaderRetorno240[] = {
    TrocarCampo({"Convenio", 33, 9, F::Texto}),
};
// Starts from the standard file header rather than from HeaderArquivo240(), because
// ProcessarRetorno240 reads Convenio and AgenciaDigito, which the remittance's version removes.
TLayoutCNAB HeaderRetorno240() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderRetorno240};
  return t;
}

// The single assignor code gives way to branch, account and account digit, 5 + 8 + 1 = 14
// positions from 27 to 40. The remittance number at 392 to 394 has the same place in the detail
// and the trailer.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 5, F::Numero}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO SAFRA"}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// The assignor's data run from 2 to 31 without a gap: kind 2, tax number 14, branch 5, account 8,
// digit 1. ValorAbatimento is taken out because positions 206 to 218 carry either the fine or the
// rebate under MultaOuAbatimento, and MontarDetalheRemessa400 decides which.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorAbatimento"),
    TrocarCampo({"BairroSacado", 315, 10, F::Texto}),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"Agencia", 18, 5, F::Numero}),
    IncluirCampo({"Conta", 23, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 9, F::Numero}),
    IncluirCampo({"DataMora", 86, 6, F::Texto}),
    IncluirCampo({"Zero102", 102, 1, F::Numero, "0"}),
    IncluirCampo({"Zeros103", 103, 2, F::Numero, "00"}),
    IncluirCampo({"Instrucao3", 106, 2, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"BancoCobranca", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"MultaOuAbatimento", 206, 13, F::Numero}),
    IncluirCampo({"NomeAvalista", 352, 30, F::Texto}),
    IncluirCampo({"DiasBaixa", 382, 3, F::Numero}),
    IncluirCampo({"TipoDesconto", 388, 1, F::Numero}),
    IncluirCampo({"BancoRemessa", 389, 3, F::Numero, "422"}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Count, total and remittance number lie side by side from 369 to 394, 8 + 15 + 3 positions.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    IncluirCampo({"QtdeTitulos", 369, 8, F::Numero}),
    IncluirCampo({"ValorTotal", 377, 15, F::Numero}),
    IncluirCampo({"NumeroRemessa", 392, 3, F::Numero}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::Trailer400, kDifTrailer400};
  return t;
}

// The file number is read from 392 to 394, the place where this bank's remittance header carries
// its own number.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    TrocarCampo({"CodigoCedente", 27, 14, F::Texto}),
    TrocarCampo({"NumeroArquivo", 392, 3, F::Numero}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// Motivo is one code of three characters, unlike the run of two-character codes in the CNAB 240
// return. Branch, account and digit keep their places from the remittance detail;
// ProcessarRetorno400 takes the assignor's account from them.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    IncluirCampo({"Agencia", 18, 5, F::Texto}),
    IncluirCampo({"Conta", 23, 8, F::Texto}),
    IncluirCampo({"ContaDigito", 31, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 9, F::Texto}),
    IncluirCampo({"Motivo", 105, 3, F::Texto}),
    IncluirCampo({"Carteira", 108, 1, F::Texto}),
    IncluirCampo({"EspecieDoc", 174, 2, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{kBanco, TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}

const TLayoutsCNAB& LayoutsCNAB() {
  // The two return headers are not registered here, as the return readers call them directly.
  // Designated initializers must keep the order in which TLayoutsCNAB declares its members, or the
  // table does not compile.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// The last characters of a text, zero-filled on the left to the width.
std::string UltimosComZeros(const std::string& texto, int largura) {
  // Cutting comes before filling, so both long and short texts end at the width asked for: with 5,
  // "123456" gives "23456" and "12" gives "00012".
  return PadLeft(vero::rtl::RightStr(texto, largura), largura, '0');
}

// A branch zero-filled on the right, as this bank's CNAB 240 records give it.
std::string AgenciaADireita(const TVozuCedente* c) { return PadRight(c->Agencia(), 5, '0'); }

std::string PrimeiroOuBranco(const std::string& texto) { return PrimeiroOuPadrao(texto, ' '); }

std::string DataOuZeros(TDateTime data, const char* formato) {
  // A date of zero means no date. The zeros are as many as the letters of the format, eight for
  // "ddmmyyyy" and six for "ddmmyy", so the format must be as long as the text it produces.
  return data != 0 ? FormatarData(formato, data) : std::string(std::string_view(formato).size(), '0');
}

// A return date rebuilt with its separators; a field that makes no date
// stops the reading, as a date conversion does.
TDateTime DataRetorno(const std::string& campo) {
  // "15032024" becomes "15/03/2024", and "150324" becomes "15/03/24" with a two-digit year. The
  // readers test optional dates such as due and credit for zeros first, because a zeroed field
  // would raise here.
  const std::string texto = campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4);
  return TextoParaDataHora(texto, campo.size() == 8 ? "DD/MM/YYYY" : "DD/MM/YY");
}

std::string CodigoEspecie240(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"}, {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"},
  };
  // The first pass accepts the abbreviation with spaces around it; the second accepts a text that
  // is already one of the codes and returns it unchanged. So " DM " and "02" both give "02", while
  // a code outside the table raises, and the title is not written.
  const std::string aparada = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (aparada == sigla) return std::string(codigo);
  for (const auto& par : kEspecies)
    if (especie == par.second) return especie;
  throw vero::rtl::Exception("Espécie de documento informada incorretamente!");
}

std::string CodigoEspecie400(const std::string& especie) {
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"},
  };
  // The codes are not those of CNAB 240: DM is "01" here and "02" there, DS is "09" here and "04"
  // there. An unknown kind does not raise in this format; it goes out trimmed and filled on the
  // left with blanks, "1" becoming " 1".
  const std::string aparada = Trim(especie);
  for (const auto& [sigla, codigo] : kEspecies)
    if (aparada == sigla) return std::string(codigo);
  return PadLeft(aparada, 2, ' ');
}

// Payer and guarantor kinds; a kind without a code writes the field's zero.
std::string CodigoPessoa(TVozuPessoa pessoa) {
  // One-digit codes for segment Q; MontarDetalheRemessa400 picks two-digit codes of its own for
  // the payer.
  switch (pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    case TVozuPessoa::pOutras: return "9";
    case TVozuPessoa::pNenhum: break;
  }
  return "0";
}

// Adds 1 to each of the reasons of a return title, code and text in step.
void AdicionarMotivo(TVozuTitulo* titulo, const std::string& codigo, const std::string& texto) {
  titulo->MotivoRejeicaoComando.push_back(codigo);
  titulo->DescricaoMotivoRejeicaoComando.push_back(texto);
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSafra(TVozuBanco* owner) { return std::make_unique<TVozuBancoSafra>(owner); }

TVozuBancoSafra::TVozuBancoSafra(TVozuBanco* owner) : TVozuBancoClass(owner) {
  // Several of these values steer the methods below. Numero is written in the records and compared
  // with the bank in a return's header, TamanhoMaximoNossoNum cuts the number read from the CNAB
  // 240 return, and a LayoutVersaoLote of 45 rather than 60 makes segment P carry the carteira
  // code in place of the issuing code.
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasSafra);
  Numero = 422;
  Digito = 7;
  Nome = "Banco Safra";
  TamanhoAgencia = 5;
  TamanhoConta = 8;
  TamanhoCarteira = 1;
  TamanhoMaximoNossoNum = 9;
  LayoutVersaoArquivo = 87;
  LayoutVersaoLote = 45;
}

// Calculates over the title's number alone, without the carteira. A remainder of 0 is answered
// with "1" whatever the calculator's digit is; for other remainders that digit is used as it
// stands. Resto and Digito are valid for this title after Calcular has run.
std::string TVozuBancoSafra::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  return calc.Resto == 0 ? "1" : std::to_string(calc.Digito);
}

// Composes the 25 digits of the barcode's free field: a fixed 7, branch 5, account 8, account
// digit 1, title number 9 and a fixed 2. Branch "1234", account "567890" with digit "1" and number
// "123" give 7 01234 00567890 1 000000123 2, written without the spaces. An empty account digit
// counts as 0, which keeps the length.
std::string TVozuBancoSafra::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return "7" + UltimosComZeros(c->Agencia(), 5) + PadLeft(c->Conta(), 8, '0') + PrimeiroOuPadrao(c->ContaDigito, '0') +
         UltimosComZeros(titulo->GetNossoNumero(), 9) + "2";
}

std::string TVozuBancoSafra::FormataNossoNumero(TVozuTitulo* titulo) {
  // Shows the nine digits without the check digit; a longer number keeps its last nine.
  return UltimosComZeros(titulo->GetNossoNumero(), 9);
}

std::string TVozuBancoSafra::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // Branch "1234" and account "567890" with digit "1" are shown as "01234 / 005678901", the
  // account digit following without a separator.
  return UltimosComZeros(c->Agencia(), 5) + " / " + PadLeft(c->Conta(), 8, '0') + PrimeiroOuPadrao(c->ContaDigito, '0');
}

std::string TVozuBancoSafra::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  if (tipo != T::toRetornoRegistroRecusado) return {};
  // The table holds three-digit codes, so the number is zero-filled before the search. Both
  // returns use this one table, and an unknown 7 is described as "007 - Outros Motivos".
  const std::string codigo = ZerosEsquerda(motivo, 3);
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos240, tipo, codigo);
  return m != nullptr ? std::string(m->Texto) : codigo + " - Outros Motivos";
}

std::string TVozuBancoSafra::MontarHeaderRemessa240(int numeroRemessa) {
  // Counters and totals must restart here; otherwise a second remittance from the same object
  // would continue the numbering and add to the totals of the first.
  ContadorRegistrosLote = 0;
  QtdeSimples = QtdeVinculada = QtdeCaucionada = QtdeDescontada = 0;
  ValorSimples = ValorVinculada = ValorCaucionada = ValorDescontada = Currency{};
  NumeroRemessa = numeroRemessa;
  const TVozuCedente* c = Cedente();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
  const std::string cnpjcpf = Trim(OnlyCPFCNPJAlphaNum(c->CNPJCPF()));
  // The clock is read once, so the file header and the lot header carry the same date even around
  // midnight.
  const TDateTime agora = vero::rtl::Now();
  const std::string arquivo = MontarRegistroCNAB(HeaderArquivo240(), 240,
                                                 {
                                                     {"Banco", banco},
                                                     {"TipoInscricao", inscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"Agencia", AgenciaADireita(c)},
                                                     {"Conta", c->Conta()},
                                                     {"ContaDigito", PrimeiroOuBranco(c->ContaDigito)},
                                                     {"NomeCedente", c->Nome},
                                                     {"DataGeracao", TValorCNAB::Data(agora)},
                                                     {"HoraGeracao", FormatarData("hhnnss", agora)},
                                                     {"NumeroRemessa", numeroRemessa},
                                                     {"VersaoLayout", LayoutVersaoArquivo},
                                                 });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"VersaoLote", LayoutVersaoLote},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Agencia", AgenciaADireita(c)},
                                                  {"Conta", c->Conta()},
                                                  {"ContaDigito", PrimeiroOuBranco(c->ContaDigito)},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                                  {"DataCredito", TValorCNAB::Data(VidoZizave()->DataCreditoLanc)},
                                              });
  // File header and lot header are returned together as one text. Neither is counted in
  // ContadorRegistrosLote; the trailer adds them.
  return MaiusculasRemessa(JuntarRegistrosCNAB({arquivo, lote}));
}

// Gives one title as segment P, followed by Q and R when the movement is "01". Besides returning
// text it changes state: the record counter, the totals per kind and the title's Instrucao1.
// Calling it twice for one title therefore counts that title twice.
std::string TVozuBancoSafra::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string movimento = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  // The kind of document is converted before counters and totals are touched, so a title refused
  // by CodigoEspecie240 leaves them as they were.
  const std::string especie = CodigoEspecie240(titulo->EspecieDoc);

  std::string carteira = "0";
  // The kind comes from the assignor, not from the title. It selects the code and the pair of
  // count and value that the lot trailer reports. A kind outside the four keeps "0" and enters
  // none of these totals, although its segments still count as records.
  switch (c->CaracTitulo) {
    case TVozuCaracTitulo::tcSimples:
      carteira = "1";
      ++QtdeSimples;
      ValorSimples = ValorSimples + titulo->ValorDocumento();
      break;
    case TVozuCaracTitulo::tcVinculada:
      carteira = "5";
      ++QtdeVinculada;
      ValorVinculada = ValorVinculada + titulo->ValorDocumento();
      break;
    case TVozuCaracTitulo::tcCaucionada:
      carteira = "3";
      ++QtdeCaucionada;
      ValorCaucionada = ValorCaucionada + titulo->ValorDocumento();
      break;
    case TVozuCaracTitulo::tcDescontada:
      carteira = "4";
      ++QtdeDescontada;
      ValorDescontada = ValorDescontada + titulo->ValorDocumento();
      break;
    default: break;
  }
  const std::string emissao = c->ResponEmissao == TVozuResponEmissao::tbBancoEmite ? "1" : "2";
  const std::string distribuicao = c->IdentDistribuicao == TVozuIdentDistribuicao::tbBancoDistribui ? "1" : "2";
  // Version 60 of the lot sends who issues and who distributes the slip. With other versions the
  // same two positions of segment P receive the carteira code chosen above and a fixed "2".
  const bool versao60 = LayoutVersaoLote == 60;

  // Without interest the code is "3" and the date zeros. With interest the title's own code is
  // used, or "1" when it has none, and a missing date is still written as eight zeros.
  std::string codigoMora = "3", dataMora = "00000000";
  if (titulo->ValorMoraJuros > 0) {
    codigoMora = titulo->CodigoMora().empty() ? std::string("1") : titulo->CodigoMora();
    dataMora = DataOuZeros(titulo->DataMoraJuros, "ddmmyyyy");
  }
  // Code "2" leaves the formatting to FormataMoraJurosRemessa with a width of 15; the other codes
  // write hundredths, so 1.25 becomes "125".
  const std::string valorMora = codigoMora == "2" ? FormataMoraJurosRemessa(15, titulo)
                                                  : std::to_string(CentesimosParCNAB(titulo->ValorMoraJuros));
  // The enum's position serves as the code, so the order of its values matters here. Positions 0
  // to 2 go out as they are, and higher ones become "0".
  const auto tipoDesconto = static_cast<int>(titulo->TipoDesconto);
  const std::string codigoDesconto = tipoDesconto <= 2 ? std::to_string(tipoDesconto) : std::string("0");
  // The date is written if there is both a discount amount and a date; one without the other gives
  // zeros.
  const std::string dataDesconto = titulo->ValorDesconto > Currency{} && titulo->DataDesconto != 0
                                       ? FormatarData("ddmmyyyy", titulo->DataDesconto)
                                       : std::string("00000000");

  // The protest instruction replaces the first instruction, also in the title.
  std::string diasProtesto = "00";
  // A protest needs a date and a positive number of days. An instruction already in the list is
  // kept; others are derived from the kind of days, so "06" with consecutive days becomes "1".
  // This must run before segment P is built, which reads Instrucao1 from the title.
  if (titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0) {
    static const std::vector<std::string> kMantidas{"1", "2", "4", "5", "8", "9"};
    if (!TextoEmLista(titulo->Instrucao1, kMantidas))
      titulo->Instrucao1 = titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos ? "1"
                           : titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis  ? "2"
                                                                                           : "0";
    diasProtesto = std::to_string(titulo->DiasDeProtesto());
  } else {
    // No protest writes "3" over whatever the title had. As "3" is not among the kept codes, a
    // title that later receives a protest date gets its code derived again.
    titulo->Instrucao1 = "3";
  }
  // Without a write-off date the field is "000"; otherwise it is the number of days between due
  // date and write-off.
  const std::string diasBaixa =
      titulo->DataBaixa > 0 ? std::to_string(DistanciaDias(titulo->Vencimento(), titulo->DataBaixa)) : "000";
  const std::string nossoNumero = titulo->GetNossoNumero();

  std::vector<std::string> segmentos;
  // The counter is raised while each segment is being built, so P, Q and R must be built in the
  // order in which they are sent. A title without a document number sends its bank number in that
  // field.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++ContadorRegistrosLote},
          {"Ocorrencia", movimento},
          {"Agencia", AgenciaADireita(c)},
          {"AgenciaDigito", PrimeiroOuBranco(c->AgenciaDigito)},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuBranco(c->ContaDigito)},
          {"NossoNumero", nossoNumero},
          {"Carteira", PrimeiroOuBranco(titulo->Carteira())},
          {"FormaCadastramento", c->TipoCarteira == TVozuTipoCarteira::tctRegistrada ? "1" : "2"},
          {"TipoDocumento", c->TipoDocumento == TVozuTipoDocumento::Escritural ? "2" : "1"},
          {"EmissaoBoleto", versao60 ? emissao : carteira},
          {"DistribuicaoBoleto", versao60 ? distribuicao : std::string("2")},
          {"NumeroDocumento", titulo->NumeroDocumento.empty() ? nossoNumero : titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", AgenciaADireita(c)},
          {"EspecieDoc", especie},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", codigoMora},
          {"DataMora", dataMora},
          {"ValorMora", valorMora},
          {"CodigoDesconto", codigoDesconto},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", PrimeiroOuBranco(titulo->Instrucao1)},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", PrimeiroOuBranco(Trim(titulo->Instrucao2))},
          {"DiasBaixa", diasBaixa},
      }));
  // Payer, guarantor, fine and messages accompany the entry of a title; other movements refer to
  // it with segment P alone.
  if (movimento == "01") {
    const std::string cep = OnlyNumber(s->CEP);
    // The postal code is always written with eight digits: "01310-100" gives "01310100", "1310"
    // gives "01310000" and an empty one gives zeros. The size test is needed because substr throws
    // when its start lies past the end of the text.
    const std::string cepSacado =
        PadLeft(cep.substr(0, 5), 5, '0') + PadLeft(cep.size() > 5 ? cep.substr(5, 3) : std::string(), 3, '0');
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoQ(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", ++ContadorRegistrosLote},
            {"Ocorrencia", movimento},
            {"TipoInscricaoSacado", CodigoPessoa(s->Pessoa)},
            {"CNPJCPFSacado", Trim(OnlyCPFCNPJAlphaNum(s->CNPJCPF))},
            {"NomeSacado", Trim(s->NomeSacado)},
            {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
            {"BairroSacado", Trim(s->Bairro)},
            {"CEPSacado", cepSacado},
            {"CidadeSacado", Trim(s->Cidade)},
            {"UFSacado", s->UF},
            {"TipoInscricaoAvalista", a->CNPJCPF.empty() ? std::string("0") : CodigoPessoa(a->Pessoa)},
            {"CNPJCPFAvalista", a->CNPJCPF},
            {"NomeAvalista", a->NomeAvalista},
            {"BancoCorrespondente", banco},
            {"NossoNumero", nossoNumero},
        }));
    // One condition governs code, date and percentage, so a title without a fine sends zeros in
    // the three of them. With a fine, "1" marks a fixed amount and "2" a percentage.
    const bool multa = titulo->PercentualMulta > 0;
    std::string mensagens;
    // The first line is filled to 40 characters so that the second starts at its own position,
    // 140. The test for an empty list protects the access to element 0; lines after the second are
    // not sent.
    if (!titulo->Mensagem.empty())
      mensagens = PadRight(titulo->Mensagem[0], 40) + PadRight(LinhaOuVazia(titulo->Mensagem, 1), 40);
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", ++ContadorRegistrosLote},
            {"Ocorrencia", movimento},
            {"DataDesconto2", TValorCNAB::Data(0)},
            {"ValorDesconto2", Currency{}},
            {"DataDesconto3", TValorCNAB::Data(0)},
            {"ValorDesconto3", Currency{}},
            {"CodigoMulta", multa ? (titulo->MultaValorFixo ? "1" : "2") : "0"},
            {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
            {"PercentualMulta", multa ? CentesimosParCNAB(titulo->PercentualMulta) : int64_t{0}},
            {"Mensagens", mensagens},
        }));
  }
  return JuntarRegistrosCNAB(segmentos);
}

std::string TVozuBancoSafra::MontarTrailerRemessa240(const std::vector<std::string>&) {
  const std::string banco = ZerosEsquerda(Numero, 3);
  // The lot's count includes its own header and trailer, hence the 2. Two titles entered with P, Q
  // and R make six segments, and the lot reports 8 records.
  const std::string lote = MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"QtdeRegistros", ContadorRegistrosLote + 2},
                                                  {"QtdeSimples", QtdeSimples},
                                                  {"ValorSimples", ValorSimples},
                                                  {"QtdeVinculada", QtdeVinculada},
                                                  {"ValorVinculada", ValorVinculada},
                                                  {"QtdeCaucionada", QtdeCaucionada},
                                                  {"ValorCaucionada", ValorCaucionada},
                                                  {"QtdeDescontada", QtdeDescontada},
                                                  {"ValorDescontada", ValorDescontada},
                                              });
  // The file's count adds the file header and file trailer to those of the lot: the same six
  // segments give 10.
  const std::string arquivo = MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerArquivo240), 240,
                                                 {
                                                     {"Banco", banco},
                                                     {"QtdeRegistros", ContadorRegistrosLote + 4},
                                                 });
  return JuntarRegistrosCNAB({lote, arquivo});
}

void TVozuBancoSafra::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty return ends here with std::out_of_range.
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = HeaderRetorno240();
  // A bank field that is not a number reads as -1 and is refused in the same way as another bank's
  // number.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataGeracao", l0));
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0));
  const std::string convenio = Trim(RemoveZerosEsquerda(LerCampoCNAB(h, "Convenio", l0)));
  // Called while the assignor still has its registered data; the block below may replace them with
  // the file's. In this format the tax number is passed and branch and account are left empty,
  // while the CNAB 400 reader does the reverse.
  ConfereCedenteRetorno("", "", cnpjcpf, false);
  if (boleto->LeCedenteRetorno) {
    c->SetTipoInscricao(LerNumeroCNAB(h, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                     : TVozuPessoaCedente::pJuridica);
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(LerTextoCNAB(h, "Agencia", l0));
    c->AgenciaDigito = LerTextoCNAB(h, "AgenciaDigito", l0);
    c->SetConta(LerTextoCNAB(h, "Conta", l0));
    c->ContaDigito = LerTextoCNAB(h, "ContaDigito", l0);
  }

  // The old titles are dropped after the header has been accepted, so a file refused above leaves
  // the list untouched.
  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB t = LayoutSegmentoT(), u = LayoutSegmentoU();
  // Holds the title opened by the latest segment T, because the segment U that follows carries its
  // amounts and dates. A U that comes before the first T has no title and is skipped.
  TVozuTitulo* titulo = nullptr;
  // The file's first and last lines are left out; lot headers and trailers inside the range are
  // passed over because their record type is not "3".
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(t, "TipoRegistro", linha) != "3") continue;
    const std::string segmento = LerCampoCNAB(t, "Segmento", linha);
    if (segmento == "T") titulo = boleto->CriarTituloNaLista();
    if (titulo == nullptr) continue;
    if (segmento == "T") {
      const int ocorrencia = static_cast<int>(LerNumeroCNAB(t, "Ocorrencia", linha));
      // The type has to be stored before the reasons are read further down, since it decides
      // whether they get a description.
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
      // The field is twenty wide; the number takes the bank's size from its start.
      const std::string nossoNumero = LerCampoCNAB(t, "NossoNumero", linha);
      titulo->SetNossoNumero(nossoNumero.substr(0, static_cast<size_t>(TamanhoMaximoNossoNum)));
      titulo->SetCarteira(LerCampoCNAB(t, "Carteira", linha));
      titulo->NumeroDocumento = LerCampoCNAB(t, "NumeroDocumento", linha);
      const std::string vencimento = LerCampoCNAB(t, "Vencimento", linha);
      // Eight zeros mean no due date; the test keeps them away from DataRetorno, which would stop
      // the reading.
      if (vencimento != "00000000") titulo->SetVencimento(DataRetorno(vencimento));
      titulo->SetValorDocumento(LerValorCNAB(t, "ValorDocumento", linha));
      titulo->SeuNumero = LerCampoCNAB(t, "SeuNumero", linha);
      titulo->ValorDespesaCobranca = LerValorCNAB(t, "ValorDespesaCobranca", linha);
      const std::string motivos = LerCampoCNAB(t, "Motivos", linha);
      // The field is a run of two-character codes: "0203" gives "02" and "03", and blank pairs are
      // passed over. The code is stored as it came, while its number serves to find the
      // description.
      for (size_t m = 0; m + 2 <= motivos.size(); m += 2) {
        const std::string par = motivos.substr(m, 2);
        if (Trim(par).empty()) continue;
        const int motivo = static_cast<int>(NumeroOuZero(par));
        AdicionarMotivo(titulo, par, DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal()->Tipo, motivo));
      }
    } else if (segmento == "U") {
      // Completes the title of the preceding T. The amount received is taken from the net value,
      // and the amount paid is kept apart in ValorPago.
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", linha).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", linha);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", linha);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", linha);
      titulo->ValorPago = LerValorCNAB(u, "ValorPago", linha);
      titulo->ValorRecebido = LerValorCNAB(u, "ValorLiquido", linha);
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", linha);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", linha);
      const std::string ocorrencia = LerCampoCNAB(u, "DataOcorrencia", linha);
      if (ocorrencia != "00000000") titulo->DataOcorrencia = DataRetorno(ocorrencia);
      const std::string credito = LerCampoCNAB(u, "DataCredito", linha);
      if (credito != "00000000") titulo->DataCredito = DataRetorno(credito);
    }
  }
}

void TVozuBancoSafra::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  // Restarts the count and total that the CNAB 400 trailer reports. NumeroRemessa is kept because
  // details and trailer repeat it, and their signatures do not receive it.
  QtdeTitulos400 = 0;
  TotalRemessa400 = 0;
  NumeroRemessa = numeroRemessa;
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"Agencia", UltimosComZeros(c->Agencia(), 5)},
                                                             {"Conta", c->Conta()},
                                                             {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
                                                             {"NomeCedente", c->Nome},
                                                             {"Banco", std::to_string(Numero)},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

void TVozuBancoSafra::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string instrucao = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string instrucao1 = Trim(titulo->Instrucao1), instrucao2 = Trim(titulo->Instrucao2);
  // A positive third instruction also changes the second: the record then carries "10" there,
  // whatever Instrucao2 holds. A third instruction that is not a number counts as 0 and leaves the
  // second as it is.
  const int64_t instrucao3 = NumeroOuZero(titulo->Instrucao3);

  // The payer's kind starts at "03", which remains for those who are neither a natural nor a legal
  // person.
  std::string pagador = "03";
  if (s->Pessoa == TVozuPessoa::pFisica) pagador = "01";
  if (s->Pessoa == TVozuPessoa::pJuridica) pagador = "02";
  std::string dias = "000";
  // The casts drop the time of day, so the result is whole calendar days: due on the 10th and
  // written off on the 25th of one month gives "15". A write-off date on or before the due date
  // leaves "000".
  if (titulo->DataBaixa > titulo->Vencimento())
    dias = std::to_string(static_cast<int64_t>(titulo->DataBaixa) - static_cast<int64_t>(titulo->Vencimento()));
  // The discount kind is again the enum's position; 1, 2, 3 and 5 are sent and the others become
  // "0". CNAB 240 accepts a narrower range.
  const auto tipoDesconto = static_cast<int>(titulo->TipoDesconto);
  // The fine takes the shared field when the title is being entered, has a percentage, and one of
  // its first two instructions starts with "16". In other cases the field belongs to the rebate.
  const bool comMulta = instrucao == "01" && titulo->PercentualMulta > 0 &&
                        (titulo->Instrucao1.starts_with("16") || titulo->Instrucao2.starts_with("16"));
  // Both forms must fit 13 positions. A fine is date 6, percentage 4 and "000": 2% from 15 March
  // 2024 gives "150324" + "0200" + "000". A rebate is turned from ten-thousandths into cents with
  // halves rounded up: a Raw of 100050 gives 1001 and one of 100049 gives 1000.
  const std::string multaOuAbatimento =
      // No fine date writes zeros rather than the calendar's day 0.
      comMulta ? DataOuZeros(titulo->DataMulta, "ddmmyy") +
                     PadLeft(std::to_string(CentesimosParCNAB(titulo->PercentualMulta)), 4, '0') + "000"
               : std::to_string((titulo->ValorAbatimento.Raw() + 50) / 100);

  const std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Agencia", UltimosComZeros(c->Agencia(), 5)},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", UltimosComZeros(titulo->GetNossoNumero(), 9)},
          {"DataMora", titulo->DataMoraJuros > 0 ? FormatarData("ddmmyy", titulo->DataMoraJuros) : std::string()},
          {"Instrucao3", std::to_string(instrucao3)},
          {"Carteira", titulo->Carteira()},
          {"Ocorrencia", instrucao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"BancoCobranca", std::to_string(Numero)},
          {"EspecieDoc", CodigoEspecie400(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", instrucao1},
          {"Instrucao2", instrucao3 > 0 ? std::string("10") : instrucao2},
          {"MoraJuros", std::to_string(CentesimosParCNAB(titulo->ValorMoraJuros))},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"MultaOuAbatimento", multaOuAbatimento},
          {"TipoSacado", pagador},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"NomeAvalista", s->NomeAvalista()},
          {"DiasBaixa", dias},
          {"TipoDesconto", (tipoDesconto >= 1 && tipoDesconto <= 3) || tipoDesconto == 5 ? std::to_string(tipoDesconto)
                                                                                          : std::string("0")},
          {"NumeroRemessa", NumeroRemessa},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  // Total and count change after the record has been built, so an exception raised while building
  // it leaves them agreeing with the list. The sequence inside the record was also taken before
  // this push.
  TotalRemessa400 += titulo->ValorDocumento().ToDouble();
  ++QtdeTitulos400;
  // The detail goes in as built, while header and trailer pass through MaiusculasRemessa.
  remessa.push_back(registro);
}

// Must run after the last detail: count and total come from the members the details updated, and
// the sequence from the size of the list. The total is held as a double and converted to cents
// here.
void TVozuBancoSafra::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Trailer400(), 400,
                                                         {
                                                             {"QtdeTitulos", QtdeTitulos400},
                                                             {"ValorTotal", CentesimosParCNAB(TotalRemessa400)},
                                                             {"NumeroRemessa", NumeroRemessa},
                                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                         })));
}

void TVozuBancoSafra::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  // A return with just a header is accepted: the first detail is then an empty line, and the loop
  // below finds nothing to read.
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const TLayoutCNAB h = HeaderRetorno400(), d = DetalheRetorno400();
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoCedente", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string campoAgencia = LerCampoCNAB(d, "Agencia", l1);
  const std::string agencia = Trim(campoAgencia);
  // The branch digit is the last character of the branch field.
  const std::string agenciaDigito = Trim(campoAgencia.substr(4, 1));
  const std::string conta = Trim(LerCampoCNAB(d, "Conta", l1));
  const std::string contaDigito = LerCampoCNAB(d, "ContaDigito", l1);
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataGravacao", l0));
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(h, "NumeroArquivo", l0));

  // Branch and account come from the first detail, as this header has no separate fields for them.
  // The call precedes the block that may overwrite the assignor.
  ConfereCedenteRetorno(agencia, conta, "", false);
  // The registered code is zero-filled to 14 before comparing, so "12345" must appear in the file
  // as "00000000012345". The check is skipped when the assignor is to be taken from the file.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 14, '0'))
    throw vero::rtl::Exception("Código da Empresa do arquivo inválido");
  // The kind of registration is taken from the file in both modes; the remaining data are replaced
  // when LeCedenteRetorno is set.
  c->SetTipoInscricao(LerNumeroCNAB(d, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    // A tax number the assignor refuses keeps the one it has.
    try {
      c->SetCNPJCPF(LerCampoCNAB(d, "CNPJCPF", l1));
    } catch (const vero::rtl::Exception&) {
    }
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
  }

  boleto->ListadeBoletos()->Clear();
  // Looked up once for the whole file, as the field is read on each detail line.
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(d, "Ocorrencia");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", linha) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    const int ocorrencia = static_cast<int>(LerNumeroCNAB(cOcorrencia, linha));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->DataOcorrencia = DataRetorno(LerCampoCNAB(d, "DataOcorrencia", linha));
    // The reason field is read for occurrence 3. The description is asked for as a refused
    // registration, the one type for which DescricaoMotivoRejeicao gives a text.
    if (ocorrencia == 3) {
      const std::string motivo = LerCampoCNAB(d, "Motivo", linha);
      const int numero = static_cast<int>(NumeroOuZero(motivo));
      AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, numero));
    }
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const std::string vencimento = LerCampoCNAB(d, "Vencimento", linha);
    // A day of "00" marks an empty date. The value the new title starts with then stays, and
    // DataRetorno is not called with a text that is no date; the credit date below follows the
    // same rule.
    if (vencimento.substr(0, 2) != "00") titulo->SetVencimento(DataRetorno(vencimento));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->EspecieDoc = LerCampoCNAB(d, "EspecieDoc", linha);
    titulo->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    titulo->ValorOutrasDespesas = LerValorCNAB(d, "ValorOutrasDespesas", linha);
    titulo->ValorIOF = LerValorCNAB(d, "ValorIOF", linha);
    titulo->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", linha).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    const std::string credito = LerCampoCNAB(d, "DataCredito", linha);
    if (credito.substr(0, 2) != "00") titulo->DataCredito = DataRetorno(credito);
  }
}

}  // namespace vero::boleto
