#include "documents/nfse/providers/DSF/DSFProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using conv::TMetodo;

// ======== 2.00 ========

constexpr TDescricaoCampo<G> kGeralDSF200[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xD;&#xA;"),
};
constexpr TDescricaoCampo<AS> kAssinarDSF200[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

// The bare message inside the operation element; no header, no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resposta};
}
}  // namespace

extern const TOperacaoSoap kOperacoesDSF200[10] = {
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
// ANSI text with a declaration before the envelope (2.03), then the decoded
// reply's bare "&" escaped again, so that it parses.
extern const TLimpeza kLimpezaDSF203[7] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};

namespace {

constexpr TDefinicaoClienteSoap kClienteDSF200{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesDSF200,
    // The 2.03 steps after its first two.
    .Limpeza = std::span<const TLimpeza>(kLimpezaDSF203).subspan(2),
};
constexpr TVersaoNFSe kVersoesDSF200[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDSF200{
    .Geral = kGeralDSF200,
    .Assinar = kAssinarDSF200,
    .Versoes = kVersoesDSF200,
    .Operacoes = &kClienteDSF200,
    .Escritor = "TNFSeW_DSF200",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderDSF200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderDSF200Base::ValidarSchema(AResposta, AMetodo);
  const std::string declaracao = " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\"";
  std::string xml = AResposta.XmlEnvio();
  if (const size_t p = xml.find(declaracao); p != std::string::npos) {
    xml.erase(p, declaracao.size());
    AResposta.SetXmlEnvio(xml);
  }
}

}  // namespace vero::documents::nfse
