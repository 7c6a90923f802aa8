#include "documents/nfse/providers/Coplan/CoplanProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // Even a range of one note names its final number.
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.01"),
};

// "<trib:W><trib:R><trib1:nfseCabecMsg>CDATA</...><trib1:nfseDadosMsg>CDATA</...></trib:R></trib:W>";
// both prefixes declared on the envelope.
#define VERO_COPLAN_OP(m, servico, pedido, resposta)                                                                 \
  TOperacaoSoap {                                                                                                    \
    .Metodo = m, .Operacao = "nfse_web_service." servico, .Prefixo = "trib", .NameSpace = TLocalNameSpace::Nenhum,   \
    .ArgCabecalho = "trib1:nfseCabecMsg", .ArgMensagem = "trib1:nfseDadosMsg", .Forma = TFormaMensagem::CDATA,       \
    .Acao = TFormaAcao::Texto, .TextoAcao = "Tributarioaction/ANFSE_WEB_SERVICE." servico, .Resposta1 = "outputXML", \
    .Resposta2 = resposta, .Antes = "<trib:" pedido ">", .Depois = "</trib:" pedido ">"                              \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_COPLAN_OP(TMetodo::tmRecepcionar, "RECEPCIONARLOTERPS", "Recepcionarloterpsrequest", "EnviarLoteRpsResposta"),
    VERO_COPLAN_OP(TMetodo::tmRecepcionarSincrono, "RECEPCIONARLOTERPSSINCRONO", "Recepcionarloterpssincronorequest",
                   "EnviarLoteRpsSincronoResposta"),
    VERO_COPLAN_OP(TMetodo::tmGerar, "GERARNFSE", "Gerarnfserequest", "GerarNfseResposta"),
    VERO_COPLAN_OP(TMetodo::tmConsultarLote, "CONSULTARLOTERPS", "Consultarloterpsrequest", "ConsultarLoteRpsResposta"),
    VERO_COPLAN_OP(TMetodo::tmConsultarNFSePorFaixa, "CONSULTARNFSEFAIXA", "Consultarnfseporfaixarequest",
                   "ConsultarNfseFaixaResposta"),
    VERO_COPLAN_OP(TMetodo::tmConsultarNFSePorRps, "CONSULTARNFSEPORRPS", "Consultarnfseporrpsrequest",
                   "ConsultarNfseRpsResposta"),
    VERO_COPLAN_OP(TMetodo::tmConsultarNFSeServicoPrestado, "CONSULTARNFSESERVICOPRESTADO",
                   "Consultarnfseservicoprestadorequest", "ConsultarNfseServicoPrestadoResposta"),
    VERO_COPLAN_OP(TMetodo::tmConsultarNFSeServicoTomado, "CONSULTARNFSESERVICOTOMADO",
                   "Consultarnfseservicotomadorequest", "ConsultarNfseServicoTomadoResposta"),
    VERO_COPLAN_OP(TMetodo::tmCancelarNFSe, "CANCELARNFSE", "Cancelarnfserequest", "CancelarNfseResposta"),
    VERO_COPLAN_OP(TMetodo::tmSubstituirNFSe, "SUBSTITUIRNFSE", "Substituirnfserequest", "SubstituirNfseResposta"),
};
#undef VERO_COPLAN_OP

constexpr std::string_view kDeclaracoes[] = {"xmlns:trib=\"Tributario\"", "xmlns:trib1=\"{NameSpace}\""};

// The answer is CDATA inside "outputXML": once its markers go, it is XML
// the response elements are searched in.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceCoplanProducao,
    .NameSpaceHomologacao = kNameSpaceCoplanHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .Declaracoes = kDeclaracoes,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve201};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoCoplan201{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaTudo,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Coplan201",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.01 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
