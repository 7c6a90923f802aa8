/*
 * Turns a title into the remessa records of bank 274, in CNAB 400 or CNAB 240, and supplies its
 * free field, printed numbers and return-file positions. The records built here come from field
 * tables, mostly the standard record plus differences, and the Montar methods fill them by field
 * name. In CNAB 400 a title appends lines to a shared vector whose size gives the next sequence
 * number; in CNAB 240 it yields three segments numbered from its place in the list.
 * LayoutVersaoArquivo selects the CNAB 400 variants. Two members keep state between calls: the
 * last list index and the flag for a CNAB 400 return being read.
 */
#include "boleto/banks/VozuBancoBradescoMoneyPlus.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "boleto/banks/tabelas/VozuBancoMoneyPlusOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
using ParEspecie = std::pair<std::string_view, std::string_view>;

// Keys are upper case because Procurar compares them exactly and CodigoEspecieDoc upper-cases the
// title's text first; a key added in lower case would never match.
constexpr ParEspecie kEspecies240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"}, {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"},
};

// The 400 list differs from the 240 one only from code 23 on: PF, not NF.
constexpr ParEspecie kEspecies400[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"}, {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"PF", "23"},  {"DD", "24"},  {"CPR", "25"}, {"WT", "26"}, {"DAE", "27"}, {"DAM", "28"},
    {"DAU", "29"}, {"EC", "30"},  {"CC", "31"},  {"BP", "32"},  {"OU", "99"},
};

// Layout version 2 of the 400 file: its own short list.
constexpr ParEspecie kEspecies400Versao2[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
    {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"},
};

using F = TFormatoCampoCNAB;
using vero::rtl::TDateTime;

// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Record 1 over the standard detail. The variant fields (63-65, 93, 94,
// 106, 107-108, 157-160) are texts: layout version 2 blanks most of them.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    TrocarCampo({"SeuNumero", 38, 15, F::Texto}),
    IncluirCampo({"Zeros", 2, 19, F::Numero, "0"}),
    IncluirCampo({"Zero", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"CodigoBanco", 63, 3, F::Texto}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Texto}),
    IncluirCampo({"Rateio", 94, 1, F::Texto}),
    IncluirCampo({"EnderecamentoDebito", 106, 1, F::Texto}),
    IncluirCampo({"Parcela", 107, 2, F::Texto}),
    IncluirCampo({"BancoCobranca", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Identificacao", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"ValorMoraJuros", 161, 13, F::Numero}),
    IncluirCampo({"MensagemSacado", 315, 12, F::Texto}),
    IncluirCampo({"AvalistaOuMensagem", 335, 60, F::Texto}),
};
// The table is put together on the first call and then lives as long as the program, so a layout
// handed out here stays usable after the function returns. The segment functions below work the
// same way.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"MoneyPlus", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}
// The key of the title's invoice follows record 1.
constexpr TCampoCNAB kChaveNFe400[] = {{"ChaveNFe", 401, 44, F::Texto}};

// Record 2 of layout version 3: four message lines and the payer's address.
constexpr TCampoCNAB kMensagemVersao3[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem1", 2, 80, F::Texto},
    {"Mensagem2", 82, 80, F::Texto},
    {"Mensagem3", 162, 80, F::Texto},
    {"Mensagem4", 242, 80, F::Texto},
    {"NumeroSacado", 322, 6, F::Texto},
    {"BairroSacado", 328, 20, F::Texto},
    {"UFSacado", 348, 2, F::Texto},
    {"CidadeSacado", 350, 30, F::Texto},
    {"", 380, 15, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Record 7 of layout version 2: the guarantor's address.
constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "7"},
    {"LogradouroAvalista", 2, 45, F::Texto},
    {"CEPAvalista", 47, 8, F::Texto},
    {"CidadeAvalista", 55, 20, F::Texto},
    {"UFAvalista", 75, 2, F::Texto},
    {"", 77, 290, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Numero},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The changed columns have to stay gapless: Carteira fills 38 to 40, the zeros 41 to 45,
// NossoNumero 46 to 56, its digit 57 and CaracTitulo 58. Widening one field means moving those
// after it.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"Carteira", 38, 3, F::Numero}),
    IncluirCampo({"Zeros", 41, 5, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 46, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 57, 1, F::Texto}),
    IncluirCampo({"CaracTitulo", 58, 1, F::Numero}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "1"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"MoneyPlus", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// No guarantor in segment Q.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
    TrocarCampo({"CNPJCPFAvalista", 155, 15, F::Numero, "0"}),
    RemoverCampo("NomeAvalista"),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"MoneyPlus", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// Segment R carries the fine only: the second and third discounts are zeros.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    TrocarCampo({"DataMulta", 67, 8, F::Numero}),
    RemoverCampo("Zero231"),
    IncluirCampo({"AvisoDebito", 231, 1, F::Numero, "3"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"MoneyPlus", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Holds the addresses of the functions, not their results, so handing the set to the base in the
// constructor builds no table; each one is built when its function is first called. The returned
// reference stays valid because the set is static.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Detalhe400 = &Detalhe400,
  };
  return kLayouts;
}

// The fine of CNAB 400 in percent: a fixed fine is taken as a share of the
// title's amount.
double PercentualMultaRemessa(TVozuTitulo* titulo) {
  // With MultaValorFixo set, PercentualMulta holds an amount of money rather than a rate. A fixed
  // fine of 5.00 on a title of 200.00 gives 5 / 200 * 100 = 2.5 percent. A title amount of zero or
  // less yields 0, which also avoids the division by zero.
  if (!titulo->MultaValorFixo) return titulo->PercentualMulta;
  const double documento = titulo->ValorDocumento().ToDouble();
  return documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
}

// A record of another width than its table's would shift the bank's reading.
void ConferirLargura(const std::string& registro, size_t largura, TVozuTitulo* titulo, std::string_view qual) {
  // The size counts bytes, so a character stored in two bytes takes two positions. The exception
  // stops the title before the odd record is added, but record 1 of the same title is already in
  // the caller's vector by then.
  if (registro.size() != largura)
    throw EVidoZizave("Registro " + std::string(qual) + " do título " + titulo->NumeroDocumento + " com " +
                      std::to_string(registro.size()) + " posições em vez de " + std::to_string(largura));
}

// The list's length is deduced from the array, so lists of different sizes share this one search.
template <size_t N>
const std::string_view* Procurar(const ParEspecie (&lista)[N], const std::string& especie) {
  // The result points into the constant list and needs no freeing. A null result means the species
  // is not listed, and each caller chooses its own fallback for that.
  for (const auto& par : lista)
    if (especie == par.first) return &par.second;
  return nullptr;
}
}  // namespace

// The caller owns the new object; the owner pointer is only passed on to the base constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoMoneyPlus(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBradescoMoneyPlus>(owner);
}

// The direct base is TVozuBancoClass, so nothing is inherited from TVozuBancoBradesco despite the
// similar name: a change to that bank's layouts or digit rule does not reach this class.
TVozuBancoBradescoMoneyPlus::TVozuBancoBradescoMoneyPlus(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasMoneyPlus);
  Numero = 274;
  Digito = 7;
  Nome = "MONEYPLUS";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  // This starting value is neither 2 nor 3, so until it is changed the CNAB 400 detail takes its
  // general form and MontarDetalheRemessa400 adds neither the version 3 message record nor the
  // version 2 guarantor record.
  LayoutVersaoArquivo = 84;
  LayoutVersaoLote = 42;
  DensidadeGravacao = "06250";
  PesoInicialNossoNumero = 2;
  PesoFinalNossoNumero = 7;
  IdentificacaoSistema = "MX";
  DigitosSequenciaRemessa = 7;
}

// Remainder 1 has no decimal digit: the bank prints "P".
std::string TVozuBancoBradescoMoneyPlus::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  if (calc.Resto == 1) return "P";
  if (calc.Resto == 0) return "0";
  // Remainders 2 to 10 give the digits 9 to 1; a remainder of 4, for example, gives "7". The two
  // cases above have to come first, since 11 minus 1 or 0 would print two characters and widen
  // every field that holds the digit. Resto must already be computed when this is called.
  return std::to_string(11 - calc.Resto);
}

// Carteira and number as the title holds them: nothing added or cut.
std::string TVozuBancoBradescoMoneyPlus::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  // The parts add up to the 25 positions of a barcode's free field: 4 for the agency, 2 for the
  // carteira, 11 for the number, 7 for the account and the closing "0". Only the agency and the
  // account are fitted to width here, so the carteira and number must arrive at full length. An
  // account "12345" becomes "0012345"; a longer one keeps its last seven characters.
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() + titulo->GetNossoNumero() +
         PadLeft(vero::rtl::RightStr(c->Conta(), 7), 7, '0') + "0";
}

// The same species has different codes by layout: "dm" is upper-cased to "DM" and gives "02" in
// CNAB 240 and in the general CNAB 400 list, but "01" in version 2. The CNAB 240 test comes first,
// so the file version matters only for CNAB 400.
std::string TVozuBancoBradescoMoneyPlus::CodigoEspecieDoc(TVozuTitulo* titulo) {
  const std::string especie = vero::rtl::UpperCase(titulo->EspecieDoc);
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) {
    const std::string_view* codigo = Procurar(kEspecies240, especie);
    // An unlisted species is sent as "99" here, while the two CNAB 400 paths below treat it
    // differently.
    return codigo != nullptr ? std::string(*codigo) : "99";
  }
  if (LayoutVersaoArquivo == 2) {
    const std::string_view* codigo = Procurar(kEspecies400Versao2, especie);
    // An unlisted species passes through exactly as the title holds it, not upper-cased, so a
    // title that already carries a two-digit code keeps it.
    return codigo != nullptr ? std::string(*codigo) : titulo->EspecieDoc;
  }
  const std::string_view* codigo = Procurar(kEspecies400, especie);
  // An unlisted species gives an empty text here, with neither "99" nor the title's own text in
  // its place.
  return codigo != nullptr ? std::string(*codigo) : std::string();
}

std::string TVozuBancoBradescoMoneyPlus::FormataNossoNumero(TVozuTitulo* titulo) {
  // Carteira "09", number "00000000123" and digit "P" would print as "09/00000000123-P". The digit
  // comes without separator or padding, and "P" is a valid value, so callers must not read it as a
  // number.
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradescoMoneyPlus::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  // Converting the account to an integer drops its leading zeros: agency "0001", account "0012345"
  // and digit "6" give "0001 / 12345-6". An account that is not a plain number prints as 0 instead
  // of raising an error.
  return vero::rtl::RightStr(c->Agencia(), 4) + " / " + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) +
         "-" + c->ContaDigito;
}

// These accessors open the tables of the unnamed namespace to code outside this source. They
// return the very tables the Montar methods write with, so positions read through them cannot
// drift from the records.
TLayoutCNAB TVozuBancoBradescoMoneyPlus::LayoutDetalhe400() { return Detalhe400(); }
TLayoutCNAB TVozuBancoBradescoMoneyPlus::LayoutMensagemVersao3() { return kMensagemVersao3; }
TLayoutCNAB TVozuBancoBradescoMoneyPlus::LayoutAvalista400() { return kAvalista400; }

// Builds record 1 without upper-casing it; MontarDetalheRemessa400 does that when it adds the
// line. registrosGravados is the count of records already in the file, and the record numbers
// itself one higher.
std::string TVozuBancoBradescoMoneyPlus::MontarRegistroDetalhe400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const bool versao2 = LayoutVersaoArquivo == 2;
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);

  std::string avalistaOuMensagem;
  // Columns 335 to 394 have two uses. Version 2 puts the first message line there, or leaves the
  // text empty when there is none. Other versions put the guarantor there, with the document
  // zero-filled to 14 and the name blank-filled to 40, so that the name starts in the same column
  // for each document length up to 14.
  if (versao2) {
    if (!titulo->Mensagem.empty()) avalistaOuMensagem = titulo->Mensagem[0];
  } else {
    avalistaOuMensagem = CodigoTipoSacadoAvalista(titulo) + PadLeft(OnlyCPFCNPJAlphaNum(a->CNPJCPF), 14, '0') +
                         PadRight(a->NomeAvalista, 40);
  }
  // An unset date is 0 and falls below the limit as well. The comparison includes the limit
  // itself, so 1 January 2000 is still written.
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;

  // Values meet their fields by name, not by position in this list, so a field renamed in
  // kDifDetalhe400 must be renamed here too.
  TValoresCNAB valores{
      {"Carteira", NumeroOuZero(titulo->Carteira())},
      {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
      {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
      {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
      {"SeuNumero", titulo->SeuNumero},
      {"CodigoBanco", versao2 ? "274" : "000"},
      {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
      {"PercentualMulta", CentesimosParCNAB(PercentualMultaRemessa(titulo))},
      {"NossoNumero", nossoNumero},
      {"DigitoNossoNumero", digito},
      {"DescontoDiario", titulo->ValorDescontoDiario},
      {"CarteiraEnvio", versao2 ? std::string() : CodigoCarteiraEnvio(titulo)},
      {"Rateio", versao2 ? "" : "N"},
      {"EnderecamentoDebito", versao2 ? "" : "2"},
      {"Parcela", versao2 ? "01" : ""},
      {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
      {"NumeroDocumento", titulo->NumeroDocumento},
      {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
      {"ValorDocumento", titulo->ValorDocumento()},
      {"EspecieDoc", CodigoEspecieDoc(titulo)},
      {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
      {"Instrucoes", versao2 ? std::string() : CodigoProtestoBaixa(titulo)},
      {"ValorMoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
      {"DataDesconto", TValorCNAB::Data(dataDesconto)},
      {"ValorDesconto", titulo->ValorDesconto},
      {"ValorIOF", titulo->ValorIOF},
      {"ValorAbatimento", titulo->ValorAbatimento},
      {"TipoSacado", CodigoTipoSacado(titulo)},
      {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
      {"NomeSacado", s->NomeSacado},
      {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
      {"MensagemSacado", s->Aviso},
      {"CEPSacado", s->CEP},
      {"AvalistaOuMensagem", avalistaOuMensagem},
      {"Sequencia", registrosGravados + 1},
  };
  // Without an invoice the record stays at 400 positions, and this test also keeps GetObject(0)
  // from being asked of an empty list. With one, the 44-character key goes in columns 401 to 444,
  // hence the width of 444. Only the first invoice's key is sent, however many the title holds.
  if (titulo->ListaDadosNFe()->Count() == 0) return MontarRegistroCNAB(Detalhe400(), 400, valores);
  valores.emplace_back("ChaveNFe", titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe);
  return MontarRegistroCNAB({Detalhe400(), TLayoutCNAB(kChaveNFe400)}, 444, valores);
}

std::string TVozuBancoBradescoMoneyPlus::MontarRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuSacado* s = titulo->Sacado();
  const std::vector<std::string>& m = titulo->Mensagem;
  // The four 80-wide lines fill columns 2 to 321, right up to NumeroSacado at 322. LinhaOuVazia
  // stands in for lines the title does not have, so a title with two messages is fine; a fifth
  // line and later ones are not sent.
  return MontarRegistroCNAB(kMensagemVersao3, 400,
                            {
                                {"Mensagem1", LinhaOuVazia(m, 0)},
                                {"Mensagem2", LinhaOuVazia(m, 1)},
                                {"Mensagem3", LinhaOuVazia(m, 2)},
                                {"Mensagem4", LinhaOuVazia(m, 3)},
                                {"NumeroSacado", s->Numero},
                                {"BairroSacado", s->Bairro},
                                {"UFSacado", s->UF},
                                {"CidadeSacado", s->Cidade},
                                {"Sequencia", registrosGravados + 1},
                            });
}

// In version 2, record 1 uses the guarantor's columns for a message, so guarantor data travels
// only in this record. The caller writes it only when the guarantor has a name.
std::string TVozuBancoBradescoMoneyPlus::MontarRegistroAvalista400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  std::string nossoNumero, digito;
  // The check digit written below comes from this call, while the number itself is read straight
  // from the title.
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  return MontarRegistroCNAB(kAvalista400, 400,
                            {
                                {"LogradouroAvalista", a->Logradouro},
                                {"CEPAvalista", OnlyNumber(a->CEP)},
                                {"CidadeAvalista", a->Cidade},
                                {"UFAvalista", a->UF},
                                {"Carteira", titulo->Carteira()},
                                {"Agencia", OnlyNumber(c->Agencia())},
                                {"Conta", c->Conta()},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", titulo->GetNossoNumero()},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

// Appends one title's records in file order: the detail, the optional message, then the version 3
// message or the version 2 guarantor record. These last two exclude each other because each asks
// for a different LayoutVersaoArquivo.
void TVozuBancoBradescoMoneyPlus::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  // Reads the vector's size anew at each use, so each record is numbered after those already
  // added. If the vector holds one line, record 1 gets 2, a message record 3 and a guarantor
  // record 4; with no message record, the guarantor record gets 3. A count taken once at the top
  // would repeat numbers.
  auto gravados = [&remessa] { return static_cast<int>(remessa.size()); };
  remessa.push_back(MaiusculasRemessa(MontarRegistroDetalhe400(titulo, gravados())));
  const std::string mensagem = ComporRegistroMensagem400(titulo, gravados());
  if (!mensagem.empty()) {
    // The base's message record is joined by hand: an odd assignor field
    // would change its width.
    ConferirLargura(mensagem, 400, titulo, "de mensagem");
    remessa.push_back(MaiusculasRemessa(mensagem));
  }
  // An unset protest date is 0 and so never passes a real due date, which leaves this record out
  // for titles without protest.
  if (titulo->DataProtesto() > titulo->Vencimento() && LayoutVersaoArquivo == 3)
    remessa.push_back(MaiusculasRemessa(MontarRegistroMensagem400(titulo, gravados())));
  if (!titulo->Sacado()->NomeAvalista().empty() && LayoutVersaoArquivo == 2)
    remessa.push_back(MaiusculasRemessa(MontarRegistroAvalista400(titulo, gravados())));
}

// Titles are normally asked for in list order, so the entry after the last hit is tried first and
// a whole file costs one pass over the list. A title asked for out of order, or twice in a row,
// falls back to the full search, and its result becomes the new starting point. The comparison is
// by pointer, so an equal copy of a title does not match.
int TVozuBancoBradescoMoneyPlus::IndiceDoTitulo(TVozuTitulo* titulo) {
  const TListadeBoletos* lista = VidoZizave()->ListadeBoletos();
  const int seguinte = fUltimoIndice + 1;
  if (seguinte < lista->Count() && lista->GetObject(seguinte) == titulo) return fUltimoIndice = seguinte;
  fUltimoIndice = lista->IndexOf(titulo);
  return fUltimoIndice;
}

// Record numbers follow from the title's index alone: index 0 takes 1, 2 and 3, and index 2 takes
// 7, 8 and 9. This holds only while each title writes exactly the three segments P, Q and R; a
// further segment would need the factor 3 changed. A negative index is raised to 0, so a title
// outside the list is numbered like the first one.
std::string TVozuBancoBradescoMoneyPlus::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string banco = ZerosEsquerda(Numero, 3);
  // Three records per title from its place in the list; the batch count is
  // left to the trailer.
  const int64_t primeiro = 3 * static_cast<int64_t>(std::max(IndiceDoTitulo(titulo), 0)) + 1;

  // Both a protest date and a positive number of days are required. If either is missing, the
  // segment carries code "3" with zero days, so code and days cannot contradict each other.
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // The write-off date has to fall after the due date. A date fifteen days later sends code "1"
  // with 15 days; an unset, equal or earlier date sends "2" with 0, which keeps a negative count
  // out of the numeric field.
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();

  std::vector<std::string> segmentos;
  // The later segments repeat the bank and occurrence and take the next two record numbers.
  // Negative interest and discount values are sent as zero, and an empty SeuNumero is replaced by
  // the document number so that the field still identifies the title.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", primeiro},
          {"Ocorrencia", ocorrencia},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(c->AgenciaDigito, '0')},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(c->ContaDigito, '0')},
          {"Carteira", titulo->Carteira()},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"CaracTitulo", CodigoCaracTitulo(titulo)},
          {"EmissaoBoleto", CodigoResponEmissao()},
          {"DistribuicaoBoleto", CodigoResponEmissao()},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", CodigoMoraJuros(titulo)},
          {"DataMora", DataMoraJuros(titulo, "ddmmyyyy")},
          {"ValorMora", titulo->ValorMoraJuros > 0 ? CentesimosParCNAB(titulo->ValorMoraJuros) : int64_t{0}},
          {"CodigoDesconto", CodigoDesconto(titulo)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? CodigoTipoDiasProtesto(titulo) : std::string("3")},
          {"DiasProtesto", protesto ? static_cast<int64_t>(titulo->DiasDeProtesto()) : int64_t{0}},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", baixa ? DistanciaDias(titulo->Vencimento(), titulo->DataBaixa) : int64_t{0}},
      }));
  // Only pJuridica gives type "2"; every other kind of payer is sent as "1".
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", primeiro + 1},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
      }));
  // The fine is a percentage here, a fixed one included.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoR(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", primeiro + 2},
          {"Ocorrencia", ocorrencia},
          {"CodigoMulta", CodigoMulta(titulo)},
          {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
          {"PercentualMulta", titulo->PercentualMulta > 0 ? CentesimosParCNAB(titulo->PercentualMulta) : int64_t{0}},
      }));
  // The three segments go back as one string, unlike CNAB 400, where each record is a separate
  // entry in the vector. Upper-casing is done once, after joining.
  return MaiusculasRemessa(JuntarRegistrosCNAB(segmentos));
}

int TVozuBancoBradescoMoneyPlus::DefinePosicaoAgenciaRetorno() {
  // In CNAB 240 the account starts six columns after the agency, at 59, which leaves room for five
  // agency digits and a check digit. In CNAB 400 it starts four columns after, at 28, matching
  // TamanhoAgencia. Change these positions together with those of DefinePosicaoContaRetorno.
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 53 : 24;
}

int TVozuBancoBradescoMoneyPlus::DefinePosicaoContaRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 59 : 28;
}

std::string TVozuBancoBradescoMoneyPlus::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // Reason codes are compared as two-character text, so 5 becomes "05".
  const std::string codigo = ZerosEsquerda(motivo, 2);
  if (fLendoRetorno400) return DescricaoMotivoRejeicaoTexto(tipo, codigo);
  // Naming the base class skips the override below, which would answer with an empty text. The
  // base's description is therefore used whenever no CNAB 400 return is being read.
  return TVozuBancoClass::DescricaoMotivoRejeicaoTexto(tipo, codigo);
}

// Gives an empty description for every reason, so while a CNAB 400 return is being read,
// DescricaoMotivoRejeicao answers without text.
std::string TVozuBancoBradescoMoneyPlus::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia, const std::string&) {
  return {};
}

void TVozuBancoBradescoMoneyPlus::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // The guard raises the flag for the length of this call and lowers it on every way out,
  // including an exception from the base. A flag left raised would make later calls to
  // DescricaoMotivoRejeicao come back empty. It is set to false rather than to its former value,
  // so nested calls on the same object would lower it too early.
  struct TLendo {
    bool& b;
    explicit TLendo(bool& v) : b(v) { b = true; }
    ~TLendo() { b = false; }
  } lendo{fLendoRetorno400};
  TVozuBancoClass::ProcessarRetorno400(retorno);
}

}  // namespace vero::boleto
