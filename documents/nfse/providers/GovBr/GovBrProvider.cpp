#include "documents/nfse/providers/GovBr/GovBrProvider.h"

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
// Each RPS signed, the batch not.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};

// "<tem:<op>><tem:xmlEnvio>escaped</tem:xmlEnvio></tem:<op>>", the prefix
// declared on the envelope; the action names the service interface.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tem:xmlEnvio", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = acao, .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr std::string_view kGeracao = "{NameSpace}INFSEGeracao/{Operacao}";
constexpr std::string_view kConsultas = "{NameSpace}INFSEConsultas/{Operacao}";
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", kGeracao, "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", kConsultas, "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", kConsultas, "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", kConsultas, "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", kConsultas, "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", kGeracao, "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceGovBr,
    .NameSpaceHomologacao = kNameSpaceGovBr,
    .Operacoes = kOperacoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGovBr{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_GovBr",
    .Leitor = "TNFSeR_GovBr",
};

}  // namespace vero::documents::nfse
