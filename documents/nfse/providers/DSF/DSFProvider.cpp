#include "documents/nfse/providers/DSF/DSFProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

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

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;

// ======== 2.00 ========

constexpr TDescricaoCampo<G> kGeralDSF200[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xD;&#xA;"),
};
constexpr TDescricaoCampo<AS> kAssinarDSF200[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};
constexpr TDefinicaoClienteSoap kClienteDSF200{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    // The bare message inside the operation element; no header, no action.
    .Operacoes = kOperacoesMensagemNoElementoABRASFv2,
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
