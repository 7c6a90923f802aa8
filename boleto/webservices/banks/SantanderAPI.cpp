#include "boleto/webservices/banks/SantanderAPI.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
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
// A blank host leaves the environment without an address.
std::string Junto(const std::string& host, const char* caminho) { return host.empty() ? host : host + caminho; }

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

// The discount object; AIsento gives the "no discount" form of a change.
TJSON Desconto(TVozuTitulo& t, bool AIsento) {
  std::string v1, v2, v3;
  if (t.DataDesconto > 0) {
    auto valor = [&](TVozuTipoDesconto tipo, Currency v) {
      return AIsento || tipo == TVozuTipoDesconto::tdSemTipoDesconto ? std::string("0.00") : Valor(v);
    };
    v1 = valor(t.TipoDesconto, t.ValorDesconto);
    v2 = valor(t.TipoDesconto2, t.ValorDesconto2);
    v3 = valor(t.TipoDesconto3, t.ValorDesconto3);
  }
  auto d = std::make_unique<TVozuJSONObject>();
  auto faixa = [&](const char* nome, const std::string& valor, TDateTime data) {
    auto f = std::make_unique<TVozuJSONObject>();
    f->AddMember("value", valor, true).AddMember("limitDate", Data(data), true);
    d->AddMember(nome, std::move(f));
  };
  if (t.DataDesconto > 0) {
    d->AddMember("type", AIsento ? std::string("ISENTO") : TipoDesconto(t.TipoDesconto), true);
    faixa("discountOne", v1, t.DataDesconto);
  }
  if (t.DataDesconto2 > 0) faixa("discountTwo", v2, t.DataDesconto2);
  if (t.DataDesconto3 > 0) faixa("discountThree", v3, t.DataDesconto3);
  return d;
}

void ExigirMultaPercentual(const TVozuTitulo& t) {
  if (t.MultaValorFixo) throw EVozuException("Permitido multa apenas como percentual!");
}

}  // namespace

TBoletoW_Santander_API::TBoletoW_Santander_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept.clear();
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& url = OAuth()->WebServiceURL();
    switch (OAuth()->Ambiente) {
      case TTipoAmbienteWS::tawsProducao:
        url.URLProducao = Junto(HostToken("TokenProducao", "Producao"), cCaminhoToken);
        break;
      case TTipoAmbienteWS::tawsHomologacao:
        url.URLHomologacao = Junto(HostToken("TokenProducao", "Producao"), cCaminhoToken);
        break;
      case TTipoAmbienteWS::tawsSandBox:
        url.URLSandBox = Junto(HostToken("TokenSandBox", "SandBox"), cCaminhoToken);
        break;
    }
    OAuth()->ParamsNoCorpo = true;
  }
}

void TBoletoW_Santander_API::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Santander_API::DefinirContentType() { ContentType = "application/json"; }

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
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = Junto(Host("Producao"), cCaminhoAPI); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = Junto(Host("Producao"), cCaminhoAPI); break;
    case TTipoAmbienteWS::tawsSandBox: url.URLSandBox = Junto(Host("SandBox"), cCaminhoAPI); break;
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
  const TVozuCedente* c = Boleto->Cedente();
  const TTipoAmbienteWS ambiente = Boleto->Configuracoes()->WebService()->Ambiente;
  const bool teste = ambiente == TTipoAmbienteWS::tawsHomologacao;
  const std::string hoje = Data(BoletoWS()->Relogio->Agora());
  const std::string nossoNumero = t.GetNossoNumero();
  const bool baixa = t.DataBaixa > 0 && t.DataBaixa > t.Vencimento();
  const std::string diasBaixa = Dias(t.DataBaixa - t.Vencimento());

  TVozuJSONObject j;
  j.AddMember("nsuCode", (teste ? "TST" : "") + nossoNumero, true)
      .AddMember("environment", teste ? "TESTE" : "PRODUCAO", true)
      .AddMember("nsuDate", hoje, true)
      .AddMember("covenantCode", c->Convenio, true)
      .AddMember("bankNumber", nossoNumero, true)
      .AddMember("clientNumber", t.SeuNumero.empty() ? t.NumeroDocumento : t.SeuNumero, true)
      .AddMember("dueDate", Data(t.Vencimento()), true)
      .AddMember("issueDate", hoje, true)
      .AddMember("nominalValue", Valor(t.ValorDocumento()), true);
  if (baixa) j.AddMember("writeOffQuantityDays", diasBaixa, true);

  const TVozuSacado& s = *t.Sacado();
  const std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(s.CNPJCPF);
  const std::string cep = ZerosEsquerda(vero::foundation::OnlyNumber(s.CEP), 8);
  auto pagador = std::make_unique<TVozuJSONObject>();
  pagador->AddMember("name", vero::foundation::LeftStrNativeString(s.NomeSacado, 40), true)
      .AddMember("documentType", TipoPessoa(documento), true)
      .AddMember("documentNumber", documento, true)
      .AddMember("address", vero::rtl::Trim(vero::foundation::LeftStrNativeString(s.Logradouro + " " + s.Numero, 40)),
                 true)
      .AddMember("neighborhood", vero::foundation::LeftStrNativeString(s.Bairro, 30), true)
      .AddMember("city", vero::foundation::LeftStrNativeString(s.Cidade, 20), true)
      .AddMember("state", s.UF, true)
      .AddMember("zipCode", cep.substr(0, 5) + "-" + cep.substr(5, 3), true);
  j.AddMember("payer", std::move(pagador));

  const TVozuSacadoAvalista& a = *s.SacadoAvalista();
  const std::string docAvalista = vero::foundation::OnlyCPFCNPJAlphaNum(a.CNPJCPF);
  if (!docAvalista.empty()) {
    auto avalista = std::make_unique<TVozuJSONObject>();
    avalista->AddMember("name", a.NomeAvalista, true)
        .AddMember("documentType", TipoPessoa(docAvalista), true)
        .AddMember("documentNumber", docAvalista, true);
    j.AddMember("beneficiary", std::move(avalista));
  }
  j.AddMember("documentKind", TipoDocumento(t.EspecieDoc), true);
  if (t.ValorDesconto.Raw() > 0) j.AddMember("discount", Desconto(t, false));

  if (t.PercentualMulta > 0) {
    ExigirMultaPercentual(t);
    j.AddMember("finePercentage", Valor(t.PercentualMulta), true)
        .AddMember("fineQuantityDays", t.DataMulta > 0 ? Dias(std::fabs(t.DataMulta - t.Vencimento())) : "0", true);
  } else {
    j.AddMember("finePercentage", "0.00", true).AddMember("fineQuantityDays", "0", true);
  }

  if (t.CodigoMoraJuros != TVozuCodigoJuros::cjTaxaMensal && t.CodigoMoraJuros != TVozuCodigoJuros::cjIsento)
    throw EVozuException("Permitido apenas taxa mensal de juros");
  j.AddMember("interestPercentage", Valor(t.ValorMoraJuros), true);
  if (t.ValorAbatimento.Raw() > 0) j.AddMember("deductionValue", Valor(t.ValorAbatimento), true);

  if (t.DiasDeProtesto() != 0) {
    j.AddMember("protestType", t.TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? "DIAS_UTEIS" : "DIAS_CORRIDOS",
                true)
        .AddMember("protestQuantityDays", std::to_string(t.DiasDeProtesto()), true);
  } else {
    j.AddMember("protestType", "SEM_PROTESTO", true);
  }
  // Written again here: the member keeps its first place.
  if (baixa) j.AddMember("writeOffQuantityDays", diasBaixa, true);

  j.AddMember("paymentType", "REGISTRO", true);
  const TVidoZizaveChavePIX* pix = c->PIX();
  if (pix->TipoChavePIX != TVozuPIXTipoChave::tchNenhuma) {
    auto chave = std::make_unique<TVozuJSONObject>();
    chave->AddMember("type", TipoChave(pix->TipoChavePIX), true).AddMember("dictKey", pix->Chave, true);
    j.AddMember("key", std::move(chave));
  }
  const std::string txId = t.GetQrCode()->txId;
  if (!txId.empty()) j.AddMember("txId", txId, true);
  if (!t.Mensagem.empty()) {
    auto mensagens = std::make_unique<TVozuJSONArray>();
    for (const std::string& linha : t.Mensagem) mensagens->AddItem(linha);
    j.AddMember("messages", std::move(mensagens), true);
  }
  return j.ToJSON();
}

std::string TBoletoW_Santander_API::CorpoAlteracao() {
  TVozuTitulo& t = *Titulos;
  TVozuJSONObject j;
  j.AddMember("covenantCode", Boleto->Cedente()->Convenio, true).AddMember("bankNumber", t.GetNossoNumero(), true);
  using O = TVozuTipoOcorrencia;
  switch (t.OcorrenciaOriginal()->Tipo) {
    case O::toRemessaConcederAbatimento: j.AddMember("deductionValue", Valor(t.ValorAbatimento), true); break;
    case O::toRemessaCancelarAbatimento: j.AddMember("deductionValue", "0.00", true); break;
    case O::toRemessaConcederDesconto:
    case O::toRemessaAlterarDesconto: j.AddMember("discount", Desconto(t, false)); break;
    case O::toRemessaNaoConcederDesconto: j.AddMember("discount", Desconto(t, true)); break;
    case O::toRemessaAlterarVencimento: j.AddMember("dueDate", Data(t.Vencimento()), true); break;
    case O::toRemessaProtestar: j.AddMember("operation", "PROTESTAR", true); break;
    case O::toRemessaSustarProtesto: j.AddMember("operation", "BAIXAR", true); break;
    case O::toRemessaCancelarInstrucaoProtesto: j.AddMember("operation", "CANCELAR_PROTESTO", true); break;
    case O::toRemessaDispensarJuros: j.AddMember("interestPercentage", "0.00", true); break;
    case O::toRemessaAlterarSeuNumero:
      j.AddMember("clientNumber", t.SeuNumero.empty() ? t.NumeroDocumento : t.SeuNumero, true);
      break;
    // The bank's member is spelled so.
    case O::toRemessaAlterarNumeroDiasProtesto:
      j.AddMember("protestQuatilyDays", std::to_string(t.DiasDeProtesto()), true);
      break;
    case O::toRemessaAlterarMulta:
      if (t.PercentualMulta > 0) {
        ExigirMultaPercentual(t);
        j.AddMember("finePercentage", Valor(t.PercentualMulta), true).AddMember("FineDate", Data(t.DataMulta), true);
      }
      break;
    case O::toRemessaDispensarMulta: j.AddMember("finePercentage", "0.00", true); break;
    default: break;
  }
  return j.ToJSON();
}

std::string TBoletoW_Santander_API::CorpoBaixa() {
  TVozuJSONObject j;
  j.AddMember("covenantCode", Boleto->Cedente()->Convenio, true)
      .AddMember("bankNumber", Titulos->GetNossoNumero(), true)
      .AddMember("operation", "BAIXAR", true);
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
