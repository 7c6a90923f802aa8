#include "documents/nfse/providers/SmarAPD/SmarAPD203Provider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    // The signature's Id attribute is "ID".
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};
constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};

// 2.04 as its cities mostly run it: every RPS signed under the provider's
// Id attribute; Configuracao takes both back for a city of the other form.
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};

// The lower-case operation element in the prefix nfse (its namespace on
// the envelope), the message in CDATA in "xml", no header and no action;
// the answer under "return".
constexpr TOperacaoSoap OpCDATA(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = resposta};
}
#define VERO_SMARAPD_CDATA(prestado, tomado)                                                               \
  {                                                                                                        \
    OpCDATA(TMetodo::tmRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"),                        \
        OpCDATA(TMetodo::tmRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"), \
        OpCDATA(TMetodo::tmGerar, "gerarNfse", "GerarNfseResposta"),                                       \
        OpCDATA(TMetodo::tmConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"),                 \
        OpCDATA(TMetodo::tmConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),  \
        OpCDATA(TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"),        \
        OpCDATA(TMetodo::tmConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado", prestado),        \
        OpCDATA(TMetodo::tmConsultarNFSeServicoTomado, "consultarNfseServicoTomado", tomado),              \
        OpCDATA(TMetodo::tmCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"),                          \
        OpCDATA(TMetodo::tmSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"),                    \
  }
// 2.03 names one answer for both service queries; 2.04 each its own.
constexpr TOperacaoSoap kOperacoes203[] = VERO_SMARAPD_CDATA("ConsultarNfseResposta", "ConsultarNfseResposta");
constexpr TOperacaoSoap kOperacoes204CDATA[] =
    VERO_SMARAPD_CDATA("ConsultarNfseServicoPrestadoResposta", "ConsultarNfseServicoTomadoResposta");
#undef VERO_SMARAPD_CDATA

constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceServicoSmarAPD,
    .NameSpaceHomologacao = kNameSpaceServicoSmarAPD,
    .Operacoes = kOperacoes203,
    .Limpeza = kLimpezaTextoPrimeiroCompacta,
};
// The standard wrapper (header and message escaped, the action the
// namespace and the operation, the answer under "outputXML"), but for a
// city whose "SubVersao" is 1.
constexpr TDefinicaoClienteSoap kCliente204{
    .NameSpaceProducao = kNameSpaceServicoSmarAPD,
    .NameSpaceHomologacao = kNameSpaceServicoSmarAPD,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaTextoPrimeiroCompacta,
    .ParametroOperacoes = kParametroSubVersaoSmarAPD,
    .ValorParametroOperacoes = 1,
    .OperacoesDoParametro = kOperacoes204CDATA,
};

constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};
constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSmarAPD203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_SmarAPD203",
    .Leitor = "TNFSeR_SmarAPD203",
};

extern const TDefinicaoProvedor kDefinicaoSmarAPD204{
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Versoes = kVersoes204,
    .Operacoes = &kCliente204,
    .Escritor = "TNFSeW_SmarAPD204",
    .Leitor = "TNFSeR_SmarAPD204",
    // "<cabecalho versao="2.04" ...><versaoDados>2.04</versaoDados>".
    .CabecalhoPadrao = true,
};

void TVozuNFSeProviderSmarAPD204::Configuracao() {
  TVozuNFSeProviderSmarAPD204Base::Configuracao();
  // The city's parameters are there once the addresses are loaded; read
  // as the client reads it to choose its rows.
  fSubVersao = vero::rtl::StrToIntDef(GetConfigGeral().Params.ValorParametro(kParametroSubVersaoSmarAPD), 0);
  if (fSubVersao == 0) return;
  TConfigAssinar& a = GetConfigAssinar();
  a.Rps = false;
  a.AtributoIdDoProvedor = false;
}

}  // namespace vero::documents::nfse
