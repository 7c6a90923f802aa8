/*
 * Holds the table of event kinds and the container that runs each pass over them. The constructor
 * turns the rows into entries, each pairing a row with its own collection, and the passes walk
 * those entries in table order. Events come in through the typed collections or through the
 * loaders, which find the kind from the text and append to the matching collection. Generation
 * fills the XML that signing, validation and saving then work on, so it has to come before them
 * for events that were not loaded as XML.
 */
#include "documents/reinf/vknEventosReinf.h"

#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "documents/reinf/events/vknReinfR1000.h"
#include "documents/reinf/events/vknReinfR1050.h"
#include "documents/reinf/events/vknReinfR1070.h"
#include "documents/reinf/events/vknReinfR2010.h"
#include "documents/reinf/events/vknReinfR2020.h"
#include "documents/reinf/events/vknReinfR2030.h"
#include "documents/reinf/events/vknReinfR2040.h"
#include "documents/reinf/events/vknReinfR2050.h"
#include "documents/reinf/events/vknReinfR2055.h"
#include "documents/reinf/events/vknReinfR2060.h"
#include "documents/reinf/events/vknReinfR2098.h"
#include "documents/reinf/events/vknReinfR2099.h"
#include "documents/reinf/events/vknReinfR4099.h"
#include "documents/reinf/events/vknReinfR9000.h"
#include "documents/reinf/events/vknReinfR2070.h"
#include "documents/reinf/events/vknReinfR3010.h"
#include "documents/reinf/events/vknReinfR4010.h"
#include "documents/reinf/events/vknReinfR4020.h"
#include "documents/reinf/events/vknReinfR4040.h"
#include "documents/reinf/events/vknReinfR4080.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf {

namespace {
using T = TTipoEventoReinf;
}  // namespace

// Each event unit fills its row's factory (nullptr until it is built) with
// FabricaColecaoReinf<its collection>, and adds its typed property.
const std::array<TLinhaReinfEventos, cQuantidadeLinhasReinfEventos> cLinhasReinfEventos = {{
    {"R1000", T::teR1000, false, FabricaColecaoReinf<r1000::TR1000Collection>},
    {"R1050", T::teR1050, false, FabricaColecaoReinf<r1050::TR1050Collection>},
    {"R1070", T::teR1070, false, FabricaColecaoReinf<r1070::TR1070Collection>},
    {"R2010", T::teR2010, false, FabricaColecaoReinf<r2010::TR2010Collection>},
    {"R2020", T::teR2020, false, FabricaColecaoReinf<r2020::TR2020Collection>},
    {"R2030", T::teR2030, false, FabricaColecaoReinf<r2030::TR2030Collection>},
    {"R2040", T::teR2040, false, FabricaColecaoReinf<r2040::TR2040Collection>},
    {"R2050", T::teR2050, false, FabricaColecaoReinf<r2050::TR2050Collection>},
    {"R2055", T::teR2055, false, FabricaColecaoReinf<r2055::TR2055Collection>},
    {"R2060", T::teR2060, false, FabricaColecaoReinf<r2060::TR2060Collection>},
    {"R2070", T::teR2070, false, FabricaColecaoReinf<r2070::TR2070Collection>},
    {"R2098", T::teR2098, false, FabricaColecaoReinf<r2098::TR2098Collection>},
    {"R2099", T::teR2099, false, FabricaColecaoReinf<r2099::TR2099Collection>},
    {"R3010", T::teR3010, false, FabricaColecaoReinf<r3010::TR3010Collection>},
    {"R4010", T::teR4010, false, FabricaColecaoReinf<r4010::TR4010Collection>},
    {"R4020", T::teR4020, false, FabricaColecaoReinf<r4020::TR4020Collection>},
    {"R4040", T::teR4040, false, FabricaColecaoReinf<r4040::TR4040Collection>},
    {"R4080", T::teR4080, false, FabricaColecaoReinf<r4080::TR4080Collection>},
    {"R4099", T::teR4099, false, FabricaColecaoReinf<r4099::TR4099Collection>},
    {"R9000", T::teR9000, true, FabricaColecaoReinf<r9000::TR9000Collection>},
}};

// The entries keep pointers into the constant table, which outlives them, and each collection
// receives the address of the owner, so the owner must outlive this container. The entries are
// made only here; later calls change what the collections hold, not which collections exist.
TReinfEventos::TReinfEventos(TVozuReinf& AOwner) : fOwner(AOwner) {
  for (const TLinhaReinfEventos& linha : cLinhasReinfEventos)
    if (linha.Fabrica != nullptr) fEntradas.push_back({&linha, linha.Fabrica(&AOwner)});
}

TReinfEventos::~TReinfEventos() = default;

// A linear search over the entries rather than the table, so a row without a factory is not found
// either.
const TReinfEventos::TEntrada* TReinfEventos::Entrada(TTipoEventoReinf ATipo) const {
  for (const TEntrada& e : fEntradas)
    if (e.Linha->TipoEvento == ATipo) return &e;
  return nullptr;
}

TReinfColecaoEventos* TReinfEventos::Colecao(TTipoEventoReinf ATipo) const {
  const TEntrada* e = Entrada(ATipo);
  return e != nullptr ? e->Colecao.get() : nullptr;
}

// The typed accessors are defined here because the dynamic_cast needs the complete collection
// types, which the header only declares. Each type must have an entry, since the pointer found is
// dereferenced, and the factory in its row must make the same collection named here. If the row of
// teR1000 made another collection, R1000 would raise std::bad_cast.
r1000::TR1000Collection& TReinfEventos::R1000() const { return ColecaoTipada<r1000::TR1000Collection>(T::teR1000); }
r1050::TR1050Collection& TReinfEventos::R1050() const { return ColecaoTipada<r1050::TR1050Collection>(T::teR1050); }
r1070::TR1070Collection& TReinfEventos::R1070() const { return ColecaoTipada<r1070::TR1070Collection>(T::teR1070); }
r2010::TR2010Collection& TReinfEventos::R2010() const { return ColecaoTipada<r2010::TR2010Collection>(T::teR2010); }
r2020::TR2020Collection& TReinfEventos::R2020() const { return ColecaoTipada<r2020::TR2020Collection>(T::teR2020); }
r2030::TR2030Collection& TReinfEventos::R2030() const { return ColecaoTipada<r2030::TR2030Collection>(T::teR2030); }
r2040::TR2040Collection& TReinfEventos::R2040() const { return ColecaoTipada<r2040::TR2040Collection>(T::teR2040); }
r2050::TR2050Collection& TReinfEventos::R2050() const { return ColecaoTipada<r2050::TR2050Collection>(T::teR2050); }
r2055::TR2055Collection& TReinfEventos::R2055() const { return ColecaoTipada<r2055::TR2055Collection>(T::teR2055); }
r2060::TR2060Collection& TReinfEventos::R2060() const { return ColecaoTipada<r2060::TR2060Collection>(T::teR2060); }
r2098::TR2098Collection& TReinfEventos::R2098() const { return ColecaoTipada<r2098::TR2098Collection>(T::teR2098); }
r2099::TR2099Collection& TReinfEventos::R2099() const { return ColecaoTipada<r2099::TR2099Collection>(T::teR2099); }
r4099::TR4099Collection& TReinfEventos::R4099() const { return ColecaoTipada<r4099::TR4099Collection>(T::teR4099); }
r9000::TR9000Collection& TReinfEventos::R9000() const { return ColecaoTipada<r9000::TR9000Collection>(T::teR9000); }
r2070::TR2070Collection& TReinfEventos::R2070() const { return ColecaoTipada<r2070::TR2070Collection>(T::teR2070); }
r3010::TR3010Collection& TReinfEventos::R3010() const { return ColecaoTipada<r3010::TR3010Collection>(T::teR3010); }
r4010::TR4010Collection& TReinfEventos::R4010() const { return ColecaoTipada<r4010::TR4010Collection>(T::teR4010); }
r4020::TR4020Collection& TReinfEventos::R4020() const { return ColecaoTipada<r4020::TR4020Collection>(T::teR4020); }
r4040::TR4040Collection& TReinfEventos::R4040() const { return ColecaoTipada<r4040::TR4040Collection>(T::teR4040); }
r4080::TR4080Collection& TReinfEventos::R4080() const { return ColecaoTipada<r4080::TR4080Collection>(T::teR4080); }

// Empties the collections but keeps them, so references obtained from the typed accessors remain
// valid while references to their events do not.
void TReinfEventos::Clear() {
  for (TEntrada& e : fEntradas) e.Colecao->Clear();
}

// Adds up events, not kinds: two events in R1000 and one in R4010 give 3.
int TReinfEventos::Count() const {
  int total = 0;
  for (const TEntrada& e : fEntradas) total += e.Colecao->Count();
  return total;
}

void TReinfEventos::Gerar() {
  ParaCada([](TEntrada& e, int, TReinfEvento& evento) {
    // Generating would replace the loaded text with one built from the event's fields.
    if (evento.XMLCarregado) return;
    evento.GerarXML();
    // Rows marked GravaXMLProprio have already stored their XML inside GerarXML, and a second
    // SetXML would store and sign it again. For the others the generated text is converted to
    // UTF-8 before it is stored, so that the signature covers the converted text.
    if (!e.Linha->GravaXMLProprio) evento.SetXML(vero::foundation::ConverteXMLtoUTF8(evento.XML()));
  });
}

// Unlike Gerar, this pass does not skip events loaded as XML. The row's type gives the tag of the
// element to sign, and the result replaces the event's stored text.
void TReinfEventos::Assinar() {
  ParaCada([](TEntrada& e, int, TReinfEvento& evento) {
    evento.SetXML(evento.Assinar(evento.XML(), TipoEventoReinfToTag(e.Linha->TipoEvento)));
  });
}

// An exception ends the whole pass, so the events after the failing one are not checked.
void TReinfEventos::Validar() {
  ParaCada([](TEntrada& e, int, TReinfEvento& evento) { evento.Validar(TipoEventoReinfToSchema(e.Linha->TipoEvento)); });
}

void TReinfEventos::SaveToFiles() {
  TConfiguracoesReinf& conf = fOwner.Configuracoes();
  std::string pasta = conf.Arquivos().PathSalvar();
  // The trimmed text serves only for this test. A folder of blanks counts as not configured and
  // gives way to the default path for the current time and contributor, which gets its trailing
  // delimiter here.
  if (vero::rtl::Trim(pasta).empty())
    pasta = vero::rtl::IncludeTrailingPathDelimiter(
        conf.Arquivos().GetPathReinf(vero::rtl::Now(), conf.Geral().IdContribuinte()));
  // The list is not cleared first, so saving twice records each event twice.
  TGeradosCollection& gerados = fOwner.Eventos().Gerados();
  ParaCada([&](TEntrada& e, int i, TReinfEvento& evento) {
    // The name is built from the digits of the Id, the type and the position in the collection.
    // For an Id of "ID123" at position 0 it starts with "123-" and ends with "-0". The position
    // starts again at 0 for each kind and keeps apart events of one kind whose Ids are equal or
    // empty.
    const std::string digitos = vero::foundation::OnlyNumber(evento.Id);
    const std::string nome =
        pasta + digitos + "-" + TipoEventoReinfToStr(e.Linha->TipoEvento) + "-" + std::to_string(i);
    // Saving comes before recording, so an event whose save raises leaves no entry in the list.
    evento.SaveToFile(nome);
    TGeradosCollectionItem* item = gerados.New();
    item->TipoEvento = e.Linha->TipoEvento;
    item->PathNome = nome;
    item->idEvento = digitos;
    item->XML = evento.XML();
  });
}

// The result speaks of the container, not of this text: with one event already held, an unknown
// text adds nothing and the call still returns true. A caller who must know whether this text was
// accepted has to compare Count before and after.
bool TReinfEventos::LoadFromString(const std::string& AXML) {
  bool ok = false;
  const T tipo = StrXmlToTipoEventoReinf(ok, AXML);
  // The type is looked up only when the conversion succeeded; otherwise its value is not used.
  if (const TEntrada* e = ok ? Entrada(tipo) : nullptr) {
    TReinfEvento& evento = e->Colecao->NovoEvento();
    // Marked first: should signing fail, the text it holds stays its own.
    evento.XMLCarregado = true;
    // The event is already in its collection at this point, so it stays there if SetXML raises.
    evento.SetXML(AXML);
  }
  return Count() > 0;
}

bool TReinfEventos::LoadFromIni(const std::string& AIniString) {
  bool ok = false;
  const T tipo = StrIniToTipoEventoReinf(ok, AIniString);
  // The event is appended before it is read, so a failing read raises and leaves it in the
  // collection with what was read so far. XMLCarregado is not set on this path, which lets a later
  // Gerar build the XML again from the fields.
  if (const TEntrada* e = ok ? Entrada(tipo) : nullptr) e->Colecao->NovoEvento().LerArqIni(AIniString);
  return Count() > 0;
}

// Appends to the caller's vector without clearing it. The loop is written out because ParaCada is
// not const, but it visits the events in the same order.
void TReinfEventos::XMLsEventos(std::vector<std::string>& AXMLs) const {
  for (const TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) AXMLs.push_back(e.Colecao->Evento(i).XML());
}

}  // namespace vero::documents::reinf
