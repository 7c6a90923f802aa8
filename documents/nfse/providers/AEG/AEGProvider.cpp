#include "documents/nfse/providers/AEG/AEGProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::NameSpaceRpsNoLote>(), "1"),
};

constexpr std::string_view kNameSpaceAEG = "urn:uWSPortalInteg-IWSPortalInteg";

// The escaped message alone in the operation element of prefix "urn"; the
// action is the namespace, "#" and the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "urn", .NameSpace = TLocalNameSpace::NoElemento,
          .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceCardinal,
          .Resposta1 = "return", .Resposta2 = "DocumentElement"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"),
    Op(TMetodo::tmGerar, "GerarNfse"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceAEG,
    .NameSpaceHomologacao = kNameSpaceAEG,
    .Operacoes = kOperacoes,
    // The keys travel inside the message.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

// The root the system expects for an operation, and the family's root
// the content comes from when it differs.
struct TRaizAEG {
  TMetodo Metodo;
  std::string_view Raiz;
  std::string_view Origem = {};
};
constexpr TRaizAEG kRaizes[] = {
    {TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio"},
    {TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio"},
    {TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio"},
    {TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio"},
    {TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio"},
    {TMetodo::tmCancelarNFSe, "CancelarNfseEnvio"},
    {TMetodo::tmGerar, "GerarNfseEnvio"},
    {TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio"},
    {TMetodo::tmSubstituirNFSe, "SubstituirNfseEnvio"},
    // The range query too, under the method's own root.
    {TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixaEnvio", "ConsultarNfseFaixaEnvio"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAEG202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_AEG202",
    .Leitor = "TNFSeR_ABRASFv2",
};

std::string MensagemAEG(TMetodo AMetodo, const std::string& AMensagem, const std::string& AChaveAcesso,
                        const std::string& AChaveAutoriz) {
  namespace f = vero::foundation;
  for (const TRaizAEG& r : kRaizes) {
    if (r.Metodo != AMetodo) continue;
    const std::string raiz(r.Raiz);
    const std::string conteudo = f::SeparaDados(AMensagem, r.Origem.empty() ? r.Raiz : r.Origem);
    // The keys are the caller's: text, whatever they hold.
    return "<" + raiz + " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\">" + conteudo + "<MetodoInfo>" +
           "<Seguranca><ChaveAcesso>" + f::EscaparTextoXml(AChaveAcesso) + "</ChaveAcesso>" + "<ChaveAutorizacao>" +
           f::EscaparTextoXml(AChaveAutoriz) + "</ChaveAutorizacao>" + "</Seguranca>" + "<Versao>" +
           "<VersaoNumero>2.02</VersaoNumero>" + "<VersaoMetodo>" + raiz + "</VersaoMetodo>" + "</Versao>" +
           "</MetodoInfo>" + "</" + raiz + ">";
  }
  return AMensagem;
}

void TVozuNFSeProviderAEG202::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderAEG202Base::ValidarSchema(AResposta, AMetodo);
  const TEmitenteConfNFSe& e = Componente().Configuracoes().Geral().Emitente();
  AResposta.SetXmlEnvio(MensagemAEG(AMetodo, AResposta.XmlEnvio(), e.WSChaveAcesso, e.WSChaveAutoriz));
}

void TVozuNFSeProviderAEG202::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string&, const std::string&) {
  if (ARaiz == nullptr) return;
  for (TVozuXmlNode* r : ARaiz->ChildNodes().FindAllLocal("Resultado")) {
    TNFSeEventoCollectionItem& item = *AResposta.Erros().New();
    const TVozuXmlNode* codigo = r->ChildNodes().FindLocal("ResultadoCodigo");
    const TVozuXmlNode* erro = r->ChildNodes().FindLocal("ResultadoErro");
    item.Codigo = codigo == nullptr ? std::string() : vero::rtl::Trim(codigo->Content());
    item.Descricao = erro == nullptr ? std::string() : vero::rtl::Trim(erro->Content());
  }
}

}  // namespace vero::documents::nfse
