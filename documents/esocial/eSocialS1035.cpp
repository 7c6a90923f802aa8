/*
 * Writes and reads one career entry from two constexpr field tables. Each row gives a field's XML
 * name, type, length limits, whether it is required and the member it maps to, and ComIni adds how
 * the INI file holds it. The same table serves the writer and the INI reader, so a changed row
 * affects both directions.
 */
#include "documents/esocial/eSocialS1035.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1035 {

using namespace grupos;
using namespace tabela;

namespace {

// Lists the code alone, because the period helpers below take care of the validity that
// TIdeCarreira inherits.
inline constexpr TDescricaoCampo<TIdeCarreira> kIdeCarreira[] = {
    ComIni(Linha<TIdeCarreira>("codCarreira", F::fcTexto, 1, 30, M, Membro<&TIdeCarreira::codCarreira>()), kTxt),
};

using DC = TDadosCarreira;
// The date's key is spelt "dtleiCarr"; keys match without regard to case.
inline constexpr TDescricaoCampo<DC> kDadosCarreira[] = {
    ComIni(Linha<DC>("dscCarreira", F::fcTexto, 1, 100, M, Membro<&DC::dscCarreira>()), kTxt),
    ComIni(Linha<DC>("leiCarr", F::fcTexto, 1, 12, O, Membro<&DC::leiCarr>()), kTxt),
    ComIni(Linha<DC>("dtLeiCarr", F::fcData, 10, 10, M, Data<&DC::dtLeiCarr>()), TTipoIni::Data, "0", "dtleiCarr"),
};

}  // namespace

void TEvtTabCarreira::GerarIdeCarreira(TGruposeSocial& AGrupos) {
  GerarIdentificacaoPeriodo(AGrupos, "ideCarreira", infoCarreira.ideCarreira, kIdeCarreira);
}

// The data is a plain member, so no getter is needed to make it exist first.
void TEvtTabCarreira::GerarDadosCarreira(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "dadosCarreira", infoCarreira.dadosCarreira, kDadosCarreira);
}

void TEvtTabCarreira::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdentificacaoPeriodoIni(AIni, "ideCarreira", infoCarreira.ideCarreira, kIdeCarreira);
}

void TEvtTabCarreira::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "dadosCarreira", infoCarreira.dadosCarreira, kDadosCarreira);
}

}  // namespace vero::documents::esocial::s1035
