/*
 * Takes one eSocial event from its model, or from ready XML, to signed text checked against its
 * schema. GerarEvento frames the groups a concrete event writes and stores the result in fXML;
 * SetXML then signs and validates a text, unless it already carries a signature. Assinar leaves
 * its result in XMLAssinado, which Validar reads, so signing comes before validation. Settings and
 * the security facade come from the owner component, and the settings are fetched anew by each
 * step that needs them.
 */
#include "documents/esocial/eSocialEventoBase.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::esocial {

namespace {

constexpr std::string_view cQuebra = "\r\n";

std::string SoDigitos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The search resumes at the erased position, so neighbouring copies are caught too. The fragment
// must not be empty, or the loop would never end.
void RemoverTodas(std::string& texto, std::string_view trecho) {
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p)) texto.erase(p, trecho.size());
}

// A "<signature" start tag in any case, found without a lowered copy of
// the whole text.
bool TemAssinatura(std::string_view texto) {
  static constexpr std::string_view cMarca = "signature";
  for (size_t p = texto.find('<'); p != std::string_view::npos; p = texto.find('<', p + 1)) {
    // Once fewer than nine characters follow a "<", no later one can have enough, so the search
    // ends here. A closing tag does not match, because its slash comes where the "s" is expected.
    if (texto.size() - p - 1 < cMarca.size()) return false;
    size_t i = 0;
    while (i < cMarca.size() && std::tolower(static_cast<unsigned char>(texto[p + 1 + i])) == cMarca[i]) ++i;
    if (i == cMarca.size()) return true;
  }
  return false;
}

// The upper bound keeps the number within the five digits the Id reserves for it.
int SequencialSorteado() {
  static std::mt19937 gerador{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 99998)(gerador);
}

}  // namespace

// The cast also gives null for a null AOwner, so both a missing component and one of the wrong
// kind raise here, and fOwner is never null afterwards.
TeSocialEvento::TeSocialEvento(vero::rtl::TComponent* AOwner)
    : fComponente(AOwner), fOwner(dynamic_cast<TDonoEventoeSocial*>(AOwner)) {
  if (fOwner == nullptr) throw vero::rtl::Exception("Parâmetro AZarpeSocial precisa ser do tipo TZarpeSocial.");
  fGerador.SetArquivoFormatoXML("");
}

TeSocialEvento::~TeSocialEvento() = default;

bool TeSocialEvento::GerarXML() {
  const TConfEventoeSocial conf = fOwner->ConfEvento();
  VersaoDF = conf.VersaoDF;
  TGeradorOpcoes& o = fGerador.Opcoes();
  o.FormatoAlerta = conf.FormatoAlerta;
  o.RetirarAcentos = conf.RetirarAcentos;
  o.RetirarEspacos = conf.RetirarEspacos;
  o.IdentarXML = conf.IdentarXML;
  // A generation writes one document: what an earlier one left (or a
  // failed one left half open) goes.
  fGerador.SetArquivoFormatoXML("");
  o.NivelIdentacao = 0;
  return false;
}

bool TeSocialEvento::LerArqIni(const std::string&) { return false; }

bool TeSocialEvento::LerXML() { return false; }

bool TeSocialEvento::GerarEvento(std::string_view AElemento, std::string_view ANrInsc,
                                 const std::function<void()>& AGrupos, bool APrefixoId) {
  // The qualified call runs only the base step. A virtual call would reach the event's override,
  // which leads back into GerarEvento and would recurse without end.
  TeSocialEvento::GerarXML();
  try {
    // The Id must exist before the event element is opened, since it is written as that element's
    // attribute, and the error text below quotes it.
    Id = GerarIdEvento(vero::rtl::Now(), ANrInsc, Sequencial);
    GerarCabecalho(AElemento);
    fGerador.GerarGrupo(std::string(AElemento) + " Id=\"" + Id + "\"");
    if (AGrupos) AGrupos();
    fGerador.GerarGrupo("/" + std::string(AElemento));
    GerarRodape();
    // The text is stored only after the closing tags, so a failure in any group leaves the
    // previous XML in place.
    fXML = fGerador.ArquivoFormatoXML();
  } catch (const std::exception& e) {
    throw vero::rtl::Exception((APrefixoId ? "ID: " : "") + Id + std::string(cQuebra) + " " + e.what());
  }
  return !fGerador.ArquivoFormatoXML().empty();
}

// Builds "ID", one type digit, a 14-digit employer number, a 14-digit timestamp and a five-digit
// sequence: 2 + 1 + 14 + 14 + 5 = 36 characters. The result is returned, not stored; GerarEvento
// assigns it.
std::string TeSocialEvento::GerarIdEvento(TDateTime ADataHora, std::string_view ANrInsc, int ASequencial) {
  // An Id of full length is kept, so generating the event again does not change its identity. An
  // Id of any other length is replaced.
  if (Id.size() == 36) return Id;
  // Zero means that no sequence was given. The drawn number stays local, so Sequencial itself
  // remains zero.
  if (ASequencial == 0) ASequencial = SequencialSorteado();
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
  vero::rtl::DecodeDateTime(ADataHora, ano, mes, dia, hora, minuto, segundo, ms);

  std::string r = "ID";
  // The length is taken from the number as passed, before punctuation is dropped: 8 or 14
  // characters give "1", while an 11-digit number gives "2".
  r += (ANrInsc.size() == 8 || ANrInsc.size() == 14) ? "1" : "2";
  std::string numero;
  switch (fOwner->ConfEvento().TipoEmpregador) {
    case TEmpregador::tePessoaJuridica:
    case TEmpregador::teOrgaoPublico:
    case TEmpregador::teUniao:
      // The CNPJ root.
      numero = SoDigitos(ANrInsc.substr(0, 8));
      break;
    default:
      numero = SoDigitos(ANrInsc);
      break;
  }
  // Zeros fill the right side, not the left: for a legal entity "12345678000195" is cut to
  // "12345678" and becomes "12345678000000".
  r += (numero + "00000000000000").substr(0, 14);
  r += vero::foundation::IntToStrZero(ano, 4) + vero::foundation::IntToStrZero(mes, 2) +
       vero::foundation::IntToStrZero(dia, 2) + vero::foundation::IntToStrZero(hora, 2) +
       vero::foundation::IntToStrZero(minuto, 2) + vero::foundation::IntToStrZero(segundo, 2);
  r += vero::foundation::IntToStrZero(ASequencial, 5);
  return r;
}

void TeSocialEvento::GerarCabecalho(std::string_view AEvento) {
  // For evtTabRubrica in version S_01_03_00 the namespace ends in "evtTabRubrica/v_S_01_03_00".
  // The facade and the root element receive the same string.
  const std::string ns = std::string(cNameSpaceEventoeSocial) + std::string(AEvento) + "/" +
                         VersaoeSocialToStr(fOwner->ConfEvento().VersaoDF);
  fOwner->SSLEvento().SetNameSpaceURI(ns);
  fGerador.GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  fGerador.GerarGrupo("eSocial xmlns=\"" + ns + "\"");
}

void TeSocialEvento::GerarRodape() { fGerador.GerarGrupo("/eSocial"); }

// Signs the element named by AEvento and returns the signed text. XMLOriginal holds the unsigned
// UTF-8 text while signing runs and still holds it if a check or the signing raises; on success it
// holds the signed text, like XMLAssinado.
std::string TeSocialEvento::Assinar(const std::string& AXML, const std::string& AEvento) {
  std::string xml = vero::foundation::NativeStringToUTF8(AXML);
  XMLOriginal = xml;
  TDFeSSL& ssl = fOwner->SSLEvento();
  if (ssl.SSLCryptLib() != TSSLCryptLib::cryOpenSSL && ssl.SSLCryptLib() != TSSLCryptLib::cryWinCrypt)
    throw EZarpeSocialException(
        "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  if (ssl.SSLXmlSignLib() != TSSLXmlSignLib::xsXmlSec && ssl.SSLXmlSignLib() != TSSLXmlSignLib::xsLibXml2)
    throw EZarpeSocialException(
        "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");
  std::string assinado = ssl.Assinar(xml, "eSocial", AEvento, "", "", "", "ID", "");
  XMLAssinado = assinado;
  XMLOriginal = assinado;
  // Only the returned copy loses these declarations; XMLAssinado was filled earlier and keeps the
  // signer's text unchanged. Just these two exact spellings are removed.
  RemoverTodas(assinado, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
  RemoverTodas(assinado, "<?xml version=\"1.0\"?>");
  return assinado;
}

std::string TeSocialEvento::NomeSchema(TeSocialSchema ASchema, TVersaoeSocial AVersao) {
  return SchemaeSocialToStr(ASchema) + "-" + VersaoeSocialToStr(AVersao);
}

void TeSocialEvento::Validar(TeSocialSchema ASchema) {
  const TConfEventoeSocial conf = fOwner->ConfEvento();
  std::string texto = XMLAssinado;
  const std::string nome = NomeSchema(ASchema, conf.VersaoDF);
  if (texto.empty()) {
    // Not signed yet: sign the event's own XML with its element first.
    bool ok = false;
    const TTipoEvento tipo = StringXMLToTipoEvento(ok, fXML, conf.VersaoDF);
    // The returned text is not needed here: Assinar has already put the signed XML in XMLAssinado,
    // which is read next.
    Assinar(fXML, TipoEventoToStrEvento(tipo, conf.VersaoDF));
    texto = XMLAssinado;
  }
  // Each version has its own folder: their shared type files differ.
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(conf.PathSchemas) +
                              VersaoeSocialToStr(conf.VersaoDF) + "/" + nome + ".xsd";
  std::string erro;
  if (fOwner->SSLEvento().Validar(texto, arquivo, erro)) return;
  // Both messages are filled before raising, so a caller can still read the full detail from
  // ErroValidacaoCompleto when ExibirErroSchema is off and the exception carries only the short
  // text.
  ErroValidacao = "Falha na validação dos dados do evento: " + nome + std::string(cQuebra);
  ErroValidacaoCompleto = ErroValidacao + std::string(cQuebra) + erro;
  throw EZarpeSocialException(conf.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

void TeSocialEvento::SetXML(const std::string& AValue) {
  const TVersaoeSocial versao = fOwner->ConfEvento().VersaoDF;
  fXML = AValue;
  if (TemAssinatura(fXML)) {
    // An Id already set wins over the one in the text. A signed text returns from here without any
    // schema check.
    if (Id.empty()) ObterIdDoXML();
    XMLAssinado = fXML;
    return;
  }
  bool ok = false;
  TTipoEvento tipo = StringXMLToTipoEvento(ok, fXML, versao);
  // Assinar also fills XMLAssinado, so Validar below checks this signature instead of signing a
  // second time. The signed text and its Id are stored before validation and remain if it raises.
  fXML = Assinar(fXML, TipoEventoToStrEvento(tipo, versao));
  ObterIdDoXML();
  tipo = StringXMLToTipoEvento(ok, fXML, versao);
  Validar(TipoEventoToSchemaeSocial(tipo, versao));
}

void TeSocialEvento::ObterIdDoXML() {
  TLeitor leitor;
  leitor.SetArquivo(fXML);
  leitor.SetGrupo(fXML);
  Id = leitor.LerAtributo("Id=").AsString();
}

// Writes the current XML and forces the extension: "evento.txt" is saved as "evento.xml".
void TeSocialEvento::SaveToFile(const std::string& ACaminhoArquivo) {
  vero::rtl::TStringList lista;
  lista.SetText(fXML);
  lista.SaveToFile(vero::rtl::ChangeFileExt(ACaminhoArquivo, ".xml"));
}

std::string ExtrairIdEventoLote(std::string_view AXML) {
  const size_t p = AXML.find("Id=");
  if (p == std::string_view::npos) return {};
  // The offset of 4 skips "Id=" and the quote. The window of 38 covers a 36-character Id and its
  // closing quote. When the text ends right after "Id=", the bounds test avoids an out-of-range
  // substr and the result is just "ID".
  const std::string_view resto = p + 4 <= AXML.size() ? AXML.substr(p + 4, 38) : std::string_view{};
  return "ID" + SoDigitos(resto);
}

}  // namespace vero::documents::esocial
