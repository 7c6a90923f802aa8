/*
 * Writes and reads the event for resources a sports association received. GerarXML builds the
 * whole document itself, header to footer, with ideEstab inside ideContri and the resources inside
 * ideEstab. LerArqIni fills the model from an INI text and then runs GerarXML, so the stored XML
 * follows what was read. The layout version in the settings decides which resource fields are
 * written and read.
 */
#include "documents/reinf/events/vknReinfR2030.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfAssociacao.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::reinf::r2030 {

namespace {

using namespace campos;

// Names both the XML element and the event's INI section, so the two stay equal.
constexpr std::string_view cElemento = "evtAssocDespRec";

using TRec = TrecursosRecCollectionItem;
inline constexpr TDescricaoCampo<TRec> kRecursosRec[] = {
    // Read with an empty default: a source abroad may have no CNPJ.
    Linha<TRec>("cnpjOrigRecurso", F::fcTexto, 14, 14, O, Membro<&TRec::cnpjOrigRecurso>()),
    Desde(TVersaoReinf::v2_01_02, Linha<TRec>("recEmprExt", F::fcTexto, 1, 1, O, Membro<&TRec::recEmprExt>())),
    Desde(TVersaoReinf::v2_01_02, Linha<TRec>("nmEmprExt", F::fcTexto, 1, 70, O, Membro<&TRec::nmEmprExt>())),
    Linha<TRec>("vlrTotalRec", F::fcDecimal2, 1, 14, M, Membro<&TRec::vlrTotalRec>(), I::Numero),
    Linha<TRec>("vlrTotalRet", F::fcDecimal2, 1, 14, M, Membro<&TRec::vlrTotalRet>(), I::Numero),
    Linha<TRec>("vlrTotalNRet", F::fcDecimal2, 1, 14, O, Membro<&TRec::vlrTotalNRet>(), I::Numero),
};

// A list key that counts: present, not empty and not the stop text.
bool ChaveContaIni(const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao, std::string_view AChave) {
  // The stop text is also the default, so a missing key fails the same test as a key that holds
  // it.
  const std::string valor = AIni.ReadString(ASecao, AChave, cFimListaIni);
  return !valor.empty() && valor != cFimListaIni;
}

}  // namespace

// Only the layout comes from the settings: this event keeps the
// generator's options as the event was made (accents and blanks removed,
// no indentation, the generator's own alert text).
bool TevtAssocDespRec::GerarXML() {
  VersaoDF = VozuReinf().Configuracoes().Geral().VersaoDF();
  TGerador& g = Gerador();
  // The generator's text is emptied first, so that generating twice does not add a second document
  // to the first.
  g.SetArquivoFormatoXML("");
  g.Opcoes().NivelIdentacao = 0;
  try {
    // Built from the current time, so generating again later gives another Id. It must be set
    // before the event element opens, which carries it as an attribute.
    Id = GerarIdEvento(vero::rtl::Now(), ideContri.nrInsc, Sequencial, ideContri.tpInsc);
    GerarCabecalho("evtRecursoRecebidoAssociacao");
    g.GerarGrupo(std::string(cElemento) + " id=\"" + Id + "\"");
    GerarIdeEvento2(ideEvento, true, true);
    g.GerarGrupo("ideContri");
    GerarIdeContri(ideContri, false);
    GerarIdeEstab();
    g.GerarGrupo("/ideContri");
    g.GerarGrupo("/" + std::string(cElemento));
    GerarRodape();
    DefinirXML(g.ArquivoFormatoXML());
  } catch (const std::exception& e) {
    // The Id in front tells which event failed. If making the Id is what failed, the text shows
    // whatever Id the event held before.
    throw vero::rtl::Exception("ID: " + Id + "\r\n " + e.what());
  }
  return !XML().empty();
}

void TevtAssocDespRec::GerarIdeEstab() {
  Gerador().GerarGrupo("ideEstab");
  GerarCampos(Gerador(), ideEstab, associacao::kIdeEstab<TideEstab>);
  GerarRecursosRec();
  Gerador().GerarGrupo("/ideEstab");
}

void TevtAssocDespRec::GerarRecursosRec() {
  TContextoCampos contexto;
  // Gives the rows a version to be compared with: below v2_01_02, recEmprExt and nmEmprExt are
  // left out.
  contexto.Versao = Desde(VozuReinf().Configuracoes().Geral().VersaoDF());
  const TrecursosRecCollection& lista = ideEstab.recursosRec;
  GerarListaReinf(*this, "recursosRec", lista.Count(), associacao::cLimiteRecursos, "Lista de Recursos Recebidos",
                  [&](int i) {
                    const TRec& r = *lista.GetItem(i);
                    GerarCampos(Gerador(), r, kRecursosRec, contexto);
                    GerarInfoRecurso(r.infoRecurso);
                    GerarInfoProc(r.infoProc);
                  });
}

void TevtAssocDespRec::GerarInfoRecurso(const TinfoRecursoCollection& ALista) {
  associacao::GerarInfoRecurso(*this, ALista);
}

void TevtAssocDespRec::GerarInfoProc(const TinfoProcCollection& ALista) { associacao::GerarInfoProc(*this, ALista); }

bool TevtAssocDespRec::LerArqIni(const std::string& AIniString) {
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerSecaoEventoIni(*ini, cElemento, *this);
  LerIdeEventoIni(*ini, ideEvento);
  LerIdeContriIni(*ini, ideContri, TipoContribuinteDe(*this));
  LerCamposIni(*ini, "ideEstab", ideEstab, associacao::kIdeEstab<TideEstab>);
  LerRecursosRecIni(*ini);
  GerarXML();
  // The std::string makes a copy of the text, so SetXML does not work from the event's own
  // storage.
  SetXML(std::string(XML()));
  return true;
}

// A resource counts by its CNPJ or, from 2.01.02 on, by the mark of a
// source abroad; the list ends at the first section with neither, and at
// the last number the width names.
void TevtAssocDespRec::LerRecursosRecIni(const vero::rtl::TCustomIniFile& AIni) {
  const double versao = Desde(VozuReinf().Configuracoes().Geral().VersaoDF());
  const bool exterior = versao >= Desde(TVersaoReinf::v2_01_02);
  const int64_t ultimo = MaiorContadorIni(associacao::cDigitosRecursos);
  for (int64_t n = 1; n <= ultimo; ++n) {
    const std::string secao = SecaoNumeradaIni("recursosRec", n, associacao::cDigitosRecursos);
    // Numbers must run from 1 without a gap: with sections 1, 2 and 4 filled, the loop stops at 3
    // and never reaches 4.
    if (!ChaveContaIni(AIni, secao, "cnpjOrigRecurso") && !(exterior && ChaveContaIni(AIni, secao, "recEmprExt")))
      break;
    // Added only after the test above, so the end of the list leaves no empty item behind.
    TRec& r = *ideEstab.recursosRec.New();
    // Under an older layout the later fields stay empty in the model even when the INI has them.
    for (const TDescricaoCampo<TRec>& c : kRecursosRec)
      if (NaVersao(c, versao)) LerCampoIni(AIni, secao, r, c);
    // The number n ties the nested lists to this resource.
    associacao::LerListasRecursoIni(AIni, n, r);
  }
}

}  // namespace vero::documents::reinf::r2030
