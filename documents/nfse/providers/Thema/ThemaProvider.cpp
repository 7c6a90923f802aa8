/*
 * Talks to one ABRASF 1.00 service: tables describe its SOAP operations and settings, and the
 * provider class overrides the steps where it differs from its family. For the synchronous,
 * unitary and test modes PrepararEmitir builds the batch message and TratarRetornoEmitir reads the
 * returned notes back into the component's notes; LoteProprio decides for both, so a message built
 * here is also read here. CriarServiceClient picks between two clients by the number of notes
 * loaded in the component, whichever mode is used. LerNfseCancelamento fills the cancellation
 * fields of a response.
 */
#include "documents/nfse/providers/Thema/ThemaProvider.h"

#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    // Its own synchronous batch, signed as the asynchronous one.
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
};
// The synchronous batch has the root EnviarLoteRpsEnvio. PrepararEmitir takes its root from this
// ElementoDoc, so changing it here changes the message sent.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoDoc>(), "EnviarLoteRpsEnvio"),
    // The cancellation's signature goes after Pedido, where its schema has it.
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "CancelarNfseEnvio"),
};

// The message escaped in "xml" of an element in the service's namespace;
// the action is "urn:" + the element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  // The action is held as finished text. The texts are kept as views, so callers must pass string
  // literals or other storage that lives as long as the tables.
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "xml",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = "return",
          .Resposta2 = resposta};
}
// A macro and not a function, because "urn:" is joined to the operation name as adjacent literals;
// the argument must therefore be a string literal. With "recepcionarLoteRps" the action becomes
// "urn:recepcionarLoteRps". Asynchronous and synchronous reception share the operation and the
// reply element, and differ only in the method they answer to.
#define VERO_OPERACOES_THEMA(recepcionar)                                                                      \
  Op(TMetodo::tmRecepcionar, recepcionar, "urn:" recepcionar, "EnviarLoteRpsResposta"),                        \
      Op(TMetodo::tmRecepcionarSincrono, recepcionar, "urn:" recepcionar, "EnviarLoteRpsResposta"),            \
      Op(TMetodo::tmConsultarLote, "consultarLoteRps", "urn:consultarLoteRps", "ConsultarLoteRpsResposta"),    \
      Op(TMetodo::tmConsultarSituacao, "consultarSituacaoLoteRps", "urn:consultarSituacaoLoteRps",             \
         "ConsultarSituacaoLoteRpsResposta"),                                                                  \
      Op(TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "urn:consultarNfsePorRps",                     \
         "ConsultarNfseRpsResposta"),                                                                          \
      Op(TMetodo::tmConsultarNFSe, "consultarNfse", "urn:consultarNfse", "ConsultarNfseResposta"),             \
      Op(TMetodo::tmCancelarNFSe, "cancelarNfse", "urn:cancelarNfse", "CancelarNfseResposta")
constexpr TOperacaoSoap kOperacoes[] = {VERO_OPERACOES_THEMA("recepcionarLoteRps")};
// Differs from kOperacoes only in the two reception entries; the queries and the cancellation are
// the same in both tables.
constexpr TOperacaoSoap kOperacoesLimitado[] = {VERO_OPERACOES_THEMA("recepcionarLoteRpsLimitado")};
#undef VERO_OPERACOES_THEMA
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceThema,
    .NameSpaceHomologacao = kNameSpaceThema,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSemEspacosSemPrefixos,
};
// Apart from the operation table this equals kCliente. A change to namespaces or cleaning has to
// be made in both, or small and large batches would be handled differently.
constexpr TDefinicaoClienteSoap kClienteLimitado{
    .NameSpaceProducao = kNameSpaceThema,
    .NameSpaceHomologacao = kNameSpaceThema,
    .Operacoes = kOperacoesLimitado,
    .Limpeza = kLimpezaSemEspacosSemPrefixos,
};
// The most notes the limited operation takes.
constexpr int kMaxNotasLimitado = 3;

// Line breaks are replaced by nothing, so the text on both sides of a break is joined without a
// space.
std::string SemQuebras(const std::string& s) { return fnd::ChangeLineBreak(s, ""); }

}  // namespace

// Only kCliente is reachable from this definition; kClienteLimitado is used solely by
// CriarServiceClient.
extern const TDefinicaoProvedor kDefinicaoThema{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Thema",
    .Leitor = "TNFSeR_Thema",
};

// The choice depends on the notes loaded at the time of the call, so they must already be in the
// component. Queries and the cancellation go to the base client whatever the count.
std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderThema::CriarServiceClient(TMetodo AMetodo) {
  const bool emissao = AMetodo == TMetodo::tmRecepcionar || AMetodo == TMetodo::tmRecepcionarSincrono;
  // The limit is inclusive: 3 notes go on to the limited client, 4 take the base client with
  // recepcionarLoteRps.
  if (!emissao || Componente().NotasFiscais().Count() > kMaxNotasLimitado)
    return TVozuNFSeProviderThemaBase::CriarServiceClient(AMetodo);
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeProviderThemaBase::CriarServiceClient(AMetodo);  // raises the missing-URL error
  // Built by hand because the base client takes its table from the definition, which names
  // kCliente. Path has to be appended to the address here.
  return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceSoap11>>(
      kClienteLimitado, &Componente(), AMetodo, url + Path, "POST", "text/xml");
}

// The label starts with the two digits of the enumerator parted by a point, so no51 gives "5.1 -
// ...". For no59, no78 and no79 the label is the code with no text after the dash. Values without
// a case here get the family's description.
std::string TVozuNFSeProviderThema::NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) {
  using N = TnfseNaturezaOperacao;
  switch (t) {
    case N::no50: return "5.0 - Prestação de Serviços no Município";
    case N::no51: return "5.1 - Imposto Devido no municipio, com obrigação de retenção na fonte";
    case N::no52: return "5.2 - Imposto devido no municipio, sem obrigação de retenção na fonte";
    case N::no53: return "5.3 - Imposto recolhido pelo Regime Único de Arrecadação (Simples Nacional)";
    case N::no54:
      return "5.4 - Imposto devido ao municipio, com obrigação de retenção na fonte, tributado de acordo com o "
             "Regime único Arrec.";
    case N::no55: return "5.5 - Isento";
    case N::no56: return "5.6 - Isento";
    case N::no57: return "5.7 - Exigibilidade suspensa por decisão judicial";
    case N::no58: return "5.8 - Imposto recolhido com valor fixo";
    case N::no59: return "5.9 - ";
    case N::no60: return "6.0 - Prestação de Serviços para outros municípios da federação";
    case N::no61: return "6.1 - Imposto devido no municipio, com obrigação de retenção na fonte";
    case N::no62: return "6.2 - Imposto devido no municipio, sem obrigação de retenção na fonte";
    case N::no63: return "6.3 - Imposto recolhido pelo Regime Único de Arrecadação (Simples Nacional)";
    case N::no64: return "6.4 - Imposto devido fora do municipio com obrigação de retenção";
    case N::no65: return "6.5 - Isento";
    case N::no66: return "6.6 - Imune";
    case N::no67: return "6.7 - Exigibilidade suspensa por decisão judicial";
    case N::no68: return "6.8 - Imposto recolhido com valor fixo";
    case N::no69: return "6.9 - Imposto devido fora do municipio sem obrigação de retenção";
    case N::no70: return "7.0 - Prestação de Serviços para o Exterior";
    case N::no71: return "7.1 - Imposto devido ao municipio";
    case N::no72: return "7.2 - Não tributável";
    case N::no78: return "7.8 - ";
    case N::no79: return "7.9 - ";
    default: return TVozuNFSeProviderThemaBase::NaturezaOperacaoDescricao(t);
  }
}

// True for the modes whose message and answer are handled in this class; the others follow the
// family's path. PrepararEmitir and TratarRetornoEmitir must both ask this, or an answer would be
// read by rules that don't match its request.
bool TVozuNFSeProviderThema::LoteProprio(TmodoEnvio AModo) {
  return AModo == TmodoEnvio::meLoteSincrono || AModo == TmodoEnvio::meUnitario || AModo == TmodoEnvio::meTeste;
}

// On an error it returns before SetXmlEnvio, leaving the reason in the response's error list.
void TVozuNFSeProviderThema::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (!LoteProprio(AResposta.ModoEnvio)) return TVozuNFSeProviderThemaBase::PrepararEmitir(AResposta);
  const int n = Componente().NotasFiscais().Count();
  if (n == 0) {
    AdicionarErro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
    return;
  }
  // This ceiling comes from the response and is separate from kMaxNotasLimitado, which only
  // selects the operation.
  if (n > AResposta.MaxRps) {
    AdicionarErro(AResposta, "X003",
                  "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
                      " excedido. Quantidade atual: " + std::to_string(n));
    return;
  }
  const TConfigMsgDados& md = GetConfigMsgDados();
  TNFSeParamsResponse p;
  // Must come before the list is built: the namespace and both prefixes used below are read from p
  // after this call.
  DeclararNameSpace(md.LoteRpsSincrono, p);
  // ListaRps reports its problems through the response's errors, hence the check right after it; a
  // batch with a failed note is not assembled.
  const std::string lista = SemQuebras(ListaRps(AResposta, GetConfigAssinar().Rps, -1, p.NameSpace));
  if (AResposta.Erros().Count() > 0) return;
  // The namespace is repeated on LoteRps only when the configuration asks for it; otherwise it
  // stands on the root alone.
  const std::string ns2 = md.NameSpaceRpsNoLote ? p.NameSpace : std::string();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string& R = md.LoteRpsSincrono.ElementoDoc;
  // Escapes its value, so it is meant for plain text. The note list is already XML and is joined
  // in directly below, since escaping it would turn its tags into text.
  const auto elemento = [&T](std::string_view nome, const std::string& valor) {
    return "<" + T + std::string(nome) + ">" + fnd::EscaparTextoXml(valor) + "</" + T + std::string(nome) + ">";
  };
  // P prefixes the root and LoteRps, T the elements inside the batch. QuantidadeRps is the
  // component's note count, so two loaded notes give 2. Opening and closing tags are written
  // separately and must be changed in pairs.
  AResposta.SetXmlEnvio("<" + P + R + p.NameSpace + ">" + "<" + P + "LoteRps" + ns2 +
                        DefinirIDLote(AResposta.Lote) + AtributoVersao() + ">" +
                        elemento("NumeroLote", AResposta.Lote) +
                        elemento("Cnpj", fnd::OnlyNumber(CNPJEmitente())) + GetInscMunic(InscMunEmitente(), T) +
                        elemento("QuantidadeRps", std::to_string(n)) + "<" + T + "ListaRps>" + lista + "</" + T +
                        "ListaRps>" + "</" + P + "LoteRps>" + "</" + P + R + ">");
}

// Messages, date and protocol are taken first, so they are available even when the answer brings
// no note. Sucesso is set only once notes have been found.
void TVozuNFSeProviderThema::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (!LoteProprio(AResposta.ModoEnvio)) return TVozuNFSeProviderThemaBase::TratarRetornoEmitir(AResposta);
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  // The first reading already falls back to the batch's list: read it
  // again only beside the other, or its messages would come twice.
  if (Filho(raiz, "ListaMensagemRetorno") != nullptr && Filho(raiz, "ListaMensagemRetornoLote") != nullptr)
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetornoLote", "MensagemRetorno");
  // A missing DataRecebimento gives date 0.
  const TVozuXmlNode* data = Filho(raiz, "DataRecebimento");
  AResposta.Data = data == nullptr ? 0 : LerConteudoTag(data, FormatoDataRecebimento).AsDateTime();
  AResposta.Protocolo = Texto(raiz, "Protocolo");
  const std::vector<TVozuXmlNode*> comps = NotasDaListaNfse(raiz, AResposta);
  if (comps.empty()) return;
  // Each returned note is matched to a loaded one by its RPS number, not by position. An entry
  // without that number ends the loop, and the notes already read stay confirmed.
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* numero = Filho(Filho(Filho(Filho(comp, "Nfse"), "InfNfse"), "IdentificacaoRps"), "Numero");
    if (numero == nullptr) break;
    const std::string rps = vero::rtl::Trim(numero->Content());
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(rps), *comp);
    nota.Confirmada = true;
    SalvarXmlNfse(nota, fnd::OnlyNumber(Texto(Filho(Filho(comp, "Nfse"), "InfNfse"), "Numero")));
  }
  // Notes alone are not enough: one entry in the error list makes this false even if every note
  // was loaded.
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderThema::LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  // A returned note holds its cancellation; the cancellation's answer is
  // one itself.
  TVozuXmlNode* canc = Filho(AComp, "NfseCancelamento");
  // Two shapes are accepted: a note with NfseCancelamento inside it, or a node that holds
  // Confirmacao directly. With neither, the response is left untouched.
  if (canc == nullptr) canc = Filho(AComp, "Confirmacao") != nullptr ? AComp : nullptr;
  if (canc == nullptr) return;
  const TVozuXmlNode* data = Filho(Filho(canc, "Confirmacao"), "DataHoraCancelamento");
  if (data != nullptr) {
    AResposta.DataCanc = LerConteudoTag(data, FormatoDataHora).AsDateTime();
    // A date that reads as 0 does not count as a cancellation.
    AResposta.SucessoCanc = AResposta.DataCanc > 0;
  }
  // Cleared first so that a description from an earlier reading does not remain when this one
  // finds no cancellation.
  AResposta.DescSituacao.clear();
  if (AResposta.DataCanc > 0 && AResposta.SucessoCanc) AResposta.DescSituacao = "Nota Cancelada";
}

}  // namespace vero::documents::nfse
