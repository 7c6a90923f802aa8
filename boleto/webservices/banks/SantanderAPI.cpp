#include "boleto/webservices/banks/SantanderAPI.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::EVozuException;
using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;
using TJSON = std::unique_ptr<TVozuJSONObject>;

namespace {

constexpr const char* cSecao = "SantanderAPI";
constexpr const char* cCaminhoAPI = "/collection_bill_management/v2";
constexpr const char* cCaminhoToken = "/auth/oauth/v2/token";

std::string Host(const char* chave) { return LerServicoWS(cSecao, chave); }
// The token host is the API host unless the resource names another one.
std::string HostToken(const char* chave, const char* chaveAPI) {
  const std::string h = Host(chave);
  return h.empty() ? Host(chaveAPI) : h;
}

// Two decimals with a point whatever the locale.
std::string Valor(double v) {
  std::string s = vero::rtl::FormatFloat("0.00", v);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}
std::string Valor(Currency v) { return Valor(v.ToDouble()); }
std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
std::string Dias(double d) { return std::to_string(static_cast<int64_t>(std::trunc(d))); }

std::string ZerosEsquerda(const std::string& s, size_t n) {
  return s.size() >= n ? s.substr(0, n) : std::string(n - s.size(), '0') + s;
}

struct TEspecie {
  const char* Especie;
  const char* Tipo;
};
constexpr TEspecie kEspecies[] = {
    {"DM", "DUPLICATA_MERCANTIL"},     {"NP", "NOTA_PROMISSORIA"},   {"NS", "DUPLICATA_SERVICO"},
    {"DS", "DUPLICATA_SERVICO"},       {"REC", "RECIBO"},            {"RC", "RECIBO"},
    {"NR", "NOTA_PROMISSORIA_RURAL"},  {"AP", "APOLICE_SEGURO"},     {"BCC", "BOLETO_CARTAO_CREDITO"},
    {"BDA", "BOLETO_DEPOSITO_APORTE"}, {"CH", "CHEQUE"},             {"ND", "NOTA_PROMISSORIA_DIRETA"},
};

std::string TipoDocumento(const std::string& especie) {
  const std::string e = vero::rtl::UpperCase(especie);
  for (const TEspecie& l : kEspecies)
    if (e == l.Especie) return l.Tipo;
  return "OUTROS";
}

// Discount kinds by ordinal; null: the bank does not take it.
constexpr const char* kTiposDesconto[] = {"ISENTO", "VALOR_DATA_FIXA", nullptr, "VALOR_DIA_CORRIDO",
                                          "VALOR_DIA_UTIL", nullptr, nullptr, nullptr};

std::string TipoDesconto(TVozuTipoDesconto t) {
  const char* tipo = kTiposDesconto[static_cast<int>(t)];
  if (tipo == nullptr) throw EVozuException("Modalidade de desconto não permitida");
  return tipo;
}

struct TChavePIX {
  TVozuPIXTipoChave Tipo;
  const char* Nome;
};
constexpr TChavePIX kChavesPIX[] = {
    {TVozuPIXTipoChave::tchEmail, "EMAIL"},       {TVozuPIXTipoChave::tchCPF, "CPF"},
    {TVozuPIXTipoChave::tchCNPJ, "CNPJ"},         {TVozuPIXTipoChave::tchCelular, "CELULAR"},
    {TVozuPIXTipoChave::tchAleatoria, "EVP"},
};

std::string TipoChave(TVozuPIXTipoChave t) {
  for (const TChavePIX& l : kChavesPIX)
    if (l.Tipo == t) return l.Nome;
  return {};
}

std::string TipoPessoa(const std::string& documento) { return documento.size() <= 11 ? "CPF" : "CNPJ"; }

void ExigirMultaPercentual(const TVozuTitulo& t) {
  if (t.MultaValorFixo) throw EVozuException("Permitido multa apenas como percentual!");
}

struct TContexto {
  TVozuTitulo* T;
  const TVozuCedente* C;
  std::string NossoNumero;
  bool Teste = false;
  std::string Hoje, Documento, DocAvalista;
};

TContexto Contexto(TVozuTitulo* t, const TVozuCedente* c) {
  TContexto r;
  r.T = t;
  r.C = c;
  r.NossoNumero = t->GetNossoNumero();
  return r;
}

using M = TMembroJSON<TContexto>;
#define VALOR []([[maybe_unused]] const TContexto& c) -> TValorJSON
#define SE [](const TContexto& c) -> bool

// One band of the discount object; N counts from 0.
struct TFaixa {
  const TVozuTitulo* T;
  bool Isento;
  int N;
};

TVozuTipoDesconto TipoFaixa(const TFaixa& f) {
  const TVozuTipoDesconto tipos[] = {f.T->TipoDesconto, f.T->TipoDesconto2, f.T->TipoDesconto3};
  return tipos[f.N];
}
Currency ValorFaixa(const TFaixa& f) {
  const Currency valores[] = {f.T->ValorDesconto, f.T->ValorDesconto2, f.T->ValorDesconto3};
  return valores[f.N];
}
TDateTime DataFaixa(const TFaixa& f) {
  const TDateTime datas[] = {f.T->DataDesconto, f.T->DataDesconto2, f.T->DataDesconto3};
  return datas[f.N];
}

const TMembroJSON<TFaixa> kFaixa[] = {
    // The bands' values are only given under a first discount date.
    {"value",
     [](const TFaixa& f) -> TValorJSON {
       if (f.T->DataDesconto <= 0) return std::string();
       return f.Isento || TipoFaixa(f) == TVozuTipoDesconto::tdSemTipoDesconto ? std::string("0.00")
                                                                                 : Valor(ValorFaixa(f));
     }},
    {"limitDate", [](const TFaixa& f) -> TValorJSON { return Data(DataFaixa(f)); }},
};

template <int N>
TValorJSON Faixa(const TFaixa& f) {
  return ObjetoJSON<TFaixa>(TFaixa{f.T, f.Isento, N}, {kFaixa});
}
template <int N>
bool TemFaixa(const TFaixa& f) {
  return DataFaixa(TFaixa{f.T, f.Isento, N}) > 0;
}

// AIsento gives the "no discount" form of a change.
const TMembroJSON<TFaixa> kDesconto[] = {
    {"type",
     [](const TFaixa& f) -> TValorJSON {
       return f.Isento ? std::string("ISENTO") : TipoDesconto(f.T->TipoDesconto);
     },
     TemFaixa<0>},
    {"discountOne", Faixa<0>, TemFaixa<0>},
    {"discountTwo", Faixa<1>, TemFaixa<1>},
    {"discountThree", Faixa<2>, TemFaixa<2>},
};

TValorJSON Desconto(const TContexto& c, bool AIsento) {
  return ObjetoJSON<TFaixa>(TFaixa{c.T, AIsento, 0}, {kDesconto});
}

std::string NumeroCliente(const TVozuTitulo& t) { return t.SeuNumero.empty() ? t.NumeroDocumento : t.SeuNumero; }
bool ComBaixa(const TContexto& c) { return c.T->DataBaixa > 0 && c.T->DataBaixa > c.T->Vencimento(); }
TValorJSON DiasBaixa(const TContexto& c) { return Dias(c.T->DataBaixa - c.T->Vencimento()); }
bool ComMulta(const TContexto& c) { return c.T->PercentualMulta > 0; }
TValorJSON PercentualMulta(const TContexto& c) {
  ExigirMultaPercentual(*c.T);
  return Valor(c.T->PercentualMulta);
}

const M kPagador[] = {
    {"name", VALOR { return vero::foundation::LeftStrNativeString(c.T->Sacado()->NomeSacado, 40); }},
    {"documentType", VALOR { return TipoPessoa(c.Documento); }},
    {"documentNumber", VALOR { return c.Documento; }},
    {"address",
     VALOR {
       const TVozuSacado& s = *c.T->Sacado();
       return vero::rtl::Trim(vero::foundation::LeftStrNativeString(s.Logradouro + " " + s.Numero, 40));
     }},
    {"neighborhood", VALOR { return vero::foundation::LeftStrNativeString(c.T->Sacado()->Bairro, 30); }},
    {"city", VALOR { return vero::foundation::LeftStrNativeString(c.T->Sacado()->Cidade, 20); }},
    {"state", VALOR { return c.T->Sacado()->UF; }},
    {"zipCode",
     VALOR {
       const std::string cep = ZerosEsquerda(vero::foundation::OnlyNumber(c.T->Sacado()->CEP), 8);
       return cep.substr(0, 5) + "-" + cep.substr(5, 3);
     }},
};

const M kAvalista[] = {
    {"name", VALOR { return c.T->Sacado()->SacadoAvalista()->NomeAvalista; }},
    {"documentType", VALOR { return TipoPessoa(c.DocAvalista); }},
    {"documentNumber", VALOR { return c.DocAvalista; }},
};

const M kChavePIX[] = {
    {"type", VALOR { return TipoChave(c.C->PIX()->TipoChavePIX); }},
    {"dictKey", VALOR { return c.C->PIX()->Chave; }},
};

const M kInclusao[] = {
    {"nsuCode", VALOR { return (c.Teste ? "TST" : "") + c.NossoNumero; }},
    {"environment", VALOR { return std::string(c.Teste ? "TESTE" : "PRODUCAO"); }},
    {"nsuDate", VALOR { return c.Hoje; }},
    {"covenantCode", VALOR { return c.C->Convenio; }},
    {"bankNumber", VALOR { return c.NossoNumero; }},
    {"clientNumber", VALOR { return NumeroCliente(*c.T); }},
    {"dueDate", VALOR { return Data(c.T->Vencimento()); }},
    {"issueDate", VALOR { return c.Hoje; }},
    {"nominalValue", VALOR { return Valor(c.T->ValorDocumento()); }},
    {"writeOffQuantityDays", DiasBaixa, ComBaixa},
    {"payer", VALOR { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"beneficiary", VALOR { return ObjetoJSON<TContexto>(c, {kAvalista}); }, SE { return !c.DocAvalista.empty(); }},
    {"documentKind", VALOR { return TipoDocumento(c.T->EspecieDoc); }},
    {"discount", VALOR { return Desconto(c, false); }, SE { return c.T->ValorDesconto.Raw() > 0; }},
    {"finePercentage", VALOR { return ComMulta(c) ? PercentualMulta(c) : std::string("0.00"); }},
    {"fineQuantityDays",
     VALOR {
       return ComMulta(c) && c.T->DataMulta > 0 ? Dias(std::fabs(c.T->DataMulta - c.T->Vencimento()))
                                                : std::string("0");
     }},
    {"interestPercentage",
     VALOR {
       if (c.T->CodigoMoraJuros != TVozuCodigoJuros::cjTaxaMensal && c.T->CodigoMoraJuros != TVozuCodigoJuros::cjIsento)
         throw EVozuException("Permitido apenas taxa mensal de juros");
       return Valor(c.T->ValorMoraJuros);
     }},
    {"deductionValue", VALOR { return Valor(c.T->ValorAbatimento); }, SE { return c.T->ValorAbatimento.Raw() > 0; }},
    {"protestType",
     VALOR {
       if (c.T->DiasDeProtesto() == 0) return std::string("SEM_PROTESTO");
       return std::string(c.T->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? "DIAS_UTEIS" : "DIAS_CORRIDOS");
     }},
    {"protestQuantityDays", VALOR { return std::to_string(c.T->DiasDeProtesto()); },
     SE { return c.T->DiasDeProtesto() != 0; }},
    // Written again here: the member keeps its first place.
    {"writeOffQuantityDays", DiasBaixa, ComBaixa},
    {"paymentType", VALOR { return std::string("REGISTRO"); }},
    {"key", VALOR { return ObjetoJSON<TContexto>(c, {kChavePIX}); },
     SE { return c.C->PIX()->TipoChavePIX != TVozuPIXTipoChave::tchNenhuma; }},
    {"txId", VALOR { return c.T->GetQrCode()->txId; }, SE { return !c.T->GetQrCode()->txId.empty(); }},
    {"messages",
     VALOR {
       auto mensagens = std::make_unique<TVozuJSONArray>();
       for (const std::string& linha : c.T->Mensagem) mensagens->AddItem(linha);
       return mensagens;
     },
     SE { return !c.T->Mensagem.empty(); }},
};

// Every change and the slip's write-off name the slip first.
const M kChaveTitulo[] = {
    {"covenantCode", VALOR { return c.C->Convenio; }},
    {"bankNumber", VALOR { return c.NossoNumero; }},
};

const M kBaixa[] = {
    {"operation", VALOR { return std::string("BAIXAR"); }},
};

// The members a change sends, by occurrence.
struct TAlteracao {
  TVozuTipoOcorrencia Ocorrencia;
  M Membro;
};
using O = TVozuTipoOcorrencia;
const TAlteracao kAlteracoes[] = {
    {O::toRemessaConcederAbatimento, {"deductionValue", VALOR { return Valor(c.T->ValorAbatimento); }}},
    {O::toRemessaCancelarAbatimento, {"deductionValue", VALOR { return std::string("0.00"); }}},
    {O::toRemessaConcederDesconto, {"discount", VALOR { return Desconto(c, false); }}},
    {O::toRemessaAlterarDesconto, {"discount", VALOR { return Desconto(c, false); }}},
    {O::toRemessaNaoConcederDesconto, {"discount", VALOR { return Desconto(c, true); }}},
    {O::toRemessaAlterarVencimento, {"dueDate", VALOR { return Data(c.T->Vencimento()); }}},
    {O::toRemessaProtestar, {"operation", VALOR { return std::string("PROTESTAR"); }}},
    {O::toRemessaSustarProtesto, {"operation", VALOR { return std::string("BAIXAR"); }}},
    {O::toRemessaCancelarInstrucaoProtesto, {"operation", VALOR { return std::string("CANCELAR_PROTESTO"); }}},
    {O::toRemessaDispensarJuros, {"interestPercentage", VALOR { return std::string("0.00"); }}},
    {O::toRemessaAlterarSeuNumero, {"clientNumber", VALOR { return NumeroCliente(*c.T); }}},
    // The bank's member is spelled so.
    {O::toRemessaAlterarNumeroDiasProtesto,
     {"protestQuatilyDays", VALOR { return std::to_string(c.T->DiasDeProtesto()); }}},
    {O::toRemessaAlterarMulta, {"finePercentage", PercentualMulta, ComMulta}},
    {O::toRemessaAlterarMulta, {"FineDate", VALOR { return Data(c.T->DataMulta); }, ComMulta}},
    {O::toRemessaDispensarMulta, {"finePercentage", VALOR { return std::string("0.00"); }}},
};

#undef VALOR
#undef SE

}  // namespace

TBoletoW_Santander_API::TBoletoW_Santander_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept.clear();
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& url = OAuth()->WebServiceURL();
    switch (OAuth()->Ambiente) {
      case TTipoAmbienteWS::tawsProducao:
        url.URLProducao = EnderecoWS(HostToken("TokenProducao", "Producao"), cCaminhoToken);
        break;
      case TTipoAmbienteWS::tawsHomologacao:
        url.URLHomologacao = EnderecoWS(HostToken("TokenProducao", "Producao"), cCaminhoToken);
        break;
      case TTipoAmbienteWS::tawsSandBox:
        url.URLSandBox = EnderecoWS(HostToken("TokenSandBox", "SandBox"), cCaminhoToken);
        break;
    }
    OAuth()->ParamsNoCorpo = true;
  }
}

void TBoletoW_Santander_API::GerarHeader() {
  LimparHeaderParams();
  AdicionarHeaderParam("Accept-Encoding", "gzip, deflate, compress");
  DefinirContentType();
  HeaderExtra = "X-Application-Key: " + Boleto->Cedente()->CedenteWS()->ClientID;
}

void TBoletoW_Santander_API::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Santander_API::DefinirParamOAuth() {
  // The token request shares the connection: the client certificate goes on first.
  DefinirCertificados();
  const TVozuCedenteWS* cws = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "grant_type=client_credentials&client_id=" + cws->ClientID + "&client_secret=" + cws->ClientSecret;
}

void TBoletoW_Santander_API::DefinirURL() {
  const TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  switch (ws->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = EnderecoWS(Host("Producao"), cCaminhoAPI); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = EnderecoWS(Host("Producao"), cCaminhoAPI); break;
    case TTipoAmbienteWS::tawsSandBox: url.URLSandBox = EnderecoWS(Host("SandBox"), cCaminhoAPI); break;
  }
  const std::string espaco = "/workspaces/" + Boleto->Cedente()->CedenteWS()->KeyUser + "/bank_slips";
  switch (ws->Operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa: url.SetPathURI(espaco); break;
    case TOperacao::tpConsulta: url.SetPathURI(espaco + Consulta()); break;
    case TOperacao::tpConsultaDetalhe: url.SetPathURI("/bills" + Consulta()); break;
    default: break;
  }
}

std::string TBoletoW_Santander_API::Consulta() {
  const TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta();
  if (f == nullptr) return {};
  const bool sandbox = ws->Ambiente == TTipoAmbienteWS::tawsSandBox;
  std::string n = Titulos != nullptr ? Titulos->GetNossoNumero() : std::string();
  if (sandbox) n = ZerosEsquerda(vero::foundation::RemoveZerosEsquerda(n), 8);
  const std::string classe(ClassName());
  const std::string convenio = Boleto->Cedente()->Convenio;
  std::vector<std::string> itens;
  char juncao = '&';
  switch (ws->Operacao) {
    case TOperacao::tpConsulta: {
      itens.push_back("?_limit=1000");
      if (f->IndiceContinuidade > 0)
        itens.push_back("_offset=" + std::to_string(static_cast<int64_t>(std::trunc(f->IndiceContinuidade * 1000))));
      if (f->IndicadorSituacao != 2)
        throw EVidoZizaveWSException(classe + "Consulta e Lista apenas para situação isbBaixado(Liquidados)");
      const TVozuDataPeriodo* m = f->DataMovimento();
      if (m->DataInicio == 0 || m->DataFinal == 0)
        throw EVidoZizaveWSException(classe + "Informe a data inicial e final do MOVIMENTO");
      itens.push_back("paymentDateInitial=" + Data(m->DataInicio));
      itens.push_back("paymentDateFinal=" + Data(m->DataFinal));
      itens.push_back("status=LIQUIDADO");
      break;
    }
    case TOperacao::tpConsultaDetalhe:
      if (Boleto->Cedente()->CedenteWS()->IndicadorPix) {
        itens.push_back("/" + convenio + "." + vero::foundation::RemoveZerosEsquerda(n));
        itens.push_back(sandbox ? "tipoConsulta=bankslips" : "tipoConsulta=bankslip");
        juncao = '?';
      } else if (f->IndicadorSituacao != 2) {
        itens.push_back("?beneficiaryCode=" + convenio);
        itens.push_back("bankNumber=" + n);
      } else {
        itens.push_back("/" + convenio + "." + n);
        itens.push_back("tipoConsulta=settlement");
        juncao = '?';
      }
      break;
    default: break;
  }
  std::string q;
  for (const std::string& i : itens) q += (q.empty() ? "" : std::string(1, juncao)) + i;
  return q;
}

void TBoletoW_Santander_API::GerarDados() {
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  DadosMsg.clear();
  auto recusar = [&] {
    throw EVidoZizaveWSException(std::string(ClassName()) +
                                 vero::rtl::Format("Operação %s nao Implementado para este Banco", {OperacaoToStr(op)}));
  };
  if (Titulos == nullptr) {
    if (op != TOperacao::tpConsulta) return;
    MetodoHTTP = TMetodoHTTP::htGET;
    // The filter's refusals come before the token request.
    Consulta();
    return;
  }
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = CorpoAlteracao();
      break;
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = CorpoBaixa();
      break;
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default: recusar();
  }
}

std::string TBoletoW_Santander_API::CorpoInclusao() {
  TVozuTitulo& t = *Titulos;
  TContexto c = Contexto(&t, Boleto->Cedente());
  c.Teste = Boleto->Configuracoes()->WebService()->Ambiente == TTipoAmbienteWS::tawsHomologacao;
  c.Hoje = Data(BoletoWS()->Relogio->Agora());
  c.Documento = vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF);
  c.DocAvalista = vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->SacadoAvalista()->CNPJCPF);
  TVozuJSONObject j;
  EscreverMembros<TContexto>(j, c, kInclusao);
  return j.ToJSON();
}

std::string TBoletoW_Santander_API::CorpoAlteracao() {
  const TContexto c = Contexto(Titulos, Boleto->Cedente());
  TVozuJSONObject j;
  EscreverMembros<TContexto>(j, c, kChaveTitulo);
  const TVozuTipoOcorrencia ocorrencia = Titulos->OcorrenciaOriginal()->Tipo;
  for (const TAlteracao& a : kAlteracoes)
    if (a.Ocorrencia == ocorrencia) EscreverMembros<TContexto>(j, c, std::span<const M>(&a.Membro, 1));
  return j.ToJSON();
}

std::string TBoletoW_Santander_API::CorpoBaixa() {
  const TContexto c = Contexto(Titulos, Boleto->Cedente());
  TVozuJSONObject j;
  EscreverMembros<TContexto>(j, c, kChaveTitulo);
  EscreverMembros<TContexto>(j, c, kBaixa);
  return j.ToJSON();
}

bool TBoletoW_Santander_API::Enviar() {
  TVozuCedenteWS* cws = Boleto->Cedente()->CedenteWS();
  TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  const bool pixConfigurado = cws->IndicadorPix;
  // The follow-ups change the query's settings; they come back whatever happens.
  struct TRestaurar {
    TVozuCedenteWS* cws;
    TVidoZizaveWSFiltroConsulta* f;
    bool pix;
    bool ativo = false;
    ~TRestaurar() {
      if (!ativo) return;
      cws->IndicadorPix = pix;
      if (f != nullptr) f->IndicadorSituacao = 0;
    }
  } restaurar{cws, f, pixConfigurado};
  auto json = [&] { return vero::foundation::TextoPareceJSON(RetWS) ? RetWS : std::string(); };

  bool resultado = TBoletoWSREST::Enviar();
  const std::string a1 = json();
  std::string a2, a3;
  if (pixConfigurado && op == TOperacao::tpConsultaDetalhe) {
    restaurar.ativo = true;
    cws->IndicadorPix = false;
    if (f != nullptr) f->IndicadorSituacao = 0;
    resultado = TBoletoWSREST::Enviar();
    a2 = json();
    if (!a2.empty() && !a1.empty()) a2 = "," + a2;
    cws->IndicadorPix = true;
  }
  const std::string maiusculo = vero::rtl::UpperCase(a1);
  if (op != TOperacao::tpConsulta &&
      (maiusculo.find("LIQUIDADO") != std::string::npos || maiusculo.find("BAIXADO") != std::string::npos)) {
    restaurar.ativo = true;
    cws->IndicadorPix = false;
    if (f != nullptr) f->IndicadorSituacao = 2;
    resultado = TBoletoWSREST::Enviar();
    a3 = json();
    if (!a3.empty() && !(a1.empty() && a2.empty())) a3 = "," + a3;
  }
  RetWS = op == TOperacao::tpConsulta ? a1 : "[ " + a1 + a2 + a3 + "  ]";
  return resultado;
}

std::unique_ptr<TBoletoWSClass> CriarClienteSantanderAPI(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Santander_API>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSantanderAPI(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Santander_API>(ABoleto);
}

}  // namespace vero::boleto::ws
