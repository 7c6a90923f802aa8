#include "documents/nfse/providers/ISSSJP/ISSSJPProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Ginfes/GinfesProvider.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using MD = TConfigMsgDados;
using D = TDocElement;
using conv::TMetodo;

#define VERO_NS_SJP(arquivo) "http://nfe.sjp.pr.gov.br/" arquivo

constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "tipos"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"" VERO_NS_SJP("cabecalho_v03.xsd") "\">"
                  "<versaoDados>3</versaoDados></ns2:cabecalho>"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), VERO_NS_SJP("tipos_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::NameSpace>(), VERO_NS_SJP("servico_enviar_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::NameSpace>(),
                  VERO_NS_SJP("servico_consultar_situacao_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::NameSpace>(),
                  VERO_NS_SJP("servico_consultar_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::NameSpace>(),
                  VERO_NS_SJP("servico_consultar_nfse_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::NameSpace>(), VERO_NS_SJP("servico_consultar_nfse_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &D::NameSpace>(),
                  VERO_NS_SJP("servico_consultar_nfse_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(), VERO_NS_SJP("servico_cancelar_nfse_envio_v03.xsd")),
};
#undef VERO_NS_SJP

// "<nfse:nfse_<op>V3><arg0>H</arg0><arg1>M</arg1>", action "<op>V3".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view acao, std::string_view resposta,
                           TFormaMensagem forma = TFormaMensagem::Escapada) {
  return {.Metodo = m, .Operacao = elemento, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "arg0", .ArgMensagem = "arg1", .Forma = forma, .Acao = TFormaAcao::Texto,
          .TextoAcao = acao, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "nfse_RecepcionarLoteRpsV3", "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta",
       TFormaMensagem::CDATA),
    Op(TMetodo::tmConsultarLote, "nfse_ConsultarLoteRpsV3", "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "nfse_ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsV3",
       "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "nfse_ConsultarNfsePorRpsV3", "ConsultarNfsePorRpsV3",
       "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "nfse_ConsultarNfseV3", "ConsultarNfseV3", "ConsultarNfseResposta",
       TFormaMensagem::CDATA),
    Op(TMetodo::tmCancelarNFSe, "nfse_CancelarNfseV3", "CancelarNfseV3", "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSemEspacosSemPrefixos,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSSJP{
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaLoteConsultasFaixa,
    // Validation stays on.
    .Schemas = kSchemasV03,
    .Schema = kSchemaNaoImplementado,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSSJP",
    .Leitor = "TNFSeR_ISSSJP",
};

void TVozuNFSeProviderISSSJP::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                           TNFSeParamsResponse& p) {
  p.IdAttr = " Id=\"" + vero::foundation::EscaparTextoXml(AResposta.Lote) + "\" ";
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + "ConsultarLoteRpsEnvio" + p.IdAttr + p.NameSpace + ">" + "<" + P + "Prestador>" +
                        Elemento(T, "Cnpj", vero::foundation::OnlyNumber(CNPJEmitente())) +
                        GetInscMunic(InscMunEmitente(), T) + "</" + P + "Prestador>" +
                        Elemento(P, "Protocolo", AResposta.Protocolo) + "</" + P + "ConsultarLoteRpsEnvio>");
}

void TVozuNFSeProviderISSSJP::GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta,
                                                        TNFSeParamsResponse& p) {
  // The base's message, its root given the Id of the issuer's CNPJ.
  TVozuNFSeProviderISSSJPBase::GerarMsgDadosConsultaNFSe(AResposta, p);
  p.IdAttr = " Id=\"" + vero::foundation::OnlyNumber(CNPJEmitente()) + "\" ";
  const std::string abre = "<" + p.Prefixo + p.TagEnvio + p.NameSpace + ">";
  std::string xml = AResposta.XmlEnvio();
  if (xml.rfind(abre, 0) == 0)
    xml = "<" + p.Prefixo + p.TagEnvio + p.IdAttr + p.NameSpace + ">" + xml.substr(abre.size());
  AResposta.SetXmlEnvio(xml);
}

}  // namespace vero::documents::nfse
