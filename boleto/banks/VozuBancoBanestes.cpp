/*
 * Writes Banestes boleto remittances in CNAB 240 and CNAB 400, reads both kinds of return, and
 * builds the 25-digit free field of the barcode. Record layouts are mostly short difference lists
 * laid over the standard CNAB records; the constructor registers them, with the occurrence tables,
 * in the base class. A 240 remittance must run header, details, trailer, because the header clears
 * the batch counters, each title adds to them and the trailer prints them. A 400 remittance takes
 * its sequence numbers from the size of the growing vector. Both return readers check the header,
 * clear the title list and fill it with new titles.
 */
#include "boleto/banks/VozuBancoBanestes.h"

#include <array>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoBanestesOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;

namespace {
// Eight digits go into the barcode and are read back from both returns. Remittance fields are ten
// wide because the two check digits follow, so changing this length also means moving those field
// widths and the fixed positions used by the readers.
constexpr int kTamanhoNossoNumero = 8;
constexpr int kTamanhoConta = 11;
// Discount dates before this day are written as zeros in CNAB 400.
constexpr double kInicio2000 = 36526.0;

// Each entry gives a name, a first position counted from 1, a width, a format and, at times, a
// default. The branch and check digit fields are taken out and their places filled with zeros, so
// this bank is told only the account.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    IncluirCampo({"Zeros53", 53, 5, F::Numero, "0"}),
    IncluirCampo({"Zero71", 71, 1, F::Numero, "0"}),
    IncluirCampo({"Zero72", 72, 1, F::Numero, "0"}),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANESTES"}),
    TrocarCampo({"Densidade", 167, 5, F::Numero, "0"}),
    IncluirCampo({"Literal", 172, 7, F::Texto, "REMESSA"}),
};
// The merged layout lives in a static that is built on the first call and reused afterwards. The
// other functions that wrap a difference list follow the same pattern.
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Banestes", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Convenio"),
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    IncluirCampo({"Zeros54", 54, 5, F::Numero, "0"}),
    IncluirCampo({"Zero72", 72, 1, F::Numero, "0"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Banestes", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// The first fields every detail segment shares.
constexpr TCampoCNAB kInicioSegmento[] = {
    {"Banco", 1, 3, F::Numero, "021"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto},
    {"", 15, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
};

// The number field starts at 38 and is ten wide: eight digits plus the two from DigitoNossoNumero.
// The 240 return reader takes 38 to 45 only, which leaves those two check digits out. Fields
// removed here must not be named in MontarDetalheRemessa240.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("Agencia"),
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("TipoDocumento"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"Zeros18", 18, 5, F::Numero, "0"}),
    IncluirCampo({"Zero36", 36, 1, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 38, 10, F::Numero}),
    TrocarCampo({"Carteira", 58, 1, F::Texto}),
    TrocarCampo({"EspecieDoc", 107, 2, F::Numero}),
    TrocarCampo({"DataMora", 119, 8, F::Data}),
    TrocarCampo({"DataDesconto", 143, 8, F::Data}),
};

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("EnderecoSacado"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    IncluirCampo({"LogradouroSacado", 74, 40, F::Texto}),
    TrocarCampo({"BancoCorrespondente", 210, 3, F::Numero, "0"}),
    IncluirCampo({"Zeros219", 219, 2, F::Numero, "0"}),
    IncluirCampo({"Zeros221", 221, 2, F::Numero, "0"}),
};

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    TrocarCampo({"Segmento", 14, 1, F::Texto}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    IncluirCampo({"Mensagem1", 100, 40, F::Texto}),
    IncluirCampo({"Mensagem2", 140, 40, F::Texto}),
    IncluirCampo({"Zero229", 229, 1, F::Numero, "0"}),
    IncluirCampo({"Zero230", 230, 1, F::Numero, "0"}),
};

// Continues kInicioSegmento, whose last field ends at position 17, so this list has to begin at
// 18. Five messages of 40 characters fill 19 to 218, and 22 blanks close the record at 240.
constexpr TCampoCNAB kSegmentoS[] = {
    {"TipoImpressao", 18, 1, F::Numero, "3"},
    {"Mensagem1", 19, 40, F::Texto},
    {"Mensagem2", 59, 40, F::Texto},
    {"Mensagem3", 99, 40, F::Texto},
    {"Mensagem4", 139, 40, F::Texto},
    {"Mensagem5", 179, 40, F::Texto},
    {"", 219, 22, F::Texto},
};

// A complete layout, not a difference list, so its fields must touch without gaps: each start plus
// its width gives the next start, and 128 plus 113 gives 241, one past the end. Titles are
// totalled in three groups, each with a count of six digits and an amount of seventeen.
constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Numero, "021"},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"QtdRegistrosLote", 18, 6, F::Numero},
    {"QtdTitulosOutrasCarteiras", 24, 6, F::Numero},
    {"ValorTitulosOutrasCarteiras", 30, 17, F::Centavos},
    {"Zeros47", 47, 3, F::Numero, "0"},
    {"Zeros50", 50, 6, F::Numero, "0"},
    {"Zeros56", 56, 17, F::Numero, "0"},
    {"Zeros73", 73, 3, F::Numero, "0"},
    {"QtdTitulosCarteira13", 76, 6, F::Numero},
    {"ValorTitulosCarteira13", 82, 17, F::Centavos},
    {"Zeros99", 99, 3, F::Numero, "0"},
    {"QtdTitulosCarteira01", 102, 6, F::Numero},
    {"ValorTitulosCarteira01", 108, 17, F::Centavos},
    {"Zeros125", 125, 3, F::Numero, "0"},
    {"", 128, 113, F::Texto},
};

// Its counts are always zeros: the bank does not read them.
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeLotes"),
    RemoverCampo("QtdeRegistros"),
    RemoverCampo("QtdeContas"),
    TrocarCampo({"Banco", 1, 3, F::Numero, "021"}),
    IncluirCampo({"Zeros18", 18, 6, F::Numero, "0"}),
    IncluirCampo({"Zeros24", 24, 6, F::Numero, "0"}),
    IncluirCampo({"Zeros30", 30, 6, F::Numero, "0"}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Banestes", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Conta", 27, 11, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "021"}),
    TrocarCampo({"NomeBanco", 80, 8, F::Texto, "BANESTES"}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Banestes", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// The amount is ten digits in centavos, so the largest one that fits is 99.999.999,99. Positions
// 127 to 129 before it are fixed zeros. The return reader relies on the same places for the
// number, from 63, and for the carteira, at 108.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPF", 4, 14, F::Numero}),
    IncluirCampo({"Conta", 18, 11, F::Numero}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"CodigoMulta", 73, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 74, 9, F::Numero}),
    IncluirCampo({"Zeros89", 89, 2, F::Numero, "0"}),
    IncluirCampo({"Zeros91", 91, 2, F::Numero, "0"}),
    IncluirCampo({"TipoAvalista", 93, 1, F::Numero}),
    IncluirCampo({"CNPJCPFAvalista", 94, 14, F::Numero}),
    IncluirCampo({"Carteira", 108, 1, F::Numero}),
    IncluirCampo({"Zeros127", 127, 3, F::Numero, "0"}),
    TrocarCampo({"ValorDocumento", 130, 10, F::Centavos}),
    IncluirCampo({"BancoCobrador", 140, 3, F::Numero, "021"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero}),
    IncluirCampo({"CodigoEmissao", 148, 2, F::Numero}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"CodigoMora", 161, 1, F::Numero}),
    IncluirCampo({"ValorMora", 162, 12, F::Numero}),
    IncluirCampo({"Mensagem", 352, 40, F::Texto}),
    IncluirCampo({"Zeros392", 392, 2, F::Numero, "0"}),
    IncluirCampo({"Zero394", 394, 1, F::Numero, "0"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Banestes", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Nothing differs from the standard record here, so there is no difference list to merge.
TLayoutCNAB Trailer400() { return PadraoCNAB(TRegistroPadraoCNAB::Trailer400); }

// Document kinds of CNAB 240, both ways: the code is the place in the list.
constexpr std::array<std::string_view, 24> kEspecies240{
    "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR", "NP",
    "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC", "NF", "DD"};

// Pairs a numeric kind code of the CNAB 400 return with the abbreviation stored in the title. Only
// ProcessarRetorno400 searches this table.
struct TEspecie400 {
  int Codigo;
  std::string_view Especie;
};
// Every kind has two codes that lie 20 apart, such as 1 and 21 for DM or 11 and 31 for DS. A code
// outside the table is not an error: the reader stores DV for it.
constexpr TEspecie400 kEspecies400[] = {
    {1, "DM"}, {21, "DM"}, {2, "NP"},  {22, "NP"}, {3, "NS"},  {23, "NS"}, {4, "CS"},
    {24, "CS"}, {5, "RC"}, {25, "RC"}, {10, "LC"}, {30, "LC"}, {11, "DS"}, {31, "DS"},
};

// A day count wider than its field would be cut to its first digits and
// read by the bank as another count: refused instead.
int64_t Dias(int64_t dias, int largura, TVozuTitulo* titulo, const char* oque) {
  // The limit is ten to the power of the width: two digits give 100, so 99 passes and 100 throws.
  // The message names the title by document and bank number so that the user can find it in a
  // large remittance.
  int64_t limite = 1;
  for (int i = 0; i < largura; ++i) limite *= 10;
  if (dias >= limite)
    throw EVidoZizave("Título " + vero::rtl::Trim(titulo->NumeroDocumento) + " (nosso número " +
                      titulo->GetNossoNumero() + "): " + std::to_string(dias) + " dias de " + oque +
                      " não cabem em " + std::to_string(largura) + " dígitos");
  return dias;
}
}  // namespace

// The caller owns the returned object; the owner pointer is only handed on to the constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoBanestes(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBanestes>(owner);
}

namespace {
// Declared ahead of its body because the constructor calls it, while the body needs the segment
// layouts defined further down. Reopening the unnamed namespace in the same source file refers to
// the same function.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// Sets the values that the rest of the class depends on. Numero is written as 021 in the free
// field and compared with the bank field of a 240 return, so it must agree with the 021 defaults
// in the layout tables.
TVozuBancoBanestes::TVozuBancoBanestes(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBanestes);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 21;
  Digito = 3;
  Nome = "Banestes";
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 3;
  TamanhoConta = kTamanhoConta;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 40;
  LayoutVersaoLote = 40;
  CodigosMoraAceitos = "01239";
}

namespace {
TLayoutCNAB LayoutSegmentoP() {
  static const TLayoutBancoCNAB campos{"Banestes", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return campos;
}

TLayoutCNAB LayoutSegmentoQ() {
  static const TLayoutBancoCNAB campos{"Banestes", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return campos;
}

TLayoutCNAB LayoutSegmentoR() {
  static const TLayoutBancoCNAB campos{"Banestes", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return campos;
}

// Segment S is joined from the shared start and its own fields instead of being derived from a
// standard record. The joined list is kept in a static, so it is put together only once.
TLayoutCNAB LayoutSegmentoS() {
  static const std::vector<TCampoCNAB> campos = JuntarLayoutsCNAB({kInicioSegmento, kSegmentoS});
  return campos;
}

// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // Designated initializers have to follow the order in which the struct declares its members, so
  // a new layout goes in its declared place. The plus sign turns the lambda for the batch trailer
  // into a plain function pointer like its neighbours.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &LayoutSegmentoP,
      .SegmentoQ = &LayoutSegmentoQ,
      .SegmentoR = &LayoutSegmentoR,
      .SegmentoS = &LayoutSegmentoS,
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
  };
  return kLayouts;
}
}  // namespace

TTabelaOcorrenciasCNAB TVozuBancoBanestes::OcorrenciasRetorno() { return kOcorrenciasBanestes.RetornoComum; }
TTabelaMotivosCNAB TVozuBancoBanestes::Motivos() { return kOcorrenciasBanestes.Motivos400; }

// These two calls do nothing, so branch and account digits pass without a check. The account
// length matters only for the barcode and is tested in MontarCampoLivre.
void TVozuBancoBanestes::ValidaAgenciaDigito() {}
void TVozuBancoBanestes::ValidaContaDigito() {}

// Gives the two check digits as one text, the second calculated over the number with the first
// already appended. They cannot be worked out separately or swapped. The calculator is taken by
// reference, so the lambda sets up its weights and document again before each run.
std::string TVozuBancoBanestes::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  auto digito = [&calc](const std::string& documento) {
    calc.CalculoPadrao();
    calc.PesoFinal = 13;
    calc.Documento = documento;
    calc.Calcular();
    return std::to_string(calc.Digito);
  };
  const std::string nosso = titulo->GetNossoNumero();
  const std::string d1 = digito(nosso);
  return d1 + digito(nosso + d1);
}

// The full number is used here, whereas the barcode and the CNAB 400 detail cut it to eight digits
// before use.
std::string TVozuBancoBanestes::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBanestes::FormataCodigoCedente(TVozuTitulo*) {
  return Cedente()->Agencia() + "/" + Cedente()->Conta();
}

// Builds 23 digits from number (8), account (11), modality (1) and bank (3), then adds a modulo 10
// and a modulo 11 digit, 25 in all. For number 00000001, account 00000000001 and modality 4, the
// first sum is 11 and gives 9, the second is 66 and gives 0, so the field ends in 02190.
std::string TVozuBancoBanestes::MontarCampoLivre(TVozuTitulo* titulo) {
  // Number and account are cut to their widths first, so the checks below refuse pieces that are
  // too short or contain something other than digits. An account with a hyphen is refused, not
  // stripped.
  const std::string nosso = titulo->GetNossoNumero().substr(0, kTamanhoNossoNumero);
  const std::string conta = vero::rtl::Trim(Cedente()->Conta()).substr(0, kTamanhoConta);
  // An empty modality means 4. A given one is not cut, so a value of two digits throws below.
  const std::string modalidade = Cedente()->Modalidade.empty() ? std::string("4") : Cedente()->Modalidade;
  // The check digits weigh fixed positions: a shorter or longer piece
  // would move the fields and give a barcode no bank reads.
  if (nosso.size() != kTamanhoNossoNumero || !TextoSoDigitos(nosso))
    throw EVidoZizave("Nosso número \"" + nosso + "\" deve ter 8 dígitos no código de barras do " + Nome);
  if (conta.size() != kTamanhoConta || !TextoSoDigitos(conta))
    throw EVidoZizave("Conta \"" + conta + "\" deve ter 11 dígitos no código de barras do " + Nome);
  if (modalidade.size() != 1 || !TextoSoDigitos(modalidade))
    throw EVidoZizave("Modalidade \"" + modalidade + "\" deve ter 1 dígito no código de barras do " + Nome);
  const std::string base = nosso + conta + modalidade + ZerosEsquerda(Numero, 3);

  constexpr std::string_view kPesos10 = "21212121212121212121212";
  int soma = 0;
  // Weights 2 and 1 alternate from the left, starting with 2. Taking 9 from a product above 9
  // equals adding its two digits: 7 times 2 is 14, which counts as 5.
  for (size_t i = 0; i < 23; ++i) {
    const int produto = (base[i] - '0') * (kPesos10[i] - '0');
    soma += produto > 9 ? produto - 9 : produto;
  }
  // The digit lifts the sum to the next multiple of ten: a sum of 11 gives 9. A sum that is
  // already a multiple gives 0, since 10 would not fit in one digit.
  int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;

  constexpr std::string_view kPesos11 = "765432765432765432765432";
  int d2 = 0;
  // The second digit also covers the first, so the whole sum is done again whenever d1 changes.
  // Two passes are the most it can take: raising d1 by one adds 2 and turns a remainder of 1 into
  // 3, while going from 9 to 0 turns it into 5, and both of these have a digit.
  for (;;) {
    const std::string texto = base + std::to_string(d1);
    soma = 0;
    for (size_t i = 0; i < 24; ++i) soma += (texto[i] - '0') * (kPesos11[i] - '0');
    const int resto = soma % 11;
    if (resto != 1) {
      // Remainder 0 gives 0, and remainders 2 to 10 give 9 down to 1, so the result is one
      // character in every case that reaches this line.
      d2 = resto == 0 ? 0 : 11 - resto;
      break;
    }
    // A remainder of 1 has no digit: the first digit moves on and the
    // second is computed again.
    d1 = (d1 + 1) % 10;
  }
  return base + std::to_string(d1) + std::to_string(d2);
}

std::string TVozuBancoBanestes::ComporCampoLivre(TVozuTitulo* titulo) { return MontarCampoLivre(titulo); }

// ---- occurrence and reason tables ----

std::string TVozuBancoBanestes::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // The first list whose occurrence type matches settles the answer, because each path after that
  // test returns. A reason not found there gives either an empty text or, if the list allows other
  // reasons, a generic one: 5 becomes "05 - Outros Motivos". A type without a list gives an empty
  // text.
  for (const TListaMotivosBanestes& l : kListasMotivosBanestes) {
    if (l.Tipo != tipo) continue;
    const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos400, l.Lista, std::to_string(motivo));
    if (m != nullptr) return std::string(m->Texto);
    if (!l.OutrosMotivos) return {};
    // Two digits: a zero before one digit, the first two of a longer code.
    return PadLeft(std::to_string(motivo), 2, '0') + " - Outros Motivos";
  }
  return {};
}

// ---- CNAB 240 remittance ----

void TVozuBancoBanestes::ZerarLote() {
  // Clears everything the batch trailer prints. MontarHeaderRemessa240 calls it first, otherwise a
  // second remittance from the same object would go on numbering from the previous one and add its
  // totals.
  QtdeDetalhesLote = 0;
  QtdTitulosCarteira01 = QtdTitulosOutrasCarteiras = QtdTitulosCarteira13 = 0;
  ValorTitulosCarteira01 = ValorTitulosOutrasCarteiras = ValorTitulosCarteira13 = Currency{};
}

// Returns two records in one text, the file header and the batch header, separated by the CNAB
// record break. The clock is read once, so the two dates cannot fall on different sides of
// midnight.
std::string TVozuBancoBanestes::MontarHeaderRemessa240(int numeroRemessa) {
  ZerarLote();
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string inscricao = c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "2" : "1";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string conta = OnlyNumber(c->Conta());
  const std::string numero = OnlyNumber(std::to_string(numeroRemessa));
  const std::string arquivo = MontarRegistroCNAB(HeaderArquivo240(), 240,
                                                 {
                                                     {"TipoInscricao", inscricao},
                                                     {"CNPJCPF", cnpjcpf},
                                                     {"Conta", conta},
                                                     {"NomeCedente", c->Nome},
                                                     {"DataGeracao", TValorCNAB::Data(agora)},
                                                     {"HoraGeracao", FormatarData("hhnnss", agora)},
                                                     {"NumeroRemessa", numero},
                                                     {"VersaoLayout", LayoutVersaoArquivo},
                                                 });
  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"VersaoLote", LayoutVersaoLote},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Conta", conta},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", numero},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Turns one title into the four segments P, Q, R and S, in that order, and returns them joined.
// All four carry the same occurrence code and take consecutive record numbers. The title enters
// the batch totals only at the end.
std::string TVozuBancoBanestes::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string& carteira = titulo->Carteira();
  // A carteira that is not a number becomes -1, which matches none of the numeric cases below.
  const int64_t numeroCarteira = NumeroOuPadrao(carteira, -1);

  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string conta = OnlyNumber(c->Conta());

  // The first character is just the fallback. It would be wrong for "01", giving 0, and for "13",
  // giving 1, so those are set to 1 and 3 by their numeric value.
  std::string codigoCarteira = PrimeiroOuPadrao(carteira, ' ');
  if (numeroCarteira == 1 || numeroCarteira == 11) codigoCarteira = "1";
  else if (numeroCarteira == 13) codigoCarteira = "3";

  std::string emissao = "4";
  if (c->ResponEmissao == TVozuResponEmissao::tbCliEmite) emissao = "2";
  else if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite) emissao = "1";

  // A kind missing from the list goes out as 99. One that is found takes its place plus one, in
  // two digits: DM is second in the list and gives 02.
  std::string especie = "99";
  for (size_t i = 0; i < kEspecies240.size(); ++i)
    if (titulo->EspecieDoc == kEspecies240[i]) especie = ZerosEsquerda(static_cast<int64_t>(i) + 1, 2);

  // Interest code 3 goes out without a start date, even when the title has one.
  const TDateTime dataMora = titulo->CodigoMora() == "3" ? 0 : titulo->DataMoraJuros;
  // A discount that is absent or being cancelled has no date. The same test serves the first
  // discount in segment P and the second in segment R.
  auto semData = [](TVozuTipoDesconto tipo) {
    return tipo == TVozuTipoDesconto::tdSemTipoDesconto || tipo == TVozuTipoDesconto::tdCancelaDesconto;
  };

  std::string protesto = "0";
  switch (titulo->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: protesto = "1"; break;
    case TVozuCodigoNegativacao::cnProtestarUteis: protesto = "2"; break;
    case TVozuCodigoNegativacao::cnNaoProtestar: protesto = "3"; break;
    case TVozuCodigoNegativacao::cnCancelamento: protesto = "9"; break;
    default: break;
  }
  // An automatic write-off needs a date after the due date. With a due date on the 10th and a
  // write-off on the 25th the record gets code 1 and 15 days; an unset date, or one not later than
  // the due date, gives code 2 and zero days.
  const bool baixa = titulo->DataBaixa > 0 && titulo->DataBaixa > titulo->Vencimento();
  const int64_t diasBaixa = Dias(
      baixa ? DiasEntre(titulo->Vencimento(), titulo->DataBaixa) : 0, 3, titulo,
      "baixa");
  // Both day limits, three digits for the write-off and two for the protest, are checked before
  // the first record number is taken. A title refused for its day count therefore leaves no gap in
  // the numbering.
  const int64_t diasProtesto = Dias(titulo->DiasDeProtesto(), 2, titulo, "protesto");

  std::vector<std::string> segmentos;
  // The counter is raised before use, so the first title gets records 1 to 4 and the second 5 to
  // 8. The number is sent with its check digits attached to fill its ten positions.
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoP(), 240,
      {
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Segmento", "P"},
          {"Ocorrencia", ocorrencia},
          {"Conta", conta},
          {"NossoNumero", titulo->GetNossoNumero() + DigitoNossoNumero(titulo)},
          {"Carteira", codigoCarteira},
          {"EmissaoBoleto", emissao},
          {"DistribuicaoBoleto", CodigoCarteiraEnvio(titulo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", PrimeiroOuPadrao(titulo->CodigoMora(), ' ')},
          {"DataMora", TValorCNAB::Data(dataMora)},
          {"ValorMora", CentesimosCNAB(titulo->ValorMoraJuros)},
          {"CodigoDesconto", CodigoTipoDesconto(titulo->TipoDesconto)},
          {"DataDesconto", TValorCNAB::Data(semData(titulo->TipoDesconto) ? 0 : titulo->DataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", diasBaixa},
      }));
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoQ(), 240,
      {
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Segmento", "Q"},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"LogradouroSacado", s->Logradouro},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", a->Pessoa == TVozuPessoa::pFisica     ? "1"
                                    : a->Pessoa == TVozuPessoa::pJuridica ? "2"
                                                                          : "0"},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
      }));
  // The second discount and the fine travel here. The first two message lines are sent in this
  // segment and again in segment S, which has room for five; missing lines go out empty.
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoR(), 240,
      {
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Segmento", "R"},
          {"Ocorrencia", ocorrencia},
          {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
          {"DataDesconto2", TValorCNAB::Data(semData(titulo->TipoDesconto2) ? 0 : titulo->DataDesconto2)},
          {"ValorDesconto2", titulo->ValorDesconto2},
          {"CodigoMulta", titulo->CodigoMulta == TVozuCodigoMulta::cmValorFixo ? "1" : "2"},
          {"DataMulta", TValorCNAB::Data(titulo->DataMulta)},
          {"PercentualMulta", CentesimosCNAB(titulo->PercentualMulta)},
          {"Mensagem1", LinhaOuVazia(titulo->Mensagem, 0)},
          {"Mensagem2", LinhaOuVazia(titulo->Mensagem, 1)},
      }));
  segmentos.push_back(MontarRegistroCNAB(LayoutSegmentoS(), 240,
                                         {
                                             {"NumeroRegistro", ++QtdeDetalhesLote},
                                             {"Segmento", "S"},
                                             {"Ocorrencia", ocorrencia},
                                             {"Mensagem1", LinhaOuVazia(titulo->Mensagem, 0)},
                                             {"Mensagem2", LinhaOuVazia(titulo->Mensagem, 1)},
                                             {"Mensagem3", LinhaOuVazia(titulo->Mensagem, 2)},
                                             {"Mensagem4", LinhaOuVazia(titulo->Mensagem, 3)},
                                             {"Mensagem5", LinhaOuVazia(titulo->Mensagem, 4)},
                                         }));

  // Counted once the records are built, so a refused title adds nothing.
  if (carteira == "01") {
    // The totals are grouped by rules of their own, not by the code sent in segment P. Carteira
    // 11, for example, is sent as 1 but counted among the others, while 13, 3 and 03 share one
    // group.
    ++QtdTitulosCarteira01;
    ValorTitulosCarteira01 += titulo->ValorDocumento();
  } else if (carteira == "13" || numeroCarteira == 3) {
    ++QtdTitulosCarteira13;
    ValorTitulosCarteira13 += titulo->ValorDocumento();
  } else {
    ++QtdTitulosOutrasCarteiras;
    ValorTitulosOutrasCarteiras += titulo->ValorDocumento();
  }
  return JuntarRegistrosCNAB(segmentos);
}

// Works from the counters alone and ignores the records passed in, so it has to run after the last
// title and before the next header. The file trailer needs no values because its layout defaults
// supply them.
std::string TVozuBancoBanestes::MontarTrailerRemessa240(const std::vector<std::string>&) {
  // The two extra records are the batch header and this trailer: two titles make 8 segments, so 10
  // is written.
  const std::string lote = MontarRegistroCNAB(kTrailerLote240, 240,
                                              {
                                                  {"QtdRegistrosLote", QtdeDetalhesLote + 2},
                                                  {"QtdTitulosOutrasCarteiras", QtdTitulosOutrasCarteiras},
                                                  {"ValorTitulosOutrasCarteiras", ValorTitulosOutrasCarteiras},
                                                  {"QtdTitulosCarteira13", QtdTitulosCarteira13},
                                                  {"ValorTitulosCarteira13", ValorTitulosCarteira13},
                                                  {"QtdTitulosCarteira01", QtdTitulosCarteira01},
                                                  {"ValorTitulosCarteira01", ValorTitulosCarteira01},
                                              });
  return lote + kQuebraRegistroCNAB + MontarRegistroCNAB(TrailerArquivo240(), 240, {});
}

// ---- CNAB 400 remittance ----

std::string TVozuBancoBanestes::ContaRemessa400() {
  const TVozuCedente* c = Cedente();
  const std::string conta = vero::rtl::Trim(c->Conta());
  const std::string semPrimeiro = conta.size() > 1 ? conta.substr(1, kTamanhoConta) : std::string();
  return OnlyNumber(semPrimeiro + vero::rtl::Trim(c->ContaDigito));
}

// Appends the first record without clearing the vector, so the caller should pass an empty one:
// later records number themselves from its size. The remittance number is not used in this format.
void TVozuBancoBanestes::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                            {
                                                                {"Conta", ContaRemessa400()},
                                                                {"NomeCedente", Cedente()->Nome},
                                                                {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                            })));
}

void TVozuBancoBanestes::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();

  // Stays 0 when the guarantor has no document, whatever person type is set. With a document it is
  // 1, 2 or, for another person type, 9.
  std::string tipoAvalista = "0";
  if (!a->CNPJCPF.empty())
    tipoAvalista = a->Pessoa == TVozuPessoa::pFisica ? "1" : a->Pessoa == TVozuPessoa::pJuridica ? "2" : "9";

  // Bank-issued and pre-issued slips carry the same codes: the bank prints both.
  const bool clienteEmite = c->ResponEmissao == TVozuResponEmissao::tbCliEmite ||
                            c->ResponEmissao == TVozuResponEmissao::tbBancoNaoReemite;

  std::string instrucoes;
  // A protest date after the due date takes the whole four-character field: five days after gives
  // P605, and the two instructions of the title are not sent. Otherwise each instruction fills two
  // characters, so "5" and an empty one give 0500.
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    const auto dias = DiasEntre(titulo->Vencimento(), titulo->DataProtesto());
    instrucoes = "P6" + ZerosEsquerda(Dias(dias, 2, titulo, "protesto"), 2);
  } else {
    instrucoes = PadLeft(vero::rtl::Trim(titulo->Instrucao1), 2, '0') +
                 PadLeft(vero::rtl::Trim(titulo->Instrucao2), 2, '0');
  }

  // Eight digits plus two check digits fill the ten positions of the field.
  const std::string nosso = titulo->GetNossoNumero().substr(0, kTamanhoNossoNumero) + DigitoNossoNumero(titulo);
  // The carteira goes through a number before its first digit is taken, so "01" gives 1 and not 0.
  // A discount date counts from day 36526, which is 1 January 2000; anything earlier is passed as
  // no date. The sequence is the current vector size plus one, so the first title after the header
  // is record 2.
  std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPF", PadRight(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 14, '0')},
          {"Conta", ContaRemessa400()},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", PadRight(nosso, 10, '0')},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "1" : "0"},
          {"PercentualMulta", CentesimosCNAB(titulo->PercentualMulta)},
          {"TipoAvalista", tipoAvalista},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"Carteira", std::to_string(NumeroOuPadrao(titulo->Carteira(), 0)).substr(0, 1)},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", clienteEmite ? "00501" : "00000"},
          {"CodigoEmissao", clienteEmite ? "01" : "21"},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", instrucoes},
          {"CodigoMora", titulo->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia ? "0" : "1"},
          {"ValorMora", CentesimosCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + s->Numero},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Mensagem", LinhaOuVazia(titulo->Mensagem, 0)},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      });
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuBancoBanestes::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // The size is read before the trailer is added: a header and three titles make it record 5.
  remessa.push_back(MontarRegistroCNAB(Trailer400(), 400, {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}}));
}

// ---- return readers ----

void TVozuBancoBanestes::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  // Reads with the standard layouts, not this bank's own ones. Lines are told apart by position 8,
  // and by position 14 for segments; the indexes are one lower because the text counts from 0.
  // Each segment T creates a title, and the segment U after it completes that same title.
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB pT = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB pU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  if (retorno.empty()) throw EVidoZizave(boleto->NomeArqRetorno + " está vazio.");
  TVozuTitulo* titulo = nullptr;
  for (const std::string& linha : retorno) {
    // Lines of any other length are skipped without an error. This also guarantees that the fixed
    // indexes used below lie inside the text.
    if (linha.size() != 240) continue;
    const char tipo = linha[7];
    const char segmento = linha[13];
    if (tipo == '0') {
      // An unreadable bank number becomes -1, which can never equal Numero, so the file is
      // refused.
      if (NumeroOuPadrao(LerCampoCNAB(pH, "Banco", linha), -1) != Numero)
        throw EVidoZizave(boleto->NomeArqRetorno + " não é um arquivo do " + Nome);
      // The flag decides whether the file defines the assignor or has to match it. The mismatch
      // tests come before the list is cleared, so a file refused here leaves the titles already
      // loaded in place.
      if (boleto->LeCedenteRetorno) {
        c->SetConta(std::to_string(NumeroOuPadrao(LerCampoCNAB(pH, "Conta", linha), 0)));
        c->Nome = TextoRetornoCNAB(LerCampoCNAB(pH, "NomeCedente", linha));
        if (linha[17] == '1') {
          c->SetTipoInscricao(TVozuPessoaCedente::pFisica);
          // A CPF has 11 digits and takes only the right end of the 14-position field, so the
          // leading filler is left out.
          c->SetCNPJCPF(CampoLinha(linha, 22, 32));
        } else {
          c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
          c->SetCNPJCPF(LerCampoCNAB(pH, "CNPJCPF", linha));
        }
      } else {
        // Numbers, so leading zeros on either side do not matter.
        if (NumeroOuPadrao(LerCampoCNAB(pH, "CNPJCPF", linha), 0) !=
            NumeroOuPadrao(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), -1))
          throw EVidoZizave("CNPJ\\CPF do arquivo inválido.");
        // The defaults differ on purpose of the comparison, 0 for the file and -1 for the
        // assignor: two unreadable accounts must not count as a match.
        if (NumeroOuPadrao(LerCampoCNAB(pH, "Conta", linha), 0) != NumeroOuPadrao(OnlyNumber(c->Conta()), -1))
          throw EVidoZizave("Conta do arquivo inválida.");
      }
      const TDateTime data = LerDataCNAB(pH, "DataGeracao", linha);
      // Today stands in for a missing file date. This matters further on, because the same date
      // fills in for a missing due date in segment T and a missing occurrence date in segment U.
      boleto->DataArquivo = data != 0 ? data : vero::rtl::Date();
      boleto->ListadeBoletos()->Clear();
      // The list has just been emptied, so the pointer must be dropped too. Otherwise a segment U
      // arriving before the next T would write to a title that is no longer in the list.
      titulo = nullptr;
    }
    if (tipo == '1' && linha[8] != 'T')
      throw EVidoZizave(boleto->NomeArqRetorno + " não é um arquivo de retorno.");
    if (tipo == '3' && segmento == 'T') {
      titulo = boleto->CriarTituloNaLista();
      const T ocorrencia =
          TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuPadrao(LerCampoCNAB(pT, "Ocorrencia", linha), 0)));
      titulo->OcorrenciaOriginal()->Tipo = ocorrencia;
      titulo->SetNossoNumero(CampoLinha(linha, 38, 45));
      titulo->SetCarteira(LerCampoCNAB(pT, "Carteira", linha));
      titulo->NumeroDocumento = LerCampoCNAB(pT, "NumeroDocumento", linha);
      const TDateTime vencimento = LerDataCNAB(pT, "Vencimento", linha);
      titulo->SetVencimento(vencimento != 0 ? vencimento : boleto->DataArquivo);
      titulo->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", linha));
      titulo->SeuNumero = LerCampoCNAB(pT, "SeuNumero", linha);
      titulo->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", linha);
      TVozuSacado* s = titulo->Sacado();
      const char pessoa = linha[132];
      if (pessoa == '1') {
        s->Pessoa = TVozuPessoa::pFisica;
        s->CNPJCPF = CampoLinha(linha, 138, 148);
      } else if (pessoa == '2') {
        s->Pessoa = TVozuPessoa::pJuridica;
        s->CNPJCPF = CampoLinha(linha, 135, 148);
      } else {
        s->Pessoa = TVozuPessoa::pOutras;
        s->CNPJCPF = vero::rtl::Trim(LerCampoCNAB(pT, "CNPJCPFSacado", linha));
      }
      s->NomeSacado = TextoRetornoCNAB(LerCampoCNAB(pT, "NomeSacado", linha));
      // Four reasons of two characters each start at 214, 216, 218 and 220. Blank pairs are
      // skipped, so each stored code has its description at the same place in the other list.
      for (int de = 214; de <= 220; de += 2) {
        const std::string motivo = CampoLinha(linha, de, de + 1);
        if (vero::rtl::Trim(motivo).empty()) continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            Banco()->DescricaoMotivoRejeicao(ocorrencia, static_cast<int>(NumeroOuPadrao(motivo, 0))));
      }
      // Codes 1 to 24 are turned back into kinds by taking one off for the index, so 2 gives DM.
      // Code 32 lies outside the list and is handled by itself; any other code leaves the kind
      // empty.
      const int64_t especie = NumeroOuPadrao(CampoLinha(linha, 222, 223), -1);
      if (especie >= 1 && especie <= static_cast<int64_t>(kEspecies240.size()))
        titulo->EspecieDoc = std::string(kEspecies240[static_cast<size_t>(especie - 1)]);
      else
        titulo->EspecieDoc = especie == 32 ? "BDP" : "";
    } else if (tipo == '3' && segmento == 'U' && titulo != nullptr) {
      // These amounts belong to the title created by the last segment T. A segment U with no T
      // before it has no title to fill and is passed over by the test above.
      titulo->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", linha).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", linha);
      titulo->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", linha);
      titulo->ValorIOF = LerValorCNAB(pU, "ValorIOF", linha);
      titulo->ValorPago = LerValorCNAB(pU, "ValorPago", linha);
      titulo->ValorRecebido = LerValorCNAB(pU, "ValorLiquido", linha);
      titulo->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", linha);
      titulo->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", linha);
      const TDateTime ocorrida = LerDataCNAB(pU, "DataOcorrencia", linha);
      titulo->DataOcorrencia = ocorrida != 0 ? ocorrida : boleto->DataArquivo;
    }
  }
}

// Checks the first two lines, then makes one title from each record of type 1. The bank number is
// verified before the line count, so a short file from another bank is reported as the wrong bank
// and not as empty.
void TVozuBancoBanestes::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400);
  const TLayoutCNAB pD = PadraoCNAB(TRegistroPadraoCNAB::DetalheRetorno400);
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // The assignor's inscription is on the second line: without one there is nothing to read.
  auto vazio = [boleto] {
    return EVidoZizave("O Arquivo de Retorno (" + boleto->NomeArqRetorno +
                       ")\r\nestá vazio.\r\n Não há dados para processar");
  };
  if (retorno.empty()) throw vazio();
  const std::string& cabecalho = retorno[0];
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", cabecalho));
  if (retorno.size() < 2) throw vazio();

  const std::string nome = LerTextoCNAB(pH, "NomeCedente", cabecalho);
  const std::string conta = vero::rtl::Trim(CampoLinha(cabecalho, 27, 37));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", cabecalho);
  const std::string& segunda = retorno[1];
  const bool cpf = NumeroOuPadrao(LerCampoCNAB(pD, "TipoInscricao", segunda), 0) == 1;
  // For a CPF only the last 11 of the 14 positions are taken, so that the text can be compared
  // directly with the digits of the assignor.
  const std::string cnpjcpf = cpf ? CampoLinha(segunda, 7, 17) : LerCampoCNAB(pD, "CNPJCPF", segunda);

  if (!boleto->LeCedenteRetorno) {
    if (cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF())) throw EVidoZizave("CNPJ\\CPF do arquivo inválido");
    const std::string digitosConta = OnlyNumber(c->Conta());
    // Compares only as many digits as the file carries, from the right: a registered 0012345678901
    // matches 12345678901 in the file. The match is by text, unlike the 240 reader, so leading
    // zeros in the file do count.
    const std::string direita =
        digitosConta.size() > conta.size() ? digitosConta.substr(digitosConta.size() - conta.size()) : digitosConta;
    if (conta != direita) throw EVidoZizave("Agencia\\Conta do arquivo inválido");
  }
  // The assignor is filled from the file even when it was only being checked. Because the checks
  // throw first, nothing is overwritten by a file that does not match, but a longer registered
  // account is replaced by the one in the file.
  c->SetTipoInscricao(cpf ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetConta(conta);
  boleto->ListadeBoletos()->Clear();

  // Starts after the header and stops before the last line, which is taken as the trailer and not
  // read. A file of two lines therefore gives no titles.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty() || l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = LerCampoCNAB(pD, "SeuNumero", l);
    t->NumeroDocumento = LerCampoCNAB(pD, "NumeroDocumento", l);
    const T ocorrencia = TipoOcorrenciaDoCodigo(static_cast<int>(NumeroOuPadrao(LerCampoCNAB(pD, "Ocorrencia", l), 0)));
    t->OcorrenciaOriginal()->Tipo = ocorrencia;
    // Five reasons of two characters lie from 319 to 328. A blank pair is kept as 00, so the code
    // list has five entries, but 00 gets no description. The two lists therefore do not match
    // place by place here, unlike in the 240 reader.
    for (int de = 319; de <= 327; de += 2) {
      std::string motivo = CampoLinha(l, de, de + 1);
      if (motivo == "  ") motivo = "00";
      t->MotivoRejeicaoComando.push_back(motivo);
      if (motivo != "00")
        t->DescricaoMotivoRejeicaoComando.push_back(
            Banco()->DescricaoMotivoRejeicao(ocorrencia, static_cast<int>(NumeroOuPadrao(motivo, 0))));
    }
    t->DataOcorrencia = LerDataCNAB(pD, "DataOcorrencia", l);
    // A blank kind becomes 99, while a filled one that is not in the table keeps the DV set before
    // the search.
    const std::string especie = CampoLinha(l, 174, 175);
    if (especie == "  ") {
      t->EspecieDoc = "99";
    } else {
      const int64_t codigo = NumeroOuPadrao(especie, 0);
      t->EspecieDoc = "DV";
      for (const TEspecie400& e : kEspecies400)
        if (e.Codigo == codigo) t->EspecieDoc = std::string(e.Especie);
    }
    t->SetVencimento(LerDataCNAB(pD, "Vencimento", l));
    t->SetValorDocumento(ValorRetornoCNAB(CampoLinha(l, 156, 165)));
    t->ValorIOF = LerValorCNAB(pD, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(pD, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(pD, "ValorDesconto", l);
    t->ValorPago = LerValorCNAB(pD, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(pD, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(pD, "ValorOutrosCreditos", l);
    // The amount paid is kept whole in ValorPago, and this one is net of the collection cost:
    // 100,00 paid with a cost of 2,50 leaves 97,50.
    t->ValorRecebido = LerValorCNAB(pD, "ValorRecebido", l) - LerValorCNAB(pD, "ValorDespesaCobranca", l);
    // Takes the eight digits of the number and leaves the two check digits at 71 and 72 behind, as
    // the remittance writes them apart.
    t->SetNossoNumero(CampoLinha(l, 63, 70));
    t->SetCarteira(CampoLinha(l, 108, 108));
    t->ValorDespesaCobranca = LerValorCNAB(pD, "ValorDespesaCobranca", l);
    // The occurrence date also serves as credit and write-off date. When the field is zero or
    // unreadable both keep the values they had in the new title.
    if (NumeroOuPadrao(LerCampoCNAB(pD, "DataOcorrencia", l), 0) != 0) {
      t->DataCredito = LerDataCNAB(pD, "DataOcorrencia", l);
      t->DataBaixa = t->DataCredito;
    }
    t->CodigoLiquidacao = CampoLinha(l, 83, 84);
  }
}

}  // namespace vero::boleto
