/*
 * Writes the request that voids a range of CT-e numbers and reads it, or the answer to it, back
 * from XML. Writing goes through the tag generator: the members are normalised, the ID is built
 * from them, and problems are gathered as alerts while the text is still produced. Reading runs
 * over the same text twice with separate readers, once for the request's own fields and once for
 * the answer, which is then copied into the kept return object. Both readers hold a current group
 * that later field reads depend on, so the order of the group searches matters.
 */
#include "documents/cte/InutCTe.h"

#include <cstdio>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

namespace {

using F = TFormatoCampo;

constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* cNamespaceDSig = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* cC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
constexpr const char* cEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
constexpr const char* cRSASHA1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
constexpr const char* cSHA1 = "http://www.w3.org/2000/09/xmldsig#sha1";

// Pads with zeros to a minimum width and never cuts: 7 with three digits gives 007, while 1234
// with three digits stays 1234 and lengthens the result.
std::string Zeros(long long AValor, int ADigitos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", ADigitos, AValor);
  return buf;
}

// The trailing slash makes the element close itself, so no matching closing group follows for
// these tags.
std::string Algoritmo(const char* ATag, const char* AAlgoritmo) {
  return std::string(ATag) + " Algorithm=\"" + AAlgoritmo + "\"/";
}

// The signature block a signed request was read with, written back by the
// tag generator after infInut: C14N and enveloped transforms, RSA-SHA1 over
// a SHA-1 digest.
std::string GerarAssinatura(const TSignature& s, bool AIdentar) {
  TGerador g;
  g.Opcoes().IdentarXML = AIdentar;
  g.Opcoes().TagVaziaNoFormatoResumido = false;
  g.SetTagsQueRecuam("Reference URI|SignatureMethod|Transform Algorithm=|/Transforms|/Reference");
  g.GerarGrupo(std::string("Signature xmlns=\"") + cNamespaceDSig + "\"", "XS01");
  g.GerarGrupo("SignedInfo", "XS02");
  g.GerarGrupo(Algoritmo("CanonicalizationMethod", cC14N), "XS03");
  g.GerarGrupo(Algoritmo("SignatureMethod", cRSASHA1), "XS05");
  g.GerarGrupo("Reference URI=\"" + s.URI + "\"", "XS07");
  g.GerarGrupo("Transforms", "XS10");
  // Transforms are applied in the order written: the signature is first taken out of the signed
  // element, then what remains is canonicalised. Swapping these two lines would describe a
  // different digest input.
  g.GerarGrupo(Algoritmo("Transform", cEnveloped), "XS12");
  g.GerarGrupo(Algoritmo("Transform", cC14N), "XS12");
  g.GerarGrupo("/Transforms");
  g.GerarGrupo(Algoritmo("DigestMethod", cSHA1), "XS15");
  g.GerarCampo(F::fcTexto, "XS17", "DigestValue", 0, 999, 1, s.DigestValue, "Digest Value", false);
  g.GerarGrupo("/Reference");
  g.GerarGrupo("/SignedInfo");
  g.GerarCampo(F::fcTexto, "XS18", "SignatureValue", 0, 999, 1, s.SignatureValue, "Signature Value", false);
  g.GerarGrupo("KeyInfo", "XS19");
  g.GerarGrupo("X509Data", "XS20");
  g.GerarCampo(F::fcTexto, "XS21", "X509Certificate", 0, 999, 1, s.X509Certificate, "X509 Certificate", false);
  g.GerarGrupo("/X509Data");
  g.GerarGrupo("/KeyInfo");
  g.GerarGrupo("/Signature");
  return g.ArquivoFormatoXML();
}

// An unknown or absent code keeps the value the caller already had instead of overwriting it with
// the converter's result.
VozuDFeConversao::TVozuTipoAmbiente Ambiente(const std::string& ACodigo,
                                            VozuDFeConversao::TVozuTipoAmbiente AAtual) {
  bool ok = false;
  const auto v = vknConversao::StrToTpAmb(ok, ACodigo);
  return ok ? v : AAtual;
}

// The range of the group the reader holds.
void LerFaixa(TLeitor& l, int32_t& ano, std::string& CNPJ, int32_t& modelo, int32_t& serie, int32_t& nCTIni,
              int32_t& nCTFin) {
  // Reads from whichever group the reader last selected, so the caller must have positioned it on
  // the request or the answer first.
  ano = l.LerCampo(F::fcInteiro, "ano").AsInteger();
  CNPJ = l.LerCampo(F::fcTexto, "CNPJ").AsString();
  modelo = l.LerCampo(F::fcInteiro, "mod").AsInteger();
  serie = l.LerCampo(F::fcInteiro, "serie").AsInteger();
  nCTIni = l.LerCampo(F::fcInteiro, "nCTIni").AsInteger();
  nCTFin = l.LerCampo(F::fcInteiro, "nCTFin").AsInteger();
}

}  // namespace

// ---- TRetInutCTe ----

TRetInutCTe::TRetInutCTe() : fLeitor(std::make_unique<TLeitor>()) {}
TRetInutCTe::~TRetInutCTe() = default;

// The reader stays with its owner, since it is held by a unique_ptr and is not part of the data. A
// field added to the class must be added here too, or it is lost on the way to the kept return.
void TRetInutCTe::CopiarDe(const TRetInutCTe& AOrigem) {
  versao = AOrigem.versao;
  Id = AOrigem.Id;
  tpAmb = AOrigem.tpAmb;
  verAplic = AOrigem.verAplic;
  cStat = AOrigem.cStat;
  xMotivo = AOrigem.xMotivo;
  xJust = AOrigem.xJust;
  cUF = AOrigem.cUF;
  ano = AOrigem.ano;
  CNPJ = AOrigem.CNPJ;
  modelo = AOrigem.modelo;
  serie = AOrigem.serie;
  nCTIni = AOrigem.nCTIni;
  nCTFin = AOrigem.nCTFin;
  dhRecbto = AOrigem.dhRecbto;
  nProt = AOrigem.nProt;
}

bool TRetInutCTe::LerXml() {
  TLeitor& l = *fLeitor;
  // Id comes from the request part, so an answer on its own leaves it as it was. The search also
  // moves the reader, which is why the answer group is selected afterwards.
  if (!l.LerGrupo(1, "inutCTe").empty()) Id = l.LerAtributo("Id", "infInut").AsString();
  // The fields come from the answer group: retInutCTe, else infInut.
  const bool retorno = !l.LerGrupo(1, "retInutCTe").empty();
  // The infInut search runs only when there is no retInutCTe; otherwise it would move the reader
  // off the answer and onto the request.
  if (!retorno && l.LerGrupo(1, "infInut").empty()) return false;
  if (retorno) versao = l.LerAtributo("versao", "retInutCTe").AsString();
  tpAmb = Ambiente(l.LerCampo(F::fcTexto, "tpAmb").AsString(), tpAmb);
  verAplic = l.LerCampo(F::fcTexto, "verAplic").AsString();
  cStat = l.LerCampo(F::fcInteiro, "cStat").AsInteger();
  xMotivo = l.LerCampo(F::fcTexto, "xMotivo").AsString();
  cUF = l.LerCampo(F::fcInteiro, "cUF").AsInteger();
  // The range, receipt time and protocol are taken for status 102 only. With another status they
  // keep their defaults, while cUF and the status text are still filled.
  if (cStat == 102) {
    LerFaixa(l, ano, CNPJ, modelo, serie, nCTIni, nCTFin);
    dhRecbto = l.LerCampo(F::fcDataHora, "dhRecbto").AsDateTime();
    nProt = l.LerCampo(F::fcTexto, "nProt").AsString();
  }
  // The first infInut: the request's in a processed voiding.
  if (!l.LerGrupo(1, "infInut").empty()) xJust = l.LerCampo(F::fcTexto, "xJust").AsString();
  return true;
}

// ---- TinutCTe ----

TinutCTe::TinutCTe()
    : fGerador(std::make_unique<TGerador>()),
      fLeitor(std::make_unique<TLeitor>()),
      fRetInutCTe(std::make_unique<TRetInutCTe>()) {}
TinutCTe::~TinutCTe() = default;

bool TinutCTe::GerarXML() {
  TGerador& g = *fGerador;
  // Changes the member itself: 2024 becomes 24. A second call finds 24 and leaves it alone.
  if (ano > 2000) ano -= 2000;
  const std::string cnpj = vero::foundation::OnlyCPFCNPJAlphaNum(CNPJ);
  // With a 14-character CNPJ, cUF 35, model 57, series 1 and numbers 1 to 10, this is ID, 35, the
  // CNPJ, 57, 001, 000000001 and 000000010, 41 characters in all. An 11-character document gives
  // 38 and raises the length alert below.
  ID = "ID" + Zeros(cUF, 2) + cnpj + Zeros(modelo, 2) + Zeros(serie, 3) + Zeros(nCTIni, 9) + Zeros(nCTFin, 9);

  // The result is the alert count at the end, so alerts of an earlier run must go first.
  g.ListaDeAlertas().Clear();
  g.SetArquivoFormatoXML("");
  g.GerarGrupo(std::string("inutCTe xmlns=\"") + cNameSpaceCTe + "\" versao=\"" + Versao + "\"");
  g.GerarGrupo("infInut Id=\"" + ID + "\"");
  if (ID.size() < 39) g.AdicionarAlerta("DP04", "ID", "", "ID de inutilização inválido");
  g.GerarCampo(F::fcTexto, "DP05", "tpAmb", 1, 1, 1, vknConversao::TpAmbToStr(tpAmb), "Identificação do Ambiente");
  g.GerarCampo(F::fcTexto, "DP06", "xServ", 10, 10, 1, "INUTILIZAR");
  g.GerarCampo(F::fcInteiro, "DP07", "cUF", 2, 2, 1, cUF, "Código IBGE da UF");
  if (!CodigoUFValido(cUF)) g.AdicionarAlerta("DP07", "cUF", "", "Conteúdo inválido");
  g.GerarCampo(F::fcInteiro, "DP08", "ano", 2, 2, 1, ano, "Ano");
  g.GerarCampo(F::fcTexto, "DP09", "CNPJ", 14, 14, 1, cnpj, "CNPJ(MF)");
  if (!CNPJValido(cnpj)) g.AdicionarAlerta("DP09", "CNPJ", "", "Conteúdo inválido");
  g.GerarCampo(F::fcInteiro, "DP10", "mod", 2, 2, 1, modelo, "Modelo do Documento Fiscal");
  g.GerarCampo(F::fcInteiro, "DP11", "serie", 1, 3, 1, serie, "Série do Documento Fiscal");
  g.GerarCampo(F::fcInteiro, "DP12", "nCTIni", 1, 9, 1, nCTIni, "Numero inicial");
  g.GerarCampo(F::fcInteiro, "DP13", "nCTFin", 1, 9, 1, nCTFin, "Numero final");
  // Equal numbers pass, which voids a single number. Like the other checks, this one records an
  // alert and lets the writing go on.
  if (nCTFin < nCTIni) g.AdicionarAlerta("DP13", "nCTFin", "", "O numero final não pode ser menor que o inicial");
  // Filtered here, so the generator must not escape it again.
  g.GerarCampo(F::fcTexto, "CP14", "xJust", 15, 255, 1, vero::foundation::FiltrarTextoXML(true, xJust, true, true, ";"),
               "Justificativa", false);
  g.GerarGrupo("/infInut");
  // A filled URI marks a signature that was read earlier. It goes after infInut but inside
  // inutCTe, beside the element it refers to.
  if (!Signature.URI.empty()) g.GerarTexto(GerarAssinatura(Signature, g.Opcoes().IdentarXML));
  g.GerarGrupo("/inutCTe");
  return g.ListaDeAlertas().Count() == 0;
}

bool TinutCTe::LerXML(const std::string& ANomeArquivo) {
  return LerXMLFromString(vero::foundation::CarregarArquivo(ANomeArquivo));
}

bool TinutCTe::LerXMLFromString(const std::string& AXML) {
  // A fresh object, so fields absent from this text end up at their defaults in the kept return
  // rather than showing values from an earlier read.
  TRetInutCTe ret;
  TLeitor& l = *fLeitor;
  l.SetArquivo(AXML);
  if (!l.LerGrupo(1, "infInut").empty()) {
    ID = l.LerAtributo("Id", "infInut").AsString();
    // Looking for inutCTe moves the reader, hence infInut is selected again before its fields are
    // read. Without an inutCTe, Versao becomes empty.
    Versao = l.LerGrupo(1, "inutCTe").empty() ? std::string() : l.LerAtributo("versao", "inutCTe").AsString();
    l.LerGrupo(1, "infInut");
    tpAmb = Ambiente(l.LerCampo(F::fcTexto, "tpAmb").AsString(), tpAmb);
    cUF = l.LerCampo(F::fcInteiro, "cUF").AsInteger();
    LerFaixa(l, ano, CNPJ, modelo, serie, nCTIni, nCTFin);
    xJust = l.LerCampo(F::fcTexto, "xJust").AsString();
  }
  if (!l.LerGrupo(1, "Signature").empty()) {
    Signature.URI = l.LerAtributo("Reference URI=").AsString();
    Signature.DigestValue = l.LerCampo(F::fcTexto, "DigestValue").AsString();
    Signature.SignatureValue = l.LerCampo(F::fcTexto, "SignatureValue").AsString();
    Signature.X509Certificate = l.LerCampo(F::fcTexto, "X509Certificate").AsString();
  }
  ret.Leitor().SetArquivo(AXML);
  const bool resultado = ret.LerXml();
  // Applies when no Id was found in the text and none was held before; the environment then
  // follows the answer.
  if (ID.empty()) {
    ID = ret.Id;
    tpAmb = ret.tpAmb;
  }
  // Everything but versao goes to the kept return.
  TRetInutCTe& r = *fRetInutCTe;
  const std::string versao = r.versao;
  r.CopiarDe(ret);
  r.versao = versao;
  // Also true for a plain request, because the return reader accepts an infInut group alone.
  return resultado;
}

}  // namespace vero::documents::cte
