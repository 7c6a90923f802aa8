/*
 * Holds the loaded events in four group containers and runs each bulk operation over them in slot
 * order. Loading decodes a file, cuts XML into single events and offers each one to all
 * containers, which decide for themselves what to take; INI text is offered whole. Generating,
 * signing and validating are separate passes, each of which first takes the employer type afresh
 * from the configuration. With Salvar of Arquivos on, loading also saves.
 */
#include "documents/esocial/ZarpeSocialEventos.h"

#include <map>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/vkesIniciais.h"
#include "documents/esocial/vkesNaoPeriodicos.h"
#include "documents/esocial/vkesPeriodicos.h"
#include "documents/esocial/vkesTabelas.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial {

namespace {

// Cuts the piece up to and including the first AFim off AResto; empty when
// AFim is absent.
std::string CortarAte(std::string& AResto, std::string_view AFim) {
  // With "</evento>" as AFim, "a</evento> b" returns "a</evento>" and leaves "b". Without a match
  // AResto stays as it was, so a loop around this must stop on an empty piece.
  const size_t p = AResto.find(AFim);
  if (p == std::string::npos) return std::string();
  std::string peca = AResto.substr(0, p + AFim.size());
  AResto = vero::rtl::Trim(AResto.substr(p + AFim.size()));
  return peca;
}

// Files are UTF-8, else Windows-1252: a text that is valid UTF-8 is taken
// as such.
bool UTF8Valido(std::string_view ATexto) {
  size_t i = 0;
  while (i < ATexto.size()) {
    const auto c = static_cast<unsigned char>(ATexto[i]);
    // The number of continuation bytes the lead byte announces, 99 for a byte that cannot lead. A
    // Windows-1252 "É" (0xC9) announces one; if "S" (0x53) follows, its top bits are not 10 and
    // the text is refused.
    const size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 99;
    // A sequence cut off by the end of the text is refused too, which keeps the index below in
    // range.
    if (n == 99 || i + n >= ATexto.size()) return false;
    for (size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(ATexto[i + k]) >> 6) != 0x2) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

TGeradosCollectionItem* TGeradosCollection::New() {
  auto item = std::make_unique<TGeradosCollectionItem>();
  // The pointer is taken before the move, which empties item; the collection owns the object from
  // then on.
  TGeradosCollectionItem* p = item.get();
  Add(std::move(item));
  return p;
}

TEventos::TEventos(TZarpeSocial& AOwner) : fOwner(AOwner) {
  fContainers[static_cast<size_t>(TGrupoContainereSocial::gcIniciais)] = std::make_unique<TIniciais>(AOwner);
  fContainers[static_cast<size_t>(TGrupoContainereSocial::gcTabelas)] = std::make_unique<TTabelas>(AOwner);
  fContainers[static_cast<size_t>(TGrupoContainereSocial::gcNaoPeriodicos)] =
      std::make_unique<TNaoPeriodicos>(AOwner);
  fContainers[static_cast<size_t>(TGrupoContainereSocial::gcPeriodicos)] = std::make_unique<TPeriodicos>(AOwner);
}

TEventos::~TEventos() = default;

IContainereSocial* TEventos::Container(TGrupoContainereSocial AGrupo) const {
  return fContainers[static_cast<size_t>(AGrupo)].get();
}

TIniciais* TEventos::Iniciais() const {
  return dynamic_cast<TIniciais*>(Container(TGrupoContainereSocial::gcIniciais));
}
TTabelas* TEventos::Tabelas() const { return dynamic_cast<TTabelas*>(Container(TGrupoContainereSocial::gcTabelas)); }
TNaoPeriodicos* TEventos::NaoPeriodicos() const {
  return dynamic_cast<TNaoPeriodicos*>(Container(TGrupoContainereSocial::gcNaoPeriodicos));
}
TPeriodicos* TEventos::Periodicos() const {
  return dynamic_cast<TPeriodicos*>(Container(TGrupoContainereSocial::gcPeriodicos));
}

void TEventos::SetContainer(TGrupoContainereSocial AGrupo, std::unique_ptr<IContainereSocial> AContainer) {
  // The container replaced is destroyed, so pointers to it from Container or the typed getters
  // become invalid. A null leaves an empty slot, which ParaCada skips.
  fContainers[static_cast<size_t>(AGrupo)] = std::move(AContainer);
}

void TEventos::TomarTipoEmpregador() { fTipoEmpregador = fOwner.Configuracoes().Geral().TipoEmpregador(); }

void TEventos::Clear() {
  ParaCada([](IContainereSocial& c) { c.Clear(); });
  fGerados.Clear();
}

int TEventos::Count() const {
  int total = 0;
  ParaCada([&total](IContainereSocial& c) { total += c.Count(); });
  return total;
}

void TEventos::GerarXMLs() {
  TomarTipoEmpregador();
  ParaCada([](IContainereSocial& c) { c.Gerar(); });
}

void TEventos::AssinarXMLs() {
  TomarTipoEmpregador();
  ParaCada([](IContainereSocial& c) { c.Assinar(); });
}

void TEventos::ValidarXMLs() {
  TomarTipoEmpregador();
  ParaCada([](IContainereSocial& c) { c.Validar(); });
}

void TEventos::GerarAssinarValidar() {
  // Each pass covers all groups before the next begins, so an exception while generating means
  // nothing gets signed by this call.
  GerarXMLs();
  AssinarXMLs();
  ValidarXMLs();
}

void TEventos::SaveToFiles() {
  // Emptied first, so that the record does not keep entries from an earlier save.
  fGerados.Clear();
  ParaCada([](IContainereSocial& c) { c.SaveToFiles(); });
}

// The name comes from the command, which checked that the file exists; it
// is read as a regular file of bounded size all the same.
bool TEventos::LoadFromFile(const std::string& ACaminhoArquivo, bool AArqXML) {
  std::string bruto = vero::rtl::LerArquivoComum(ACaminhoArquivo);
  // Read as lines of text: an editor's UTF-8 mark is no part of the event.
  if (bruto.rfind("\xEF\xBB\xBF", 0) == 0) bruto.erase(0, 3);
  // The choice holds for the whole file: one invalid sequence and all of it is decoded as
  // Windows-1252.
  const bool utf8 = UTF8Valido(bruto);
  const std::string texto = vero::foundation::DecodeToString(bruto, utf8);
  return AArqXML ? LoadFromString(texto) : LoadFromIni(texto);
}

bool TEventos::OferecerEvento(const std::string& AXML) {
  bool algum = false;
  // Every container is asked, even after one has said yes. Their true means that they hold some
  // event, so it does not prove that this one was taken.
  ParaCada([&](IContainereSocial& c) {
    if (c.LoadFromString(AXML)) algum = true;
  });
  if (fOwner.Configuracoes().Arquivos().Salvar()) SaveToFiles();
  return algum;
}

bool TEventos::LoadFromString(const std::string& AXMLString) {
  std::string resto = AXMLString;
  bool resultado = false;
  // Tested first because a batch has an outer eSocial element of its own: cutting at "</eSocial>"
  // alone would leave the envelope's head attached to the first event.
  if (resto.find("<envioLoteEventos") != std::string::npos) {
    resto = vero::foundation::SeparaDados(vero::foundation::SeparaDados(resto, "envioLoteEventos"), "eventos");
    while (resto.find("<evento Id=") != std::string::npos) {
      const std::string peca = vero::rtl::Trim(CortarAte(resto, "</evento>"));
      // An "<evento Id=" without its closing tag leaves resto unchanged; without this break the
      // loop would not end.
      if (peca.empty()) break;
      // Only the last answer is kept; since containers answer for all they hold, it also covers
      // events taken earlier.
      resultado = OferecerEvento(vero::foundation::SeparaDados(peca, "eSocial", true));
    }
    return resultado;
  }
  while (resto.find("</eSocial>") != std::string::npos) resultado = OferecerEvento(CortarAte(resto, "</eSocial>"));
  return resultado;
}

bool TEventos::LoadFromIni(const std::string& AIniString) {
  bool algum = false;
  ParaCada([&](IContainereSocial& c) {
    if (c.LoadFromIni(AIniString)) algum = true;
  });
  // One save after all containers have read the text, whereas XML loading saves after each event.
  if (fOwner.Configuracoes().Arquivos().Salvar()) SaveToFiles();
  return algum;
}

}  // namespace vero::documents::esocial
