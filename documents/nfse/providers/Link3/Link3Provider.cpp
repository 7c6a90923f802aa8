#include "documents/nfse/providers/Link3/Link3Provider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using conv::TMetodo;


// No header; the answer under "return" and "outputXML".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tns", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::EscapadaNoElemento, .Acao = TFormaAcao::Modelo, .TextoAcao = "{Operacao}",
          .Resposta1 = "return", .Resposta2 = "outputXML", .Resposta3 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "gerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "consultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {{TPassoLimpeza::Base}};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoLink3,
    .NameSpaceHomologacao = kNameSpaceServicoLink3,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoLink3200{
    .Assinar = pv::kAssinaAteGerar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Link3200",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
