#include "documents/nfse/providers/Lexsom/LexsomProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    // Its HTTPS calls go without the client certificate.
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};

// "<<op> xmlns=S><xml>message</xml></<op>>", action S + the method.
constexpr TOperacaoSoap kOperacoes[] = {
    {.Metodo = TMetodo::tmRecepcionar, .Operacao = "RecebeLoteRPS", .NameSpace = TLocalNameSpace::PadraoNoElemento,
     .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,
     .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "RecebeLoteRPSResult", .Resposta2 = "EnviarLoteRpsResposta"},
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLoteRPS", .NameSpace = TLocalNameSpace::PadraoNoElemento,
     .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,
     .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "ConsultarLoteRPSResult",
     .Resposta2 = "ConsultarLoteRpsResposta"},
    {.Metodo = TMetodo::tmConsultarSituacao, .Operacao = "ConsultarSituacaoLoteRPS",
     .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline,
     .Acao = TFormaAcao::Modelo, .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "ConsultarSituacaoLoteRPSResult",
     .Resposta2 = "ConsultarSituacaoLoteRpsResposta"},
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Operacao = "ConsultarNFSEPorRPS", .NameSpace = TLocalNameSpace::PadraoNoElemento,
     .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,
     .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "ConsultarNFSEPorRPSResult",
     .Resposta2 = "ConsultarNfseRpsResposta"},
    {.Metodo = TMetodo::tmConsultarNFSe, .Operacao = "ConsultaNFSE", .NameSpace = TLocalNameSpace::PadraoNoElemento,
     .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,
     .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "ConsultaNFSEResult", .Resposta2 = "ConsultarNfseResposta"},
    {.Metodo = TMetodo::tmCancelarNFSe, .Operacao = "CancelamentoNFSE", .NameSpace = TLocalNameSpace::PadraoNoElemento,
     .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,
     .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "CancelamentoNFSEResult", .Resposta2 = "CancelarNfseResposta"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceLexsom,
    .NameSpaceHomologacao = kNameSpaceLexsom,
    .Operacoes = kOperacoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoLexsom{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Lexsom",
    .Leitor = "TNFSeR_Lexsom",
};

}  // namespace vero::documents::nfse
