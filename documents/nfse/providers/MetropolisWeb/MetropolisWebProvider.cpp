#include "documents/nfse/providers/MetropolisWeb/MetropolisWebProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xd;"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};

// "<end:<op>><<op>Request><nfseCabecMsg>esc H</nfseCabecMsg><nfseDadosMsg>
// esc M</nfseDadosMsg></<op>Request></end:<op>>", no action; the answer
// comes wrapped as the request went.
#define VERO_OP_METROPOLIS(m, op, resposta)                                                                      \
  TOperacaoSoap {                                                                                                \
    .Metodo = m, .Operacao = op, .Prefixo = "end", .NameSpace = TLocalNameSpace::NoEnvelope,                     \
    .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada,            \
    .Resposta1 = op "Response", .Resposta2 = "outputXML", .Resposta3 = resposta, .Antes = "<" op "Request>", \
    .Depois = "</" op "Request>"                                                                                 \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_OP_METROPOLIS(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    VERO_OP_METROPOLIS(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    VERO_OP_METROPOLIS(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    VERO_OP_METROPOLIS(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    VERO_OP_METROPOLIS(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    VERO_OP_METROPOLIS(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
#undef VERO_OP_METROPOLIS
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceMetropolisWeb,
    .NameSpaceHomologacao = kNameSpaceMetropolisWeb,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoMetropolisWeb{
    .Geral = kGeral,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_MetropolisWeb",
    .Leitor = "TNFSeR_MetropolisWeb",
};

}  // namespace vero::documents::nfse
