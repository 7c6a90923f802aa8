/*
 * Sends ABRASF 2.03 requests and reads replies whose notes are in the national layout, under
 * infNFSe. The tables define the operations and settings, while the class supplies the reader, the
 * cancellation message and the handling of the emission and RPS query answers. Both handlers copy
 * number, key, date and status to the response and then look for the matching loaded note to
 * receive the returned XML. They search in opposite orders: emission by RPS number first, the
 * query by note number first.
 */
#include "documents/nfse/providers/Tinus/Tinus203Provider.h"

#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/Tinus/TinusReader.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Atributo;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using leitura::DataHora;
using leitura::Atributo;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

// The four services switched off are ones for which kOperacoes has no entry; enabling one here
// also needs an operation there.
constexpr TDescricaoCampo<G> kGeral[] = {
    // A backslash, s, a backslash and n.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};

// The message is the body; the action the service namespace +
// "/WSNFSE203.Service2.nfseSOAP." + the message's root. No published
// description gives the namespace: it is empty until one does.
#define VERO_TINUS203_OP(m, raiz, resposta, local)                                                        \
  TOperacaoSoap{.Metodo = m, .Prefixo = "nfse", .NameSpace = local, .Forma = TFormaMensagem::Direta,       \
                .Acao = TFormaAcao::Modelo, .TextoAcao = "{NameSpace}/WSNFSE203.Service2.nfseSOAP." raiz, \
                .Resposta1 = "outputXML", .Resposta2 = resposta}
// The second argument is both the message's root and the end of the action text, so tmGerar gives
// an action ending in "nfseSOAP.GerarNfseEnvio". It has to match the root that the message really
// carries.
constexpr TOperacaoSoap kOperacoes[] = {
    // Its namespace list holds no declaration.
    VERO_TINUS203_OP(TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta", TLocalNameSpace::Nenhum),
    VERO_TINUS203_OP(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta",
                     TLocalNameSpace::NoEnvelope),
    VERO_TINUS203_OP(TMetodo::tmGerar, "GerarNfseEnvio", "GerarNfseResposta", TLocalNameSpace::NoEnvelope),
    VERO_TINUS203_OP(TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta",
                     TLocalNameSpace::NoEnvelope),
    VERO_TINUS203_OP(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta",
                     TLocalNameSpace::NoEnvelope),
    VERO_TINUS203_OP(TMetodo::tmCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta",
                     TLocalNameSpace::NoEnvelope),
};
#undef VERO_TINUS203_OP
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

// No reader is named because CriarLeitorXml creates it directly.
extern const TDefinicaoProvedor kDefinicaoTinus203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteGerar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Tinus203",
};

// The reader keeps a pointer to the caller's note and fills that object, so ANFSe must outlive the
// returned reader.
std::unique_ptr<TNFSeRClass> TVozuNFSeProviderTinus203::CriarLeitorXml(TNFSe& ANFSe) {
  std::unique_ptr<TNFSeRClass> r = TNFSeRClass::Criar<TNFSeR_Tinus203>(*this);
  r->NFSe = &ANFSe;
  return r;
}

// P prefixes only the root, T everything inside it. IdAttr and NameSpace2 go on
// InfPedidoCancelamento. The Extra pieces have fixed places: Extra1 after the note number, Extra3
// at the end of IdentificacaoNfse, Extra2 at the end of InfPedidoCancelamento. The cancellation
// code is sent twice, as CodigoCancelamento and as ADNCodMotivo, so both always agree.
void TVozuNFSeProviderTinus203::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // The national elements go even when empty.
  AResposta.SetXmlEnvio(
      "<" + P + "CancelarNfseEnvio" + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T + "InfPedidoCancelamento" +
      p.IdAttr + p.NameSpace2 + ">" + "<" + T + "IdentificacaoNfse>" + Elemento(T, "Numero", inf.NumeroNFSe) +
      p.Extra1 + "<" + T + "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
      GetInscMunic(InscMunEmitente(), T) + Elemento(T, "CodigoMunicipio", std::to_string(inf.CodMunicipio)) +
      p.Extra3 + "</" + T + "IdentificacaoNfse>" + Elemento(T, "CodigoCancelamento", inf.CodCancelamento) +
      Elemento(T, "ADNChave", inf.ChaveNFSe) + Elemento(T, "ADNCodMotivo", inf.CodCancelamento) +
      Elemento(T, "ADNMotivo", inf.MotCancelamento) + p.Extra2 + "</" + T + "InfPedidoCancelamento>" + "</" + T +
      "Pedido>" + "</" + P + "CancelarNfseEnvio>");
}

void TVozuNFSeProviderTinus203::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  // Declared outside the loop because the nodes in comps belong to this document and are used
  // until the last note is stored.
  TVozuXmlDocument doc;
  const std::vector<TVozuXmlNode*> comps = LerRespostaLote(doc, AResposta, FormatoDataRecebimento);
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "infNFSe");
    // An entry without infNFSe ends the reading; notes stored before it are kept.
    if (inf == nullptr) break;
    // Only the digits of the Id are kept, so a letter prefix is dropped: "NFS123" would give
    // "123". The same value serves as verification code and access key.
    const std::string chave = fnd::OnlyNumber(Atributo(inf, "Id"));
    const std::string numero = Texto(inf, "nNFSe");
    // These response fields are overwritten on every turn, so with several notes they end up
    // describing the last one read; the per-note data goes through GuardarNota.
    AResposta.NumeroNota = numero;
    AResposta.CodigoVerificacao = chave;
    AResposta.Data = DataHora(inf, "dhProc", FormatoDataEmissao);
    // A missing or non-numeric status becomes 0.
    AResposta.cStat = vero::rtl::StrToIntDef(Texto(inf, "cStat"), 0);
    std::string rps, serie;
    if (TVozuXmlNode* dps = Filho(inf, "DPS")) {
      TVozuXmlNode* infDps = Filho(dps, "infDPS");
      if (infDps == nullptr) break;
      rps = Texto(infDps, "nDPS");
      serie = Texto(infDps, "serie");
    }
    // The RPS number is preferred because a note just issued may not have its final number in the
    // component yet. The note number is used when the reply gives no RPS number.
    TNotaFiscal* nota = !rps.empty() ? notas.FindByRps(rps) : notas.FindByNFSe(numero);
    GuardarNota(AResposta,
                {.NumeroNota = numero, .CodigoVerificacao = chave, .NumeroRps = rps, .SerieRps = serie,
                 .ChaveAcesso = chave, .ArquivoXml = comp->InnerXml()},
                nota, *comp, fnd::OnlyNumber(numero), true);
  }
}

// Fills the response from the first note returned and loads that note into the component. Some
// exits below come after the response has been partly filled, so its fields can be set although no
// note was loaded.
void TVozuNFSeProviderTinus203::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  // A list is read from its first note, as the emission reads it.
  TVozuXmlNode* comp = Filho(raiz, "CompNfse");
  if (comp == nullptr) comp = Filho(Filho(raiz, "ListaNfse"), "CompNfse");
  if (comp == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  // Read from comp, before Nfse is looked for, because cancellation and substitution stand beside
  // the note and not within it.
  LerNfseCancelamento(comp, AResposta);
  LerNfseSubstituicao(comp, AResposta);
  TVozuXmlNode* nfse = Filho(comp, "Nfse");
  if (nfse == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* inf = Filho(nfse, "infNFSe");
  if (inf == nullptr) return;
  AResposta.NumeroNota = Texto(inf, "nNFSe");
  AResposta.CodigoVerificacao = fnd::OnlyNumber(Atributo(inf, "Id"));
  AResposta.Data = DataHora(inf, "dhProc", FormatoDataEmissao);
  AResposta.cStat = vero::rtl::StrToIntDef(Texto(inf, "cStat"), 0);
  TNotasFiscais& notas = Componente().NotasFiscais();
  // The note number is tried first; the declaration is searched for an RPS number only if that
  // finds nothing.
  TNotaFiscal* nota = notas.FindByNFSe(AResposta.NumeroNota);
  if (nota == nullptr) {
    TVozuXmlNode* dps = Filho(inf, "DPS");
    // The national DPS is tried first, then the two ABRASF containers. The inner block is sought
    // the same way, infDPS before InfDeclaracaoPrestacaoServico. If either level is absent the
    // method ends without loading the note.
    if (dps == nullptr) dps = Filho(inf, "DeclaracaoPrestacaoServico");
    if (dps == nullptr) dps = Filho(inf, "Rps");
    if (dps == nullptr) return;
    TVozuXmlNode* infDps = Filho(dps, "infDPS");
    if (infDps == nullptr) infDps = Filho(dps, "InfDeclaracaoPrestacaoServico");
    if (infDps == nullptr) return;
    std::string rps = Texto(infDps, "nDPS");
    if (rps.empty()) {
      if (TVozuXmlNode* r = Filho(infDps, "Rps")) {
        // On this ABRASF path the RPS's own Status replaces the cStat read above, and becomes 0
        // when it is absent or not a number.
        AResposta.cStat = vero::rtl::StrToIntDef(Texto(r, "Status"), 0);
        rps = Texto(Filho(r, "IdentificacaoRps"), "Numero");
      }
    }
    if (!rps.empty()) nota = notas.FindByRps(rps);
  }
  // The node handed over is Nfse itself, whereas the emission hands over the whole CompNfse.
  TNotaFiscal& carregada = CarregarXmlNfse(nota, *nfse);
  SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
}

}  // namespace vero::documents::nfse
