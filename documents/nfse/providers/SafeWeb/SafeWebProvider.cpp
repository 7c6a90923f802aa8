#include "documents/nfse/providers/SafeWeb/SafeWebProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view parametro,
                           std::string_view resultado, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .ArgCabecalho = "cabecalho", .ArgMensagem = parametro, .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::Modelo, .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resultado,
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "enviarLoteRpsEnvio", "RecepcionarLoteRpsResult",
       "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "consultarLoteRpsEnvio", "ConsultarLoteRpsResult",
       "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "consultarNfseFaixaEnvio", "ConsultarNfseFaixaResult",
       "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "consultarNfseRpsEnvio", "ConsultarNfsePorRpsResult",
       "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "cancelarNfseEnvio", "CancelarNfseResult", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "substituirNfseEnvio", "SubstituirNfseResult",
       "SubstituirNfseResposta"),
};
// Its service namespace carries its host: the city's value.
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSafeWeb200{
    .Geral = kGeral,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SafeWeb200",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderSafeWeb200::AjustarConfiguracao() {
  TVozuNFSeProviderSafeWeb200Base::AjustarConfiguracao();
  TVozuNFSeX& nfse = Componente();
  const auto& conf = nfse.Configuracoes();
  // The user is the caller's text: escaped.
  GetConfigMsgDados().Cabecalho =
      "<CabecalhoEnvio versao=\"2\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2</versaoDados><TpAmb>" +
      std::to_string(conf.WebServices().AmbienteCodigo()) + "</TpAmb><Cnpj>" +
      vero::foundation::EscaparTextoXml(conf.Geral().Emitente().WSUser) + "</Cnpj><CodigoIbge>" +
      std::to_string(conf.Geral().CodigoMunicipio()) + "</CodigoIbge></CabecalhoEnvio>";
}

}  // namespace vero::documents::nfse
