#include "documents/nfse/providers/ISSCamacari/ISSCamacariProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.01"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
};

// The standard ABRASF 2 request wrapper.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    // The period answer keeps the range's name.
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverCDATA},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve201};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSCamacari201{
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSCamacari201",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.01 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
