#include "documents/nfse/providers/ISSVitoria/ISSVitoriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
};

// The ABRASF schema namespace as the element's default one; the action is
// that namespace, "/" and the element; no header.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .ArgMensagem = "mensagemXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao,
          .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoResult",
       "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResult", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    // "Faixa", not "PorFaixa", in element, action and result.
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResult",
       "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResult",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResult",
       "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResult", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceABRASFv2,
    .NameSpaceHomologacao = kNameSpaceABRASFv2,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoPrimeiroCompacta,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSVitoria200{
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSVitoria200",
    .Leitor = "TNFSeR_ABRASFv2",
};

bool TVozuNFSeProviderISSVitoria200::MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                                                      const std::string& ACorrecao) {
  if (ACodigo == "A31") return true;
  return TVozuNFSeProviderISSVitoria200Base::MensagemEhAlerta(ACodigo, AMensagem, ACorrecao);
}

bool TVozuNFSeProviderISSVitoria200::MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem,
                                                    const std::string& ACorrecao) {
  if (ACodigo == "A31") return false;
  return TVozuNFSeProviderISSVitoria200Base::MensagemEhErro(ACodigo, AMensagem, ACorrecao);
}

}  // namespace vero::documents::nfse
