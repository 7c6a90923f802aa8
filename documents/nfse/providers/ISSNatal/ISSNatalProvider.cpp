#include "documents/nfse/providers/ISSNatal/ISSNatalProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1"),
};

// "<wsn:<op>Request>", header and message escaped in "nfseCabecMsg" and
// "nfseDadosMsg", the prefix declared on the envelope; no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "wsn",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Nenhuma, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
// The answer comes escaped.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSNatalProducao,
    .NameSpaceHomologacao = kNameSpaceISSNatalHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSNatal{
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSNatal",
    .Leitor = "TNFSeR_ISSNatal",
    // The header again for versao "1" and data version "2".
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
