/*
 * Writes and reads the event for resources passed on to sports associations. GerarXML gives
 * GerarEvento the element names and a lambda that writes the body, where the establishment goes
 * inside the contributor and the resources inside the establishment. LerArqIni fills the same
 * model from an INI text and then generates the XML from it. The resource details and processes go
 * through the helpers in associacao.
 */
#include "documents/reinf/events/vknReinfR2040.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfAssociacao.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2040 {

namespace {

using namespace campos;

constexpr std::string_view cElemento = "evtAssocDespRep";

using TRep = TrecursosRepCollectionItem;
// cnpjAssocDesp is mandatory, which lets LerArqIni use it as the key of a resource's section.
inline constexpr TDescricaoCampo<TRep> kRecursosRep[] = {
    Linha<TRep>("cnpjAssocDesp", F::fcTexto, 14, 14, M, Membro<&TRep::cnpjAssocDesp>()),
    Linha<TRep>("vlrTotalRep", F::fcDecimal2, 1, 14, M, Membro<&TRep::vlrTotalRep>(), I::Numero),
    Linha<TRep>("vlrTotalRet", F::fcDecimal2, 1, 14, M, Membro<&TRep::vlrTotalRet>(), I::Numero),
    Linha<TRep>("vlrTotalNRet", F::fcDecimal2, 1, 14, O, Membro<&TRep::vlrTotalNRet>(), I::Numero),
};

}  // namespace

bool TevtAssocDespRep::GerarXML() {
  return GerarEvento(cElemento, "evtRecursoRepassadoAssociacao", ideContri, [this] {
    GerarIdeEvento2(ideEvento, true, true);
    // The group is opened and closed here so that ideEstab can be written inside it.
    Gerador().GerarGrupo("ideContri");
    GerarIdeContri(ideContri, false);
    GerarIdeEstab();
    Gerador().GerarGrupo("/ideContri");
  });
}

void TevtAssocDespRep::GerarIdeEstab() {
  Gerador().GerarGrupo("ideEstab");
  GerarCampos(Gerador(), ideEstab, associacao::kIdeEstab<TideEstab>);
  GerarRecursosRep();
  Gerador().GerarGrupo("/ideEstab");
}

void TevtAssocDespRep::GerarRecursosRep() {
  const TrecursosRepCollection& lista = ideEstab.recursosRep;
  GerarListaReinf(*this, "recursosRep", lista.Count(), associacao::cLimiteRecursos, "Lista de Recursos Repassados",
                  [&](int i) {
                    const TRep& r = *lista.GetItem(i);
                    // No version context is passed, as none of these rows is tied to a layout
                    // version.
                    GerarCampos(Gerador(), r, kRecursosRep);
                    GerarInfoRecurso(r.infoRecurso);
                    GerarInfoProc(r.infoProc);
                  });
}

void TevtAssocDespRep::GerarInfoRecurso(const TinfoRecursoCollection& ALista) {
  associacao::GerarInfoRecurso(*this, ALista);
}

void TevtAssocDespRep::GerarInfoProc(const TinfoProcCollection& ALista) { associacao::GerarInfoProc(*this, ALista); }

bool TevtAssocDespRep::LerArqIni(const std::string& AIniString) {
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerSecaoEventoIni(*ini, cElemento, *this);
  LerIdeEventoIni(*ini, ideEvento);
  LerIdeContriIni(*ini, ideContri, TipoContribuinteDe(*this));
  LerCamposIni(*ini, "ideEstab", ideEstab, associacao::kIdeEstab<TideEstab>);
  LerListaIni(*ini, "recursosRep", associacao::cDigitosRecursos, "cnpjAssocDesp", [&](const std::string& secao) {
    TRep& r = *ideEstab.recursosRep.New();
    LerCamposIni(*ini, secao, r, kRecursosRep);
    // New() must come first: Count() then includes this resource and gives its number, 1 for the
    // first and 2 for the second, provided the list was empty before the read.
    associacao::LerListasRecursoIni(*ini, ideEstab.recursosRep.Count(), r);
  });
  // Runs after the sections are read, since it writes from the model; SetXML then receives a copy
  // of the result.
  GerarXML();
  SetXML(std::string(XML()));
  return true;
}

}  // namespace vero::documents::reinf::r2040
