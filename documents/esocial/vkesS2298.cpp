/*
 * Writes the reinstatement event as XML and fills it from an INI file. The kInfoReintegr table
 * serves both ways: its rows tie a tag and its member to an INI type and default. GerarDados
 * writes the worker's link and then infoReintegr, while LerDadosIni loads the two sections of the
 * same names into the same members.
 */
#include "documents/esocial/vkesS2298.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2298 {

using namespace grupos;

namespace {

using IR = TInfoReintegr;
inline constexpr TDescricaoCampo<IR> kInfoReintegr[] = {
    ComIni(Linha<IR>("tpReint", F::fcTexto, 1, 1, M, Cod<&IR::tpReint, TpReintToStr, StrToTpReint>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<IR>("nrProcJud", F::fcTexto, 1, 20, O, Membro<&IR::nrProcJud>()), TTipoIni::Texto),
    ComIni(Linha<IR>("nrLeiAnistia", F::fcTexto, 5, 13, O, Membro<&IR::nrLeiAnistia>()), TTipoIni::Texto,
           "LEI6683_1979"),
    ComIni(Linha<IR>("dtEfetRetorno", F::fcData, 10, 10, M, Data<&IR::dtEfetRetorno>()), TTipoIni::Data, "0"),
    ComIni(Linha<IR>("dtEfeito", F::fcData, 10, 10, M, Data<&IR::dtEfeito>()), TTipoIni::Data, "0"),
    CampoIni<IR>("indPagtoJuizo", TTipoIni::Codigo, Cod<&IR::indPagtoJuizo, SimNaoToStr, StrToSimNao>(), "S"),
};

using IV = TIdeVinculo;
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", TTipoIni::Texto, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("nisTrab", TTipoIni::Texto, Membro<&IV::nisTrab>()),
    CampoIni<IV>("matricula", TTipoIni::Texto, Membro<&IV::matricula>()),
};

}  // namespace

void TEvtReintegr::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo, true);
  GerarInfoReintegr(AGrupos);
}

// Rows are picked one by one because two of them depend on tpReint, and the indPagtoJuizo row must
// stay out of the XML.
void TEvtReintegr::GerarInfoReintegr(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInfoReintegr &ir = infoReintegr;
  g.GerarGrupo("infoReintegr");
  GerarCampo(g, CampoDe(kInfoReintegr, "tpReint"), ir);
  // The court case belongs to a court order, the law to an amnesty.
  if (ir.tpReint == tpTpReint::tri1) GerarCampo(g, CampoDe(kInfoReintegr, "nrProcJud"), ir);
  if (ir.tpReint == tpTpReint::tri2) GerarCampo(g, CampoDe(kInfoReintegr, "nrLeiAnistia"), ir);
  GerarCampo(g, CampoDe(kInfoReintegr, "dtEfetRetorno"), ir);
  GerarCampo(g, CampoDe(kInfoReintegr, "dtEfeito"), ir);
  g.GerarGrupo("/infoReintegr");
}

void TEvtReintegr::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  // Nothing is filtered by tpReint here: with tri1 and no nrLeiAnistia key, the member still gets
  // the default LEI6683_1979, and the test in GerarInfoReintegr is what keeps it out of the XML.
  LerCamposIni(AIni, "infoReintegr", infoReintegr, kInfoReintegr);
}

}  // namespace vero::documents::esocial::s2298
