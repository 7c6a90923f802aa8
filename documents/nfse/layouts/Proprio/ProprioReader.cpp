/*
 * Runs the reading frame shared by the own-layout readers. LerXml and LerIni find out which form
 * the input has and whether it is an issued note or an RPS, store that kind both in the reader and
 * in the note, and then call the virtual reader of the layout for that kind. On the XML and JSON
 * paths the item list is read last, because it works on the description the layout's reader has
 * just filled. Empty XML or JSON text raises an exception, while a reader without a note object
 * answers false.
 */
#include "documents/nfse/layouts/Proprio/ProprioReader.h"

#include <cctype>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// Whether the text opens an element anywhere ("<" and a name's first
// character): the parser refuses a text without one, which is no document.
bool AbreElemento(std::string_view texto) {
  for (size_t p = texto.find('<'); p != std::string_view::npos && p + 1 < texto.size(); p = texto.find('<', p + 1)) {
    // The cast to unsigned keeps std::isalpha defined for bytes above 0x7F. Closing tags, comments
    // and the XML declaration do not count: in "<?xml ?>" the character after "<" is "?", so the
    // search goes on. A "<" that ends the text is never looked at, as the loop needs one more
    // character.
    const unsigned char c = static_cast<unsigned char>(texto[p + 1]);
    if (std::isalpha(c) || c == '_' || c == ':' || c >= 0x80) return true;
  }
  return false;
}

}  // namespace

bool TNFSeRProprio::EhNFSe(const std::string& Texto) {
  if (Forma() == TFormaLeitorProprio::flJson) return Contem(Texto, "DadosNfse");
  return VerificarSeNFSe(Texto);
}

bool TNFSeRProprio::LerXml() {
  if (NFSe == nullptr) return false;
  return Forma() == TFormaLeitorProprio::flJson ? LerDocumentoJson() : LerDocumentoXml();
}

bool TNFSeRProprio::LerDocumentoXml() {
  const bool maiusculas = Forma() == TFormaLeitorProprio::flXmlMaiusculas;
  // Fetched before the layout's reader runs, because ComQuebrasRestauradas looks for this marker
  // in the texts it is given.
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty())
    throw vero::rtl::Exception(maiusculas ? "Arquivo XML não carregado." : "Arquivo xml não carregado.");
  CarregarTabServicos(true);
  // The normalised text replaces the input, so the element test, the parser and the kind test
  // below all work on the same string.
  SetArquivo(NormatizarXml(Arquivo()));
  // The tree goes with the read, also when a form reader raises.
  struct TLiberar {
    TVozuXmlDocument& d;
    ~TLiberar() { d.Clear(); }
  } liberar{Document()};
  Document().Clear();
  // A text without an element skips the load, so it ends in the "vazio" message below and not in
  // the parser's own error.
  const bool semElemento = !AbreElemento(Arquivo());
  if (!semElemento) CarregarDocumento();
  const bool nfse = EhNFSe(Arquivo());
  const TVozuXmlNode* raiz = Document().Root();
  if (semElemento || raiz == nullptr)
    throw vero::rtl::Exception(maiusculas ? "Arquivo XML vazio." : "Arquivo xml vazio.");
  // The kind is set before the layout's reader is called, so that reader can already rely on it.
  tpXML = nfse ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  const bool r = nfse ? LerXmlNfse(*raiz) : LerXmlRps(*raiz);
  // Runs even when the layout's reader answered false, and does not change the result.
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return r;
}

bool TNFSeRProprio::LerDocumentoJson() {
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo Json não carregado.");
  const bool nfse = EhNFSe(Arquivo());
  // Accents are stripped for the parse only; the kind was decided on the text as it came.
  auto json = vero::foundation::TVozuJSONObject::Parse(vero::foundation::TiraAcentos(Arquivo()));
  tpXML = nfse ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  bool r = false;
  // A member holding a text or a number is no note: as if missing.
  if (vero::foundation::TVozuJSONObject* nota = json->GetAsJSONObject(nfse ? MembroJsonNfse() : MembroJsonRps()))
    r = nfse ? LerJsonNfse(*nota) : LerJsonRps(*nota);
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return r;
}

bool TNFSeRProprio::LerIni() {
  if (!IniProprio()) return TNFSeRClass::LerIni();
  if (NFSe == nullptr) return false;
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(Arquivo(), ini);
  TipoXML = ini.ReadString("IdentificacaoNFSe", "TipoXML", "");
  // The comparison is exact: "NFSE" selects the note, while "nfse", another text or a missing key
  // selects the RPS.
  const bool nfse = TipoXML == "NFSE";
  NFSe->tpXML = nfse ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  tpXML = NFSe->tpXML;
  if (nfse)
    LerIniNfse(ini);
  else
    LerIniRps(ini);
  return true;
}

std::string TNFSeRProprio::ComQuebrasRestauradas(std::string_view Texto, bool IgnorarCaixa) const {
  // With no marker configured there is nothing to search for and the text comes back as it is.
  // With the marker "<br>", "a<br>b" gets a real line break between a and b, and "a<BR>b" does so
  // only when IgnorarCaixa is true.
  if (QuebradeLinha.empty()) return std::string(Texto);
  auto flags = vero::rtl::rfReplaceAll;
  if (IgnorarCaixa) flags = flags | vero::rtl::rfIgnoreCase;
  return vero::rtl::StringReplace(Texto, QuebradeLinha, "\r\n", flags);
}

}  // namespace vero::documents::nfse
