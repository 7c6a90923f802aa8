/*
 * Decides whether a web service answer can be accepted as the bank's own, and words the refusal
 * when it cannot. RecusaRespostaWS applies its tests from the cheapest to the most specific:
 * rejection already read, redirect, empty body, form (JSON or SOAP envelope), and finally the
 * members expected for that reader and operation. An empty result means accepted; any other text
 * is the message to show. The table of expected members also names the error statuses whose body
 * is still read as an answer.
 */
#include "boleto/webservices/ConferenciaRespostaWS.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

constexpr const char* cErroResposta = "Erro ao obter resposta do webservice.\r\n";

// Only where a bank's reader takes its success from one member: the others
// stand on the form and the status alone.
constexpr TMembroEsperadoWS kMembrosEsperados[] = {
    {"TRetornoEnvio_BancoBrasil_API", false, TOperacao::tpInclui, "numero|linhaDigitavel|codigoBarraNumerico"},
    {"TRetornoEnvio_BancoBrasil_API", false, TOperacao::tpConsultaDetalhe,
     "id|codigoLinhaDigitavel|textoCodigoBarrasTituloCobranca"},
    {"TRetornoEnvio_BancoBrasil_API", false, TOperacao::tpBaixa, "numeroContratoCobranca|dataBaixa"},
    {"TRetornoEnvio_BancoBrasil_API", false, TOperacao::tpAltera, "numeroContratoCobranca|dataAtualizacao"},
    {"TRetornoEnvio_BancoBrasil_API", false, TOperacao::tpConsulta, "boletos"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpInclui, "id"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpAltera, "id"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpBaixa, "id|deleted"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpCancelar, "id|deleted"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpConsultaDetalhe, "id"},
    {"TRetornoEnvio_Asaas", false, TOperacao::tpConsulta, "data"},
    {"TRetornoEnvio_Safra", false, TOperacao::tpInclui, "data"},
    {"TRetornoEnvio_Safra", false, TOperacao::tpConsulta, "content"},
    {"TRetornoEnvio_Sicoob", false, TOperacao::tpInclui, "resultado"},
    {"TRetornoEnvio_Sicoob", false, TOperacao::tpConsultaDetalhe, "resultado"},
    {"TRetornoEnvio_Sicoob_V3", false, TOperacao::tpInclui, "resultado"},
    {"TRetornoEnvio_Sicoob_V3", false, TOperacao::tpConsultaDetalhe, "resultado"},
    {"TRetornoEnvio_Sicoob_V3", false, TOperacao::tpConsulta, "resultado"},
    {"TRetornoEnvio_Itau_API", false, TOperacao::tpInclui, "data|dado_boleto"},
    {"TRetornoEnvio_C6", false, TOperacao::tpInclui, "id|bar_code|digitable_line|our_number"},
    {"TRetornoEnvio_C6", false, TOperacao::tpConsultaDetalhe, "id|bar_code|digitable_line|our_number"},
    {"TRetornoEnvio_Cora", false, TOperacao::tpInclui, "id"},
    {"TRetornoEnvio_Cora", false, TOperacao::tpConsultaDetalhe, "id"},
    {"TRetornoEnvio_Banrisul", false, TOperacao::tpInclui, "titulo"},
    {"TRetornoEnvio_Banrisul", false, TOperacao::tpBaixa, "titulo"},
    {"TRetornoEnvio_Banrisul", false, TOperacao::tpConsultaDetalhe, "titulo"},
    {"TRetornoEnvio_Sicredi_APIV2", false, TOperacao::tpInclui, "nossoNumero|linhaDigitavel|codigoBarras"},
    {"TRetornoEnvio_Caixa", true, TOperacao::tpInclui, "COD_RETORNO"},
    // A list answered 404 still brings its items.
    {"TRetornoEnvio_PenseBank_API", false, TOperacao::tpConsulta, "boletos", 404},
};

// Splits on the bar and skips empty pieces. For "id|deleted", the first bar at 2 gives "id", then
// no bar is found from 3 on and the end becomes 10, giving "deleted"; the next start, 11, ends the
// loop. Without the cap to the size, a failed search plus one would wrap to 0 and the loop would
// start over.
std::vector<std::string> Alternativas(std::string_view AMembros) {
  std::vector<std::string> lista;
  size_t inicio = 0;
  while (inicio <= AMembros.size()) {
    const size_t fim = std::min(AMembros.find('|', inicio), AMembros.size());
    if (fim > inicio) lista.emplace_back(AMembros.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return lista;
}

// Joins the alternatives for the message, so "id" and "deleted" read "id ou deleted".
std::string Nomes(const std::vector<std::string>& ALista) {
  std::string texto;
  for (const std::string& n : ALista) texto += (texto.empty() ? "" : " ou ") + n;
  return texto;
}

// The root's local name; empty when the text is not XML.
std::string RaizXML(std::string_view ATexto) {
  try {
    vero::documents::TVozuXmlDocument documento;
    documento.LoadFromXml(ATexto);
    // The local name leaves the prefix out, so "soapenv:Envelope" compares equal to "Envelope"
    // whatever prefix the bank uses.
    return documento.Root() != nullptr ? documento.Root()->LocalName() : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

// A start tag of the name, with or without a prefix.
bool TemElemento(std::string_view ATexto, std::string_view ANome) {
  for (size_t p = ATexto.find(ANome); p != std::string_view::npos; p = ATexto.find(ANome, p + 1)) {
    const size_t fim = p + ANome.size();
    // A tag needs a character on each side of the name, so a match at the very start or end of the
    // text cannot be one.
    if (p == 0 || fim >= ATexto.size()) continue;
    const char antes = ATexto[p - 1], depois = ATexto[fim];
    // The name must end here, which keeps "COD_RETORNO" from matching inside a longer name such as
    // "COD_RETORNO_X".
    if (depois != '>' && depois != '/' && depois != ' ' && depois != '\t' && depois != '\r' && depois != '\n') continue;
    if (antes == '<') return true;
    if (antes != ':') continue;
    // Walks back over the prefix to the character that opened it. In "<ns:id>" the name is at 4
    // and the colon at 3; q goes from 3 to 1, where the character before is "<", so it is a start
    // tag. In "</ns:id>" the walk stops at the slash and the match is passed over.
    size_t q = p - 1;
    while (q > 0 && ATexto[q - 1] != '<' && ATexto[q - 1] != '>' && ATexto[q - 1] != ' ' && ATexto[q - 1] != '/') --q;
    if (q > 0 && ATexto[q - 1] == '<') return true;
  }
  return false;
}

// AStatus 0: the row of a success; else the row that reads that error status.
const TMembroEsperadoWS* LinhaDe(std::string_view ALeitor, TOperacao AOperacao, int AStatus) {
  // The first matching row wins. A row tied to an error status is not found by a success lookup:
  // the one for 404 leaves a successful answer of that reader to be judged by its form alone.
  for (const TMembroEsperadoWS& l : kMembrosEsperados)
    if (l.Leitor == ALeitor && (l.TodasOperacoes || l.Operacao == AOperacao) && l.StatusLido == AStatus) return &l;
  return nullptr;
}

}  // namespace

std::string TrechoRespostaWS(std::string_view AResposta) {
  std::string trecho = vero::foundation::TrechoResposta(AResposta, 200);
  // Turns line breaks and other control characters into blanks so the excerpt stays on one line.
  // The cast matters where char is signed: accented bytes would be negative, compare below 0x20
  // and be blanked as well.
  for (char& c : trecho)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return trecho;
}

std::string RecusaRespostaWS(const TRespostaWS& R) {
  // What the reader took as the bank's refusal is the bank's answer.
  if (R.RejeicaoLida) return {};
  const std::string http = " (HTTP " + std::to_string(R.Status) + ")";
  const std::string corpo = vero::rtl::Trim(std::string(R.Corpo));
  // Gives every refusal about the body one shape: the general error, what is missing, the status
  // and an excerpt, as in "A resposta não é JSON (HTTP 502): ..." after the first line.
  auto recusa = [&](const std::string& AFalta) { return cErroResposta + AFalta + http + ": " + TrechoRespostaWS(corpo); };

  // Tested before the body, since a redirect may come empty or with an HTML page, and the message
  // about its destination is more useful than one about its form.
  if (R.Status >= 300 && R.Status < 400) {
    std::string texto = cErroResposta + std::string("Redirecionamento não seguido") + http;
    const std::string destino = vero::rtl::Trim(std::string(R.Destino));
    if (!destino.empty()) texto += " para " + TrechoRespostaWS(destino);
    return texto + ".";
  }
  // An empty body passes only for a successful 202 or 204 with no row in the table. Where a member
  // is expected, even a 204 without content is refused.
  if (corpo.empty()) {
    // No content is an answer of its own only where the status says so.
    if (R.Sucesso && (R.Status == 202 || R.Status == 204) && LinhaDe(R.Leitor, R.Operacao, 0) == nullptr) return {};
    return cErroResposta + std::string("Resposta vazia") + http + ".";
  }
  std::unique_ptr<vero::foundation::TVozuJSONObject> objeto;
  if (R.JSON) {
    bool valido = false;
    try {
      // An array is parsed only to prove it valid and objeto stays null, so it fails later if the
      // table expects a member. A bare value such as true matches neither form and is refused.
      if (vero::foundation::TextoPareceJSONArray(corpo)) {
        vero::foundation::TVozuJSONArray::Parse(corpo);
        valido = true;
      } else if (vero::foundation::TextoPareceJSONObjeto(corpo)) {
        objeto = vero::foundation::TVozuJSONObject::Parse(corpo);
        valido = true;
      }
    } catch (const std::exception&) {
      valido = false;
    }
    if (!valido) return recusa("A resposta não é JSON");
  } else {
    const std::string raiz = RaizXML(corpo);
    if (raiz.empty()) return recusa("A resposta não é XML");
    // A page of a proxy or of the server parses too.
    if (raiz != "Envelope") return recusa("A resposta não é um envelope SOAP");
  }
  // A success looks for the row with status 0, a failure for one naming its exact status. A 404
  // can therefore match its row, while a 500 for the same reader and operation finds none.
  const TMembroEsperadoWS* linha = LinhaDe(R.Leitor, R.Operacao, R.Sucesso ? 0 : R.Status);
  const std::vector<std::string> membros = linha != nullptr ? Alternativas(linha->Membros) : std::vector<std::string>();
  // One alternative present is enough. The JSON test asks the root object only, while the XML test
  // searches the whole text.
  auto temMembro = [&] {
    for (const std::string& m : membros)
      if (R.JSON ? (objeto != nullptr && objeto->HasValue(m)) : TemElemento(corpo, m)) return true;
    return false;
  };
  // Rejections the reader recognized have already returned, so an error status gets through here
  // only when its row exists and one of the row's members is present.
  if (!R.Sucesso) {
    if (linha != nullptr && temMembro()) return {};
    return recusa("A resposta não é de sucesso nem traz rejeição do banco");
  }
  // Without a row, valid JSON or a SOAP envelope together with the success status is enough.
  if (linha == nullptr || temMembro()) return {};
  return recusa(std::string(R.JSON ? "A resposta não traz o membro " : "A resposta não traz o elemento ") +
                Nomes(membros));
}

}  // namespace vero::boleto::ws
