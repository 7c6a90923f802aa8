#include "documents/nfse/providers/SysISS/SysISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
// The header is not rebuilt: it is never sent.
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

#define VERO_OP_SYSISS(metodo, nome, entrada, saida, resposta)                                         \
  TOperacaoSoap {                                                                                      \
    .Metodo = TMetodo::metodo, .Operacao = "ws." nome, .Prefixo = "ws",                                \
    .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "ws:" entrada,                            \
    .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = "wsaction/AWS." nome, \
    .Resposta1 = saida, .Resposta2 = resposta                                                          \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_OP_SYSISS(tmRecepcionar, "ENVIARLOTERPS", "Enviarloterpsin", "Enviarloterpsout", "EnviarLoteRpsResposta"),
    VERO_OP_SYSISS(tmRecepcionarSincrono, "ENVIARLOTERPSSINCRONO", "Enviarloterpssincronoin",
                   "Enviarloterpssincronoout", "EnviarLoteRpsSincronoResposta"),
    VERO_OP_SYSISS(tmGerar, "GERARNFSE", "Gerarnfsein", "Gerarnfseout", "GerarNfseResposta"),
    VERO_OP_SYSISS(tmConsultarLote, "CONSULTARLOTERPS", "Consultarloterpsin", "Consultarloterpsout",
                   "ConsultarLoteRpsResposta"),
    VERO_OP_SYSISS(tmConsultarNFSePorFaixa, "CONSULTARNFSEFAIXA", "Consultarnfsefaixain", "Consultarnfsefaixaout",
                   "ConsultarNfseFaixaResposta"),
    VERO_OP_SYSISS(tmConsultarNFSePorRps, "CONSULTARNFSERPS", "Consultarnfserpsin", "Consultarnfserpsout",
                   "ConsultarNfseRpsResposta"),
    VERO_OP_SYSISS(tmConsultarNFSeServicoPrestado, "CONSULTARNFSESERVICOPRESTADO", "Consultarnfseservicoprestadoin",
                   "Consultarnfseservicoprestadoout", "ConsultarNfseServicoPrestadoResposta"),
    VERO_OP_SYSISS(tmConsultarNFSeServicoTomado, "CONSULTARNFSESERVICOTOMADO", "Consultarnfseservicotomadoin",
                   "Consultarnfseservicotomadoout", "ConsultarNfseServicoTomadoResposta"),
    VERO_OP_SYSISS(tmCancelarNFSe, "CANCELARNFSE", "Cancelarnfsein", "Cancelarnfseout", "CancelarNfseResposta"),
    VERO_OP_SYSISS(tmSubstituirNFSe, "SUBSTITUIRNFSE", "Substituirnfsein", "Substituirnfseout",
                   "SubstituirNfseResposta"),
};
#undef VERO_OP_SYSISS
// A bare "&" of the decoded answer written again as an entity.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::Aparar},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
// The bare name "ws" as namespace.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "ws",
    .NameSpaceHomologacao = "ws",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSysISS202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SysISS202",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
