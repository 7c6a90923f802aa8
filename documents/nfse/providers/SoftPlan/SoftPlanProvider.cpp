#include "documents/nfse/providers/SoftPlan/SoftPlanProvider.h"

#include <exception>
#include <memory>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using D = TDocElement;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerFraseSecreta>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarDFe>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::ElementoInf>(), "xmlProcessamentoNfpse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::ElementoDoc>(), "xmlProcessamentoNfpse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "xmlCancelamentoNfpse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "xmlCancelamentoNfpse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::SubstituirNFSe, &D::ElementoInf>(), "xmlProcessamentoNfpseSubstituta"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::SubstituirNFSe, &D::ElementoDoc>(), "xmlProcessamentoNfpseSubstituta"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The password grant: every credential in the query, the client's
// identifier and secret in Basic, no other header and no body.
constexpr std::string_view kCaminhoToken =
    "/autenticacao/oauth/token?grant_type=password&username={Usuario}&password={Senha}&client_id={ChaveAcesso}"
    "&client_secret={FraseSecreta}";
constexpr TOperacaoRest kRest[] = {
    {.Metodo = TMetodo::tmGerarToken, .Path = kCaminhoToken, .MetodoHTTP = "POST",
     .MimeType = "application/x-www-form-urlencoded", .Corpo = TCorpoRest::Nenhum,
     .Autenticacao = TAutenticacaoHttp::BasicChaveFrase, .SoCabecalhosDaLinha = true},
    {.Metodo = TMetodo::tmGerar, .Path = "/processamento/notas/processa", .MetodoHTTP = "POST"},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "/cancelamento/notas/cancela", .MetodoHTTP = "POST"},
    {.Metodo = TMetodo::tmSubstituirNFSe, .Path = "/processamento/notas/processa-substituta", .MetodoHTTP = "POST"},
    // The paths of the queries carry what is asked, set by their steps.
    {.Metodo = TMetodo::tmConsultarNFSe, .Path = "{Path}", .MetodoHTTP = "GET", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = TMetodo::tmConsultarDFe, .Path = "{Path}", .MetodoHTTP = "GET", .Corpo = TCorpoRest::Nenhum},
};
constexpr TCabecalhoHttp kCabecalhos[] = {
    {"Authorization", "Bearer {Token}"},
    {"Connection", "keep-alive"},
    {"Accept", "*/*"},
};
// The token the grant hands out is as secret as the credentials.
constexpr std::string_view kMembrosSecretos[] = {"access_token", "refresh_token"};
constexpr TDefinicaoClienteSoap kCliente{
    .OperacoesRest = kRest,
    .Cabecalhos = kCabecalhos,
    // Refusals come as JSON under an error status; the steps read them.
    .QualquerCodigoHTTP = true,
    // The RPS and the cancellation carry the authorization (AEDF) number.
    .SegredosNaMensagem = true,
    .MembrosSecretos = kMembrosSecretos,
};

// An answer that names none of these is no answer of the service (a
// refusal of another shape, which the steps would read as nothing).
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::GerarToken, "access_token|error"},
    {TServicoNFSe::ConsultaNFSe, "notas|numero|id"},
};

void Erro(TNFSeWebserviceResponse& r, std::string_view codigo, std::string_view texto, std::string_view correcao = {}) {
  TNFSeEventoCollectionItem& e = *r.Erros().New();
  e.Codigo = std::string(codigo);
  e.Descricao = std::string(texto);
  e.Correcao = std::string(correcao);
}

bool EmSubstituicao(const TNFSeWebserviceResponse& AResposta) {
  return dynamic_cast<const TNFSeSubstituiNFSeResponse*>(&AResposta) != nullptr;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSoftPlan{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SoftPlan",
    .Leitor = "TNFSeR_SoftPlan",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderSoftPlan::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  if (AServico == TServicoNFSe::ConsultarDFe)
    return PrepararConsultarDFe(static_cast<TNFSeConsultarDFeResponse&>(AResposta));
  TVozuNFSeProviderSoftPlanBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderSoftPlan::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  if (AServico == TServicoNFSe::ConsultarDFe)
    return TratarRetornoConsultarDFe(static_cast<TNFSeConsultarDFeResponse&>(AResposta));
  TVozuNFSeProviderSoftPlanBase::TratarRetorno(AServico, AResposta);
}

void TVozuNFSeProviderSoftPlan::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::CancelaNFSe && EmSubstituicao(AResposta)) return;
  TVozuNFSeProviderSoftPlanBase::Assinar(AServico, AResposta);
}

void TVozuNFSeProviderSoftPlan::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string&) {
  const TVozuXmlNode* m = Filho(ARaiz, ALista);
  if (m == nullptr) return;
  Erro(AResposta, "", m->Content());
}

void TVozuNFSeProviderSoftPlan::LerErroJson(const fnd::TVozuJSONObject& AObjeto, TNFSeWebserviceResponse& AResposta) {
  Erro(AResposta, AObjeto.GetAsString("error"), AObjeto.GetAsString("error_description"));
}

// ======== token ========

void TVozuNFSeProviderSoftPlan::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  // The path is the row's: its values go percent-encoded.
  AResposta.Token.clear();
  AResposta.DataExpiracao = 0;
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderSoftPlan::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  const std::string& retorno = AResposta.XmlRetorno();
  if (retorno.empty() || retorno[0] != '{') {
    Erro(AResposta, "X212", "Não foi retornado nenhum JSON.", retorno);
    return;
  }
  try {
    const auto json = fnd::TVozuJSONObject::Parse(retorno);
    const std::string token = json->GetAsString("access_token");
    if (!token.empty()) AResposta.Token = token;
    const std::string erro = json->GetAsString("error");
    if (!erro.empty()) Erro(AResposta, "X999", erro, json->GetAsString("error_description"));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== emission, cancellation, substitution ========

void TVozuNFSeProviderSoftPlan::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) {
    Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
    return;
  }
  if (notas.Count() > AResposta.MaxRps) {
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(notas.Count()));
    return;
  }
  const TConfigAssinar& assinar = GetConfigAssinar();
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  const bool lote = AResposta.ModoEnvio == TmodoEnvio::meLoteAssincrono ||
                    AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono;
  const bool assinarRps = (assinar.Rps && lote) ||
                          (assinar.RpsGerarNFSe && AResposta.ModoEnvio == TmodoEnvio::meUnitario);
  std::string corpo;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(xml), "");
    if (assinarRps) {
      try {
        xml = Componente().SSL().Assinar(xml, "xmlProcessamentoNfpse", "xmlProcessamentoNfpse", "", "",
                                         DefinirIDSignature(xml, "xmlProcessamentoNfpse", idAttr), idAttr);
      } catch (const std::exception& e) {
        Erro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
        return;
      }
    }
    // The saved copy without the authorization number the RPS carries.
    nota.XmlRps = MascararSegredos(&Componente(), xml);
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().IdentificacaoRps.Numero));
    nota.XmlRps = xml;
    corpo += xml;
  }
  AResposta.SetXmlEnvio(corpo);
}

void TVozuNFSeProviderSoftPlan::LerRespostaXml(TNFSeWebserviceResponse& AResposta, std::string& ACodigoVerificacao,
                                               const char* ANumero) {
  const std::string& retorno = AResposta.XmlRetorno();
  if (retorno.empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  try {
    if (!fnd::TextoPareceXML(retorno)) {
      LerErroJson(*fnd::TVozuJSONObject::Parse(retorno), AResposta);
      AResposta.Sucesso = false;
      return;
    }
    TVozuXmlDocument doc;
    doc.LoadFromXml(retorno);
    TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
    ProcessarMensagemErros(raiz, AResposta, "message", "");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    if (!AResposta.Sucesso) return;
    ACodigoVerificacao = Texto(raiz, "codigoVerificacao");
    AResposta.Data = DataHora(raiz, "dataEmissao");
    AResposta.DataCanc = DataHora(raiz, "dataCancelamento");
    AResposta.DescSituacao = Texto(raiz, "motivoCancelamento");
    AResposta.NumeroNota = Texto(raiz, ANumero);
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(AResposta.NumeroNota), *raiz);
    SalvarXmlNfse(nota, fnd::OnlyNumber(AResposta.NumeroNota));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSoftPlan::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  LerRespostaXml(AResposta, AResposta.CodigoVerificacao, "numeroSerie");
}

void TVozuNFSeProviderSoftPlan::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  // A substitution sends the substituting RPS alone.
  if (EmSubstituicao(AResposta)) return;
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& autorizacao = Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz;
  if (inf.MotCancelamento.empty()) {
    Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  if (autorizacao.empty()) {
    Erro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
    return;
  }
  if (inf.NumeroNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CodVerificacao.empty()) {
    Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<xmlCancelamentoNfpse>" + Elemento("motivoCancelamento", inf.MotCancelamento) +
                        Elemento("nuAedf", autorizacao) + Elemento("nuNotaFiscal", inf.NumeroNFSe) +
                        Elemento("codigoVerificacao", inf.CodVerificacao) + "</xmlCancelamentoNfpse>");
}

void TVozuNFSeProviderSoftPlan::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  if (EmSubstituicao(AResposta)) {
    AResposta.Sucesso = true;
    return;
  }
  LerRespostaXml(AResposta, AResposta.CodigoVerificacao, "identificacao");
}

void TVozuNFSeProviderSoftPlan::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) {
    Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
    return;
  }
  if (notas.Count() > 1) {
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: " + std::to_string(notas.Count()));
    return;
  }
  const TConfigAssinar& assinar = GetConfigAssinar();
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  try {
    TNotaFiscal& nota = notas.Items(0);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(xml), "");
    xml = Componente().SSL().Assinar(xml, "xmlProcessamentoNfpseSubstituta", "xmlProcessamentoNfpseSubstituta", "",
                                     "", DefinirIDSignature(xml, "xmlProcessamentoNfpseSubstituta", idAttr), idAttr);
    nota.XmlRps = MascararSegredos(&Componente(), xml);
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().IdentificacaoRps.Numero));
    nota.XmlRps = xml;
    AResposta.SetXmlEnvio(xml);
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSoftPlan::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  LerRespostaXml(AResposta, AResposta.CodigoVerificacao, "numeroSerie");
}

// ======== query by number, and the note's XML ========

void TVozuNFSeProviderSoftPlan::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string& numero = AResposta.InfConsultaNFSe().NumeroIniNFSe;
  if (numero.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  Path = "/consultas/notas/numero/" + fnd::EncodeURLElement(numero);
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderSoftPlan::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string retorno = AResposta.XmlRetorno();
  if (retorno.empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  if (retorno[0] != '{') {
    Erro(AResposta, "X212", "Não foi retornado nenhum JSON.");
    return;
  }
  try {
    auto json = fnd::TVozuJSONObject::Parse(retorno);
    fnd::TVozuJSONObject* nota = json.get();
    if (fnd::TVozuJSONArray* notas = json->GetAsJSONArray("notas"); notas != nullptr && notas->Count() > 0)
      nota = notas->ItemAsJSONObject(0);
    const int64_t id = nota->GetAsInt64("id");
    AResposta.CodigoVerificacao = nota->GetAsString("cdVerificacao");
    AResposta.Data = nota->GetAsISODateTime("dataEmissao");
    AResposta.DataCanc = nota->GetAsISODateTime("dataCancelamento");
    AResposta.DescSituacao = nota->GetAsString("motivoCancelamento");
    AResposta.NumeroNota = nota->GetAsString("numero");
    // The note's XML is another request, by its identifier.
    Componente().ConsultarDFe(id);
    TNFSeConsultarDFeResponse& dfe = Componente().WebService().ConsultarDFe;
    if (dfe.Sucesso && dfe.Erros().Count() == 0)
      AResposta.SetXmlRetorno(dfe.XmlRetorno());
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSoftPlan::PrepararConsultarDFe(TNFSeConsultarDFeResponse& AResposta) {
  if (AResposta.NSU == -1) {
    Erro(AResposta, "X128", "NSU não informado.");
    return;
  }
  Path = "/consultas/notas/xml/" + std::to_string(AResposta.NSU) + "/" + fnd::OnlyNumber(InscMunEmitente());
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderSoftPlan::TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& AResposta) {
  const std::string& retorno = AResposta.XmlRetorno();
  if (retorno.empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  try {
    if (!fnd::TextoPareceXML(retorno)) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    TVozuXmlDocument doc;
    doc.LoadFromXml(retorno);
    TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(AResposta.NumeroNota), *raiz);
    SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
