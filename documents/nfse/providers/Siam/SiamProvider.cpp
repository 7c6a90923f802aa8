#include "documents/nfse/providers/Siam/SiamProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
};

// The message alone, escaped in "tem:param"; the header is not sent. The
// action continues the service namespace.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tem:param", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}INfse/{Operacao}", .Resposta1 = "return", .Resposta2 = "outputXML",
          .Resposta3 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"),
};
// The reply as the client base leaves it.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoSiam,
    .NameSpaceHomologacao = kNameSpaceServicoSiam,
    .Operacoes = kOperacoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

// The namespace set after the family's header was built: the header (never
// sent) keeps the ABRASF one.
extern const TDefinicaoProvedor kDefinicaoSiam200{
    .Geral = kGeral,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceSiam,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Siam200",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
