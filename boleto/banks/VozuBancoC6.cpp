/*
 * Writes and reads C6's CNAB 400 files and composes its barcode free field; the two CNAB 240
 * methods overridden here throw. The tables at the top give the bank's records as differences from
 * the standard CNAB layouts, and the constructor hands them, with the occurrence tables, to the
 * base class. A remittance grows in one vector of lines: the header, then for a title its detail
 * and, when its message runs past 30 characters, a message record. Sequence numbers come from that
 * vector's size, so records have to be added in file order. A return is checked for bank and
 * assignor code before the title list is cleared and filled from the detail lines.
 */
#include "boleto/banks/VozuBancoC6.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoC6Ocorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// A field is its name, first position counted from 1, width, format and, where given, a fixed
// value. The entries are applied by name over the standard header, so CodigoCedente takes
// positions 27 to 38 here whatever place the standard gives it.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"CodigoCedente", 27, 12, F::Numero}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "336"}),
    RemoverCampo("NomeBanco"),
    IncluirCampo({"ContaCedente", 109, 12, F::Numero}),
    IncluirCampo({"NumeroRemessa", 387, 8, F::Numero}),
};
TLayoutCNAB Header400() {
  // Static, so the merged table is built on the first call and lives on for as long as a caller
  // may read the layout.
  static const TLayoutBancoCNAB t{"C6", R::Header400, kDifHeader400};
  return t;
}

// TipoRegistro is two places wide here, so the line opens with 10 and the identification type
// follows at position 3. The nosso número goes at 64 to 73 with its digit at 74; the return detail
// has it one place earlier, from 63, so the two tables can't be shared.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"TipoRegistro", 1, 2, F::Numero, "10"}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    RemoverCampo("ValorIOF"),
    IncluirCampo({"TipoInscricao", 3, 1, F::Numero}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"ContaCedente", 18, 12, F::Numero}),
    IncluirCampo({"Zero", 63, 1, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 64, 10, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 74, 1, F::Texto}),
    IncluirCampo({"BancoCarteira", 83, 3, F::Numero}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"ProtestoBaixa", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Numero}),
    IncluirCampo({"DataMulta", 193, 6, F::Numero}),
    IncluirCampo({"Mensagem", 352, 30, F::Texto}),
    IncluirCampo({"CodigoMulta", 382, 1, F::Texto}),
    IncluirCampo({"ValorMulta", 383, 2, F::Numero}),
    IncluirCampo({"DataMora", 386, 6, F::Numero}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"C6", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The detail goes on, on the same line, with the assignor, the payer's
// e-mail, the further discounts and the accepted payment range.
constexpr TCampoCNAB kComplemento400[] = {
    {"TipoInscricao2", 401, 2, F::Numero},
    {"CNPJCPFCedente2", 403, 14, F::Numero},
    {"NomeCedente", 417, 40, F::Texto},
    {"EnderecoCedente", 457, 40, F::Texto},
    {"CidadeCedente", 497, 15, F::Texto},
    {"UFCedente", 512, 2, F::Texto},
    {"CEPCedente", 514, 8, F::Texto},
    {"EmailSacado", 522, 120, F::Texto},
    {"DataDesconto2", 642, 6, F::Texto},
    {"ValorDesconto2", 648, 13, F::Texto},
    {"DataDesconto3", 661, 6, F::Texto},
    {"ValorDesconto3", 667, 13, F::Texto},
    {"TipoPagamento", 680, 1, F::Texto},
    {"TipoValorPagamento", 681, 1, F::Texto},
    {"MinimoPagamento", 682, 13, F::Texto},
    {"MaximoPagamento", 695, 13, F::Texto},
    {"", 708, 1, F::Texto},
    {"QtdePagamentoParcial", 709, 2, F::Texto},
};
// The end of the last complement field: QtdePagamentoParcial starts at 709 and is two wide, and
// 709 + 2 - 1 = 710. A field added after it has to raise this width too.
constexpr int kLarguraDetalhe = 710;

// The four blocks of 80 characters give room for 320 characters of text. Document number, due date
// and amount are repeated from the title, which ties the record to the detail it follows.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem1", 2, 80, F::Texto},
    {"Mensagem2", 82, 80, F::Texto},
    {"Mensagem3", 162, 80, F::Texto},
    {"Mensagem4", 242, 80, F::Texto},
    {"", 322, 44, F::Texto},
    {"NumeroDocumento", 366, 10, F::Texto},
    {"Vencimento", 376, 6, F::Data},
    {"ValorDocumento", 382, 13, F::Centavos},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("Servico"),
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"NumeroArquivo", 22, 5, F::Numero}),
    TrocarCampo({"DataGravacao", 125, 6, F::Data}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"C6", R::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}
// The assignor's code runs into the name's first positions, so it is a
// field of its own beside the header.
constexpr TCampoCNAB kCodigoCedenteRetorno{"CodigoCedente", 39, 12, F::Texto};

// Motivos leaves its standard place and comes back as 16 characters from 378, read as four codes
// of four. Conta and ContaDigito split positions 18 to 29, which the remittance fills with account
// and digit as a single field.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    RemoverCampo("Motivos"),
    IncluirCampo({"Conta", 18, 11, F::Texto}),
    IncluirCampo({"ContaDigito", 29, 1, F::Texto}),
    IncluirCampo({"NossoNumero", 63, 10, F::Texto}),
    IncluirCampo({"Carteira", 107, 2, F::Texto}),
    IncluirCampo({"Especie", 174, 2, F::Numero}),
    IncluirCampo({"Motivos", 378, 16, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"C6", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// The base class gets the layouts as functions, so a table is built when it is first asked for.
// The return header and the message record are not listed; the methods below use them directly.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// Species codes of the return, matched by number. A code that is not listed leaves the title's
// EspecieDoc as it was.
constexpr std::pair<int, std::string_view> kEspecies[] = {
    {1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"},
};

// A date before 2000 counts as not filled in, which takes in the zero date of an untouched field.
bool Antes2000(vero::rtl::TDateTime d) { return d < vero::rtl::EncodeDate(2000, 1, 1); }
// For date fields that stay blank when there is no date; DataOuZeros serves the numeric ones. For
// 5 March 2024 both give 050324.
std::string DataOuVazio(vero::rtl::TDateTime d) { return Antes2000(d) ? std::string() : FormatarData("ddmmyy", d); }
std::string DataOuZeros(vero::rtl::TDateTime d) { return Antes2000(d) ? "000000" : FormatarData("ddmmyy", d); }
// Cents of a currency amount in 13 digits, halves up.
std::string Centavos13(Currency v) { return IntToStrZero(CentavosMeioAcima(v), 13); }

// Puts one space between lines and none after the last. With aparar the lines are trimmed first,
// so padding around them doesn't use up the few places of the detail's message.
std::string Juntar(const std::vector<std::string>& linhas, bool aparar) {
  std::string texto;
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (i > 0) texto += ' ';
    texto += aparar ? vero::rtl::Trim(linhas[i]) : linhas[i];
  }
  return texto;
}

// A start at or past the end gives an empty string, where a bare substr would throw for a start
// beyond the size. That lets callers ask for the later blocks of a short text without testing its
// length.
std::string Trecho(const std::string& texto, size_t inicio, size_t tamanho) {
  return inicio < texto.size() ? texto.substr(inicio, tamanho) : std::string();
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoC6(TVozuBanco* owner) { return std::make_unique<TVozuBancoC6>(owner); }

// The sizes of nosso número and carteira, 10 and 2, agree with the widths of their fields in the
// tables above, and ComporCampoLivre counts on them to reach its full length. The weights 2 to 7
// belong to the modulo-11 digit that FormataDigitoNossoNumero turns into text.
TVozuBancoC6::TVozuBancoC6(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasC6);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 336;
  Digito = 0;
  Nome = "C6BANK";
  TamanhoMaximoNossoNum = 10;
  TamanhoAgencia = 4;
  TamanhoConta = 11;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 22;
  LayoutVersaoLote = 0;
  DensidadeGravacao.clear();
  IdentificacaoSistema.clear();
  PesoInicialNossoNumero = 2;
  PesoFinalNossoNumero = 7;
  CodigosMoraAceitos = "01";
}

// In modulo 11 a remainder of 1 would give 11 - 1 = 10, which is no single digit, so the letter P
// takes its place. This is why the digit's field in the detail is text and not a number.
std::string TVozuBancoC6::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  return calc.Resto == 1 ? "P" : std::to_string(calc.Digito);
}

// The parts have to add up to the 25 positions of a barcode free field: 12 of assignor code, 10 of
// nosso número, 2 of carteira and 1 telling who issues the title, 4 for the client and 3
// otherwise. The nosso número and carteira are not padded here, so they must arrive at full width.
std::string TVozuBancoC6::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string emissao = c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "4" : "3";
  return PadLeft(OnlyNumber(c->CodigoCedente), 12, '0') + titulo->GetNossoNumero() + titulo->Carteira() + emissao;
}

std::string TVozuBancoC6::FormataNossoNumero(TVozuTitulo* titulo) { return titulo->GetNossoNumero(); }

// Going through a number drops the leading zeros of the code, so 000000123456 is printed as
// 123456.
std::string TVozuBancoC6::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + " / " + std::to_string(NumeroOuZero(c->CodigoCedente));
}

std::string TVozuBancoC6::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void TVozuBancoC6::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

// The account field holds account and digit as one number, zero-filled to twelve: account 1234567
// with digit 8 gives 000012345678. With Modalidade 2 it is sent as twelve zeros instead.
void TVozuBancoC6::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"CodigoCedente", c->CodigoCedente},
          {"NomeCedente", c->Nome},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
          {"ContaCedente", c->Modalidade == "2" ? std::string(12, '0') : PadLeft(c->Conta() + c->ContaDigito, 12, '0')},
          {"NumeroRemessa", static_cast<int64_t>(numeroRemessa)},
      })));
}

// Kinds without a case of their own, tpNao_Aceita_Valor_Divergente among them, fall to 3.
std::string TVozuBancoC6::CodigoTipoPagamento(TVozuTitulo* titulo) {
  switch (titulo->TipoPagamento) {
    case TTipo_Pagamento::tpAceita_Qualquer_Valor: return "1";
    case TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo: return "2";
    case TTipo_Pagamento::tpSomente_Valor_Minimo: return "4";
    default: return "3";
  }
}

// Works out the derived values first, then merges the 400-position detail and its complement into
// one line of 710 in a single call. What is left of the message becomes a second record straight
// after it.
void TVozuBancoC6::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  double mora = 0;
  if (t->ValorMoraJuros > 0) {
    const double valor = t->ValorDocumento().ToDouble();
    // The file wants interest as an amount per day, so the other kinds are converted, counting 30
    // days to a month. On a title of 1000.00, 3 percent a month gives 3 / 30 * 1000 / 100 = 1.00,
    // and 30.00 a month gives 30 / 30 = 1.00. Other kinds pass through as an amount that is
    // already daily.
    switch (t->CodigoMoraJuros) {
      case TVozuCodigoJuros::cjTaxaMensal: mora = ArredondarABNT(t->ValorMoraJuros / 30 * valor / 100, 2); break;
      case TVozuCodigoJuros::cjValorMensal: mora = ArredondarABNT(t->ValorMoraJuros / 30, 2); break;
      case TVozuCodigoJuros::cjTaxaDiaria: mora = ArredondarABNT(valor / 100 * t->ValorMoraJuros, 2); break;
      default: mora = t->ValorMoraJuros;
    }
  }
  // The first 30 characters go in the detail, the rest to the message
  // record; the title keeps its message whole.
  std::string cabeca, resto;
  if (!t->Mensagem.empty()) {
    const std::string juntas = Juntar(t->Mensagem, true);
    // Both cuts fall at the same point of the joined text, so the two records neither repeat nor
    // skip a character: a message of 100 puts 30 here and 70 in the message record.
    cabeca = juntas.substr(0, std::min<size_t>(30, juntas.size()));
    resto = Trecho(juntas, 30, std::string::npos);
  }
  // SeuNumero and NumeroDocumento stand in for each other, so with one of them filled both fields
  // of the line carry a value.
  const std::string seu = t->SeuNumero.empty() ? t->NumeroDocumento : t->SeuNumero;
  const std::string documento = t->NumeroDocumento.empty() ? t->SeuNumero : t->NumeroDocumento;
  const std::string inscricao = CodigoTipoInscricao();
  const std::string cnpjCedente = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  // A range needs both limits; with either at zero TipoValorPagamento is left blank.
  const bool semFaixa = t->ValorMinPagamento == Currency() || t->ValorMaxPagamento == Currency();
  // A zero limit leaves its field blank instead of writing zeros. A positive amount goes in cents,
  // so 150.00 becomes 0000000015000.
  auto faixa = [](Currency valor, Currency percentual) {
    if (valor == Currency()) return std::string();
    if (valor > Currency()) return Centavos13(valor);
    return IntToStrZero(CentesimosCNAB(percentual.ToDouble()), 13);
  };
  // The number of partial payments is left blank when it is zero, and also when the title takes no
  // amount but its own, whatever number it holds.
  const bool semParcial =
      t->QtdePagamentoParcial == 0 || t->TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
  // The sequence is read from the vector before this line joins it: with the header alone in
  // place, size 1 plus 1 makes the first detail record 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      {Detalhe400(), TLayoutCNAB(kComplemento400)}, kLarguraDetalhe,
      {
          {"TipoInscricao", inscricao},
          {"CNPJCPFCedente", cnpjCedente},
          {"ContaCedente", c->Conta() + c->ContaDigito},
          {"SeuNumero", seu},
          {"NossoNumero", t->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(t)},
          {"BancoCarteira", NumeroOuZero(t->Carteira()) == 20 ? "336" : "000"},
          {"Carteira", t->Carteira()},
          {"Ocorrencia", CodigoOcorrenciaRemessa(t->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", documento},
          {"Vencimento", TValorCNAB::Data(t->Vencimento())},
          {"ValorDocumento", t->ValorDocumento()},
          {"EspecieDoc", PadLeft(CodigoEspecieDoc(t), 2, ' ')},
          {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
          {"ProtestoBaixa", CodigoProtestoBaixa(t)},
          {"MoraDiaria", CentesimosParCNAB(mora)},
          {"DataDesconto", t->ValorDesconto == Currency() ? std::string() : DataOuVazio(t->DataDesconto)},
          {"ValorDesconto", t->ValorDesconto},
          {"DataMulta", DataOuZeros(t->DataMulta)},
          {"ValorAbatimento", t->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(t)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", s->Logradouro + " " + s->Numero + " " + s->Complemento},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", s->CEP},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Mensagem", cabeca},
          {"CodigoMulta", t->PercentualMulta > 0 ? "2" : "0"},
          {"ValorMulta", static_cast<int64_t>(std::nearbyint(CalculaValorMulta(t)))},
          {"DataMora", DataOuZeros(t->DataMoraJuros)},
          {"DiasProtesto", static_cast<int64_t>(t->DiasDeProtesto())},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
          {"TipoInscricao2", inscricao},
          {"CNPJCPFCedente2", cnpjCedente},
          {"NomeCedente", c->Nome},
          {"EnderecoCedente", c->Logradouro + " " + c->NumeroRes + " " + c->Complemento},
          {"CidadeCedente", c->Cidade},
          {"UFCedente", c->UF},
          {"CEPCedente", OnlyNumber(c->CEP)},
          {"EmailSacado", s->Email},
          {"DataDesconto2", DataOuVazio(t->DataDesconto2)},
          {"ValorDesconto2", t->ValorDesconto2 > Currency() ? Centavos13(t->ValorDesconto2) : std::string()},
          {"DataDesconto3", DataOuVazio(t->DataDesconto3)},
          {"ValorDesconto3", t->ValorDesconto3 > Currency() ? Centavos13(t->ValorDesconto3) : std::string()},
          {"TipoPagamento", CodigoTipoPagamento(t)},
          {"TipoValorPagamento", semFaixa ? "" : t->PercentualMinPagamento > Currency() ? "P" : "V"},
          {"MinimoPagamento", faixa(t->ValorMinPagamento, t->PercentualMinPagamento)},
          {"MaximoPagamento", faixa(t->ValorMaxPagamento, t->PercentualMaxPagamento)},
          {"QtdePagamentoParcial", semParcial ? std::string() : IntToStrZero(t->QtdePagamentoParcial, 2)},
      })));
  // Called after the detail was added, so the size passed already counts it and the message record
  // gets the next number, 3 after a detail numbered 2.
  const std::string mensagem = RegistroMensagem(t, resto, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
}

// Carries the whole message with its lines untrimmed, unlike the record made along with the
// detail, which starts at character 31.
std::string TVozuBancoC6::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  return RegistroMensagem(titulo, Juntar(titulo->Mensagem, false), registrosGravados);
}

// An empty text gives an empty string, which the caller takes as no record to add. Otherwise the
// text is cut every 80 characters: one of 100 fills Mensagem1, leaves 20 in Mensagem2 and the
// other two empty. Text past character 320 has no field to go to. registrosGravados is the count
// of records already written, so the sequence is that plus one.
std::string TVozuBancoC6::RegistroMensagem(TVozuTitulo* t, const std::string& texto, int registrosGravados) {
  if (texto.empty()) return {};
  return MontarRegistroCNAB(kMensagem400, 400,
                            {
                                {"Mensagem1", Trecho(texto, 0, 80)},
                                {"Mensagem2", Trecho(texto, 80, 80)},
                                {"Mensagem3", Trecho(texto, 160, 80)},
                                {"Mensagem4", Trecho(texto, 240, 80)},
                                {"NumeroDocumento", t->NumeroDocumento.empty() ? t->SeuNumero : t->NumeroDocumento},
                                {"Vencimento", TValorCNAB::Data(t->Vencimento())},
                                {"ValorDocumento", t->ValorDocumento()},
                                {"Sequencia", static_cast<int64_t>(registrosGravados) + 1},
                            });
}

// The code loses its leading zeros before the lookup, so 0012 is searched as 12, and a code that
// is no number is searched as 0. A refused registration tries its own table first and then the
// general one. With no match the text is built from the number at four digits, such as 0012 -
// Outros Motivos.
std::string TVozuBancoC6::DescricaoMotivoRetorno(TVozuTipoOcorrencia tipo, const std::string& codigo) {
  const int64_t numero = NumeroOuZero(codigo);
  const std::string chave = std::to_string(numero);
  const TMotivoCNAB* m = nullptr;
  if (tipo == T::toRetornoRegistroRecusado) m = MotivoDoCodigo(kMotivosCadastroC6, T::toRetornoRegistroRecusado, chave);
  if (m == nullptr) m = MotivoDoCodigo(kMotivosGeraisC6, T::toTipoOcorrenciaNenhum, chave);
  return m != nullptr ? std::string(m->Texto) : IntToStrZero(numero, 4) + " - Outros Motivos";
}

// Some assignor data is not in the header, so the first line after it is read as well; with a
// single line in the file an empty text takes its place. The titles come from the lines between
// the first and the last.
void TVozuBancoC6::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const std::string l1 = retorno.size() > 1 ? retorno[1] : std::string();
  const TLayoutCNAB h = HeaderRetorno400(), d = DetalheRetorno400();
  // The default of -1 keeps a bank field that is no number from matching 336, so such a file is
  // refused as well.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  if (NumeroOuZero(LerCampoCNAB(h, "DataGravacao", l0)) > 0) boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  boleto->NumeroArquivo = static_cast<int32_t>(LerNumeroCNAB(h, "NumeroArquivo", l0));
  const std::string codigo = vero::rtl::Trim(LerCampoCNAB(kCodigoCedenteRetorno, l0));
  // The assignor is filled before the code is compared, so with LeCedenteRetorno on, the
  // component's code is the one just read from the file. The agency is set to 0001 and not read
  // from a field.
  if (boleto->LeCedenteRetorno) {
    c->Nome = LerTextoCNAB(h, "NomeCedente", l0);
    c->SetCNPJCPF(vero::rtl::Trim(LerCampoCNAB(d, "CNPJCPF", l1)));
    c->CodigoCedente = codigo;
    c->SetAgencia("0001");
    c->SetConta(vero::rtl::Trim(LerCampoCNAB(d, "Conta", l1)));
    c->ContaDigito = vero::rtl::Trim(LerCampoCNAB(d, "ContaDigito", l1));
  }
  // The file's code is compared as text with the component's padded to twelve, so a code kept
  // without leading zeros still matches: 123456 is compared as 000000123456.
  if (codigo != PadLeft(vero::rtl::Trim(c->CodigoCedente), 12, '0'))
    throw vero::rtl::Exception("O Código de cedente do arquivo " + codigo + " não é o mesmo do componente " +
                               c->CodigoCedente + ".");
  c->SetTipoInscricao(LerNumeroCNAB(d, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
  // Cleared after the checks that refuse a file, so the titles already loaded survive a return of
  // another bank or assignor.
  boleto->ListadeBoletos()->Clear();
  // These fields are looked up once before the loop and reused for the lines, where the others are
  // found by name at each reading.
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(d, "Vencimento");
  const TCampoCNAB& cCredito = CampoExistenteCNAB(d, "DataCredito");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(d, "Motivos");
  // The first line is the header and the last the trailer, so both stay out. Writing i + 1 < size
  // avoids subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    t->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    const std::string carteira = LerCampoCNAB(d, "Carteira", linha);
    t->SetCarteira(carteira);
    // The carteira's second digit is the title's kind; a letter there stops the read.
    switch (vero::rtl::StrToInt(carteira.substr(1, 1))) {
      case 1: t->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      case 2: t->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
      case 3: t->CaracTitulo = TVozuCaracTitulo::tcCaucionada; break;
      case 4: t->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
      default: break;
    }
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    t->OcorrenciaOriginal()->Tipo = tipo;
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    t->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    // A field of zeros means no date, and the title's due date is left as it was; the credit date
    // below follows the same rule.
    if (NumeroOuZero(LerCampoCNAB(cVencimento, linha)) != 0) t->SetVencimento(LerDataCNAB(cVencimento, linha));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    const int64_t especie = LerNumeroCNAB(d, "Especie", linha);
    for (const auto& [codigoEspecie, sigla] : kEspecies)
      if (codigoEspecie == especie) t->EspecieDoc = std::string(sigla);
    t->ValorDespesaCobranca = LerValorCNAB(d, "ValorDespesaCobranca", linha);
    t->ValorAbatimento = LerValorCNAB(d, "ValorAbatimento", linha);
    t->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    t->ValorMoraJuros = LerValorCNAB(d, "ValorMoraJuros", linha).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(d, "ValorOutrosCreditos", linha);
    if (NumeroOuZero(LerCampoCNAB(cCredito, linha)) != 0) t->DataCredito = LerDataCNAB(cCredito, linha);
    // Reasons are read for these three occurrences alone, so other titles end with none added.
    if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada ||
        tipo == T::toRetornoRegistroRecusado) {
      const std::string motivos = LerCampoCNAB(cMotivos, linha);
      // The field is four groups of four characters, and 0000 marks an unused one. In
      // 0012000000000045 the groups 0012 and 0045 are kept, and code and text are added together
      // so that both lists stay in step.
      for (size_t g = 0; g < 16; g += 4) {
        const std::string grupo = motivos.substr(g, 4);
        if (grupo == "0000") continue;
        t->MotivoRejeicaoComando.push_back(grupo);
        t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRetorno(tipo, grupo));
      }
    }
  }
}

}  // namespace vero::boleto
