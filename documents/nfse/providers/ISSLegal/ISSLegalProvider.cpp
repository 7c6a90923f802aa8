#include "documents/nfse/providers/ISSLegal/ISSLegalProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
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
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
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
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
// The key as it stands, no scheme word; an empty key still sends the
// header.
constexpr TCabecalhoHttp kCabecalhos[] = {{"Authorization", "{ChaveAutoriz}"}};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .Cabecalhos = kCabecalhos,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSLegal203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSLegal203",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.03 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
