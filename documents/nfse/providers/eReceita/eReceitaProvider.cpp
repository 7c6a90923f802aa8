#include "documents/nfse/providers/eReceita/eReceitaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// The standard wrapper with its children in the prefix too; the action is
// the environment's root + the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfs",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfs:nfseCabecMsg",
          .ArgMensagem = "nfs:nfseDadosMsg", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::RaizOperacao,
          .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "http://webservice.ereceita.net.br/soap/NfseWebService",
    .NameSpaceHomologacao = "http://www3.ereceita.net.br/soap/NfseWebService",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    .RaizAcaoProducao = "https://www.ereceita.net.br/",
    .RaizAcaoHomologacao = "https://www3.ereceita.net.br/ereceita/rpp/",
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoeReceita202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteGerar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_eReceita202",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.02 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
