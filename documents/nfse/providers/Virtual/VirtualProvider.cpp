#include "documents/nfse/providers/Virtual/VirtualProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// The standard ABRASF 2 request wrapper; the action's root follows the
// namespace with no separator.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           std::string_view acao) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo, .TextoAcao = acao, .Resposta1 = "return",
          .Resposta2 = "outputXML", .Resposta3 = resposta};
}
#define VERO_ACAO_VIRTUAL(nome) "{NameSpace}action/awsnfsebarradogarcas." nome
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", VERO_ACAO_VIRTUAL("RECEPCIONARLOTERPS")),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta",
       VERO_ACAO_VIRTUAL("RECEPCIONARLOTERPSSINCRONO")),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta", VERO_ACAO_VIRTUAL("GERARNFSE")),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta", VERO_ACAO_VIRTUAL("CONSULTARLOTERPS")),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta",
       VERO_ACAO_VIRTUAL("CONSULTARNFSEFAIXA")),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta",
       VERO_ACAO_VIRTUAL("CONSULTARNFSEPORRPS")),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta",
       VERO_ACAO_VIRTUAL("CONSULTARNFSESERVICOPRESTADO")),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta",
       VERO_ACAO_VIRTUAL("CONSULTARNFSESERVICOTOMADO")),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", VERO_ACAO_VIRTUAL("CANCELARNFSE")),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta", VERO_ACAO_VIRTUAL("SUBSTITUIRNFSE")),
};
#undef VERO_ACAO_VIRTUAL
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoVirtual202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    // Made for its code whatever the city's version.
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Virtual202",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.02 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
