#include "documents/nfse/providers/Citta/CittaProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXConversao.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;
using P = TPassoAjuste;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};

#define VERO_NS_CITTA "http://nfse.abrasf.org.br"
// The message alone is the body: no operation element, no header.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view acao) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta,
          .Acao = TFormaAcao::Texto, .TextoAcao = acao};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, VERO_NS_CITTA "/RecepcionarLoteRps"),
    Op(TMetodo::tmRecepcionarSincrono, VERO_NS_CITTA "/RecepcionarLoteRpsSincrono"),
    Op(TMetodo::tmGerar, VERO_NS_CITTA "/GerarNfse"),
    Op(TMetodo::tmConsultarLote, VERO_NS_CITTA "/ConsultarLoteRps"),
    Op(TMetodo::tmConsultarNFSePorFaixa, VERO_NS_CITTA "/ConsultarNfsePorFaixa"),
    Op(TMetodo::tmConsultarNFSePorRps, VERO_NS_CITTA "/ConsultarNfsePorRps"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, VERO_NS_CITTA "/ConsultarNfseServicoPrestado"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, VERO_NS_CITTA "/ConsultarNfseServicoTomado"),
    Op(TMetodo::tmCancelarNFSe, VERO_NS_CITTA "/CancelarNfse"),
    Op(TMetodo::tmSubstituirNFSe, VERO_NS_CITTA "/SubstituirNfse"),
};
constexpr std::string_view kDeclaracoes[] = {"xmlns:nfse=\"" VERO_NS_CITTA "\""};
#undef VERO_NS_CITTA
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Declaracoes = kDeclaracoes,
};

// The rewriting, in order: the ABRASF 2 default namespace out of every
// element, the root into the prefix (opening and closing tag), and the
// batches' RPS wrapper in lower case.
constexpr TAjusteMensagem kReescrita[] = {
    {TMetodo::tmRecepcionar, P::Substituir, " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"", "", true},
    {TMetodo::tmRecepcionar, P::Substituir, "EnviarLoteRpsEnvio", "nfse:RecepcionarLoteRpsEnvio"},
    {TMetodo::tmRecepcionarSincrono, P::Substituir, "EnviarLoteRpsSincronoEnvio",
     "nfse:RecepcionarLoteRpsSincronoEnvio"},
    {TMetodo::tmGerar, P::Substituir, "GerarNfseEnvio", "nfse:GerarNfseEnvio"},
    {TMetodo::tmConsultarLote, P::Substituir, "ConsultarLoteRpsEnvio", "nfse:ConsultarLoteRpsEnvio"},
    {TMetodo::tmConsultarNFSePorRps, P::Substituir, "ConsultarNfseRpsEnvio", "nfse:ConsultarNfseRpsEnvio"},
    {TMetodo::tmConsultarNFSePorFaixa, P::Substituir, "ConsultarNfseFaixaEnvio", "nfse:ConsultarNfsePorFaixaEnvio"},
    {TMetodo::tmConsultarNFSeServicoPrestado, P::Substituir, "ConsultarNfseServicoPrestadoEnvio",
     "nfse:ConsultarNfseServicoPrestadoEnvio"},
    {TMetodo::tmConsultarNFSeServicoTomado, P::Substituir, "ConsultarNfseServicoTomadoEnvio",
     "nfse:ConsultarNfseServicoTomadoEnvio"},
    {TMetodo::tmCancelarNFSe, P::Substituir, "CancelarNfseEnvio", "nfse:CancelarNfseEnvio"},
    {TMetodo::tmSubstituirNFSe, P::Substituir, "SubstituirNfseEnvio", "nfse:SubstituirNfseEnvio"},
    {TMetodo::tmRecepcionar, P::Substituir, "<Rps><InfDecla", "<rps><InfDecla"},
    {TMetodo::tmRecepcionar, P::Substituir, "Servico></Rps>", "Servico></rps>"},
    {TMetodo::tmRecepcionarSincrono, P::Substituir, "<Rps><InfDecla", "<rps><InfDecla"},
    {TMetodo::tmRecepcionarSincrono, P::Substituir, "Servico></Rps>", "Servico></rps>"},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

// Read from replies: "0" not withheld, "2" substitution.
using IR = TnfseIssRetido;
constexpr std::array<std::string_view, 4> kCodigosIssRetido{"1", "0", "2", ""};
constexpr std::array<int, 4> kValoresIssRetido{static_cast<int>(IR::stRetencao), static_cast<int>(IR::stNormal),
                                               static_cast<int>(IR::stSubstituicao), static_cast<int>(IR::stNenhum)};
constexpr TTabelaDaConversao kTabelas[] = {{TConversaoNFSe::IssRetido, {kCodigosIssRetido, kValoresIssRetido}}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoCitta203{
    .WebServices = kWebServices,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Citta203",
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas,
};

std::string ReescreverMensagemCitta(const std::string& AXml, TMetodo AMetodo) {
  std::string path, metodo;
  return AplicarAjustes(kReescrita, AMetodo, AXml, path, metodo, [](std::string_view) { return std::nullopt; });
}

void TVozuNFSeProviderCitta203::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderCitta203Base::ValidarSchema(AResposta, AMetodo);
  AResposta.SetXmlEnvio(ReescreverMensagemCitta(AResposta.XmlEnvio(), AMetodo));
}

std::string TVozuNFSeProviderCitta203::IssRetidoToStr(TnfseIssRetido t) {
  const TTabelaCodigos& padrao = TabelaCodigosPadrao(TConversaoNFSe::IssRetido);
  return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), padrao.Codigos, padrao.Valores);
}

}  // namespace vero::documents::nfse
