#include "documents/nfse/providers/ISSJoinville/ISSJoinvilleProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeralProprio[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\n"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
};
constexpr auto kGeral = pv::Juntar<G>(kGeralProprio, pv::kServicosSemConsultasNemSubstituicao);
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};

// The message alone is the body; the envelope's default namespace and
// the action's root are the environment's service address.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Direta,
          .Acao = TFormaAcao::Modelo, .TextoAcao = acao, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "{NameSpace}EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "{NameSpace}ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "{NameSpace}ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "{NameSpace}CancelarNfseEnvio", "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kServicoISSJoinvilleProducao,
    .NameSpaceHomologacao = kServicoISSJoinvilleHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSoPrefixos,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSJoinville204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Schema = "nfse_v2-04.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSJoinville204",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderISSJoinville204::AjustarConfiguracao() {
  TVozuNFSeProviderISSJoinville204Base::AjustarConfiguracao();
  SetXmlNameSpace(Componente().Configuracoes().WebServices().AmbienteCodigo() == 1 ? kNameSpaceISSJoinvilleProducao
                                                                                     : kNameSpaceISSJoinvilleHomologacao);
}

std::string TVozuNFSeProviderISSJoinville204::GetSchemaPath() {
  const bool homologacao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  return TVozuNFSeProviderISSJoinville204Base::GetSchemaPath() + (homologacao ? "Homologacao/" : "Producao/");
}

void TVozuNFSeProviderISSJoinville204::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  AResposta.Situacao = "3";
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetornoLote", "MensagemRetornoLote");
  AResposta.Situacao = Texto(raiz, "Situacao");
  TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
  if (lista == nullptr) {
    AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return;
  }
  ProcessarMensagemErros(lista, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  const std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "InfNfse");
    // A note without its body stops the reading; the run reports it.
    if (inf == nullptr) throw EVozuDFeException("Elemento Nfse/InfNfse não encontrado em CompNfse");
    const std::string rps = Texto(inf, "NumeroRps");
    SalvarXmlNfse(CarregarXmlNfse(Componente().NotasFiscais().FindByRps(rps), *comp), Texto(inf, "Numero"));
    AResposta.Situacao = "4";
  }
}

}  // namespace vero::documents::nfse
