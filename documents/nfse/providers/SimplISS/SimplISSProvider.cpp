#include "documents/nfse/providers/SimplISS/SimplISSProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using S = TVozuNFSeXServicosDispobilizados;
using PT = TVozuNFSeXParticularidades;
using R = TnfseRegimeEspecialTributacao;
using conv::TMetodo;

#define VERO_SIMPLISS_NS_SERVICO "http://www.sistema.com.br/Sistema.Ws.Nfse"

// ---- the special regimes (both generations) ----
constexpr std::array<std::string_view, 13> kCodigosRegime{"", "1", "2", "3", "4", "5", "6",
                                                          "7", "8", "9", "10", "11", "12"};
constexpr std::array<int, 13> kValoresRegime{
    static_cast<int>(R::retNenhum),
    static_cast<int>(R::retMicroempresaMunicipal),
    static_cast<int>(R::retEstimativa),
    static_cast<int>(R::retSociedadeProfissionais),
    static_cast<int>(R::retCooperativa),
    static_cast<int>(R::retMicroempresarioIndividual),
    static_cast<int>(R::retMicroempresarioEmpresaPP),
    static_cast<int>(R::retTribFaturamentoVariavel),
    static_cast<int>(R::retFixo),
    static_cast<int>(R::retIsencao),
    static_cast<int>(R::retImune),
    static_cast<int>(R::retExigibSuspensaJudicial),
    static_cast<int>(R::retExigibSuspensaAdm)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}}};

// ---- 1.00 ----
// The message as it is in the operation element, the credentials after
// it; the namespaces on the envelope.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "sis", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Modelo, .TextoAcao = acao, .Resposta1 = resposta,
          .Depois = "<sis:pParam><sis1:P1>{Usuario}</sis1:P1><sis1:P2>{Senha}</sis1:P2></sis:pParam>"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "{NameSpace}/INfseService/RecepcionarLoteRps",
       "RecepcionarLoteRpsResult"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "{NameSpace}/INfseService/ConsultarSituacaoLoteRps",
       "ConsultarSituacaoLoteRpsResult"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "{NameSpace}/INfseService/ConsultarLoteRps",
       "ConsultarLoteRpsResult"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "{NameSpace}/INfseService/ConsultarNfsePorRps",
       "ConsultarNfsePorRpsResult"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "{NameSpace}/INfseService/ConsultarNfse", "ConsultarNfseResult"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "{NameSpace}/INfseService/CancelarNfse", "CancelarNfseResult"),
};
constexpr std::string_view kDeclaracoes[] = {
    "xmlns:sis1=\"" VERO_SIMPLISS_NS_SERVICO ".Cn\"",
    "xmlns:nfse=\"http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd\"",
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoSimplISS,
    .NameSpaceHomologacao = kNameSpaceServicoSimplISS,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSoPrefixos,
    .Declaracoes = kDeclaracoes,
};

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &TVozuNFSeXAutenticacao::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "nfse"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "nfse"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ---- 2.03 ----
// The standard wrapper, escaped; the actions under "/INfseService/"; the
// range and RPS queries by their short names; no synchronous batch.
constexpr TOperacaoSoap Op203(TMetodo m, std::string_view operacao, std::string_view resposta) {
  TOperacaoSoap op = OpPadraoABRASFv2(m, operacao, resposta);
  op.Acao = TFormaAcao::Modelo;
  op.TextoAcao = "{NameSpace}/INfseService/{Operacao}";
  return op;
}
constexpr TOperacaoSoap kOperacoes203[] = {
    Op203(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op203(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op203(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op203(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    Op203(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"),
    Op203(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"),
    Op203(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op203(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op203(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
// Decoded, then every "&" escaped again.
constexpr TLimpeza kLimpeza203[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = "http://nfse.abrasf.org.br",
    .NameSpaceHomologacao = "http://nfse.abrasf.org.br",
    .Operacoes = kOperacoes203,
    .Limpeza = kLimpeza203,
};
constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xD;&#xA;"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<MD> kMsgDados203[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::NameSpaceRpsNoLote>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSimplISS{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceSimplISS,
    .Schema = "nfse_3.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SimplISS",
    .Leitor = "TNFSeR_SimplISS",
    .Tabelas = kTabelas,
};

extern const TDefinicaoProvedor kDefinicaoSimplISS203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .MsgDados = kMsgDados203,
    .Assinar = kAssinar203,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_SimplISS203",
    .Leitor = "TNFSeR_SimplISS203",
    .CabecalhoPadrao = true,
    .Tabelas = kTabelas,
};

std::string DescricaoRegimeSimplISS(TnfseRegimeEspecialTributacao ARegime) {
  switch (ARegime) {
    case R::retMicroempresaMunicipal: return "1 - Microempresa municipal";
    case R::retEstimativa: return "2 - Estimativa";
    case R::retSociedadeProfissionais: return "3 - Sociedade de profissionais";
    case R::retCooperativa: return "4 - Cooperativa";
    case R::retMicroempresarioIndividual: return "5 - Microempresário Individual (MEI)";
    case R::retMicroempresarioEmpresaPP: return "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)";
    case R::retTribFaturamentoVariavel: return "7 - Tributação por Faturamento (Variável)";
    case R::retFixo: return "8 - Fixo";
    case R::retIsencao: return "9 - Isenção";
    case R::retImune: return "10 - Imune";
    case R::retExigibSuspensaJudicial: return "11 - Exigibilidade suspensa por decisão judicial";
    case R::retExigibSuspensaAdm: return "12 - Exigibilidade suspensa por procedimento administrativo";
    default: return {};
  }
}

std::string ReenraizarSimplISS(const std::string& AXml, TMetodo AMetodo) {
  std::string_view raiz;
  switch (AMetodo) {
    case TMetodo::tmRecepcionar: raiz = "EnviarLoteRpsEnvio"; break;
    case TMetodo::tmConsultarSituacao: raiz = "ConsultarSituacaoLoteRpsEnvio"; break;
    case TMetodo::tmConsultarLote: raiz = "ConsultarLoteRpsEnvio"; break;
    case TMetodo::tmConsultarNFSePorRps: raiz = "ConsultarNfseRpsEnvio"; break;
    case TMetodo::tmConsultarNFSe: raiz = "ConsultarNfseEnvio"; break;
    case TMetodo::tmCancelarNFSe: raiz = "CancelarNfseEnvio"; break;
    default: return AXml;
  }
  const std::string r(raiz);
  const std::string abre = "<nfse:" + r + " xmlns:nfse=\"" + std::string(kNameSpaceSimplISS) + "\">";
  const std::string fecha = "</nfse:" + r + ">";
  std::string interior;
  const size_t i = AXml.find(abre);
  if (i != std::string::npos) {
    const size_t f = AXml.find(fecha, i + abre.size());
    if (f != std::string::npos) interior = AXml.substr(i + abre.size(), f - i - abre.size());
  }
  return "<sis:" + r + ">" + interior + "</sis:" + r + ">";
}

void TVozuNFSeProviderSimplISS::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderSimplISSBase::ValidarSchema(AResposta, AMetodo);
  AResposta.SetXmlEnvio(ReenraizarSimplISS(AResposta.XmlEnvio(), AMetodo));
}

void TVozuNFSeProviderSimplISS203::LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* canc = leitura::Filho(AComp, "NfseCancelamento");
  if (canc == nullptr) return;
  if (TVozuXmlNode* conf = leitura::Filho(canc, "Confirmacao")) {
    const TVozuXmlNode* dh = leitura::Filho(conf, "DataHoraCancelamento");
    AResposta.DataCanc = dh == nullptr ? 0 : LerConteudoTag(dh, FormatoDataHora).AsDateTime();
    AResposta.SucessoCanc = AResposta.DataCanc > 0;
  }
  AResposta.DescSituacao = AResposta.DataCanc > 0 && AResposta.SucessoCanc ? "Nota Cancelada" : "";
}

}  // namespace vero::documents::nfse
