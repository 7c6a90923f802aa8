/*
 * Writes and reads one function entry, using a field table for the identification and another for
 * the data. The Gerar methods turn the model into XML groups and the Ler methods fill it from INI
 * sections of the same names. Both directions share the tables, so names and limits stay in step.
 */
#include "documents/esocial/eSocialS1040.h"

#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1040 {

using namespace grupos;
using namespace tabela;

namespace {

inline constexpr TDescricaoCampo<TIdeFuncao> kIdeFuncao[] = {
    ComIni(Linha<TIdeFuncao>("codFuncao", F::fcTexto, 1, 30, M, Membro<&TIdeFuncao::codFuncao>()), kTxt),
};

using DF = TDadosFuncao;
// An INI file without codCBO gives "1", which fits the limit of one to six characters.
inline constexpr TDescricaoCampo<DF> kDadosFuncao[] = {
    ComIni(Linha<DF>("dscFuncao", F::fcTexto, 1, 100, M, Membro<&DF::dscFuncao>()), kTxt),
    ComIni(Linha<DF>("codCBO", F::fcTexto, 1, 6, M, Membro<&DF::codCBO>()), kTxt, "1"),
};

}  // namespace

void TEvtTabFuncao::GerarIdeFuncao(TGruposeSocial& AGrupos) {
  GerarIdentificacaoPeriodo(AGrupos, "ideFuncao", infoFuncao.ideFuncao, kIdeFuncao);
}

// as_const wraps the getter's result and not infoFuncao, so the non-const getter still runs and
// the group is written even for an entry with no data.
void TEvtTabFuncao::GerarDadosFuncao(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "dadosFuncao", std::as_const(infoFuncao.dadosFuncao()), kDadosFuncao);
}

void TEvtTabFuncao::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdentificacaoPeriodoIni(AIni, "ideFuncao", infoFuncao.ideFuncao, kIdeFuncao);
}

void TEvtTabFuncao::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "dadosFuncao", infoFuncao.dadosFuncao(), kDadosFuncao);
}

}  // namespace vero::documents::esocial::s1040
