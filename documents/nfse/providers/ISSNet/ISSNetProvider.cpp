#include "documents/nfse/providers/ISSNet/ISSNetProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using D = TDocElement;
using conv::TMetodo;

// ======== 1.00 ========

#define VERO_VSD_ISSNET(arquivo) VERO_HOST_ISSNET "/webserviceabrasf/vsd/" arquivo
constexpr TDescricaoCampo<G> kGeral[] = {
    // No Id attribute on the batch nor on the cancellation.
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "tc"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), VERO_VSD_ISSNET("tipos_complexos.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_enviar_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_situacao_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_nfse_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_nfse_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_cancelar_nfse_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLinkNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_url_visualizacao_nfse_serie_envio.xsd")),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "servico_enviar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "servico_consultar_situacao_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "servico_consultar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "servico_consultar_nfse_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "servico_consultar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "servico_cancelar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLinkNFSe>(), "servico_consultar_url_visualizacao_nfse_serie_envio.xsd"),
};

// The whole message, with the UTF-8 declaration, escaped in "xml" of an
// operation element in the service's default namespace.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "xml",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = resultado,
          .Resposta2 = resposta, .InserirAntesDe = "<", .Insercao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"};
}
#define VERO_ACAO_ISSNET(nome) VERO_HOST_ISSNET "/webservice/nfd/" nome
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", VERO_ACAO_ISSNET("RecepcionarLoteRps"),
       "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", VERO_ACAO_ISSNET("ConsultarLoteRps"), "ConsultarLoteRpsResult",
       "ConsultarLoteRpsResposta"),
    // Case and wording as the service has them.
    Op(TMetodo::tmConsultarSituacao, "ConsultaSituacaoLoteRPS", VERO_ACAO_ISSNET("ConsultaSituacaoLoteRPS"),
       "ConsultaSituacaoLoteRPSResult", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNFSePorRPS", VERO_ACAO_ISSNET("ConsultarNFSePorRPS"),
       "ConsultarNFSePorRPSResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", VERO_ACAO_ISSNET("ConsultarNfse"), "ConsultarNfseResult",
       "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", VERO_ACAO_ISSNET("CancelarNfse"), "CancelarNfseResult",
       "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = VERO_HOST_ISSNET "/webservice/nfd",
    .NameSpaceHomologacao = VERO_HOST_ISSNET "/webservice/nfd",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSNet{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Schema = "***",
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSNet",
    .Leitor = "TNFSeR_ISSNet",
};

std::string TVozuNFSeProviderISSNet::EnvolverCpfCnpj(const std::string& AXml) {
  const size_t i = AXml.find("<tc:Cnpj>");
  const size_t j = AXml.find("<tc:InscricaoMunicipal>");
  if (i == std::string::npos || j == std::string::npos || j < i) return AXml;
  return AXml.substr(0, i) + "<tc:CpfCnpj>" + AXml.substr(i, j - i) + "</tc:CpfCnpj>" + AXml.substr(j);
}

void TVozuNFSeProviderISSNet::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  std::string xml = AResposta.XmlEnvio();
  if (AMetodo == TMetodo::tmCancelarNFSe) {
    if (const size_t p = xml.find(NamespacesCancelamento); p != std::string::npos)
      xml.erase(p, NamespacesCancelamento.size());
    AResposta.SetXmlEnvio("<p1:CancelarNfseEnvio" + NamespacesCancelamento + ">" + xml + "</p1:CancelarNfseEnvio>");
    return;
  }
  AResposta.SetXmlEnvio(EnvolverCpfCnpj(xml));
  TVozuNFSeProviderISSNetBase::ValidarSchema(AResposta, AMetodo);
}

void TVozuNFSeProviderISSNet::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  namespace f = vero::foundation;
  p.NameSpace = NamespacesCancelamento;
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo2;
  const auto elemento = [&](std::string_view nome, const std::string& valor) {
    return "<" + P + std::string(nome) + ">" + valor + "</" + P + std::string(nome) + ">";
  };
  AResposta.SetXmlEnvio("<Pedido" + p.NameSpace + ">" + "<" + P + "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + P +
                        "IdentificacaoNfse>" + elemento("Numero", f::EscaparTextoXml(inf.NumeroNFSe)) +
                        elemento("Cnpj", f::OnlyNumber(CNPJEmitente())) + GetInscMunic(InscMunEmitente(), P) +
                        elemento("CodigoMunicipio", f::EscaparTextoXml(GetConfigGeral().CodIBGE)) + "</" + P +
                        "IdentificacaoNfse>" + elemento("CodigoCancelamento", f::EscaparTextoXml(inf.CodCancelamento)) +
                        p.Extra1 + "</" + P + "InfPedidoCancelamento>" + "</Pedido>");
}

}  // namespace vero::documents::nfse
