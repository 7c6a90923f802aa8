#include "documents/nfse/providers/fintelISS/fintelISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

extern const TLimpeza kLimpezafintelISS[4] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Substituir, " xsi:nil=\"true\"", ""},
};

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using PT = TVozuNFSeXParticularidades;
using conv::TMetodo;

// ======== 2.00 (and 2.02) ========

constexpr TDescricaoCampo<WS> kWebServices200[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
// Header and message escaped in "web:cabecalho" and "web:xml"; the answer
// inside "<operation>Result".
constexpr TOperacaoSoap Op200(TMetodo m, std::string_view operacao, std::string_view resultado,
                              std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "web", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "web:cabecalho", .ArgMensagem = "web:xml", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes200[] = {
    Op200(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op200(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoResult",
          "EnviarLoteRpsSincronoResposta"),
    Op200(TMetodo::tmGerar, "GerarNfse", "GerarNfseResult", "GerarNfseResposta"),
    Op200(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op200(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResult",
          "ConsultarNfseFaixaResposta"),
    Op200(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsResult",
          "ConsultarNfseRpsResposta"),
    Op200(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResult", "ConsultarNfseServicoPrestadoResposta"),
    Op200(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResult",
          "ConsultarNfseServicoTomadoResposta"),
    Op200(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResult", "CancelarNfseResposta"),
    Op200(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult", "SubstituirNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente200{
    .NameSpaceProducao = kNameSpacefintelISS,
    .NameSpaceHomologacao = kNameSpacefintelISS,
    .Operacoes = kOperacoes200,
    .Limpeza = kLimpezafintelISS,
};
constexpr TVersaoNFSe kVersoes200[] = {TVersaoNFSe::ve200};

// ======== 2.02 ========

constexpr TDescricaoCampo<G> kGeral202[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
// No version attribute on the batch.
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), ""),
};
constexpr TDescricaoCampo<AS> kAssinar202[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "0"),
};
constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaofintelISS200{
    .WebServices = kWebServices200,
    .Assinar = pv::kAssinaAteGerar,
    .Schema = "nfseV202.xsd",
    .Versoes = kVersoes200,
    .Operacoes = &kCliente200,
    .Escritor = "TNFSeW_fintelISS200",
    .Leitor = "TNFSeR_ABRASFv2",
    // In the RPS element's namespace, for the 2.02 versions.
    .CabecalhoPadrao = true,
};

// Over the 2.00 rows; the client is the 2.00 one.
extern const TDefinicaoProvedor kDefinicaofintelISS202{
    .Geral = kGeral202,
    .WebServices = kWebServices202,
    .Assinar = kAssinar202,
    .Versoes = kVersoes202,
    .Escritor = "TNFSeW_fintelISS202",
    .Leitor = "TNFSeR_fintelISS202",
};

std::string TVozuNFSeProviderfintelISS200::GetSchemaPath() {
  return vero::foundation::PathWithDelim(TVozuNFSeXProvider::GetSchemaPath() + GetConfigGeral().CodIBGE);
}

void TVozuNFSeProviderfintelISS202::CarregarURL() {
  TVozuNFSeProviderfintelISS202Base::CarregarURL();
  const std::string ns = GetConfigWebServices().Producao.XMLNameSpace;
  GetConfigMsgDados().XmlRps.NameSpace = ns;
  SetXmlNameSpace(ns);
  GetConfigMsgDados().Cabecalho = GerarCabecalho(ns);
}

}  // namespace vero::documents::nfse
