/*
 * Writes the evtConvInterm event and reads it from INI sections. The call's own fields come first
 * in its group, followed by the working hours and the place of work, whose address is left to a
 * shared writer. The hours and the place are written without a presence test. On reading, only the
 * address depends on a key; the other sections are read in every case, with fallbacks for missing
 * dates.
 */
#include "documents/esocial/vkesS2260.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial::s2260 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kDat = TTipoIni::Data;

// codCateg is not read: it stays 0 and is left out.
inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoIni[] = {
    CampoIni<TIdeVinculo>("cpfTrab", kTxt, Membro<&TIdeVinculo::cpfTrab>()),
    CampoIni<TIdeVinculo>("nisTrab", kTxt, Membro<&TIdeVinculo::nisTrab>()),
    CampoIni<TIdeVinculo>("matricula", kTxt, Membro<&TIdeVinculo::matricula>()),
};

using IC = TInfoConvInterm;
// No date here acts as a presence mark, unlike in events where a zero date drops a group. A
// missing one becomes 0 and the row is still handed to the writer.
inline constexpr TDescricaoCampo<IC> kInfoConvInterm[] = {
    ComIni(Linha<IC>("codConv", F::fcTexto, 1, 30, M, Membro<&IC::codConv>()), kTxt),
    ComIni(Linha<IC>("dtInicio", F::fcData, 10, 10, M, Data<&IC::dtInicio>()), kDat, "0"),
    ComIni(Linha<IC>("dtFim", F::fcData, 10, 10, M, Data<&IC::dtFim>()), kDat, "0"),
    ComIni(Linha<IC>("dtPrevPgto", F::fcData, 10, 10, M, Data<&IC::dtPrevPgto>()), kDat, "0"),
};

inline constexpr TDescricaoCampo<Tjornada> kJornada[] = {
    ComIni(Linha<Tjornada>("codHorContrat", F::fcTexto, 1, 30, O, Membro<&Tjornada::codHorContrat>()), kTxt),
    ComIni(Linha<Tjornada>("dscJornada", F::fcTexto, 1, 999, O, Membro<&Tjornada::dscJornada>()), kTxt),
};

// indLocal is plain text with no converter, so whatever the INI holds is passed on unchanged.
inline constexpr TDescricaoCampo<TlocalTrab> kLocalTrab[] = {
    ComIni(Linha<TlocalTrab>("indLocal", F::fcTexto, 1, 1, M, Membro<&TlocalTrab::indLocal>()), kTxt),
};

// The keys of the place are the tags the shared writer writes.
using LT = TLocalTrabDom;
// DaLinha takes the member access from the writer's row with that tag, so reading fills the very
// member that is later written. A tag changed in kLocalTrabInterm must be changed here too. If the
// section is read and uf is missing, the state becomes "SP".
inline constexpr TDescricaoCampo<LT> kLocalTrabIntermIni[] = {
    CampoIni<LT>("tpLograd", kTxt, DaLinha(kLocalTrabInterm, "tpLograd")),
    CampoIni<LT>("dscLograd", kTxt, DaLinha(kLocalTrabInterm, "dscLograd")),
    CampoIni<LT>("nrLograd", kTxt, DaLinha(kLocalTrabInterm, "nrLograd")),
    CampoIni<LT>("complem", kTxt, DaLinha(kLocalTrabInterm, "complem")),
    CampoIni<LT>("bairro", kTxt, DaLinha(kLocalTrabInterm, "bairro")),
    CampoIni<LT>("cep", kTxt, DaLinha(kLocalTrabInterm, "cep")),
    CampoIni<LT>("codMunic", TTipoIni::Inteiro, DaLinha(kLocalTrabInterm, "codMunic"), "0"),
    CampoIni<LT>("uf", kTxt, DaLinha(kLocalTrabInterm, "uf"), "SP"),
};

}  // namespace

void TEvtConvInterm::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  // Follows the worker link; the event's remaining content is written inside this one group.
  GerarInfoConvInterm(AGrupos);
}

void TEvtConvInterm::GerarInfoConvInterm(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoConvInterm");
  GerarCampos(g, infoConvInterm, kInfoConvInterm);
  // The hours and then the place go inside infoConvInterm, after its own fields, so both calls
  // must stay ahead of the closing line.
  GerarJornada(AGrupos);
  GerarLocalTrab(AGrupos);
  g.GerarGrupo("/infoConvInterm");
}

// Written even when empty.
void TEvtConvInterm::GerarJornada(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("jornada");
  GerarCampos(g, infoConvInterm.jornada, kJornada);
  g.GerarGrupo("/jornada");
}

void TEvtConvInterm::GerarLocalTrab(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("localTrab");
  GerarCampos(g, infoConvInterm.localTrab, kLocalTrab);
  // Called whether or not an address was read, and before localTrab is closed so that its output
  // is nested there.
  AGrupos.GerarLocalTrabInterm(infoConvInterm.localTrab.localTrabInterm);
  g.GerarGrupo("/localTrab");
}

void TEvtConvInterm::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  // A reference, not a copy: everything read through it lands in the event.
  TInfoConvInterm &ic = infoConvInterm;
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  LerCamposIni(AIni, "infoConvInterm", ic, kInfoConvInterm);
  LerCamposIni(AIni, "jornada", ic.jornada, kJornada);
  LerCamposIni(AIni, "localTrab", ic.localTrab, kLocalTrab);
  // Without tpLograd the address section is not read at all, so the "SP" fallback is not applied
  // either and uf keeps its earlier value.
  if (SecaoIniPresente(AIni, "localTrabInterm", "tpLograd"))
    LerCamposIni(AIni, "localTrabInterm", ic.localTrab.localTrabInterm, kLocalTrabIntermIni);
}

}  // namespace vero::documents::esocial::s2260
