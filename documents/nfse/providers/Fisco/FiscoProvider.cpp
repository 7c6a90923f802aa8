#include "documents/nfse/providers/Fisco/FiscoProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};

// The message alone, as CDATA in "<nfse:xml>"; the action is the
// environment's service address, "/" and the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "nfse:xml", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::NameSpaceOperacao,
          .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "recepcionarLoteRps", "recepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "recepcionarLoteRpsSincrono", "recepcionarLoteRpsSincronoResult",
       "EnviarLoteRpsResposta"),
    Op(TMetodo::tmGerar, "gerarNfse", "gerarNfseResult", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "consultarLoteRps", "consultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "consultarNfsePorFaixa", "consultarNfsePorFaixaResult",
       "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "consultarNfsePorRpsResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado", "consultarNfseServicoPrestadoResult",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "consultarNfseServicoTomado", "consultarNfseServicoTomadoResult",
       "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "cancelarNfse", "cancelarNfseResult", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "substituirNfse", "substituirNfseResult", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kServicoFiscoProducao,
    .NameSpaceHomologacao = kServicoFiscoHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoFisco203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap12,
    .MimeType = "application/soap+xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Fisco203",
    .Leitor = "TNFSeR_Fisco203",
};

void TVozuNFSeProviderFisco203::AjustarConfiguracao() {
  TVozuNFSeProviderFisco203Base::AjustarConfiguracao();
  FormatoDataRecebimento = FormatoDataEmissao = FormatoDataHora = TFormatoCampo::fcDataBr;
}

void TVozuNFSeProviderFisco203::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderFisco203Base::ValidarSchema(AResposta, AMetodo);
  AResposta.SetXmlEnvio(vero::rtl::StringReplace(AResposta.XmlEnvio(), " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\"",
                                                  "", vero::rtl::rfReplaceAll));
}

}  // namespace vero::documents::nfse
