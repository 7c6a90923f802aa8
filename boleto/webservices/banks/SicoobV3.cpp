/*
 * Turns a title or a list filter into a version 3 request and reads the bank's reply back into
 * return records. GerarDados calls DefinirURL, then picks the method and body for the operation;
 * both consult Alteracao and PassoLista, so path, method and body agree. Bodies and answers are
 * driven by member tables, rows of a JSON name, a function and sometimes a condition. LerRetorno
 * fills one record for a single title, while LerListaRetorno serves a three-step movement query:
 * request, list of files, download. The caller moves between steps by changing the protocol and
 * identifier in the filter.
 */
#include "boleto/webservices/banks/SicoobV3.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

using vero::rtl::Currency;
using vero::rtl::TDateTime;
using TOc = TVozuTipoOcorrencia;

// These state names have two uses: they fill the title's state from a movement file, and two of
// them are compared with the upper-cased "situacaoBoleto" of a detail answer.
const char* const cBaixado = "BAIXADO";
const char* const cEmAberto = "EM ABERTO";
const char* const cLiquidado = "LIQUIDADO";
const char* const cProrrogado = "PRORROGADO";
const char* const cAVencer = "A VENCER";
const char* const cVencido = "VENCIDO";

const char* const cOrdemLista = "Para sicoob seguir a ordem para o processo de consulta em lista";

using namespace sicoob;

// The pattern gives ISO dates, so 5 March 2024 goes out as "2024-03-05".
std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
double Reais(Currency c) { return c.ToDouble(); }
// A client code that is not a plain number becomes 0 instead of raising an error.
int32_t Cliente(TVidoZizave* b) { return vero::rtl::StrToIntDef(b->Cedente()->CodigoCedente, 0); }
int32_t Cliente(const TContexto& c) { return Cliente(c.B); }
// The document number comes first, then SeuNumero, then the digits of the nosso número. With no
// document number and SeuNumero "A12" the result is "A12".
std::string SeuNumeroOuDocumento(const TContexto& c) {
  if (!c.T->NumeroDocumento.empty()) return c.T->NumeroDocumento;
  if (!c.T->SeuNumero.empty()) return c.T->SeuNumero;
  return c.DigitosNN;
}
// The document number plays no part here, so this member and "seuNumero" differ when the title
// holds both numbers.
std::string IdentificacaoEmpresa(const TContexto& c) { return c.T->SeuNumero.empty() ? c.DigitosNN : c.T->SeuNumero; }

using M = TMembroJSON<TContexto>;

// These two members form the whole body of a write-off and the start of every alteration's body.
constexpr M kIdentificacao[] = {
    {"numeroCliente", [](const TContexto& c) -> TValorJSON { return Cliente(c); }},
    {"codigoModalidade", [](const TContexto& c) -> TValorJSON { return Modalidade(c); }},
};

// The registration's discount group.
constexpr M kDesconto[] = {
    {"tipoDesconto", [](const TContexto& c) -> TValorJSON { return int32_t{c.TipoDesconto}; },
     [](const TContexto& c) { return c.TipoDesconto <= 6; }},
    {"dataPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto); }, DescontoPrincipal},
    {"valorPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     DescontoPrincipal},
    {"dataSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto2); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto2 > 0; }},
    {"valorSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto2 > 0; }},
    {"dataTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto3); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto3 > 0; }},
    {"valorTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto3 > 0; }},
};

// An alteration's discount group: a kind other than 1 or 2 with a date
// leaves the first three out; no date sends the kind 0 alone.
bool DescontoAlteradoComTipo(const TContexto& c) {
  return c.T->DataDesconto > 0 && (c.TipoDesconto == 1 || c.TipoDesconto == 2);
}
// The second and third pairs depend on their own dates alone, unlike in the registration table, so
// they are sent whatever the kind of discount is.
constexpr M kDescontoAlterado[] = {
    {"tipoDesconto", [](const TContexto& c) -> TValorJSON { return c.T->DataDesconto > 0 ? int32_t{c.TipoDesconto} : 0; },
     [](const TContexto& c) { return c.T->DataDesconto <= 0 || DescontoAlteradoComTipo(c); }},
    {"dataPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto); },
     DescontoAlteradoComTipo},
    {"valorPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     DescontoAlteradoComTipo},
    {"dataSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto2); },
     [](const TContexto& c) { return c.T->DataDesconto2 > 0; }},
    {"valorSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     [](const TContexto& c) { return c.T->DataDesconto2 > 0; }},
    {"dataTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto3); },
     [](const TContexto& c) { return c.T->DataDesconto3 > 0; }},
    {"valorTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     [](const TContexto& c) { return c.T->DataDesconto3 > 0; }},
};

// The rows read c.CodigoMora, so CodigoMora(c) must run first; otherwise the initial 0 goes out as
// kind 3. Codes 1 and 2 carry a date and a value, while 0 and 3 both become kind 3 with value 0.0.
// Code 2 with a rate of 1.5 gives kind 2, the date and 1.5. A code outside 0 to 3 writes no member
// at all.
constexpr M kJuros[] = {
    {"tipoJurosMora", [](const TContexto& c) -> TValorJSON { return JurosComValor(c) ? c.CodigoMora : int32_t{3}; },
     JurosConhecidos},
    {"dataJurosMora", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataMoraJuros); }, JurosComValor},
    {"valorJurosMora", [](const TContexto& c) -> TValorJSON { return JurosComValor(c) ? c.T->ValorMoraJuros : 0.0; },
     JurosConhecidos},
};

// PercentualMulta holds the value for both kinds, an amount for kind 1 and a rate for kind 2. A
// rate of 2 gives kind 2, value 2 and a date, which is the interest date when the title has no
// penalty date. Without a penalty the group is kind 0 and value 0.0, with no date.
constexpr M kMulta[] = {
    {"tipoMulta", [](const TContexto& c) -> TValorJSON { return c.TipoMulta; }},
    {"dataMulta", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataMulta > 0 ? c.T->DataMulta : c.T->DataMoraJuros); },
     [](const TContexto& c) { return c.TipoMulta != 0; }},
    {"valorMulta", [](const TContexto& c) -> TValorJSON { return c.TipoMulta != 0 ? c.T->PercentualMulta : 0.0; }},
};

// A registration leaves the allowance out when it is zero.
constexpr M kAbatimentoRegistro[] = {
    {"valorAbatimento", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorAbatimento); },
     [](const TContexto& c) { return c.T->ValorAbatimento > Currency(); }},
};
// An alteration has no such condition: granting, changing and cancelling all send the amount the
// title holds, zero included.
constexpr M kAbatimentoAlterado[] = {
    {"valorAbatimento", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorAbatimento); }},
};
// The new due date travels inside the "prorrogacaoVencimento" group; the registration writes its
// own row for the same name at the top level.
constexpr M kVencimento[] = {
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
};
constexpr M kSeuNumero[] = {
    {"seuNumero", [](const TContexto& c) -> TValorJSON { return SeuNumeroOuDocumento(c); }},
    {"identificacaoBoletoEmpresa", [](const TContexto& c) -> TValorJSON { return IdentificacaoEmpresa(c); }},
};

// Street and number are joined by one space in "endereco". The e-mail row is left out when the
// title has none; the others are written even when empty.
constexpr M kPagador[] = {
    {"numeroCpfCnpj", [](const TContexto& c) -> TValorJSON { return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF); }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->NomeSacado; }},
    {"endereco", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Logradouro + " " + c.T->Sacado()->Numero; }},
    {"bairro", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Bairro; }},
    {"cidade", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Cidade; }},
    {"cep", [](const TContexto& c) -> TValorJSON { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
    {"uf", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->UF; }},
    {"email", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Email; },
     [](const TContexto& c) { return !c.T->Sacado()->Email.empty(); }},
};

// The opening members of a registration, before discount, interest and penalty. "nossoNumero" is
// sent only when the title's own number is above zero. A parcel below 1 goes out as 1, and the
// payment limit is skipped when its date is 0. The issue and distribution members take the same
// value from Emissao.
constexpr M kRegistroInicio[] = {
    {"numeroCliente", [](const TContexto& c) -> TValorJSON { return Cliente(c); }},
    {"codigoModalidade", [](const TContexto& c) -> TValorJSON { return Modalidade(c); }},
    {"numeroContaCorrente", [](const TContexto& c) -> TValorJSON {
       // Account and check digit are joined as text before the conversion, so "12345" and "6" go
       // out as the number 123456. The 64-bit type leaves room for long accounts, and there is no
       // fallback value as there is for the client number.
       return vero::rtl::StrToInt64(c.B->Cedente()->Conta() + c.B->Cedente()->ContaDigito);
     }},
    {"codigoEspecieDocumento", [](const TContexto& c) -> TValorJSON { return c.T->EspecieDoc; }},
    {"dataEmissao", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDocumento); }},
    {"nossoNumero", [](const TContexto& c) -> TValorJSON { return c.NumeroNN; },
     [](const TContexto& c) { return vero::rtl::StrToInt(c.T->GetNossoNumero()) > 0; }},
    {"seuNumero", [](const TContexto& c) -> TValorJSON { return SeuNumeroOuDocumento(c); }},
    {"identificacaoBoletoEmpresa", [](const TContexto& c) -> TValorJSON { return IdentificacaoEmpresa(c); }},
    {"identificacaoEmissaoBoleto", [](const TContexto& c) -> TValorJSON { return Emissao(c); }},
    {"identificacaoDistribuicaoBoleto", [](const TContexto& c) -> TValorJSON { return Emissao(c); }},
    {"valor", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDocumento()); }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
    {"dataLimitePagamento", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataLimitePagto); },
     [](const TContexto& c) { return c.T->DataLimitePagto != 0; }},
    {"numeroParcela", [](const TContexto& c) -> TValorJSON { return c.T->Parcela() < 1 ? int32_t{1} : c.T->Parcela(); }},
    {"aceite", [](const TContexto& c) -> TValorJSON { return c.T->Aceite == TVozuAceiteTitulo::atSim; }},
    {"codigoProtesto", [](const TContexto& c) -> TValorJSON {
       // Business days give 2; any other way of counting gives 1.
       return c.T->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? int32_t{2} : int32_t{1};
     }, Protesto},
    {"numeroDiasProtesto", [](const TContexto& c) -> TValorJSON {
       // Dates count in days, so the difference is the number of days after the due date: due on
       // the 10th and protested on the 15th gives 5. Truncation drops a part of a day left by a
       // time of day.
       return static_cast<int32_t>(std::trunc(c.T->DataProtesto() - c.T->Vencimento()));
     }, Protesto},
    {"codigoNegativacao", [](const TContexto&) -> TValorJSON { return int32_t{2}; }, Negativacao},
    {"numeroDiasNegativacao", [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); }, Negativacao},
};

// The closing members of a registration. Payer and final beneficiary are nested objects built from
// the same context, and the beneficiary is written only when the guarantor has a CPF or CNPJ.
constexpr M kRegistroFim[] = {
    {"pagador", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"beneficiarioFinal", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kBeneficiarioFinal}); },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty(); }},
    {"mensagensInstrucao", [](const TContexto& c) -> TValorJSON {
       // The row's condition looks at the first instruction alone. Once it is filled, empty texts
       // among the other two are skipped, so the array has one to three items.
       auto lista = std::make_unique<TVozuJSONArray>();
       // The title holds three instruction texts.
       for (const std::string* i : {&c.T->Instrucao1, &c.T->Instrucao2, &c.T->Instrucao3})
         if (!i->empty()) lista->AddItem(*i);
       return lista;
     }, [](const TContexto& c) { return !c.T->Instrucao1.empty(); }},
    {"gerarPdf", [](const TContexto&) -> TValorJSON { return false; }},
    {"codigoCadastrarPIX", [](const TContexto& c) -> TValorJSON {
       // The Pix indicator of the beneficiary's web service settings becomes 1 or 0, and the
       // member is sent in both cases.
       return c.B->Cedente()->CedenteWS()->IndicadorPix ? int32_t{1} : int32_t{0};
     }},
    {"numeroContratoCobranca", [](const TContexto& c) -> TValorJSON {
       // A transmission code that is empty, not numeric or not positive leaves the contract member
       // out, since the condition makes the same conversion.
       return vero::rtl::StrToIntDef(c.B->Cedente()->CodigoTransmissao, 0);
     }, [](const TContexto& c) { return vero::rtl::StrToIntDef(c.B->Cedente()->CodigoTransmissao, 0) > 0; }},
};

// An alteration by the title's occurrence kind: the path after N, the
// method and the named group with its members (none: no group).
struct TAlteracao {
  // Compared with the type of the title's original occurrence; the first matching row wins.
  TOc Ocorrencia;
  const char* Caminho;
  TMetodoHTTP Metodo;
  const char* Grupo;
  // A view, not a copy: it points at one of the constant tables above, which live as long as the
  // program. GerarDados also compares its address to recognise the interest table.
  std::span<const M> Membros;
  // Null means the group is written without a test. A false result drops the group, but the
  // request still goes out with the identification members.
  bool (*Condicao)(const TContexto&) = nullptr;
};

// Rows may share a path and differ in the method: "/protestos" takes POST to protest and PATCH to
// stop it, and "/negativacoes" takes POST, PATCH or DELETE. An empty path addresses the title
// itself. A new kind of alteration needs just a row here, as the URL and the body are both taken
// from it.
const TAlteracao kAlteracoes[] = {
    {TOc::toRemessaBaixar, "/baixar", TMetodoHTTP::htPOST, nullptr, {}},
    {TOc::toRemessaConcederAbatimento, "", TMetodoHTTP::htPATCH, "abatimento", kAbatimentoAlterado},
    {TOc::toRemessaCancelarAbatimento, "", TMetodoHTTP::htPATCH, "abatimento", kAbatimentoAlterado},
    {TOc::toRemessaAlterarValorAbatimento, "", TMetodoHTTP::htPATCH, "abatimento", kAbatimentoAlterado},
    {TOc::toRemessaConcederDesconto, "", TMetodoHTTP::htPATCH, "desconto", kDescontoAlterado},
    {TOc::toRemessaAlterarDesconto, "", TMetodoHTTP::htPATCH, "desconto", kDescontoAlterado},
    {TOc::toRemessaAlterarVencimento, "", TMetodoHTTP::htPATCH, "prorrogacaoVencimento", kVencimento,
     [](const TContexto& c) { return c.T->Vencimento() != 0; }},
    {TOc::toRemessaProtestar, "/protestos", TMetodoHTTP::htPOST, nullptr, {}},
    {TOc::toRemessaSustarProtesto, "/protestos", TMetodoHTTP::htPATCH, nullptr, {}},
    {TOc::toRemessaAlterarSeuNumero, "", TMetodoHTTP::htPATCH, "seuNumero", kSeuNumero},
    {TOc::toRemessaCobrarJurosMora, "", TMetodoHTTP::htPATCH, "jurosMora", kJuros},
    {TOc::toRemessaAlterarJurosMora, "", TMetodoHTTP::htPATCH, "jurosMora", kJuros},
    {TOc::toRemessaAlterarMulta, "", TMetodoHTTP::htPATCH, "multa", kMulta},
    {TOc::toRemessaExcluirNegativacaoSerasaBaixar, "/negativacoes", TMetodoHTTP::htDELETE, nullptr, {}},
    {TOc::toRemessaPedidoNegativacao, "/negativacoes", TMetodoHTTP::htPOST, nullptr, {}},
    {TOc::toRemessaExcluirNegativacaoBaixar, "/negativacoes", TMetodoHTTP::htPATCH, nullptr, {}},
};
// The fallback for occurrences without a row: a PATCH on the title with the identification members
// and no group. Its own occurrence value is not compared with anything.
const TAlteracao kOutraAlteracao{TOc::toRemessaRegistrar, "", TMetodoHTTP::htPATCH, nullptr, {}};

// DefinirURL takes the path from this row and GerarDados the method and the group, so the title's
// occurrence must not change between the two. The reference stays valid because both sources are
// static.
const TAlteracao& Alteracao(TVozuTitulo* t) {
  for (const TAlteracao& a : kAlteracoes)
    if (a.Ocorrencia == t->OcorrenciaOriginal()->Tipo) return a;
  return kOutraAlteracao;
}

// The step of the movement list the filter asks for: 1, 2 or 3.
int PassoLista(const TVidoZizaveWSFiltroConsulta& f) {
  // Protocol 0 with no identifier is step 1, protocol 77 with no identifier is step 2, and
  // protocol 77 with identifier "3" is step 3. An identifier that is not a number counts as 0.
  const int32_t p = f.NumeroProtocolo;
  const int32_t i = vero::rtl::StrToIntDef(f.Identificador, 0);
  if (i == 0 && p == 0) return 1;
  if (i == 0 && p >= 1) return 2;
  if (i >= 1 && p >= 1) return 3;
  // Reached when there is an identifier without a protocol, or when either number is negative.
  throw EVidoZizaveWSException(cOrdemLista);
}

// The context of the movement request. Both pointers are borrowed and used just while the body is
// being built.
struct TMovimento {
  TVidoZizave* B;
  const TVidoZizaveWSFiltroConsulta* F;
};
int32_t TipoMovimento(const TMovimento& m) {
  // The overdue flag matters for situation 1 alone: flag 1 gives 3, flag 2 gives 4 and any other
  // gives 1. Situation 0 makes the table leave the member out; other situations without a case
  // send 0.
  switch (m.F->IndicadorSituacao) {
    case 1: return m.F->BoletoVencido == 1 ? 3 : m.F->BoletoVencido == 2 ? 4 : 1;
    case 2: return 5;
    case 3: return 6;
    default: return 0;
  }
}
constexpr TMembroJSON<TMovimento> kMovimento[] = {
    {"numeroCliente", [](const TMovimento& m) -> TValorJSON { return Cliente(m.B); }},
    {"tipoMovimento", [](const TMovimento& m) -> TValorJSON { return TipoMovimento(m); },
     [](const TMovimento& m) { return m.F->IndicadorSituacao != 0; }},
    {"dataInicial", [](const TMovimento& m) -> TValorJSON { return Data(m.F->DataMovimento()->DataInicio); }},
    {"dataFinal", [](const TMovimento& m) -> TValorJSON { return Data(m.F->DataMovimento()->DataFinal); }},
};

// A missing service object is treated as a registration.
TOperacao OperacaoDe(const TVozuWebService* w) { return w != nullptr ? w->Operacao : TOperacao::tpInclui; }

}  // namespace

// The section name selects the addresses and the sandbox token the base constructor loads.
TBoletoW_Sicoob_V3::TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS) : TBoletoW_SicoobBase(ABoletoWS, "SicoobV3") {}

bool TBoletoW_Sicoob_V3::Enviar() {
  // The dispatcher pauses a second after every second title.
  TitulosPorLote = 2;
  // Both values are set before the base class sends; the pause is in milliseconds.
  PausaEntreLotes = 1000;
  return TBoletoW_SicoobBase::Enviar();
}

// The shared GerarHeader calls this each time it rebuilds the headers.
void TBoletoW_Sicoob_V3::DefinirContentType() { ContentType = "application/json"; }

void TBoletoW_Sicoob_V3::DefinirURL() {
  // Without a service object the address is that of the test environment, in line with
  // Authorization, which then uses the sandbox token.
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  // An empty host leaves the address as it was, so no URL made of a bare path is stored.
  if (ambiente == TTipoAmbienteWS::tawsProducao && !HostAPI.empty())
    WebServiceURL().URLProducao = HostAPI + "/cobranca-bancaria/v3";
  if (ambiente == TTipoAmbienteWS::tawsHomologacao && !HostSandbox.empty())
    WebServiceURL().URLHomologacao = HostSandbox + "/sicoob/sandbox/cobranca-bancaria/v3";

  // Digits are kept as text for the query string, whereas the bodies send a number: client "00123"
  // stays "00123" here and is 123 there.
  const std::string cliente = vero::foundation::OnlyNumber(Boleto->Cedente()->CodigoCedente);
  std::string n;
  // The check digit is appended before the leading zeros go: number "0000012" with digit "5"
  // becomes "00000125" and then "125". Without a title the number stays empty.
  if (Titulos != nullptr)
    n = vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Titulos->GetNossoNumero()) +
                                              Boleto->Banco()->DigitoNossoNumero(Titulos));
  std::string caminho;
  switch (OperacaoDe(DFeSSL)) {
    case TOperacao::tpInclui: caminho = "/boletos"; break;
    case TOperacao::tpBaixa: caminho = "/boletos/" + n + "/baixar"; break;
    case TOperacao::tpConsultaDetalhe:
      caminho = "/boletos?numeroCliente=" + cliente + "&codigoModalidade=1&nossoNumero=" + n;
      break;
    case TOperacao::tpAltera:
      // For title 125 a protest gives "/boletos/125/protestos", and a change of due date gives
      // "/boletos/125".
      if (Titulos != nullptr) caminho = "/boletos/" + n + Alteracao(Titulos).Caminho;
      break;
    case TOperacao::tpConsulta: {
      const TVidoZizaveWSFiltroConsulta& f = *Boleto->Configuracoes()->WebService()->FiltroConsulta();
      const std::string p = std::to_string(f.NumeroProtocolo);
      // A filter that fits none of the steps throws here, before the path is set.
      switch (PassoLista(f)) {
        case 1: caminho = "/boletos/movimentacoes"; break;
        case 2: caminho = "/boletos/movimentacoes?numeroCliente=" + cliente + "&codigoSolicitacao=" + p; break;
        default:
          // With protocol 77 and identifier "3" the query ends in
          // "codigoSolicitacao=77&idArquivo=3". The identifier passes through a number, so just
          // its digits reach the address.
          caminho = "/boletos/movimentacoes/download?numeroCliente=" + cliente + "&codigoSolicitacao=" + p +
                    "&idArquivo=" + std::to_string(vero::rtl::StrToIntDef(f.Identificador, 0));
      }
      break;
    }
    // Other operations get an empty path here, and GerarDados then refuses them.
    default: break;
  }
  WebServiceURL().SetPathURI(caminho);
}

void TBoletoW_Sicoob_V3::GerarDados() {
  // The address comes first, so a bad list filter stops the request before any method or body is
  // chosen.
  DefinirURL();
  const TOperacao operacao = OperacaoDe(DFeSSL);
  // Operations on a title do nothing more without one: method and body keep their earlier values.
  const bool comTitulo = Titulos != nullptr;
  switch (operacao) {
    case TOperacao::tpInclui:
      if (comTitulo) {
        MetodoHTTP = TMetodoHTTP::htPOST;
        TContexto c = Contexto(Titulos, Boleto);
        // Must come before the interest rows are written. It may also store a derived interest
        // code in the title.
        CodigoMora(c);
        // The tables are written in this order: identification, discount and allowance, then
        // interest, penalty and the closing members. The order of the calls sets the order of the
        // JSON members.
        auto o = ObjetoJSON<TContexto>(c, {kRegistroInicio, kDesconto, kAbatimentoRegistro});
        // An interest code outside 0 to 3, such as 5, leaves the whole group out.
        if (JurosConhecidos(c)) EscreverMembros<TContexto>(*o, c, kJuros);
        EscreverMembros<TContexto>(*o, c, kMulta);
        EscreverMembros<TContexto>(*o, c, kRegistroFim);
        DadosMsg = o->ToJSON();
      }
      return;
    case TOperacao::tpAltera:
      if (comTitulo) {
        TContexto c = Contexto(Titulos, Boleto);
        const TAlteracao& a = Alteracao(Titulos);
        MetodoHTTP = a.Metodo;
        auto o = ObjetoJSON<TContexto>(c, {kIdentificacao});
        // With no group, or a false condition such as a due date of 0, the body is the two
        // identification members alone.
        if (a.Grupo != nullptr && (a.Condicao == nullptr || a.Condicao(c))) {
          // Only the interest table needs the code, and the address test limits the call to it, so
          // other alterations do not write an interest code into the title.
          if (a.Membros.data() == kJuros) CodigoMora(c);
          AdicionarValorJSON(*o, a.Grupo, ObjetoJSON<TContexto>(c, {a.Membros}));
        }
        DadosMsg = o->ToJSON();
      }
      return;
    // Produces the same path, method and body as an alteration whose occurrence is
    // toRemessaBaixar.
    case TOperacao::tpBaixa:
      if (comTitulo) {
        MetodoHTTP = TMetodoHTTP::htPOST;
        DadosMsg = ObjetoJSON<TContexto>(Contexto(Titulos, Boleto), {kIdentificacao})->ToJSON();
      }
      return;
    case TOperacao::tpConsultaDetalhe:
      if (comTitulo) {
        MetodoHTTP = TMetodoHTTP::htGET;
        // The query string carries all the parameters; clearing removes a body left by an earlier
        // request.
        DadosMsg.clear();
      }
      return;
    case TOperacao::tpConsulta: {
      const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
      // Step 1 posts the period and the kind of movement. Steps 2 and 3 are plain reads whose
      // parameters are already in the address.
      if (PassoLista(*f) == 1) {
        MetodoHTTP = TMetodoHTTP::htPOST;
        DadosMsg = ObjetoJSON<TMovimento>(TMovimento{Boleto, f}, {kMovimento})->ToJSON();
      } else {
        MetodoHTTP = TMetodoHTTP::htGET;
        DadosMsg.clear();
      }
      return;
    }
    default: break;
  }
  // Each case above returns, so just the operations without a case arrive here.
  throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                               " nao Implementado para este Banco");
}

// ---------------------------------------------------------------- answers

namespace {

Currency Moeda(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(LerDecimalJSON(o, n)); }
TDateTime DataLida(TVozuJSONObject& o, const char* n) { return LerDataJSON(o, n); }

// The amount after "R$" in a history text, 0 without one.
Currency ValorHistorico(const std::string& d) {
  // From "Tarifa R$ 1,90" the text after the marker is " 1,90", trimmed and then converted. The
  // first marker counts, and text that is not a number gives 0.
  const size_t p = d.find("R$");
  if (p == std::string::npos) return Currency();
  return Currency::FromDouble(vero::foundation::TextoParaFloatDef(vero::rtl::Trim(d.substr(p + 2)), 0));
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
// Shorthand for the head of a reading function: r is the record to fill, o the JSON object and n
// the name in the row. It is undefined again after the last table.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// Reads the answer to a registration. The two number fields reverse the sending side: "seuNumero"
// goes to NumeroDocumento and "identificacaoBoletoEmpresa" to SeuNumero. The QR code text fills
// both Pix fields.
constexpr L kRegistro[] = {
    {"pdfBoleto", LER { r.DadosRet.IDBoleto.URLPDF = o.GetAsString(n); }},
    {"numeroCliente", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"qrCode", LER { r.DadosRet.TituloRet.emv = r.DadosRet.TituloRet.url_Pix = o.GetAsString(n); }},
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataLida(o, n); }},
    {"codigoEspecieDocumento", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataDocumento = DataLida(o, n); }},
    {"valor", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"valorPrimeiroDesconto", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"seuNumero", LER { r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n); }},
    {"identificacaoBoletoEmpresa", LER { r.DadosRet.TituloRet.SeuNumero = vero::rtl::Trim(o.GetAsString(n)); }},
};

// Reads a detail answer. Unlike at registration, "dataEmissao" goes to DataRegistro. Some rows
// read further members of the same object: penalty and interest fetch their own value and date, so
// these have no rows of their own.
constexpr L kDetalhe[] = {
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataLida(o, n); }},
    {"valor", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"codigoEspecieDocumento", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"numeroCliente", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"tipoMulta", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       switch (o.GetAsInteger(n)) {
         // Kinds 1 and 2 share the value field: a fixed penalty of 5 sets MultaValorFixo and puts
         // 5 in PercentualMulta, which is copied to ValorMulta after the switch.
         case 1:
         case 2:
           t.CodigoMulta = o.GetAsInteger(n) == 1 ? TVozuCodigoMulta::cmValorFixo : TVozuCodigoMulta::cmPercentual;
           t.MultaValorFixo = o.GetAsInteger(n) == 1;
           t.PercentualMulta = o.GetAsFloat("valorMulta");
           t.DataMulta = DataLida(o, "dataMulta");
           break;
         // An exempt title has its value set to 0, so the copy after the switch gives 0 too.
         case 3:
           t.CodigoMulta = TVozuCodigoMulta::cmIsento;
           t.PercentualMulta = 0;
           break;
         default: break;
       }
       t.ValorMulta = Currency::FromDouble(t.PercentualMulta);
     }},
    {"tipoJurosMora", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const int tipo = o.GetAsInteger(n);
       if (tipo == 1 || tipo == 2) {
         // The kinds match those sent by the interest table: 1 is an amount per day, 2 a monthly
         // rate.
         t.CodigoMoraJuros = tipo == 1 ? TVozuCodigoJuros::cjValorDia : TVozuCodigoJuros::cjTaxaMensal;
         t.ValorMoraJuros = Moeda(o, "valorJurosMora");
         t.DataMoraJuros = DataLida(o, "dataJurosMora");
       } else if (tipo == 3) {
         // An exempt title still takes the value from the answer, but no date. Any other kind
         // leaves the interest fields untouched.
         t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
         t.ValorMoraJuros = Moeda(o, "valorJurosMora");
       }
     }},
    {"seuNumero", LER { r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n); }},
    {"identificacaoBoletoEmpresa", LER { r.DadosRet.TituloRet.SeuNumero = vero::rtl::Trim(o.GetAsString(n)); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataRegistro = DataLida(o, n); }},
    {"valorAbatimento", LER { r.DadosRet.TituloRet.ValorAbatimento = Moeda(o, n); }},
    {"valorPrimeiroDesconto", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"dataPrimeiroDesconto", LER { r.DadosRet.TituloRet.DataDesconto = DataLida(o, n); }},
    {"valorSegundoDesconto", LER { r.DadosRet.TituloRet.ValorDesconto2 = Moeda(o, n); }},
    {"dataSegundoDesconto", LER { r.DadosRet.TituloRet.DataDesconto2 = DataLida(o, n); }},
    {"valorTerceiroDesconto", LER { r.DadosRet.TituloRet.ValorDesconto3 = Moeda(o, n); }},
    {"dataTerceiroDesconto", LER { r.DadosRet.TituloRet.DataDesconto3 = DataLida(o, n); }},
    {"situacaoBoleto", LER {
       r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n);
       r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = CodigoSituacao(o.GetAsString(n));
     }},
    {"qrCode", LER { r.DadosRet.TituloRet.url_Pix = r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
    {"pagador", LER {
       if (TVozuJSONObject* p = o.GetAsJSONObject(n)) LerPagador(r, *p);
     }},
    {"listaHistorico", LER {
       const std::string s = vero::rtl::UpperCase(o.GetAsString("situacaoBoleto"));
       if (s != cLiquidado && s != cBaixado) return;
       TVozuJSONArray* h = o.GetAsJSONArray(n);
       if (h == nullptr) return;
       for (int i = 0; i < h->Count(); ++i) {
         TVozuJSONObject* item = h->ItemAsJSONObject(i);
         if (item == nullptr) continue;
         // The history is read just for paid or written-off titles. Type 4 gives the collection
         // charge, type 6 the settlement date and the amount paid. When a type appears twice, the
         // later item replaces the earlier one.
         const int tipo = item->GetAsInteger("tipoHistorico");
         if (tipo == 4) {
           r.DadosRet.TituloRet.ValorDespesaCobranca = ValorHistorico(item->GetAsString("descricaoHistorico"));
         } else if (tipo == 6) {
           r.DadosRet.TituloRet.DataBaixa = DataLida(*item, "dataHistorico");
           r.DadosRet.TituloRet.ValorPago = ValorHistorico(item->GetAsString("descricaoHistorico"));
         }
       }
     }},
};

// A record of a movement file; "siglaMovimento" names the state.
struct TSigla {
  const char* Sigla;
  const char* Estado;
  // When true, the state code is taken from "tipoOpFinanceira" of the same record; otherwise the
  // code is left alone.
  bool CodigoDaOperacao;
};
// The abbreviations are compared exactly, upper case included.
constexpr TSigla kSiglas[] = {
    {"LIQUI", cLiquidado, true}, {"ENTR", cEmAberto, false}, {"PROR", cProrrogado, false},
    {"AVENC", cAVencer, false},  {"VENC", cVencido, false},  {"BAIX", cBaixado, true},
};

// Reads one record of a movement file, whose names differ from those of the other answers. The
// settlement date fills both DataMovimento and DataBaixa, "seuNumero" goes to SeuNumero instead of
// NumeroDocumento, and the QR code fills emv alone.
constexpr L kMovimentoLido[] = {
    {"numeroContaCorrente", LER { r.Header.SetContaCorrente(o.GetAsString(n)); }},
    {"codigoBarras", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"dataVencimentoTitulo", LER { r.DadosRet.TituloRet.Vencimento = DataLida(o, n); }},
    {"dataInicioMovimento", LER { r.DadosRet.TituloRet.DataRegistro = DataLida(o, n); }},
    {"valorTitulo", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"valorLiquido", LER { r.DadosRet.TituloRet.ValorPago = Moeda(o, n); }},
    {"valorMora", LER { r.DadosRet.TituloRet.ValorMoraJuros = Moeda(o, n); }},
    {"valorTarifaMovimento", LER { r.DadosRet.TituloRet.ValorOutrasDespesas = Moeda(o, n); }},
    {"valorDesconto", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"valorAbatimento", LER { r.DadosRet.TituloRet.ValorAbatimento = Moeda(o, n); }},
    {"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"numeroTitulo", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"dataLiquidacao", LER { r.DadosRet.TituloRet.DataMovimento = r.DadosRet.TituloRet.DataBaixa = DataLida(o, n); }},
    {"dataPrevisaoCredito", LER { r.DadosRet.TituloRet.DataCredito = DataLida(o, n); }},
    {"qrCode", LER { r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
    {"siglaMovimento", LER {
       const std::string sigla = o.GetAsString(n);
       for (const TSigla& s : kSiglas) {
         // An abbreviation that is not in the table leaves the state and its code as they were.
         if (sigla != s.Sigla) continue;
         r.DadosRet.TituloRet.EstadoTituloCobranca = s.Estado;
         if (s.CodigoDaOperacao) r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = o.GetAsString("tipoOpFinanceira");
       }
     }},
};
#undef LER

}  // namespace

bool TRetornoEnvio_Sicoob_V3::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  // Set before the answer is opened, so a record of an empty, unreadable or refused answer still
  // tells which title it belongs to.
  if (Titulo != nullptr) ARetornoWS->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
  bool resultado = true;
  std::unique_ptr<TVozuJSONObject> json = AbrirResposta(ARetornoWS, resultado);
  // The result is true for an empty body, but false for a body that is not JSON and for an empty
  // detail answer with status 204.
  if (json == nullptr) return resultado;
  RejeitarMensagens(ARetornoWS, *json);
  // Refusals end the reading without turning the result to false, so a caller has to look at the
  // refusal list as well.
  if (ARetornoWS->ListaRejeicao.Count() > 0) return resultado;

  TVozuJSONObject* r = json->GetAsJSONObject("resultado");
  if (r == nullptr) return resultado;
  // The code table can overwrite the number set at the start with an empty text; this puts the
  // title's own number back. It therefore has to run after kCodigos is read.
  const auto refazerNossoNumero = [&] {
    if (ARetornoWS->DadosRet.IDBoleto.NossoNum.empty() && Titulo != nullptr)
      ARetornoWS->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
  };
  if (operacao == TOperacao::tpInclui) {
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kCodigos);
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kRegistro);
    refazerNossoNumero();
  } else if (operacao == TOperacao::tpConsultaDetalhe) {
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kCodigos);
    refazerNossoNumero();
    // A detail answer describes one title, so there is nothing to continue with.
    ARetornoWS->IndicadorContinuidade = false;
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kDetalhe);
  }
  return resultado;
}

bool TRetornoEnvio_Sicoob_V3::LerListaRetorno() {
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const TOperacao operacao = ws->Operacao;
  // The first record is created before any check, so even an empty or unreadable answer leaves one
  // with the status and the request that was sent.
  TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
  r0->HTTPResultCode = HTTPResultCode;
  r0->DadosEnvio = DadosEnvio;
  r0->Header.Operacao = operacao;
  const TVidoZizaveWSFiltroConsulta& f = *ws->FiltroConsulta();
  const int32_t protocolo = f.NumeroProtocolo;
  // The same conversion as in PassoLista, so the answer is read as the step that was requested.
  const int32_t identificador = vero::rtl::StrToIntDef(f.Identificador, 0);
  if (Titulo != nullptr) r0->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
  if (RetWS().empty()) return true;

  std::unique_ptr<TVozuJSONObject> json;
  try {
    json = TVozuJSONObject::Parse(RetWS());
  } catch (const std::exception&) {
    // The first record stays in the list, without JSON.
    return false;
  }
  r0->JSON = json->ToJSON();

  // Refusals are collected for error statuses here, while LerRetorno looks for them whatever the
  // status.
  if (HTTPResultCode >= 400) {
    if (!json->GetAsString("mensagems").empty()) Rejeitar(r0, json->GetAsString("codigo"), json->GetAsString("mensagem"));
    RejeitarMensagens(r0, *json);
  }
  TVozuJSONObject* resultado = json->GetAsJSONObject("resultado");
  // With the message "OK" and three files, MsgRetorno becomes "OK-Quantidade de arquivos :3".
  if (HTTPResultCode >= 200 && HTTPResultCode <= 299 && resultado != nullptr) {
    r0->MsgRetorno = resultado->GetAsString("mensagem");
    if (resultado->HasValue("quantidadeArquivo"))
      r0->MsgRetorno += "-Quantidade de arquivos :" + resultado->GetAsString("quantidadeArquivo");
  }
  // Having refusals, or no "resultado", still counts as a read answer, so the result is true.
  if (r0->ListaRejeicao.Count() > 0 || operacao != TOperacao::tpConsulta || resultado == nullptr) return true;

  // Step 1: the request code is kept in NossoNumeroCorrespondente. The caller passes it back as
  // NumeroProtocolo for step 2, where it becomes "codigoSolicitacao" in the address.
  if (identificador == 0 && protocolo == 0) {
    r0->DadosRet.TituloRet.NossoNumeroCorrespondente = resultado->GetAsString("codigoSolicitacao");
  } else if (identificador == 0) {
    if (!resultado->IsJSONArray("idArquivos")) return true;
    TVozuJSONArray* ids = resultado->GetAsJSONArray("idArquivos");
    for (int i = 0; i < ids->Count(); ++i) {
      // Step 2: one record per file identifier, the first one reusing r0. Three identifiers give
      // r0 and two new records, which hold just the identifier. Each can be passed back as
      // Identificador for step 3.
      TVidoZizaveRetornoWS* r = i == 0 ? r0 : Boleto->CriarRetornoWebNaLista();
      r->DadosRet.TituloRet.NossoNumeroCorrespondente = ids->GetItems(i);
    }
  } else {
    // Step 3: the file arrives as Base64 text around compressed data, which in turn holds a JSON
    // array of movements.
    const std::string arquivo = resultado->GetAsString("arquivo");
    if (arquivo.empty()) return true;
    // The file unpacks under the answers' bound: a small archive may stand
    // for gigabytes.
    const size_t limite = vero::foundation::LimiteResposta();
    std::string descompactado;
    try {
      descompactado = vero::foundation::DeCompressLimitado(vero::foundation::DecodeBase64(arquivo), limite);
    } catch (const vero::foundation::ELimiteDescompactacao& e) {
      // Exceeding the limit raises an exception instead of returning false, so it can be told
      // apart from a file that is not JSON. Other exceptions from decoding or unpacking pass
      // through unchanged.
      throw EVidoZizaveWSRespostaRecusada(std::string("Erro ao obter resposta do webservice.\r\n") +
                                          "Arquivo da resposta não pôde ser descompactado: " + e.what());
    }
    // The text is converted from UTF-8 before parsing, so the values read from it are already
    // native strings.
    const std::string texto = vero::foundation::UTF8ToNativeString(descompactado);
    std::unique_ptr<TVozuJSONArray> lista;
    try {
      lista = TVozuJSONArray::Parse(texto);
    } catch (const std::exception&) {
      return false;
    }
    for (int i = 0; i < lista->Count(); ++i) {
      TVozuJSONObject* item = lista->ItemAsJSONObject(i);
      if (item == nullptr) continue;
      // Reuse goes by position: the item at index 0 fills r0, and later ones get a record of their
      // own.
      TVidoZizaveRetornoWS* r = i == 0 ? r0 : Boleto->CriarRetornoWebNaLista();
      // New records start without the operation, which was set above on r0 alone.
      r->Header.Operacao = TOperacao::tpConsulta;
      r->IndicadorContinuidade = false;
      LerMembros<TVidoZizaveRetornoWS>(*r, *item, kMovimentoLido);
    }
  }
  return true;
}

// Both factories hand ownership of the new object to the caller; the service or boleto pointer
// passed in is not taken over.
std::unique_ptr<TBoletoWSClass> CriarClienteSicoobV3(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Sicoob_V3>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoobV3(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Sicoob_V3>(ABoleto);
}

}  // namespace vero::boleto::ws
