#include "documents/nfse/providers/ADPM/ADPMProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // The authorization key in the "Authorization" header of every request.
    pv::Valor<G>(TI::Inteiro, Membro<&G::EnviarChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoADPM203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ADPM203",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
