#include "documents/nfse/providers/Etherium/EtheriumProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
// Header and message escaped in the unprefixed wrapper; the action is the
// namespace followed by the element, the answer inside "<element>Result".
constexpr TOperacaoSoap Op203(TMetodo m, std::string_view operacao, std::string_view resultado,
                              std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg",
          .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes203[] = {
    Op203(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op203(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoResult",
          "RecepcionarLoteRpsSincrono"),
    Op203(TMetodo::tmGerar, "GerarNfse", "GerarNfseResult", "GerarNfseResposta"),
    Op203(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op203(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResult",
          "ConsultarNfsePorFaixa"),
    Op203(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsResult",
          "ConsultarNfseRpsResposta"),
    Op203(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResult", "CancelarNfseResposta"),
    Op203(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza203[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    // The synchronous batch is answered under the asynchronous one's name.
    {TPassoLimpeza::SubstituirSeTiver, "EnviarLoteRpsResposta", "RecepcionarLoteRpsSincrono",
     "RecepcionarLoteRpsSincronoResult"},
};
constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceEtherium,
    .NameSpaceHomologacao = kNameSpaceEtherium,
    .Operacoes = kOperacoes203,
    .Limpeza = kLimpeza203,
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoEtherium203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_Etherium203",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderEtherium203::AjustarConfiguracao() {
  TVozuNFSeProviderEtherium203Base::AjustarConfiguracao();
  FormatoDataRecebimento = FormatoDataEmissao = FormatoDataHora = TFormatoCampo::fcDataEUA;
  GetConfigMsgDados().Cabecalho = GerarCabecalho(kNameSpaceEtherium);
}

}  // namespace vero::documents::nfse
