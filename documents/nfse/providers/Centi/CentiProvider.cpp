/*
 * Issues, queries and cancels notes through a REST client whose messages and answers are XML.
 * Issuing prepares its batch under exclusive canonicalization, and the cancellation message is
 * assembled here by hand. Each TratarRetorno method only guards a LerRetorno method, turning an
 * exception into error X999. Query and cancellation both answer with a list of notes and share
 * CompDaLista to reach the first one, while issuing goes through all the notes of its batch
 * answer. Issued and queried notes are handed to GuardarNota; a cancellation is only checked for
 * its status.
 */
#include "documents/nfse/providers/Centi/CentiProvider.h"

#include <vector>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using IR = TnfseIssRetido;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComCodVerificacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// The message alone is the body the JSON client wraps with the user and
// the password; the answer is plain XML.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view resposta) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "GerarNfseResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{.Operacoes = kOperacoes};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

// Its cancellation answers with the cancelled note.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::CancelaNFSe, "ListaNfse|ListaMensagemRetorno|RetCancelamento"},
};

// The ISS-withheld codes differ by direction: "2" is written for not
// withheld and read as substitution, "0" read as not withheld. The
// look-ups take the last row of a value or code.
constexpr std::string_view kCodigosIssRetido[] = {"0", "2", "2", "", "", "1"};
// Row order carries meaning here. Writing stNormal matches rows 0 and 1 and takes "2" from the
// later; reading "2" matches rows 1 and 2 and gives stSubstituicao. Writing stSubstituicao ends at
// row 3 with an empty code, and reading an empty code ends at row 4 with stNenhum. Sorting the
// rows or dropping a seeming duplicate would change these results.
constexpr int kValoresIssRetido[] = {static_cast<int>(IR::stNormal),       static_cast<int>(IR::stNormal),
                                     static_cast<int>(IR::stSubstituicao), static_cast<int>(IR::stSubstituicao),
                                     static_cast<int>(IR::stNenhum),       static_cast<int>(IR::stRetencao)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::IssRetido, {kCodigosIssRetido, kValoresIssRetido}}};

// Leading and trailing blanks and control characters out.
std::string Aparado(const std::string& s) {
  // Bytes are compared as unsigned, since with a signed char the bytes of accented UTF-8 letters
  // would be negative and be cut as blanks. For text of blanks alone i reaches f, the second loop
  // does not run, and the result is empty.
  size_t i = 0, f = s.size();
  while (i < f && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (f > i && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
  return s.substr(i, f - i);
}

}  // namespace

// Names the writer but no reader: CriarLeitorXml below supplies that one itself.
extern const TDefinicaoProvedor kDefinicaoCenti202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceCenti,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Rest2,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Centi202",
    .Tabelas = kTabelas,
    .Retornos = kRetornos,
};

std::unique_ptr<TNFSeRClass> TVozuNFSeProviderCenti202::CriarLeitorXml(TNFSe& ANFSe) {
  std::unique_ptr<TNFSeRClass> r = CriarLeitorProprio(*this, "TNFSeR_Centi202");
  // This call must not return, as the next line dereferences r.
  if (!r) ClasseDeLeiauteAusente("TNFSeR_Centi202");
  // The reader keeps the address of the caller's note, so the note has to outlive the reader.
  r->NFSe = &ANFSe;
  return r;
}

// An empty text is a valid "no". Anything else but "S" or "N", lower case included, also returns
// snNao but with Ok false, so the caller has to look at Ok to tell them apart.
TnfseSimNao TVozuNFSeProviderCenti202::StrToSimNao(bool& Ok, const std::string& s) {
  Ok = s == "S" || s == "N" || s.empty();
  return s == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
}

// These display texts do not follow the codes written to the XML: stNormal reads "0 - Não" here,
// while the table above writes "2" for it. The cases without a text are listed instead of using a
// default, so a compiler that checks switches can point out a new value.
std::string TVozuNFSeProviderCenti202::IssRetidoDescricao(TnfseIssRetido t) {
  switch (t) {
    case IR::stRetencao: return "1 - Sim";
    case IR::stNormal: return "0 - Não";
    case IR::stSubstituicao: return "2 - Substituição";
    case IR::stNenhum:
    case IR::stRetidoForaMunicipio:
    case IR::stDevidoForaNaoRetido: break;
  }
  return {};
}

void TVozuNFSeProviderCenti202::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TDFeSSL& ssl = Componente().SSL();
  const TSSLC14NMode anterior = ssl.SSLC14NMode();
  // The mode belongs to the component's shared SSL object, so it is switched only while the base
  // prepares the batch and the earlier mode is kept for putting back.
  ssl.SetSSLC14NMode(TSSLC14NMode::cmC14N_EXCLUSIVE);
  try {
    TVozuNFSeProviderCenti202Base::PrepararEmitir(AResposta);
  } catch (...) {
    // Restores the mode on the failing path too; otherwise later work with the same SSL object
    // would go on in exclusive mode. The bare throw passes the original exception on unchanged.
    ssl.SetSSLC14NMode(anterior);
    throw;
  }
  ssl.SetSSLC14NMode(anterior);
}

// Builds the request in one piece, with the reason and the note's key, as "Id", inside
// "IdentificacaoNfse" and the cancellation code after it. The namespace and p.Extra3 are inserted
// unescaped, so they must already be well-formed markup.
void TVozuNFSeProviderCenti202::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string motivo = Aparado(inf.MotCancelamento);
  // Trimming comes before the test, so a reason of blanks alone leaves the element out instead of
  // sending it empty; " erro " is sent as "erro".
  const std::string descricao =
      motivo.empty() ? std::string() : "<DescricaoCancelamento>" + fnd::EscaparTextoXml(motivo) + "</DescricaoCancelamento>";
  // Caller values enter as text.
  AResposta.SetXmlEnvio("<CancelarNfseEnvio" + p.NameSpace + ">" + "<Pedido>" + "<InfPedidoCancelamento>" +
                        "<IdentificacaoNfse>" + "<Numero>" + fnd::EscaparTextoXml(inf.NumeroNFSe) + "</Numero>" +
                        "<CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), "") + "</CpfCnpj>" +
                        GetInscMunic(InscMunEmitente(), "") + "<CodigoMunicipio>" +
                        std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio()) +
                        "</CodigoMunicipio>" + p.Extra3 + descricao + "<Id>" + fnd::EscaparTextoXml(inf.ChaveNFSe) +
                        "</Id>" + "</IdentificacaoNfse>" + "<CodigoCancelamento>" +
                        fnd::EscaparTextoXml(inf.CodCancelamento) + "</CodigoCancelamento>" +
                        "</InfPedidoCancelamento>" + "</Pedido>" + "</CancelarNfseEnvio>");
}

void TVozuNFSeProviderCenti202::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    LerRetornoEmitir(AResposta);
  } catch (const std::exception& e) {
    // The text speaks of the connection for whatever std::exception arrives, so a failure while
    // reading or storing the note shows up here as well. Errors added before it stay in the list.
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderCenti202::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    LerRetornoConsulta(AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderCenti202::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    LerRetornoCancelamento(AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderCenti202::LerRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  // The nodes returned point into doc, so doc is declared first and outlives the loop.
  const std::vector<TVozuXmlNode*> comps = LerRespostaLote(doc, AResposta, FormatoDataRecebimento);
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "InfNfse");
    // A note without its data tells nothing to keep.
    if (inf == nullptr) continue;
    // The response has room for one note, so with several in the answer these fields end up
    // holding the last one, while GuardarNota is called for each.
    AResposta.NumeroNota = Texto(inf, "Numero");
    AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
    const TVozuXmlNode* id = Filho(inf, "IdentificacaoRps");
    // The RPS number is the trimmed content of the element itself; without that element it is
    // empty.
    const std::string rps = id == nullptr ? std::string() : vero::rtl::Trim(id->Content());
    GuardarNota(AResposta,
                {.NumeroNota = AResposta.NumeroNota,
                 .CodigoVerificacao = AResposta.CodigoVerificacao,
                 .NumeroRps = rps},
                Componente().NotasFiscais().FindByRps(rps), *comp, fnd::OnlyNumber(AResposta.NumeroNota), true);
  }
  // Judged after the loop, so errors added while the notes were being stored count too.
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

// Returns the first "CompNfse" of the answer, or null after adding the error that explains it. The
// node lives in ADoc, which the caller owns and must keep while using it.
TVozuXmlNode* TVozuNFSeProviderCenti202::CompDaLista(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  // The system's own messages are read before the list is looked for, so they stand ahead of X202
  // when a refusal brings no list.
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
  if (lista == nullptr) {
    AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return nullptr;
  }
  TVozuXmlNode* comp = Filho(lista, "CompNfse");
  if (comp == nullptr) AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return comp;
}

void TVozuNFSeProviderCenti202::LerRetornoConsulta(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* comp = CompDaLista(doc, AResposta);
  if (comp == nullptr) return;
  // Has to come before the search below, which relies on the note number in the response.
  TVozuXmlNode* inf = LerCompNfseConsultada(comp, AResposta, FormatoDataHora, FormatoDataEmissao,
                                            TConfirmacaoCanc::Opcional);
  if (inf == nullptr) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // The NFS-e number is tried first. A loaded note that does not carry that number yet can still
  // be found by its RPS number; if both searches fail, GuardarNota receives null.
  TNotaFiscal* nota = notas.FindByNFSe(AResposta.NumeroNota);
  if (nota == nullptr) {
    const TVozuXmlNode* id = Filho(inf, "IdentificacaoRps");
    if (id != nullptr) nota = notas.FindByRps(vero::rtl::Trim(id->Content()));
  }
  GuardarNota(AResposta,
              {.NumeroNota = AResposta.NumeroNota,
               .CodigoVerificacao = AResposta.CodigoVerificacao,
               .Data = AResposta.Data},
              nota, *comp, fnd::OnlyNumber(AResposta.NumeroNota), true);
}

void TVozuNFSeProviderCenti202::LerRetornoCancelamento(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* comp = CompDaLista(doc, AResposta);
  if (comp == nullptr) return;
  TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "InfNfse");
  if (inf == nullptr) return;
  // The cancellation is confirmed by the returned note's own status. A "Status" of "1", or none at
  // all, which reads as empty, adds X204 and leaves SucessoCanc untouched.
  if (Texto(inf, "Status") != "3") {
    AdicionarErro(AResposta, "X204", "Confirmação do Cancelamento não encontrada.");
    return;
  }
  AResposta.SucessoCanc = true;
}

}  // namespace vero::documents::nfse
