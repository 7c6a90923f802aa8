#include "documents/nfse/providers/ISSDigital/ISSDigitalProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerFraseSecreta>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.00"),
};

// The message escaped in "<xml>", no header, no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           bool credenciais = false) {
  TOperacaoSoap op{.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
                   .ArgMensagem = "xml", .Forma = TFormaMensagem::Escapada, .Resposta1 = "return",
                   .Resposta2 = resposta};
  if (credenciais) {
    op.InserirAntesDe = "</Prestador>";
    op.Insercao = "<Senha>{Senha}</Senha><FraseSecreta>{FraseSecreta}</FraseSecreta>";
  }
  return op;
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta", true),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfsePorFaixaResposta", true),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta", true),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestado", true),
    // Its message has no "Prestador".
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSDigital,
    .NameSpaceHomologacao = kNameSpaceISSDigital,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompacta,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSDigital200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSDigital200",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
