#include "documents/nfse/providers/Adm/AdmProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};

// The standard wrapper declaring the city's namespace on itself, no
// action; the answer under the operation's result element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = elemento, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoElemento, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resultado,
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoResult",
       "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRps", "ConsultarNfsePorRpsResult", "ConsultarNfsePorRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResult",
       "ConsultarNfsePorFaixaResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResult",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResult",
       "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResult", "GerarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResult", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
    // The keys travel in the messages.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve201};

void InserirAntes(std::string& AXml, std::string_view AAntesDe, const std::string& ATexto) {
  const size_t i = AXml.find(AAntesDe);
  if (i != std::string::npos) AXml.insert(i, ATexto);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAdm201{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaTudo,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceAdm,
    .Schema = "nfse_v201.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Adm201",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

std::string InserirChavesAdm(const std::string& AXml, TMetodo AMetodo, const std::string& AChaves) {
  std::string xml = AXml;
  switch (AMetodo) {
    case TMetodo::tmRecepcionar:
    case TMetodo::tmRecepcionarSincrono:
      InserirAntes(xml, "<QuantidadeRps>", AChaves);
      InserirAntes(xml, "<ListaRps>", "<Resposta>1</Resposta>");
      break;
    case TMetodo::tmConsultarLote:
    case TMetodo::tmConsultarNFSePorRps:
    case TMetodo::tmConsultarNFSePorFaixa:
    case TMetodo::tmConsultarNFSeServicoPrestado:
    case TMetodo::tmConsultarNFSeServicoTomado:
      InserirAntes(xml, "</Prestador>", AChaves);
      break;
    case TMetodo::tmCancelarNFSe:
      InserirAntes(xml, "<CodigoMunicipio>", AChaves);
      break;
    default:
      break;
  }
  return xml;
}

void TVozuNFSeProviderAdm201::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderAdm201Base::ValidarSchema(AResposta, AMetodo);
  const auto& e = Componente().Configuracoes().Geral().Emitente();
  if (e.WSUser.empty()) return AdicionarErro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (e.WSChaveAcesso.empty()) return AdicionarErro(AResposta, "X124", "Emitente.WSChaveAcesso não informada.");
  if (e.WSChaveAutoriz.empty()) return AdicionarErro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
  namespace f = vero::foundation;
  const std::string chaves = "<Key>" + f::EscaparTextoXml(e.WSChaveAcesso) + "</Key>" + "<Auth>" +
                             f::EscaparTextoXml(e.WSChaveAutoriz) + "</Auth>" + "<RequestId>" +
                             f::EscaparTextoXml(e.WSUser) + "</RequestId>";
  AResposta.SetXmlEnvio(InserirChavesAdm(AResposta.XmlEnvio(), AMetodo, chaves));
}

}  // namespace vero::documents::nfse
