/*
 * Describes one ABRASF 2 system as constant tables and adjusts the Id texts the shared provider
 * writes for it. kDefinicaoPRODAUB204 gathers the tables, and the base class takes it as a
 * template argument. The signature prefix set in kAssinar is read back through GetConfigAssinar,
 * so the override cuts the Id at the right place. The definition keeps a pointer to kCliente, so
 * that object must live as long as the program.
 */
#include "documents/nfse/providers/PRODAUB/PRODAUBProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr std::string_view kPrefixoAssinatura = "ID_ASSINATURA_";

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Texto, Membro<&AS::PrefixoIdAssinatura>(), kPrefixoAssinatura),
};

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaPadraoSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPRODAUB204{
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_PRODAUB204",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

std::string TVozuNFSeProviderPRODAUB204::DefinirIDSignature(const std::string& AXml, std::string_view AElemento,
                                                            std::string_view AIdAttr) {
  // The base gives " Id=\"" + prefix + the whole Id + "\"".
  std::string r = TVozuNFSeProviderPRODAUB204Base::DefinirIDSignature(AXml, AElemento, AIdAttr);
  if (r.empty()) return r;
  // Start of the element's own Id, just behind the opening quote and the prefix. With "
  // Id=\"ID_ASSINATURA_rps_12\"" the quote is at 4, the prefix has 14 characters, and inicio is
  // 19.
  const size_t inicio = r.find('"') + 1 + GetConfigAssinar().PrefixoIdAssinatura.size();
  const size_t sublinhado = r.find('_', inicio);
  // In that example the "_" is at 22, so four characters go and " Id=\"ID_ASSINATURA_12\""
  // remains. An Id without "_" stays whole behind the prefix.
  if (sublinhado != std::string::npos && sublinhado < r.size() - 1) r.erase(inicio, sublinhado + 1 - inicio);
  return r;
}

std::string TVozuNFSeProviderPRODAUB204::DefinirIDCancelamento(const std::string&, const std::string&,
                                                               const std::string& ANumeroNfse) {
  const std::string& id = GetConfigGeral().NomeAtributoId;
  if (id.empty()) return {};
  // The leading space lets the caller put the text straight behind an element name.
  return " " + id + "=\"ID_PEDIDO_CANCELAMENTO_" + vero::foundation::EscaparTextoXml(ANumeroNfse) + "\"";
}

}  // namespace vero::documents::nfse
