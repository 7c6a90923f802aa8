#include "documents/nfse/providers/Actcon/ActconProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
};
constexpr TDescricaoCampo<WS> kWebServices201[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};

// The standard wrapper declaring the city's namespace on itself; the
// action is the city's SoapAction + the operation, with nothing between.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoElemento, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::SoapActionOperacao, .Resposta1 = "outputXML",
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
    {TPassoLimpeza::InserirDeclaracaoXML, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes201[] = {TVersaoNFSe::ve201};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoActcon201{
    .Geral = kGeral,
    .WebServices = kWebServices201,
    .Assinar = kAssinar,
    .Schema = "nfse_v201.xsd",
    .Versoes = kVersoes201,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Actcon201",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderActcon201::CarregarURL() {
  TVozuNFSeProviderActcon201Base::CarregarURL();
  const TConfigWebServices& ws = GetConfigWebServices();
  const bool homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  const std::string& ns = (homologacao ? ws.Homologacao : ws.Producao).XMLNameSpace;
  // A city without one keeps the ABRASF namespace: messages without any
  // cannot be signed.
  if (!ns.empty()) SetXmlNameSpace(ns);
  GetConfigMsgDados().Cabecalho = GerarCabecalho("");
}

std::string TVozuNFSeProviderActcon201::GetSchemaPath() {
  return TVozuNFSeProviderActcon201Base::GetSchemaPath() +
         (GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao ? "Homologacao/"
                                                                                         : "Producao/");
}

}  // namespace vero::documents::nfse
