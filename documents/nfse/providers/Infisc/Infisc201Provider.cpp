#include "documents/nfse/providers/Infisc/Infisc201Provider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

// Header and message as they are inside their argument elements.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Inline,
          .Resposta1 = resposta};
}
// The range query's operation is "ConsultarNfseFaixa" here.
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
// A signature's stray "<" before ")" would break the reply; two answers
// come with their answer element's end tag lost.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "<Signature>)", "[Signature])"},
    {TPassoLimpeza::Substituir, "<ConsultarNfseFaixaResposta></ConsultarNfseFaixaResponse>",
     "</ConsultarNfseFaixaResposta></ConsultarNfseFaixaResponse>"},
    {TPassoLimpeza::Substituir, "<ConsultarNfseServicoTomadoResposta></ConsultarNfseServicoTomadoResponse>",
     "</ConsultarNfseServicoTomadoResposta></ConsultarNfseServicoTomadoResponse>"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TDescricaoCampo<AS> kAssinar201[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices201[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.01"),
};
constexpr TDescricaoCampo<MD> kMsgDados201[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho versao=\"2.01\"><versaoDados>2.01</versaoDados></cabecalho>"),
};
constexpr TVersaoNFSe kVersoes201[] = {TVersaoNFSe::ve201};

constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComSerie>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoInfisc201{
    .WebServices = kWebServices201,
    .MsgDados = kMsgDados201,
    .Assinar = kAssinar201,
    // The messages declare no namespace of their own.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoes201,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Infisc201",
    .Leitor = "TNFSeR_Infisc201",
};

extern const TDefinicaoProvedor kDefinicaoInfisc203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    // The messages in the service namespace the client declares.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceServicoABRASF,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Infisc203",
    .Leitor = "TNFSeR_Infisc203",
    // The header in the RPS element's namespace, with 2.03's versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
