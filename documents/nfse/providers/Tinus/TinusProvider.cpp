/*
 * Configures an ABRASF 1.x service through constant tables and rewrites each message after the
 * base class has validated it. ValidarSchema is the only behaviour overridden: it swaps the host
 * part of the namespace in homologation and, on version 1.00, renames the message's root to Arg.
 * The tables and these rewrites depend on each other, since both use the production namespace as
 * the starting point.
 */
#include "documents/nfse/providers/Tinus/TinusProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
};

// The message straight inside a "tin" element declared on the envelope;
// the action the namespace's "/WSNFSE." + service + "." + operation (the
// production namespace's also in homologation).
#define VERO_TINUS_OP(m, operacao) \
  TOperacaoSoap{.Metodo = m, .Operacao = operacao, .Prefixo = "tin", .NameSpace = TLocalNameSpace::NoEnvelope, \
                .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Texto, \
                .TextoAcao = "http://www.tinus.com.br/WSNFSE." operacao "." operacao, .Resposta1 = operacao "Result"}
// The one name gives the operation, both variable parts of the action and the reply element, so
// "ConsultarNfse" is answered in "ConsultarNfseResult".
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_TINUS_OP(TMetodo::tmRecepcionar, "RecepcionarLoteRps"),
    VERO_TINUS_OP(TMetodo::tmConsultarLote, "ConsultarLoteRps"),
    VERO_TINUS_OP(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps"),
    VERO_TINUS_OP(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps"),
    VERO_TINUS_OP(TMetodo::tmConsultarNFSe, "ConsultarNfse"),
    VERO_TINUS_OP(TMetodo::tmCancelarNFSe, "CancelarNfse"),
};
#undef VERO_TINUS_OP
// The action texts spell the namespace out as a literal, since literals can't be joined with a
// constant. This stops the build if the constant changes without them.
static_assert(kNameSpaceTinusProducao == "http://www.tinus.com.br");

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceTinusProducao,
    .NameSpaceHomologacao = kNameSpaceTinusHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100, TVersaoNFSe::ve101};

// The host's first label and domain ("www.tinus"), without the scheme
// and the top-level suffix.
std::string_view ParteDoHost(std::string_view ns) {
  const size_t ini = ns.find("//");
  if (ini != std::string_view::npos) ns.remove_prefix(ini + 2);
  const size_t ponto = ns.find('.');
  const size_t fim = ponto == std::string_view::npos ? ns.size() : ns.find('.', ponto + 1);
  return ns.substr(0, fim == std::string_view::npos ? ns.size() : fim);
}

void SubstituirTodos(std::string& texto, std::string_view de, std::string_view para) {
  // An empty search text matches at every position and the loop would never end. RaizRenomeada
  // returns one for methods it doesn't list, so this check makes the renaming do nothing for them.
  if (de.empty()) return;
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
}

// The root each operation's message has on 1.00 before it becomes "Arg".
std::string_view RaizRenomeada(TMetodo m) {
  switch (m) {
    case TMetodo::tmRecepcionar: return "EnviarLoteRpsEnvio";
    case TMetodo::tmConsultarSituacao: return "ConsultarSituacaoLoteRpsEnvio";
    case TMetodo::tmConsultarLote: return "ConsultarLoteRpsEnvio";
    case TMetodo::tmConsultarNFSePorRps: return "ConsultarNfseRpsEnvio";
    case TMetodo::tmConsultarNFSe: return "ConsultarNfseEnvio";
    case TMetodo::tmCancelarNFSe: return "CancelarNfseEnvio";
    default: return {};
  }
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTinus{
    .Geral = kGeral,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceTinusProducao,
    .Schema = "nfsetinus.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Tinus",
    // No reader of its own: the family's.
    .Leitor = "TNFSeR_ABRASFv1",
};

// The base class runs first and so sees the message with its production namespace and full root;
// the changes apply only to what is sent afterwards. Replacement covers the whole text, which is
// how the opening and closing root tags are both renamed: EnviarLoteRpsEnvio becomes Arg in each.
// Version 1.01 keeps its root.
void TVozuNFSeProviderTinus::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderTinusBase::ValidarSchema(AResposta, AMetodo);
  std::string t = AResposta.XmlEnvio();
  if (WebServicesEmHomologacao(&Componente()))
    SubstituirTodos(t, ParteDoHost(kNameSpaceTinusProducao), ParteDoHost(kNameSpaceTinusHomologacao));
  if (GetConfigGeral().Versao == TVersaoNFSe::ve100) SubstituirTodos(t, RaizRenomeada(AMetodo), "Arg");
  AResposta.SetXmlEnvio(t);
}

}  // namespace vero::documents::nfse
