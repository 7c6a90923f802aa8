/*
 * Composes the bank's nosso número digit, barcode and company code, and writes and reads its CNAB
 * 400 files. Occurrences and refusal reasons are looked up in the bank's own tables by overrides
 * here, not registered in the base. Remittance methods append to one vector and number records by
 * its size; a title with message text adds a second record after its detail. The return reader
 * decodes the occurrence first, because it decides whether reasons are read. That read also
 * replaces assignor fields which the barcode and company code use later.
 */
#include "boleto/banks/VozuBancoOriginal.h"

#include "boleto/banks/tabelas/VozuBancoOriginalOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// The company code takes positions 27 to 46 as text, wide enough for what CodigoEmpresa returns.
// The bank's name is fixed here, while its number is passed by MontarHeaderRemessa400.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 20, F::Texto}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BANCO ORIGINAL"}),
};
// Merged on the first call and kept for the rest of the program; the detail layouts below do the
// same.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Original", R::Header400, kDifHeader400};
  return t;
}

// Names must match the keys MontarDetalheRemessa400 passes. Ocorrencia, Banco, AgenciaCobradora,
// Instrucao2 and the zero fields have fixed values and get none from it. The two removed fields
// make room: 111-120 carries the company's control number instead, and 193-205 holds zeros. The
// fine occupies 90 to 105 without a gap: code, 13-digit value and indicator.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"Ocorrencia", 109, 2, F::Numero, "01"}),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"CEPSacado", 327, 8, F::Numero}),
    RemoverCampo("NumeroDocumento"),
    RemoverCampo("ValorIOF"),
    IncluirCampo({"TipoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"CodigoEmpresa", 18, 20, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 73, 1, F::Texto}),
    IncluirCampo({"CodigoMulta", 90, 1, F::Texto}),
    IncluirCampo({"ValorMulta", 91, 13, F::Numero}),
    IncluirCampo({"IndicadorMulta", 104, 2, F::Numero}),
    IncluirCampo({"Emissao", 108, 1, F::Texto}),
    IncluirCampo({"SeuNumeroControle", 111, 10, F::Texto}),
    IncluirCampo({"Banco", 140, 3, F::Numero, "212"}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "00000"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero, "00"}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"Zeros", 193, 13, F::Numero, "0000000000000"}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
    IncluirCampo({"Zero", 394, 1, F::Numero, "0"}),
};
// Registered in the base through LayoutsCNAB and also called directly when a detail is built, so
// both see the same fields.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Original", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record: up to five lines of the title's Informativo.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 2, F::Numero, "20"},
    {"Informativo1", 3, 69, F::Texto},
    {"Informativo2", 72, 69, F::Texto},
    {"Informativo3", 141, 69, F::Texto},
    {"Informativo4", 210, 69, F::Texto},
    {"Informativo5", 279, 69, F::Texto},
    {"", 348, 47, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The company's number comes at 38-62 and the bank's control at 117-126,
// the other way round from the standard.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    TrocarCampo({"NumeroDocumento", 38, 25, F::Texto}),
    TrocarCampo({"SeuNumero", 117, 10, F::Texto}),
    TrocarCampo({"DataCredito", 386, 6, F::Data}),
    RemoverCampo("Motivos"),
    IncluirCampo({"Operacao", 26, 12, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 83, 3, F::Texto}),
    IncluirCampo({"CaracTitulo", 108, 1, F::Texto}),
    IncluirCampo({"Especie", 174, 2, F::Numero}),
    IncluirCampo({"Motivos", 378, 6, F::Texto}),
};
// Return details alone differ from the standard; ProcessarRetorno400 reads the header with the
// standard layout.
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Original", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Trailer400 keeps its default here; MontarTrailerRemessa400 asks for the standard trailer itself.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Document kinds by the title's species as stored; any other is "99".
constexpr std::pair<std::string_view, std::string_view> kEspeciesRemessa[] = {
    {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"}, {"AP", "08"}, {"DS", "12"},
};
// Species of a return's document kind; another code leaves the title's.
constexpr std::pair<int, std::string_view> kEspeciesRetorno[] = {
    {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "Outros"},
};

// A whole number of a currency value, halves away from zero.
int64_t Inteiro(Currency v) {
  // Integer division drops the fraction toward zero, so a negative value is negated, rounded and
  // negated back. With a Scale of 10000, 2.5 is raw 25000 and gives 3, and -2.5 gives -3.
  const int64_t raw = v.Raw();
  return raw >= 0 ? (raw + Currency::Scale / 2) / Currency::Scale : -((-raw + Currency::Scale / 2) / Currency::Scale);
}

// Lines of blanks count as no text, so they do not cause a message record; an empty list gives
// false.
bool TemTexto(const std::vector<std::string>& linhas) {
  for (const std::string& l : linhas)
    if (!vero::rtl::Trim(l).empty()) return true;
  return false;
}

// An index past the end yields empty text, which lets a title with two lines still fill the five
// fields of the record.
std::string Informativo(const std::vector<std::string>& linhas, size_t i) {
  return TiraAcentos(LinhaOuVazia(linhas, i));
}
}  // namespace

// The caller owns the returned object; owner is just passed on to the base.
std::unique_ptr<TVozuBancoClass> CriarBancoOriginal(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoOriginal>(owner);
}

// The sizes give a free field of 25 digits: branch 4, carteira 3, nosso número 10, its check digit
// 1, and 7 left for the assignor's operation. Numero is what a return file's bank field must
// equal.
TVozuBancoOriginal::TVozuBancoOriginal(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Nome = "ORIGINAL";
  Numero = 212;
  Digito = 7;
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 3;
}

std::string TVozuBancoOriginal::DefineLocalPagamento() { return "Pagavel em qualquer banco até o vencimento."; }

// Weights 2, 1, 2, ... from the right over branch, carteira and number; the
// calculator keeps whatever else it held.
std::string TVozuBancoOriginal::DigitoNossoNumero(TVozuTitulo* titulo) {
  // Rule and both weights are set on each call because the calculator is shared and another
  // calculation may have left different ones. The number is padded to ten digits so that the
  // carteira and branch always meet the same weights. Branch "0001", carteira "112" and number 1
  // weigh, from the right, 2 + 4 + 1 + 2 + 1 = 10, which leaves no remainder modulo 10.
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoFinal = 1;
  calc.PesoInicial = 2;
  calc.Documento =
      Cedente()->Agencia() + titulo->Carteira() + PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// Returns the bare text of the row, without the code; a kind absent from the table gets the
// general wording.
std::string TVozuBancoOriginal::DescricaoTipoOcorrencia(T tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(kRetornoOriginal, tipo);
  return o != nullptr ? std::string(o->Texto) : "Outras ocorrências";
}

// An unknown code is no error: the title is still read, with no occurrence kind and hence no
// reasons.
T TVozuBancoOriginal::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRetornoOriginal, codigo);
  return o != nullptr ? o->Tipo : T::toTipoOcorrenciaNenhum;
}

// A code that reads as a number matches the rows of that number; a letter
// code matches its row exactly, except under a refused write-off, whose
// letter codes read as 0 and so have no row.
std::string TVozuBancoOriginal::DescricaoMotivoRejeicaoTexto(T tipo, const std::string& motivo) {
  // Reasons exist for these three refusals; another kind yields empty text. ProcessarRetorno400
  // tests the same three before calling, so a kind added here must be added there too.
  if (tipo != T::toRetornoBaixaRejeitada && tipo != T::toRetornoInstrucaoRejeitada &&
      tipo != T::toRetornoRegistroRecusado)
    return {};
  // -1 marks a text that is no number, which keeps it apart from a real code of 0.
  int64_t numero = NumeroOuPadrao(motivo, -1);
  const bool numerico = numero >= 0 || tipo == T::toRetornoBaixaRejeitada;
  if (numero < 0) numero = 0;
  for (const TMotivoCNAB& m : kMotivosOriginal) {
    if (m.Tipo != tipo) continue;
    const int64_t daLinha = NumeroOuPadrao(std::string(m.Codigo), -1);
    // Comparing numbers makes "5" and "05" find the same row. For a letter code the row must
    // itself be non-numeric and equal to it character by character. The first match in table order
    // wins.
    if (numerico ? daLinha == numero : daLinha < 0 && m.Codigo == motivo) return std::string(m.Texto);
  }
  // Padded to two places, so an unlisted "7" reads "07 - Outros motivos".
  return PadLeft(motivo, 2, '0') + " - Outros motivos";
}

// Builds the 43 digits without the check digit, computes that digit over them and inserts it as
// the fifth, then refuses a result that is not exactly 44 digits.
std::string TVozuBancoOriginal::ComporCodigoBarras(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  // A blank, non-numeric or all-zero number counts as missing; without this test it would still
  // produce a barcode of valid length.
  if (NumeroOuZero(nosso) == 0)
    throw vero::rtl::Exception("Banco " + Banco()->Nome() + ":: Nosso Número não Informado");
  // The parts are joined as stored, with no padding, so each must already have its full width. A
  // return file replaces Operacao, and barcodes composed after it use the new value.
  const std::string livre =
      Cedente()->Agencia() + titulo->Carteira() + Cedente()->Operacao + nosso + DigitoNossoNumero(titulo);
  // The raw value has four decimals; adding 50 rounds a positive amount to the nearest cent.
  // 123.455 is raw 1234550 and gives 12346.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  // The lengths are 3 + 1 + 4 + 10 + 25 = 43: bank, currency digit, due-date factor, amount and
  // free field.
  const std::string texto = ZerosEsquerda(Banco()->Numero(), 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                            PadLeft(std::to_string(centavos), 10, '0') + livre;
  // The digit goes at index 4, after the bank number and the "9", and moves the rest one place to
  // the right.
  const std::string barras = texto.substr(0, 4) + DigitoCodigoBarras(texto) + texto.substr(4);
  // A branch, carteira or operation of another length shifts every digit after it.
  if (barras.size() != 44 || barras.find_first_not_of("0123456789") != std::string::npos)
    throw EVidoZizave("Código de barras inválido: \"" + barras + "\" deve ter 44 dígitos");
  return barras;
}

// The number is padded to ten here because it stands alone between separators, and the digit is
// computed over the same ten digits.
std::string TVozuBancoOriginal::FormataNossoNumero(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + titulo->Carteira() + "/" +
         PadLeft(titulo->GetNossoNumero(), 10, '0') + "-" + DigitoNossoNumero(titulo);
}

// Prints the assignor's CodigoCedente, which is not the code CodigoEmpresa builds for the records.
std::string TVozuBancoOriginal::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->CodigoCedente;
}

// Always starts with the same three digits and adds branch, branch digit and operation, 15
// characters at full width. Branch "1", no digit and operation "123" give "090000100000123".
// Header and details both take it from here, so they name the same company.
std::string TVozuBancoOriginal::CodigoEmpresa() {
  const TVozuCedente* c = Cedente();
  return "090" + PadLeft(c->Agencia(), 4, '0') + PadLeft(c->AgenciaDigito, 1, '0') + PadLeft(c->Operacao, 7, '0');
}

// Must come first in the vector. The remittance number is left unnamed because this header does
// not write it.
void TVozuBancoOriginal::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", CodigoEmpresa()},
                                                             {"NomeCedente", Cedente()->Nome},
                                                             {"Banco", static_cast<int64_t>(Banco()->Numero())},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                         })));
}

// Writes the detail and, when the title has message text, a second record. Callers must therefore
// not assume one line per title.
void TVozuBancoOriginal::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  // Code, value and indicator have to agree. A percentage of 2.5 gives "2", 250 and indicator
  // "01"; with no fine they stay "0", 0 and "00".
  std::string codigoMulta = "0";
  int64_t multa = 0;
  if (t->PercentualMulta > 0) {
    codigoMulta = "2";
    multa = CentesimosParCNAB(t->PercentualMulta);
  } else if (t->MultaValorFixo) {
    codigoMulta = "1";
    multa = Inteiro(Currency::FromDouble(t->PercentualMulta) * t->ValorDocumento());
  }
  // Reissue by the bank counts as issue by the bank and gives "1" at position 108; other settings
  // give "D".
  const bool bancoEmite =
      c->ResponEmissao == TVozuResponEmissao::tbBancoEmite || c->ResponEmissao == TVozuResponEmissao::tbBancoReemite;
  std::string especie = "99";
  for (const auto& [sigla, codigo] : kEspeciesRemessa)
    if (t->EspecieDoc == sigla) especie = std::string(codigo);
  // A stated number of days wins over the protest date, which is used just when the count is zero.
  // A negative count is written as 0.
  int64_t diasProtesto = t->DiasDeProtesto();
  if (diasProtesto == 0 && t->DataProtesto() > 0) diasProtesto = DistanciaDias(t->DataProtesto(), t->Vencimento());
  // Instrucao1 follows the protest days: "00" when there are some, "10" when there are none, so
  // the two fields must be changed together. The sequence is taken before the push: the first
  // detail after the header is 2. Street, number and complement share one address field.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoInscricao", c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02"},
          {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"CodigoEmpresa", CodigoEmpresa()},
          {"SeuNumero", t->SeuNumero},
          {"NossoNumero", t->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(t)},
          {"CodigoMulta", codigoMulta},
          {"ValorMulta", multa},
          {"IndicadorMulta", multa > 0 ? "01" : "00"},
          {"Emissao", bancoEmite ? "1" : "D"},
          {"SeuNumeroControle", t->SeuNumero},
          {"Vencimento", TValorCNAB::Data(t->Vencimento())},
          {"ValorDocumento", t->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", t->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
          {"Instrucao1", diasProtesto > 0 ? "00" : "10"},
          {"MoraDiaria", CentesimosParCNAB(t->ValorMoraJuros)},
          {"DataDesconto", TValorCNAB::Data(t->DataDesconto)},
          {"ValorDesconto", t->ValorDesconto},
          {"ValorAbatimento", t->ValorAbatimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", TiraAcentos(s->Logradouro) + " " + s->Numero + " " + s->Complemento},
          {"BairroSacado", TiraAcentos(s->Bairro)},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", TiraAcentos(s->Cidade)},
          {"UFSacado", TiraAcentos(s->UF)},
          {"DiasProtesto", diasProtesto > 0 ? diasProtesto : 0},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // The message record follows its detail at once, numbered after it.
  if (!TemTexto(t->Informativo)) return;
  // Lines after the fifth are not written. The record takes a number of its own, so with the
  // header at 1 and the detail at 2 it is 3, and the next title starts at 4.
  const std::vector<std::string>& i = t->Informativo;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kMensagem400, 400,
                                                         {
                                                             {"Informativo1", Informativo(i, 0)},
                                                             {"Informativo2", Informativo(i, 1)},
                                                             {"Informativo3", Informativo(i, 2)},
                                                             {"Informativo4", Informativo(i, 3)},
                                                             {"Informativo5", Informativo(i, 4)},
                                                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                                                         })));
}

// Must run last. The number counts message records as well: a header, two titles and one message
// make the trailer 5.
void TVozuBancoOriginal::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

// The base would write headers and trailers around no titles at all.
std::string TVozuBancoOriginal::MontarDetalheRemessa240(TVozuTitulo*) {
  throw EVidoZizave("Remessa CNAB240 não disponível para o " + Nome);
}

// Needs two lines at least, since at() throws on an empty file and again when the second line is
// missing. The assignor's name comes from the header, the other assignor data from the first
// detail.
void TVozuBancoOriginal::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = DetalheRetorno400();
  // The fields are compared as numbers, and text that is no number becomes -1 and is refused. The
  // test runs before the assignor or the title list is touched.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  // The assignor is taken from the file whatever LeCedenteRetorno says.
  const std::string& l1 = retorno.at(1);
  c->Nome = LerTextoCNAB(h, "NomeCedente", l0);
  c->SetCNPJCPF(vero::rtl::Trim(LerCampoCNAB(d, "CNPJCPF", l1)));
  // The operation is seven digits of the barcode and of the company code, so this assignment
  // affects what is composed after the read.
  c->Operacao = LerTextoCNAB(d, "Operacao", l1);
  // Just the value 1 makes a person; another number, or text that reads as 0, makes a company.
  c->SetTipoInscricao(NumeroOuZero(LerCampoCNAB(d, "TipoInscricao", l1)) == 1 ? TVozuPessoaCedente::pFisica
                                                                              : TVozuPessoaCedente::pJuridica);
  // Cleared once both leading lines have been read, so a refused or too short file keeps the
  // present titles.
  boleto->ListadeBoletos()->Clear();
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // The first and last lines are header and trailer and are skipped. The form i + 1 < size()
  // avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    // Other record types between header and trailer are passed over without creating a title.
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    // A position 108 that is no digit stops the read.
    switch (vero::rtl::StrToInt(LerCampoCNAB(d, "CaracTitulo", linha))) {
      case 1: t->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      case 2: t->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
      case 3: t->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
      case 4: t->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
      // A number outside 1 to 4 leaves the kind the title was created with.
      default: break;
    }
    t->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    t->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    t->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    // Decoded before the reasons, because the same reason code can have a different text under
    // each kind.
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    t->OcorrenciaOriginal()->Tipo = tipo;
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada ||
        tipo == T::toRetornoRegistroRecusado) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha);
      // Six characters hold up to three codes of two. "030000" stores just "03", since "00" marks
      // an unused place. Code and text are pushed together, which keeps both lists aligned by
      // index.
      for (size_t g = 0; g < motivos.size(); g += 2) {
        const std::string codigo = motivos.substr(g, 2);
        if (codigo == "00") continue;
        t->MotivoRejeicaoComando.push_back(codigo);
        t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicaoTexto(tipo, codigo));
      }
    }
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    const int64_t especie = LerNumeroCNAB(d, "Especie", linha);
    for (const auto& [codigo, sigla] : kEspeciesRetorno)
      if (codigo == especie) t->EspecieDoc = std::string(sigla);
    // Zeros mean no due date, so the title's own is left alone rather than overwritten.
    if (NumeroOuZero(LerCampoCNAB(cVencimento, linha)) != 0) t->SetVencimento(LerDataCNAB(cVencimento, linha));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    t->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    t->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    // The field is read as whole hundredths and divided, because the title keeps this value as a
    // double: 150 becomes 1.5.
    t->ValorMoraJuros = static_cast<double>(LerNumeroCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    t->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    t->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    // Zeros mean nothing was credited yet, and the date stays unset.
    if (NumeroOuZero(LerCampoCNAB(cCredito, linha)) != 0) t->DataCredito = LerDataCNAB(cCredito, linha);
  }
}

}  // namespace vero::boleto
